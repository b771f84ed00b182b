#!/usr/bin/env python3
"""Every JSON snippet in docs/ names assets and prefabs that exist.

A snippet may name a file of content/, or one that a snippet of the same page defines
(its first line reads "// content/<path>.json"). Prints each missing name with its page
and line and exits 1; exit 0 when all are there.

    tools/check_doc_snippets.py [--docs DIR] [--content DIR]
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SNIPPET = re.compile(r"^```json\n(.*?)^```", re.S | re.M)
NAMED = re.compile(r'"(asset|prefab)"\s*:\s*"([^"]+)"')
DEFINES = re.compile(r"^//\s*content/(\S+?)\.json\s*$", re.M)


def missing_names(page: pathlib.Path, content: pathlib.Path):
    text = page.read_text(encoding="utf-8")
    snippets = list(SNIPPET.finditer(text))
    defined = {m.group(1) for s in snippets for m in DEFINES.finditer(s.group(1))}
    for s in snippets:
        first_line = text.count("\n", 0, s.start(1)) + 1
        for m in NAMED.finditer(s.group(1)):
            name = m.group(2).removesuffix(".json")
            if name in defined or (content / f"{name}.json").is_file():
                continue
            line = first_line + s.group(1).count("\n", 0, m.start())
            yield f"{page.name}:{line}: the snippet's {m.group(1)} \"{name}\" is not in content/"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--docs", type=pathlib.Path, default=ROOT / "docs")
    parser.add_argument("--content", type=pathlib.Path, default=ROOT / "content")
    args = parser.parse_args()
    faults = [f for page in sorted(args.docs.glob("*.md")) for f in missing_names(page, args.content)]
    for f in faults:
        print(f)
    pages = len(list(args.docs.glob("*.md")))
    print(f"doc snippets: {pages} pages checked, {len(faults)} missing name(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
