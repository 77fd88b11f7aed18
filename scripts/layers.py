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
    grown, and a known one cut or shrunk while still listed as it was all fail;
  - a source folder holds a symbolic link (the include root would link to what it names).
A directive is read as the compiler reads it: after the comments, `%:` as `#`, and `#import`.
Without --links it prints the folder graph drawn from the includes (the links CMake needs).

With --opened the check judges what the compiler really opened in place of what the sources
spell: the headers each object of a target opened, as ninja's deps log (or, under another
generator, the object's .d file) records them. Every file of the tree an object opens comes
through the target's include root, is there the source folder's own file and no link to
another, and lies in the target's folder or one it links; only the object's own sources (the
.cpp files a unity source includes) and, for the moc output, its folder's headers are opened
from the tree itself. So no spelling and no link the reading above misses reaches another
folder. For an oracle's library (--folder tests/law or tests/law/<act>) every file of the tree
its objects opened is platform/core's or an oracle's (not a road's), whatever the spelling,
the macro or the name of the file that reached it.

Not seen here: a function of the program an oracle declares itself and calls. The build links
each oracle's objects, all of them, with platform/core alone (tests/CMakeLists.txt), and that
link fails on it.
"""
import argparse
import os
import re
import struct
import sys

# `%:` is the digraph of `#`; `#import` includes a file once.
DIRECTIVE = re.compile(r'^[ \t]*(?:#|%:)[ \t]*(?:include(?:_next)?|import)\b[ \t]*(.*)$', re.M)
# A comment, or a literal that may hold what looks like one.
LEXEME = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                    r"'(?:\\.|[^'\\\n])*'", re.S)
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
    "platform/dbase": [{"dbf", "schema", "table_file"}, {"append_batch", "table"}],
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


def without_comments(text):
    """The text as the compiler reads its directives: every comment one space (a comment over
    several lines keeps their ends, so lines keep their numbers), the literals as they are."""
    def blank(m):
        t = m.group(0)
        if t.startswith("//"):
            return " "
        if t.startswith("/*"):
            return " " + "\n" * t.count("\n")
        return t
    return LEXEME.sub(blank, text)


def skipped_folder(parent, name):
    """A hidden folder or a build tree, whatever its name (TOLMAR_BUILD_DIR may name any)."""
    return name.startswith(("build", ".")) or os.path.exists(
        os.path.join(parent, name, "CMakeCache.txt"))


def tree_files(root):
    """Every file under root (paths from it), build trees and hidden folders left out."""
    found = set()
    for d, dirs, files in os.walk(root):
        dirs[:] = [x for x in dirs if not skipped_folder(d, x)]
        rel = os.path.relpath(d, root)
        for f in files:
            found.add(os.path.normpath(os.path.join(rel, f)))
    return found


def link_faults(root):
    """A symbolic link in a source folder: the include root links each header by its name, so a
    link there would hand the folder's users whatever file it names."""
    faults = []
    for d, dirs, files in os.walk(root):
        dirs[:] = [x for x in dirs if not skipped_folder(d, x)]
        rel = os.path.relpath(d, root)
        for f in sorted(dirs + files):
            path = os.path.normpath(os.path.join(rel, f))
            if folder_of(path) is not None and os.path.islink(os.path.join(root, path)):
                faults.append(f"{path}: a symbolic link in a source folder; put the file itself "
                              "there")
    return faults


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
    text = without_comments(text)
    for m in DIRECTIVE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        rest = m.group(1).strip()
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
    units, faults = {}, link_faults(root)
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


def library_name(fo):
    """The target of a source folder, as CMake names it; tests/law/<act> is the oracle's."""
    if fo.rstrip("/") + "/" == LAW:
        return "tolmar_law"
    if fo.startswith(LAW):
        return "tolmar_law_" + fo[len(LAW):].split("/")[0]
    if fo == "platform/core":
        return "tolmar_platform_core"
    if fo == PROGRAM:
        return "tolmar"
    return "tolmar_" + fo.split("/")[-1]


def read_deps_log(path, wanted):
    """{output: [input]} of the outputs in `wanted` from ninja's deps log (format 3 or 4), the
    last record of each standing. The log is only read, never mended: ninja appends to it while
    the build runs, and a record it is writing now is cut short at the end and passed over."""
    with open(path, "rb") as h:
        data = h.read()
    head = b"# ninjadeps\n"
    if not data.startswith(head) or len(data) < len(head) + 4:
        raise SystemExit(f"{path}: not a deps log of ninja")
    version = struct.unpack_from("<i", data, len(head))[0]
    if version not in (3, 4):
        raise SystemExit(f"{path}: a deps log of version {version}, which the check cannot read")
    stamp = 8 if version == 4 else 4
    names, deps, at = [], {}, len(head) + 4
    while at + 4 <= len(data):
        size = struct.unpack_from("<I", data, at)[0]
        body, at = at + 4, at + 4 + (size & 0x7FFFFFFF)
        if at > len(data):
            break
        if size & 0x80000000:
            out = struct.unpack_from("<i", data, body)[0]
            count = ((size & 0x7FFFFFFF) - 4 - stamp) // 4
            deps[out] = struct.unpack_from(f"<{count}i", data, body + 4 + stamp)
        else:
            names.append(data[body:at - 4].rstrip(b"\0").decode("utf-8", "replace"))
    found = {}
    for out, ins in deps.items():
        if out < len(names) and names[out] in wanted:
            found[names[out]] = [names[i] for i in ins if i < len(names)]
    return found


def read_depfile(path):
    """The inputs a make-style dependency file (.d) names."""
    with open(path, encoding="utf-8", errors="replace") as h:
        text = h.read().replace("\\\n", " ")
    rule = text.split("\n\n")[0]
    _, _, rest = rule.partition(": ")
    return [p.replace("\\ ", " ") for p in re.findall(r"(?:\\ |[^\s])+", rest)]


def opened_files(build, objects):
    """{object: [file]} of what the compiler opened for each object (paths from the build
    folder), from ninja's deps log, or from each object's .d file where the log has none."""
    log = os.path.join(build, ".ninja_deps")
    found = read_deps_log(log, set(objects)) if os.path.exists(log) else {}
    for o in objects:
        if o not in found and os.path.exists(os.path.join(build, o + ".d")):
            found[o] = read_depfile(os.path.join(build, o + ".d"))
    return found


def compiled_sources(build, obj, src):
    """The files of the tree an object compiles (paths from `src`): the source of its name, or
    the .cpp files the unity source it is made from includes."""
    name = os.path.join(build, obj[:-2])
    if "/Unity/" in obj and os.path.exists(name):
        with open(name, encoding="utf-8", errors="replace") as h:
            return {os.path.relpath(os.path.realpath(p), src)
                    for p in re.findall(r'^#include "([^"]+)"', h.read(), re.M)}
    m = re.match(r"^(.*?)CMakeFiles/[^/]+\.dir/(.*)$", obj[:-2])
    return {m.group(1) + m.group(2)} if m else {obj[:-2]}


def oracle_file(path):
    """Whether a path from the root is a file an oracle of the acts may open: platform/core's,
    or the oracles' own under tests/law/ (not their roads')."""
    if path.startswith("platform/core/"):
        return True
    return path.startswith(LAW) and LAW_ROADS not in path[len(LAW):].split("/")[:-1]


def read_opened(root, build, objects):
    """(source root, build folder, {object: [file opened]}, faults of objects without a record),
    the objects as paths from the build folder."""
    src, build = os.path.realpath(root), os.path.realpath(build)
    objects = [os.path.relpath(os.path.realpath(o), build) for o in objects]
    found = opened_files(build, objects)
    faults = [f"{obj}: no record of the files its compile opened; build it again"
              for obj in objects if obj not in found]
    return src, build, found, faults


def tree_files_opened(src, build, include, obj, opened, in_root=lambda rel: rel):
    """([(path from the root, its path in the include root or None)], faults) of the files of
    the tree among those `obj` opened: through the include root (a link there that is not the
    file it names is a fault; `in_root` maps a path in the root to the file it stands for) or
    from the tree itself. Generated files and system headers are left out."""
    files, faults = [], []
    for p in opened:
        path = os.path.normpath(os.path.join(build, p))
        if path.startswith(include + os.sep):
            rel = in_root(os.path.relpath(path, include))
            real = os.path.relpath(os.path.realpath(path), src)
            if real != rel:
                faults.append(f"{obj}: opened {rel}, a link to {real}")
            files.append((real, rel))
        elif not path.startswith(build + os.sep) and path.startswith(src + os.sep):
            files.append((os.path.relpath(os.path.realpath(path), src), None))
    return files, faults


def law_opened_faults(root, build, fo, objects):
    """The faults of what the objects of an oracle's library (folder `fo` under tests/law)
    opened: every file of the tree is platform/core's or an oracle's, reached through the
    oracles' include root as that file itself, or beside the including file."""
    src, build, found, faults = read_opened(root, build, objects)
    include = os.path.join(build, "include", "tolmar_law")
    for obj in found:
        files, link_faults_ = tree_files_opened(
            src, build, include, obj, found[obj],
            lambda rel: rel if rel.startswith("platform/") else "tests/" + rel)
        faults += link_faults_
        for real, _ in files:
            if not oracle_file(real):
                faults.append(f"{obj}: an oracle of the acts ({fo}/) opened {real}; it opens "
                              "nothing of the program above platform/core")
    return faults


def opened_faults(root, build, target, fo, objects, links):
    """The faults of what the objects of `target` (the library of folder `fo`; paths from the
    current folder) opened."""
    src, build, found, faults = read_opened(root, build, objects)
    include = os.path.join(build, "include", target)
    for obj in found:
        own = compiled_sources(build, obj, src)
        moc = f"/{target}_autogen/" in obj
        files, link_faults_ = tree_files_opened(src, build, include, obj, found[obj])
        faults += link_faults_
        for real, in_root in files:
            if in_root is None:
                if real in own or (moc and folder_of(real) == fo and real.endswith(".h")):
                    continue
                faults.append(f"{obj}: opened {real} past the include root: include it as "
                              f'"{real}", spelled plainly')
            to = folder_of(real)
            if to is not None and to != fo and to not in links.get(fo, set()):
                faults.append(f"{obj}: opened {real} but {fo}/ does not link {to}/")
        faults += global_header_faults(src, fo, obj, own, moc, found[obj], build)
    return faults


def global_header_faults(src, fo, obj, own, moc, opened, build):
    """In a folder on a declaration's path, an object that opened a header of the globals
    (scripts/globals.py GLOBAL_HEADERS) compiles only units that may open it: windows, listed
    commands, data modules. Whatever reached the header (an include of another header, a
    macro, an alias, a default argument) the object opened it."""
    import globals as g
    if fo not in g.FOLDERS or moc:
        return []
    reached = sorted({os.path.relpath(os.path.realpath(os.path.normpath(os.path.join(build, p))),
                                      src) for p in opened} & set(global_header_files(src)))
    if not reached:
        return []
    windows = window_units_of(src)
    others = sorted(u for u in own if os.path.splitext(u)[0] not in windows)
    if not others:
        return []
    whom = others[0] if len(others) == 1 else "one of " + ", ".join(others)
    return [f"{obj}: opened {', '.join(reached)}, which give the globals, for {whom}: only a "
            "window, a listed command or a data module opens them; "
            "hand its routine the tables and values it needs (or, for a unit newly made a "
            "window, run cmake again so that it compiles beside the windows)"]


_WINDOWS = {}


def window_units_of(src):
    import globals as g
    if src not in _WINDOWS:
        _WINDOWS[src] = g.window_units(src)
    return _WINDOWS[src]


def global_header_files(src):
    import globals as g
    data = os.path.join(src, "data")
    return [f"data/{f}" for f in os.listdir(data) if g.GLOBAL_HEADERS.match(f"data/{f}")] \
        if os.path.isdir(data) else []


def read_links(path):
    links = {}
    with open(path, encoding="utf-8") as h:
        for line in h:
            if ":" in line:
                fo, rest = line.split(":", 1)
                links[fo.strip()] = set(rest.split())
    return links


# The oracles of the acts (tests/law/<act>/) are written from the acts apart from the program,
# so that they cannot share its mistakes: they include nothing but platform/core, each other and
# the standard and test libraries. Only their roads (tests/law/<act>/drogi/), which enter the
# generated cases into the program, reach the program's folders.
LAW = "tests/law/"
LAW_ROADS = "drogi"


def law_faults(root):
    """Every include of an oracle's file that reaches past platform/core and the oracles."""
    files = tree_files(root)
    tops = {f.split("/")[0] for f in files if "/" in f}
    faults = []
    for path in sorted(files):
        # Every file, whatever its name ends with: an oracle may include a ".inc" or ".ipp".
        if not path.startswith(LAW):
            continue
        if LAW_ROADS in path[len(LAW):].split("/")[:-1]:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as h:
            text = without_comments(h.read())
        for m in DIRECTIVE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            rest = m.group(1).strip()
            if rest.startswith('"') and rest.count('"') >= 2:
                name = rest[1:rest.index('"', 1)]
                target = None
                for base in (os.path.dirname(path), "tests", ""):
                    t = os.path.normpath(os.path.join(base, name))
                    if t in files:
                        target = t
                        break
                if target is None or not oracle_file(target):
                    faults.append(f"{path}:{line}: an oracle of the acts includes \"{name}\"; it "
                                  "includes nothing of the program above platform/core")
            elif rest.startswith("<") and ">" in rest:
                name = os.path.normpath(rest[1:rest.index(">")])
                if name.split("/")[0] in tops and not oracle_file(name):
                    faults.append(f"{path}:{line}: an oracle of the acts includes <{name}>; it "
                                  "includes nothing of the program above platform/core")
            else:
                faults.append(f"{path}:{line}: includes {rest or 'nothing'}; name the header "
                              "itself, in quotes")
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--links", help="the links CMake gives each folder")
    ap.add_argument("--circles", help="the known circles, in place of the script's own list")
    ap.add_argument("--opened", nargs="+", metavar="OBJECT",
                    help="judge what the compiler opened for these objects of --folder")
    ap.add_argument("--folder", help="the source folder whose library the objects make")
    ap.add_argument("--build", help="the build folder (its deps log and include roots)")
    args = ap.parse_args()
    if args.opened:
        if not (args.links and args.folder and args.build):
            ap.error("--opened needs --links, --folder and --build")
        if args.folder.rstrip("/") + "/" == LAW or args.folder.startswith(LAW):
            faults = law_opened_faults(args.root, args.build, args.folder, args.opened)
        else:
            faults = link_faults(args.root) + opened_faults(
                args.root, args.build, library_name(args.folder), args.folder, args.opened,
                read_links(args.links))
        for f in faults:
            print(f, file=sys.stderr)
        return 1 if faults else 0
    units, faults = read_sources(args.root)
    faults += law_faults(args.root)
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
        links = read_links(args.links)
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
