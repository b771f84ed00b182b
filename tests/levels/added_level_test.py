"""A 21st regular level added the way docs/levels.md shows ("Adding a regular level")
passes the level tests: the steps are followed on a copy of the tools and the content,
and the level test program then runs on that copy. Left half done (the sequencer's
fields unchanged), the tool warns and the build check fails."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SEQUENCER = '{"type": "LoadSceneController"}'
SEQUENCER_MOVED = ('{"type": "LoadSceneController", "fields": '
                   '{"_repeatableLevelEndIndex": 21, "_bonusLevelStartIndex": 22}}')


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def fail(what, r=None):
    print("FAILED: " + what, file=sys.stderr)
    if r is not None:
        print(r.stdout[-6000:], file=sys.stderr)
        print(r.stderr[-6000:], file=sys.stderr)
    sys.exit(1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--rimrush", required=True)
    ap.add_argument("--level-tests", required=True)
    a = ap.parse_args()

    with tempfile.TemporaryDirectory(prefix="rimrush-added-level-") as tree:
        shutil.copytree(os.path.join(a.source, "tools", "levels"),
                        os.path.join(tree, "tools", "levels"))
        shutil.copy(os.path.join(a.source, "tools", "levelgen.py"), os.path.join(tree, "tools"))
        shutil.copytree(os.path.join(a.source, "content"), os.path.join(tree, "content"))
        levels = os.path.join(tree, "tools", "levels")
        content = os.path.join(tree, "content")
        env = dict(os.environ, RIMRUSH_CONTENT=content)
        tool = [sys.executable, os.path.join(tree, "tools", "levelgen.py")]

        # 1. The description: level 20's track under a new title.
        with open(os.path.join(levels, "level20.lvl")) as f:
            text = f.read()
        with open(os.path.join(levels, "level21.lvl"), "w") as f:
            f.write("title Level 21: the long way round\n" +
                    "\n".join(l for l in text.splitlines() if not l.startswith("title")) + "\n")
        # 2. Into the build list, after level20.
        with open(os.path.join(levels, "build.lvl")) as f:
            build = f.read()
        if "\nlevel20\n" not in build:
            fail("build.lvl has no level20 line")
        with open(os.path.join(levels, "build.lvl"), "w") as f:
            f.write(build.replace("\nlevel20\n", "\nlevel20\nlevel21\n"))

        # Half done: the tool warns, and the level tests refuse the build.
        r = run(tool)
        if r.returncode != 0 or "'level21' is a regular level at build index 21" not in r.stderr:
            fail("levelgen did not warn about level21 in the bonus range", r)
        r = run([a.level_tests, "--gtest_filter=LevelOrderTest.TheBuildMatchesTheSequencersIndices"],
                env=env)
        if r.returncode == 0:
            fail("the level order check passed a regular level in the bonus range", r)

        # 3. The sequencer's fields in the start scene.
        start = os.path.join(content, "scenes", "start.json")
        with open(start) as f:
            scene = f.read()
        if scene.count(SEQUENCER) != 1:
            fail("start.json does not hold the sequencer as the guide shows it")
        with open(start, "w") as f:
            f.write(scene.replace(SEQUENCER, SEQUENCER_MOVED))

        # 4. Generate: no warning, and everything up to date.
        r = run(tool)
        if r.returncode != 0 or "warning" in r.stderr:
            fail("levelgen after the guide's steps", r)
        r = run(tool + ["--check"])
        if r.returncode != 0:
            fail("levelgen --check", r)
        scenes = sorted(os.path.join(content, "scenes", n)
                        for n in os.listdir(os.path.join(content, "scenes")) if n.endswith(".json"))
        r = run([a.rimrush, "check", os.path.join(content, "build.json")] + scenes, env=env)
        if r.returncode != 0:
            fail("rimrush check", r)

        # 5. The level tests, on the copy.
        r = run([a.level_tests], env=env)
        if r.returncode != 0:
            fail("the level tests on the build with level21", r)

        # 6. Tried on its own, level21 is the 21st regular level: display 26.
        with tempfile.TemporaryDirectory() as data:
            r = run([a.rimrush, "run", "--headless", "--autoplay", "--levels", "1", "--scene",
                     "level21", "--data-dir", data], env=env)
        if r.returncode != 0 or "level display=26 scene=21 " not in r.stdout:
            fail("rimrush run --scene level21", r)
    print("a 21st regular level passes every level test")


if __name__ == "__main__":
    main()
