#!/usr/bin/env python3
"""Runs clang-tidy (the checks in .clang-tidy) over the sources, with results cached.

clang-tidy spends seconds on each file, so the whole tree takes a quarter of an hour on two
cores. Two things keep it cheap:
- a cache in the build folder: a file's result is kept under the hash of everything that
  decides it (clang-tidy's version, .clang-tidy, the compile command, the file and every
  project header it includes), so an unchanged file is never checked twice;
- `--since COMMIT` (what `make test` runs, with the commit in tools/tidy_base): only the
  files changed since that commit, and for each changed header one file that includes it.
`--all` checks every file of the compile database.

Usage: tidy.py --build BUILD_DIR (--all | --since COMMIT | --since-file FILE | FILE...)
               [--jobs N] [--clang-tidy PATH]
Prints the findings and exits 1 when there is any.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
HEADER_SUFFIXES = (".h", ".hpp", ".inl")


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Includes:
    """Project headers a file includes, directly and through other project headers."""

    def __init__(self, root):
        self.root = root
        self.direct = {}
        self.closures = {}

    def _direct(self, path):
        if path not in self.direct:
            found = []
            try:
                text = read(path).decode("utf-8", "replace")
            except OSError:
                text = ""
            for name in INCLUDE.findall(text):
                for base in (os.path.dirname(path), self.root):
                    candidate = os.path.normpath(os.path.join(base, name))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            self.direct[path] = found
        return self.direct[path]

    def closure(self, path):
        if path not in self.closures:
            seen, todo = set(), [path]
            while todo:
                for header in self._direct(todo.pop()):
                    if header not in seen:
                        seen.add(header)
                        todo.append(header)
            self.closures[path] = sorted(seen)
        return self.closures[path]


def entry_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    import shlex
    return shlex.split(entry["command"])


def cache_key(tool_version, config, entry, includes):
    h = hashlib.sha256()
    h.update(tool_version.encode())
    h.update(config)
    # The output file does not change the result; the flags do.
    args = entry_arguments(entry)
    if "-o" in args:
        i = args.index("-o")
        del args[i:i + 2]
    h.update("\0".join(args).encode())
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    for path in [source] + includes.closure(source):
        h.update(path.encode() + b"\0" + hashlib.sha256(read(path)).digest())
    return h.hexdigest()


def changed_since(commit, root):
    """Repository files changed since `commit`, committed or not, or None if it is unknown."""
    known = subprocess.run(["git", "-C", root, "cat-file", "-e", commit + "^{commit}"],
                           capture_output=True)
    if known.returncode != 0:
        return None
    out = subprocess.run(["git", "-C", root, "diff", "--name-only", commit, "--"],
                         capture_output=True, text=True, check=True).stdout.split()
    untracked = subprocess.run(["git", "-C", root, "ls-files", "--others", "--exclude-standard"],
                               capture_output=True, text=True, check=True).stdout.split()
    return sorted({os.path.normpath(os.path.join(root, p)) for p in out + untracked})


def select(sources, changed, includes):
    """The sources to check for a set of changed files: each changed source, and for each
    changed header one source that includes it (its own .cpp when there is one)."""
    chosen = [s for s in sources if s in changed]
    headers = [p for p in changed if p.endswith(HEADER_SUFFIXES) and os.path.isfile(p)]
    for header in headers:
        own = os.path.splitext(header)[0] + ".cpp"
        candidates = ([own] if own in sources else []) + sources
        for s in candidates:
            if s in chosen and header in includes.closure(s):
                break
        else:
            for s in candidates:
                if header in includes.closure(s):
                    chosen.append(s)
                    break
    return sorted(set(chosen))


FINDING = re.compile(r"^\S.*:\d+:\d+: (warning|error): ")


def run_one(tool, build, source):
    """clang-tidy's findings for one source, and whether the run itself went through."""
    result = subprocess.run([tool, "-p", build, "--quiet", source], capture_output=True,
                            text=True)
    lines = [line for line in result.stdout.splitlines() if line.strip()]
    if result.returncode != 0 and not any(FINDING.match(line) for line in lines):
        return [f"{source}:1:1: error: clang-tidy failed ({result.returncode})",
                *result.stderr.splitlines()[-20:]], False
    return lines, True


def blocks(lines):
    """Findings as (first line, the lines with its notes) in the order given."""
    found = []
    for line in lines:
        if FINDING.match(line) or not found:
            found.append((line, [line]))
        else:
            found[-1][1].append(line)
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="build folder with compile_commands.json")
    scope = parser.add_mutually_exclusive_group(required=True)
    scope.add_argument("--all", action="store_true", help="every file of the compile database")
    scope.add_argument("--since", metavar="COMMIT", help="files changed since COMMIT")
    scope.add_argument("--since-file", metavar="FILE", help="the commit is the first word of FILE")
    scope.add_argument("files", nargs="*", default=[], help="these sources")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--clang-tidy", default="clang-tidy")
    parser.add_argument("--root", default=ROOT, help=argparse.SUPPRESS)
    args = parser.parse_args(argv)

    build = os.path.abspath(args.build)
    database = os.path.join(build, "compile_commands.json")
    with open(database, encoding="utf-8") as f:
        entries = json.load(f)
    by_source = {os.path.normpath(os.path.join(e["directory"], e["file"])): e for e in entries}
    sources = sorted(by_source)
    includes = Includes(args.root)

    since = args.since
    if args.since_file:
        with open(args.since_file, encoding="utf-8") as f:
            since = f.read().split()[0]
    if args.all:
        chosen = sources
    elif since:
        changed = changed_since(since, args.root)
        if changed is None:
            print(f"tidy: commit {since} is not in this clone; checking every file")
            chosen = sources
        else:
            chosen = select(sources, set(changed), includes)
    else:
        wanted = {os.path.abspath(p) for p in args.files}
        chosen = [s for s in sources if s in wanted]
        missing = wanted - set(chosen)
        if missing:
            print("tidy: not in the compile database: " + ", ".join(sorted(missing)))
            return 2

    version = subprocess.run([args.clang_tidy, "--version"], capture_output=True, text=True,
                             check=True).stdout
    config = read(os.path.join(args.root, ".clang-tidy"))
    cache = os.path.join(build, "tidy-cache")
    os.makedirs(cache, exist_ok=True)

    todo, findings, hits = [], {}, 0
    for source in chosen:
        key = cache_key(version, config, by_source[source], includes)
        stored = os.path.join(cache, key)
        if os.path.exists(stored):
            hits += 1
            with open(stored, encoding="utf-8") as f:
                findings[source] = f.read().splitlines()
        else:
            todo.append((source, stored))

    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        runs = {pool.submit(run_one, args.clang_tidy, build, s): (s, p) for s, p in todo}
        for done in concurrent.futures.as_completed(runs):
            source, stored = runs[done]
            findings[source], finished = done.result()
            if finished:
                with open(stored + ".tmp", "w", encoding="utf-8") as f:
                    f.write("".join(line + "\n" for line in findings[source]))
                os.replace(stored + ".tmp", stored)

    # A header's finding shows once, however many sources include it.
    shown, count = set(), 0
    for source in chosen:
        for first, lines in blocks(findings[source]):
            if first not in shown:
                shown.add(first)
                print("\n".join(lines))
                count += bool(FINDING.match(first))
    print(f"tidy: {len(chosen)} files ({hits} from the cache), {count} findings")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
