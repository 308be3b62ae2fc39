"""The balls and trails the player can have: twenty ball looks in ball order, one prefab each
over one shared body (level/ball), and the three trail effects."""
from .blocks import inst, look, mesh, obj

BALL_LOOKS = [
    # (name, color, second colour, pattern, pattern scale, gloss, emission)
    # Ball 1, everyone's first: a cream band round it shows that it rolls.
    ("Cherry", [0.96, 0.30, 0.34, 1], [1.0, 0.93, 0.86, 1], 2, 1, 0.7, None),
    ("Sky", [0.36, 0.66, 1.0, 1], [1, 1, 1, 1], 1, 1, 0.6, None),
    ("Lemon", [1.0, 0.86, 0.22, 1], [1.0, 0.52, 0.16, 1], 2, 1, 0.6, None),
    ("Checker", [0.98, 0.98, 0.98, 1], [0.16, 0.17, 0.24, 1], 3, 1, 0.5, None),
    ("Bubblegum", [1.0, 0.55, 0.76, 1], [1, 1, 1, 1], 4, 1, 0.6, None),
    ("Marble", [0.95, 0.95, 0.98, 1], [0.45, 0.52, 0.72, 1], 5, 1, 0.8, None),
    ("Chrome", [0.86, 0.88, 0.94, 1], [0.6, 0.62, 0.7, 1], 6, 1, 0.95, None),
    ("Mint glow", [0.16, 0.70, 0.50, 1], [0.80, 1.0, 0.90, 1], 7, 1, 0.5, None),
    ("Lime", [0.55, 0.88, 0.30, 1], None, 0, 1, 0.7, None),
    ("Royal", [0.50, 0.30, 0.90, 1], [1.0, 0.84, 0.26, 1], 1, 1, 0.6, None),
    ("Seafoam", [0.40, 0.84, 0.78, 1], [1, 1, 1, 1], 2, 1.5, 0.6, None),
    ("Picnic", [0.94, 0.26, 0.28, 1], [1, 1, 1, 1], 3, 1.4, 0.5, None),
    ("Night sky", [0.16, 0.20, 0.46, 1], [1.0, 0.90, 0.40, 1], 4, 1.3, 0.6, None),
    ("Rose quartz", [1.0, 0.78, 0.86, 1], [0.72, 0.40, 0.80, 1], 5, 1, 0.8, None),
    ("Gold", [1.0, 0.78, 0.30, 1], [0.8, 0.5, 0.1, 1], 6, 1, 0.95, None),
    ("Plasma", [0.62, 0.18, 0.82, 1], [1.0, 0.70, 1.0, 1], 7, 1, 0.5, None),
    ("Beach", [0.22, 0.52, 1.0, 1], [1.0, 0.97, 0.90, 1], 2, 0.7, 0.6, None),
    ("Turf", [0.30, 0.70, 0.36, 1], [0.76, 0.94, 0.44, 1], 3, 0.8, 0.5, None),
    ("Ladybug", [0.92, 0.18, 0.16, 1], [0.10, 0.10, 0.12, 1], 4, 0.8, 0.7, None),
    ("Ice", [0.22, 0.60, 0.92, 1], [0.85, 0.97, 1.0, 1], 7, 1, 0.6, None),
]
BALLS = len(BALL_LOOKS)

# Particle shapes of the effect shader.
DISC, BUBBLE, STAR = 0, 1, 2


def emitter(rate, lifetime, speed, radius, size, end_size, start, end, shape=0, gravity=0.0, drag=1.5,
            spread=180, additive=False, cap=120, seed=7):
    """A looping world-space emitter of a trail: particles stay where they were left behind."""
    return {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": rate,
            "lifetime": lifetime, "variation": 0.35, "startSpeed": speed, "spread": spread,
            "emitRadius": radius, "startSize": size, "endSize": end_size, "startColor": start,
            "endColor": end, "gravity": gravity, "drag": drag, "worldSpace": True,
            "additive": additive, "shape": shape, "maxParticles": cap, "seed": seed}


def sparkle():
    """Stars that drift down, in golden dust."""
    return (emitter(34, 0.95, 0.55, 0.3, 0.34, 0.06, [1.0, 0.60, 0.0, 1], [1.0, 0.85, 0.45, 0], shape=STAR,
                    gravity=0.6, drag=1.2, cap=48),
            [("Dust", emitter(40, 0.6, 0.3, 0.26, 0.09, 0.02, [1.0, 0.78, 0.20, 1], [1.0, 0.45, 0.55, 0],
                              gravity=0.4, cap=40, seed=11))])


def bubbles():
    """Bubbles that float up, with a fizz of small ones."""
    return (emitter(12, 1.5, 0.35, 0.26, 0.17, 0.3, [0.30, 0.72, 1.0, 1], [0.66, 0.45, 1.0, 0], shape=BUBBLE,
                    gravity=-0.5, drag=1.0, spread=70, cap=32),
            [("Fizz", emitter(16, 0.9, 0.5, 0.22, 0.08, 0.12, [0.40, 0.85, 1.0, 1], [0.55, 0.65, 1.0, 0],
                              shape=BUBBLE, gravity=-0.9, spread=90, cap=24, seed=13))])


def comet():
    """A flame that streams behind, throwing embers."""
    return (emitter(110, 0.6, 0.12, 0.14, 0.46, 0.1, [1.0, 0.80, 0.22, 1], [0.92, 0.14, 0.36, 0], drag=2.0,
                    cap=96),
            [("Embers", emitter(24, 0.8, 0.9, 0.2, 0.09, 0.02, [1.0, 0.62, 0.16, 1], [1.0, 0.22, 0.22, 0],
                                gravity=-0.7, cap=32, seed=17))])


# The three trails a level can show behind the ball (magic 1, 2, 3), in trail order: (name,
# prefab, follower, look). Each reads against the pastel courses and beside all twenty balls:
# saturated colours, blended rather than added, and three different motions.
TRAILS = [
    ("Sparkle", "level/trail_sparkle", "VFX_PlayerFollw", sparkle),
    ("Bubbles", "level/trail_bubbles", "VfxFollowPlayer", bubbles),
    ("Comet", "level/trail_comet", "VFX_PlayerFollw", comet),
]


def trail_look(index):
    """Trail `index`'s (1 to 3) particle effects: (the main one, [(child name, effect), ...])."""
    return TRAILS[index - 1][3]()


def ball_overrides(index):
    """The MeshRenderer overrides that give ball `index` (1 to 20) its look."""
    _, color, second, pattern, scale, gloss, emission = BALL_LOOKS[index - 1]
    s = {"MeshRenderer.color": color, "MeshRenderer.pattern": pattern,
         "MeshRenderer.patternScale": scale, "MeshRenderer.gloss": gloss}
    if second:
        s["MeshRenderer.secondColor"] = second
    if emission:
        s["MeshRenderer.emission"] = emission
    return s


def ball_look(index):
    """Ball `index`'s look as a MeshRenderer component (for balls shown, not played)."""
    fields = {k[len("MeshRenderer."):]: v for k, v in ball_overrides(index).items()}
    return dict({"type": "MeshRenderer"}, **fields)


def body():
    return obj("Ball", mesh("sphere"), look(BALL_LOOKS[0][1], gloss=0.7),
               {"type": "SphereCollider", "radius": 0.5},
               {"type": "PhysicsBody", "mass": 1},
               {"type": "PlayerCollisions", "rb": "."},
               {"type": "MobileMovement", "rb": "."},
               tag="Player", scale=[0.5, 0.5, 0.5])


def prefabs():
    out = {"level/ball": body()}
    for i in range(1, BALLS + 1):
        out["level/balls/ball%02d" % i] = inst("level/ball", "Ball%02d" % i, ball_overrides(i))
    for k, (name, prefab, follower, _) in enumerate(TRAILS, 1):
        main, children = trail_look(k)
        out[prefab] = obj(name, {"type": follower}, main, children=[obj(n, e) for n, e in children])
    return out
