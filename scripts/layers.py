#!/usr/bin/env python3
"""The layering of the source folders, drawn from their includes.

Each source folder (platform/core, ..., data, app, kits, the subsystems, program) is one
library. The folder graph has an edge A -> B when a file of A includes "B/...". The unit graph
of a folder has an edge a -> b when a file of unit a (a.h, a.cpp) includes b.h of the same
folder. The check fails when:
  - a folder includes a folder it does not link (the links come from CMake, one line
    "folder: used folders" per library, in the file given by --links);
  - a link goes against the layers: up, or between two subsystem folders other than the
    domain uses below;
  - the folder graph or the unit graph of a folder holds a circle (but the circles listed in
    KNOWN_CIRCLES, which wait for their cut: a new circle, or a known one grown, fails).
Without --links it prints the folder graph drawn from the includes (the links CMake needs).
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SKIP = {"tests", "bench", "scripts", "build", ".git", ".ci"}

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
    "payroll": {"absences", "contracts", "payroll_reports", "income_tax", "zus", "maintenance"},
    "absences": {"payroll", "payroll_reports", "zus"},
    "contracts": {"payroll_reports", "income_tax", "zus"},
}

# Circles between units that are still there. Inside the platform engines the units of one
# component use each other by design; the information printouts of ledger_reports read their
# form's texts (the form opens its printout).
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
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else None


def read_sources(root):
    """{folder: {unit: [included paths]}} of every source folder under root."""
    units = {}
    for d, dirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        if rel == ".":
            dirs[:] = [x for x in dirs if x not in SKIP and not x.startswith(("build", "."))]
            continue
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.normpath(os.path.join(rel, f))
            fo = folder_of(path)
            if fo is None:
                continue
            with open(os.path.join(d, f), encoding="utf-8", errors="replace") as h:
                incs = INCLUDE.findall(h.read())
            unit = os.path.splitext(f)[0]
            units.setdefault(fo, {}).setdefault(unit, []).extend(
                (path, i) for i in incs)
    return units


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--links", help="the links CMake gives each folder")
    args = ap.parse_args()
    units = read_sources(args.root)
    uses = {}  # folder -> {used folder: [(file, include)]}
    inner = {}  # folder -> {unit: set of units}
    for fo, us in units.items():
        inner[fo] = {u: set() for u in us}
        for unit, incs in us.items():
            for path, inc in incs:
                to = folder_of(inc)
                if to is None or to not in units:
                    continue
                if to != fo:
                    uses.setdefault(fo, {}).setdefault(to, []).append((path, inc))
                    continue
                target = os.path.splitext(os.path.basename(inc))[0]
                if target != unit and target in us:
                    inner[fo][unit].add(target)
    faults = []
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
                    faults.append(f'{path}: includes "{inc}" but {fo}/ does not link {to}/')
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
    for fo in sorted(inner):
        for c in circles(inner[fo]):
            if any(set(c) <= k for k in KNOWN_CIRCLES.get(fo, [])):
                continue
            faults.append(f"units of {fo}/ in a circle: " + " ".join(c))
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
