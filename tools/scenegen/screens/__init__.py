"""Menus and screens, one module each, found by scenegen.discover: a module defines
scenes(catalogue) -> {catalogue scene name: scene data} and may define prefabs()."""
