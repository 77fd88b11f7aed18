/*
 * Prepares the parts common to the register printouts: the page and its frame, second header lines
 * and page sums. The page setup reads the configuration texts at once, so konfig must be open on
 * its record during that call.
 */
#include "ledger/dokument_rejestru_wydruk.h"

#include "platform/reports/printout.h"

void ustawStroneRejestru(rep::Report& r, const std::string& nazwa, db::DataSet& dokumenty,
                         db::DataSet& konfig, const std::string& tytul,
                         const std::string& dataWydruku) {
  r.title = nazwa;
  r.page.orientation = rep::Orientation::Landscape;
  r.printDate = dataWydruku;
  r.setDataSet(dokumenty);
  // The space is added even when one of the two fields is empty.
  auto linia = [&](const char* a, const char* b) {
    return konfig.fieldByName(a).asString() + " " + konfig.fieldByName(b).asString();
  };
  rep::PageFrame ramka;
  ramka.companyLines = {linia("NADOKKPKW1", "NADOKKPKW2"), linia("NADOKKPKW3", "NADOKKPKW4")};
  ramka.title = tytul;
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);
}

void tylkoNaglowekDrugiejLinii(rep::ColumnPrintout& kolumny, std::size_t kolumna) {
  // The column must already have a second line, since `under` is dereferenced. Columns count from
  // 0 but header labels from 1, so column 0 owns "H2_1".
  kolumny.columns()[kolumna].under->visible = false;
  kolumny.columnHeader().get<rep::Label>("H2_" + std::to_string(kolumna + 1)).onPrint =
      [](rep::Printable&, rep::PrintState& st) { st.visible = true; };
}

void dodajSumyStronRejestru(rep::ColumnPrintout& kolumny) {
  kolumny.addPageSums({{rep::SumKind::Page, "Suma "},
                       {rep::SumKind::Carried, "Przeniesienie "},
                       {rep::SumKind::Running, "Razem "}});
}
