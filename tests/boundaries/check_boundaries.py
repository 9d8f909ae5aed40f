#!/usr/bin/env python3
"""Fails when a library includes a header of a library it does not link.

Every library has src/internal on its include path, so `#include "fs/paths.h"` compiles in any
library, linked to fs or not; only the linker (or a later cycle) would notice. This check reads the
map the build writes (each library's sources, include folders and direct links), resolves every
quoted include the way the compiler does, and reports each one that lands in a library which is
neither the includer nor one of its direct or indirect link dependencies.

A header in a `private/` folder belongs to its library alone: an include of it from another library
is reported even when that library links it, and so is an include of it from a header outside
`private/` (which would hand it to every includer), unless the allow-list (--allow FILE, lines
"including file -> included text") names the pair.

With --expect FILE it checks the check: it passes only when the violations found are exactly the
lines of FILE ("including file -> included text", paths relative to the tree's top).
"""

import argparse
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def load_map(path):
    """Libraries by name; relative paths in the map are relative to the map's folder."""
    with open(path, encoding="utf-8") as f:
        raw = json.load(f)
    here = os.path.dirname(os.path.abspath(path))

    def absolute(p):
        return os.path.normpath(p if os.path.isabs(p) else os.path.join(here, p))

    return {
        name: {
            "sources": [absolute(p) for p in entry.get("sources", [])],
            "includes": [absolute(p) for p in entry.get("includes", [])],
            "links": list(entry.get("links", [])),
        }
        for name, entry in raw.items()
    }


def closures(libraries):
    """Each library's direct and indirect link dependencies."""
    result = {}

    def visit(name, seen):
        for dep in libraries.get(name, {}).get("links", []):
            if dep not in seen:
                seen.add(dep)
                visit(dep, seen)
        return seen

    for name in libraries:
        result[name] = visit(name, set())
    return result


class Owners:
    """Which library a file belongs to: the one that lists it, else the one whose source folders
    hold the file's folder most closely."""

    def __init__(self, libraries):
        self.by_file = {}
        self.by_folder = {}
        for name, entry in libraries.items():
            for source in entry["sources"]:
                self.by_file[source] = name
                self.by_folder.setdefault(os.path.dirname(source), set()).add(name)

    def owner(self, path):
        if path in self.by_file:
            return self.by_file[path]
        folder = os.path.dirname(path)
        while True:
            names = self.by_folder.get(folder)
            if names:
                return next(iter(names)) if len(names) == 1 else None
            parent = os.path.dirname(folder)
            if parent == folder:
                return None
            folder = parent


def resolve(text, including, search):
    """The file a quoted include reaches: the including file's folder first, then the include
    path. None for headers outside the tree (Qt, generated ones)."""
    for folder in [os.path.dirname(including)] + search:
        candidate = os.path.normpath(os.path.join(folder, text))
        if os.path.isfile(candidate):
            return candidate
    return None


def is_private(path, root):
    """Whether a file lies in a `private/` folder below the tree's top."""
    parts = os.path.relpath(path, root).split(os.sep)
    return "private" in parts[:-1]


def check(libraries, root, base, allowed_private=frozenset()):
    owners = Owners(libraries)
    reach = closures(libraries)
    search = [root]
    for entry in libraries.values():
        for folder in entry["includes"]:
            if folder not in search:
                search.append(folder)

    violations = []
    for name in sorted(libraries):
        allowed = reach[name] | {name}
        for source in sorted(libraries[name]["sources"]):
            if not os.path.isfile(source):
                continue
            with open(source, encoding="utf-8", errors="replace") as f:
                content = f.read()
            for match in INCLUDE.finditer(content):
                text = match.group(1)
                target = resolve(text, source, search)
                if target is None:
                    continue
                other = owners.owner(target)
                if other is None:
                    continue
                including = os.path.relpath(source, base)
                line = content.count("\n", 0, match.start()) + 1
                if other not in allowed:
                    violations.append((including, line, text, name, other, "link"))
                    continue
                exposed = source.endswith(".h") and not is_private(source, base)
                if (
                    is_private(target, base)
                    and (other != name or exposed)
                    and f"{including} -> {text}" not in allowed_private
                ):
                    violations.append((including, line, text, name, other, "private"))
    return violations


def read_pairs(path):
    """The "including file -> included text" lines of a file; # starts a comment line."""
    with open(path, encoding="utf-8") as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", required=True, help="libraries.json written by the build")
    parser.add_argument("--root", required=True, help="the folder includes are written from")
    parser.add_argument("--expect", help="the violations a fixture must give, one a line")
    parser.add_argument("--allow", help="private headers other libraries may include, one a line")
    args = parser.parse_args()

    root = os.path.normpath(os.path.abspath(args.root))
    base = os.path.dirname(os.path.dirname(root))
    libraries = load_map(args.map)
    if not libraries:
        print(f"no libraries in {args.map}", file=sys.stderr)
        return 2

    allowed_private = read_pairs(args.allow) if args.allow else set()
    violations = check(libraries, root, base, allowed_private)
    for source, line, text, name, other, kind in violations:
        if kind == "link":
            print(f'{source}:{line}: includes "{text}" of {other}, which {name} does not link')
        else:
            print(f'{source}:{line}: includes "{text}", a private header of {other}')

    if args.expect:
        expected = read_pairs(args.expect)
        found = {f"{source} -> {text}" for source, _, text, _, _, _ in violations}
        for missed in sorted(expected - found):
            print(f"not reported: {missed}")
        for extra in sorted(found - expected):
            print(f"reported but legal: {extra}")
        return 0 if found == expected else 1

    print(f"{len(libraries)} libraries checked, {len(violations)} includes across a boundary")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
