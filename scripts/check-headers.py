#!/usr/bin/env python3
"""Fails unless every header of engine/, game/ and server/ compiles on its own.

The build compiles each header alone (cmake/HeaderCheck.cmake). This brings that check up to date
in the given build folder, then fails on a header that it does not cover (one outside any module).
Usage: check-headers.py <source folder> <build folder> [<cmake>]
"""
import pathlib
import subprocess
import sys

SIDES = ("engine", "game", "server")


def uncovered(source: pathlib.Path, build: pathlib.Path):
    """The headers under the sides of source that have no unit under build/header-check."""
    units = build / "header-check"
    missing = []
    for side in SIDES:
        for header in sorted((source / side).rglob("*.h")):
            relative = header.relative_to(source)
            if not (units / f"{relative}.cpp").is_file():
                missing.append(relative)
    return missing


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, build = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    cmake = argv[3] if len(argv) == 4 else "cmake"
    built = subprocess.run([cmake, "--build", str(build), "--target", "lumar_header_check"])
    if built.returncode != 0:
        print("a header above does not compile on its own", file=sys.stderr)
        return 1
    missing = uncovered(source, build)
    for relative in missing:
        print(f"{relative}: not compiled alone (is its folder a module with a CMakeLists.txt?)")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
