#!/usr/bin/env python3
"""Fails on any include that goes up a floor of game/, or from engine/ into game/.

Floors, lowest first; folders on one line share a floor, and each is above those before it.
Tests and benchmarks under tests/<side>/<folder>/ and bench/<side>/<folder>/ sit on their
folder's floor; tests/flows/ and the whole-flow folders tests/game/<folder>/flows/ sit on root/. The game server (server/, tests/server/, bench/server/)
may include engine/ and game/protocol only, and game/protocol only game/base below it.
The protocol's records sit just above game/base, so the player data can hold the server's account.
Prints each offending file and line and exits 1. This is the one list of the floors: `--folders`
prints them for game/CMakeLists.txt, and game/README.md quotes them.
"""
import pathlib
import re
import sys

FLOORS = [
    ["base"],
    ["protocol"],
    ["tables"],
    ["frame"],
    ["economy"],
    ["userdata"],
    ["progression"],
    ["fish/ai", "fish"],
    ["scene", "photo"],
    ["ui", "tutorial"],
    ["screens"],
    ["net", "services"],
    ["devtools"],
    ["root"],
]

RANK = {}
for floor, folders in enumerate(FLOORS):
    for order, folder in enumerate(folders):
        RANK[folder] = (floor, order)

# The one folder of game/ that the game server may include, and what that folder may include itself,
# so the server never pulls in the rest of the game.
SERVER_MAY_INCLUDE = "protocol"
PROTOCOL_MAY_INCLUDE = ("base", "protocol")

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def folder_of(game_path):
    """The floor folder of a path below game/ ("fish/ai/X.h" -> "fish/ai")."""
    parts = game_path.split("/")
    if len(parts) >= 3 and "/".join(parts[:2]) in RANK:
        return "/".join(parts[:2])
    return parts[0] if parts[0] in RANK else None


def owner_of(rel):
    """The floor folder a repository file sits on, "engine" for the platform layer, or None."""
    parts = rel.parts
    if parts[0] == "engine":
        return "engine"
    if parts[0] == "game":
        return folder_of("/".join(parts[1:]))
    if parts[0] == "server":
        return "server"
    if parts[0] in ("tests", "bench") and len(parts) > 2:
        if parts[1] == "server":
            return "server"
        if parts[1] == "flows":
            return "root"
        if parts[1] == "engine":
            return "engine"
        if parts[1] == "game":
            if parts[0] == "tests" and "flows" in parts[3:-1]:
                return "root"
            return folder_of("/".join(parts[2:]))
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = []
    for top in ("engine", "game", "server", "tests", "bench"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            rel = path.relative_to(root)
            owner = owner_of(rel)
            if owner is None:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = folder_of(match.group(1))
                if owner == "engine":
                    faults.append(f"{rel}:{number}: the platform layer includes game/{match.group(1)}")
                elif owner == "server":
                    if target != SERVER_MAY_INCLUDE:
                        faults.append(f"{rel}:{number}: the server includes game/{match.group(1)}")
                elif owner == SERVER_MAY_INCLUDE and target is not None and target not in PROTOCOL_MAY_INCLUDE:
                    faults.append(f"{rel}:{number}: the server's protocol includes game/{match.group(1)}")
                elif target is None:
                    faults.append(f"{rel}:{number}: game/{match.group(1)} is in no floor")
                elif RANK[target] > RANK[owner]:
                    faults.append(f"{rel}:{number}: {owner}/ includes the higher floor game/{match.group(1)}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) go up a floor", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--folders"]:
        # The floor folders lowest first, as a CMake list (game/CMakeLists.txt builds them).
        print(";".join(folder for floor in FLOORS for folder in floor), end="")
        sys.exit(0)
    sys.exit(main())
