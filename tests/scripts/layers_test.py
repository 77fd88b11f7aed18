#!/usr/bin/env python3
"""scripts/layers.py over small trees built in a temporary folder: the spellings of an include
it refuses in a source folder, the includes it lets through, and its list of known circles as
a ratchet."""
import os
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


def run(tree, circles=CIRCLES):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as h:
                h.write(text)
        with open(os.path.join(root, "links.txt"), "w", encoding="utf-8") as h:
            h.write(LINKS)
        with open(os.path.join(root, "circles.txt"), "w", encoding="utf-8") as h:
            h.write(circles)
        p = subprocess.run([sys.executable, SCRIPT, root, "--links",
                            os.path.join(root, "links.txt"), "--circles",
                            os.path.join(root, "circles.txt")],
                           capture_output=True, text=True)
        return p.returncode, p.stderr


def with_file(path, text):
    tree = dict(TREE)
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
