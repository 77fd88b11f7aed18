#!/usr/bin/env python3
"""The units on the way to a declaration that read a data module's global.

A routine that feeds a declaration (a fetch, a gathering, a posting, a list, a bill) takes its
tables and its input as parameters, so that a test runs it over tables of its own and nothing
but a window decides which tables they are. The data modules are reached through globals:
`Bazy<Name>->`, `*Bazy<Name>`, the name `Bazy<Name>` itself (a test of it, a pointer handed on)
and the program's state `MKsiega()`.

So in the folders whose routines feed a declaration (FOLDERS), the ledger they post into and
look up cards in and the kits they share among them, every unit (a .cpp or a .h) that reads
such a global in its code (comments and literals do not count) is a window or a command:
  - a form unit: its file is named as the forms are, a lower-case letter and one or two
    upper-case letters or digits, an underscore and a capitalised name, optionally after the
    lower-case letter of its kind (sA_eAuto, dV7_gVat, d11_ePit, pL_Oblic, kW_Wewn; not
    dP5_polecenie, sql_query, vat_fetch), or the unit (its .h or .cpp) defines a class derived
    from ui::Form, directly or through classes of the tree (ui::GridForm, ui::EditForm, a form
    base of a folder);
  - a command unit named in COMMAND_UNITS with its reason: a menu command, a printout or a
    picker that asks, picks the data modules' tables, runs a routine over them and shows;
  - a unit named in TEMPORARY, whose routines are being moved; the list only shrinks.
Any other unit reading a global fails the check, named with its lines. A listed unit that reads
no global any more, is a form unit, or is not there fails too, so the lists keep to the tree.
The check judges units, not functions: a routine kept beside its command in a listed unit is
not seen by it, so such a routine takes its tables as parameters by review. The data modules
themselves (DATA_MODULES) count as listed.

The build holds the same line by what an object opens, not by what a unit spells: in these
folders the globals come from headers (GLOBAL_HEADERS: data/GBazy*.h, data/stan.h) that only
the windows, the listed commands, the data modules and OPENING_UNITS may open; a routine that
reaches one by any way (another header, a macro, an alias, a default argument) fails the
opened check of scripts/layers.py. The type of the state is data/stan_programu.h, which any
unit may open. With --windows the check prints the sources of the units that may open them,
from which CMake puts the windows and the routines of a folder in batches of their own.
Not seen by either: a global reached through a pointer a window handed down and kept (a
routine that stores a module's table beyond the call); the review of a change to a routine's
parameters covers it.
With --list it prints the listed units with their reasons.
"""
import argparse
import os
import re
import sys

from catches import code_only
from layers import skipped_folder

FOLDERS = ["vat_declarations", "income_tax", "zus", "payroll", "payroll_reports", "contracts",
           "assets", "invoicing", "data", "personnel", "absences", "ledger", "kits"]
# The headers that give the globals: the data modules' (data/GBazy*.h) and the running
# program's state (data/stan.h). In the folders above the build lets only the windows, the
# listed commands and the data modules open them (scripts/layers.py --opened): a routine that
# reaches one through another header, a macro or an alias fails there.
GLOBAL_HEADERS = re.compile(r"^data/(?:GBazy\w*|stan)\.h$")
SOURCE_SUFFIXES = (".h", ".cpp")

COMMAND_UNITS = {
    # The invoices.
    "invoicing/polecenia_faktur.cpp":
        "menu commands of the invoices: ask, pick the data module's tables, show",
    "invoicing/polecenia_archiwum_faktur.cpp":
        "menu commands of the invoice archive: ask, pick the data module's tables, show",
    "invoicing/wydruk_archiwum_faktur.cpp":
        "the archive's printout: the workstation's print settings",
    # The VAT declarations and the correction registers.
    "vat_declarations/korekta_pd_wydruk.cpp":
        "printout command: opens KONFIG of the data module, prints the register's lists",
    "vat_declarations/korekta_vat_wydruk.cpp":
        "printout command: opens KONFIG of the data module, prints the register's lists",
    "vat_declarations/polecenia_deklaracji_vat7.cpp":
        "menu commands: open the VAT-7 table window over the data modules' tables",
    "vat_declarations/polecenia_informacji_vat27.cpp":
        "menu commands: open the VAT-27 windows over the data modules' tables",
    "vat_declarations/polecenia_informacji_vatue.cpp":
        "menu commands: open the VAT-UE windows over the data modules' tables",
    "vat_declarations/polecenia_korekt.cpp":
        "menu commands: open the correction registers' windows and summaries",
    # The PIT declarations.
    "income_tax/dP5_polecenie.cpp": "menu command: opens the PIT-5 table window",
    "income_tax/polecenia_pit11.cpp":
        "menu commands: ask, pick the data modules' tables for the PIT-11/PIT-8A windows, show",
    "income_tax/polecenia_pit4.cpp":
        "menu commands: ask, pick the data modules' tables for the PIT-4 windows, show",
    "income_tax/siatka_pit.cpp":
        "window parts the PIT tables share: the XML folder box and the row's printout settings",
    # ZUS.
    "zus/plik_platnika.cpp":
        "command: asks, opens the payer and rate tables, writes the text trescPlikuPlatnika "
        "builds from them",
    "zus/polecenia_zus.cpp": "menu commands: open the ZUS windows over the data modules' tables",
    # The payroll.
    "payroll/polecenia_fk.cpp": "menu command: opens the export window",
    "payroll/polecenia_plac.cpp":
        "menu commands: ask, pick the data modules' tables for the list routines, show",
    "payroll/tabele_listy_plac.cpp":
        "picks the data modules' tables the payroll forms and commands give the list routines",
    "payroll_reports/lSqlMenu.cpp":
        "command dispatcher of the payroll printouts: asks, selects into the module's work "
        "query, previews",
    "payroll_reports/plik_nfz.cpp":
        "command: writes the file trescPlikuNfz builds from the rows and the payer card it picks",
    "payroll_reports/polecenia_kartotek_plac.cpp":
        "menu commands: the year information, pay card and pay analysis printouts",
    "payroll_reports/polecenia_raportow_plac.cpp": "menu commands: bind the payroll print items",
    "payroll_reports/polecenie_dekretow_plac.cpp":
        "menu command: asks, gives the payroll posting the data modules' tables, shows",
    "payroll_reports/skladki_plac.cpp":
        "printout commands of the dispatcher: the ZUS and health statements over its work tables",
    "payroll_reports/sortowanie_list.cpp":
        "menu command: asks, gives the sort the payroll module's table component, shows; the "
        "sort takes it as a parameter",
    "payroll_reports/zapytanie_pomocy.cpp":
        "the dispatcher's scope guard that closes the module's work query",
    "payroll_reports/zrzuty_plac.cpp":
        "spreadsheet dump commands of the dispatcher over its work query",
    # The personnel and absences.
    "personnel/polecenia_kadr.cpp":
        "menu commands: the personnel dictionaries over the payroll module's components",
    "absences/polecenia_urlopow.cpp":
        "menu commands: ask, pick the payroll module's tables for the leave printouts, show",
    # The contracts.
    "contracts/drukowanie_umow.cpp": "printing commands of the contracts grid",
    "contracts/polecenia_umow.cpp":
        "menu commands: ask, pick the data modules' tables for the contract windows, show",
    "contracts/umowy_kilkuletnie.cpp":
        "the contract-alone form's template copy: finds the kind's wording template among the "
        "contracts module's components (no figure)",
    # The fixed assets and cars.
    "assets/dekrety_amortyzacyjne.cpp":
        "printout command: the depreciation entries of a month over the modules' tables",
    "assets/polecenia_samochodow.cpp": "menu commands: open the car windows and printouts",
    "assets/polecenia_srodkow.cpp": "menu commands: open the fixed-asset windows and printouts",
    "assets/tSqlMenu.cpp": "printout commands: the register by criterion over the module's query",
    "assets/wydruki_aut.cpp": "printout commands: one month of the picked car",
    "assets/wydruki_srodkow.cpp": "what the asset printouts share: print by the print settings",
    # The ledger.
    "ledger/tabele_dowodu_wewnetrznego.cpp":
        "picks the data modules' tables the forms and commands give the voucher's posting",
    "ledger/urzad_deklaracji.cpp":
        "command: the tax office picked in its window into a declaration's row",
    "ledger/dokument_rejestru.cpp":
        "the document form's counterparty picker: the card picked in the module's card file into "
        "the document, the picker's caption in the state (no figure)",
    "ledger/polecenia_kartotek.cpp":
        "menu commands: the ledger's card files (counterparties, typical entries, document kinds, "
        "analysis registers, voucher templates) over the module's tables",
    "ledger/polecenia_kartotek_firmy.cpp":
        "menu commands: the company's card files (banks, tax offices, owners, the tax scale)",
    "ledger/polecenia_ksiegi.cpp":
        "menu commands: the month's documents, the VAT rates, the company settings and the "
        "purchase classification over the module's tables",
    "ledger/polecenia_przegladu.cpp":
        "menu commands: the document browse, its search, the duplicate check and the sorts of "
        "the working month",
    "ledger/polecenia_rejestrow_dodatkowych.cpp":
        "menu commands: the cash-method, flat-rate, margin, PCC and per-diem registers",
    # The kits.
    "kits/formularz_urzedowy.cpp":
        "what the official forms' printouts share: the workstation's print settings and the "
        "module's settings record (no figure)",
    "kits/polecenia_konfiguracji_drukow.cpp":
        "menu commands: open the declarations' and transfers' settings window",
    "kits/strony_wydruku.cpp":
        "what the printouts share: print or save the pages by the workstation's print settings",
}

# The data modules themselves and what makes them: they define the globals, create the modules,
# point their components and open a company with all of them.
DATA_MODULES = {
    **{f"data/GBazy{m}.{e}": "the data module: declares or defines its global"
       for m in ("", "Aut", "Fak", "Lis", "Pla", "Rej", "Sro", "Umo", "Zus") for e in ("h", "cpp")},
    "data/stan.h": "declares the running program's state",
    "data/stan.cpp": "defines the running program's state",
    "data/otwarcie.cpp": "creates the nine modules and opens a company with all of them",
    "data/deklaracje_tabel.cpp":
        "the modules' table declarations: point each component at the working month of the state",
    "data/tworzenie_ksiegowosc.cpp":
        "the creator of KONFIG writes the working month of the state into its default record",
}
# Units of the folders that open the globals' headers for the window they run in (the main
# window, a module's data source) and read no global themselves.
OPENING_UNITS = {
    "data/tabele_firmy.cpp": "lists the modules' components for the company's table set",
    "absences/polecenia_nieobecnosci.cpp": "menu commands: the absence windows over the main window",
    "absences/polecenia_zasilkow.cpp": "menu commands: the benefit windows over the main window",
    "payroll/polecenia_kalkulatorow.cpp": "menu commands: the calculators over the main window",
    "payroll_reports/polecenia_paskow.cpp": "menu commands: the pay slips over the main window",
    "kits/postep_glowny.cpp": "the progress bar of the main window's status line",
}

# The invoice posting is being moved to take the invoice as a value and its tables as a
# parameter; until then its units read the invoicing data module. Remove each line as its unit
# stops reading a global.
TEMPORARY = {}

GLOBAL = re.compile(r"(?<![\w.>:])Bazy[A-Z]\w*\b(?!\s*\()|\bMKsiega\s*\(")
FORM_NAME = re.compile(r"^[a-z][A-Z0-9]{1,2}_(?:[a-z]?[A-Z])[A-Za-z0-9]*$")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^;{]*)\{")


def sources(root, folder):
    """The source files of a folder as paths from the root, sorted."""
    found = []
    for d, dirs, files in os.walk(os.path.join(root, folder)):
        dirs[:] = sorted(x for x in dirs if not skipped_folder(d, x))
        found += [os.path.relpath(os.path.join(d, f), root) for f in sorted(files)
                  if f.endswith(SOURCE_SUFFIXES)]
    return found


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as h:
        return h.read()


def unit_of(path):
    return os.path.splitext(path)[0]


def form_units(root):
    """The units (paths without suffix) that define a class derived from ui::Form, directly or
    through classes of the tree; the tree's folders but tests and bench."""
    bases, defined_in = {}, {}
    for top in sorted(os.listdir(root)):
        if top in ("tests", "bench") or not os.path.isdir(os.path.join(root, top)) \
                or skipped_folder(root, top):
            continue
        for path in sources(root, top):
            for m in CLASS.finditer(code_only(read(root, path))):
                names = set()
                for base in m.group(2).split(","):
                    base = re.sub(r"<.*", "", base)
                    words = re.sub(r"\b(?:public|protected|private|virtual)\b", " ", base).split()
                    if words:
                        names.add(words[-1].split("::")[-1])
                bases.setdefault(m.group(1), set()).update(names)
                defined_in.setdefault(m.group(1), set()).add(unit_of(path))
    forms = {"Form"}
    grown = True
    while grown:
        grown = False
        for name, of in bases.items():
            if name not in forms and of & forms:
                forms.add(name)
                grown = True
    return {u for name in forms - {"Form"} for u in defined_in.get(name, ())}


def checked_files(root):
    """The files the check reads: the folders' sources."""
    return [p for folder in FOLDERS for p in sources(root, folder)]


def window_units(root):
    """The units (paths without suffix) of FOLDERS that may open the globals' headers: the form
    units, the listed commands, the data modules and OPENING_UNITS."""
    forms = form_units(root)
    listed = {unit_of(p) for p in {**COMMAND_UNITS, **DATA_MODULES, **OPENING_UNITS}}
    found = set()
    for folder in FOLDERS:
        for path in sources(root, folder):
            u = unit_of(path)
            if FORM_NAME.match(os.path.basename(u)) or u in forms or u in listed:
                found.add(u)
    return found


def global_lines(text):
    """The lines whose code reads a data module's global."""
    code = code_only(text)
    return sorted({code.count("\n", 0, m.start()) + 1 for m in GLOBAL.finditer(code)})


def check(root, commands, temporary):
    """(faults, units found reading a global that are neither forms nor listed, the listed ones
    found as (path, reason, temporary), count of form units reading a global)."""
    forms = form_units(root)
    listed = {**{p: (r, False) for p, r in commands.items()},
              **{p: (r, True) for p, r in temporary.items()}}
    faults, found, seen, form_count = [], [], set(), 0
    for path in checked_files(root):
        lines = global_lines(read(root, path))
        is_form = bool(FORM_NAME.match(os.path.basename(unit_of(path)))) or unit_of(path) in forms
        if path in listed:
            seen.add(path)
            if is_form:
                faults.append(f"{path}: listed, but a form unit; remove it from the list")
            elif not lines:
                faults.append(f"{path}: listed, but reads no data module's global; remove it "
                              "from the list")
            else:
                found.append((path, *listed[path]))
            continue
        if not lines:
            continue
        if is_form:
            form_count += 1
            continue
        faults.append(f"{path}:{','.join(map(str, lines))}: reads a data module's global "
                      "outside a window or a command; pass the tables to its routine from the "
                      "form or the command, or list the unit with its reason")
    for path in sorted(set(listed) - seen):
        faults.append(f"{path}: listed, but not a checked source file; remove it from the list")
    return faults, found, form_count


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--list", action="store_true", help="print the listed units and reasons")
    ap.add_argument("--windows", action="store_true",
                    help="print the sources of the units that may open the globals' headers")
    args = ap.parse_args()
    if args.windows:
        for u in sorted(window_units(args.root)):
            if os.path.isfile(os.path.join(args.root, u + ".cpp")):
                print(u + ".cpp")
        return 0
    faults, found, form_count = check(args.root, {**COMMAND_UNITS, **DATA_MODULES}, TEMPORARY)
    for path in sorted(OPENING_UNITS):
        if not os.path.isfile(os.path.join(args.root, path)):
            faults.append(f"{path}: listed as opening the globals' headers, but not there; "
                          "remove it from the list")
    if args.list:
        for path, reason, temporary in found:
            print(f"{path}: {'temporary: ' if temporary else ''}{reason}")
        print(f"form units reading a global: {form_count}; listed: "
              f"{sum(not t for _, _, t in found)} commands, {sum(t for _, _, t in found)} "
              "temporary")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
