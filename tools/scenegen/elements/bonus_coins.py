"""Coins off the racing line, a small reward for a risk (a side lane, a corner by a hazard),
each with its pop. The autopilot leaves them; the player may not.

    "bonus_coins": [[x, z], ...]
"""
from ..blocks import inst, obj, r3
from ..metrics import BALL_Y, COIN_RADIUS
from .coins import WIRING

KEY = "bonus_coins"
ORDER = 21


def spots(course, value):
    return [("bonus coin %d" % k, tuple(p)) for k, p in enumerate(value, 1)]


def spot(course, x, z):
    return r3([x, course.top_at(x, z) + BALL_Y + 0.08, z])


def pickups(course, value):
    return [("bonus coin %d" % k, spot(course, x, z), COIN_RADIUS) for k, (x, z) in enumerate(value, 1)]


def place(course, value):
    coins, pops = [], []
    for k, (x, z) in enumerate(value, 1):
        where = spot(course, x, z)
        name = "BonusCoin%02d" % k
        coins.append(inst("level/coin", name, WIRING, position=where, rotation=[0, (k * 61) % 180, 0]))
        pops.append(inst("level/coin_pop", name + "Pop", {"PlayWhenDeactivated.watched": "BonusCoins/" + name},
                         position=where))
    return [obj("BonusCoins", children=coins), obj("BonusCoinPops", children=pops)]
