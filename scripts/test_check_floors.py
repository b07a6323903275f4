"""The floor check over small trees: which includes it reports and which it lets through."""
import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "check-floors.py"


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckFloorsTests(unittest.TestCase):
    CASES = [
        # (file, include, reported)
        ("game/base/A.h", "game/base/B.h", False),
        ("game/frame/A.cpp", "game/tables/RefFish.h", False),
        ("game/root/A.cpp", "game/userdata/CUser.h", False),
        ("game/tables/A.h", "game/frame/Utility.h", True),
        ("game/economy/A.cpp", "game/userdata/SaveText.h", True),
        ("game/fish/ai/A.h", "game/fish/B.h", True),
        ("game/fish/A.h", "game/fish/ai/B.h", False),
        ("game/scene/A.h", "game/photo/B.h", True),
        ("engine/core/A.h", "game/base/BigInteger.h", True),
        ("tests/game/userdata/T.cpp", "game/root/CGameManager.h", True),
        ("tests/flows/T.cpp", "game/root/CGameManager.h", False),
        ("tests/game/fish/flows/T.cpp", "game/root/CGameManager.h", False),
        ("tests/game/fish/T.cpp", "game/root/CGameManager.h", True),
        ("bench/game/fish/flows/B.cpp", "game/root/CGameManager.h", True),
        ("bench/game/base/B.cpp", "game/tables/CTableManager.h", True),
        ("game/frame/A.h", "game/nowhere/X.h", True),
        ("game/net/A.cpp", "game/protocol/Messages.h", False),
        ("game/protocol/A.h", "game/net/ApiManager.h", True),
        ("game/protocol/A.h", "game/base/BigInteger.h", False),
        ("game/protocol/A.h", "game/frame/SaveJson.h", True),
        ("server/api/A.cpp", "game/protocol/Messages.h", False),
        ("server/api/A.cpp", "engine/core/Log.h", False),
        ("server/api/A.cpp", "game/base/BigInteger.h", True),
        ("server/A.h", "game/net/ApiManager.h", True),
        ("tests/server/api/T.cpp", "game/protocol/Messages.h", False),
        ("tests/server/api/T.cpp", "game/userdata/CUser.h", True),
        ("bench/server/B.cpp", "game/root/CGameManager.h", True),
    ]

    def test_cases(self):
        for name, include, reported in self.CASES:
            with self.subTest(file=name, include=include):
                code, out = run({name: f'#pragma once\n#include "{include}"\n'})
                self.assertEqual(code, 1 if reported else 0, out)
                if reported:
                    self.assertIn(f"{name}:2:", out)

    def test_every_offence_is_listed(self):
        code, out = run({
            "game/base/A.h": '#include "game/root/X.h"\n',
            "game/tables/B.cpp": 'int x;\n  #  include "game/frame/Y.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("game/base/A.h:1:", out)
        self.assertIn("game/tables/B.cpp:2:", out)


if __name__ == "__main__":
    unittest.main()
