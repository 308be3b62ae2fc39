"""Turrets of three kinds with their shots: a single gun firing straight bullets, a twin
launcher firing homing missiles from its two barrels in turn, and a mortar lobbing balls on an
arc at where the ball was. Each shot flashes at the muzzle and ends in an explosion.

    "turrets": [{"kind": "single"|"dual"|"catapult", "at": [x, z], "yaw": Y, "range": R}, ...]
"""
from ..blocks import inst, look, mesh, obj, r3

KEY = "turrets"
ORDER = 60
DEFAULT = []
KINDS = {"single": 1, "dual": 2, "catapult": 3}
STEEL = [0.36, 0.38, 0.50, 1]
STEEL_LIGHT = [0.58, 0.60, 0.74, 1]
ACCENTS = {"single": [1.0, 0.45, 0.20, 1], "dual": [0.95, 0.30, 0.70, 1], "catapult": [1.0, 0.78, 0.20, 1]}
HEAD_Y = 0.62


def glow(color, strength=0.6):
    return [color[0], color[1], color[2], strength]


def burst(name, color, count, speed, size, life, spread=180, gravity=0.0):
    return obj(name, {"type": "ParticleEffect", "duration": 0.1, "burst": count, "rate": 0, "lifetime": life,
                      "variation": 0.4, "startSpeed": speed, "spread": spread, "startSize": size,
                      "endSize": size * 0.2, "startColor": color, "endColor": [color[0], color[1] * 0.5, color[2], 0],
                      "gravity": gravity, "drag": 2.0, "worldSpace": True, "additive": True, "seed": 11,
                      "destroyWhenDone": True})


def effects():
    flash = burst("MuzzleFlash", [1.0, 0.85, 0.45, 1], 14, 2.2, 0.16, 0.18, spread=25)
    flash["rotation"] = [90, 0, 0]  # particles leave along the muzzle's forward
    boom = burst("Explosion", [1.0, 0.62, 0.25, 1], 40, 3.0, 0.26, 0.55, gravity=2.0)
    boom["children"] = [burst("Smoke", [0.85, 0.80, 0.90, 0.8], 16, 0.8, 0.4, 0.9, gravity=-0.5)]
    boom["children"][0]["components"][0]["additive"] = False
    return {"elements/muzzle_flash": flash, "elements/explosion": boom}


def projectile():
    """What every shot shares; each kind is an instance of it with its own type and look."""
    return obj("Projectile", {"type": "SphereCollider", "radius": 0.14, "isTrigger": True},
               {"type": "PhysicsBody", "useGravity": False, "isKinematic": True},
               {"type": "Projectile", "explosion": "elements/explosion", "boomTimer": 3})


def trail(color):
    return obj("Trail", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 40,
                         "lifetime": 0.35, "variation": 0.3, "startSpeed": 0.1, "spread": 180, "startSize": 0.1,
                         "endSize": 0.01, "startColor": color, "endColor": [color[0], color[1], color[2], 0],
                         "worldSpace": True, "additive": True, "maxParticles": 40})


def shots():
    bullet = inst("elements/projectile", "Bullet", {"Projectile.type": 1, "Projectile.speed": 2.5},
                  children=[obj("Core", mesh("capsule"), look(ACCENTS["single"], gloss=0.8, emission=glow(ACCENTS["single"], 0.9),
                                                              shadows=False), rotation=[90, 0, 0], scale=[0.1, 0.1, 0.1]),
                            trail([1.0, 0.7, 0.3, 1])])
    missile = inst("elements/projectile", "Missile", {"Projectile.type": 2, "Projectile.speed": 3, "Projectile.turnSpeed": 2.2,
                                                       "Projectile.boomTimer": 3.5},
                   children=[obj("Body", mesh("capsule"), look([1, 1, 1, 1], gloss=0.7), rotation=[90, 0, 0],
                                 scale=[0.1, 0.13, 0.1]),
                             obj("Nose", mesh("sphere"), look(ACCENTS["dual"], gloss=0.8, emission=glow(ACCENTS["dual"])),
                                 position=[0, 0, 0.13], scale=[0.1, 0.1, 0.1]),
                             trail([1.0, 0.5, 0.85, 1])])
    lob = inst("elements/projectile", "Lob", {"Projectile.type": 3, "Projectile.catapult": True, "Projectile.boomTimer": 4,
                                              "PhysicsBody.isKinematic": False, "PhysicsBody.useGravity": True,
                                              "PhysicsBody.ballistic": True},
               children=[obj("Ball", mesh("sphere"), look(ACCENTS["catapult"], [1.0, 0.5, 0.1, 1], 2, 2, gloss=0.7,
                                                          emission=glow(ACCENTS["catapult"], 0.4)), scale=[0.26, 0.26, 0.26]),
                         trail([1.0, 0.85, 0.4, 1])])
    return {"elements/projectile": projectile(), "elements/bullet": bullet, "elements/missile": missile, "elements/lob": lob}


def recoil(barrels):
    """The head's animator: "Fire" kicks the barrels back and lets them return."""
    kick = [{"path": b, "component": "Transform", "field": "localPosition", "ease": "easeOut",
             "keys": [[0, at], [0.06, [at[0], at[1], at[2] - 0.12]], [0.25, at]]} for b, at in barrels]
    return {"type": "Animator", "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": []},
                       {"name": "Recoil", "length": 0.25, "next": "Idle", "tracks": kick}],
            "transitions": [{"from": "*", "trigger": "Fire", "to": "Recoil"}]}


def barrel(name, x, accent, length=0.5, radius=0.09, y=0.0, tilt=90):
    return obj(name, position=[x, y, 0.1], children=[
        obj("Tube", mesh("cylinder"), look(STEEL_LIGHT, gloss=0.7), position=[0, 0, length / 2], rotation=[tilt, 0, 0],
            scale=[radius * 2, length, radius * 2]),
        obj("Tip", mesh("torus"), look(accent, gloss=0.6, emission=glow(accent, 0.5)), position=[0, 0, length],
            rotation=[tilt, 0, 0], scale=[radius * 2.6, 0.3, radius * 2.6])])


def head(kind):
    accent = ACCENTS[kind]
    if kind == "single":
        dome = obj("Dome", mesh("sphere"), look(STEEL, gloss=0.5), scale=[0.56, 0.46, 0.56])
        stripe = obj("Stripe", mesh("torus"), look(accent, gloss=0.5), scale=[0.58, 0.3, 0.58])
        return [dome, stripe, barrel("Barrel", 0, accent)], [("Barrel", [0, 0, 0.1])], [[0, 0, 0.62]]
    if kind == "dual":
        box = obj("Box", mesh("roundedBox"), look(STEEL, [0.30, 0.32, 0.42, 1], 1, gloss=0.5), scale=[0.7, 0.36, 0.5])
        fin = obj("Fin", mesh("roundedBox"), look(accent, gloss=0.5), position=[0, 0.22, -0.1], scale=[0.12, 0.12, 0.36])
        return ([box, fin, barrel("BarrelL", -0.2, accent, 0.42, 0.07), barrel("BarrelR", 0.2, accent, 0.42, 0.07)],
                [("BarrelL", [-0.2, 0, 0.1]), ("BarrelR", [0.2, 0, 0.1])], [[-0.2, 0, 0.54], [0.2, 0, 0.54]])
    bowl = obj("Bowl", mesh("cylinder"), look(STEEL, gloss=0.5), scale=[0.62, 0.3, 0.62])
    band = obj("Band", mesh("torus"), look(accent, gloss=0.5), position=[0, 0.1, 0], scale=[0.66, 0.4, 0.66])
    mortar = obj("Barrel", position=[0, 0.1, 0.05], children=[
        obj("Tube", mesh("cylinder"), look(STEEL_LIGHT, gloss=0.7), position=[0, 0.2, 0.08], rotation=[25, 0, 0],
            scale=[0.3, 0.45, 0.3]),
        obj("Mouth", mesh("torus"), look(accent, gloss=0.6, emission=glow(accent, 0.5)), position=[0, 0.41, 0.18],
            rotation=[25, 0, 0], scale=[0.36, 0.5, 0.36])])
    return [bowl, band, mortar], [("Barrel", [0, 0.1, 0.05])], [[0, 0.55, 0.25]]


def turret(kind):
    parts, barrels, muzzles = head(kind)
    names = ["MuzzleMain", "MuzzleSub"]
    muzzle_objs = [obj(names[i], position=m) for i, m in enumerate(muzzles)]
    head_obj = obj("Head", recoil(barrels), position=[0, HEAD_Y, 0], children=parts + muzzle_objs)
    fields = {"type": "TurretAI", "turreyHead": "Head", "attackDist": 7, "shootCoolDown": 1.6 if kind != "dual" else 0.9,
              "loockSpeed": 120, "turretType": KINDS[kind], "muzzleMain": "Head/MuzzleMain",
              "muzzleEff": "elements/muzzle_flash",
              "bullet": {"single": "elements/bullet", "dual": "elements/missile", "catapult": "elements/lob"}[kind]}
    if kind == "dual":
        fields["muzzleSub"] = "Head/MuzzleSub"
    base = [obj("Base", mesh("cylinder"), look(STEEL_LIGHT, gloss=0.4), position=[0, 0.12, 0], scale=[0.9, 0.24, 0.9]),
            obj("Neck", mesh("cylinder"), look(STEEL, gloss=0.4), position=[0, 0.36, 0], scale=[0.34, 0.3, 0.34]),
            obj("Ring", mesh("torus"), look(ACCENTS[kind], gloss=0.5, emission=glow(ACCENTS[kind], 0.3)),
                position=[0, 0.25, 0], scale=[0.92, 0.2, 0.92])]
    # The head is the first child: its animator takes the "Fire" trigger.
    return obj("Turret" + kind.capitalize(), {"type": "CapsuleCollider", "radius": 0.42, "height": 1.2, "center": [0, 0.6, 0]},
               fields, children=[head_obj] + base)


def prefabs():
    out = {"elements/turret_%s" % k: turret(k) for k in KINDS}
    out.update(shots())
    out.update(effects())
    return out


def one(course, k, t):
    x, z = t["at"]
    wiring = {"TurretAI.attackDist": t["range"]} if "range" in t else None
    return inst("elements/turret_" + t["kind"], "Turret%d" % k, wiring,
                position=r3([x, course.top_at(x, z), z]), rotation=[0, t.get("yaw", 0), 0])


def place(course, value):
    return [obj("Turrets", children=[one(course, k, t) for k, t in enumerate(value, 1)])] if value else []


# A hit puts the ball back at height 1, so turrets stand only on floors at most this high.
HIGHEST_TOP = 0.5


def spots(course, value):
    return [("turret %d" % k, tuple(t["at"])) for k, t in enumerate(value, 1)]


def check(course, value):
    for k, t in enumerate(value, 1):
        top = course.top_at(*t["at"])
        if top is not None and top > HIGHEST_TOP:
            course.fail("turret %d stands on a floor %.2f high (at most %.1f: a hit puts the ball at height 1)",
                        k, top, HIGHEST_TOP)
