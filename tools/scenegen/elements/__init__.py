"""Level elements, one module per kind, found by scenegen.discover. See docs/scenes.md,
"Adding an element module", for what a module defines."""
