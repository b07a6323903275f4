#!/usr/bin/env python3
"""Fails when a C++ file of the tree differs from what clang-format makes of it (.clang-format).

Checks every .h/.cpp/.hpp/.cc/.inl file under engine/, game/, server/, app/, tests/, bench/, fuzz/
and tools/ (build folders skipped), in parallel. Prints each file that differs and the command that
formats them, and exits 1.
"""
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

TOPS = ("engine", "game", "server", "app", "tests", "bench", "fuzz", "tools")
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def sources(root):
    for top in TOPS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file() and "build" not in path.relative_to(root).parts:
                yield path


def differs(tool, path):
    result = subprocess.run([tool, "--dry-run", "--Werror", str(path)], capture_output=True)
    return result.returncode != 0


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    tool = shutil.which("clang-format-14") or shutil.which("clang-format")
    if tool is None:
        print("clang-format is not installed (Debian: clang-format)")
        return 1
    files = list(sources(root))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        bad = [p for p, d in zip(files, pool.map(lambda p: differs(tool, p), files)) if d]
    if not bad:
        print(f"{len(files)} files formatted as .clang-format says")
        return 0
    for path in bad:
        print(f"not formatted: {path.relative_to(root)}")
    listed = " ".join(str(p.relative_to(root)) for p in bad[:20])
    more = " ..." if len(bad) > 20 else ""
    print(f"\n{len(bad)} of {len(files)} files differ; fix them with:\n  cd {root} && {tool} -i {listed}{more}")
    print(f"or all at once:\n  cd {root} && python3 scripts/check-format.py --list | xargs {tool} -i")
    return 1


if __name__ == "__main__":
    if "--list" in sys.argv:
        sys.argv.remove("--list")
        root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
        for p in sources(root):
            print(p)
        sys.exit(0)
    sys.exit(main())
