"""Sizes and speeds that the level template, the course format and the elements share."""

# The joystick's top speed: 72 x the 0.02 s physics step, in units per second.
BALL_SPEED = 72 * 0.02
BALL_RADIUS = 0.25
# The ball's centre rests this high above a floor's top.
BALL_Y = BALL_RADIUS
TILE_THICKNESS = 0.6
# A thing standing on the floor has its base this far below its centre (pads, markers).
PAD_Y = -BALL_Y - 0.05 + 0.015
# A coin's trigger: any body that enters it takes the coin.
COIN_RADIUS = 0.28
