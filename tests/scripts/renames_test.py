#!/usr/bin/env python3
"""scripts/renames.py over small trees built in a temporary folder: each spelling of a rename
with no flush before it is named by file and line, a flush before it in its function or a
comment saying where its file was flushed lets it through, a flush in another function or
after the rename does not, and tests/ are not looked at."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "renames.py")


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return p.returncode, p.stdout


def unit(body, before=""):
    return before + "namespace {\nvoid sortuj(Table& t) {\n" + body + "}\n}  // namespace\n"


class Renames(unittest.TestCase):
    def test_each_spelling_without_a_flush_is_named(self):
        for call in ("core::renameFile(obok, cel);", "fs::rename(obok, cel, blad);",
                     "std::filesystem::rename(obok, cel);", "::rename(a.c_str(), b.c_str());",
                     "std::rename(a.c_str(), b.c_str());"):
            with self.subTest(call=call):
                code, out = run({"ledger/sort.cpp": unit("  t.post();\n  " + call + "\n")})
                self.assertEqual(code, 1)
                self.assertIn("ledger/sort.cpp:4: a rename with no flush before it", out)

    def test_a_flush_before_it_or_a_comment_lets_it_through(self):
        for body in ("  t.flush();\n  core::renameFile(obok, cel);\n",
                     "  if (fdatasync(fd) != 0) return;\n  fs::rename(obok, cel, blad);\n",
                     "  kopiujBaze(z, obok);\n  core::renameFile(obok, cel);\n",
                     "  // Flushed when it was copied.\n  core::renameFile(obok, cel);\n"):
            with self.subTest(body=body):
                self.assertEqual(run({"ledger/sort.cpp": unit(body)}), (0, ""))

    def test_a_flush_elsewhere_does_not_count(self):
        other = "void zapisz(Table& t) {\n  t.flush();\n}\n"
        for tree in ({"ledger/sort.cpp": unit("  core::renameFile(obok, cel);\n  t.flush();\n")},
                     {"ledger/sort.cpp": unit("  core::renameFile(obok, cel);\n", other)},
                     {"ledger/sort.cpp": unit('  log("flush()");\n  core::renameFile(a, b);\n')}):
            with self.subTest(tree=tree):
                self.assertEqual(run(tree)[0], 1)

    def test_tests_and_the_rename_routine_itself_are_not_looked_at(self):
        tree = {"tests/ledger/sort_test.cpp": unit("  core::renameFile(obok, cel);\n"),
                "platform/core/files.cpp":
                    "void renameFile(const std::string& from, const std::string& to) {\n"
                    "  if (::rename(from.c_str(), to.c_str()) != 0) throw 1;\n}\n"}
        self.assertEqual(run(tree), (0, ""))


if __name__ == "__main__":
    unittest.main()
