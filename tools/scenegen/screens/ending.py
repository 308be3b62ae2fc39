"""The ending ("AllLevelsFinished", 50), reached by finishing the last level: the ball and trail
in use circling a stage under confetti, the coins saved over the whole game, a thank-you, and the
ways on to the main menu (Escape, B and Back too) and the level selection.

The stage holds all twenty balls and the three trails; EndingController shows the ones in use."""
from ..balls import BALLS, ball_look
from ..blocks import call, image, looping, mesh, obj, rect
from ..menus import MENU_MUSIC
from ..palette import ACCENT, ACCENT_DARK, GOLD, INK, LEVEL_SKY, MUTED, PANEL, pastel
from ..previews import SCALE, STAGE_TOP, lights, stage, trail_effect
from ..ui import button, canvas, dot, label

CIRCLE = 1.0    # the radius of the ball's circle round the stage
LAP = 4.0       # seconds for one lap
SIZE = 0.5 * SCALE
ending = "EndingController"


def camera():
    return obj("Camera", dict({"type": "Camera", "fieldOfView": 45, "nearClip": 0.05, "farClip": 200}, **LEVEL_SKY,
                              fogStart=30, fogEnd=120),
               position=[0, 3.1, -6.0], rotation=[24, 0, 0])


def balls():
    """The twenty balls, rolling as they go; ball 1 until the controller shows the one in use."""
    roll = round(360 * 2 * CIRCLE / SIZE, 1)
    axle = looping("Roll", LAP, [{"component": "Transform", "field": "localEuler",
                                  "keys": [[0, [0, 0, 0]], [LAP, [roll, 0, 0]]]}])
    return obj("Balls", axle, scale=[SIZE] * 3, children=[
        obj("Ball%02d" % i, mesh("sphere"), ball_look(i), active=i == 1) for i in range(1, BALLS + 1)])


def trails():
    return [dict(trail_effect(k), name="Trail%d" % k, active=False) for k in range(1, 4)]


def subject():
    """The ball in use circling the stage, drawing the trail in use behind it."""
    rider = obj("Rider", position=[CIRCLE, SIZE / 2, 0], children=[balls()] + trails())
    lap = looping("Lap", LAP, [{"component": "Transform", "field": "localEuler",
                                "keys": [[0, [0, 0, 0]], [LAP, [0, -360, 0]]]}])
    return obj("Subject", lap, children=[rider], position=[0, STAGE_TOP, 0])


def confetti_emitter(name, colour, shape, seed):
    """Paper bits drifting down over the stage and in front of it, forever."""
    end = colour[:3] + [0]
    return obj(name, {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 16,
                      "lifetime": 5.0, "variation": 0.4, "startSpeed": 0.6, "spread": 180, "emitRadius": 3.4,
                      "startSize": 0.17, "endSize": 0.12, "startColor": colour, "endColor": end,
                      "gravity": 1.1, "drag": 1.0, "worldSpace": True, "additive": False, "shape": shape,
                      "maxParticles": 90, "seed": seed})


def confetti():
    colours = [("Pink", pastel("pink"), 0), ("Lemon", GOLD, 2), ("Mint", pastel("mint"), 0),
               ("Sky", pastel("sky"), 0), ("Accent", ACCENT, 2), ("Peach", pastel("peach"), 0)]
    return obj("Confetti", position=[0, 3.6, -0.6], children=[
        confetti_emitter(name, colour, shape, 31 + 6 * n) for n, (name, colour, shape) in enumerate(colours)])


def world():
    return [camera(), lights(), stage(), subject(), confetti()]


def coins_card():
    return obj("Coins", rect((0, 0.5), (400, 20), (520, 300)), image(PANEL, 56, 12, False), children=[
        label("Caption", "Coins collected", 46, MUTED, anchor=(0.5, 1), pos=(0, -62), box=(480, 70)),
        dot("Coin", -180, -30, 64, GOLD, 4),
        label("Total", "0 coins", 60, INK, pos=(60, -30), box=(360, 90), align="Left"),
    ])


def thanks_card():
    return obj("Thanks", rect((1, 0.5), (-400, 20), (520, 300)), image(PANEL, 56, 12, False), children=[
        label("Line", "Thank you for playing!", 40, ACCENT_DARK, pos=(0, 40), box=(490, 80)),
        label("Note", "Every course is rolled.", 38, MUTED, pos=(0, -40), box=(490, 70)),
    ])


def buttons():
    on = lambda op: [call("Menu", ending, op)]
    menu = button("MainMenu", "Main menu", on("BackToMenu"), anchor=(0.5, 0), pos=(220, 150), size=(400, 140),
                  font=58)
    menu["set"]["Button.cancel"] = True
    levels = button("Levels", "Levels", on("ChooseLevels"), prefab="ui/button_light", anchor=(0.5, 0),
                    pos=(-220, 150), size=(400, 140), font=54)
    return [levels, menu]


def interface():
    heading = label("Heading", "You did it!", 150, ACCENT_DARK, anchor=(0.5, 1), pos=(0, -150), box=(1400, 180),
                    shadow=6)
    sub = label("Subheading", "All 47 sky courses finished", 52, MUTED, anchor=(0.5, 1), pos=(0, -265),
                box=(1400, 80))
    return [heading, sub, coins_card(), thanks_card()] + buttons()


def ending_scene():
    menu = obj("Menu", {"type": ending, "balls": ["Subject/Rider/Balls/Ball%02d" % i for i in range(1, BALLS + 1)],
                        "trails": ["Subject/Rider/Trail%d" % k for k in range(1, 4)],
                        "coinsText": "UI/Coins/Total"},
               {"type": "BackToMenu"}, MENU_MUSIC)
    return {"objects": world() + [menu, canvas("UI", interface())]}


def scenes(catalogue):
    return {"AllLevelsFinished": ending_scene()}
