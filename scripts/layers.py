#!/usr/bin/env python3
"""The layering of the source folders, drawn from their includes.

Each source folder (platform/core, ..., data, app, kits, the subsystems, program) is one
library. Every include of a source file is resolved as the compiler does (beside the including
file first, then from the repository root), and the file it names decides the edges: the folder
graph has an edge A -> B when a file of A includes a file of B; the unit graph of a folder has
an edge a -> b when a file of unit a (a.h, a.cpp) includes b.h of the same folder. The check
fails when:
  - an include is not spelled as the path of a source folder's file from the repository root,
    in quotes: a header of the tree in <>, a path through "." or ".." (which reaches past the
    include root the compiler is given), a macro, a header at the root or under tests/ or
    bench/, or a file that is not there;
  - a folder includes a folder it does not link (the links come from CMake, one line
    "folder: used folders" per library, in the file given by --links);
  - a link goes against the layers: up, or between two subsystem folders other than the
    domain uses below;
  - the folder graph or the unit graph of a folder holds a circle, but the circles listed in
    KNOWN_CIRCLES, which wait for their cut; the list is a ratchet: a new circle, a known one
    grown, and a known one cut or shrunk while still listed as it was all fail.
Without --links it prints the folder graph drawn from the includes (the links CMake needs).
"""
import argparse
import os
import re
import sys

DIRECTIVE = re.compile(r'^[ \t]*#[ \t]*include(?:_next)?\b[ \t]*(.*)$', re.M)
# Folders at the root that hold no library (tests and benchmarks reach the tree from its root).
SKIP = {"tests", "bench", "scripts", "build", ".git", ".ci"}
SOURCE_SUFFIXES = (".h", ".cpp")

# Rank of every layer below the subsystems; the subsystems share one rank above them, and
# program/ stands on top. A folder may use only folders of a lower rank.
LOWER = ["platform/core", "platform/dbase", "platform/forms", "platform/reports", "data", "app",
         "kits"]
PROGRAM = "program"
# Among subsystems a use is a domain need: any subsystem picks from the ledger's card files
# (and the payroll side posts into the ledger), the payroll side and the declarations that
# settle its taxes make transfer orders through payments/.
SUBSYSTEM_USES = {
    "ledger": None,  # any subsystem
    "payments": {"payroll", "contracts", "payroll_reports", "income_tax", "zus",
                 "vat_declarations"},
    # the payroll side: lists, bills and the people they are for
    "personnel": {"payroll", "absences", "contracts", "payroll_reports", "income_tax", "zus"},
    "payroll": {"absences", "contracts", "payroll_reports", "income_tax", "zus"},
    "absences": {"payroll", "payroll_reports", "zus"},
    "contracts": {"payroll_reports", "income_tax", "zus"},
}

# Circles between units that are still there, each exactly as it stands. Inside the platform
# engines the units of one component use each other by design; the information printouts of
# ledger_reports read their form's texts (the form opens its printout).
KNOWN_CIRCLES = {
    "platform/core": [{"currency", "numfmt"}, {"file_name", "files"}],
    "platform/dbase": [{"append_batch", "codec", "dataset", "dbf", "expr", "key_index", "schema",
                        "table", "table_file", "unit_of_work"}],
    "platform/forms": [{"db_controls", "dialogs", "form", "messages", "test_driver",
                        "test_driver_fallback"}],
    "platform/reports": [{"fonts", "report"}, {"preview", "printing"}],
    "ledger_reports": [{"eM_dMcKs", "eM_dMcRe", "eM_iMies"}, {"eR_dRocz", "eR_iRocz"},
                       {"eT_dStru", "eT_iStru"}, {"eU_dKore", "eU_iKore"},
                       {"eU_dStru", "eU_iStru"}],
}


def folder_of(path):
    """The source folder a path from the root lies in, or None (the root, platform/ itself,
    tests/, bench/ and the other folders without a library)."""
    parts = path.split("/")
    if len(parts) < 2 or parts[0] in SKIP or parts[0].startswith(".") or parts[0] == "..":
        return None
    if parts[0] == "platform":
        return "/".join(parts[:2]) if len(parts) > 2 else None
    return parts[0]


def tree_files(root):
    """Every file under root (paths from it), build trees and hidden folders left out."""
    found = set()
    for d, dirs, files in os.walk(root):
        dirs[:] = [x for x in dirs if not x.startswith(("build", "."))]
        rel = os.path.relpath(d, root)
        for f in files:
            found.add(os.path.normpath(os.path.join(rel, f)))
    return found


def resolve(path, name, files):
    """The file (path from the root) that `#include "name"` in `path` reaches: beside the
    including file first, then from the root; None when neither holds it."""
    for base in (os.path.dirname(path), ""):
        target = os.path.normpath(os.path.join(base, name))
        if target in files:
            return target
    return None


def read_includes(path, text, files, tops):
    """[(line, spelling, resolved path or None, fault or None)] of one source file."""
    out = []
    for m in DIRECTIVE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        rest = m.group(1).split("//")[0].strip()
        if rest.startswith('"') and rest.count('"') >= 2:
            name = rest[1:rest.index('"', 1)]
            target = resolve(path, name, files)
            spelled = f'"{name}"'
            if target is None:
                fault = f"includes {spelled}, which is no file of the tree"
            elif folder_of(target) is None:
                fault = f"includes {spelled}, a file outside the source folders"
            elif target != name:
                fault = f'includes {spelled}; spell it as "{target}", its path from the root'
            else:
                fault = None
            out.append((line, spelled, target, fault))
        elif rest.startswith("<") and ">" in rest:
            name = rest[1:rest.index(">")]
            target = os.path.normpath(name)
            # Ours when it names a file or a folder at the root of the tree.
            if target not in files and target.split("/")[0] not in tops:
                continue
            if target not in files:
                target = None
            out.append((line, f"<{name}>", target,
                        f"includes <{name}>; a header of the tree is included in quotes"))
        else:
            out.append((line, rest, None,
                        f"includes {rest or 'nothing'}; name the header itself, in quotes"))
    return out


def read_sources(root):
    """({folder: {unit: [(file, spelling, resolved path or None)]}}, [fault]) of every source
    file under root, with the includes each file spells wrongly."""
    files = tree_files(root)
    tops = {f.split("/")[0] for f in files if "/" in f}
    units, faults = {}, []
    for path in sorted(files):
        fo = folder_of(path)
        if fo is None or not path.endswith(SOURCE_SUFFIXES):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as h:
            incs = read_includes(path, h.read(), files, tops)
        unit = os.path.splitext(os.path.basename(path))[0]
        entry = units.setdefault(fo, {}).setdefault(unit, [])
        for line, spelled, target, fault in incs:
            if fault:
                faults.append(f"{path}:{line}: {fault}")
            if target is not None:
                entry.append((path, spelled, target))
    return units, faults


def rank(fo):
    if fo in LOWER:
        return LOWER.index(fo)
    if fo == PROGRAM:
        return len(LOWER) + 1
    return len(LOWER)


def allowed(fo, to):
    """Whether folder `fo` may use folder `to`: only downwards, and among the subsystems only
    for a domain need."""
    if rank(to) != rank(fo):
        return rank(to) < rank(fo)
    if fo in LOWER or fo == PROGRAM or fo == to:
        return False
    users = SUBSYSTEM_USES.get(to, set())
    return users is None or fo in users


def circles(graph):
    """Every circle of `graph` ({node: set}) as one list per strongly connected component."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1 or v in graph.get(v, ()):
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def read_circles(path):
    """{folder: [set of units]} from a file of lines "folder: unit unit ..." ('#' comments)."""
    known = {}
    with open(path, encoding="utf-8") as h:
        for line in h:
            line = line.split("#")[0]
            if ":" in line:
                fo, rest = line.split(":", 1)
                known.setdefault(fo.strip(), []).append(set(rest.split()))
    return known


def circle_faults(fo, found, known):
    """The faults of a folder's unit circles against its known ones: a circle that is not
    listed as it stands, and a listed one that is no longer there as listed."""
    faults = []
    for c in found:
        if not any(set(c) <= k for k in known):
            faults.append(f"units of {fo}/ in a circle: " + " ".join(c))
    for k in known:
        # Standing as listed, or grown (which the circle itself reports).
        if any(set(c) >= k for c in found):
            continue
        now = [c for c in found if set(c) < k]
        was = " ".join(sorted(k))
        if now:
            faults.append(f"the known circle of {fo}/ {was} is now " +
                          "; ".join(" ".join(c) for c in now) + ": list it as it stands")
        else:
            faults.append(f"the known circle of {fo}/ {was} is cut: take it off the list")
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--links", help="the links CMake gives each folder")
    ap.add_argument("--circles", help="the known circles, in place of the script's own list")
    args = ap.parse_args()
    units, faults = read_sources(args.root)
    known = read_circles(args.circles) if args.circles else KNOWN_CIRCLES
    uses = {}  # folder -> {used folder: [(file, include)]}
    inner = {}  # folder -> {unit: set of units}
    for fo, us in units.items():
        inner[fo] = {u: set() for u in us}
        for unit, incs in us.items():
            for path, inc, target in incs:
                to = folder_of(target)
                if to is None:
                    continue  # outside the source folders, refused above
                if to != fo:
                    uses.setdefault(fo, {}).setdefault(to, []).append((path, inc))
                    continue
                other = os.path.splitext(os.path.basename(target))[0]
                if other != unit and other in us:
                    inner[fo][unit].add(other)
    if args.links:
        links = {}
        with open(args.links, encoding="utf-8") as h:
            for line in h:
                if ":" in line:
                    fo, rest = line.split(":", 1)
                    links[fo.strip()] = set(rest.split())
        for fo in sorted(uses):
            for to, where in sorted(uses[fo].items()):
                if to not in links.get(fo, set()):
                    path, inc = where[0]
                    faults.append(f"{path}: includes {inc} but {fo}/ does not link {to}/")
        for fo in sorted(links):
            for to in sorted(links[fo]):
                if not allowed(fo, to):
                    faults.append(f"{fo}/ links {to}/, which the layers do not allow")
    else:
        for fo in sorted(uses, key=lambda f: (rank(f), f)):
            print(f"{fo}: {' '.join(sorted(uses[fo], key=lambda f: (rank(f), f)))}")
    graph = {fo: set(to) for fo, to in uses.items()}
    for c in circles(graph):
        faults.append("folders in a circle: " + " ".join(c))
    for fo in sorted(set(inner) | set(known)):
        faults += circle_faults(fo, circles(inner.get(fo, {})), known.get(fo, []))
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
