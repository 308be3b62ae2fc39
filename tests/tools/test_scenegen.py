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
            (changed(line=[[0.4, 2], [0.4, 7]]), "level 7: racing line touches a hazard at (0.40, 2.81)"),
            (changed(finish=None), "level 7: no finish"),
            (changed(line=None), 'level 7: no "line"'),
            (changed(turets=[]), 'level 7: unknown key "turets"'),
            (changed(floors=[{"rect": [0, 0, 1, 1], "look": "mint", "tpo": 1}]), 'level 7: floor 1: unknown key "tpo"'),
            (changed(floors=[GOOD["floors"][0], {"rect": [0, 0, 1, 1]}]), 'level 7: floor 2: no "look"'),
            (changed(floors=[{"rect": [0, 0, 1, 1], "look": "mnt"}]),
             'level 7: floor 1: unknown look "mnt" (one of mint, peach, lemon, pink, sky, lilac, cream)'),
            (changed(floors=[{"rect": [0, 0, 1.5, 1], "look": "mint", "holes": []}]),
             "level 7: floor 1: a floor with holes has whole-number corners"),
        ]
        for desc, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(CourseError) as raised:
                    Course(7, desc).check()
                self.assertEqual(str(raised.exception), message)


class ElementModules(unittest.TestCase):
    def test_found_in_their_order_each_with_its_own_key(self):
        found = elements()
        ours = ["hazards", "coins", "gem", "checkpoints", "camera_zone", "finish"]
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
