"""The gem on the racing line and the bridge it opens over a gap (its door), with a faint
outline of the bridge to come, so that the gap reads as a way on.

    "gem": {"at": s, "bridge": [x0, z0, x1, z1], "top": Y}   ("top" defaults to 0)
"""
from ..blocks import bob_track, inst, look, looping, mesh, obj, r3, spin_track
from ..course import rect_area
from ..metrics import BALL_Y
from ..palette import BRIDGE, GEM
from ..tiles import cut

KEY = "gem"
ORDER = 30
RADIUS = 0.32


def gem():
    visual = obj("Visual", mesh("box"), look(GEM, [0.2, 0.5, 1.0, 1], 7, gloss=0.9, emission=[0.3, 0.9, 1.0, 0.5]),
                 rotation=[45, 0, 45], scale=[0.26, 0.26, 0.26])
    halo = obj("Halo", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 10,
                        "lifetime": 0.9, "startSpeed": 0.3, "spread": 180, "emitRadius": 0.25,
                        "startSize": 0.08, "endSize": 0.0, "startColor": [0.7, 0.98, 1.0, 1],
                        "endColor": [0.4, 0.8, 1.0, 0], "worldSpace": False, "additive": True})
    anim = looping("Spin", 2.4, [spin_track("Visual", (45, 45), 2.4), bob_track("Visual", 0.1, 2.4)])
    return obj("Gem", {"type": "SphereCollider", "radius": RADIUS, "isTrigger": True}, {"type": "GemCollision"}, anim,
               position=[0, BALL_Y + 0.12, 0], children=[visual, halo])


def door():
    """What the gem opens: a sparkle and, below it, whatever the level puts there (a bridge)."""
    return obj("GemDoor", {"type": "ParticleEffect", "duration": 0.3, "burst": 70, "rate": 0, "lifetime": 1.2,
                           "variation": 0.4, "startSpeed": 2.2, "spread": 70, "emitRadius": 0.6,
                           "startSize": 0.16, "endSize": 0.02, "startColor": [0.6, 0.98, 1.0, 1],
                           "endColor": [0.5, 0.7, 1.0, 0], "gravity": 1.5, "worldSpace": True, "additive": True},
               active=False)


def prefabs():
    return {"level/gem": gem(), "level/gem_door": door()}


def floors(course, value):
    return [rect_area(value["bridge"], value.get("top", 0.0))]


def bridge_tiles(x0, z0, x1, z1, top):
    """The bridge's tiles, placed relative to the door at the bridge's centre."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return [dict(t, position=r3([t["position"][0] - cx, t["position"][1] - top, t["position"][2] - cz]))
            for t in cut(x0, z0, x1, z1, top, BRIDGE, "Bridge")]


def spot(course, value):
    return course.ground(value["at"], BALL_Y, 0.12)


def pickups(course, value):
    return [("gem", spot(course, value), RADIUS)]


def place(course, value):
    x0, z0, x1, z1, top = floors(course, value)[0]
    centre = [(x0 + x1) / 2, top, (z0 + z1) / 2]
    hint = look([0.55, 0.92, 1.0, 0.3], gloss=0.2, shadows=False)
    return [
        inst("level/gem", "Gem", {"GemCollision.gemSounds": "Rig/Sounds/Gem", "GemCollision.openDoorFX": "GemDoor"},
             position=spot(course, value)),
        inst("level/gem_door", "GemDoor", position=r3(centre), children=bridge_tiles(x0, z0, x1, z1, top)),
        obj("BridgeHint", mesh("roundedBox"), hint, position=r3([centre[0], top - 0.04, centre[2]]),
            scale=r3([x1 - x0 - 0.1, 0.06, z1 - z0 - 0.1])),
    ]
