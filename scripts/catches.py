#!/usr/bin/env python3
"""The catches of the folders that feed a declaration that swallow a failure.

A figure of a declaration must not be decided by a failure nobody hears of: a table that could
not be read taken as empty, a setting that could not be read taken as its default. So in the
folders whose routines feed a declaration (FOLDERS) every catch handler either passes the
failure on or is named as a sound fallback. A handler passes the failure on when its body
  - throws (`throw;` or a failure of its own),
  - keeps it to be passed on later (std::current_exception, std::rethrow_exception,
    std::throw_with_nested),
  - hands it to the one mapping of a failure to what a user reads, or shows a message
    (ui::showFailure, ui::showError, ui::failureText, ui::errorText, ui::askRetry and the other
    message boxes of ui::), or
  - uses the failure it caught (names the variable of its declaration: e.what(), a list of
    faults, a failure handed to the caller); a cast to void (`(void)e`) is no use.
Any other handler returns or goes on with a value of its own. It passes when a comment beginning
with one of the two markers

    // Sound fallback: <why the default decides nothing>
    // Reported: <where the command tells the user of it>

stands on the catch line, on the line before it or on the first line of the handler's body. The
first names a default that is sound (a missing optional file, a cosmetic value, a text still
being typed); the second a handler that keeps the failure in the result its command shows (a list
of tables not opened, a count of rows not written, a message). The check prints each handler that
neither passes the failure on nor carries a marker, with the count per folder, and fails when
there is one. With --list it prints the named handlers too.

Not seen: a handler that uses its failure in a way that still decides a figure (writes e.what()
into a log nobody reads and goes on with a default), and a marker whose reason is not true. The
review of a change to a handler in these folders reads its marker against what the body does.
"""
import argparse
import os
import re
import sys

FOLDERS = ["vat_declarations", "income_tax", "zus", "payroll", "contracts", "assets", "data",
           "payroll_reports", "absences", "personnel", "invoicing"]
SOURCE_SUFFIXES = (".h", ".cpp")
MARKERS = ("Sound fallback:", "Reported:")

# A comment, or a literal that may hold what looks like code.
LEXEME = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                    r"'(?:\\.|[^'\\\n])*'", re.S)
CATCH = re.compile(r"\bcatch\s*\(")
# What in a handler's body passes the failure on.
PASSES_ON = re.compile(r"\bthrow\b|\bcurrent_exception\b|\brethrow_exception\b|"
                       r"\bthrow_with_nested\b|\bui\s*::\s*(?:show\w*|failureText|errorText|"
                       r"askRetry|askNetwork|error|warning|notice|info|messageBox|ask\w*)\s*\(")


def code_only(text):
    """The text with every comment and literal blanked to spaces (line ends kept), so braces and
    words inside them count for nothing and every offset keeps its line."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return LEXEME.sub(blank, text)


def closing(code, start, opening, close):
    """The offset just past the bracket that closes the one at `start`, or None."""
    depth = 0
    for i in range(start, len(code)):
        c = code[i]
        if c == opening:
            depth += 1
        elif c == close:
            depth -= 1
            if depth == 0:
                return i + 1
    return None


def caught_name(declaration):
    """The variable a handler's declaration names (`const db::Error& e` -> e), or None."""
    d = declaration.strip()
    if d == "...":
        return None
    m = re.search(r"([&*]|[\w>]\s)\s*([A-Za-z_]\w*)$", d)
    if not m or re.fullmatch(r"(?:const|volatile)\s*", d[:m.start(2)]):
        return None
    return m.group(2)


def handlers(text):
    """Each catch handler of a source text: (line of `catch`, its declaration, its body's code,
    line of its body's first line)."""
    code = code_only(text)
    found = []
    for m in CATCH.finditer(code):
        paren = m.end() - 1
        after = closing(code, paren, "(", ")")
        if after is None:
            continue
        declaration = code[paren + 1:after - 1]
        brace = code.find("{", after)
        if brace < 0 or code[after:brace].strip():
            continue
        end = closing(code, brace, "{", "}")
        if end is None:
            continue
        line = code.count("\n", 0, m.start()) + 1
        found.append((line, " ".join(declaration.split()), code[brace + 1:end - 1],
                      code.count("\n", 0, brace) + 1))
    return found


def passes_on(declaration, body):
    if PASSES_ON.search(body):
        return True
    name = caught_name(declaration)
    if name is None:
        return False
    # A failure cast away (`(void)e`) is not used: it is silenced.
    n = re.escape(name)
    used = re.sub(r"\(\s*void\s*\)\s*" + n + r"\b|\bstatic_cast\s*<\s*void\s*>\s*\(\s*" + n +
                  r"\s*\)", " ", body)
    return re.search(r"\b" + n + r"\b", used) is not None


def marked_lines(text):
    """The lines that carry a `//` comment beginning with a marker (a comment, not a literal)."""
    found = set()
    for m in LEXEME.finditer(text):
        t = m.group(0)
        if t.startswith("//") and t[2:].lstrip().startswith(MARKERS):
            found.add(text.count("\n", 0, m.start()) + 1)
    return found


def named(marked, line, body_line):
    """A handler named a sound fallback or a reported failure by a comment on its catch line,
    the line before or the first line of its body."""
    return bool(marked & {line - 1, line, body_line + 1})


def check(root, folders):
    """(unnamed handlers as "path:line: catch (decl)", named ones, count of unnamed per folder)."""
    unnamed, sound, counts = [], [], {}
    for folder in folders:
        counts[folder] = 0
        for d, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for f in sorted(files):
                if not f.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(d, f)
                with open(path, encoding="utf-8", errors="replace") as h:
                    text = h.read()
                marked = marked_lines(text)
                rel = os.path.relpath(path, root)
                for line, declaration, body, body_line in handlers(text):
                    if passes_on(declaration, body):
                        continue
                    where = f"{rel}:{line}: catch ({declaration})"
                    if named(marked, line, body_line):
                        sound.append(where)
                    else:
                        unnamed.append(where)
                        counts[folder] += 1
    return unnamed, sound, counts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--list", action="store_true", help="print the named fallbacks too")
    args = ap.parse_args()
    unnamed, sound, counts = check(args.root, FOLDERS)
    if args.list:
        for where in sound:
            print(f"{where}: named")
    for where in unnamed:
        print(f"{where}: swallows the failure; pass it on or name it "
              f"\"// {MARKERS[0]} <why>\" or \"// {MARKERS[1]} <where>\"", file=sys.stderr)
    if unnamed:
        print("unnamed fallbacks: " + ", ".join(f"{f} {n}" for f, n in counts.items() if n),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
