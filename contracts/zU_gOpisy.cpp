/*
 * Configures the shared dictionary forms for the table of commission descriptions: a grid to
 * maintain it, an edit form for one row and a picker for choosing a row. The grid and the picker
 * work on the same data source and column list, so a column change shows in both. The grid opens
 * the edit form through a factory, and the edit form is given the uniqueness check as the test of
 * its code field.
 */
#include "contracts/zU_gOpisy.h"

#include "data/GBazyUmo.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

const std::vector<ui::GridColumn> kKolumny = {{"KODUMTRESC", "Kod", 50},
                                              {"TRESCOPIS1", "Opis zlecenia do wykonania", 420},
                                              {"TRESCOPIS2", "c.d. opisu", 300}};

}  // namespace

// The check walks the table itself, so the cursor ends on the row that holds the code, or past the
// last row when the code is free. The length is tested first: "A1" is refused without reading a
// row, while "A01 " is trimmed to three characters and compared with the trimmed codes.
bool CzyKodOpisuUnikalny(db::DataSet& t, const std::string& kod) {
  const std::string szukany = core::trim(kod);
  if (szukany.size() != 3) return false;
  for (t.first(); !t.eof(); t.next())
    if (core::trim(t.fieldByName("KodUmTresc").asString()) == szukany) return false;
  return true;
}

TOpisyDoUmowyZleceniaDzielo_Edycja::TOpisyDoUmowyZleceniaDzielo_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = "Wprowadź :",
           .zakladka = "  Kod oraz opis zlecenia  ",
           .tabela = &BazyUmowy->bKodTresc,
           .napisSymbolu = "Kod zlecenia : ",
           .poleSymbolu = "KodUmTresc",
           .szerokoscSymbolu = 3,
           .podpowiedzSymbolu = "( 3 znaki )",
           .pola = {{"", "TrescOpis1", 110}, {"", "TrescOpis2", 110}},
           .symbolPoprawny = CzyKodOpisuUnikalny,
           .bladSymbolu =
               [](const std::string&) {
                 return std::string("Unikalny kod zlecenia jest nieprawidłowy! Powtórz ...");
               },
           .stale = {},
           .symbolBezOdstepow = true,
           .wybor = {}},
          rodzic) {
  resize(900, 220);
}

TOpisyDoUmowyZleceniaDzielo_Tabela::TOpisyDoUmowyZleceniaDzielo_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = "  ::..  Tabela z opisami zleceń do wykonania przez ZLECENIOBIORCĘ  ..::",
           .tabela = &BazyUmowy->bKodTresc,
           .zrodlo = &BazyUmowy->dsKodTresc,
           .kolumny = kKolumny,
           .edycja =
               [] {
                 // Each call builds a fresh edit form and hands its ownership to the grid.
                 return std::unique_ptr<ui::Form>(
                     std::make_unique<TOpisyDoUmowyZleceniaDzielo_Edycja>());
               },
           .poleSymbolu = "KODUMTRESC",
           .bladFormularza = "Błąd: - wprowadzanie \"OPIS UZ\"",
           .bladPoprawiania = "Błąd: - poprawianie \"OPIS UZ\"",
           .bladUsuwaniaZNazwaPliku = false,
           .formularzZaczynaWiersz = true,
           .pytanieUsuniecia = "Czy usunąć bieżący rekord?",
           .domyslnaOdpowiedz = ui::mrNo},
          rodzic) {
  setObjectName("TOpisyDoUmowyZleceniaDzielo_Tabela");
}

namespace {

// Built on demand because it takes the address of a data source inside BazyUmowy, which must
// therefore exist before a picker is constructed.
ui::GridFormDescription opisWyboru() {
  ui::GridFormDescription d;
  d.caption = " Wprowadź fragment kodu opisu zlecenia :";
  d.source = &BazyUmowy->dsKodTresc;
  d.columns = kKolumny;
  d.searchCaption = " Wprowadź początkowy fragment :";
  d.searchFields = {"KodUmTresc"};
  d.searchKind = ui::SearchKind::StartsWith;
  d.searchLength = 20;
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

}  // namespace

TOpisyDoUmowyZleceniaDzielo_Szukaj::TOpisyDoUmowyZleceniaDzielo_Szukaj(QWidget* rodzic)
    : ui::GridForm(opisWyboru(), rodzic) {
  setObjectName("TOpisyDoUmowyZleceniaDzielo_Szukaj");
  addChooseCommand(" Zatwierdź");
  // Leaving this way ends the picker with mrCancel, which lets a caller tell it from a chosen row.
  addCommand(
      "KlawRezygnuj", " Rezygnuj", "", [this] { setModalResult(ui::mrCancel); }, 0, false);
  resize(860, 480);
}
