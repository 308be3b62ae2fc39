"""The magic shop ("MagicShopping", 64) and the three trail previews (65, 66, 67).

The shop is a card per trail over a small stage of its own, where a ball rolls round and round
drawing the trail: the cards' windows let the stages through. Each card has the trail's count
of completed ads and the number it needs, its watch button standing over its use button (so a
trail can be chosen only once its ads are watched and the watch button has gone), the selected
mark and a preview button. The three stages are placed where the windows are on screen, for a
canvas scaled by the screen's height (16:9 and wider).
"""
import math

from ..balls import TRAILS, ball_look, trail_look
from ..blocks import call, image, looping, mesh, obj, rect
from ..palette import ACCENT, ACCENT_DARK, INK, LEVEL_SKY, MUTED, PANEL, SKY, WHITE, pastel
from ..previews import preview_scene
from ..ui import SAFE, back_button, button, canvas, label, on, title

NEEDED = [10, 15, 20]               # completed ads each trail takes
STAGES = [                          # (ball look, stage colour) of each card's stage
    (10, "lilac"),
    (1, "mint"),
    (2, "peach"),
]
NUMBERS = ["One", "Tow", "Three"]
USE = ["useBTN1", "useBTN2", "useBTN13"]
WATCH = ["watchBTN1", "watchBTN12", "watchBTN3"]

CARD_X = [-580, 0, 580]
CARD_Y = -25
CARD_W, CARD_H = 520, 700
WINDOW_H = 300
WINDOW_Y = CARD_H / 2 - 16 - WINDOW_H / 2   # the window's centre, from the card's
SLOT_Y = -170                               # watch, use and selected mark share this place
FOV = 50.0
REF_H = 1080.0
CAMERA = ([0, 3.0, -4.0], 30.0)            # position and downward pitch of the shop's camera


def on_screen_ground(sx, sy):
    """The point of the floor (y = 0) seen at (sx, sy): reference units from the screen's centre,
    y up, through the shop's camera."""
    (cx, cy, cz), pitch = CAMERA
    t = math.tan(math.radians(FOV / 2))
    dx, dy = sx / (REF_H / 2) * t, sy / (REF_H / 2) * t
    p = math.radians(pitch)
    ry = dy * math.cos(p) - math.sin(p)
    rz = dy * math.sin(p) + math.cos(p)
    s = -cy / ry
    return [round(cx + s * dx, 3), 0, round(cz + s * rz, 3)]


def trail(index, name="Trail"):
    main, children = trail_look(index)
    return obj(name, main, children=[obj(n, e) for n, e in children])


def rolling_ball(index, look_index, radius, seconds):
    """A ball rolling round a circle about its parent, once every `seconds`, drawing trail `index`."""
    size = 0.5
    roll = round(360 * 2 * radius / size, 1)   # the mesh's turns about its axle in one lap
    axle = looping("Roll", seconds, [{"component": "Transform", "field": "localEuler",
                                      "keys": [[0, [0, 0, 0]], [seconds, [roll, 0, 0]]]}])
    ball = obj("Ball", children=[obj("Mesh", mesh("sphere"), ball_look(look_index), axle, scale=[size] * 3),
                                 trail(index)], position=[radius, size / 2, 0])
    lap = looping("Lap", seconds, [{"component": "Transform", "field": "localEuler",
                                    "keys": [[0, [0, 0, 0]], [seconds, [0, 360, 0]]]}])
    return obj("Pivot", lap, children=[ball])


def stage(i):
    look_index, colour = STAGES[i]
    return obj("Stage%d" % (i + 1), children=[
        obj("Pad", mesh("cylinder"), {"type": "MeshRenderer", "color": pastel(colour), "gloss": 0.2},
            position=[0, -0.1, 0], scale=[1.75, 0.2, 1.75]),
        rolling_ball(i + 1, look_index, 0.62, 2.8 + 0.2 * i),
    ], position=on_screen_ground(CARD_X[i], CARD_Y + WINDOW_Y - 10))


def world():
    position, pitch = CAMERA
    return [
        obj("Camera", dict({"type": "Camera", "fieldOfView": FOV, "fogStart": 30, "fogEnd": 140}, **SKY),
            position=position, rotation=[pitch, 0, 0]),
        obj("Sun", {"type": "DirectionalLight", "intensity": 1.1, "shadowStrength": 0.4, "shadowDistance": 20},
            rotation=[55, -35, 0]),
        obj("Stages", children=[stage(i) for i in range(3)]),
    ]


shop = on("Shop", "MagicController")


def asks_for_ad(op):
    """A rewarded-ad button: the screen's notice when no ad is ready, then the request itself."""
    return [call("Shop", "NoAdNotice", "CheckRewardedReady")] + op


def selected_mark():
    return obj("Selected", rect(pos=(0, SLOT_Y), size=(400, 120)), image(ACCENT, 60, 0, False), children=[
        label("Text", "In use", 54, WHITE, box=(400, 120)),
        # The card's window glows in the accent while its trail is the one in use.
        obj("Glow", rect(pos=(0, WINDOW_Y - SLOT_Y), size=(CARD_W - 32, WINDOW_H)),
            image([0.455, 0.353, 0.941, 0.16], 44, 0, False)),
    ])


def card(i):
    n = NUMBERS[i]
    use = button(USE[i], "Use", shop("useMagic" + n), pos=(0, SLOT_Y), size=(400, 120), font=56)
    use["set"]["Image.color"] = [0.30, 0.72, 0.52, 1]
    # Later siblings are drawn over earlier ones and take the press: the watch button covers the
    # use button until it is hidden.
    watch = button(WATCH[i], "Watch ad", asks_for_ad(shop("IncreaseNoMagic" + n)), pos=(0, SLOT_Y),
                   size=(400, 120), font=52)
    preview = button("Preview", "Preview", asks_for_ad([call("Shop", "MagicPreviewScenes", "MagicPreveiw" + n)]),
                     prefab="ui/button_light", pos=(0, -290), size=(300, 92), font=40)
    body = obj("Body", rect(pos=(0, -CARD_H / 2 + 195), size=(CARD_W, 390)), image(PANEL, 52, 12), children=[
        label("Name", TRAILS[i][0], 58, INK, pos=(0, 150), box=(480, 80)),
        label("Count", "0", 54, ACCENT_DARK, pos=(-150, 88), box=(200, 70), align="Right"),
        label("Needed", "/ %d ads" % NEEDED[i], 42, MUTED, pos=(65, 84), box=(220, 70), align="Left"),
    ])
    window = obj("Window", rect(pos=(0, WINDOW_Y), size=(CARD_W - 32, WINDOW_H)), image([1, 1, 1, 0.16], 44, 0, False))
    return obj("Card%d" % (i + 1), rect(pos=(CARD_X[i], CARD_Y), size=(CARD_W, CARD_H)),
               children=[window, body, selected_mark(), use, watch, preview])


def notice():
    """Shown for a while when a watch or preview button finds no ad ready."""
    pop = looping("Pop", 0.25, [{"component": "Transform", "field": "localScale", "ease": "smooth",
                                 "keys": [[0, [0.85, 0.85, 1]], [0.25, [1, 1, 1]]]}])
    pop["states"][0]["loop"] = False
    return obj("NoAd", rect(pos=(0, -300), size=(1280, 130)), image(INK, 65, 14, False), pop, active=False,
               children=[label("Text", "No video is ready yet. Try again in a moment.", 42, WHITE, box=(1220, 130))])


def controller():
    fields = {"type": "MagicController"}
    for i in range(3):
        path = "UI/Card%d/" % (i + 1)
        fields.update({"numVideoM%d" % (i + 1): path + "Body/Count", "selcetBTN%d" % (i + 1): path + "Selected",
                       USE[i]: path + USE[i], WATCH[i]: path + WATCH[i], "previewBTN%d" % (i + 1): path + "Preview"})
    return fields


def magic_shop():
    unselect = button("UnSelect", "No trail", shop("UnScelectMagic"), prefab="ui/button_light", anchor=(1, 1),
                      pos=(-(SAFE + 150), -(SAFE + 10)), size=(300, 124), font=44)
    ui = [title("Magic trails"), back_button(shop("BackToMenu")), unselect] + [card(i) for i in range(3)] + [notice()]
    menu = obj("Shop", controller(), {"type": "MagicPreviewScenes"}, {"type": "NoAdNotice", "notice": "UI/NoAd"})
    return {"objects": world() + [menu, canvas("UI", ui)]}


def scenery():
    """Pastel blocks floating round the stage: as the camera rides along they slide past."""
    blocks = [((-4.5, -1.2, 4), (1.6, 0.5, 1.6), "mint", 20), ((4.8, -0.6, 5), (1.4, 0.5, 1.4), "peach", -15),
              ((-7, 0.8, 9), (1.2, 1.2, 1.2), "pink", 35), ((7.5, -2.5, 10), (2.2, 0.6, 2.2), "sky", 40),
              ((0.5, -3.5, 12), (3.0, 0.7, 3.0), "lemon", 10), ((-3.5, 1.6, -3), (0.9, 0.9, 0.9), "lilac", 25)]
    return [obj("Scenery", children=[
        obj("Block%d" % (n + 1), mesh("roundedBox"), {"type": "MeshRenderer", "color": pastel(colour), "gloss": 0.25},
            position=list(p), scale=list(size), rotation=[0, yaw, 0])
        for n, (p, size, colour, yaw) in enumerate(blocks)])]


def riding_camera():
    """The preview's camera: behind the ball and above it, riding along as it laps the stage."""
    offset = [0, 1.55, -5.1]   # along the camera's view, 17 degrees down
    return obj("Camera", dict({"type": "Camera", "fieldOfView": 45, "nearClip": 0.05, "farClip": 200}, **LEVEL_SKY,
                              fogStart=30, fogEnd=120),
               {"type": "MagicFollowCamera", "player": "Subject/Rider", "ofsset": offset},
               position=[1.1 + offset[0], 0.55 + offset[1], offset[2]], rotation=[17, 0, 0])


def magic_preview(k):
    return preview_scene(trail=k, back=("MagicPreviewController", "BackToMagicShopping"), camera=riding_camera(),
                         lap=4.5, circle=1.1, extra=scenery())


def scenes(catalogue):
    out = {"MagicShopping": magic_shop()}
    out.update({"MagicPreview%d" % k: magic_preview(k) for k in range(1, 4)})
    return out
