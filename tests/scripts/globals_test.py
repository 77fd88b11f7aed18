#!/usr/bin/env python3
"""scripts/globals.py over small trees built in a temporary folder: the readings of a data
module's global it finds, the units it takes as windows (by name, by a class derived from the
form), the listed units and the faults of a stale list, the folders it reads, and what it
leaves alone."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
import globals as check_globals  # noqa: E402

FORM_H = ("namespace ui {\n"
          "class Form : public QDialog {\n"
          "};\n"
          "class GridForm : public Form {\n"
          "};\n"
          "}  // namespace ui\n")


def routine(body):
    """A routine with `body` on its line 3."""
    return ("#include \"data/GBazy.h\"\n"
            "int suma(db::Table& t) {\n"
            f"  {body}\n"
            "  return 0;\n"
            "}\n")


def run(tree, commands=None, temporary=None):
    """The check over a tree of {path: text} with the given lists: (faults, listed units found
    as (path, reason, temporary), count of form units reading a global)."""
    with tempfile.TemporaryDirectory() as root:
        tree = {"platform/forms/form.h": FORM_H, **tree}
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as h:
                h.write(text)
        return check_globals.check(root, commands or {}, temporary or {})


class Readings(unittest.TestCase):
    def test_each_spelling_of_a_global_is_found(self):
        for body in ["db::Table& k = BazyKsiega->bKonfig;",
                     "TBazyLista& bl = *BazyLista;",
                     "TBazyLista& bl = * BazyLista;",
                     "if (!BazySrodki) return 1;",
                     "otworz(BazyKsiega);",
                     "int rok = MKsiega().okresRoboczy.year();",
                     "auto& s = MKsiega ();"]:
            with self.subTest(body=body):
                faults, found, forms = run({"payroll/lista.cpp": routine(body)})
                self.assertEqual(len(faults), 1)
                self.assertTrue(faults[0].startswith("payroll/lista.cpp:3: reads a data module"),
                                faults[0])
                self.assertEqual((found, forms), ([], 0))

    def test_what_only_looks_like_a_global(self):
        for body in ["// BazyKsiega->bKonfig is open",
                     "/* *BazyLista */",
                     'const char* s = "MKsiega()";',
                     "TBazyKsiega* b = nullptr;",
                     "b.BazyKsiegaCreate();",
                     "BazyKsiegaCreate();",
                     "s.MKsiegaStan = 1;",
                     "t.bazy->bKonfig.close();"]:
            with self.subTest(body=body):
                self.assertEqual(run({"zus/plik.cpp": routine(body)}), ([], [], 0))

    def test_all_lines_of_a_unit_in_one_fault_and_headers_count(self):
        text = ("void f() {\n"
                "  auto& k = BazyKsiega->bKonfig;\n"
                "  auto& d = BazyLista->bDawca; auto& s = MKsiega();\n"
                "}\n"
                "void g() { BazyKsiega->bRok.open(); }\n")
        faults, _, _ = run({"assets/plan.cpp": text,
                            "assets/plan.h": "inline int r() { return MKsiega().rok; }\n"})
        self.assertEqual(len(faults), 2)
        self.assertTrue(faults[0].startswith("assets/plan.cpp:2,3,5: "), faults[0])
        self.assertTrue(faults[1].startswith("assets/plan.h:1: "), faults[1])


class Windows(unittest.TestCase):
    def test_form_names(self):
        reading = routine("db::Table& k = BazyKsiega->bKonfig;")
        forms = ["sA_eAuto", "dV7_gVat", "d11_ePit", "d4_eDekl", "pL_Oblic", "kW_Wewn", "lL_dList"]
        others = ["dP5_polecenie", "sql_query", "vat_fetch", "zus_plik", "a_eAuto", "sAB1_eAuto",
                  "sA_eauto", "SA_eAuto", "sa_eAuto"]
        for name in forms + others:
            with self.subTest(name=name):
                faults, _, count = run({f"income_tax/{name}.cpp": reading})
                self.assertEqual((len(faults), count), (0, 1) if name in forms else (1, 0))

    def test_classes_derived_from_the_form(self):
        reading = routine("db::Table& k = BazyKsiega->bKonfig;")
        tree = {
            # a form base of the folder, and a form derived from it through a template
            "income_tax/edycja.h": "class Edycja : public ui::Form {\n};\n",
            "income_tax/edycja.cpp": reading,
            "income_tax/okno.h": "class Okno final : public Edycja, private Pomoc<int> {\n};\n",
            "income_tax/okno.cpp": reading,
            # a grid form of the kit, declared in the unit's own .cpp
            "payroll/kalkulator.cpp": "class K : public ui::GridForm {\n};\n" + reading,
            # a class of another name that only holds a form, and one derived from a non-form
            "payroll/lista.h": "class Lista {\n  ui::Form* okno;\n};\n",
            "payroll/lista.cpp": reading,
            "zus/plik.h": "struct Plik : public Wydruk {\n};\n",
            "zus/plik.cpp": reading,
        }
        faults, _, count = run(tree)
        self.assertEqual(count, 3)
        self.assertEqual([f.split(":")[0] for f in faults], ["zus/plik.cpp", "payroll/lista.cpp"])


class MayOpen(unittest.TestCase):
    def test_the_units_that_may_open_the_headers_of_the_globals(self):
        # The form units by name and by class, the listed commands, the data modules and the
        # openers, in the folders on a declaration's path; never a routine nor a unit elsewhere.
        tree = {"platform/forms/form.h": FORM_H,
                "payroll/lL_gList.cpp": "", "payroll/lista.cpp": "",
                "payroll/okno.h": "class Okno : public ui::GridForm {\n};\n", "payroll/okno.cpp": "",
                "payroll/polecenia_plac.cpp": "", "data/GBazyLis.cpp": "",
                "data/sumowanie_wierszy.cpp": "", "absences/polecenia_zasilkow.cpp": "",
                "app/polecenia_okna.cpp": "", "app/aM_gMain.cpp": ""}
        with tempfile.TemporaryDirectory() as root:
            for path, text in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as h:
                    h.write(text)
            self.assertEqual(sorted(check_globals.window_units(root)),
                             ["absences/polecenia_zasilkow", "data/GBazyLis", "payroll/lL_gList",
                              "payroll/okno", "payroll/polecenia_plac"])


class Lists(unittest.TestCase):
    def test_listed_units_pass_and_are_returned_with_their_reasons(self):
        reading = routine("auto& s = MKsiega();")
        faults, found, _ = run({"payroll/polecenia.cpp": reading, "invoicing/ksiega.cpp": reading},
                               commands={"payroll/polecenia.cpp": "menu commands: ask, show"},
                               temporary={"invoicing/ksiega.cpp": "the invoice posting"})
        self.assertEqual(faults, [])
        self.assertEqual(sorted(found), [("invoicing/ksiega.cpp", "the invoice posting", True),
                                         ("payroll/polecenia.cpp", "menu commands: ask, show",
                                          False)])

    def test_a_stale_list_fails(self):
        tree = {"payroll/czysty.cpp": routine("return 1;"),
                "payroll/pL_gList.cpp": routine("auto& s = MKsiega();")}
        faults, found, _ = run(tree, commands={"payroll/czysty.cpp": "r",
                                               "payroll/pL_gList.cpp": "r"},
                               temporary={"invoicing/nie_ma.cpp": "r"})
        self.assertEqual(found, [])
        self.assertEqual(sorted(f.split(": ")[0:2] for f in faults),
                         [["invoicing/nie_ma.cpp", "listed, but not a checked source file; remove "
                           "it from the list"],
                          ["payroll/czysty.cpp", "listed, but reads no data module's global; "
                           "remove it from the list"],
                          ["payroll/pL_gList.cpp", "listed, but a form unit; remove it from the "
                           "list"]])


class Folders(unittest.TestCase):
    def test_ledger_and_kits_units_are_checked_whoever_includes_them(self):
        reading = routine("db::Table& k = BazyKsiega->bKontrahent;")
        tree = {
            # included by a folder's unit, by another ledger unit or by none: each is read
            "ledger/dowod.h": '#include "ledger/zapis.h"\nint dowod();\n',
            "ledger/dowod.cpp": reading,
            "ledger/zapis.h": "int zapis();\n",
            "ledger/zapis.cpp": reading,
            "ledger/konto.h": "int konto();\n",
            "ledger/konto.cpp": reading,
            "ledger/kK_sKont.h": "int wybor();\n",
            "ledger/kK_sKont.cpp": reading,
            # a folder's unit naming some of them in includes, a comment and <>
            "assets/plan.cpp": ('#include "ledger/dowod.h"\n#include "ledger/kK_sKont.h"\n'
                                '// #include "ledger/konto.h"\n#include <ledger/konto.h>\n'),
            "tests/assets/plan_test.cpp": reading,
            "bench/plan.cpp": reading,
            "kits/wydruk.cpp": reading,
            "build/assets/x.cpp": reading,
            "payroll/notatki.txt": reading,
        }
        faults, _, count = run(tree)
        self.assertEqual([f.split(":")[0] for f in faults],
                         ["ledger/dowod.cpp", "ledger/konto.cpp", "ledger/zapis.cpp",
                          "kits/wydruk.cpp"])
        self.assertEqual(count, 1)


if __name__ == "__main__":
    unittest.main()
