"""Build index 0: the four persistent components, each on its own object."""
from ..blocks import image, obj, rect, stretch
from ..palette import NIGHT, WHITE
from ..ui import FADE_ORDER, LOADING_ORDER, dot, label


def loading_screen():
    return obj("LoadingScreen", stretch(), image(NIGHT), active=False, children=[
        dot("Bubble1", -760, 330, 420, [0.30, 0.23, 0.62, 1], 0),
        dot("Bubble2", 820, -300, 560, [0.26, 0.20, 0.56, 1], 0),
        dot("Bubble3", 600, 380, 160, [0.36, 0.28, 0.74, 1], 0),
        dot("Bubble4", -640, -380, 200, [0.36, 0.28, 0.74, 1], 0),
        label("Brand", "rollball", 150, WHITE, pos=(0, 150), box=(1200, 190), shadow=6),
        label("Caption", "Loading...", 48, [0.86, 0.84, 1.0, 1], pos=(0, 10), box=(900, 70)),
        obj("Bar", rect(pos=(0, -110), size=(960, 44)), image([1, 1, 1, 0.22], 22),
            {"type": "Slider", "fill": "LevelLoader/LoadingScreen/Bar/Fill"}, children=[
                obj("Fill", rect((0, 0), (0, 0), (0, 0), anchor_max=(0, 1)), image(WHITE, 22))]),
    ])


def alpha(name, start, end):
    return {"name": name, "length": 1.0, "tracks": [
        {"component": "UiRect", "field": "alpha", "ease": "smooth", "keys": [[0, start], [1.0, end]]}]}


def fade_panel():
    states = [alpha("FadeIn", 0, 1), alpha("FadeOut", 1, 0)]
    return obj("FadePanel", stretch(alpha=0), image(NIGHT), {"type": "Animator", "states": states}, active=False)


def startup():
    return {"objects": [
        obj("LevelLoader", {"type": "Canvas", "sortOrder": LOADING_ORDER},
            {"type": "LevelLoader", "loadingScreen": "LevelLoader/LoadingScreen",
             "slider": "LevelLoader/LoadingScreen/Bar"}, children=[loading_screen()], layer="UI"),
        obj("SceneFader", {"type": "Canvas", "sortOrder": FADE_ORDER},
            {"type": "SceneFaderAnimation", "fadePanel": "SceneFader/FadePanel",
             "fadeAnim": "SceneFader/FadePanel"}, children=[fade_panel()], layer="UI"),
        obj("GameManager", {"type": "GameManager"}),
        obj("AdsManager", {"type": "AdsManager"}),
    ]}


def scenes(catalogue):
    return {"Startup": startup()}
