#!/usr/bin/env python3
"""scripts/renames.py over small trees built in a temporary folder: every way to rename but the
routine is named by file and line whatever flush or comment stands near it, a call of the
routine passes, the routine's own body and the files it lists rename by themselves, a stale list
fails, and tests/ are not looked at."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
import renames  # noqa: E402

ROUTINE = ("void renameFiles(const Renames& renames, std::size_t* placed) {\n"
           "  for (const auto& [from, to] : renames) flush(from);\n"
           "  for (const auto& [from, to] : renames) ::rename(from.c_str(), to.c_str());\n"
           "}\n")


def run(tree, own=None):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return renames.check(root, own or {})


def unit(body):
    """A sort routine with `body` from its line 3."""
    return "namespace {\nvoid sortuj(Table& t, bool b) {\n" + body + "}\n}  // namespace\n"


# The ways to rename but the routine.
SPELLINGS = [
    "rename(a.c_str(), b.c_str());",
    "::rename(a.c_str(), b.c_str());",
    "std::rename(a.c_str(), b.c_str());",
    "std::filesystem::rename(obok, cel);",
    "fs::rename(obok, cel, blad);",
    "QFile::rename(qa, qb);",
    "QFile(qa).rename(qb);",
    "plik->rename(qb);",
    "QDir().rename(qa, qb);",
    "QDir::root().rename(qa, qb);",
    "::renameat(AT_FDCWD, a, AT_FDCWD, b);",
    "renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE);",
    "syscall(SYS_renameat2, AT_FDCWD, a, AT_FDCWD, b, 0);",
    "MoveFileExW(wa, wb, MOVEFILE_REPLACE_EXISTING);",
    "auto przenies = &::rename; przenies(a, b);",
]
# What may stand around another rename and still does not let it through: a flush of its own
# file before it, of another file, on another branch, after it, a comment that speaks of a flush.
AROUND = [
    ("  t.flush();\n  ", "\n"),
    ("  inna.flush();\n  ", "\n"),
    ("  if (b) fsync(fd);\n  else ", "\n"),
    ("  ", "\n  t.flush();\n"),
    ("  // Flushed before the rename.\n  ", "\n"),
    ("  core::syncFoldersOf({cel});\n  ", "\n  core::syncFoldersOf({cel});\n"),
]


class Renames(unittest.TestCase):
    def test_every_other_way_is_named_whatever_stands_around_it(self):
        for call in SPELLINGS:
            for before, after in AROUND:
                with self.subTest(call=call, before=before):
                    faults = run({"ledger/sort.cpp": unit(before + call + after)})
                    line = 3 + before.count("\n")
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith(
                        f"ledger/sort.cpp:{line}: renames by another way than core::renameFile"),
                        faults[0])

    def test_a_macro_standing_for_a_rename_is_named(self):
        faults = run({"ledger/sort.cpp": "#define PRZENIES rename\n" +
                      unit("  PRZENIES(a, b);\n")})
        self.assertEqual([f.split(": ")[0] for f in faults], ["ledger/sort.cpp:1"])

    def test_the_routine_and_what_only_looks_like_a_rename_pass(self):
        for body in ("  core::renameFile(obok, cel);\n",
                     "  core::renameFiles({{obok, cel}, {obok2, cel2}}, &ile);\n",
                     "  // rename(a, b) would leave the folder unflushed.\n  core::renameFile(a, b);\n",
                     '  log("rename(a, b)");\n  core::renameFile(a, b);\n',
                     "  /* QFile::rename */ const char r = 'r';\n",
                     "  int renamed = 0; zmienNazwe(renamed);\n"):
            with self.subTest(body=body):
                self.assertEqual(run({"ledger/sort.cpp": unit(body)}), [])

    def test_only_the_routine_body_calls_the_system(self):
        self.assertEqual(run({"platform/core/files.cpp": ROUTINE}), [])
        # The same body anywhere else, or another function of the routine's file, is named.
        elsewhere = run({"platform/dbase/files.cpp": ROUTINE})
        self.assertEqual([f.split(": ")[0] for f in elsewhere], ["platform/dbase/files.cpp:3"])
        beside = run({"platform/core/files.cpp": ROUTINE + "void kopiuj() {\n  ::rename(a, b);\n}\n"})
        self.assertEqual([f.split(": ")[0] for f in beside], ["platform/core/files.cpp:6"])

    def test_listed_files_and_the_list_kept_to_the_tree(self):
        own = {"platform/dbase/journal.cpp": "names itself before any row"}
        tree = {"platform/dbase/journal.cpp": unit("  std::rename(a, b);\n")}
        self.assertEqual(run(tree, own), [])
        self.assertEqual(run({"platform/dbase/journal.cpp": unit("  core::renameFile(a, b);\n")},
                             own),
                         ["platform/dbase/journal.cpp: listed as renaming by itself, but does "
                          "not; remove it from the list"])
        self.assertEqual(run({}, own),
                         ["platform/dbase/journal.cpp: listed as renaming by itself, but not "
                          "there; remove it from the list"])

    def test_tests_bench_and_fuzz_are_not_looked_at(self):
        tree = {f"{top}/ledger/sort_test.cpp": unit("  std::rename(a, b);\n")
                for top in ("tests", "bench", "fuzz")}
        self.assertEqual(run(tree), [])


if __name__ == "__main__":
    unittest.main()
