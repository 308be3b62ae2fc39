"""Previews: one prefab (preview/stage) that shows a ball or a trail large, lit and moving on a
small stage, with its name and a back button; preview_scene() builds a preview scene on it.

    preview_scene(ball=5)                    # ball 5 (1 to 20) turning on the stage
    preview_scene(trail=2, title="Bubbles")  # trail 2 (1 to 3) drawn by a ball circling the stage
    preview_scene(ball=5, back=("BackToPlayerShopping", "BackToPayerShopping"))

`back` is the (component, operation) the back button calls on the scene's object "Menu", which
carries that component (or `components`, when given); `extra` objects are added to the scene,
and `camera` (an object) takes the place of the stage camera. `lap` and `circle` slow or widen a
trail's lap (seconds, radius).
"""
from .balls import BALL_LOOKS, TRAILS, ball_look, trail_look
from .blocks import call, image, inst, look, looping, mesh, obj, rect, text
from .palette import ACCENT_DARK, LEVEL_SKY, PANEL, pastel
from .ui import MENU_ORDER, SAFE, canvas

STAGE_TOP = 0.2
CIRCLE = 1.0      # the radius of a trail's circle round the stage
TURN = 6.0        # seconds for a ball's whole turn on the stage
LAP = 3.0         # seconds for a trail's lap
SCALE = 1.4       # a trail and its ball, this many times their size in a level


def stage_camera():
    """The camera looking down at the stage from the front (a preview may bring its own)."""
    return obj("Camera", dict({"type": "Camera", "fieldOfView": 45, "nearClip": 0.05, "farClip": 200}, **LEVEL_SKY,
                              fogStart=30, fogEnd=120),
               position=[0, 2.1, -4.6], rotation=[17, 0, 0])


def lights():
    return obj("Sun", {"type": "DirectionalLight", "intensity": 1.1, "color": [1.0, 0.97, 0.92, 1],
                       "ambientSkyColor": [0.72, 0.78, 0.98, 1], "ambientGroundColor": [0.86, 0.76, 0.80, 1],
                       "ambientIntensity": 0.95, "shadowStrength": 0.5, "shadowSoftness": 2.0,
                       "shadowDistance": 12}, rotation=[50, -30, 0])


def stage():
    """A round pastel stage with a light rim."""
    return obj("Stage", children=[
        obj("Base", mesh("cylinder"), look(pastel("lilac"), gloss=0.3), position=[0, STAGE_TOP / 2, 0],
            scale=[3.4, STAGE_TOP, 3.4]),
        obj("Top", mesh("cylinder"), look([1, 1, 1, 1], [0.86, 0.82, 1.0, 1], 2, 3, gloss=0.4),
            position=[0, STAGE_TOP + 0.005, 0], scale=[3.0, 0.01, 3.0]),
    ])


def name_label():
    return obj("Name", rect((0.5, 1), (0, -(SAFE + 10)), (1000, 130)), image(PANEL, 65, 10, raycast=False), children=[
        obj("Label", rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)), text("Name", 84, ACCENT_DARK))])


def interface():
    # Escape, B and Back press it, as on every other screen.
    back = inst("ui/back_button", "Back", {"UiRect.anchoredPosition": [SAFE + 130, -(SAFE + 10)],
                                           "Label/Text.text": "Back", "Button.cancel": True})
    return canvas("UI", [name_label(), back], order=MENU_ORDER)


def prefabs():
    return {"preview/stage": obj("Preview", children=[lights(), stage(), interface()])}


# What a preview shows


def shown_ball(index):
    """Ball `index` turning slowly in the middle of the stage, bobbing a little."""
    ball = obj("Ball", mesh("sphere"), ball_look(index), looping("Turn", TURN, [
        {"component": "Transform", "field": "localEuler", "keys": [[0, [0, 0, 0]], [TURN, [0, 360, 0]]]}]),
        scale=[1.5, 1.5, 1.5])
    bob = looping("Bob", 2.0, [{"component": "Transform", "field": "localPosition", "ease": "smooth",
                                "keys": [[0, [0, 0.95, 0]], [1.0, [0, 1.1, 0]], [2.0, [0, 0.95, 0]]]}])
    return obj("Subject", bob, children=[ball])


def enlarged(effect, factor):
    """A particle effect drawn `factor` times as large."""
    sizes = ("startSize", "endSize", "emitRadius", "startSpeed")
    return dict(effect, **{k: round(effect[k] * factor, 4) for k in sizes})


def trail_effect(index):
    main, children = trail_look(index)
    return obj("Trail", enlarged(main, SCALE), children=[obj(n, enlarged(e, SCALE)) for n, e in children])


def shown_trail(index, lap=LAP, circle=CIRCLE):
    """A white ball circling the stage, drawing trail `index`, both larger than in a level."""
    rider = obj("Rider", mesh("sphere"), look([1, 1, 1, 1], gloss=0.7), position=[circle, 0, 0],
                scale=[0.5 * SCALE] * 3, children=[trail_effect(index)])
    lap = looping("Lap", lap, [{"component": "Transform", "field": "localEuler",
                                "keys": [[0, [0, 0, 0]], [lap, [0, -360, 0]]]}])
    return obj("Subject", lap, children=[rider], position=[0, STAGE_TOP + 0.35, 0])


def subject(ball, trail, lap=None, circle=None):
    if (ball is None) == (trail is None):
        raise ValueError("a preview shows one ball or one trail")
    return shown_ball(ball) if ball is not None else shown_trail(trail, lap or LAP, circle or CIRCLE)


def default_title(ball, trail):
    return BALL_LOOKS[ball - 1][0] if ball is not None else TRAILS[trail - 1][0]


def preview_scene(ball=None, trail=None, title=None, back=("BackToMenu", "BackMenu"), components=None, extra=None,
                  camera=None, lap=None, circle=None):
    """A preview scene: the stage, its name label and back button, the ball or trail shown, and
    the stage camera (or `camera`, an object of the caller's)."""
    component, operation = back
    stage_instance = inst("preview/stage", "Preview", {
        "UI/Name/Label/Text.text": title or default_title(ball, trail),
        "UI/Back/Button.onClick": [call("Menu", component, operation)]})
    menu = obj("Menu", *(components or [{"type": component}]))
    return {"objects": [stage_instance, camera or stage_camera(), subject(ball, trail, lap, circle), menu] +
            (extra or [])}
