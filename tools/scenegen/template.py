"""The level template: everything a level needs around its course, in prefabs under
assets/prefabs/level/ (sun, camera, death follower, sounds, start point, floor tile, fall zone,
scenery) and the rig (level/rig) that ties them to the balls, trails, controls and HUD."""
from .balls import BALLS, TRAILS
from .blocks import audio, box_collider, call, inst, look, mesh, obj
from .metrics import BALL_Y, PAD_Y
from .palette import LEVEL_SKY, PASTELS


def die_follower():
    """Stays on the ball while it lives and where it died until it comes back: the death burst
    plays there, and a soft ring marks the spot."""
    burst = {"type": "ParticleEffect", "playOnEnable": False, "duration": 0.2, "burst": 46,
             "rate": 0, "lifetime": 0.8, "variation": 0.4, "startSpeed": 3.2, "spread": 180,
             "startSize": 0.2, "endSize": 0.03, "startColor": [1.0, 0.55, 0.3, 1],
             "endColor": [1.0, 0.25, 0.35, 0], "gravity": 5, "drag": 1.2,
             "worldSpace": True, "additive": False, "seed": 3}
    return obj("DieFollower", {"type": "DieFollowPlayer"}, children=[
        obj("Burst", burst),
        obj("Marker", mesh("torus"), look([1, 1, 1, 0.3], gloss=0.1, shadows=False),
            position=[0, -BALL_Y + 0.02, 0], scale=[0.8, 0.2, 0.8]),
    ])


def sounds():
    return obj("Sounds", children=[
        obj("Death", audio("death", 0.9)), obj("Win", audio("win", 0.9)),
        obj("Checkpoint", audio("checkpoint", 0.9)), obj("Coin", audio("coin", 0.7)),
        obj("Gem", audio("checkpoint", 1.0)), obj("GameOver", audio("gameover", 0.9))])


def follow_camera():
    return obj("FollowCamera",
               dict({"type": "Camera", "fieldOfView": 60, "nearClip": 0.05, "farClip": 400}, **LEVEL_SKY,
                    fogStart=18, fogEnd=140, fogAmount=0.7),
               {"type": "CameraFollow", "ofsset": [0, 1.5, -2]},
               rotation=[31, 0, 0], position=[0, BALL_Y + 1.5, -2])


def sun():
    return obj("Sun", {"type": "DirectionalLight", "intensity": 1.05, "color": [1.0, 0.97, 0.92, 1],
                       "ambientSkyColor": [0.72, 0.78, 0.98, 1], "ambientGroundColor": [0.86, 0.76, 0.80, 1],
                       "ambientIntensity": 0.95, "shadowStrength": 0.45, "shadowSoftness": 2.2,
                       "shadowDistance": 16},
               rotation=[58, -30, 0])


def start_point():
    return obj("StartPoint", position=[0, BALL_Y + 0.05, 0], children=[
        obj("Pad", mesh("cylinder"), look([0.80, 0.74, 1.0, 1], gloss=0.4),
            position=[0, PAD_Y, 0], scale=[1.3, 0.03, 1.3]),
        obj("Inner", mesh("cylinder"), look([1, 1, 1, 1], gloss=0.4),
            position=[0, -BALL_Y - 0.05 + 0.02, 0], scale=[0.9, 0.03, 0.9]),
    ])


def cloud():
    puff = lambda name, **where: obj(name, mesh("sphere"), look([1, 1, 1, 1], gloss=0.05, shadows=False), **where)
    return obj("Cloud", children=[
        puff("A", scale=[2.4, 1.1, 1.6]),
        puff("B", position=[1.2, -0.15, 0.2], scale=[1.8, 0.9, 1.3]),
        puff("C", position=[-1.1, -0.2, -0.1], scale=[1.6, 0.8, 1.2]),
    ])


def course_prefabs():
    return {
        "level/tile": obj("Tile", mesh("roundedBox"), look(PASTELS["mint"][0], gloss=0.25), box_collider()),
        # Far below the course: whatever falls off dies here.
        "level/fall_zone": obj("FallZone", box_collider((1, 1, 1), True), tag="RedArea"),
        "level/start_point": start_point(),
        "level/island": obj("Island", mesh("roundedBox"), look(PASTELS["lilac"][0], gloss=0.2)),
        "level/cloud": cloud(),
    }


# The rig

HUD_BUTTONS = {
    "HUD/PauseButton": "PauseGame",
    "HUD/PausePanel/Card/Resume": "ResumeGame",
    "HUD/PausePanel/Card/Restart": "RestartGame",
    "HUD/PausePanel/Card/MainMenu": "GotoMainu",
    "HUD/PausePanel/Card/SkipLevel": "SkipLevel",
    "HUD/GameOverPanel/Card/Restart": "RestartGame",
    "HUD/GameOverPanel/Card/MainMenu": "GotoMainu",
}
BALL_PATHS = ["Balls/Ball%02d" % i for i in range(1, BALLS + 1)]


def rig_balls():
    deaths = {"PlayerCollisions.dieSound": "Sounds/Death", "PlayerCollisions.winSounds": "Sounds/Win",
              "PlayerCollisions.dieEffect": "DieFollower/Burst"}
    return [inst("level/balls/ball%02d" % i, "Ball%02d" % i, deaths, position=[0, BALL_Y + 0.05, 0], active=(i == 1))
            for i in range(1, BALLS + 1)]


def rig_trails():
    trails = [inst(prefab, "Trail%d" % k, {follower + ".player": BALL_PATHS}, active=False, position=[0, BALL_Y, 0])
              for k, (_, prefab, follower, *_) in enumerate(TRAILS, 1)]
    return trails + [obj("Trail4", active=False)]


def controller():
    return {"type": "GameController", "rightCo": "Controls/RightControls", "LeftCo": "Controls/LeftControls",
            "pausePanel": "HUD/PausePanel", "videoCounter": "HUD/PausePanel/Card/SkipLevel/Badge/Count",
            "gameOverSound": "Sounds/GameOver", "startPoint": "StartPoint", "players": BALL_PATHS,
            "vfxs": ["Trails/Trail1", "Trails/Trail2", "Trails/Trail3", "Trails/Trail4"],
            "losePanel": "HUD/GameOverPanel", "lifeText": "HUD/TopBar/Lives/Value"}


def level_run():
    card = "FinishCard/Card/"
    return {"type": "LevelRun", "timeText": "HUD/TopBar/Time/Value", "card": "FinishCard",
            "cardTime": card + "Time/Value", "cardCoins": card + "Coins/Value",
            "cardDeaths": card + "Deaths/Value", "newBest": card + "NewBest"}


def rig():
    hud_set = {path[len("HUD/"):] + "/Button.onClick": [call("Level", "GameController", op)]
               for path, op in HUD_BUTTONS.items()}
    return obj("Rig", children=[
        inst("level/sun"),
        obj("Balls", children=rig_balls()),
        obj("Trails", children=rig_trails()),
        inst("level/die_follower", set_={"DieFollowPlayer.player": BALL_PATHS}, position=[0, BALL_Y, 0]),
        inst("level/start_point"),
        inst("level/follow_camera", set_={"CameraFollow.player": BALL_PATHS}),
        inst("level/sounds"),
        obj("Controls", {"type": "Canvas", "sortOrder": 5}, layer="UI", children=[
            inst("level/controls_right"), inst("level/controls_left", active=False)]),
        inst("level/hud", set_=hud_set),
        inst("level/finish_card"),
        # BackToMenu removes the menus' banner when a level opens, so it never covers the controls.
        obj("Level", controller(), {"type": "BackToMenu"}, level_run()),
    ])


def prefabs():
    out = {"level/die_follower": die_follower(), "level/sounds": sounds(), "level/follow_camera": follow_camera(),
           "level/sun": sun(), "level/rig": rig()}
    out.update(course_prefabs())
    return out
