#!/usr/bin/env python3
"""Every rename of the program goes through core::renameFile (or core::renameFiles).

A file that takes a table's name before its writes reached the disk may, after a power failure,
stand under that name empty or cut short, and a new name not yet in its folder's blocks may be
gone. The routine flushes each file before its rename and the folders after, so a call of it is
sound whatever the caller flushed; any other way to rename is refused, whatever flush or comment
stands near it: in the program's sources (outside tests/, bench/ and fuzz/) the check names each
word of the code (comments and literals do not count) that renames by another way:
  - `rename`, whichever its spelling: bare, `::rename`, `std::rename`, `std::filesystem::rename`,
    `fs::rename`, `QFile::rename`, `QDir::rename`, a member `.rename(` or `->rename(`, or the name
    taken as a pointer (`&::rename`);
  - `renameat`, `renameat2`, `SYS_rename...` (a system call by number), `MoveFile...`,
    `ReplaceFile...`;
  - `#define`d names that stand for one of them count as the word itself.
Only the body of core::renameFiles in platform/core/files.cpp calls `::rename`. A file listed in
OWN_RENAMES renames by itself for the reason given; the list only shrinks, and a listed file that
no longer renames so fails too.

Not seen: a rename through a name the code builds at run time (dlsym of a literal, a command
line for a shell such as "mv"), and a hard link followed by an unlink (`link`, `linkat`): review
covers those, as it covers any new call of std::system or dlsym.

    renames.py ROOT
"""
import os
import re
import sys

SKIPPED = ("tests", "bench", "fuzz", "build", "third_party")
# Any word that renames by another way than the routine.
OTHER_RENAME = re.compile(r"\b(?:rename|renameat2?|SYS_rename\w*|MoveFile\w*|ReplaceFile\w*)\b")
# The routine: its body alone calls the system's rename.
ROUTINE_FILE = "platform/core/files.cpp"
ROUTINE = re.compile(r"\bvoid\s+renameFiles\s*\(")
# Files that rename by themselves, each with its reason.
OWN_RENAMES = {
    "platform/dbase/journal_file.cpp":
        "a new journal takes its name before any row is written to it; the unit of work flushes "
        "it with its folder before a table is written, or not at all when the firm chose speed",
}
# A comment, or a literal that may hold what looks like code.
LEXEME = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                    r"'(?:\\.|[^'\\\n])*'", re.S)


def code_only(text):
    """The text with every comment and literal blanked to spaces (line ends kept)."""
    return LEXEME.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def routine_body(code):
    """(start, end) of the body of core::renameFiles in `code`, or None."""
    m = ROUTINE.search(code)
    if not m:
        return None
    brace = code.find("{", m.end())
    depth = 0
    for i in range(brace, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return brace, i
    return None


def check_file(path, rel):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code = code_only(text)
    lines = text.split("\n")
    body = routine_body(code) if rel == ROUTINE_FILE else None
    found = []
    for m in OTHER_RENAME.finditer(code):
        if body and body[0] < m.start() < body[1]:
            continue
        line = code.count("\n", 0, m.start())
        found.append(f"{rel}:{line + 1}: renames by another way than core::renameFile, which "
                     f"flushes the file before and its folder after: {lines[line].strip()}")
    return found


def check(root, own=None):
    """The faults of the tree under root: each other rename, and each listed file that no longer
    renames by itself or is not there."""
    own = OWN_RENAMES if own is None else own
    faults, seen = [], set()
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith(".")]
        dirs[:] = sorted(d for d in dirs if not d.startswith(("build", ".")))
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            found = check_file(path, rel)
            if rel in own:
                seen.add(rel)
                if not found:
                    faults.append(f"{rel}: listed as renaming by itself, but does not; remove it "
                                  "from the list")
                continue
            faults += found
    for rel in sorted(set(own) - seen):
        faults.append(f"{rel}: listed as renaming by itself, but not there; remove it from the "
                      "list")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n")[-1].strip())
        return 2
    faults = check(argv[1])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
