"""Scene generation: the building blocks, the interface kit, the level template, the course
format, the level elements, the menus and screens, and the previews. `tools/generate.py` runs
it all; see docs/scenes.md, "Generating scenes"."""
