"""The course format refuses a bad description with one line naming the level and the place."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from scenegen import discover  # noqa: E402
from scenegen.course import Course, CourseError, elements  # noqa: E402
from scenegen.level import level_scene  # noqa: E402

# A short course: a start pad, a lane north with a hazard beside it, and the finish.
GOOD = {
    "start": [0, 0],
    "floors": [{"rect": [-1.5, -1.5, 1.5, 1.5], "look": "cream"}, {"rect": [-1, 1.5, 1, 8], "look": "mint"}],
    "line": [[0, 7]],
    "hazards": [{"rect": [0.8, 3, 1, 4]}],
    "finish": [0, 7, 0.0],
}


# The lane, then a floor half a unit higher straight after it.
HIGHER = GOOD["floors"] + [{"rect": [-1, 8, 1, 11], "look": "lemon", "top": 0.5}]


# A low bar across the lane, and a chequer of holes in it.
BAR = [{"kind": "bar", "rect": [-1, 3, 1, 3.4]}]
CHEQUER = [{"kind": "chequer", "rect": [-1, 4, 1, 5]}]


# Two slabs across the lane with a gap of 0.7 between them: a shrunk ball passes, no other.
GATE = [{"rect": [-1, 3, -0.35, 3.4]}, {"rect": [0.35, 3, 1, 3.4]}]


# A platform round a loop beside the lane (its way back a diagonal), and a sweeper beside the lane.
LOOP = {"path": [[3, 2], [3, 6], [7, 6]], "loop": True}
SWEEPER = {"kind": "sweeper", "at": [0.9, 5]}


def changed(**keys):
    desc = copy.deepcopy(GOOD)
    for key, value in keys.items():
        if value is None:
            del desc[key]
        else:
            desc[key] = value
    return desc


class CourseErrors(unittest.TestCase):
    def test_a_good_course_makes_a_scene(self):
        names = [o.get("name") for o in level_scene(Course(7, copy.deepcopy(GOOD)))["objects"]]
        self.assertEqual(names, ["Rig", "Course", "Hazards", "Coins", "CoinPops", "CheckPoints", "Finish",
                                 "FallZone", "Decor", "Autopilot"])

    def test_bad_courses(self):
        cases = [
            (changed(line=[[0, 7], [3, 7]]), "level 7: racing line leaves the floor at (0.90, 7.00)"),
            (changed(line=[[0.4, 2], [0.4, 7]]), "level 7: racing line touches a hazard at (0.40, 2.80)"),
            (changed(finish=None), "level 7: no finish"),
            (changed(line=None), 'level 7: no "line"'),
            (changed(turets=[]), 'level 7: unknown key "turets"'),
            (changed(floors=[{"rect": [0, 0, 1, 1], "look": "mint", "tpo": 1}]), 'level 7: floor 1: unknown key "tpo"'),
            (changed(floors=[GOOD["floors"][0], {"rect": [0, 0, 1, 1]}]), 'level 7: floor 2: no "look"'),
            (changed(floors=[{"rect": [0, 0, 1, 1], "look": "mnt"}]),
             'level 7: floor 1: unknown look "mnt" (one of mint, peach, lemon, pink, sky, lilac, cream)'),
            (changed(floors=[{"rect": [0, 0, 1.5, 1], "look": "mint", "holes": []}]),
             "level 7: floor 1: a floor with holes has whole-number corners"),
            (changed(floors=GOOD["floors"] + [{"rect": [-1, 8, 1, 10], "look": "mint", "rise": [0, 1, "z"]}]),
             "level 7: floor 3: ramp too steep (0.50 up per unit, at most 0.35)"),
            (changed(floors=GOOD["floors"] + [{"rect": [-1, 8, 1, 10], "look": "mint", "rise": [0, 1, "y"]}]),
             'level 7: floor 3: a ramp rises as [Y0, Y1, "x" or "z"], without holes'),
            (changed(floors=HIGHER, line=[[0, 10]], finish=[0, 10, 0.5]),
             "level 7: racing line climbs a step at (0.00, 8.00) without a ramp or pad"),
            (changed(floors=HIGHER, line=[[0, 7], {"to": [0, 10], "air": True}], finish=[0, 10, 0.5]),
             "level 7: racing line climbs a step at (0.00, 10.00) without a ramp or pad"),
            (changed(line=[{"to": [0, 12], "air": True}], finish=[0, 7, 0]),
             "level 7: flight lands off the floor at (0.00, 12.00)"),
            (changed(finish=[5, 7, 0]), "level 7: the finish is off the floor at (5.00, 7.00)"),
            (changed(bonus_coins=[[0.5, 5], [4, 4]]), "level 7: bonus coin 2 is off the floor at (4.00, 4.00)"),
            (changed(coins=[3, 9]), "level 7: something placed at 9.0 is past the end of the racing line (7.0 long)"),
            (changed(floors=GOOD["floors"] + [{"rect": [-1, 9, 1, 11], "look": "lemon"}],
                     line=[[0, 7], {"to": [0, 10], "air": True}], coins=[8.5], finish=[0, 10, 0]),
             "level 7: something placed at 8.5 along the racing line is off the floor at (0.00, 8.50)"),
            (changed(camera_zone=1.0), "level 7: camera zone at 1.0 would hide the hazard at (0.80, 3.00)"),
            (changed(floors=GOOD["floors"] + [{"rect": [2, 2, 4, 4], "look": "lemon", "top": 0.6}],
                     turrets=[{"kind": "single", "at": [3, 3]}]),
             "level 7: turret 1 stands on a floor 0.60 high (at most 0.5: a hit puts the ball at height 1)"),
            (changed(turrets=[{"kind": "single", "at": [4, 2]}]), "level 7: turret 1 is off the floor at (4.00, 2.00)"),
            (changed(hazards=GATE), "level 7: racing line touches a hazard at (0.00, 2.75)"),
            (changed(hazards=GATE, size_zones=[{"kind": "shrink", "at": [0, 1]}, {"kind": "grow", "at": [0, 2]}]),
             "level 7: racing line touches a hazard at (0.00, 2.40)"),
            (changed(passages=BAR), "level 7: racing line meets bar 1 with a ball too big to pass under it at (0.00, 3.00)"),
            (changed(passages=BAR, size_zones=[{"kind": "shrink", "at": [0, 1]}, {"kind": "normal", "at": [0, 3.2]}]),
             "level 7: racing line meets bar 1 with a ball too big to pass under it at (0.00, 3.20)"),
            (changed(passages=CHEQUER),
             "level 7: racing line drops into chequer 1 with a ball too small to cross it at (0.00, 4.00)"),
            (changed(passages=[{"kind": "wall", "rect": [-1, 3, 1, 3.4]}]), 'level 7: passage 1: kind is "bar" or "chequer"'),
            (changed(sky="mars"), 'level 7: unknown sky "mars" (one of day, dawn, mint, dusk)'),
            (changed(line=[{"wait": 1, "for": 2}]), 'level 7: line 1: unknown key "for" in a "wait" leg'),
            (changed(line=[{"near": "Bar"}]), 'level 7: line 1: a "near" leg needs "point"'),
            (changed(line=[{"go": [0, 7]}]),
             'level 7: line 1: a leg names one of "wait", "ride", "near", "past", "to"'),
            (changed(line=[[0, "7"]]), "level 7: line 1: a point is [x, z]"),
            (changed(coins=[5.0], platforms=[{"path": [[1.2, 2], [1.2, 6]]}]),
             "level 7: coin 1 lies on the track of platform 1 at (0.00, 5.00)"),
            (changed(bonus_coins=[[5.5, 3.5]], platforms=[LOOP]),
             "level 7: bonus coin 1 lies on the track of platform 1 at (5.50, 3.50)"),
            (changed(floors=GOOD["floors"] + [{"rect": [2, 4, 3, 6], "look": "lilac"}], bonus_coins=[[0.9, 5.0]],
                     spinners=[{"kind": "bar", "at": [2.6, 5]}]),
             "level 7: bonus coin 1 lies in the sweep of spinner bar 1 at (0.90, 5.00)"),
            (changed(coins=[3.5], spinners=[SWEEPER]), "level 7: coin 1 lies in the sweep of sweeper 1 at (0.00, 3.50)"),
            (changed(gem={"at": 3.5, "bridge": [-1, 8, 1, 9]}, spinners=[SWEEPER]),
             "level 7: gem lies in the sweep of sweeper 1 at (0.00, 3.50)"),
            (changed(checkpoints=[5.0], platforms=[{"path": [[1.7, 2], [1.7, 6]]}]),
             "level 7: checkpoint 1 lies on the track of platform 1 at (0.00, 5.00)"),
            (changed(spinners=[{"kind": "bar", "at": [2.6, 5]}]), "level 7: spinner bar 1 is off the floor at (2.60, 5.00)"),
        ]
        for desc, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(CourseError) as raised:
                    level_scene(Course(7, desc))
                self.assertEqual(str(raised.exception), message)

    def test_coins_just_clear_of_a_track_and_a_sweep_stay(self):
        level_scene(Course(7, changed(bonus_coins=[[5.5, 3.5]], platforms=[dict(LOOP, loop=False)])))
        level_scene(Course(7, changed(coins=[3.4], spinners=[SWEEPER])))

    def test_a_shrunk_ball_passes_a_gate_a_normal_one_cannot(self):
        level_scene(Course(7, changed(hazards=GATE, size_zones=[{"kind": "shrink", "at": [0, 1.5]}])))

    def test_a_shrunk_ball_rolls_under_a_bar_and_a_grown_one_over_a_chequer(self):
        zones = [{"kind": "shrink", "at": [0, 2]}, {"kind": "grow", "at": [0, 3.7]}, {"kind": "normal", "at": [0, 6]}]
        scene = level_scene(Course(7, changed(passages=BAR + CHEQUER, size_zones=zones)))
        passages = [o for o in scene["objects"] if o["name"] == "Passages"]
        self.assertEqual([c["name"] for c in passages[0]["children"]], ["Bar1", "Chequer2"])

    def test_a_coin_hangs_in_a_flight_over_the_void(self):
        desc = changed(floors=GOOD["floors"] + [{"rect": [-1, 9, 1, 11], "look": "lemon"}],
                       line=[[0, 7], {"to": [0, 10], "air": True}], coins=[2, [8.5, 2.4]], finish=[0, 10, 0])
        coins = [o for o in level_scene(Course(7, desc))["objects"] if o["name"] == "Coins"][0]["children"]
        self.assertEqual([c["position"] for c in coins], [[0, 0.33, 2], [0, 2.4, 8.5]])
        with self.assertRaises(CourseError) as raised:
            level_scene(Course(7, dict(desc, coins=[[10.5, 2.4]])))
        self.assertEqual(str(raised.exception),
                         "level 7: something placed at 10.5 is past the end of the racing line (10.0 long)")

    def test_ramps_flights_and_holds_make_the_route(self):
        desc = changed(floors=GOOD["floors"] + [{"rect": [-1, 8, 1, 10], "look": "mint", "rise": [0, 0.5, "z"]},
                                                {"rect": [-1, 10, 1, 12], "look": "lemon", "top": 0.5},
                                                {"rect": [-1, 14, 1, 16], "look": "pink", "top": 0.2}],
                       line=[[0, 11], {"wait": 1.5}, {"near": "Hazards", "point": [0, 1], "within": 0.5},
                             {"past": "Hazards", "point": [0, 1], "dir": [1, 0]}, {"to": [0, 15], "air": True}],
                       finish=[0, 15, 0.2], sky="dusk")
        course = Course(7, desc)
        self.assertAlmostEqual(course.top_at(0, 9), 0.25)
        level_scene(course)
        legs, watched = course.route()
        self.assertEqual(legs, [[1, 0, 0, 0.3], [0, 0, 11, 0], [1, 0, 0, 1.5], [2, 0, 1, 0.5], [3, 0, 1, 90.0],
                                [0, 0, 15, 1], [0, 0, 15, 0]])
        self.assertEqual(watched, ["Hazards", "Hazards"])

    def test_a_lift_between_raised_floors_rides_at_their_height(self):
        raised = [{"rect": [-1, 8, 1, 10], "look": "lemon", "top": 0.5}, {"rect": [-1, 14, 1, 16], "look": "pink", "top": 0.5}]
        lift = {"path": [[0, 11], [0, 13]]}
        desc = changed(floors=HIGHER[:2] + [{"rect": [-1, 4, 1, 8], "look": "sky", "rise": [0, 0.5, "z"]}] + raised,
                       line=[[0, 9.5], {"ride": "Platforms/Platform1", "to": [0, 13]}, [0, 15]], finish=[0, 15, 0.5])
        with self.assertRaises(CourseError) as raised_step:
            level_scene(Course(7, dict(desc, platforms=[lift])))
        self.assertEqual(str(raised_step.exception),
                         "level 7: racing line climbs a step at (0.00, 14.00) without a ramp or pad")
        scene = level_scene(Course(7, dict(desc, platforms=[dict(lift, top=0.5)])))
        platforms = [o for o in scene["objects"] if o["name"] == "Platforms"][0]
        self.assertEqual(platforms["children"][0]["position"], [0, 0.5, 11])


class ElementModules(unittest.TestCase):
    def test_found_in_their_order_each_with_its_own_key(self):
        found = elements()
        ours = ["hazards", "coins", "bonus_coins", "gem", "checkpoints", "camera_zone", "finish"]
        self.assertEqual([m.KEY for m in found if m.KEY in ours], ours)
        self.assertTrue(all(callable(m.place) for m in found))

    def test_two_modules_reading_one_key_are_refused(self):
        real = discover.modules
        discover.modules = lambda package: real(package) + [real(package)[1]]
        try:
            with self.assertRaises(CourseError) as raised:
                elements()
        finally:
            discover.modules = real
        self.assertEqual(str(raised.exception),
                         'elements: scenegen.elements.coins and scenegen.elements.coins both read "coins"')


if __name__ == "__main__":
    unittest.main()
