#!/usr/bin/python3
"""tools/web/pack_assets.py: a package's JSON reads as its source does, to the text of every
string and number; other files and broken JSON go in as they are; skipped and stale files do not."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "web", "pack_assets.py")

SCENE = (
    '{\n  "comment": "a line:  \\"quoted\\" ,  \\\\ and\\ttab",\n'
    '  "frames" : [ 1.50, 1e5, -0.0 , 30 ],\n  "text": "  two  spaces  ",\n'
    '  "x": 1, "x": 2,\n  "nested": { "a" : [ ] , "b" : { } }\n}\n'
)


class PackAssets(unittest.TestCase):
    def test_json_loses_only_its_whitespace_and_the_rest_is_kept_or_left_out(self):
        with tempfile.TemporaryDirectory() as tmp:
            source = os.path.join(tmp, "library")
            os.makedirs(os.path.join(source, "mine"))
            os.makedirs(os.path.join(source, "other"))
            files = {
                "scene.json": SCENE.encode(),
                "mine/hud.json": b'[ "a b" ,\r\n\t"c" ]',
                "broken.json": b'{ "open": [1, 2 }',
                "notes.txt": b"  kept  as  it  is \n",
                "other/hud.json": b"[1]",
                "README.md": b"# for people",
            }
            for name, data in files.items():
                with open(os.path.join(source, name), "wb") as f:
                    f.write(data)
            out = os.path.join(tmp, "out")
            os.makedirs(out)
            with open(os.path.join(out, "stale.json"), "w") as f:
                f.write("{}")

            subprocess.run([sys.executable, TOOL, "--out", out, "--skip", "other", "--skip", "README.md", source],
                           check=True)

            def read(name):
                with open(os.path.join(out, name), "rb") as f:
                    return f.read()

            self.assertEqual(read("scene.json").decode(),
                             '{"comment":"a line:  \\"quoted\\" ,  \\\\ and\\ttab","frames":[1.50,1e5,-0.0,30],'
                             '"text":"  two  spaces  ","x":1,"x":2,"nested":{"a":[],"b":{}}}')
            self.assertEqual(read("mine/hud.json"), b'["a b","c"]')
            self.assertEqual(read("broken.json"), files["broken.json"])
            self.assertEqual(read("notes.txt"), files["notes.txt"])
            found = sorted(os.path.relpath(os.path.join(d, n), out) for d, _, names in os.walk(out) for n in names)
            self.assertEqual(found, ["broken.json", "mine/hud.json", "notes.txt", "scene.json"])


if __name__ == "__main__":
    unittest.main()
