"""Building blocks of scene JSON: objects, prefab instances, components and numbers."""


def obj(name, *components, children=None, active=True, **extra):
    """A scene object: its name, its components, its children and any other key."""
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = children
    return o


def inst(prefab, name=None, set_=None, **extra):
    """An instance of a prefab, with its name, other keys and field overrides."""
    o = {"prefab": prefab}
    if name:
        o["name"] = name
    o.update(extra)
    if set_:
        o["set"] = set_
    return o


def call(target, component, operation):
    """One entry of a button's onClick list."""
    return {"target": target, "component": component, "operation": operation}


def r3(v):
    """Numbers rounded to four places, so that files stay short and stable."""
    return [round(x, 4) for x in v]


# Interface components


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None, **extra):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(extra)
    return r


def stretch(inset=0, **extra):
    """A rect filling its parent, inset on every side."""
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1), **extra)


def image(color, radius=0, shadow=0, raycast=True):
    c = {"type": "Image", "color": color, "cornerRadius": radius}
    if shadow:
        c["shadow"] = shadow
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color, align="Center", shadow=0):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if shadow:
        c["shadow"] = shadow
    return c


# World components


def mesh(kind):
    return {"type": "MeshHolder", "mesh": kind}


def look(color, second=None, pattern=0, scale=None, gloss=0.35, emission=None, shadows=True, **extra):
    """A MeshRenderer: colour, optional pattern in a second colour, gloss and glow."""
    c = {"type": "MeshRenderer", "color": color, "gloss": gloss}
    if second:
        c["secondColor"] = second
    if pattern:
        c["pattern"] = pattern
    if scale:
        c["patternScale"] = scale
    if emission:
        c["emission"] = emission
    if not shadows:
        c["castShadows"] = False
    c.update(extra)
    return c


def box_collider(size=(1, 1, 1), trigger=False, center=None):
    c = {"type": "BoxCollider", "size": list(size)}
    if trigger:
        c["isTrigger"] = True
    if center:
        c["center"] = list(center)
    return c


def audio(clip, volume=1.0):
    return {"type": "AudioSource", "clip": clip, "volume": volume, "playOnStart": False}


def looping(state, seconds, tracks):
    """An Animator playing one looping state from the start."""
    return {"type": "Animator", "defaultState": state, "states": [
        {"name": state, "length": seconds, "loop": True, "tracks": tracks}]}


def spin_track(path, tilt=(90, 0), seconds=1.6):
    """A child turning about the world up, tilted by (x, z) degrees."""
    x, z = tilt
    return {"path": path, "component": "Transform", "field": "localEuler", "ease": "linear",
            "keys": [[0, [x, 0, z]], [seconds, [x, 360, z]]]}


def bob_track(path, height=0.08, seconds=1.2):
    """A gentle up and down of a child (gems, markers)."""
    return {"path": path, "component": "Transform", "field": "localPosition", "ease": "smooth",
            "keys": [[0, [0, 0, 0]], [seconds / 2, [0, height, 0]], [seconds, [0, 0, 0]]]}
