"""Coins along the racing line, each with the pop that plays where it was picked up.

    "coins": [s, ...]   (distances along the racing line; [s, Y] hangs the coin in a flight's
                         arc, its centre at height Y, over the void too)
"""
from ..blocks import inst, look, looping, mesh, obj, r3, spin_track
from ..metrics import BALL_Y, COIN_RADIUS
from ..palette import GOLD

KEY = "coins"
ORDER = 20
DEFAULT = []
WIRING = {"CoinsCollisions.coinsSounds": "Rig/Sounds/Coin", "CoinsCollisions.coins": "Rig/HUD/TopBar/Coins/Value"}


def coin():
    visual = obj("Visual", mesh("cylinder"),
                 look(GOLD, [1.0, 0.62, 0.12, 1], 6, gloss=0.9, emission=[1.0, 0.75, 0.2, 0.25]),
                 rotation=[90, 0, 0], scale=[0.34, 0.06, 0.34])
    return obj("Coin", {"type": "SphereCollider", "radius": COIN_RADIUS, "isTrigger": True},
               {"type": "CoinsCollisions"}, looping("Spin", 1.6, [spin_track("Visual")]),
               position=[0, BALL_Y + 0.08, 0], children=[visual])


def pop():
    return obj("CoinPop", {"type": "ParticleEffect", "playOnEnable": False, "duration": 0.1, "burst": 26, "rate": 0,
                           "lifetime": 0.5, "variation": 0.3, "startSpeed": 2.4, "spread": 180, "startSize": 0.13,
                           "endSize": 0.03, "startColor": [1.0, 0.80, 0.18, 1], "endColor": [1.0, 0.93, 0.55, 0],
                           "gravity": 2, "drag": 1.5, "worldSpace": True, "additive": False, "seed": 5},
               {"type": "PlayWhenDeactivated", "effect": "."})


def prefabs():
    return {"level/coin": coin(), "level/coin_pop": pop()}


def spot(course, entry):
    """Where a coin of the line hangs: over the floor at s, or in the air at [s, Y]."""
    if not isinstance(entry, list):
        return course.ground(entry, BALL_Y, 0.08)
    s, y = entry
    x, z = course.along(s)
    return r3([x, y, z])


def pickups(course, value):
    return [("coin %d" % k, spot(course, s), COIN_RADIUS) for k, s in enumerate(value, 1)]


def place(course, value):
    coins, pops = [], []
    for k, s in enumerate(value):
        where = spot(course, s)
        name = "Coin%02d" % (k + 1)
        # Each coin turned a little further, so that they do not all spin in step.
        coins.append(inst("level/coin", name, WIRING, position=where, rotation=[0, (k * 47) % 180, 0]))
        # The pop plays where the coin was once it switches itself off at its pickup.
        pops.append(inst("level/coin_pop", name + "Pop", {"PlayWhenDeactivated.watched": "Coins/" + name},
                         position=where))
    return [obj("Coins", children=coins), obj("CoinPops", children=pops)]
