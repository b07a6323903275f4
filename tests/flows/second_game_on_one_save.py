"""A second game on the same data folder refuses to start while another holds the save's lock.

Usage: second_game_on_one_save.py <lumar executable>
"""
import fcntl
import os
import subprocess
import sys
import tempfile


def main() -> int:
    lumar = sys.argv[1]
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, LUMAR_DATA_DIR=data)
        with open(os.path.join(data, "prefs.sqlite.lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            run = subprocess.run([lumar, "--headless", "--exit-at-title"], env=env, capture_output=True,
                                 text=True, timeout=120)
        if run.returncode == 0:
            print("the second game started although the save is locked", file=sys.stderr)
            return 1
        if "Lumar is already running with this save" not in run.stderr:
            print("no message about the running game; stderr:\n" + run.stderr, file=sys.stderr)
            return 1
        if os.path.exists(os.path.join(data, "prefs.sqlite")):
            print("the second game touched the save", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
