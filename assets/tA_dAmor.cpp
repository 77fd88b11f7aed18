/*
 * Builds the printed card of one asset and runs its printing. The constructor turns the header
 * lines and the asset's description into fixed labels, while the columns refer to fields of the
 * operation rows. drukujKartotekeSrodka opens the configuration table first, since the header
 * lines are read from it, then builds the report, prints it and returns the operation cursor to
 * its row. The operations table has to be active and hold rows before any of this starts.
 */
#include "assets/tA_dAmor.h"

#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

TAmortyzacjaSrodkowTrwalych_Wydruk::TAmortyzacjaSrodkowTrwalych_Wydruk(
    db::DataSet& operacje, db::DataSet& srodek, const std::vector<std::string>& naglowek) {
  rep::Report& r = QuickRep2;
  r.title = "Kartoteka środka trwałego";
  r.page.orientation = rep::Orientation::Portrait;
  r.setDataSet(operacje);

  rep::Band& tytul = r.addBand(rep::BandType::Title, 250);
  const rep::Font duzy = rep::Font::points("Arial", 14).withBold();
  const rep::Font zwykly = rep::Font::points("Arial", 9);
  const rep::Font gruby = rep::Font::points("Arial", 9).withBold();
  int y = 0;
  // The counter steps the labels down by 24, so the three words stand at 0, 24 and 48.
  for (const char* slowo : {"KARTOTEKA ", "ŚRODKA ", "TRWAŁEGO "})
    tytul.addLabel({}, 420, (y++) * 24, slowo, duzy, 290, rep::Alignment::Right);
  tytul.addShape("ramka", rep::Shape::Kind::Rectangle, 0, 0, 340, 90);
  y = 0;
  // Lines start at 6, 26, 46 and 66, which fits four of them in the frame of height 90; a fifth
  // would start at 86 and run over its edge.
  for (const std::string& linia : naglowek)
    tytul.addLabel({}, 8, 6 + (y++) * 20, core::trimRight(linia), zwykly, 324);
  const std::pair<const char*, const char*> opis[] = {
      {"Nazwa środka : ", "Nazwa_Sro"},       {"Symbol KŚT : ", "Numer_KST"},
      {"Data nabycia : ", "DatNabycia"},      {"Dokument nabycia : ", "DokNabycia"},
      {"Numer ewidencyjny : ", "NrEwidency"}, {"Użytkownik : ", "Uzytkownik"}};
  y = 0;
  for (const auto& [napis, pole] : opis) {
    // The six rows run from 110 to 220, below the frame and inside the title band of 250. A
    // seventh would start at 242 and not fit.
    const double gora = 110 + (y++) * 22;
    tytul.addLabel({}, 0, gora, napis, zwykly, 150, rep::Alignment::Right);
    tytul.addLabel({}, 156, gora, core::trimRight(srodek.fieldByName(pole).displayText()), gruby,
                   550);
  }

  // The titles stand on two lines; the second line of a row stays empty.
  const auto kolumna = [](const char* naglowek, const char* pod, const char* pole,
                          double szerokosc) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szerokosc;
    // A column without a second title gets no under line. Where there is one, its text callback
    // returns an empty string, so the line carries a title but no data.
    if (*pod) {
      c.under = rep::CellLine{pod};
      c.under->text = [](rep::Rows&) { return std::string(); };
    }
    return c;
  };
  // Money columns share one width, mask and right alignment, so a change here reaches all five of
  // them.
  const auto kwota = [&](const char* naglowek, const char* pod, const char* pole) {
    rep::Column c = kolumna(naglowek, pod, pole, 82);
    c.mask = "### ### ##0.00";
    c.alignment = rep::Alignment::Right;
    return c;
  };
  rep::Column stawka = kolumna(" Stawka ", "w [ % ]", "Stawka_Amo", 48);
  stawka.alignment = rep::Alignment::Right;
  // Held in a member because the report is printed after the constructor has returned. The widths
  // add up to 70 + 48 + 5 * 82 + 170 = 698; widening one column means taking the space from
  // another or checking the page width.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{kolumna("Data", "operacji", "DataOperac", 70), stawka,
                                  kwota("Zmiana ", "wartości ", "ZmWartosc"),
                                  kwota("Umorzenie ", "k.u.p. ", "ZmUmorzen"),
                                  kwota("Umorzenie ", "n.k.u.p ", "ZmUmorzen0"),
                                  kwota("Aktualne ", "wartość ", "AktWartosc"),
                                  kwota("Aktualne ", "umorzenie ", "AktUmorzen"),
                                  kolumna("Opis operacji ", "", "OpisOperac", 170)});
  rep::Band& koniec = r.addBand(rep::BandType::Summary, 30);
  koniec.addLabel({}, 0, 8, " Koniec zestawienia ", zwykly);
  rep::Band& stopka = r.addBand(rep::BandType::PageFooter, 24);
  stopka.addLabel({}, 0, 4, "System \"TOLMAR\"", rep::Font::points("Arial", 7));
  stopka.addLabel({}, 600, 4, "Strona:", rep::Font::points("Arial", 7));
  stopka.addSystemData({}, 650, 4, rep::SystemData::Kind::PageNumber, {},
                       rep::Font::points("Arial", 7));
}

void drukujKartotekeSrodka() {
  db::Table& konfig = BazyKsiega->bKonfig;
  // The guard lives to the end of the function, so the early returns below release the
  // configuration table too.
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                               "  Powtórz operację za chwilę  ..."))
    return;
  db::Table& operacje = BazySrodki->bSrTrAmortyzacja;
  if (!operacje.active() || operacje.isEmpty()) return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku \"Amortyzacja ŚT\"";
  // Declared outside the try block because the report must outlive it and still exist when
  // printing starts.
  std::unique_ptr<TAmortyzacjaSrodkowTrwalych_Wydruk> wydruk;
  try {
    std::vector<std::string> naglowek;
    for (const char* p : {"NADOKKPKW1", "NADOKKPKW2", "NADOKKPKW3", "NADOKKPKW4"})
      naglowek.push_back(konfig.fieldByName(p).asString());
    wydruk = std::make_unique<TAmortyzacjaSrodkowTrwalych_Wydruk>(
        operacje, BazySrodki->bSrTrEwidencja, naglowek);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  // Printing goes through the operation rows, so the user's current row is remembered here and
  // restored at the end.
  const db::Bookmark miejsce = operacje.bookmark();
  // The printer choice is stored just when printing reports success; otherwise the saved settings
  // stay as they were.
  if (rep::printAsSettings(wydruk->QuickRep2, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
  operacje.gotoBookmark(miejsce);
}
