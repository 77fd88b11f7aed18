/*
 * Describes the editor and the grid for the codes of organizational units, and adds an export of
 * the same table to a spreadsheet file. KlawExcelClick asks for consent, reads the target folder
 * from the configuration table, calls zrzutKomorekOrganizacyjnych and reports the path it returns.
 * The export function shows no messages itself, so its errors reach the click handler as
 * exceptions.
 */
#include "personnel/lK_Komor.h"

#include <ostream>

#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/arkusz.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "kits/przeglad_tabeli.h"
#include "personnel/slowniki_kadr.h"
#include "platform/core/files.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

// The code is accepted exactly when kodKomorkiZajety says it is not taken, hence the negation in
// symbolPoprawny.
TKomorkaOrganizacyjna_Edycja::TKomorkaOrganizacyjna_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = " Wprowadź : ",
           .zakladka = "  Komórka  ",
           .tabela = &BazyLista->bKomorka,
           .napisSymbolu = "Unikalny symbol komórki  ( 3 znaki ) :",
           .poleSymbolu = "KodKomorka",
           .szerokoscSymbolu = 3,
           .podpowiedzSymbolu = {},
           .pola = {{"Nazwa : ", "Nazwa", 25}},
           .symbolPoprawny = [](db::DataSet& t,
                                const std::string& s) { return !kodKomorkiZajety(t, s); },
           .bladSymbolu =
               [](const std::string& s) {
                 return "Unikalny symbol  \"" + s +
                        "\"  komórki organizacyjnej jest nieprawidłowy lub powtórzony!  "
                        "Sprawdź ...";
               },
           .stale = {},
           .symbolBezOdstepow = false,
           .wybor = {}},
          rodzic) {
  resize(560, 220);
}

TKomorkaOrganizacyjna_Tabela::TKomorkaOrganizacyjna_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela symboli komórek organizacyjnych w firmie  ..::",
           .tabela = &BazyLista->bKomorka,
           .zrodlo = &BazyLista->dsKomorka,
           .kolumny = {{"KODKOMORKA", "Kod", 60}, {"NAZWA", "Nazwa komórki organizacyjnej"}},
           .edycja =
               [] {
                 return std::unique_ptr<ui::Form>(std::make_unique<TKomorkaOrganizacyjna_Edycja>());
               },
           .poleSymbolu = "NAZWA",
           .bladFormularza = "Błąd w przygotowaniu tabeli  \"Komórka\" !",
           .bladUsuwaniaZNazwaPliku = true,
           .formularzZaczynaWiersz = true,
           .pytanieUsuniecia = {}},
          rodzic) {
  addCommand(
      "KlawExcel", "Wstaw do Excela", ui::icons::kPrint, [this] { KlawExcelClick(); }, 0, false);
}

// folder must end with a separator, because the file name is appended directly to it. The name
// carries the day, so a second export on one day gets the same path.
std::string zrzutKomorekOrganizacyjnych(db::DataSet& komorki, const std::string& folder,
                                        core::Date dzien) {
  const std::string plik = folder + "Komórki_organizacyjne_" + dzien.toString() + ".xls";
  // Code 151 of Windows-1250: the em dash.
  const std::string kreska = "—";
  zapiszArkusz(plik, [&](std::ostream& o) {
    xlsSzerokoscKolumny(o, 1, 1, 8);
    xlsSzerokoscKolumny(o, 2, 2, 40);
    xlsTekst(o, 1, 1, "\" Komórki organizacyjne \"");
    xlsZnakPowtorzony(o, 2, 1, kreska, 30);
    xlsTekst(o, 3, 1, "Symbol");
    xlsTekst(o, 3, 2, "Nazwa komórki");
    xlsZnakPowtorzony(o, 4, 1, kreska, 30);
    // Rows 1 to 4 hold the title, a rule, the headings and another rule. Three units fill rows 5
    // to 7 and leave wiersz at 8 for the closing rule; an empty table puts that rule in row 5.
    int wiersz = 5;
    dlaKazdegoWiersza(komorki, [&] {
      xlsTekst(o, wiersz, 1, komorki.fieldByName("KodKomorka").asString());
      xlsTekst(o, wiersz, 2, komorki.fieldByName("Nazwa").asString());
      ++wiersz;
    });
    xlsZnakPowtorzony(o, wiersz, 1, kreska, 30);
  });
  return plik;
}

void TKomorkaOrganizacyjna_Tabela::KlawExcelClick() {
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel \" Komórki organizacyjne \"  ?", ui::mrYes))
    return;
  // Declared outside the try block because the closing message needs the path.
  std::string plik;
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    const std::string folder = folderEksportu(konfig->fieldByName("PATH4").asString());
    plik = zrzutKomorekOrganizacyjnych(BazyLista->bKomorka, folder, core::Date::today());
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(BazyKsiega->bKonfig.tableName()));
    DBGrid1->setFocus();
    return;
  } catch (const core::FileError& e) {
    ui::info("Błąd otwarcia:  " + e.path());
    DBGrid1->setFocus();
    return;
  }
  ui::info(komunikatZrzutu("Komórki organizacyjne", plik));
  DBGrid1->setFocus();
}
