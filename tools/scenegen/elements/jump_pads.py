"""Jump pads flush with the floor: the strong one (red, two rings, three chevrons) throws 1.8
times as high as the gentle one (green, one ring, one chevron).

    "jump_pads": [{"strong": true|false, "at": [x, z]}, ...]
"""
from ..blocks import audio, box_collider, inst, look, mesh, obj, r3

KEY = "jump_pads"
ORDER = 65
DEFAULT = []
LOOKS = {True: ([1.0, 0.36, 0.42, 1], [1.0, 0.75, 0.30, 1]), False: ([0.36, 0.86, 0.52, 1], [0.85, 1.0, 0.60, 1])}


def chevron(name, y, color):
    """An upward arrow head floating over the pad."""
    arm = lambda side: obj(side, mesh("roundedBox"), look(color, gloss=0.5, emission=[color[0], color[1], color[2], 0.5],
                                                         shadows=False),
                           position=[0.11 * (1 if side == "R" else -1), 0, 0], rotation=[0, 0, 40 * (1 if side == "R" else -1)],
                           scale=[0.3, 0.07, 0.07])
    return obj(name, position=[0, y, 0], children=[arm("L"), arm("R")])


def pad(strong):
    color, light = LOOKS[strong]
    rings = [obj("Ring%d" % (i + 1), mesh("torus"), look(light, gloss=0.6, emission=[light[0], light[1], light[2], 0.4]),
                 position=[0, 0.03 + 0.05 * i, 0], scale=[1.0 - 0.22 * i, 0.25, 1.0 - 0.22 * i])
             for i in range(2 if strong else 1)]
    chevrons = [chevron("Chevron%d" % (i + 1), 0.35 + 0.22 * i, light) for i in range(3 if strong else 1)]
    anim = {"type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "length": 1.0, "loop": True, "tracks": [
        {"path": c["name"], "component": "Transform", "field": "localPosition", "ease": "smooth",
         "keys": [[0, c["position"]], [0.5, [0, c["position"][1] + 0.1, 0]], [1.0, c["position"]]]} for c in chevrons]}]}
    return obj("JumpPadStrong" if strong else "JumpPad",
               box_collider((1.1, 0.1, 1.1), center=(0, -0.03, 0)),
               {"type": "JumpPadR" if strong else "JumpPadTow", "bouncySound": "Bounce"}, anim,
               children=[obj("Plate", mesh("cylinder"), look(color, [1, 1, 1, 1], 2, 3 if strong else 2, gloss=0.5),
                             position=[0, 0.005, 0], scale=[1.1, 0.04, 1.1])] + rings + chevrons +
                        [obj("Bounce", audio("bounce", 0.8))])


def prefabs():
    return {"elements/jump_pad_strong": pad(True), "elements/jump_pad": pad(False)}


def place(course, value):
    pads = [inst("elements/jump_pad_strong" if p["strong"] else "elements/jump_pad", "JumpPad%d" % k,
                 position=r3([p["at"][0], course.top_at(*p["at"]), p["at"][1]])) for k, p in enumerate(value, 1)]
    return [obj("JumpPads", children=pads)] if pads else []


def pads(course, value):
    """Where the racing line may take off for a higher floor: each pad's plate."""
    return [(p["at"][0] - 0.55, p["at"][1] - 0.55, p["at"][0] + 0.55, p["at"][1] + 0.55) for p in value]
