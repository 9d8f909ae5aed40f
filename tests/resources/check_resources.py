#!/usr/bin/env python3
"""Fails when a QML or JavaScript file of the views is in no resource file of the program.

The program loads its views from resources only: a view file that no .qrc lists is left out of
the build without a word, and the first view that imports it fails at run time. This check lists
every .qml and .js file below the views' folder and every file the given resource files name
(relative to each resource file's folder), and reports each view file no resource file holds.
"""

import argparse
import os
import re
import sys

FILE = re.compile(r"<file(?:\s[^>]*)?>([^<]+)</file>")


def listed(qrc_files):
    """The absolute paths the resource files name."""
    paths = set()
    for qrc in qrc_files:
        folder = os.path.dirname(os.path.abspath(qrc))
        with open(qrc, encoding="utf-8") as f:
            for name in FILE.findall(f.read()):
                paths.add(os.path.normpath(os.path.join(folder, name.strip())))
    return paths


def view_files(tree):
    """The .qml and .js files below `tree`, as absolute paths."""
    found = []
    for folder, _, names in os.walk(tree):
        for name in names:
            if name.endswith((".qml", ".js")):
                found.append(os.path.normpath(os.path.abspath(os.path.join(folder, name))))
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tree", required=True, help="the folder of the view files")
    parser.add_argument("qrc", nargs="+", help="the program's resource files")
    args = parser.parse_args()

    held = listed(args.qrc)
    views = view_files(args.tree)
    if not views:
        print(f"no view files below {args.tree}", file=sys.stderr)
        return 2
    missing = [path for path in views if path not in held]
    for path in missing:
        print(f"{os.path.relpath(path, args.tree)}: in no resource file")
    print(f"{len(views)} view files checked, {len(missing)} in no resource file")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
