"""A closer-camera zone across the racing line ("ChangeCameraView"). The close view lasts for the
rest of the level, so the zone belongs on a last straight: it is refused before a hazard.

    "camera_zone": s   (a distance along the racing line)
"""
from ..blocks import box_collider, inst, obj

KEY = "camera_zone"
ORDER = 50


def prefabs():
    return {"level/camera_zone": obj("CloserCamera", box_collider((1, 1, 1), True), {"type": "ChangeCameraView"})}


def check(course, value):
    h = course.first_hazard_after(value)
    if h is not None:
        course.fail("camera zone at %.1f would hide the hazard at (%.2f, %.2f)", value, h[0], h[1])


def place(course, value):
    across = [2.4, 1.2, 0.6] if course.yaw_at(value) == 0 else [0.6, 1.2, 2.4]
    return [inst("level/camera_zone", "CloserCamera", position=course.ground(value, 0.5), scale=across)]
