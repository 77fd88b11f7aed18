#!/usr/bin/env python3
"""scripts/layers.py over small trees built in a temporary folder: the spellings of an include
it refuses in a source folder, the includes it lets through, its list of known circles as a
ratchet, and what it makes of the files the compiler opened for a small library compiled as
the build compiles one (an include root of links, ninja's deps log, unity sources)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "layers.py")

LINKS = """platform/core:
kits: platform/core
ledger: platform/core kits
payroll: platform/core kits ledger
"""

# A sound tree: every include spelled from the root, a use of each link, and one circle
# between the units of ledger/ that the circle list names.
TREE = {
    "platform/core/text.h": "#pragma once\n#include <string>\n",
    "kits/postep.h": '#pragma once\n#include "platform/core/text.h"\n',
    "ledger/konto.h": '#pragma once\n#include "kits/postep.h"\n#include "ledger/obroty.h"\n',
    "ledger/obroty.h": '#pragma once\n#include "ledger/konto.h"\n',
    "ledger/konto.cpp": '#include "ledger/konto.h"\n#include <QString>\n',
    "payroll/lista.h": '#pragma once\n#include "ledger/konto.h"\n',
    "config.h": "#pragma once\n",
    "tests/fixtures/firma.h": "#pragma once\n",
    "tests/ledger/konto_test.cpp": '#include "../../payroll/lista.h"\n',
    "bench/ledger_konto.cpp": '#include <payroll/lista.h>\n',
}
CIRCLES = "ledger: konto obroty\n"


class Link(str):
    """A file of a tree that is a symbolic link to this path (relative to the link)."""


def write_tree(root, tree):
    for path, text in tree.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        if isinstance(text, Link):
            os.symlink(text, os.path.join(root, path))
            continue
        with open(os.path.join(root, path), "w", encoding="utf-8") as h:
            h.write(text)


def check(root, *options):
    """The script over the tree in root with the links of LINKS: (exit status, its faults)."""
    with open(os.path.join(root, "links.txt"), "w", encoding="utf-8") as h:
        h.write(LINKS)
    p = subprocess.run([sys.executable, SCRIPT, root, "--links", os.path.join(root, "links.txt")] +
                       list(options), capture_output=True, text=True)
    return p.returncode, p.stderr


def run(tree, circles=CIRCLES):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, tree)
        with open(os.path.join(root, "circles.txt"), "w", encoding="utf-8") as h:
            h.write(circles)
        return check(root, "--circles", os.path.join(root, "circles.txt"))


def with_file(path, text, tree=TREE):
    tree = dict(tree)
    tree[path] = text
    return tree


class Includes(unittest.TestCase):
    def test_sound_tree_passes(self):
        # tests/ and bench/ reach the tree as they like; only the source folders are checked.
        self.assertEqual(run(TREE), (0, ""))

    def test_refused_spellings(self):
        # (include line in ledger/wybor.cpp, what the fault names)
        cases = [
            ("#include <payroll/lista.h>", "<payroll/lista.h>"),
            ("#include <kits/postep.h>", "<kits/postep.h>"),
            ('#include "../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('#include "./payroll/lista.h"', '"payroll/lista.h", its path'),
            ('#include "kits/../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('#include "../kits/postep.h"', '"kits/postep.h", its path'),
            ('#include "konto.h"', '"ledger/konto.h", its path'),
            ("#define NAGLOWEK \"kits/postep.h\"\n#include NAGLOWEK", "NAGLOWEK"),
            ('#include "config.h"', "outside the source folders"),
            ('#include "tests/fixtures/firma.h"', "outside the source folders"),
            ('#include "../tests/fixtures/firma.h"', "outside the source folders"),
            ('#include "ledger/brak.h"', "no file of the tree"),
            # Spellings the compiler reads as an include all the same.
            ('#/**/include "../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('%:include "../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('#import "../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('/* wybór */ #include "../payroll/lista.h"', '"payroll/lista.h", its path'),
            ('/* wybór\n */ #include "../payroll/lista.h"', '"payroll/lista.h", its path'),
        ]
        for line, named in cases:
            with self.subTest(line=line):
                rc, err = run(with_file("ledger/wybor.cpp", line + "\n"))
                self.assertEqual(rc, 1)
                self.assertIn("ledger/wybor.cpp:", err)
                self.assertIn(named, err)

    def test_sideways_include_of_any_spelling_is_an_edge(self):
        # The resolved file decides the folder, so the spelling hides no use of payroll/.
        for line in ['#include "payroll/lista.h"', '#include "../payroll/lista.h"',
                     '#include "./payroll/lista.h"', '#include "kits/../payroll/lista.h"',
                     "#include <payroll/lista.h>"]:
            with self.subTest(line=line):
                rc, err = run(with_file("ledger/wybor.cpp", line + "\n"))
                self.assertEqual(rc, 1)
                self.assertIn("ledger/ does not link payroll/", err)


    def test_comment_or_literal_hides_no_include_and_makes_none(self):
        # An include inside a comment or a literal is none; one after a comment is read.
        text = ('// #include "../payroll/lista.h"\n/* #include "../payroll/lista.h" */\n'
                'const char* a = "/*"; // */\nconst char* b = R"(#include "../x.h")";\n'
                '#include "kits/postep.h" // wybór\n')
        self.assertEqual(run(with_file("ledger/wybor.cpp", text)), (0, ""))

    def test_link_in_source_folder_refused(self):
        rc, err = run(with_file("ledger/alias.h", Link("../payroll/lista.h")))
        self.assertEqual(rc, 1)
        self.assertIn("ledger/alias.h: a symbolic link in a source folder", err)


# A library the compiler can build: ledger/ linking kits/ and platform/core, payroll/ beside it.
BUILT = {
    "platform/core/text.h": "#pragma once\nint tekst();\n",
    "kits/postep.h": '#pragma once\n#include "platform/core/text.h"\n',
    "ledger/konto.h": '#pragma once\n#include "kits/postep.h"\nint konto();\n',
    "ledger/konto.cpp": '#include "ledger/konto.h"\nint konto() { return 1; }\n',
    "ledger/wybor.cpp": '#include "kits/postep.h"\n',
    "payroll/lista.h": '#pragma once\n#include "ledger/konto.h"\nint lista();\n',
    "payroll/lista.cpp": '#include "payroll/lista.h"\n',
}
COMPILER = shutil.which("c++")
NINJA = shutil.which("ninja")


def compile_command(target):
    """The compile of an object against the include root of `target`, its depfile beside it."""
    return (f"{COMPILER} -std=c++20 -w -Iinclude/{target} -MD -MT $out -MF $out.d "
            "-c $in -o $out")


def ninja_build(build, target, builds):
    """Compiles each (object, source) of `builds` in `build` by ninja, which keeps what each
    compile opened in its deps log."""
    with open(os.path.join(build, "build.ninja"), "w") as h:
        h.write(f"rule cxx\n  command = {compile_command(target)}\n  depfile = $out.d\n"
                "  deps = gcc\n")
        h.writelines(f"build {o}: cxx {s}\n" for o, s in builds)
    subprocess.run([NINJA, "-C", build, "-j", "1"], check=True, capture_output=True)


def compile_ledger(root, tree, unity=False, ninja=True):
    """Builds ledger/'s sources in root/build as CMake's build does: against an include root of
    links to the headers of ledger/ and its uses, with the depfile ninja keeps in its deps log
    (or the .d file left beside each object). Returns the objects, from the build folder."""
    write_tree(root, tree)
    build = os.path.join(root, "build")
    links = {l.split(":")[0]: l.split(":")[1].split() for l in LINKS.splitlines()}
    for fo in ["ledger"] + links["ledger"]:
        os.makedirs(os.path.join(build, "include", "tolmar_ledger", fo))
        for f in os.listdir(os.path.join(root, fo)):
            if f.endswith(".h"):
                os.symlink(os.path.join(root, fo, f),
                           os.path.join(build, "include", "tolmar_ledger", fo, f))
    sources = sorted(os.path.join(root, p) for p in tree if p.startswith("ledger/") and
                     p.endswith(".cpp"))
    objdir = os.path.join(build, "CMakeFiles", "tolmar_ledger.dir")
    if unity:
        os.makedirs(os.path.join(objdir, "Unity"))
        with open(os.path.join(objdir, "Unity", "unity_0_cxx.cxx"), "w") as h:
            h.write("/* generated by CMake */\n\n" +
                    "".join(f'#include "{s}"\n\n' for s in sources))
        builds = [("CMakeFiles/tolmar_ledger.dir/Unity/unity_0_cxx.cxx.o",
                   "CMakeFiles/tolmar_ledger.dir/Unity/unity_0_cxx.cxx")]
    else:
        builds = [("CMakeFiles/tolmar_ledger.dir/" + os.path.relpath(s, root) + ".o", s)
                  for s in sources]
    command = compile_command("tolmar_ledger")
    if ninja:
        ninja_build(build, "tolmar_ledger", builds)
    else:
        for o, s in builds:
            os.makedirs(os.path.dirname(os.path.join(build, o)), exist_ok=True)
            subprocess.run(command.replace("$out", o).replace("$in", s), shell=True, cwd=build,
                           check=True)
    return [o for o, _ in builds]


def opened(tree, unity=False, ninja=True):
    with tempfile.TemporaryDirectory() as root:
        build = os.path.join(root, "build")
        objects = compile_ledger(root, tree, unity, ninja)
        return check(root, "--build", build, "--folder", "ledger", "--opened",
                     *[os.path.join(build, o) for o in objects])


def with_built(path, text):
    return with_file(path, text, BUILT)


@unittest.skipUnless(COMPILER and NINJA, "needs a C++ compiler and ninja")
class Oracles(unittest.TestCase):
    """An oracle of the acts includes platform/core, the oracles and outside libraries only;
    its roads reach the program."""

    def test_oracle_of_core_and_oracles_passes(self):
        tree = with_file("tests/law/vat/wyrocznia.h",
                         '#pragma once\n#include "platform/core/text.h"\n'
                         '#include "law/pokrycie.h"\n#include <rapidcheck.h>\n')
        tree["tests/law/pokrycie.h"] = "#pragma once\n#include <string>\n"
        tree["tests/law/vat/drogi/rejestr.cpp"] = ('#include "law/vat/wyrocznia.h"\n'
                                                   '#include "ledger/konto.h"\n')
        self.assertEqual(run(tree), (0, ""))

    def test_oracle_reaching_the_program_refused(self):
        cases = ['#include "ledger/konto.h"', "#include <kits/postep.h>",
                 '#include "../../../ledger/konto.h"', '#include "fixtures/firma.h"',
                 '#include "tests/fixtures/firma.h"', '#include "drogi/rejestr.h"']
        for line in cases:
            with self.subTest(line=line):
                tree = with_file("tests/law/vat/art19a.cpp", line + "\n")
                tree["tests/law/vat/drogi/rejestr.h"] = "#pragma once\n"
                rc, err = run(tree)
                self.assertEqual(rc, 1)
                self.assertIn("tests/law/vat/art19a.cpp:1: an oracle of the acts", err)

    def test_every_file_of_an_oracle_read_whatever_its_name(self):
        # A file the oracle includes by any name is read as its sources are.
        for name in ("stawki.inc", "stawki.ipp", "stawki", "stawki.txt"):
            with self.subTest(name=name):
                tree = with_file("tests/law/vat/art19a.cpp", f'#include "{name}"\n')
                tree[f"tests/law/vat/{name}"] = '#include "ledger/konto.h"\n'
                rc, err = run(tree)
                self.assertEqual(rc, 1)
                self.assertIn(f"tests/law/vat/{name}:1: an oracle of the acts", err)


# An oracle the compiler can build: tests/law/vat/ over platform/core and the oracles' headers.
ORACLE = {
    **BUILT,
    "tests/law/pokrycie.h": "#pragma once\nint pokrycie();\n",
    "tests/law/vat/akt.h": '#pragma once\n#include "platform/core/text.h"\nint akt();\n',
    "tests/law/vat/akt.cpp": '#include "law/vat/akt.h"\n#include "law/pokrycie.h"\n',
    # What an oracle must not reach; each stands alone, so that its compile succeeds.
    "ledger/saldo.h": "#pragma once\nint saldo();\n",
    "tests/law/vat/drogi/rejestr.h": "#pragma once\nint rejestr();\n",
    "tests/fixtures/firma.h": "#pragma once\nint firma();\n",
}


def compile_oracle(root, tree):
    """Builds tests/law/vat/'s sources in root/build as CMake's build does: against the
    oracles' include root (platform/core and the oracles' headers, not the roads'), each object
    under tests/CMakeFiles/. Returns the objects, from the build folder."""
    write_tree(root, tree)
    build = os.path.join(root, "build")
    law = os.path.join(build, "include", "tolmar_law")
    for path in tree:
        if path.endswith(".h") and (path.startswith("platform/core/") or
                                    (path.startswith("tests/law/") and "/drogi/" not in path)):
            inside = path[len("tests/"):] if path.startswith("tests/") else path
            os.makedirs(os.path.dirname(os.path.join(law, inside)), exist_ok=True)
            os.symlink(os.path.join(root, path), os.path.join(law, inside))
    builds = [("tests/CMakeFiles/tolmar_law_vat.dir/" + p[len("tests/"):] + ".o",
               os.path.join(root, p)) for p in sorted(tree)
              if p.startswith("tests/law/vat/") and p.endswith(".cpp") and "/drogi/" not in p]
    ninja_build(build, "tolmar_law", builds)
    return [o for o, _ in builds]


def opened_oracle(tree):
    with tempfile.TemporaryDirectory() as root:
        build = os.path.join(root, "build")
        objects = compile_oracle(root, tree)
        return check(root, "--build", build, "--folder", "tests/law/vat", "--opened",
                     *[os.path.join(build, o) for o in objects])


@unittest.skipUnless(COMPILER and NINJA, "needs a C++ compiler and ninja")
class OracleOpened(unittest.TestCase):
    """What an oracle's compile opened: platform/core and the oracles' headers only, however
    the file that reaches further is spelled or named."""

    def test_oracle_of_core_and_oracles_passes(self):
        tree = dict(ORACLE)
        tree["tests/law/vat/stawki.inc"] = "int stawka();\n"
        tree["tests/law/vat/art19a.cpp"] = '#include "stawki.inc"\n#include "akt.h"\n'
        self.assertEqual(opened_oracle(tree), (0, ""))

    def test_oracle_opening_the_program_refused(self):
        # (files beside the oracle, what it opened of the program)
        cases = [
            ({"tests/law/vat/art19a.cpp": '#include "../../../ledger/saldo.h"\n'},
             "ledger/saldo.h"),
            ({"tests/law/vat/art19a.cpp": '#include "stawki.inc"\n',
              "tests/law/vat/stawki.inc": '#include "../../../ledger/saldo.h"\n'},
             "ledger/saldo.h"),
            ({"tests/law/vat/art19a.cpp": '#include "../../fixtures/firma.h"\n'},
             "tests/fixtures/firma.h"),
            ({"tests/law/vat/art19a.cpp": '#include "drogi/rejestr.h"\n'},
             "tests/law/vat/drogi/rejestr.h"),
            ({"tests/law/vat/art19a.cpp": '#define P "../../../ledger/saldo.h"\n#include P\n'},
             "ledger/saldo.h"),
        ]
        for files, reached in cases:
            with self.subTest(files=files):
                rc, err = opened_oracle({**ORACLE, **files})
                self.assertEqual(rc, 1)
                self.assertIn(f"an oracle of the acts (tests/law/vat/) opened {reached}", err)


# payroll/ (a folder on a declaration's path) over data/ with the headers of the globals.
GLOBALS_LINKS = "platform/core:\ndata: platform/core\npayroll: platform/core data\n"
GLOBALS = {
    "platform/core/text.h": "#pragma once\nint tekst();\n",
    "data/stan_programu.h": "#pragma once\nstruct StanProgramu { int rok = 0; };\n",
    "data/stan.h": '#pragma once\n#include "data/stan_programu.h"\nStanProgramu& MKsiega();\n',
    "data/GBazyLis.h": "#pragma once\nstruct TBazyLista { int bBiorca = 0; };\n"
                       "extern TBazyLista* BazyLista;\n",
    # A default argument that reads the state: the header opens data/stan.h.
    "data/ustawienia.h": '#pragma once\n#include "data/stan.h"\n'
                         "inline int drukarka(const StanProgramu& s = MKsiega()) { return s.rok; }\n",
    "payroll/pomoc.h": '#pragma once\n#include "data/GBazyLis.h"\n',
    "payroll/lista.cpp": '#include "data/stan_programu.h"\nint lista() { return 1; }\n',
    # A form unit, by its name: it may open them.
    "payroll/lL_gList.cpp": '#include "data/GBazyLis.h"\n#include "data/stan.h"\n'
                            "int okno() { return MKsiega().rok + BazyLista->bBiorca; }\n",
}


def opened_globals(tree, groups):
    """payroll/'s sources of `tree` compiled in the unity batches `groups` (lists of its .cpp
    files; one object each), then the check over the objects."""
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, tree)
        build = os.path.join(root, "build")
        inc = os.path.join(build, "include", "tolmar_payroll")
        for fo in ("payroll", "data", "platform/core"):
            os.makedirs(os.path.join(inc, fo))
            for f in os.listdir(os.path.join(root, fo)):
                if f.endswith(".h"):
                    os.symlink(os.path.join(root, fo, f), os.path.join(inc, fo, f))
        objdir = os.path.join(build, "CMakeFiles", "tolmar_payroll.dir", "Unity")
        os.makedirs(objdir)
        builds = []
        for i, group in enumerate(groups):
            with open(os.path.join(objdir, f"unity_{i}_cxx.cxx"), "w") as h:
                h.write("".join(f'#include "{os.path.join(root, p)}"\n' for p in group))
            builds.append((f"CMakeFiles/tolmar_payroll.dir/Unity/unity_{i}_cxx.cxx.o",
                           f"CMakeFiles/tolmar_payroll.dir/Unity/unity_{i}_cxx.cxx"))
        ninja_build(build, "tolmar_payroll", builds)
        with open(os.path.join(root, "links.txt"), "w", encoding="utf-8") as h:
            h.write(GLOBALS_LINKS)
        p = subprocess.run([sys.executable, SCRIPT, root, "--links",
                            os.path.join(root, "links.txt"), "--build", build, "--folder",
                            "payroll", "--opened"] + [os.path.join(build, o) for o, _ in builds],
                           capture_output=True, text=True)
        return p.returncode, p.stderr


@unittest.skipUnless(COMPILER and NINJA, "needs a C++ compiler and ninja")
class GlobalHeaders(unittest.TestCase):
    """In a folder on a declaration's path only windows, listed commands and data modules
    open the headers of the globals, however a routine would reach them."""

    def test_windows_open_them_and_routines_take_the_type(self):
        groups = [["payroll/lL_gList.cpp"], ["payroll/lista.cpp"]]
        self.assertEqual(opened_globals(GLOBALS, groups), (0, ""))

    def test_a_routine_reaching_them_refused(self):
        # (what payroll/lista.cpp holds, the header of the globals it then opened)
        cases = [
            ('#include "data/GBazyLis.h"\n', "data/GBazyLis.h"),
            ('#include "payroll/pomoc.h"\n', "data/GBazyLis.h"),
            ('#define MODUL "data/GBazyLis.h"\n#include MODUL\n', "data/GBazyLis.h"),
            ('#include "data/ustawienia.h"\nint d() { return drukarka(); }\n', "data/stan.h"),
            ('#include "data/stan.h"\nusing S = StanProgramu;\nS& (*stan)() = &MKsiega;\n',
             "data/stan.h"),
        ]
        for text, header in cases:
            with self.subTest(text=text):
                tree = dict(GLOBALS)
                tree["payroll/lista.cpp"] = text
                rc, err = opened_globals(tree, [["payroll/lL_gList.cpp"], ["payroll/lista.cpp"]])
                self.assertEqual(rc, 1)
                self.assertIn(f"opened {header}", err)
                self.assertIn("for payroll/lista.cpp: only a window", err)

    def test_a_routine_in_a_batch_with_a_window_refused(self):
        # What a batch opened is every unit's of it: the routine is named, the window is not.
        rc, err = opened_globals(GLOBALS, [["payroll/lL_gList.cpp", "payroll/lista.cpp"]])
        self.assertEqual(rc, 1)
        self.assertIn("for payroll/lista.cpp: only a window", err)
        self.assertNotIn("lL_gList.cpp:", err)


class Opened(unittest.TestCase):
    # (what ledger/wybor.cpp holds, what the compiler then opened past the include root)
    PAST_THE_ROOT = [
        ('#/**/include "../payroll/lista.h"\n', "payroll/lista.h"),
        ('%:include "../payroll/lista.h"\n', "payroll/lista.h"),
        ('#import "../payroll/lista.h"\n', "payroll/lista.h"),
        ('/* wybór */ #include "../payroll/lista.h"\n', "payroll/lista.h"),
        # A directive spliced over two lines, which the reading of the spellings passes.
        ('#\\\ninclude "../payroll/lista.h"\n', "payroll/lista.h"),
        ('#include "../kits/postep.h"\n', "kits/postep.h"),
        ('#include "konto.h"\n', "ledger/konto.h"),
    ]

    def test_sound_library_passes(self):
        for unity in (False, True):
            with self.subTest(unity=unity):
                self.assertEqual(opened(BUILT, unity), (0, ""))

    def test_include_past_the_root_refused(self):
        # In a unity batch a header another source of the batch opened through the root is not
        # opened again by another path: there the spelling adds no folder, and the reading of
        # the spellings refuses it.
        for unity in (False, True):
            for text, file in self.PAST_THE_ROOT:
                if unity and not file.startswith("payroll/"):
                    continue
                with self.subTest(text=text, unity=unity):
                    rc, err = opened(with_built("ledger/wybor.cpp", text), unity)
                    self.assertEqual(rc, 1)
                    self.assertIn(f"opened {file} past the include root", err)
                    if file.startswith("payroll/"):
                        self.assertIn("ledger/ does not link payroll/", err)

    def test_link_in_source_folder_refused(self):
        tree = with_built("ledger/alias.h", Link("../payroll/lista.h"))
        tree["ledger/wybor.cpp"] = '#include "ledger/alias.h"\n'
        rc, err = opened(tree)
        self.assertEqual(rc, 1)
        self.assertIn("ledger/alias.h: a symbolic link in a source folder", err)
        self.assertIn("opened ledger/alias.h, a link to payroll/lista.h", err)
        self.assertIn("ledger/ does not link payroll/", err)

    def test_depfiles_of_other_generators_read(self):
        self.assertEqual(opened(BUILT, ninja=False), (0, ""))
        rc, err = opened(with_built("ledger/wybor.cpp", '%:include "../payroll/lista.h"\n'),
                         ninja=False)
        self.assertEqual(rc, 1)
        self.assertIn("opened payroll/lista.h past the include root", err)

    def test_deps_log_read_as_ninja_reads_it(self):
        sys.path.insert(0, os.path.dirname(SCRIPT))
        import layers
        with tempfile.TemporaryDirectory() as root:
            objects = compile_ledger(root, BUILT, unity=True)
            build = os.path.join(root, "build")
            shown = subprocess.run([NINJA, "-C", build, "-t", "deps"] + objects, check=True,
                                   capture_output=True, text=True).stdout
            expected = [l.strip() for l in shown.splitlines()[1:] if l.strip()]
            read = layers.read_deps_log(os.path.join(build, ".ninja_deps"), set(objects))
            self.assertEqual(read[objects[0]], expected)
            self.assertIn("include/tolmar_ledger/kits/postep.h", expected)


class KnownCircles(unittest.TestCase):
    def test_new_circle_fails(self):
        tree = with_file("kits/postep.h", '#pragma once\n#include "kits/siatka.h"\n')
        tree["kits/siatka.h"] = '#pragma once\n#include "kits/postep.h"\n'
        rc, err = run(tree)
        self.assertEqual(rc, 1)
        self.assertIn("units of kits/ in a circle: postep siatka", err)

    def test_cut_circle_still_listed_fails(self):
        rc, err = run(with_file("ledger/obroty.h", "#pragma once\n"))
        self.assertEqual(rc, 1)
        self.assertIn("the known circle of ledger/ konto obroty is cut", err)

    def test_shrunk_circle_listed_as_it_was_fails(self):
        tree = with_file("ledger/saldo.h", "#pragma once\n")
        rc, err = run(tree, "ledger: konto obroty saldo\n")
        self.assertEqual(rc, 1)
        self.assertIn("konto obroty saldo is now konto obroty", err)

    def test_grown_circle_fails(self):
        tree = with_file("ledger/obroty.h", '#pragma once\n#include "ledger/saldo.h"\n')
        tree["ledger/saldo.h"] = '#pragma once\n#include "ledger/konto.h"\n'
        rc, err = run(tree)
        self.assertEqual(rc, 1)
        self.assertIn("units of ledger/ in a circle: konto obroty saldo", err)
        self.assertNotIn("is cut", err)


if __name__ == "__main__":
    unittest.main()
