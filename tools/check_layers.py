#!/usr/bin/env python3
"""Refuses includes that cross the layers the wrong way.

The layers (docs/engine.md): app stands on game and toolkit, game and toolkit stand on
platform, and nothing else points upwards. game and toolkit never include each other, a
toolkit area includes only toolkit/core and the areas it builds on (the table below),
platform/core includes no other platform module, and SDL and OpenGL stay in app/ (and in
the tests and benchmarks of app's window and GL code) so that everything below runs headless.

Usage: check_layers.py [ROOT]    (ROOT defaults to the repository holding this file)
Prints one line per faulty include, "file:line: reason", and exits 1 if there is any.
"""

import os
import re
import sys

# The toolkit areas that one area may include besides its own folder and toolkit/core.
# Keep this short: an entry means one area's blocks are built on another area's.
TOOLKIT_BUILDS_ON = {
    # The path move (AI and paths family) eases with the rotate and scale tweens' curves.
    "ai": {"animation"},
}

# Folders scanned, and what each layer may include (by layer name, see layer_of).
SOURCE_FOLDERS = ("platform", "game", "toolkit", "app", "tests", "bench")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
MAY_INCLUDE = {
    "platform": {"platform"},
    "game": {"game", "platform"},
    "toolkit": {"toolkit", "platform"},
    "app": {"app", "game", "toolkit", "platform"},
    "tests": {"tests", "app", "game", "toolkit", "platform"},
    "bench": {"bench", "app", "game", "toolkit", "platform"},
}

# Window, input and GL headers: only app/ talks to SDL and OpenGL, and the tests and
# benchmarks of app's own window and GL code.
WINDOW_FOLDERS = ("app/", "tests/app/", "bench/gl/")
WINDOW_HEADER = re.compile(r"^(SDL2?/|SDL[_.]|GL/|GLES\d*/|EGL/|KHR/|epoxy/|OpenGL/|GLFW/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(rel):
    """The layer of a repository path: its first folder."""
    return rel.split("/", 1)[0]


def toolkit_area(rel):
    parts = rel.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "toolkit" else None


def platform_module(rel):
    parts = rel.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "platform" else None


def resolve(root, including, target, quoted):
    """The repository path an include names, or None for a library header."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
        relative = target.startswith(".") or os.path.isfile(os.path.join(root, beside))
        if relative and not beside.startswith(".."):
            return beside.replace(os.sep, "/")
    rooted = os.path.normpath(target).replace(os.sep, "/")
    if layer_of(rooted) in MAY_INCLUDE:
        return rooted
    return None


def fault(rel, target):
    """Why `rel` may not include the repository path `target`, or None when it may."""
    src, dst = layer_of(rel), layer_of(target)
    if dst not in MAY_INCLUDE[src]:
        return f"{src}/ may not include {dst}/ ({target})"
    if src == "toolkit" and dst == "toolkit":
        area, other = toolkit_area(rel), toolkit_area(target)
        if other and area and other != area and other != "core":
            if other not in TOOLKIT_BUILDS_ON.get(area, set()):
                return f"toolkit/{area} does not build on toolkit/{other} ({target})"
    if src == "platform" and platform_module(rel) == "core":
        if platform_module(target) not in (None, "core"):
            return f"platform/core stands below every other platform module ({target})"
    return None


def check_file(root, rel):
    faults = []
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted, target = m.group(1) == '"', m.group(2).strip()
            if WINDOW_HEADER.match(target) and not rel.startswith(WINDOW_FOLDERS):
                faults.append(f"{rel}:{number}: SDL and GL headers belong in app/ ({target})")
                continue
            path = resolve(root, rel, target, quoted)
            reason = fault(rel, path) if path else None
            if reason:
                faults.append(f"{rel}:{number}: {reason}")
    return faults


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def check_tree(root):
    faults = []
    count = 0
    for rel in source_files(root):
        count += 1
        faults.extend(check_file(root, rel))
    return faults, count


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults, count = check_tree(root)
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} include(s) cross the layers the wrong way", file=sys.stderr)
        return 1
    print(f"layers kept: {count} files checked")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
