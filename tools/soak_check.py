#!/usr/bin/env python3
"""Checks a soak run of the game (see tools/soak.sh) and prints its summary.

The run is sound when the program exited 0, no sanitizer reported anything, it printed one
line per level asked for, and its trace shows money that never went below zero, level
indices that always point at levels of the build, display numbers that go up one at a time,
failed levels retried in place, no error logged, and a store that ends as the trace says.
Exits 1 with every problem found otherwise.
"""

import argparse
import json
import math
import re
import sys

# The level sequencer's settings in the start scene.
FIRST_REGULAR, LAST_REGULAR = 1, 20
FIRST_BONUS = 21

SANITIZER = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)"
    r"|WARNING: AddressSanitizer|Sanitizer has encountered a fatal error|: runtime error: "
    r"|SUMMARY: \w+Sanitizer")
LEVEL = re.compile(
    r"^level display=(\d+) scene=(\d+) result=(complete|failed) wheels=(\d+) cash=(\d+) "
    r"multiplier=([\d.]+) banked=(-?\d+) money=(-?\d+) seconds=([\d.]+)$")
STUCK = re.compile(r"Car stuck on \S+ at ")
TOTALS = re.compile(r"^soak: totals levels=(\d+) complete=(\d+) failed=(\d+) stuck=(\d+)$")
STATS = re.compile(r"^stats frames=(\d+) sim_seconds=([\d.]+) .* peak_rss_mb=([\d.]+)$")


def read_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except OSError:
        return None


def build_size(path):
    # The build list starts with a comment line; the rest is JSON.
    with open(path, encoding="utf-8") as f:
        text = "\n".join(l for l in f if not l.lstrip().startswith("//"))
    return len(json.loads(text)["scenes"])


def sanitizer_reports(stderr):
    """The first lines of every report block, for the problem list."""
    reports = []
    for i, line in enumerate(stderr):
        if SANITIZER.search(line) and not line.startswith("SUMMARY"):
            reports.append("\n".join(stderr[max(0, i - 1):i + 40]))
    if not reports:
        reports = [l for l in stderr if l.startswith("SUMMARY: ")]
    return reports


def check(args):
    problems = []
    scenes = build_size(args.build_list)

    if args.exit_code != 0:
        problems.append(f"the program exited with {args.exit_code}")

    stderr = read_lines(args.stderr) or []
    # Levels failed by the safety net for a car that could no longer reach the finish.
    stuck = [l for l in stderr if STUCK.search(l)]
    reports = sanitizer_reports(stderr)
    for r in reports[:3]:
        problems.append("sanitizer report in stderr:\n" + r)
    if len(reports) > 3:
        problems.append(f"... and {len(reports) - 3} more sanitizer reports")

    out = read_lines(args.stdout)
    if out is None:
        problems.append(f"{args.stdout}: cannot be read")
        out = []
    levels, stats = [], None
    for n, line in enumerate(out, 1):
        if line.startswith("level "):
            m = LEVEL.match(line)
            if not m:
                problems.append(f"{args.stdout}:{n}: not a level line: {line}")
                continue
            levels.append({"display": int(m[1]), "scene": int(m[2]),
                           "complete": m[3] == "complete", "money": int(m[8])})
        elif line.startswith("stats "):
            stats = STATS.match(line)
    if len(levels) < args.levels:
        # The run stopped at its game-time limit: the level being played never ended.
        problems.append(f"a level never ended: {len(levels)} level lines printed, "
                        f"{args.levels} expected")
    elif len(levels) != args.levels:
        problems.append(f"{len(levels)} level lines printed, {args.levels} expected")
    for n, lv in enumerate(levels, 1):
        if lv["money"] < 0:
            problems.append(f"level line {n}: money={lv['money']}")

    # The trace: stored values as they were written, scene loads, finished levels.
    money_min, money_max = math.inf, -math.inf
    display = 0
    last_set, loads, finishes, errors = {}, [], [], []
    trace = read_lines(args.trace)
    if trace is None:
        problems.append(f"{args.trace}: cannot be read")
        trace = []
    for n, line in enumerate(trace, 1):
        try:
            e = json.loads(line)
        except ValueError as err:
            problems.append(f"{args.trace}:{n}: not JSON ({err})")
            continue
        where = f"{args.trace}:{n} (frame {e.get('frame')})"
        kind = e.get("event")
        if kind == "prefs_set":
            key, value = e["key"], e["value"]
            last_set[key] = (e["type"], value)
            try:
                if key == "Money":
                    v = float(value)
                    if not math.isfinite(v) or v < 0:
                        problems.append(f"{where}: Money stored as {value}")
                    else:
                        money_min, money_max = min(money_min, v), max(money_max, v)
                elif key == "_currentLeveIndex":
                    if not FIRST_REGULAR <= int(value) <= LAST_REGULAR:
                        problems.append(f"{where}: _currentLeveIndex stored as {value}")
                elif key == "_bonusLevelIndex":
                    # One past the last scene is allowed: the next bonus level starts over.
                    if not FIRST_BONUS <= int(value) <= scenes:
                        problems.append(f"{where}: _bonusLevelIndex stored as {value}")
                elif key == "_currentDisplayIndex":
                    if int(value) != display + 1:
                        problems.append(
                            f"{where}: _currentDisplayIndex went from {display} to {value}")
                    display = int(value)
            except ValueError:
                problems.append(f"{where}: {key} stored as {value!r}")
        elif kind == "prefs_delete":
            if e.get("all"):
                last_set.clear()
            else:
                last_set.pop(e["key"], None)
        elif kind == "scene_load":
            idx = e["index"]
            if not 0 <= idx < scenes:
                problems.append(f"{where}: scene {idx} loaded; the build has {scenes}")
            if idx != 0:
                loads.append((e["frame"], idx, display))
        elif kind == "analytics" and e.get("name") == "level_finished":
            finishes.append((e["frame"], bool(e.get("success"))))
        elif kind == "log" and e.get("level") == "error":
            errors.append(f"{where}: {e.get('text')}")
    for err in errors[:5]:
        problems.append("error logged: " + err)
    if len(errors) > 5:
        problems.append(f"... and {len(errors) - 5} more errors logged")

    # Each level load after the first follows one finished level: a failure reloads the same
    # scene at the same display number, a win moves the display number on.
    fi = 0
    for prev, cur in zip(loads, loads[1:]):
        between = []
        while fi < len(finishes) and finishes[fi][0] <= cur[0]:
            between.append(finishes[fi])
            fi += 1
        if len(between) != 1:
            problems.append(f"frame {cur[0]}: {len(between)} levels finished before scene "
                            f"{cur[1]} loaded")
        elif not between[0][1] and (cur[1], cur[2]) != (prev[1], prev[2]):
            problems.append(f"frame {cur[0]}: the retry of scene {prev[1]} at display "
                            f"{prev[2]} loaded scene {cur[1]} at display {cur[2]}")
        elif between[0][1] and cur[2] != prev[2] + 1:
            problems.append(f"frame {cur[0]}: after a win the display went from {prev[2]} "
                            f"to {cur[2]}")

    # The store ends as the trace last wrote it.
    stored = {}
    for line in read_lines(args.prefs) or []:
        parts = line.split("\t")
        if len(parts) == 3:
            stored[parts[0]] = (parts[1], parts[2])
    if not stored:
        problems.append(f"{args.prefs}: no stored values listed")
    for key in sorted(set(stored) | set(last_set)):
        if key not in stored:
            problems.append(f"store: {key} was written as {last_set[key][1]} but is not stored")
        elif key not in last_set:
            problems.append(f"store: {key} = {stored[key][1]} was never written")
        elif stored[key][0] != last_set[key][0]:
            problems.append(f"store: {key} is a {stored[key][0]}, written as {last_set[key][0]}")
        elif stored[key][0] == "float":
            if abs(float(stored[key][1]) - float(last_set[key][1])) > 1e-3:
                problems.append(f"store: {key} = {stored[key][1]}, last written "
                                f"{last_set[key][1]}")
        elif stored[key][1] != last_set[key][1]:
            problems.append(f"store: {key} = {stored[key][1]}, last written {last_set[key][1]}")

    completes = sum(1 for lv in levels if lv["complete"])
    streak, worst = 0, (0, None)
    for lv in levels:
        streak = 0 if lv["complete"] else streak + 1
        if streak > worst[0]:
            worst = (streak, lv)
    summary = {
        "levels": len(levels),
        "complete": completes,
        "failed": len(levels) - completes,
        "stuck": len(stuck),
        "first stuck": stuck[0] if stuck else None,
        "last display": levels[-1]["display"] if levels else 0,
        "worst streak": worst,
        "min money": money_min if money_min != math.inf else None,
        "max money": money_max if money_max != -math.inf else None,
        "game seconds": float(stats[2]) if stats else None,
        "wall seconds": args.wall,
        "peak rss mb": float(stats[3]) if stats else None,
    }
    return problems, summary


def total(paths):
    """Adds up the totals lines of several seeds' summaries."""
    sums, found = [0, 0, 0, 0], 0
    for path in paths:
        for line in read_lines(path) or []:
            m = TOTALS.match(line)
            if m:
                found += 1
                sums = [a + int(b) for a, b in zip(sums, m.groups())]
    print(f"soak: {found} run(s), {sums[0]} levels ({sums[1]} complete, {sums[2]} failed, "
          f"{sums[3]} of them by the safety net for a stuck car)")
    return 0 if found == len(paths) else 1


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--total", nargs="+", metavar="SUMMARY",
                   help="only add up the totals lines of these summaries of earlier checks")
    p.add_argument("--levels", type=int, help="levels the run was asked for")
    p.add_argument("--exit-code", type=int)
    p.add_argument("--wall", type=float, default=None, help="wall seconds of the run")
    p.add_argument("--stdout")
    p.add_argument("--stderr")
    p.add_argument("--trace")
    p.add_argument("--prefs", help="output of `rimrush prefs list`")
    p.add_argument("--build-list")
    args = p.parse_args()
    if args.total:
        return total(args.total)
    missing = [name for name in ("levels", "exit_code", "stdout", "stderr", "trace", "prefs",
                                 "build_list") if getattr(args, name) is None]
    if missing:
        p.error("missing " + ", ".join("--" + m.replace("_", "-") for m in missing))

    problems, s = check(args)

    def num(v, fmt):
        return "?" if v is None else format(v, fmt)

    print(f"soak: {s['levels']} levels ({s['complete']} complete, {s['failed']} failed), "
          f"reached display {s['last display']}")
    if s["worst streak"][1]:
        n, lv = s["worst streak"]
        print(f"soak: longest run of failures: {n} (scene {lv['scene']} at display "
              f"{lv['display']})")
    print(f"soak: {s['stuck']} level(s) failed by the safety net for a stuck car")
    if s["first stuck"]:
        print(f"soak: first: {s['first stuck'].strip()}")
    print(f"soak: money min {num(s['min money'], '.1f')}, max {num(s['max money'], '.1f')}")
    print(f"soak: totals levels={s['levels']} complete={s['complete']} failed={s['failed']} "
          f"stuck={s['stuck']}")
    print(f"soak: {num(s['game seconds'], '.0f')} s game time in {num(s['wall seconds'], '.1f')} s "
          f"wall, peak RSS {num(s['peak rss mb'], '.0f')} MB")
    if problems:
        print(f"soak: FAILED, {len(problems)} problem(s):")
        for pr in problems:
            print("  - " + pr.replace("\n", "\n    "))
        return 1
    print("soak: OK (no sanitizer report, money never negative, stored indices valid)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
