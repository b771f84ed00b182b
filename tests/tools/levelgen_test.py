"""Faulty level descriptions are refused with their file, line and reason, and nothing is
written. Each case runs the tool on a copy of the tree holding one small level."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "levelgen.py")

GOOD = """title Test
finish 200
40 wheel repeat=2 gap=10
+40 breaker
"""

# (what is wrong, the level's text, words the message must hold)
FAULTS = [
    ("unknown piece", "finish 200\n40 rocket\n", ["test.lvl:2", "unknown piece 'rocket'"]),
    ("bare repeat", "finish 200\n40 wheel repeat gap=4\n", ["test.lvl:2", "repeat needs a value"]),
    ("bare power", "finish 200\n40 slope power\n", ["test.lvl:2", "power needs a value"]),
    ("repeat without gap", "finish 200\n40 wheel repeat=3\n", ["repeat needs a gap"]),
    ("x off the lane", "finish 200\n40 wheel x=9\n", ["test.lvl:2", "off the lane"]),
    ("relative first", "finish 200\n+40 wheel\n", ["relative, but no piece comes before it"]),
    ("not a number", "finish 200\nforty wheel\n", ["test.lvl:2", "'forty'"]),
    ("finish too close", "finish 20\n", ["test.lvl:1", "too close to the start"]),
    ("unknown theme", "theme lava\nfinish 200\n", ["unknown theme 'lava'"]),
    ("header twice", "finish 200\nfinish 300\n", ["'finish' given twice"]),
    ("soft with a value", "finish 200\n40 wall soft=1\n", ["'soft' is a flag"]),
    ("cannot be won", "finish 200\n40 wall\n60 wall\n", ["even with every wheel picked up"]),
    ("at the finish", "finish 200\n198 cash\n", ["test.lvl:2", "too close to the finish line"]),
]


class LevelTool(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree)
        os.makedirs(os.path.join(self.tree, "tools", "levels"))
        shutil.copy(TOOL, os.path.join(self.tree, "tools"))
        shutil.copytree(os.path.join(ROOT, "content", "prefabs"),
                        os.path.join(self.tree, "content", "prefabs"))
        os.makedirs(os.path.join(self.tree, "content", "scenes"))
        self.write("build.lvl", "test\n")

    def write(self, name, text):
        with open(os.path.join(self.tree, "tools", "levels", name), "w") as f:
            f.write(text)

    def run_tool(self, *args):
        return subprocess.run([sys.executable, os.path.join(self.tree, "tools", "levelgen.py"),
                               *args], capture_output=True, text=True)

    def scene(self):
        return os.path.join(self.tree, "content", "scenes", "test.json")

    def test_a_good_level_is_written_and_then_up_to_date(self):
        self.write("test.lvl", GOOD)
        self.assertEqual(self.run_tool("--check").returncode, 1, "nothing written yet")
        done = self.run_tool()
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(self.scene()))
        self.assertEqual(self.run_tool("--check").returncode, 0)
        report = self.run_tool("--check", "--report")
        self.assertIn("test: 3 pieces, 2 wheels", report.stdout)

    def test_faults_are_named_and_nothing_is_written(self):
        for what, text, words in FAULTS:
            with self.subTest(what):
                self.write("test.lvl", text)
                r = self.run_tool()
                self.assertEqual(r.returncode, 1, r.stderr)
                for w in words:
                    self.assertIn(w, r.stderr)
                self.assertFalse(os.path.exists(self.scene()))
                self.assertFalse(os.path.exists(
                    os.path.join(self.tree, "content", "build.json")))

    def test_one_fault_is_reported_once(self):
        # A bad piece still places the lines after it; a refused header may be given again.
        self.write("test.lvl", "theme lava\ntheme meadow\nfinish 200\n"
                               "40 rocket\n+10 wheel\n+10 wheel\n")
        r = self.run_tool()
        self.assertEqual(r.returncode, 1)
        lines = r.stderr.strip().splitlines()
        self.assertEqual(len(lines), 2, r.stderr)
        self.assertIn("test.lvl:1: unknown theme 'lava'", lines[0])
        self.assertIn("test.lvl:4: unknown piece 'rocket'", lines[1])

    def test_a_build_list_name_without_a_description_or_scene(self):
        self.write("build.lvl", "test\nmissing\n")
        self.write("test.lvl", GOOD)
        r = self.run_tool()
        self.assertEqual(r.returncode, 1)
        self.assertIn("'missing' has neither a description", r.stderr)

    def start_scene(self, fields):
        """A hand-written start scene whose sequencer sets `fields`."""
        component = {"type": "LoadSceneController"}
        if fields:
            component["fields"] = fields
        with open(os.path.join(self.tree, "content", "scenes", "start.json"), "w") as f:
            f.write("// the start scene /* not a comment end */\n" + json.dumps(
                {"objects": [{"id": "s", "name": "S", "components": [component]}]}))

    def test_levels_the_sequencer_plays_in_another_role_are_warned_about(self):
        bonus = GOOD + "bonus yes\n"
        # (what, sequencer fields, [(name, description)] from build index 1, warned names)
        cases = [
            ("all in place", {"_repeatableLevelEndIndex": 2, "_bonusLevelStartIndex": 3},
             [("a", GOOD), ("b", GOOD), ("x", bonus)], []),
            ("regular level appended after the bonus levels",
             {"_repeatableLevelEndIndex": 2, "_bonusLevelStartIndex": 3},
             [("a", GOOD), ("b", GOOD), ("x", bonus), ("c", GOOD)],
             ["'c' is a regular level at build index 4, in the bonus range (3 and later"]),
            ("regular level inserted, fields left as they were",
             {"_repeatableLevelEndIndex": 2, "_bonusLevelStartIndex": 3},
             [("a", GOOD), ("b", GOOD), ("c", GOOD), ("x", bonus)],
             ["'c' is a regular level at build index 3"]),
            ("the defaults: level21 after level20", None,
             [(f"l{i}", GOOD) for i in range(1, 22)] + [("x", bonus)],
             ["'l21' is a regular level at build index 21, in the bonus range (21 and later"]),
            ("a gap between the ranges",
             {"_repeatableLevelEndIndex": 1, "_bonusLevelStartIndex": 3},
             [("a", GOOD), ("b", GOOD), ("x", bonus)],
             ["'b' at build index 2 lies between the last regular level (1"]),
            ("a bonus level among the regular ones",
             {"_repeatableLevelEndIndex": 2, "_bonusLevelStartIndex": 3},
             [("a", bonus), ("b", GOOD), ("x", bonus)],
             ["'a' says bonus yes but sits at build index 1"]),
        ]
        for what, fields, levels, warned in cases:
            with self.subTest(what):
                self.start_scene(fields)
                for name, text in levels:
                    self.write(name + ".lvl", text)
                self.write("build.lvl", "start\n" + "".join(n + "\n" for n, _ in levels))
                r = self.run_tool()
                self.assertEqual(r.returncode, 0, r.stderr)
                warnings = [l for l in r.stderr.splitlines() if l.startswith("warning: ")]
                self.assertEqual(len(warnings), len(warned), r.stderr)
                for w, words in zip(warnings, warned):
                    self.assertIn(words, w)
                    self.assertIn("docs/levels.md", w)
                check = self.run_tool("--check")
                self.assertEqual(check.returncode, 0, check.stderr)
                self.assertEqual(len(check.stderr.splitlines()), len(warned), "warned there too")


if __name__ == "__main__":
    unittest.main()
