"""The doc-snippet check names a missing asset with its page and line, and lets a snippet
name a file that another snippet of the page defines."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_doc_snippets.py"


def run(pages: dict, content: dict):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in pages.items():
            (root / "docs").mkdir(exist_ok=True)
            (root / "docs" / name).write_text(text)
        (root / "content").mkdir()
        for name, text in content.items():
            path = root / "content" / f"{name}.json"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        r = subprocess.run([sys.executable, str(TOOL), "--docs", str(root / "docs"),
                            "--content", str(root / "content")], capture_output=True, text=True)
        return r.returncode, r.stdout


class DocSnippets(unittest.TestCase):
    def test_cases(self):
        page = "# Page\n\ntext\n\n```json\n{\"a\": 1,\n \"v\": {\"asset\": \"tapcounter/scor\"}}\n```\n"
        cases = [
            ("missing asset", {"p.md": page}, {"tapcounter/score": "{}"}, 1,
             "p.md:7: the snippet's asset \"tapcounter/scor\" is not in content/"),
            ("present asset", {"p.md": page.replace("scor\"", "score\"")}, {"tapcounter/score": "{}"},
             0, "1 pages checked, 0 missing"),
            ("defined by a snippet of the page",
             {"p.md": page + "\n```json\n// content/tapcounter/scor.json\n{}\n```\n"}, {}, 0,
             "0 missing"),
            ("missing prefab", {"p.md": "```json\n{\"prefab\": \"prefabs/none\"}\n```\n"}, {}, 1,
             "prefab \"prefabs/none\""),
        ]
        for what, pages, content, code, text in cases:
            with self.subTest(what):
                got, out = run(pages, content)
                self.assertEqual(got, code, out)
                self.assertIn(text, out)


if __name__ == "__main__":
    unittest.main()
