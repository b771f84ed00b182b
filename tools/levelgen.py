#!/usr/bin/env python3
"""Expands the level descriptions in tools/levels/ into scene files in content/scenes/.

A description is a short text file: a few header lines (throttle, bonus flag, camera,
starting multiplier, theme, finish line) and one line per piece along the track. This
tool lays the road, the fixed rig every level needs (game state manager, steering,
chase camera, light, pick-up numbers, celebration, screens) and one prefab instance per
piece, and writes the build list from tools/levels/build.lvl. See docs/levels.md.

    python3 tools/levelgen.py            write every scene of the build and build.json
    python3 tools/levelgen.py --check    report scenes that differ from their description
    python3 tools/levelgen.py --report   print each level's wheel budget

Only the standard library is used; the generated files are committed, so building the
game never runs this tool.
"""

import argparse
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS_DIR = os.path.join(ROOT, "tools", "levels")
CONTENT = os.path.join(ROOT, "content")

LANE_HALF_WIDTH = 7.0  # the car's lane: world x within plus and minus this
ROAD_HALF_WIDTH = 8.0  # the road piece is 16 wide
ROAD_START = -30.0
ROW_GAP = 6.0  # from the finish line to the first finish board
MARKER_BEFORE_FINISH = 12.0
FIRST_PIECE_Z = 15.0
ROOF_HEIGHT = 12.0  # underside of the roof over the track
# A brick wall's trigger reaches this far in front of its bricks, and its blast throws
# them clear of the car before it gets there; the prefab's own blast barely moves them,
# and a fast car driving into loose bricks is tossed about.
WALL_TRIGGER_DEPTH = 5.0
WALL_BLAST_RADIUS = 18.0
WALL_BLAST_POWER = 15000.0
WALL_BLAST_UP = 10.0  # nothing closer to the car's start than this

# Wheel sizes the run is played with (fresh store, default upgrades).
START_WHEEL = 0.85
MIN_WHEEL = 0.8
MAX_WHEEL = 4.85


class LevelError(Exception):
    pass


# ---------------------------------------------------------------- pieces


class Kind:
    def __init__(self, prefab, across, grow=0.0, shrink=0.0, options=()):
        self.prefab = prefab
        self.across = across  # whether the piece takes an x; full-width pieces do not
        self.grow = grow
        self.shrink = shrink
        self.options = set(options)


KINDS = {
    "wheel": Kind("prefabs/normal_wheel", True, grow=0.4),
    "power": Kind("prefabs/power_wheel", True, grow=1.5),
    "cash": Kind("prefabs/cash", True),
    "breaker": Kind("prefabs/speed_breaker", False, shrink=0.4),
    "wall": Kind("prefabs/brick_wall", False, shrink=1.0, options=("soft",)),
    "slope": Kind("prefabs/jumping_slope", True, options=("power",)),
    "block": Kind("prefabs/middle_block", True),
    "marker": Kind("prefabs/max_wall_marker", False),
}

THEMES = {
    # ground, kerb, dash, tree crown, trunk
    "meadow": ("#7CB342", "#E53935", "#FAFAFA", "#2E7D32", "#6D4C41"),
    "desert": ("#E0B872", "#EF6C00", "#FFF8E1", "#9E9D24", "#8D6E63"),
    "dusk": ("#5E548E", "#F06292", "#FCE4EC", "#231942", "#3E2C41"),
    "snow": ("#ECEFF1", "#1E88E5", "#FFFFFF", "#2E7D32", "#5D4037"),
    "gold": ("#26A69A", "#FFC107", "#FFFDE7", "#00695C", "#4E342E"),
}


class Piece:
    def __init__(self, kind, z, x, line, soft=False, power=None):
        self.kind = kind
        self.z = z
        self.x = x
        self.line = line
        self.soft = soft
        self.power = power


class Level:
    def __init__(self, name, path):
        self.name = name
        self.path = path
        self.title = ""
        self.speed = 1.0
        self.bonus = False
        self.camera = {
            "distance": 10.0,
            "height": 8.5,
            "heightDamping": 4.0,
            "rotationDamping": 2.0,
            "fov": 60.0,
            "pitch": 30.0,
        }
        self.multiplier = 1.0
        self.theme = "meadow"
        self.finish = None
        self.pieces = []


# ---------------------------------------------------------------- reading


def parse_number(text, where, what):
    try:
        value = float(text)
    except ValueError:
        raise LevelError(f"{where}: {what}: expected a number, found '{text}'")
    if value != value or value in (float("inf"), float("-inf")):
        raise LevelError(f"{where}: {what}: expected a finite number, found '{text}'")
    return value


def parse_bool(text, where, what):
    if text in ("true", "yes", "on"):
        return True
    if text in ("false", "no", "off"):
        return False
    raise LevelError(f"{where}: {what}: expected yes or no, found '{text}'")


def parse_options(words, where):
    """key=value words into a dict; bare words map to True."""
    options = {}
    for w in words:
        key, eq, value = w.partition("=")
        if not key or (eq and not value):
            raise LevelError(f"{where}: malformed option '{w}' (expected key=value)")
        if key in options:
            raise LevelError(f"{where}: option '{key}' given twice")
        options[key] = value if eq else True
    return options


def read_header(level, word, args, where):
    if word == "title":
        level.title = " ".join(args)
        return
    if word == "camera":
        opts = parse_options(args, where)
        for key, value in opts.items():
            if key not in level.camera:
                known = ", ".join(level.camera)
                raise LevelError(f"{where}: camera: unknown setting '{key}' (known: {known})")
            if value is True:
                raise LevelError(f"{where}: camera: '{key}' needs a value ({key}=N)")
            level.camera[key] = parse_number(value, where, f"camera {key}")
        for key in ("distance", "height", "heightDamping", "rotationDamping"):
            if not 0 <= level.camera[key] <= 10:
                raise LevelError(f"{where}: camera {key} {level.camera[key]:g} is outside 0 to 10")
        return
    if len(args) != 1:
        raise LevelError(f"{where}: '{word}' takes one value")
    value = args[0]
    if word == "speed":
        level.speed = parse_number(value, where, "speed")
        if not 0 < level.speed <= 1:
            raise LevelError(f"{where}: speed {value} is outside 0 (exclusive) to 1")
    elif word == "bonus":
        level.bonus = parse_bool(value, where, "bonus")
    elif word == "multiplier":
        level.multiplier = parse_number(value, where, "multiplier")
        if level.multiplier <= 0:
            raise LevelError(f"{where}: multiplier must be above 0")
    elif word == "theme":
        if value not in THEMES:
            raise LevelError(f"{where}: unknown theme '{value}' (known: {', '.join(THEMES)})")
        level.theme = value
    elif word == "finish":
        level.finish = parse_number(value, where, "finish")
        if level.finish < 60:
            raise LevelError(f"{where}: finish {value} is too close to the start (at least 60)")


HEADERS = ("title", "speed", "bonus", "camera", "multiplier", "theme", "finish")


def parse_xs(text, where):
    xs = []
    for part in text.split(","):
        x = parse_number(part, where, "x")
        if abs(x) > LANE_HALF_WIDTH:
            raise LevelError(f"{where}: x {part} is off the lane (-7 to 7)")
        xs.append(x)
    return xs


def piece_z(ztext, where, last_z):
    if ztext.startswith("+"):
        if last_z is None:
            raise LevelError(f"{where}: '{ztext}' is relative, but no piece comes before it")
        return last_z + parse_number(ztext[1:], where, "z")
    return parse_number(ztext, where, "z")


def read_piece(level, words, where, z):
    kind_name, rest = words[1], words[2:]
    kind = KINDS.get(kind_name)
    if kind is None:
        raise LevelError(f"{where}: unknown piece '{kind_name}' (known: {', '.join(KINDS)})")
    opts = parse_options(rest, where)
    allowed = {"repeat", "gap"} | kind.options | ({"x"} if kind.across else set())
    for key in opts:
        if key not in allowed:
            raise LevelError(f"{where}: {kind_name} takes no option '{key}'")
    for key in ("x", "repeat", "gap", "power"):
        if opts.get(key) is True:
            example = "x=N or x=A,B,C" if key == "x" else f"{key}=N"
            raise LevelError(f"{where}: {key} needs a value ({example})")
    xs = [0.0]
    if "x" in opts:
        xs = parse_xs(opts["x"], where)
    repeat = 1
    if "repeat" in opts:
        r = parse_number(str(opts["repeat"]), where, "repeat")
        if r != int(r) or r < 1:
            raise LevelError(f"{where}: repeat must be a whole number of at least 1")
        repeat = int(r)
    gap = 0.0
    if "gap" in opts:
        gap = parse_number(str(opts["gap"]), where, "gap")
        if gap <= 0:
            raise LevelError(f"{where}: gap must be above 0")
    if repeat > 1 and gap == 0:
        raise LevelError(f"{where}: repeat needs a gap")
    soft = False
    if "soft" in opts:
        if opts["soft"] is not True:
            raise LevelError(f"{where}: 'soft' is a flag and takes no value")
        soft = True
    power = None
    if "power" in opts:
        power = parse_number(str(opts["power"]), where, "power")
    for i in range(repeat):
        for x in xs:
            level.pieces.append(Piece(kind_name, z + gap * i, x, where, soft, power))
    return z


def read_level(name):
    path = os.path.join(LEVELS_DIR, name + ".lvl")
    rel = os.path.relpath(path, ROOT)
    level = Level(name, rel)
    errors = []
    last_z = None
    seen_headers = set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f"{rel}:{number}"
        text = raw.split("#", 1)[0].strip()
        if not text:
            continue
        words = text.split()
        try:
            if words[0] in HEADERS:
                if words[0] in seen_headers:
                    raise LevelError(f"{where}: '{words[0]}' given twice")
                read_header(level, words[0], words[1:], where)
                seen_headers.add(words[0])  # a refused header has not been given
            elif re.match(r"^\+?-?[0-9.]", words[0]):
                # The line's z counts for the relative lines after it even when the rest
                # of the line is at fault: one fault is reported once.
                z = piece_z(words[0], where, last_z)
                last_z = z
                if len(words) < 2:
                    raise LevelError(f"{where}: a piece line is 'Z KIND [options]'")
                read_piece(level, words, where, z)
            else:
                raise LevelError(
                    f"{where}: unknown line '{words[0]}' (a header: {', '.join(HEADERS)}; "
                    "or a piece: Z KIND [options])")
        except LevelError as e:
            errors.append(str(e))
    if level.finish is None:
        errors.append(f"{rel}: no 'finish Z' line")
    else:
        for p in level.pieces:
            if p.z < FIRST_PIECE_Z:
                errors.append(f"{p.line}: z {p.z:g} is too close to the car's start "
                              f"(at least {FIRST_PIECE_Z:g})")
            elif p.z > level.finish - 4:
                errors.append(f"{p.line}: z {p.z:g} is too close to the finish line "
                              f"({level.finish:g}): pieces end 4 before it")
    if errors:
        raise LevelError("\n".join(errors))
    level.pieces.sort(key=lambda p: (p.z, p.x))
    return level


def read_build():
    path = os.path.join(LEVELS_DIR, "build.lvl")
    rel = os.path.relpath(path, ROOT)
    names = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f.read().splitlines(), 1):
            text = raw.split("#", 1)[0].strip()
            if not text:
                continue
            if not re.match(r"^[a-z0-9_]+$", text):
                raise LevelError(f"{rel}:{number}: '{text}' is not a scene name "
                                 "(lower-case letters, digits and _)")
            if text in names:
                raise LevelError(f"{rel}:{number}: '{text}' is listed twice")
            names.append(text)
    if not names:
        raise LevelError(f"{rel}: the build list is empty")
    return names


# ---------------------------------------------------------------- the level sequencer

# The LoadSceneController fields that place the levels in the build, with their defaults.
SEQUENCER_FIELDS = {
    "_repeatableLevelStartIndex": 11,
    "_repeatableLevelEndIndex": 20,
    "_bonusLevelStartIndex": 21,
    "_bonusLevelLoadGap": 5,
}


def strip_comments(text):
    """Scene-file text without its // and /* */ comments (strings kept as they are)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_sequencer(start):
    """The sequencer's fields as the start scene sets them (defaults for those it leaves
    alone, and when the scene or its LoadSceneController is missing or unreadable)."""
    fields = dict(SEQUENCER_FIELDS)
    path = os.path.join(CONTENT, "scenes", start + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.loads(strip_comments(f.read()))
    except (OSError, ValueError):
        return fields, None
    stack = list(doc.get("objects", [])) if isinstance(doc, dict) else []
    while stack:
        o = stack.pop()
        if not isinstance(o, dict):
            continue
        for c in o.get("components", []):
            if isinstance(c, dict) and c.get("type") == "LoadSceneController":
                for key, value in (c.get("fields") or {}).items():
                    if key in fields and isinstance(value, int):
                        fields[key] = value
                return fields, os.path.relpath(path, ROOT)
        stack.extend(o.get("children", []))
    return fields, None


def sequence_warnings(names, levels):
    """Levels the sequencer would play in another role than their description says."""
    fields, where = read_sequencer(names[0])
    last = fields["_repeatableLevelEndIndex"]
    bonus_start = fields["_bonusLevelStartIndex"]
    source = where or "the LoadSceneController defaults"
    guide = "see docs/levels.md, Adding a regular level"
    warnings = []
    for index, name in enumerate(names):
        level = levels.get(name)
        if index == 0 or level is None:
            continue
        if index >= bonus_start and not level.bonus:
            warnings.append(
                f"warning: tools/levels/build.lvl: '{name}' is a regular level at build index "
                f"{index}, in the bonus range ({bonus_start} and later, _bonusLevelStartIndex "
                f"of {source}): the game plays it as a bonus level; {guide}")
        elif last < index < bonus_start:
            warnings.append(
                f"warning: tools/levels/build.lvl: '{name}' at build index {index} lies between "
                f"the last regular level ({last}, _repeatableLevelEndIndex) and the first bonus "
                f"level ({bonus_start}) of {source}: the game never plays it; {guide}")
        elif index <= last and level.bonus:
            warnings.append(
                f"warning: tools/levels/build.lvl: '{name}' says bonus yes but sits at build "
                f"index {index}, among the regular levels (1 to {last} in {source}): the game "
                f"plays it in a regular turn; {guide}")
    return warnings


# ---------------------------------------------------------------- building


def vec(*values):
    return [round(float(v), 4) for v in values]


class SceneBuilder:
    def __init__(self):
        self.objects = []
        self.ids = set()

    def add(self, entry):
        if "id" in entry:
            assert entry["id"] not in self.ids, entry["id"]
            self.ids.add(entry["id"])
        self.objects.append(entry)
        return entry

    def mesh(self, oid, name, parent, mesh, material, position, scale, rotation=None):
        t = {"position": vec(*position), "scale": vec(*scale)}
        if rotation:
            t["rotation"] = vec(*rotation)
        return self.add({
            "id": oid, "name": name, "parent": parent, "transform": t,
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": mesh}},
                {"type": "MeshRenderer", "fields": {"materials": [{"asset": material}]}},
            ]})


GROUND_WIDTH = 500.0


def theme_material(level, part):
    return f"scenes/materials/{level.theme}_{part}"


def burst(color, count, speed, size, lifetime, gravity, shape="Sphere", radius=0.6):
    return {
        "type": "ParticleSystem",
        "fields": {
            "main": {
                "duration": 1.5, "looping": False, "playOnAwake": True,
                "startLifetime": {"min": lifetime * 0.6, "max": lifetime},
                "startSpeed": {"min": speed * 0.5, "max": speed},
                "startSize": {"min": size * 0.6, "max": size},
                "startColor": color, "gravityModifier": gravity,
                "simulationSpace": "World",
            },
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
            "shape": {"shapeType": shape, "radius": radius, "angle": 30},
        },
    }


def add_rig(b, level):
    cam = level.camera
    b.add({"id": "gameManager", "name": "GameManager", "components": [
        {"type": "GameManager", "fields": {"minimumCarSpeed": level.speed,
                                           "bonusLevel": level.bonus}},
        {"type": "VehicleInputController", "fields": {"readKeyboard": False}},
    ]})
    b.add({"id": "swipe", "name": "SwipeDetector", "components": [{"type": "SwipeDetector"}]})
    b.add({"id": "sun", "name": "Sun", "transform": {"rotation": vec(52, -35, 0)},
           "components": [{"type": "Light", "fields": {
               "type": "Directional", "color": "#FFF4E0", "intensity": 0.85}}]})
    b.add({"id": "camera", "name": "Main Camera", "tag": "MainCamera",
           "transform": {"position": vec(0, cam["height"] + 0.6, -cam["distance"]),
                         "rotation": vec(cam["pitch"], 0, 0)},
           "components": [
               {"type": "Camera", "fields": {"clearFlags": "Skybox",
                                             "fieldOfView": cam["fov"],
                                             "nearClipPlane": 0.3, "farClipPlane": 500}},
               {"type": "CameraSmoothFollow", "fields": {
                   "distance": cam["distance"], "height": cam["height"],
                   "heightDamping": cam["heightDamping"],
                   "rotationDamping": cam["rotationDamping"],
                   "speed_VFX": {"ref": "speedLines"}}},
           ]})
    # Streaks rushing past the camera while the wheels are at their largest.
    b.add({"id": "speedLines", "name": "SpeedLines", "parent": "camera",
           "transform": {"position": vec(0, 0, 14), "rotation": vec(0, 180, 0)},
           "components": [{"type": "ParticleSystem", "fields": {
               "main": {"duration": 1, "looping": True, "playOnAwake": True,
                        "startLifetime": {"min": 0.3, "max": 0.5},
                        "startSpeed": {"min": 30, "max": 40},
                        "startSize": {"min": 0.08, "max": 0.16},
                        "startColor": "#FFFFFFCC", "simulationSpace": "Local"},
               "emission": {"rateOverTime": 60},
               "shape": {"shapeType": "Circle", "radius": 6}}}]})
    b.add({"id": "numbers", "name": "PickupNumbers", "components": [
        {"type": "ScaleupCount", "fields": {"countCanvas": {"asset": "prefabs/pickup_number"},
                                            "canvasAmount": 6}}]})
    # The celebration: five bursts around the car, shown one after the other.
    colors = ["#FFD54F", "#4FC3F7", "#F06292", "#AED581", "#FFFFFF"]
    spots = [(-4, 1, 2), (4, 1, 2), (0, 3, 4), (-3, 5, 0), (3, 5, 0)]
    fx = b.add({"id": "celebration", "name": "FinishEffects",
                "components": [{"type": "Finish_VFX", "fields": {
                    "VFX_group": [{"ref": f"confetti{i}"} for i in range(5)]}}]})
    del fx
    for i, (color, spot) in enumerate(zip(colors, spots)):
        b.add({"id": f"confetti{i}", "name": f"Confetti{i}", "parent": "celebration",
               "transform": {"position": vec(*spot)},
               "components": [burst(color, 70, 9, 0.35, 1.6, 0.8)]})


def add_road(b, level):
    """Road pieces from behind the start to the finish row, with kerbs, lane marks,
    ground and trees on both sides."""
    end = level.finish + ROW_GAP
    z = ROAD_START
    k = 0
    while z < end - 1e-3:
        length = min(50.0, end - z)
        b.add({"prefab": "prefabs/road_piece", "id": f"road{k}", "name": "Road",
               "transform": {"position": vec(0, -0.5, z + length / 2),
                             "scale": vec(1, 1, length / 50.0)}})
        z += length
        k += 1
    # An unseen roof over the track up to the finish line: a car tipped over by a wall and
    # steered on is pushed up by its own steering; the roof keeps it on the track.
    roof_end = level.finish + 2
    b.add({"id": "roof", "name": "Roof",
           "transform": {"position": vec(0, ROOF_HEIGHT + 10, (ROAD_START + roof_end) / 2)},
           "components": [{"type": "BoxCollider",
                           "fields": {"size": vec(2 * ROAD_HALF_WIDTH, 20, roof_end - ROAD_START)}}]})
    total = end + 320 - ROAD_START  # ground runs on under the finish row
    # The ground beside the road is solid too: a car hanging over the kerb does not drop
    # off the edge of the world.
    b.add({"id": "floor", "name": "Floor",
           "transform": {"position": vec(0, -0.5, ROAD_START + total / 2)},
           "components": [{"type": "BoxCollider", "fields": {"size": vec(60, 1, total)}}]})
    b.add({"id": "decor", "name": "Decor"})
    for side, sx in (("L", -1), ("R", 1)):
        # Wide enough that its far edge is lost in the fog, seen from the circling camera at
        # the end of the level too.
        b.mesh(f"ground{side}", "Ground", "decor", "Cube", theme_material(level, "ground"),
               (sx * (ROAD_HALF_WIDTH + GROUND_WIDTH / 2), -0.6, ROAD_START + total / 2),
               (GROUND_WIDTH, 1, total))
    # Kerbs: red and white blocks along both edges.
    n = 0
    z = ROAD_START
    while z < end:
        part = "kerb" if n % 2 == 0 else "dash"
        for side, sx in (("L", -1), ("R", 1)):
            b.mesh(f"kerb{side}{n}", "Kerb", "decor", "Cube", theme_material(level, part),
                   (sx * (ROAD_HALF_WIDTH + 0.3), 0.05, z + 2), (0.6, 0.2, 4))
        z += 4
        n += 1
    # Lane marks: dashes splitting the lane in three.
    n = 0
    z = 5.0
    while z < level.finish - 3:
        for side, sx in (("L", -1), ("R", 1)):
            b.mesh(f"dash{side}{n}", "LaneMark", "decor", "Cube", theme_material(level, "dash"),
                   (sx * 2.4, 0.01, z), (0.25, 0.02, 3))
        z += 10
        n += 1
    # Trees, staggered on both sides.
    n = 0
    z = ROAD_START + 6
    while z < end + 300:
        for side, sx in (("L", -1), ("R", 1)):
            x = sx * (ROAD_HALF_WIDTH + 4 + (n * 7 + (3 if sx > 0 else 0)) % 9)
            zz = z + (6 if sx > 0 else 0)
            tid = f"tree{side}{n}"
            b.add({"id": tid, "name": "Tree", "parent": "decor",
                   "transform": {"position": vec(x, 0, zz)}})
            b.mesh(f"{tid}t", "Trunk", tid, "Cylinder", theme_material(level, "trunk"),
                   (0, 1, 0), (0.5, 1, 0.5))
            b.mesh(f"{tid}c", "Crown", tid, "Sphere", theme_material(level, "crown"),
                   (0, 2.8, 0), (2.6, 2.8, 2.6))
        z += 18
        n += 1


def piece_entry(p, index, kind):
    x = p.x if kind.across else 0.0
    entry = {"prefab": kind.prefab, "id": f"{p.kind}{index}",
             "transform": {"position": vec(x, 0, p.z)}}
    if p.kind == "wall":
        # The trigger reaches out in front of the bricks and the blast clears them away
        # (see WALL_TRIGGER_DEPTH).
        comps = [{"type": "BoxCollider", "fields": {
            "center": vec(0, 3.5, -WALL_TRIGGER_DEPTH / 2), "size": vec(14, 8, WALL_TRIGGER_DEPTH)}}]
        wall = {"radius": WALL_BLAST_RADIUS, "power": WALL_BLAST_POWER, "upForce": WALL_BLAST_UP}
        if p.soft:
            entry["name"] = "SoftBrickWall"
            wall["nonScaleDownWall"] = True
        comps.append({"type": "BricksWall", "fields": wall})
        entry["overrides"] = {"": {"components": comps}}
    if p.kind == "slope" and p.power is not None:
        entry["overrides"] = {"": {"components": [
            {"type": "JumpingSlope", "fields": {"jumpingPower": p.power}}]}}
    return entry


def find_component_path(prefab_file, type_name):
    """Child path from the prefab's root to the first object with a component of this
    type ("" for the root), or None."""
    with open(prefab_file, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"(?m)^\s*//.*$", "", text)
    data = json.loads(text)
    by_id = {o.get("id"): o for o in data["objects"] if "id" in o}
    for o in data["objects"]:
        if any(c.get("type", "").split(".")[-1] == type_name for c in o.get("components", [])):
            names = []
            cur = o
            while cur.get("parent"):
                names.append(cur.get("name", cur.get("id")))
                cur = by_id[cur["parent"]]
            return "/".join(reversed(names))
    return None


def add_screens(b, level):
    canvas = os.path.join(CONTENT, "prefabs", "level_canvas.json")
    if not os.path.exists(canvas):
        return False
    entry = {"prefab": "prefabs/level_canvas", "id": "screens"}
    path = find_component_path(canvas, "UiController")
    if path is not None:
        entry["overrides"] = {path: {"components": [
            {"type": "UiController", "fields": {"cashMultiplier": level.multiplier}}]}}
    b.add(entry)
    return True


def build_scene(level):
    b = SceneBuilder()
    add_rig(b, level)
    # The screens come before the car: the wallet seeds the upgrade keys on wake, and the
    # car sizes its wheels from them when it is enabled.
    screens = add_screens(b, level)
    add_road(b, level)
    b.add({"prefab": "prefabs/player_car", "id": "car", "transform": {"position": vec(0, 0.6, 0)}})
    counts = {}
    has_marker = any(p.kind == "marker" for p in level.pieces)
    for p in level.pieces:
        counts[p.kind] = counts.get(p.kind, 0) + 1
        b.add(piece_entry(p, counts[p.kind], KINDS[p.kind]))
    if not has_marker:
        b.add({"prefab": "prefabs/max_wall_marker", "id": "marker",
               "transform": {"position": vec(0, 0, level.finish - MARKER_BEFORE_FINISH)}})
    # The finish line reaches up to the roof, so a car in the air still crosses it.
    b.add({"prefab": "prefabs/finish_trigger", "id": "finish",
           "transform": {"position": vec(0, 0, level.finish)},
           "overrides": {"": {"components": [{"type": "BoxCollider", "fields": {
               "size": vec(2 * ROAD_HALF_WIDTH, ROOF_HEIGHT + 4, 1),
               "center": vec(0, (ROOF_HEIGHT + 4) / 2 - 0.5, 0)}}]}}})
    b.add({"prefab": "prefabs/finish_row", "id": "row",
           "transform": {"position": vec(0, 0, level.finish + ROW_GAP)}})
    return b.objects, screens


def scene_text(level, objects):
    head = [f"// Generated by tools/levelgen.py from {level.path}; edit that file, not this one."]
    if level.title:
        head.append(f"// {level.title}")
    lines = [json.dumps(o, separators=(", ", ": ")) for o in objects]
    return "\n".join(head) + '\n{"objects": [\n' + ",\n".join(lines) + "\n]}\n"


def theme_materials():
    parts = ("ground", "kerb", "dash", "crown", "trunk")
    files = {}
    for theme, colors in THEMES.items():
        for part, color in zip(parts, colors):
            path = os.path.join(CONTENT, "scenes", "materials", f"{theme}_{part}.json")
            files[path] = ("// Generated by tools/levelgen.py (its THEMES table).\n"
                           f'{{"type": "Material", "fields": {{"color": "{color}"}}}}\n')
    return files


def build_text(names):
    entries = ",\n".join(f'  "scenes/{n}"' for n in names)
    return ("// Generated by tools/levelgen.py from tools/levels/build.lvl.\n"
            '{"scenes": [\n' + entries + "\n]}\n")


# ---------------------------------------------------------------- wheel budget


def budget(level):
    """The wheel size along the track when every wheel is picked up, and the tightest
    margin above the failing size at a shrink."""
    size = START_WHEEL
    tightest = None
    wheels = cash = 0
    for p in level.pieces:
        kind = KINDS[p.kind]
        if kind.grow:
            size = min(MAX_WHEEL, size + kind.grow)
            wheels += 1
        if p.kind == "cash":
            cash += 1
        if kind.shrink and not (p.kind == "wall" and p.soft):
            size -= kind.shrink
            margin = size - MIN_WHEEL
            tightest = margin if tightest is None else min(tightest, margin)
    return size, tightest, wheels, cash


# ---------------------------------------------------------------- main


def generate(names, check, report):
    problems = []
    outputs = {}
    levels = {}
    canvas_missing = False
    for name in names:
        desc = os.path.join(LEVELS_DIR, name + ".lvl")
        if not os.path.exists(desc):
            hand = os.path.join(CONTENT, "scenes", name + ".json")
            if not os.path.exists(hand):
                problems.append(f"tools/levels/build.lvl: '{name}' has neither a description "
                                f"(tools/levels/{name}.lvl) nor a scene (content/scenes/{name}.json)")
            continue
        try:
            level = read_level(name)
        except LevelError as e:
            problems.append(str(e))
            continue
        levels[name] = level
        objects, screens = build_scene(level)
        canvas_missing = canvas_missing or not screens
        outputs[os.path.join(CONTENT, "scenes", name + ".json")] = scene_text(level, objects)
        size, tight, wheels, cash = budget(level)
        if report:
            tight_text = "none" if tight is None else f"{tight:.2f}"
            print(f"{name}: {len(level.pieces)} pieces, {wheels} wheels, {cash} cash, "
                  f"finish {level.finish:g}, tightest margin {tight_text}, "
                  f"at the finish {size:.2f}")
        # A level nobody can win is a fault whatever the mode.
        if tight is not None and tight < 0:
            problems.append(f"{level.path}: even with every wheel picked up the car fails "
                            f"(margin {tight:.2f})")
    outputs[os.path.join(CONTENT, "build.json")] = build_text(names)
    for w in sequence_warnings(names, levels):
        print(w, file=sys.stderr)
    outputs.update(theme_materials())
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1
    if canvas_missing:
        print("note: content/prefabs/level_canvas.json is missing; levels have no screens",
              file=sys.stderr)
    stale = []
    for path, text in outputs.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        for s in stale:
            print(f"{s}: differs from its description; run python3 tools/levelgen.py",
                  file=sys.stderr)
        return 1
    return 0


def main(argv):
    ap = argparse.ArgumentParser(description="Expand level descriptions into scene files.")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; fail when a generated file is out of date")
    ap.add_argument("--report", action="store_true", help="print each level's wheel budget")
    args = ap.parse_args(argv)
    try:
        names = read_build()
    except (LevelError, OSError) as e:
        print(e, file=sys.stderr)
        return 1
    return generate(names, args.check, args.report)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
