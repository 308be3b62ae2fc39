"""The one palette of the game's scenes: the interface colours, the pastels of floors and
scenery, and the colours that tell the player what a thing does."""

# The interface: one accent colour, dark ink, light panels.
ACCENT = [0.455, 0.353, 0.941, 1]
ACCENT_DARK = [0.306, 0.216, 0.773, 1]
INK = [0.169, 0.176, 0.259, 1]
MUTED = [0.40, 0.42, 0.55, 1]
WHITE = [1, 1, 1, 1]
PANEL = [1, 1, 1, 0.90]
CARD = [0.96, 0.96, 0.99, 1]      # a dialog's card: opaque, so nothing under it shows through
DIM = [0.10, 0.08, 0.25, 0.45]     # behind a pause or game-over card
NIGHT = [0.192, 0.145, 0.420, 1]   # loading screen and fade: a deep accent

# The sky of the menus and of the levels (a pinker horizon), camera fields.
SKY = {"skyTopColor": [0.42, 0.64, 0.98, 1], "skyHorizonColor": [0.90, 0.93, 1.0, 1],
       "skyBottomColor": [0.80, 0.84, 1.0, 1]}
LEVEL_SKY = dict(SKY, skyHorizonColor=[0.99, 0.88, 0.93, 1])

# Pastel pairs, light and deep: floor tiles alternate between the two, scenery and menus take the
# deep one (`pastel(name)`).
PASTELS = {
    "mint": ([0.62, 0.90, 0.78, 1], [0.53, 0.85, 0.72, 1]),
    "peach": ([1.0, 0.80, 0.66, 1], [0.98, 0.73, 0.58, 1]),
    "lemon": ([1.0, 0.93, 0.62, 1], [0.98, 0.88, 0.52, 1]),
    "pink": ([1.0, 0.76, 0.84, 1], [0.98, 0.68, 0.78, 1]),
    "sky": ([0.68, 0.84, 1.0, 1], [0.60, 0.78, 0.98, 1]),
    "lilac": ([0.82, 0.76, 1.0, 1], [0.75, 0.68, 0.98, 1]),
    "cream": ([1.0, 0.97, 0.90, 1], [0.96, 0.92, 0.84, 1]),
}
BRIDGE = ([0.62, 0.95, 1.0, 1], [0.50, 0.90, 0.98, 1])  # what a gem opens

# What things mean in a level.
CORAL = [1.0, 0.42, 0.42, 1]        # lives, game over
GOLD = [1.0, 0.78, 0.22, 1]         # coins
HAZARD = [1.0, 0.33, 0.16, 1]       # deadly
HAZARD_RIM = [1.0, 0.66, 0.22, 1]
GEM = [0.25, 0.90, 1.0, 1]


def pastel(name):
    """The deep shade of a pastel: one colour for scenery and menus."""
    return PASTELS[name][1]
