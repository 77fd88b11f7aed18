#!/usr/bin/env python3
"""Every rename in the program's sources has a flush of what it renames before it.

A file that takes a table's name by a rename before its writes reached the disk may, after a
power failure, stand under that name empty or cut short once anything flushes the folder (the
next save does). For each rename of the program (core::renameFile, std::filesystem::rename,
::rename, std::rename) outside tests/, bench/ and fuzz/, the function it stands in must call a
flush before it (a table's or file's flush, fsync, fdatasync, a batch of flushes, or a routine
that copies or writes a file flushed), or the comment on the lines just above the rename must
say where its file was flushed (it speaks of a flush). Prints each rename without one and exits
1; exits 0 when there is none.

    renames.py ROOT
"""
import os
import re
import sys

SKIPPED = ("tests", "bench", "fuzz", "build", "third_party")
RENAME = re.compile(
    r"(?<![\w.>])(?:core::renameFile|renameFile|fs::rename|std::filesystem::rename|std::rename|::rename)\s*\(")
# The rename routine itself: its callers are the renames.
DEFINITION = re.compile(r"\bvoid\s+renameFile\s*\([^)]*\)\s*$")
FLUSH = re.compile(
    r"\b(?:\w*[Ff]lush\w*|fsync|fdatasync|syncFoldersOf|utrwal\w*|kopiujBaz[ey]|copyFiles?|writeFile)\s*\(")


def blank_literals(text):
    """The text with comments and string or character literals blanked (lines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' and text[max(0, i - 1)] == "R":
            m = re.match(r'"([^(\s]*)\(', text[i:])
            end = text.find(")" + (m.group(1) if m else "") + '"', i)
            j = n if end < 0 else end + len(m.group(1) if m else "") + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + '"')
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def enclosing_start(code, pos):
    """Where the outermost block around `pos` that is not a namespace, class or struct opens."""
    stack = []  # (offset, is_scope)
    for m in re.finditer(r"[{}]", code[:pos]):
        if m.group() == "{":
            head = code[max(0, m.start() - 300):m.start()]
            head = head[max(head.rfind(";"), head.rfind("}"), head.rfind("{")) + 1:]
            scope = re.search(r"\b(namespace|class|struct|union|enum)\b[^()]*$", head) is not None
            stack.append((m.start(), scope))
        elif stack:
            stack.pop()
    for offset, scope in stack:
        if not scope:
            return offset
    return 0


def comment_above(lines, index):
    """The comment lines directly above line `index` (0-based), joined."""
    said = []
    i = index - 1
    while i >= 0 and lines[i].strip().startswith("//"):
        said.append(lines[i])
        i -= 1
    return "\n".join(said)


def check_file(path, rel):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code = blank_literals(text)
    lines = text.split("\n")
    found = []
    for m in RENAME.finditer(code):
        line = code.count("\n", 0, m.start())
        if re.search(r"\bvoid\s+$", code[code.rfind("\n", 0, m.start()) + 1:m.start()]):
            continue  # the routine's declaration or definition, no call
        start = enclosing_start(code, m.start())
        if DEFINITION.search(code[max(0, start - 300):start]):
            continue
        before = code[start:m.start()]
        if FLUSH.search(before):
            continue
        if re.search(r"flush", comment_above(lines, line), re.IGNORECASE):
            continue
        found.append("%s:%d: a rename with no flush before it: %s" % (rel, line + 1, lines[line].strip()))
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n")[-1].strip())
        return 2
    root = argv[1]
    found = []
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith(".")]
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                found += check_file(path, os.path.relpath(path, root))
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
