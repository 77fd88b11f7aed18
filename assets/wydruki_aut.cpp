/*
 * Prints one month's list for one car. drukujMiesiacPojazdu leads the way: it asks, lets the user
 * pick a car, filters and opens the month's table, has the caller's function build the report and
 * prints it. The picker hands its choice over through the shared state MKsiega(), from which the
 * filter then takes the registration number. ZestawienieMiesiacaAut lays out the page around the
 * columns it is given, which kolumnaAut and kwotaAut help to describe.
 */
#include "assets/wydruki_aut.h"

#include "assets/sA_sAuto.h"
#include "assets/samochody.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

double blokPojazdu(rep::Band& b, double gora, db::DataSet& pojazd) {
  const rep::Font zwykly = rep::Font::points("Arial", 9);
  const rep::Font gruby = rep::Font::points("Arial", 9).withBold();
  b.addLabel({}, 0, gora, tekstPola(pojazd, "WLASCICIEL"), gruby, 400);
  b.addLabel({}, 0, gora + 16, tekstPola(pojazd, "ADRESWLASC"), zwykly, 400);
  b.addLabel({}, 420, gora, "Nr rejestracyjny pojazdu: ", zwykly, 150, rep::Alignment::Right);
  b.addLabel({}, 574, gora, tekstPola(pojazd, "P_NUMER"), gruby, 120);
  b.addLabel({}, 420, gora + 16, "Pojemność silnika: ", zwykly, 150, rep::Alignment::Right);
  // Kept in a variable because its length also places the raised 3, at 7 units a character: "1598
  // cm" has 7 characters, so the 3 starts at 574 + 49 = 623.
  const std::string pojemnosc = tekstPola(pojazd, "POJEMNOSC") + " cm";
  b.addLabel({}, 574, gora + 16, pojemnosc, gruby, 80);
  // The raised 3 of cm³.
  b.addLabel({}, 574 + 7.0 * static_cast<double>(core::length(pojemnosc)), gora + 12, "3",
             rep::Font::points("Arial", 6));
  return gora + 40;
}

// `pod` may be null or empty; the column then gets no second header line.
rep::Column kolumnaAut(const char* naglowek, const char* pod, const char* pole, double szerokosc) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  // The second line of the header only: the cell's second line stays empty.
  if (pod && *pod)
    c.under = rep::CellLine{.caption = pod, .text = [](rep::Rows&) { return std::string(); }};
  return c;
}

rep::Column kwotaAut(const char* naglowek, const char* pod, const char* pole, double szerokosc,
                     const char* maska) {
  rep::Column c = kolumnaAut(naglowek, pod, pole, szerokosc);
  c.mask = maska;
  c.alignment = rep::Alignment::Right;
  c.zeroText = "";
  // Makes the printout total this column, which is what the summary function can draw on.
  c.summed = true;
  return c;
}

// `tytul` serves both as the report's title and as the heading on the page. The data set has to
// stay alive until printing is over, since the report reads its rows then.
ZestawienieMiesiacaAut::ZestawienieMiesiacaAut(
    db::DataSet& wiersze, db::DataSet& pojazd, const std::string& tytul,
    std::vector<rep::Column> kolumny,
    std::function<std::string(const rep::ColumnPrintout&)> podsumowanie) {
  rep::Report& r = QuickRep1;
  r.title = tytul;
  r.page.orientation = rep::Orientation::Portrait;
  r.setDataSet(wiersze);
  rep::Band& naglowek = r.addBand(rep::BandType::PageHeader, 80);
  naglowek.addLabel({}, 0, 0, tytul, rep::Font::points("Arial", 13).withBold(), 700,
                    rep::Alignment::Center);
  blokPojazdu(naglowek, 30, pojazd);
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(kolumny));
  rep::Band& koniec = r.addBand(rep::BandType::Summary, 30);
  Podsumowanie =
      &koniec.addLabel("Podsumowanie", 0, 8,
                       "Podsumowanie miesiąca : ", rep::Font::points("Arial", 9).withBold(), 700);
  // The handler captures `this`, so the object must stay at one address until printing ends;
  // drukujMiesiacPojazdu holds it through a unique_ptr.
  koniec.beforePrint = [this, podsumowanie](rep::Band&, bool&) {
    Podsumowanie->caption = "Podsumowanie miesiąca : " + podsumowanie(*kolumny_);
  };
  rep::Band& stopka = r.addBand(rep::BandType::PageFooter, 24);
  stopka.addLabel({}, 600, 4, "Strona:", rep::Font::points("Arial", 7));
  stopka.addSystemData({}, 650, 4, rep::SystemData::Kind::PageNumber, {},
                       rep::Font::points("Arial", 7));
}

// Needs POJAZD open, because the chosen car is read from that table's cursor after the picker
// closes. On cancel or failure the shared state keeps its earlier values.
bool wybierzPojazd() {
  try {
    TSamochody_Szukaj wybor;
    if (wybor.showModal() != ui::mrOk) return false;
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Szukaj pojazdu\"!");
    return false;
  }
  db::Table& p = BazyAuto->bPojazd;
  StanProgramu& s = MKsiega();
  s.parametrOkna = core::trim(p.fieldByName("P_NUMER").asString());
  // The capacity is a whole number carried in a Currency field: 1598 is stored as 1598 units.
  s.wartoscPrzekazana = core::Currency::fromUnits(p.fieldByName("POJEMNOSC").asInteger());
  return true;
}

void drukujMiesiacPojazdu(
    const std::string& pytanie, db::Table& tabela, const std::string& bladWydruku,
    const std::function<std::unique_ptr<ZestawienieMiesiacaAut>(db::DataSet&, db::DataSet&)>&
        wydruk,
    bool pustyDrukowany) {
  if (!MKsiega().czyFirmaOtwarta) return;
  if (!ui::askYes(pytanie, ui::mrYes)) return;
  db::Table& pojazd = BazyAuto->bPojazd;
  ui::TableGuard tabelaPojazdow;
  // Opened ahead of the picker and held by its own guard to the end, since the report also reads
  // the car's row from it.
  if (!tabelaPojazdow.open(pojazd)) return;
  if (!wybierzPojazd()) return;
  // Clears the filter on every way out from here on, including the early returns. The table is
  // closed first if it is still active.
  struct BezFiltra {
    db::Table& t;
    ~BezFiltra() {
      if (t.active()) t.close();
      t.setFiltered(false);
      t.setFilter("");
    }
  } poWydruku{tabela};
  // The filter is in place before the table is opened, so the emptiness test and the report see
  // only this car's rows for the working month.
  tabela.setFilter(
      filtrPojazduWMiesiacu(MKsiega().parametrOkna, MKsiega().okresRoboczy.monthText()));
  tabela.setFiltered(true);
  ui::TableGuard tabele;
  if (!tabele.open(tabela) || !tabele.open(BazyKsiega->bKonfig)) return;
  // A month without rows ends silently unless the caller wants an empty list printed.
  if (!pustyDrukowany && tabela.isEmpty()) return;
  // Declared after the guards, so it is destroyed before them and the report never outlives the
  // open tables.
  std::unique_ptr<ZestawienieMiesiacaAut> raport;
  try {
    raport = wydruk(tabela, pojazd);
  } catch (const std::exception&) {
    ui::info(bladWydruku);
    return;
  }
  drukujWgUstawien(raport->QuickRep1, bladWydruku);
}
