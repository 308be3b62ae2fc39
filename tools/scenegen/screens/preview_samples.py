"""Two samples of the preview scene (by name only: "BallPreviewSample", "TrailPreviewSample"),
for looking at and for the screenshot check; the shops' previews are built the same way."""
from ..previews import preview_scene


def scenes(catalogue):
    return {"BallPreviewSample": preview_scene(ball=3), "TrailPreviewSample": preview_scene(trail=1)}
