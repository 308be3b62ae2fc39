"""A level's interface: the joystick controls (level/controls_left, level/controls_right) and
the HUD (level/hud) with lives, coins, the pause button and the pause and game-over cards."""
from .blocks import image, obj, rect, stretch, text
from .palette import ACCENT, ACCENT_DARK, CARD, CORAL, DIM, GOLD, INK, MUTED, PANEL, WHITE
from .ui import SAFE

SKIP = [1.0, 0.80, 0.36, 1]


def joystick(anchor, x_sign):
    return obj("Joystick", rect(anchor, (x_sign * (SAFE + 230), SAFE + 200), (420, 420)),
               image([1, 1, 1, 0.42], 210, 6), {"type": "Joystick", "knob": "Joystick/Knob", "radius": 140},
               {"type": "JoysticMovement"}, children=[
                   obj("Ring", stretch(), image([1, 1, 1, 0.0], 210, 0, raycast=False)),
                   obj("Knob", rect(size=(180, 180)), image(ACCENT, 90, 8, raycast=False), children=[
                       obj("Shine", rect(pos=(-24, 26), size=(54, 54)), image([1, 1, 1, 0.45], 27, 0, raycast=False))
                   ]),
               ])


def button(name, caption, size=(620, 140), pos=(0, 0), color=ACCENT, ink=WHITE, font=60, children=None,
           label_rect=None, first=False):
    """A HUD button; the level's rig binds its onClick. Keys start from a `first` one."""
    kids = [obj("Label", label_rect or stretch(), text(caption, font, ink))] + (children or [])
    component = {"type": "Button", "clickSound": "click", "onClick": []}
    if first:
        component["firstFocus"] = True
    return obj(name, rect(pos=pos, size=size), image(color, 56, 8), component, children=kids)


def pill(name, pos, width, icon, value):
    return obj(name, rect((0, 1), pos, (width, 120), pivot=(0, 1)), image(PANEL, 60, 8, raycast=False),
               children=[icon, obj("Value", rect((0, 0.5), (118, 0), (width - 140, 100), pivot=(0, 0.5)),
                                   text(value, 64, INK, "Left"))])


def round_icon(color, inner):
    return obj("Icon", rect((0, 0.5), (20, 0), (84, 84), pivot=(0, 0.5)), image(color, 42, 0, raycast=False),
               children=[inner])


def clock_icon():
    """A round clock face with two hands."""
    return round_icon(ACCENT, obj("Face", rect(size=(60, 60)), image(WHITE, 30, 0, raycast=False), children=[
        obj("Hour", rect(pos=(0, 8), size=(8, 22)), image(ACCENT_DARK, 4, 0, raycast=False)),
        obj("Minute", rect(pos=(8, 0), size=(22, 8)), image(ACCENT_DARK, 4, 0, raycast=False))]))


def top_bar():
    lives = round_icon(CORAL, obj("Shine", rect(pos=(-14, 14), size=(26, 26)), image([1, 1, 1, 0.6], 13, 0, raycast=False)))
    coins = round_icon(GOLD, obj("Inner", rect(size=(52, 52)), image([1.0, 0.88, 0.45, 1], 26, 0, raycast=False)))
    return obj("TopBar", stretch(), children=[
        pill("Lives", (SAFE, -50), 250, lives, "4"),
        pill("Coins", (SAFE + 280, -50), 300, coins, "0"),
        pill("Time", (SAFE + 610, -50), 360, clock_icon(), "0:00.0"),
    ])


def pause_button():
    bars = [obj("BarL", rect(pos=(-18, 0), size=(20, 58)), image(WHITE, 8, 0, raycast=False)),
            obj("BarR", rect(pos=(18, 0), size=(20, 58)), image(WHITE, 8, 0, raycast=False))]
    return obj("PauseButton", rect((1, 1), (-SAFE, -50), (140, 140), pivot=(1, 1)), image(ACCENT, 70, 8),
               {"type": "Button", "clickSound": "click", "onClick": []}, children=bars)


def skip_button():
    """Skip level, its label left of a badge counting the videos watched."""
    badge = obj("Badge", rect((1, 0.5), (-95, 0), (150, 96)), image([1, 1, 1, 0.95], 48, 0, raycast=False),
                children=[obj("Count", rect(pos=(-28, 0), size=(60, 90)), text("0", 52, ACCENT_DARK, "Right")),
                          obj("Of", rect(pos=(34, 0), size=(60, 90)), text("/3", 40, MUTED, "Left"))])
    return button("SkipLevel", "Skip level", pos=(0, -320), size=(620, 140), color=SKIP, ink=INK,
                  children=[badge], label_rect=rect((0, 0), (-80, 0), (-160, 0), anchor_max=(1, 1)))


def card_panel(name, height, children):
    return obj(name, stretch(), image(DIM, 0), active=False, children=[
        obj("Card", rect(size=(860, height)), image(CARD, 64, 14), children=children)])


def pause_panel():
    light = dict(color=[1, 1, 1, 1], ink=INK)
    return card_panel("PausePanel", 920, [
        obj("Title", rect((0.5, 1), (0, -100), (760, 120)), text("Paused", 92, ACCENT_DARK)),
        button("Resume", "Resume", pos=(0, 190), first=True),
        button("Restart", "Restart", pos=(0, 30), **light),
        button("MainMenu", "Main menu", pos=(0, -130), **light),
        skip_button(),
        obj("SkipNote", rect(pos=(0, -418), size=(760, 50)), text("watch 3 videos to skip", 36, MUTED)),
    ])


def game_over_panel():
    return card_panel("GameOverPanel", 700, [
        obj("Title", rect((0.5, 1), (0, -110), (760, 130)), text("Game over", 96, CORAL)),
        obj("Note", rect((0.5, 1), (0, -215), (760, 70)), text("No lives left. Try again!", 44, MUTED)),
        button("Restart", "Restart", pos=(0, -20), first=True),
        button("MainMenu", "Main menu", pos=(0, -190), color=[1, 1, 1, 1], ink=INK),
    ])


def stat(name, caption, y):
    return obj(name, rect(pos=(0, y), size=(640, 80)), children=[
        obj("Caption", rect((0, 0.5), (0, 0), (320, 80), pivot=(0, 0.5)), text(caption, 48, MUTED, "Left")),
        obj("Value", rect((1, 0.5), (0, 0), (320, 80), pivot=(1, 0.5)), text("", 56, INK, "Right")),
    ])


def finish_card():
    """The level-complete card: shown by LevelRun at the finish, over the fade that follows (its
    canvas sorts above the fade's), until the next level replaces the scene."""
    best = obj("NewBest", rect((0.5, 1), (0, 0), (300, 84)), image(GOLD, 42, 6, raycast=False), active=False,
               children=[obj("Text", stretch(), text("New best!", 44, INK))])
    return obj("FinishCard", {"type": "Canvas", "sortOrder": 960}, layer="UI", active=False, children=[
        obj("Card", rect(pos=(0, 20), size=(800, 560)), image(PANEL, 64, 14, raycast=False), children=[
            best,
            obj("Title", rect((0.5, 1), (0, -120), (740, 110)), text("Level complete!", 80, ACCENT_DARK)),
            stat("Time", "Time", 40), stat("Coins", "Coins", -60), stat("Deaths", "Deaths", -160),
        ])])


def prefabs():
    return {
        "level/finish_card": finish_card(),
        "level/controls_right": obj("RightControls", stretch(), children=[joystick((1, 0), -1)]),
        "level/controls_left": obj("LeftControls", stretch(), children=[joystick((0, 0), 1)]),
        "level/hud": obj("HUD", {"type": "Canvas", "sortOrder": 10}, layer="UI", children=[
            top_bar(), pause_button(), pause_panel(), game_over_panel()]),
    }
