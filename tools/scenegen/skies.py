"""The skies a level may have ("sky" in its description): the camera's sky and fog colours, the
sun's colour and the ambient light, and the far decoration around the course (the pastels of its
islands, how many clouds)."""
from .palette import LEVEL_SKY

SKIES = {
    "day": {"camera": LEVEL_SKY, "sun": [1.0, 0.97, 0.92, 1], "ambient": [0.72, 0.78, 0.98, 1],
            "islands": ["mint", "peach", "lemon", "pink", "sky", "lilac", "cream"], "clouds": 8},
    "dawn": {"camera": {"skyTopColor": [0.55, 0.58, 0.95, 1], "skyHorizonColor": [1.0, 0.80, 0.70, 1],
                        "skyBottomColor": [0.95, 0.78, 0.82, 1]},
             "sun": [1.0, 0.86, 0.72, 1], "ambient": [0.86, 0.76, 0.90, 1],
             "islands": ["peach", "pink", "lemon"], "clouds": 10},
    "mint": {"camera": {"skyTopColor": [0.36, 0.78, 0.80, 1], "skyHorizonColor": [0.86, 1.0, 0.93, 1],
                        "skyBottomColor": [0.76, 0.94, 0.90, 1]},
             "sun": [0.96, 1.0, 0.94, 1], "ambient": [0.70, 0.90, 0.86, 1],
             "islands": ["mint", "sky", "cream"], "clouds": 6},
    "dusk": {"camera": {"skyTopColor": [0.30, 0.26, 0.62, 1], "skyHorizonColor": [0.98, 0.66, 0.62, 1],
                        "skyBottomColor": [0.62, 0.50, 0.78, 1]},
             "sun": [1.0, 0.78, 0.66, 1], "ambient": [0.66, 0.62, 0.90, 1],
             "islands": ["lilac", "pink", "peach"], "clouds": 5},
}


def sky(course):
    """The look of the course's sky; the description names it, "day" when it does not."""
    name = course.desc.get("sky", "day")
    if name not in SKIES:
        course.fail('unknown sky "%s" (one of %s)', name, ", ".join(SKIES))
    return SKIES[name]


def rig_set(look):
    """Overrides of the level rig for the sky: camera, sun and ambient light (none for the
    rig's own sky, "day")."""
    if look is SKIES["day"]:
        return None
    out = {"FollowCamera/Camera." + k: v for k, v in look["camera"].items()}
    out["Sun/DirectionalLight.color"] = look["sun"]
    out["Sun/DirectionalLight.ambientSkyColor"] = look["ambient"]
    return out
