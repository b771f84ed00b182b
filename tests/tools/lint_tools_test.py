"""The format and clang-tidy checks fail on a faulty file and pass on a sound one; clang-tidy's
cache holds a result only while nothing it depends on changes."""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # nothing left behind in tools/
sys.path.insert(0, os.path.join(ROOT, "tools"))
import tidy  # noqa: E402

SOUND = """#include "platform/core/value.h"

int doubled(int v) {
    return twice(v);
}
"""
# A moved-from string read again: bugprone-use-after-move.
FAULTY = """#include <string>
#include <utility>

std::string keep(std::string& out, std::string s) {
    out = std::move(s);
    return s;
}
"""


def git(root, *args):
    subprocess.run(["git", "-C", root, *args], check=True, capture_output=True)


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Tree:
    """A small repository with the project's .clang-tidy and .clang-format, a compile
    database and a build folder."""

    def __init__(self, files):
        self.root = tempfile.mkdtemp()
        self.build = os.path.join(self.root, "build")
        for name in (".clang-tidy", ".clang-format"):
            shutil.copy(os.path.join(ROOT, name), os.path.join(self.root, name))
        write(self.root, "platform/core/value.h",
              "#pragma once\n\ninline int twice(int v) {\n    return 2 * v;\n}\n")
        for rel, text in files.items():
            write(self.root, rel, text)
        entries = [{"directory": self.root, "file": rel,
                    "arguments": ["c++", "-std=c++20", "-I", self.root, "-c", rel,
                                  "-o", rel + ".o"]}
                   for rel in files if rel.endswith(".cpp")]
        os.makedirs(self.build)
        with open(os.path.join(self.build, "compile_commands.json"), "w") as f:
            json.dump(entries, f)
        git(self.root, "init", "-q")
        git(self.root, "add", "platform", "game", ".clang-tidy", ".clang-format")
        git(self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "base")

    def tidy(self, *scope):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = tidy.main(["--build", self.build, "--root", self.root, "--jobs", "2", *scope])
        return code, out.getvalue()

    def close(self):
        shutil.rmtree(self.root)


@unittest.skipUnless(shutil.which("clang-tidy") and shutil.which("clang-format"),
                     "clang-tidy and clang-format come with scripts/deps.sh")
class LintToolsTest(unittest.TestCase):
    def tree(self, files):
        t = Tree(files)
        self.addCleanup(t.close)
        return t

    def test_tidy_refuses_a_use_after_move_and_passes_sound_code(self):
        t = self.tree({"game/sound.cpp": SOUND, "game/faulty.cpp": FAULTY})
        code, out = t.tidy("--all")
        self.assertEqual(code, 1, out)
        self.assertIn("faulty.cpp:6:12: error: 's' used after it was moved", out)
        self.assertIn("[bugprone-use-after-move", out)
        self.assertNotIn("sound.cpp", out)
        self.assertEqual(t.tidy(os.path.join(t.root, "game/sound.cpp"))[0], 0)

    def test_the_cache_serves_unchanged_files_and_drops_changed_headers(self):
        t = self.tree({"game/sound.cpp": SOUND})
        self.assertIn("1 files (0 from the cache), 0 findings", t.tidy("--all")[1])
        self.assertIn("1 files (1 from the cache), 0 findings", t.tidy("--all")[1])
        # The header the file includes now holds a fault of its own.
        write(t.root, "platform/core/value.h",
              "#pragma once\n\ninline int twice(int v) {\n    return 2 * v;\n}\n"
              "inline double half(int a) {\n    return 1.5 * (a / 2);\n}\n")
        code, out = t.tidy("--all")
        self.assertIn("1 files (0 from the cache)", out)
        self.assertEqual(code, 1, out)
        self.assertIn("value.h:7", out)

    def test_since_a_commit_checks_changed_sources_and_one_includer_per_header(self):
        t = self.tree({"game/sound.cpp": SOUND, "game/other.cpp": SOUND,
                       "game/faulty.cpp": FAULTY})
        git(t.root, "add", "-A")
        git(t.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "all")
        code, out = t.tidy("--since", "HEAD")
        self.assertEqual((code, out.strip()), (0, "tidy: 0 files (0 from the cache), 0 findings"))
        write(t.root, "platform/core/value.h", "#pragma once\n\ninline int twice(int v) {\n"
                                               "    return v + v;\n}\n")
        code, out = t.tidy("--since", "HEAD")
        self.assertIn("tidy: 1 files", out)
        write(t.root, "game/faulty.cpp", FAULTY + "\n")
        code, out = t.tidy("--since", "HEAD")
        self.assertEqual(code, 1, out)
        self.assertIn("tidy: 2 files", out)
        # A commit this clone does not hold: everything is checked.
        code, out = t.tidy("--since", "0" * 40)
        self.assertIn("checking every file", out)
        self.assertIn("tidy: 3 files", out)

    def test_format_check_refuses_a_misformatted_tracked_file(self):
        t = self.tree({"game/sound.cpp": SOUND})
        git(t.root, "add", "-A")
        check = [os.path.join(ROOT, "tools", "check_format.sh"), t.root]
        passed = subprocess.run(check, capture_output=True, text=True)
        self.assertEqual(passed.returncode, 0, passed.stderr)
        write(t.root, "game/sound.cpp", SOUND.replace("    return", "  return"))
        failed = subprocess.run(check, capture_output=True, text=True)
        self.assertNotEqual(failed.returncode, 0)
        self.assertIn("game/sound.cpp:3:21: error: code should be clang-formatted", failed.stderr)
        # Untracked files are not the check's business.
        write(t.root, "game/scratch.cpp", "int  x ;\n")
        git(t.root, "checkout", "game/sound.cpp")
        self.assertEqual(subprocess.run(check, capture_output=True).returncode, 0)


if __name__ == "__main__":
    unittest.main()
