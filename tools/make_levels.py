#!/usr/bin/env python3
"""Writes the level template prefabs and the first levels.

    python3 tools/make_levels.py

Generated (and committed): the prefabs under assets/prefabs/level/ (the twenty balls, trails,
control groups, HUD, follow camera, death follower, start point, checkpoints, hazards, coins,
gems, finish, sounds and the rig that ties them together) and assets/scenes/levels/level1.json
... level3.json. Each level is described below as floor rectangles, a racing line of waypoints
and the things placed along it; the autopilot's route is derived from the racing line, and the
script refuses a level whose racing line leaves the floor or touches a hazard.
"""
import argparse
import json
import math
import random
import os

from scene_json import (ACCENT, ACCENT_DARK, INK, MUTED, PANEL, WHITE, image, obj, rect, stretch,
                        text, write)


# The joystick's top speed: 72 x the 0.02 s physics step, in units per second.
BALL_SPEED = 72 * 0.02
BALL_RADIUS = 0.25
# The ball's centre rests this high above a floor's top.
BALL_Y = BALL_RADIUS
TILE_THICKNESS = 0.6

CORAL = [1.0, 0.42, 0.42, 1]
GOLD = [1.0, 0.78, 0.22, 1]
HAZARD = [1.0, 0.33, 0.16, 1]
HAZARD_RIM = [1.0, 0.66, 0.22, 1]
GEM = [0.25, 0.90, 1.0, 1]
DIM = [0.10, 0.08, 0.25, 0.45]
SAFE = 110

# Pastel pairs for floor sections: each tile alternates between the two shades.
PASTELS = {
    "mint": ([0.62, 0.90, 0.78, 1], [0.53, 0.85, 0.72, 1]),
    "peach": ([1.0, 0.80, 0.66, 1], [0.98, 0.73, 0.58, 1]),
    "lemon": ([1.0, 0.93, 0.62, 1], [0.98, 0.88, 0.52, 1]),
    "pink": ([1.0, 0.76, 0.84, 1], [0.98, 0.68, 0.78, 1]),
    "sky": ([0.68, 0.84, 1.0, 1], [0.60, 0.78, 0.98, 1]),
    "lilac": ([0.82, 0.76, 1.0, 1], [0.75, 0.68, 0.98, 1]),
    "cream": ([1.0, 0.97, 0.90, 1], [0.96, 0.92, 0.84, 1]),
}
BRIDGE = ([0.62, 0.95, 1.0, 1], [0.50, 0.90, 0.98, 1])


# ---------------------------------------------------------------------------------------------
# JSON helpers


def inst(prefab, name=None, set_=None, **extra):
    o = {"prefab": prefab}
    if name:
        o["name"] = name
    o.update(extra)
    if set_:
        o["set"] = set_
    return o


def mesh(kind):
    return {"type": "MeshHolder", "mesh": kind}


def look(color, second=None, pattern=0, scale=None, gloss=0.35, emission=None, shadows=True, **extra):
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


def call(target, operation):
    return {"target": target, "component": "GameController", "operation": operation}


def spin(path, tilt=(90, 0), seconds=1.6):
    """An animator that turns a child about the world up, forever."""
    x, z = tilt
    return {"type": "Animator", "defaultState": "Spin", "states": [
        {"name": "Spin", "length": seconds, "loop": True, "tracks": [
            {"path": path, "component": "Transform", "field": "localEuler", "ease": "linear",
             "keys": [[0, [x, 0, z]], [seconds, [x, 360, z]]]}]}]}


def bob(path, height=0.08, seconds=1.2):
    """A gentle up and down of a child (gems, markers)."""
    return {"path": path, "component": "Transform", "field": "localPosition", "ease": "smooth",
            "keys": [[0, [0, 0, 0]], [seconds / 2, [0, height, 0]], [seconds, [0, 0, 0]]]}


def r3(v):
    return [round(x, 4) for x in v]


# ---------------------------------------------------------------------------------------------
# The balls: twenty looks in ball order, one prefab each over one shared body.

BALL_LOOKS = [
    # (name, color, second colour, pattern, pattern scale, gloss, emission)
    ("Cherry", [0.96, 0.30, 0.34, 1], None, 0, 1, 0.7, None),
    ("Sky", [0.36, 0.66, 1.0, 1], [1, 1, 1, 1], 1, 1, 0.6, None),
    ("Lemon", [1.0, 0.86, 0.22, 1], [1.0, 0.52, 0.16, 1], 2, 1, 0.6, None),
    ("Checker", [0.98, 0.98, 0.98, 1], [0.16, 0.17, 0.24, 1], 3, 1, 0.5, None),
    ("Bubblegum", [1.0, 0.55, 0.76, 1], [1, 1, 1, 1], 4, 1, 0.6, None),
    ("Marble", [0.95, 0.95, 0.98, 1], [0.45, 0.52, 0.72, 1], 5, 1, 0.8, None),
    ("Chrome", [0.86, 0.88, 0.94, 1], [0.6, 0.62, 0.7, 1], 6, 1, 0.95, None),
    ("Mint glow", [0.16, 0.70, 0.50, 1], [0.80, 1.0, 0.90, 1], 7, 1, 0.5, None),
    ("Lime", [0.55, 0.88, 0.30, 1], None, 0, 1, 0.7, None),
    ("Royal", [0.50, 0.30, 0.90, 1], [1.0, 0.84, 0.26, 1], 1, 1, 0.6, None),
    ("Seafoam", [0.40, 0.84, 0.78, 1], [1, 1, 1, 1], 2, 1.5, 0.6, None),
    ("Picnic", [0.94, 0.26, 0.28, 1], [1, 1, 1, 1], 3, 1.4, 0.5, None),
    ("Night sky", [0.16, 0.20, 0.46, 1], [1.0, 0.90, 0.40, 1], 4, 1.3, 0.6, None),
    ("Rose quartz", [1.0, 0.78, 0.86, 1], [0.72, 0.40, 0.80, 1], 5, 1, 0.8, None),
    ("Gold", [1.0, 0.78, 0.30, 1], [0.8, 0.5, 0.1, 1], 6, 1, 0.95, None),
    ("Plasma", [0.62, 0.18, 0.82, 1], [1.0, 0.70, 1.0, 1], 7, 1, 0.5, None),
    ("Beach", [0.22, 0.52, 1.0, 1], [1.0, 0.97, 0.90, 1], 2, 0.7, 0.6, None),
    ("Turf", [0.30, 0.70, 0.36, 1], [0.76, 0.94, 0.44, 1], 3, 0.8, 0.5, None),
    ("Ladybug", [0.92, 0.18, 0.16, 1], [0.10, 0.10, 0.12, 1], 4, 0.8, 0.7, None),
    ("Ice", [0.22, 0.60, 0.92, 1], [0.85, 0.97, 1.0, 1], 7, 1, 0.6, None),
]


def ball_prefabs():
    write("assets/prefabs/level/ball.json", obj(
        "Ball", mesh("sphere"), look(BALL_LOOKS[0][1], gloss=0.7),
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "PhysicsBody", "mass": 1},
        {"type": "PlayerCollisions", "rb": "."},
        {"type": "MobileMovement", "rb": "."},
        tag="Player", scale=[0.5, 0.5, 0.5]))
    for i, (_, color, second, pattern, scale, gloss, emission) in enumerate(BALL_LOOKS, 1):
        s = {"MeshRenderer.color": color, "MeshRenderer.pattern": pattern,
             "MeshRenderer.patternScale": scale, "MeshRenderer.gloss": gloss}
        if second:
            s["MeshRenderer.secondColor"] = second
        if emission:
            s["MeshRenderer.emission"] = emission
        write("assets/prefabs/level/balls/ball%02d.json" % i, inst("level/ball", "Ball%02d" % i, s))


# ---------------------------------------------------------------------------------------------
# Followers, effects and sounds


def emitter(rate, lifetime, speed, radius, size, end_size, start, end, shape=0, gravity=0.0, drag=1.5,
            spread=180, additive=False, cap=120, seed=7):
    """A looping world-space emitter of a trail: particles stay where they were left behind."""
    return {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": rate,
            "lifetime": lifetime, "variation": 0.35, "startSpeed": speed, "spread": spread,
            "emitRadius": radius, "startSize": size, "endSize": end_size, "startColor": start,
            "endColor": end, "gravity": gravity, "drag": drag, "worldSpace": True,
            "additive": additive, "shape": shape, "maxParticles": cap, "seed": seed}


# Particle shapes of the effect shader.
DISC, BUBBLE, STAR = 0, 1, 2


def trail_prefabs():
    """The three trails a level can show behind the ball (magic 1, 2, 3). Each reads against the
    pastel courses and beside all twenty balls: saturated colours, blended rather than added, and
    three different motions: stars that drift down, bubbles that float up, a flame that streams."""
    write("assets/prefabs/level/trail_sparkle.json", obj(
        "Sparkle", {"type": "VFX_PlayerFollw"},
        emitter(34, 0.95, 0.55, 0.3, 0.34, 0.06, [1.0, 0.60, 0.0, 1], [1.0, 0.85, 0.45, 0], shape=STAR,
                gravity=0.6, drag=1.2, cap=48),
        children=[obj("Dust", emitter(40, 0.6, 0.3, 0.26, 0.09, 0.02, [1.0, 0.78, 0.20, 1],
                                      [1.0, 0.45, 0.55, 0], gravity=0.4, cap=40, seed=11))]))
    write("assets/prefabs/level/trail_bubbles.json", obj(
        "Bubbles", {"type": "VfxFollowPlayer"},
        emitter(12, 1.5, 0.35, 0.26, 0.17, 0.3, [0.30, 0.72, 1.0, 1], [0.66, 0.45, 1.0, 0], shape=BUBBLE,
                gravity=-0.5, drag=1.0, spread=70, cap=32),
        children=[obj("Fizz", emitter(16, 0.9, 0.5, 0.22, 0.08, 0.12, [0.40, 0.85, 1.0, 1],
                                      [0.55, 0.65, 1.0, 0], shape=BUBBLE, gravity=-0.9, spread=90, cap=24,
                                      seed=13))]))
    write("assets/prefabs/level/trail_comet.json", obj(
        "Comet", {"type": "VFX_PlayerFollw"},
        emitter(110, 0.6, 0.12, 0.14, 0.46, 0.1, [1.0, 0.80, 0.22, 1], [0.92, 0.14, 0.36, 0], drag=2.0,
                cap=96),
        children=[obj("Embers", emitter(24, 0.8, 0.9, 0.2, 0.09, 0.02, [1.0, 0.62, 0.16, 1],
                                        [1.0, 0.22, 0.22, 0], gravity=-0.7, cap=32, seed=17))]))


def effect_prefabs():
    trail_prefabs()
    # Stays on the ball while it lives and where it died until it comes back: the death burst
    # plays there, and a soft ring marks the spot.
    write("assets/prefabs/level/die_follower.json", obj(
        "DieFollower", {"type": "DieFollowPlayer"}, children=[
            obj("Burst", {"type": "ParticleEffect", "playOnEnable": False, "duration": 0.2, "burst": 46,
                          "rate": 0, "lifetime": 0.8, "variation": 0.4, "startSpeed": 3.2, "spread": 180,
                          "startSize": 0.2, "endSize": 0.03, "startColor": [1.0, 0.55, 0.3, 1],
                          "endColor": [1.0, 0.25, 0.35, 0], "gravity": 5, "drag": 1.2,
                          "worldSpace": True, "additive": False, "seed": 3}),
            obj("Marker", mesh("torus"), look([1, 1, 1, 0.3], gloss=0.1, shadows=False),
                position=[0, -BALL_Y + 0.02, 0], scale=[0.8, 0.2, 0.8]),
        ]))
    write("assets/prefabs/level/sounds.json", obj("Sounds", children=[
        obj("Death", audio("death", 0.9)), obj("Win", audio("win", 0.9)),
        obj("Checkpoint", audio("checkpoint", 0.9)), obj("Coin", audio("coin", 0.7)),
        obj("Gem", audio("checkpoint", 1.0)), obj("GameOver", audio("gameover", 0.9))]))
    write("assets/prefabs/level/follow_camera.json", obj(
        "FollowCamera",
        {"type": "Camera", "fieldOfView": 60, "nearClip": 0.05, "farClip": 400,
         "skyTopColor": [0.42, 0.64, 0.98, 1], "skyHorizonColor": [0.99, 0.88, 0.93, 1],
         "skyBottomColor": [0.80, 0.84, 1.0, 1], "fogStart": 18, "fogEnd": 140, "fogAmount": 0.7},
        {"type": "CameraFollow", "ofsset": [0, 1.5, -2]},
        rotation=[31, 0, 0], position=[0, BALL_Y + 1.5, -2]))
    write("assets/prefabs/level/sun.json", obj(
        "Sun", {"type": "DirectionalLight", "intensity": 1.05, "color": [1.0, 0.97, 0.92, 1],
                "ambientSkyColor": [0.72, 0.78, 0.98, 1], "ambientGroundColor": [0.86, 0.76, 0.80, 1],
                "ambientIntensity": 0.95, "shadowStrength": 0.45, "shadowSoftness": 2.2,
                "shadowDistance": 16},
        rotation=[58, -30, 0]))


# ---------------------------------------------------------------------------------------------
# Course pieces


def course_prefabs():
    write("assets/prefabs/level/tile.json", obj(
        "Tile", mesh("roundedBox"), look(PASTELS["mint"][0], gloss=0.25), box_collider()))
    # A hazard slab on the floor, its trigger a little taller than the ball.
    write("assets/prefabs/level/red_area.json", obj(
        "RedArea", mesh("roundedBox"),
        look(HAZARD, HAZARD_RIM, 7, gloss=0.6, emission=[1.0, 0.35, 0.15, 0.35]),
        box_collider((1, 1, 1), True), tag="RedArea"))
    # Far below the course: whatever falls off dies here.
    write("assets/prefabs/level/fall_zone.json", obj(
        "FallZone", box_collider((1, 1, 1), True), tag="RedArea"))
    write("assets/prefabs/level/start_point.json", obj(
        "StartPoint", position=[0, BALL_Y + 0.05, 0], children=[
            obj("Pad", mesh("cylinder"), look([0.80, 0.74, 1.0, 1], gloss=0.4),
                position=[0, -BALL_Y - 0.05 + 0.015, 0], scale=[1.3, 0.03, 1.3]),
            obj("Inner", mesh("cylinder"), look([1, 1, 1, 1], gloss=0.4),
                position=[0, -BALL_Y - 0.05 + 0.02, 0], scale=[0.9, 0.03, 0.9]),
        ]))
    write("assets/prefabs/level/coin.json", obj(
        "Coin", {"type": "SphereCollider", "radius": 0.28, "isTrigger": True},
        {"type": "CoinsCollisions"}, spin("Visual"),
        position=[0, BALL_Y + 0.08, 0], children=[
            obj("Visual", mesh("cylinder"),
                look(GOLD, [1.0, 0.62, 0.12, 1], 6, gloss=0.9, emission=[1.0, 0.75, 0.2, 0.25]),
                rotation=[90, 0, 0], scale=[0.34, 0.06, 0.34])]))
    write("assets/prefabs/level/coin_pop.json", obj(
        "CoinPop", {"type": "ParticleEffect", "playOnEnable": False, "duration": 0.1, "burst": 26, "rate": 0,
                    "lifetime": 0.5, "variation": 0.3, "startSpeed": 2.4, "spread": 180, "startSize": 0.13,
                    "endSize": 0.03, "startColor": [1.0, 0.80, 0.18, 1], "endColor": [1.0, 0.93, 0.55, 0],
                    "gravity": 2, "drag": 1.5, "worldSpace": True, "additive": False, "seed": 5},
        {"type": "PlayWhenDeactivated", "effect": "."}))
    gem_anim = spin("Visual", tilt=(45, 45), seconds=2.4)
    gem_anim["states"][0]["tracks"].append(bob("Visual"))
    gem_anim["states"][0]["tracks"][1]["keys"] = [[0, [0, 0, 0]], [1.2, [0, 0.1, 0]], [2.4, [0, 0, 0]]]
    write("assets/prefabs/level/gem.json", obj(
        "Gem", {"type": "SphereCollider", "radius": 0.32, "isTrigger": True},
        {"type": "GemCollision"}, gem_anim,
        position=[0, BALL_Y + 0.12, 0], children=[
            obj("Visual", mesh("box"), look(GEM, [0.2, 0.5, 1.0, 1], 7, gloss=0.9,
                                           emission=[0.3, 0.9, 1.0, 0.5]),
                rotation=[45, 0, 45], scale=[0.26, 0.26, 0.26]),
            obj("Halo", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 10,
                         "lifetime": 0.9, "startSpeed": 0.3, "spread": 180, "emitRadius": 0.25,
                         "startSize": 0.08, "endSize": 0.0, "startColor": [0.7, 0.98, 1.0, 1],
                         "endColor": [0.4, 0.8, 1.0, 0], "worldSpace": False, "additive": True})]))
    # What the gem opens: a sparkle and, below it, whatever the level puts there (a bridge).
    write("assets/prefabs/level/gem_door.json", obj(
        "GemDoor", {"type": "ParticleEffect", "duration": 0.3, "burst": 70, "rate": 0, "lifetime": 1.2,
                    "variation": 0.4, "startSpeed": 2.2, "spread": 70, "emitRadius": 0.6,
                    "startSize": 0.16, "endSize": 0.02, "startColor": [0.6, 0.98, 1.0, 1],
                    "endColor": [0.5, 0.7, 1.0, 0], "gravity": 1.5, "worldSpace": True, "additive": True},
        active=False))
    write("assets/prefabs/level/checkpoint_manager.json", obj("CheckPoints", {"type": "CheckPointManager"}))
    write("assets/prefabs/level/checkpoint.json", obj(
        "CheckPoint", box_collider((1.6, 1.2, 0.6), True), {"type": "CheckPoint"},
        children=[
            obj("Pad", mesh("cylinder"), look([1, 1, 1, 1], [1.0, 0.84, 0.40, 1], 2, 2, gloss=0.4),
                position=[0, -BALL_Y - 0.05 + 0.015, 0], scale=[1.0, 0.03, 1.0]),
            obj("Pole", mesh("cylinder"), look([1, 1, 1, 1], gloss=0.6),
                position=[0.75, 0.25, 0], scale=[0.07, 1.0, 0.07]),
            obj("Flag", mesh("roundedBox"), look([1.0, 0.78, 0.30, 1], gloss=0.4),
                position=[0.98, 0.6, 0], scale=[0.42, 0.26, 0.05]),
        ]))
    write("assets/prefabs/level/checkpoint_reached.json", obj(
        "CheckPointReached",
        {"type": "ParticleEffect", "duration": 0.3, "burst": 50, "rate": 0, "lifetime": 0.9,
         "variation": 0.4, "startSpeed": 2.6, "spread": 60, "startSize": 0.14, "endSize": 0.02,
         "startColor": [0.5, 1.0, 0.6, 1], "endColor": [1.0, 1.0, 0.6, 0], "gravity": 2,
         "worldSpace": True, "additive": True},
        active=False, children=[
            obj("Pad", mesh("cylinder"), look([0.55, 0.95, 0.62, 1], [1, 1, 1, 1], 2, 2, gloss=0.4,
                                              emission=[0.4, 1.0, 0.5, 0.25]),
                position=[0, -BALL_Y - 0.05 + 0.015, 0], scale=[1.0, 0.03, 1.0]),
            obj("Pole", mesh("cylinder"), look([1, 1, 1, 1], gloss=0.6),
                position=[0.75, 0.25, 0], scale=[0.07, 1.0, 0.07]),
            obj("Flag", mesh("roundedBox"), look([0.40, 0.90, 0.50, 1], gloss=0.4,
                                                 emission=[0.3, 1.0, 0.4, 0.3]),
                position=[0.98, 0.6, 0], scale=[0.42, 0.26, 0.05]),
        ]))
    write("assets/prefabs/level/camera_zone.json", obj(
        "CloserCamera", box_collider((1, 1, 1), True), {"type": "ChangeCameraView"}))
    # The finish: the "WinArea" pad brakes the ball, the goal at its centre moves on.
    write("assets/prefabs/level/finish.json", obj(
        "Finish", box_collider((2.6, 1.0, 2.6), True, (0, 0.5, 0)), tag="WinArea", children=[
            obj("Goal", box_collider((0.9, 1.0, 0.9), True, (0, 0.5, 0)), {"type": "MoveToNextLevel"}),
            obj("Pad", mesh("roundedBox"), look([1, 1, 1, 1], [0.30, 0.30, 0.42, 1], 3, 1.4, gloss=0.3),
                position=[0, 0.01, 0], scale=[2.6, 0.04, 2.6]),
            obj("PillarL", mesh("roundedBox"), look(ACCENT, gloss=0.5), position=[-1.25, 0.75, 0.9],
                scale=[0.22, 1.5, 0.22]),
            obj("PillarR", mesh("roundedBox"), look(ACCENT, gloss=0.5), position=[1.25, 0.75, 0.9],
                scale=[0.22, 1.5, 0.22]),
            obj("Banner", mesh("roundedBox"), look([1.0, 0.84, 0.30, 1], [1.0, 0.62, 0.24, 1], 2, 3, gloss=0.5),
                position=[0, 1.5, 0.9], scale=[2.72, 0.34, 0.16]),
            obj("Confetti", {"type": "ParticleEffect", "looping": True, "duration": 1, "burst": 0, "rate": 14,
                             "lifetime": 1.6, "variation": 0.4, "startSpeed": 0.8, "spread": 40,
                             "emitRadius": 1.1, "startSize": 0.09, "endSize": 0.05,
                             "startColor": [1.0, 0.85, 0.3, 1], "endColor": [1.0, 0.5, 0.8, 0],
                             "gravity": -0.3, "worldSpace": True}, position=[0, 0.1, 0]),
        ]))
    write("assets/prefabs/level/island.json", obj(
        "Island", mesh("roundedBox"), look(PASTELS["lilac"][0], gloss=0.2)))
    write("assets/prefabs/level/cloud.json", obj(
        "Cloud", children=[
            obj("A", mesh("sphere"), look([1, 1, 1, 1], gloss=0.05, shadows=False), scale=[2.4, 1.1, 1.6]),
            obj("B", mesh("sphere"), look([1, 1, 1, 1], gloss=0.05, shadows=False), position=[1.2, -0.15, 0.2],
                scale=[1.8, 0.9, 1.3]),
            obj("C", mesh("sphere"), look([1, 1, 1, 1], gloss=0.05, shadows=False), position=[-1.1, -0.2, -0.1],
                scale=[1.6, 0.8, 1.2]),
        ]))


# ---------------------------------------------------------------------------------------------
# Interface: controls and HUD


def joystick(anchor, x_sign):
    return obj("Joystick", rect(anchor, (x_sign * (SAFE + 230), SAFE + 200), (420, 420)),
               image([1, 1, 1, 0.42], 210, 6), {"type": "Joystick", "knob": "Joystick/Knob", "radius": 140},
               {"type": "JoysticMovement"}, children=[
                   obj("Ring", stretch(), image([1, 1, 1, 0.0], 210, 0, raycast=False)),
                   obj("Knob", rect(size=(180, 180)), image(ACCENT, 90, 8, raycast=False), children=[
                       obj("Shine", rect(pos=(-24, 26), size=(54, 54)), image([1, 1, 1, 0.45], 27, 0, raycast=False))
                   ]),
               ])


def control_prefabs():
    write("assets/prefabs/level/controls_right.json",
          obj("RightControls", stretch(), children=[joystick((1, 0), -1)]))
    write("assets/prefabs/level/controls_left.json",
          obj("LeftControls", stretch(), children=[joystick((0, 0), 1)]))


def button(name, caption, size=(620, 140), pos=(0, 0), color=ACCENT, ink=WHITE, font=60, children=None):
    kids = [obj("Label", stretch(), text(caption, font, ink))]
    if children:
        kids += children
    return obj(name, rect(pos=pos, size=size), image(color, 56, 8),
               {"type": "Button", "clickSound": "click", "onClick": []}, children=kids)


def pill(name, pos, width, icon, value):
    return obj(name, rect((0, 1), pos, (width, 120), pivot=(0, 1)), image(PANEL, 60, 8, raycast=False),
               children=[icon, obj("Value", rect((0, 0.5), (118, 0), (width - 140, 100), pivot=(0, 0.5)),
                                   text(value, 64, INK, "Left"))])


def hud_prefab():
    lives_icon = obj("Icon", rect((0, 0.5), (20, 0), (84, 84), pivot=(0, 0.5)), image(CORAL, 42, 0, raycast=False),
                     children=[obj("Shine", rect(pos=(-14, 14), size=(26, 26)),
                                   image([1, 1, 1, 0.6], 13, 0, raycast=False))])
    coin_icon = obj("Icon", rect((0, 0.5), (20, 0), (84, 84), pivot=(0, 0.5)), image(GOLD, 42, 0, raycast=False),
                    children=[obj("Inner", rect(size=(52, 52)), image([1.0, 0.88, 0.45, 1], 26, 0, raycast=False))])
    pause_icon = [obj("BarL", rect(pos=(-18, 0), size=(20, 58)), image(WHITE, 8, 0, raycast=False)),
                  obj("BarR", rect(pos=(18, 0), size=(20, 58)), image(WHITE, 8, 0, raycast=False))]
    pause = obj("PauseButton", rect((1, 1), (-SAFE, -50), (140, 140), pivot=(1, 1)), image(ACCENT, 70, 8),
                {"type": "Button", "clickSound": "click", "onClick": []}, children=pause_icon)
    skip_badge = [obj("Badge", rect((1, 0.5), (-95, 0), (150, 96)), image([1, 1, 1, 0.95], 48, 0, raycast=False),
                      children=[obj("Count", rect(pos=(-20, 0), size=(60, 90)), text("0", 52, ACCENT_DARK, "Right")),
                                obj("Of", rect(pos=(30, 0), size=(60, 90)), text("/3", 40, MUTED, "Left"))])]
    pause_panel = obj("PausePanel", stretch(), image(DIM, 0), active=False, children=[
        obj("Card", rect(size=(860, 920)), image(PANEL, 64, 14), children=[
            obj("Title", rect((0.5, 1), (0, -100), (760, 120)), text("Paused", 92, ACCENT_DARK)),
            button("Resume", "Resume", pos=(0, 190)),
            button("Restart", "Restart", pos=(0, 30), color=[1, 1, 1, 1], ink=INK),
            button("MainMenu", "Main menu", pos=(0, -130), color=[1, 1, 1, 1], ink=INK),
            button("SkipLevel", "Skip level", pos=(0, -320), size=(620, 140),
                   color=[1.0, 0.80, 0.36, 1], ink=INK, children=skip_badge),
            obj("SkipNote", rect(pos=(0, -418), size=(760, 50)), text("watch 3 videos to skip", 36, MUTED)),
        ])])
    # The skip button's label sits left of its badge.
    pause_panel["children"][0]["children"][4]["children"][0]["components"][0] = rect(
        (0, 0), (-80, 0), (-160, 0), anchor_max=(1, 1))
    over_panel = obj("GameOverPanel", stretch(), image(DIM, 0), active=False, children=[
        obj("Card", rect(size=(860, 700)), image(PANEL, 64, 14), children=[
            obj("Title", rect((0.5, 1), (0, -110), (760, 130)), text("Game over", 96, CORAL)),
            obj("Note", rect((0.5, 1), (0, -215), (760, 70)), text("No lives left. Try again!", 44, MUTED)),
            button("Restart", "Restart", pos=(0, -20)),
            button("MainMenu", "Main menu", pos=(0, -190), color=[1, 1, 1, 1], ink=INK),
        ])])
    write("assets/prefabs/level/hud.json", obj(
        "HUD", {"type": "Canvas", "sortOrder": 10}, layer="UI", children=[
            obj("TopBar", stretch(), children=[
                pill("Lives", (SAFE, -50), 250, lives_icon, "4"),
                pill("Coins", (SAFE + 280, -50), 300, coin_icon, "0"),
            ]),
            pause, pause_panel, over_panel]))


# ---------------------------------------------------------------------------------------------
# The rig: everything a level needs around its course, wired together once.

HUD_BUTTONS = {
    "HUD/PauseButton": "PauseGame",
    "HUD/PausePanel/Card/Resume": "ResumeGame",
    "HUD/PausePanel/Card/Restart": "RestartGame",
    "HUD/PausePanel/Card/MainMenu": "GotoMainu",
    "HUD/PausePanel/Card/SkipLevel": "SkipLevel",
    "HUD/GameOverPanel/Card/Restart": "RestartGame",
    "HUD/GameOverPanel/Card/MainMenu": "GotoMainu",
}


def rig_prefab():
    balls = ["Balls/Ball%02d" % i for i in range(1, 21)]
    ball_objs = []
    for i in range(1, 21):
        ball_objs.append(inst("level/balls/ball%02d" % i, "Ball%02d" % i, {
            "PlayerCollisions.dieSound": "Sounds/Death", "PlayerCollisions.winSounds": "Sounds/Win",
            "PlayerCollisions.dieEffect": "DieFollower/Burst"},
            position=[0, BALL_Y + 0.05, 0], active=(i == 1)))
    trails = [inst("level/trail_sparkle", "Trail1", {"VFX_PlayerFollw.player": balls}, active=False,
                   position=[0, BALL_Y, 0]),
              inst("level/trail_bubbles", "Trail2", {"VfxFollowPlayer.player": balls}, active=False,
                   position=[0, BALL_Y, 0]),
              inst("level/trail_comet", "Trail3", {"VFX_PlayerFollw.player": balls}, active=False,
                   position=[0, BALL_Y, 0]),
              obj("Trail4", active=False)]
    hud_set = {path[len("HUD/"):] + "/Button.onClick": [call("Level", op)] for path, op in HUD_BUTTONS.items()}
    controller = {"type": "GameController", "rightCo": "Controls/RightControls", "LeftCo": "Controls/LeftControls",
                  "pausePanel": "HUD/PausePanel", "videoCounter": "HUD/PausePanel/Card/SkipLevel/Badge/Count",
                  "gameOverSound": "Sounds/GameOver", "startPoint": "StartPoint", "players": balls,
                  "vfxs": ["Trails/Trail1", "Trails/Trail2", "Trails/Trail3", "Trails/Trail4"],
                  "losePanel": "HUD/GameOverPanel", "lifeText": "HUD/TopBar/Lives/Value"}
    write("assets/prefabs/level/rig.json", obj("Rig", children=[
        inst("level/sun"),
        obj("Balls", children=ball_objs),
        obj("Trails", children=trails),
        inst("level/die_follower", set_={"DieFollowPlayer.player": balls}, position=[0, BALL_Y, 0]),
        inst("level/start_point"),
        inst("level/follow_camera", set_={"CameraFollow.player": balls}),
        inst("level/sounds"),
        obj("Controls", {"type": "Canvas", "sortOrder": 5}, layer="UI", children=[
            inst("level/controls_right"), inst("level/controls_left", active=False)]),
        inst("level/hud", set_=hud_set),
        # BackToMenu removes the menus' banner when a level opens, so it never covers the controls.
        obj("Level", controller, {"type": "BackToMenu"}),
    ]))


def prefabs():
    ball_prefabs()
    effect_prefabs()
    course_prefabs()
    control_prefabs()
    hud_prefab()
    rig_prefab()


# ---------------------------------------------------------------------------------------------
# Levels


class Level:
    """A course: floor rectangles at heights, a racing line and what lies along it."""

    def __init__(self, index, start):
        self.index = index
        self.start = start
        self.floors = []     # (x0, z0, x1, z1, top, pastel)
        self.bridge = None   # (x0, z0, x1, z1, top): appears when the gem is taken
        self.hazards = []    # (x0, z0, x1, z1, top)
        self.line = [start]  # waypoints (x, z)
        self.coins = []      # distances along the racing line
        self.gem = None      # distance along the racing line
        self.checkpoints = []  # distances along the racing line
        self.camera_zone = None  # distance along the racing line
        self.finish = None   # (x, z, top)

    def floor(self, x0, z0, x1, z1, pastel, top=0.0):
        self.floors.append((min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), top, pastel))

    def floor_with_holes(self, x0, z0, x1, z1, pastel, holes, top=0.0):
        """A floor of unit cells, the cells at the given corners left out."""
        for x in range(x0, x1):
            for z in range(z0, z1):
                if (x, z) not in holes:
                    self.floor(x, z, x + 1, z + 1, pastel, top)

    def hazard(self, x0, z0, x1, z1, top=0.0):
        self.hazards.append((min(x0, x1), min(z0, z1), max(x0, x1), max(z0, z1), top))

    def to(self, x, z):
        self.line.append((x, z))

    # The racing line as segments, and a point at a distance along it.
    def segments(self):
        out, s = [], 0.0
        for a, b in zip(self.line, self.line[1:]):
            length = math.dist(a, b)
            out.append((a, b, s, length))
            s += length
        return out

    def length(self):
        return sum(seg[3] for seg in self.segments())

    def at(self, s):
        for a, b, s0, length in self.segments():
            if s <= s0 + length:
                t = (s - s0) / length
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        return self.line[-1]

    def top_at(self, x, z):
        tops = [f[4] for f in self.all_floors() if f[0] <= x <= f[2] and f[1] <= z <= f[3]]
        return max(tops) if tops else None

    def all_floors(self):
        return self.floors + ([self.bridge + ("bridge",)] if self.bridge else [])

    def check(self):
        """The racing line stays on the floor, clear of hazards; coins and gem lie on it."""
        n = int(self.length() / 0.05)
        m = 0.12  # room for the small slip of a turn
        for i in range(n + 1):
            x, z = self.at(i * 0.05)
            corners = [(x + dx, z + dz) for dx in (-m, m) for dz in (-m, m)]
            if not all(self.top_at(cx, cz) is not None for cx, cz in corners):
                raise SystemExit("level %d: racing line leaves the floor at (%.2f, %.2f)" % (self.index, x, z))
            for h in self.hazards:
                dx = max(h[0] - x, 0, x - h[2])
                dz = max(h[1] - z, 0, z - h[3])
                if math.hypot(dx, dz) < BALL_RADIUS + 0.2:
                    raise SystemExit("level %d: racing line touches a hazard at (%.2f, %.2f)" % (self.index, x, z))

    def route(self):
        """Timed joystick deflections along the racing line: (h, v, seconds)."""
        steps = [[0, 0, 0.3]]  # the ball settles on the start pad
        for a, b, _, length in self.segments():
            h, v = (b[0] - a[0]) / length, (b[1] - a[1]) / length
            steps.append([round(h, 5), round(v, 5), round(length / BALL_SPEED, 4)])
        # The finish pad halves the ball's speed: keep rolling until the goal at its centre.
        steps.append(steps[-1][:2] + [0.6])
        return steps


def tiles(level):
    """Floor rectangles cut into tiles of at most 1 x 1, in alternating shades."""
    out = []
    for (x0, z0, x1, z1, top, pastel) in level.floors:
        out += cut(x0, z0, x1, z1, top, PASTELS[pastel])
    return out


def cut(x0, z0, x1, z1, top, shades, prefix="Tile"):
    out = []
    nx, nz = max(1, round(x1 - x0)), max(1, round(z1 - z0))
    w, d = (x1 - x0) / nx, (z1 - z0) / nz
    for i in range(nx):
        for j in range(nz):
            cx, cz = x0 + (i + 0.5) * w, z0 + (j + 0.5) * d
            shade = shades[(int(math.floor(cx)) + int(math.floor(cz))) % 2]
            out.append(inst("level/tile", prefix, {"MeshRenderer.color": shade},
                            position=r3([cx, top - TILE_THICKNESS / 2, cz]), scale=r3([w, TILE_THICKNESS, d])))
    return out


def level_scene(level):
    level.check()
    sx, sz = level.start
    coin_set = {"CoinsCollisions.coinsSounds": "Rig/Sounds/Coin", "CoinsCollisions.coins": "Rig/HUD/TopBar/Coins/Value"}
    objects = [inst("level/rig", "Rig", position=[sx, level.top_at(sx, sz), sz])]
    objects.append(obj("Course", children=tiles(level)))
    objects.append(obj("Hazards", children=[
        inst("level/red_area", "RedArea", position=r3([(h[0] + h[2]) / 2, h[4] + 0.09, (h[1] + h[3]) / 2]),
             scale=r3([h[2] - h[0], 0.18, h[3] - h[1]]))
        for h in level.hazards]))
    # Its trigger reaches a little above the slab, so the ball meets it when it rolls on.
    for h in objects[-1]["children"]:
        h["set"] = {"BoxCollider.size": [1, 2.6, 1], "BoxCollider.center": [0, 0.8, 0]}
    coins = []
    pops = []
    for k, s in enumerate(level.coins):
        x, z = level.at(s)
        where = r3([x, level.top_at(x, z) + BALL_Y + 0.08, z])
        name = "Coin%02d" % (k + 1)
        # Each coin turned a little further, so that they do not all spin in step.
        coins.append(inst("level/coin", name, coin_set, position=where, rotation=[0, (k * 47) % 180, 0]))
        # The pop plays where the coin was once it switches itself off at its pickup.
        pops.append(inst("level/coin_pop", name + "Pop", {"PlayWhenDeactivated.watched": "Coins/" + name},
                         position=where))
    objects.append(obj("Coins", children=coins))
    objects.append(obj("CoinPops", children=pops))
    if level.gem is not None:
        gx, gz = level.at(level.gem)
        bx0, bz0, bx1, bz1, btop = level.bridge
        objects.append(inst("level/gem", "Gem", {"GemCollision.gemSounds": "Rig/Sounds/Gem",
                                                 "GemCollision.openDoorFX": "GemDoor"},
                            position=r3([gx, level.top_at(gx, gz) + BALL_Y + 0.12, gz])))
        door = inst("level/gem_door", "GemDoor", position=r3([(bx0 + bx1) / 2, btop, (bz0 + bz1) / 2]))
        door["children"] = [dict(t, position=r3([t["position"][0] - (bx0 + bx1) / 2, t["position"][1] - btop,
                                                 t["position"][2] - (bz0 + bz1) / 2]))
                            for t in cut(bx0, bz0, bx1, bz1, btop, BRIDGE, "Bridge")]
        objects.append(door)
        # A faint outline of the bridge to come, so that the gap reads as a way on.
        objects.append(obj("BridgeHint", mesh("roundedBox"), look([0.55, 0.92, 1.0, 0.3], gloss=0.2, shadows=False),
                           position=r3([(bx0 + bx1) / 2, btop - 0.04, (bz0 + bz1) / 2]),
                           scale=r3([bx1 - bx0 - 0.1, 0.06, bz1 - bz0 - 0.1])))
    cps = []
    for k, s in enumerate(level.checkpoints, 1):
        x, z = level.at(s)
        top = level.top_at(x, z)
        fx = "CheckPoints/Reached%d" % k
        cps.append(inst("level/checkpoint", "CheckPoint%d" % k,
                        {"CheckPoint.checkPointSound": "Rig/Sounds/Checkpoint", "CheckPoint.checkPointFx": fx},
                        position=r3([x, top + BALL_Y + 0.05, z]), rotation=[0, checkpoint_yaw(level, s), 0]))
        cps.append(inst("level/checkpoint_reached", "Reached%d" % k, position=r3([x, top + BALL_Y + 0.05, z]),
                        rotation=[0, checkpoint_yaw(level, s), 0]))
    objects.append(inst("level/checkpoint_manager", "CheckPoints", children=cps))
    if level.camera_zone is not None:
        x, z = level.at(level.camera_zone)
        objects.append(inst("level/camera_zone", "CloserCamera", position=r3([x, level.top_at(x, z) + 0.5, z]),
                            scale=[2.4, 1.2, 0.6] if checkpoint_yaw(level, level.camera_zone) == 0 else [0.6, 1.2, 2.4]))
    fx, fz, ftop = level.finish
    objects.append(inst("level/finish", "Finish", position=[fx, ftop, fz]))
    xs = [f[0] for f in level.floors] + [f[2] for f in level.floors]
    zs = [f[1] for f in level.floors] + [f[3] for f in level.floors]
    low = min(f[4] for f in level.floors)
    objects.append(inst("level/fall_zone", "FallZone",
                        position=r3([(min(xs) + max(xs)) / 2, low - 6, (min(zs) + max(zs)) / 2]),
                        scale=r3([max(xs) - min(xs) + 60, 2, max(zs) - min(zs) + 60])))
    objects.append(obj("Decor", children=decor(level, min(xs), max(xs), min(zs), max(zs), low)))
    objects.append(obj("Autopilot", {"type": "AutopilotRoute", "steps": level.route()}))
    return {"objects": objects}


def decor(level, x0, x1, z0, z1, low):
    """Far islands and clouds around and below the course, so that it reads as floating."""
    rng = random.Random(level.index * 7919)
    out = []
    names = list(PASTELS)
    for k in range(10):
        side = -1 if k % 2 == 0 else 1
        x = (x0 - 14 - rng.uniform(0, 12)) if side < 0 else (x1 + 14 + rng.uniform(0, 12))
        z = rng.uniform(z0 - 10, z1 + 30)
        w, d = rng.uniform(4, 9), rng.uniform(4, 9)
        out.append(inst("level/island", "Island", {"MeshRenderer.color": PASTELS[names[k % len(names)]][1]},
                        position=r3([x, low - rng.uniform(9, 16), z]), scale=r3([w, rng.uniform(1.5, 3), d])))
    for k in range(8):
        x = rng.uniform(x0 - 30, x1 + 30)
        if x0 - 6 < x < x1 + 6:
            x += (x1 - x0 + 16) * (1 if k % 2 else -1)
        z = rng.uniform(z0, z1 + 40)
        sc = rng.uniform(1.0, 1.8)
        out.append(inst("level/cloud", "Cloud", position=r3([x, low - rng.uniform(3, 7), z]), scale=r3([sc] * 3)))
    return out


def checkpoint_yaw(level, s):
    """Checkpoints and zones face along the racing line where they stand."""
    for a, b, s0, length in level.segments():
        if s <= s0 + length:
            return 0 if abs(b[0] - a[0]) < abs(b[1] - a[1]) else 90
    return 0


def level1():
    """Straights and two turns, a narrow lane, a hazard to steer round and a gem bridge."""
    lv = Level(1, (0, 0))
    lv.floor(-1.5, -1.5, 1.5, 1.5, "cream")
    lv.floor(-1, 1.5, 1, 8, "mint")
    lv.floor(1, 6, 6, 8, "sky")
    lv.floor(4.5, 8, 5.5, 12, "peach")          # narrow lane
    lv.floor(3, 12, 8, 17, "lemon")             # a hazard in the middle
    lv.hazard(4.2, 13.6, 5.8, 15.4)
    lv.bridge = (4.5, 17, 5.5, 19, 0.0)          # the gap the gem's bridge closes
    lv.floor(3, 19, 7, 23, "pink")
    lv.floor(-2, 20.5, 3, 22.5, "lilac")
    lv.floor(-2.5, 22.5, 0.5, 26, "mint")
    lv.floor(0.5, 24.5, 4, 25.5, "sky")          # narrow lane east
    lv.floor(4, 24, 7, 31, "peach")
    for p in [(0, 7), (5, 7), (5, 13), (7, 13), (7, 16), (5, 16), (5, 21.5), (-1, 21.5), (-1, 25), (5.5, 25),
              (5.5, 29.5)]:
        lv.to(*p)
    lv.coins = [2.0, 3.5, 5.0, 8.5, 10.0, 13.5, 15.0, 16.5, 19.0, 21.5, 24.0, 28.0, 32.0, 34.5, 38.0, 42.0,
                44.5, 48.0]
    lv.gem = 25.6
    lv.checkpoints = [29.3]
    lv.camera_zone = 12.5
    lv.finish = (5.5, 29.5, 0.0)
    return lv


def level2():
    """A zigzag of lanes, holes in the floor, planks and a gem bridge over a long drop."""
    lv = Level(2, (0, 0))
    lv.floor(-1.5, -1.5, 1.5, 1.5, "cream")
    lv.floor(-1, 1.5, 1, 5, "sky")
    lv.floor(-6, 5, 1, 7, "pink")               # west
    lv.floor(-6, 7, -4, 11, "lemon")            # north
    lv.floor(-4, 9, 2, 11, "mint")              # east
    lv.floor(2, 9, 4, 16, "peach")              # north, hazards either side of the line
    lv.hazard(2.0, 12.0, 2.55, 13.6)
    lv.hazard(3.45, 14.0, 4.0, 15.6)
    lv.floor(2.65, 16, 3.35, 20, "cream")       # a plank
    lv.floor_with_holes(0, 20, 6, 23, "lilac", {(4, 20), (5, 22), (1, 22), (0, 20)})  # holes to skirt
    lv.floor(-4, 21, 0, 22, "sky")              # narrow lane west
    lv.floor(-6, 20, -4, 24, "pink")
    lv.bridge = (-5.5, 24, -4.5, 27, 0.0)
    lv.floor(-6.5, 27, -2, 30, "mint")
    lv.floor(-2, 28, 4, 29, "lemon")            # narrow lane east, a hazard at its end
    lv.floor(4, 27, 7, 33, "peach")
    lv.hazard(4.0, 29.0, 4.9, 29.6)
    lv.floor(4.65, 33, 5.35, 36, "cream")       # a plank to the finish
    lv.floor(3.5, 36, 6.5, 39.5, "sky")
    for p in [(0, 6), (-5, 6), (-5, 10), (3, 10), (3, 21.5), (-5, 21.5), (-5, 28.5), (5.5, 28.5),
              (5.5, 31.5), (5, 32.2), (5, 38)]:
        lv.to(*p)
    lv.coins = [2.5, 4.5, 7.5, 9.5, 12.0, 14.0, 16.0, 18.0, 21.5, 24.0, 26.5, 29.0, 31.5, 34.0,
                37.0, 40.5, 42.5, 44.5, 47.5, 50.0, 53.5, 56.0]
    lv.gem = 39.0
    lv.checkpoints = [35.5]
    lv.camera_zone = 28.8
    lv.finish = (5, 38, 0.0)
    return lv


def level3():
    """Steps down from one island to the next, a slalom between hazards, a chequer of holes."""
    lv = Level(3, (0, 0))
    lv.floor(-1.5, -1.5, 1.5, 1.5, "cream")
    lv.floor(-1, 1.5, 1, 6, "lilac")
    lv.floor(-1, 6, 1, 10, "sky", top=-0.4)       # a step down
    lv.floor(1, 8, 8, 10, "mint", top=-0.4)
    # A slalom: hazards alternate from either side of a wide lane.
    lv.floor(6, 10, 9, 20, "peach", top=-0.4)
    lv.hazard(6.0, 12.0, 7.6, 12.6, top=-0.4)
    lv.hazard(7.4, 14.6, 9.0, 15.2, top=-0.4)
    lv.hazard(6.0, 17.2, 7.6, 17.8, top=-0.4)
    lv.floor(2, 20, 9, 22, "lemon", top=-0.4)
    lv.floor(2.65, 22, 3.35, 26, "cream", top=-0.4)   # a plank
    lv.floor_with_holes(0, 26, 6, 30, "pink", {(0, 26), (1, 27), (4, 26), (5, 28), (4, 29), (2, 29), (0, 29)},
                        top=-0.8)                     # another step down, holes to skirt
    lv.floor(-5, 28, 0, 29, "sky", top=-0.8)          # narrow lane west
    lv.floor(-7, 26, -5, 31, "mint", top=-0.8)
    lv.bridge = (-6.5, 31, -5.5, 34, -0.8)
    lv.floor(-7.5, 34, -2, 37, "lilac", top=-0.8)
    lv.floor(-2, 35, 5, 36, "lemon", top=-0.8)        # narrow lane east
    lv.floor(5, 34, 7, 40, "peach", top=-0.8)
    lv.hazard(5.0, 37.2, 5.7, 38.4, top=-0.8)
    lv.floor(3, 40, 7, 42, "sky", top=-0.8)
    lv.floor(3, 42, 5, 45, "pink", top=-0.8)
    lv.floor(2, 45, 6, 49, "cream", top=-1.2)         # the last step down to the finish
    for p in [(0, 9), (7.5, 9), (7.5, 10.6), (8.4, 11.4), (8.4, 12.9), (6.6, 14.3), (6.6, 15.5), (8.4, 16.9), (8.4, 18.4),
              (7.5, 21),
              (3, 21), (3, 27), (3, 28.5), (-6, 28.5), (-6, 35.5), (6, 35.5), (6.3, 37), (6.3, 41),
              (4, 41), (4, 47.5)]:
        lv.to(*p)
    lv.coins = [2.5, 4.5, 7.0, 10.5, 12.5, 14.5, 17.5, 20.0, 23.0, 26.0, 28.5, 31.0, 35.0, 38.5,
                41.0, 44.0, 48.0, 50.5, 53.0, 55.5, 58.5, 61.0, 63.5, 66.5, 69.0]
    lv.gem = 46.5
    lv.checkpoints = [42.0, 59.8]
    lv.camera_zone = 17.5
    lv.finish = (4, 47.5, -1.2)
    return lv


LEVELS = [level1, level2, level3]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--info", action="store_true", help="print each level's racing line length and time")
    args = parser.parse_args()
    prefabs()
    for make in LEVELS:
        lv = make()
        write("assets/scenes/levels/level%d.json" % lv.index, level_scene(lv))
        if args.info:
            print("level %d: %.1f units, %.1f s, %d coins" % (lv.index, lv.length(), lv.length() / BALL_SPEED,
                                                               len(lv.coins)))


if __name__ == "__main__":
    main()
