"""The layer check refuses each wrong include in a small made-up tree and keeps the right ones."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing left behind in tools/
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402

# (file, its include line, the words the refusal must hold; None when the include is fine)
CASES = [
    ("platform/physics/world.cpp", '#include "game/run/player.h"', "platform/ may not include game/"),
    ("platform/core/object.h", '#include "toolkit/core/events/game_event.h"',
     "platform/ may not include toolkit/"),
    ("platform/render/mesh.h", '#include "app/gl/gl_renderer.h"', "platform/ may not include app/"),
    ("platform/core/scene.cpp", '#include "platform/physics/world.h"',
     "platform/core stands below every other platform module"),
    ("game/run/player.cpp", '#include "toolkit/core/variables/var_int.h"',
     "game/ may not include toolkit/"),
    ("toolkit/hud/bar.cpp", '#include "game/screens/wallet.h"', "toolkit/ may not include game/"),
    ("toolkit/hud/bar.cpp", '#include "app/main.h"', "toolkit/ may not include app/"),
    ("toolkit/hud/bar.cpp", '#include "toolkit/physics/forces/force.h"',
     "toolkit/hud does not build on toolkit/physics"),
    ("toolkit/animation/fade.h", '#include "toolkit/ai/path.h"',
     "toolkit/animation does not build on toolkit/ai"),
    ("toolkit/hud/bar.cpp", '#include "../../game/flow/state.h"', "toolkit/ may not include game/"),
    ("platform/render/camera.cpp", "#include <SDL2/SDL.h>", "SDL and GL headers belong in app/"),
    ("game/run/player.cpp", "#include <SDL.h>", "SDL and GL headers belong in app/"),
    ("toolkit/hud/bar.cpp", "#include <GL/gl.h>", "SDL and GL headers belong in app/"),
    ("tests/render/draw_test.cpp", "#include <epoxy/gl.h>", "SDL and GL headers belong in app/"),
    ("bench/render/draw.cpp", "  #  include <SDL_events.h>", "SDL and GL headers belong in app/"),
    # What the layers allow.
    ("platform/physics/world.cpp", '#include "platform/core/scene.h"', None),
    ("platform/physics/world.cpp", "#include <btBulletDynamicsCommon.h>", None),
    ("game/run/player.cpp", '#include "platform/physics/rigidbody.h"', None),
    ("toolkit/hud/bar.cpp", '#include "toolkit/core/events/game_event.h"', None),
    ("toolkit/hud/bar.cpp", '#include "toolkit/hud/displays/value.h"', None),
    ("toolkit/ai/path.cpp", '#include "toolkit/animation/tween_curves.h"', None),
    ("toolkit/hud/bar.cpp", '#include "platform/ui/image.h"', None),
    ("app/play_mode.cpp", "#include <SDL.h>", None),
    ("app/gl/renderer.h", "#include <epoxy/gl.h>", None),
    ("tests/app/window_test.cpp", "#include <SDL.h>", None),
    ("bench/gl/clear_swap.cpp", "#include <epoxy/gl.h>", None),
    ("app/main.cpp", '#include "toolkit/core/runtime/runtime_blocks.h"', None),
    ("tests/app/run_test.cpp", '#include "app/run_mode.h"', None),
    ("tests/app/run_test.cpp", '#include "app_support.h"', None),
    ("bench/hud/bars.cpp", '#include "toolkit/hud/bar.h"', None),
]


def make_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class LayerCheckTest(unittest.TestCase):
    def test_each_include_is_judged(self):
        for rel, include, refusal in CASES:
            with self.subTest(file=rel, include=include), tempfile.TemporaryDirectory() as root:
                # The file beside the test's include exists, as it would in the tree.
                make_tree(root, {rel: "#pragma once\n\n" + include + "\n",
                                 "tests/app/app_support.h": "#pragma once\n"})
                faults, _ = check_layers.check_tree(root)
                if refusal is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(refusal, faults[0])
                    self.assertTrue(faults[0].startswith(rel + ":3: "), faults[0])

    def test_every_faulty_line_of_a_file_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"game/run/car.cpp": '#include "platform/core/math.h"\n'
                                                 '#include "toolkit/hud/bar.h"\n'
                                                 "// #include is only a word here\n"
                                                 "#include <SDL2/SDL.h>\n"})
            faults, count = check_layers.check_tree(root)
            self.assertEqual(count, 1)
            self.assertEqual([f.split(": ")[0] for f in faults],
                             ["game/run/car.cpp:2", "game/run/car.cpp:4"])

    def test_the_exit_code_tells_a_faulty_tree(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"toolkit/cameras/follow.h": '#include "toolkit/input/ray.h"\n'})
            self.assertEqual(check_layers.main(["check_layers.py", root]), 1)
            make_tree(root, {"toolkit/cameras/follow.h": '#include "toolkit/core/ref.h"\n'})
            self.assertEqual(check_layers.main(["check_layers.py", root]), 0)

    def test_folders_outside_the_layers_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"build/_deps/x.cpp": "#include <SDL.h>\n",
                             "content/notes.h": '#include "game/x.h"\n'})
            self.assertEqual(check_layers.check_tree(root), ([], 0))


if __name__ == "__main__":
    unittest.main()
