#!/usr/bin/env python3
"""scripts/catches.py over small trees built in a temporary folder: the handlers it lists as
swallowing a failure, those it takes as passing the failure on, where its markers count and
where they do not, and the folders it leaves alone."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "catches.py")


def run(tree):
    """The script over a tree of {path: text}: (exit status, what it printed to stdout, faults)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as h:
                h.write(text)
        p = subprocess.run([sys.executable, SCRIPT, root, "--list"], capture_output=True,
                           text=True)
        return p.returncode, p.stdout, p.stderr


def handler(body, declaration="const std::exception&", before=""):
    """A routine whose catch handler (on line 5) has `body`; `before` is line 4."""
    return ("int stawka(db::Table& t) {\n"
            "  try {\n"
            "    return t.pole();\n"
            f"  {before}\n"
            f"  }} catch ({declaration}) {{\n"
            f"{body}\n"
            "  }\n"
            "  return 0;\n"
            "}\n")


class Handlers(unittest.TestCase):
    def test_swallowing_handlers_are_listed(self):
        # (declaration, body): each returns or goes on with a value of its own.
        cases = [
            ("const std::exception&", ""),
            ("...", "    return 0;"),
            ("const db::Error&", "    t.cancel();\n    return -1;"),
            ("const db::Error& e", "    return 0;"),  # named, but the failure is not used
            ("const std::exception&", '    const char* s = "throw";\n    return 1;'),
            ("const std::exception&", "    // throw; was here\n    return 1;"),
            # the failure named only to be cast away
            ("const db::Error& e", "    (void)e;\n    return 0;"),
            ("const db::Error& e", "    ( void ) e;\n    return 0;"),
            ("const std::exception& e", "    static_cast<void>(e);\n    return 0;"),
        ]
        # In a folder of the declarations and in a helper of data/ they feed on.
        for path, folder in (("payroll/lista.cpp", "payroll"), ("data/pomocnicze.cpp", "data")):
            for declaration, body in cases:
                with self.subTest(path=path, declaration=declaration, body=body):
                    rc, out, err = run({path: handler(body, declaration)})
                    self.assertEqual(rc, 1)
                    self.assertIn(f"{path}:5: catch ({declaration}): swallows", err)
                    self.assertIn(f"unnamed fallbacks: {folder} 1", err)
                    self.assertEqual(out, "")

    def test_handlers_passing_the_failure_on(self):
        cases = [
            ("...", "    t.cancel();\n    throw;"),
            ("const std::exception&", '    throw core::UserError("Błąd");'),
            ("const db::Error& e", "    ui::showError(e);\n    return 0;"),
            ("const std::exception& e", '    ui::showFailure(e, "Błąd otwarcia");'),
            ("const std::exception&", '    ui::info("Błąd otwarcia:  KONFIG.DBF");'),
            ("...", "    blad = std::current_exception();"),
            ("const std::exception& e", "    bledy.push_back(e.what());"),
            ("const db::Error &blad", "    return wynik(blad);"),
            ("const db::Error& e", "    (void)e;\n    throw;"),
            ("const db::Error& e", "    voidy(e);\n    return 0;"),
        ]
        for declaration, body in cases:
            with self.subTest(declaration=declaration, body=body):
                self.assertEqual(run({"zus/plik.cpp": handler(body, declaration)}), (0, "", ""))

    def test_markers_count_near_the_catch_only(self):
        named = [
            ("    // Sound fallback: a cosmetic value.\n    return 0;", ""),
            ("    //Reported: counted among the rows not written.\n    ++niezapisane;", ""),
            ("    return 0;", "// Sound fallback: the optional file is not there."),
        ]
        for body, before in named:
            with self.subTest(body=body, before=before):
                rc, out, err = run({"assets/plan.cpp": handler(body, before=before)})
                self.assertEqual((rc, err), (0, ""))
                self.assertEqual(out, "assets/plan.cpp:5: catch (const std::exception&): named\n")
        on_catch_line = handler("    return 0;").replace(") {\n    return",
                                                       ") {  // Sound fallback: cosmetic.\n"
                                                       "    return")
        self.assertEqual(run({"assets/plan.cpp": on_catch_line})[0], 0)
        not_named = [
            # two lines into the body, a marker of other words, a marker inside a literal
            "    t.cancel();\n    // Sound fallback: too far.\n    return 0;",
            "    // A sound fallback: the words must open the comment.\n    return 0;",
            '    const char* s = "// Sound fallback: a literal";\n    return 0;',
            "    /* Sound fallback: only a line comment names it. */\n    return 0;",
        ]
        for body in not_named:
            with self.subTest(body=body):
                rc, _, err = run({"assets/plan.cpp": handler(body)})
                self.assertEqual(rc, 1)
                self.assertIn("assets/plan.cpp:5:", err)

    def test_nested_and_counted_per_folder(self):
        nested = ("void zapisz(db::Table& t) {\n"
                  "  try {\n"
                  "    t.post();\n"
                  "  } catch (const db::Error&) {\n"
                  "    try {\n"
                  "      t.cancel();\n"
                  "    } catch (...) {\n"
                  "    }\n"
                  "    throw;\n"
                  "  }\n"
                  "}\n")
        rc, _, err = run({"contracts/umowa.cpp": nested,
                          "vat_declarations/a.h": handler(""),
                          "vat_declarations/b.cpp": handler("") + handler("    return 2;")})
        self.assertEqual(rc, 1)
        self.assertIn("contracts/umowa.cpp:7: catch (...): swallows", err)
        self.assertNotIn("contracts/umowa.cpp:4:", err)
        self.assertIn("vat_declarations/b.cpp:14:", err)
        self.assertIn("unnamed fallbacks: vat_declarations 3, contracts 1", err)

    def test_other_folders_and_text_that_only_looks_like_a_catch(self):
        tree = {
            "ledger/konto.cpp": handler(""),
            "tests/payroll/lista_test.cpp": handler(""),
            "payroll/opis.cpp": '// } catch (...) {}\nconst char* s = "catch (...) { }";\n',
            "payroll/notatki.txt": handler(""),
        }
        self.assertEqual(run(tree), (0, "", ""))


if __name__ == "__main__":
    unittest.main()
