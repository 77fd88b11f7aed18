/*
 * Prepares sample data for the fixed asset tests and screenshots, and turns a prepared report into
 * a picture of its first page. The fill functions open their tables through a ZrzutSrodkow, which
 * remembers them and closes them when it is destroyed, so it must outlive whatever reads the rows.
 * Making a picture also adds the texts too wide for their boxes to one list shared by the whole
 * program, which a test clears and reads.
 */
#include "zrzuty_srodkow.h"

#include "platform/reports/text_extents.h"

#include "assets/operacje_srodka.h"
#include "data/GBazySro.h"

#include <QLabel>
#include <QPixmap>

#include "platform/reports/render.h"
#include "platform/reports/report.h"

// The form goes first, while the tables it may show are still open; then they are closed in
// reverse order of opening. An unfinished edit or append is cancelled before its table is closed.
ZrzutSrodkow::~ZrzutSrodkow() {
  form.reset();
  for (auto it = otwarte.rbegin(); it != otwarte.rend(); ++it) {
    db::Table* t = *it;
    if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
    t->close();
  }
}

// A table that was already open is remembered as well, so it too is closed at the end.
void ZrzutSrodkow::otworz(std::initializer_list<db::Table*> tabele) {
  for (db::Table* t : tabele) {
    if (!t->active()) t->open();
    otwarte.push_back(t);
  }
}

namespace {

// Values pair with field names by position, and a row shorter than the list of fields would be
// read past its end. The cursor finishes on the first row.
void wypelnij(db::Table& t, const std::vector<std::vector<std::string>>& wiersze,
              const std::vector<const char*>& pola) {
  for (const auto& w : wiersze) {
    t.append();
    for (std::size_t i = 0; i < pola.size(); ++i) t.fieldByName(pola[i]).setAsString(w[i]);
    t.post();
  }
  t.first();
}

}  // namespace

void przykladoweSlowniki(ZrzutSrodkow& z) {
  TBazySrodki& b = *BazySrodki;
  z.otworz({&b.bSrTrKartoteka, &b.bSrTrLokalizacja, &b.bSrTrUzytkownik});
  wypelnij(b.bSrTrKartoteka,
           {{"010", "Budynki mieszkalne", "1,5"},
            {"105", "Budynki przemysłowe", "2,5"},
            {"491", "Zespoły komputerowe", "30"},
            {"741", "Samochody osobowe", "20"},
            {"803", "Narzędzia, przyrządy, ruchomości i wyposażenie", "20"}},
           {"Numer_KST", "Nazwa_KST", "Stawka_KST"});
  wypelnij(b.bSrTrLokalizacja,
           {{"BIURO", "Biuro, ul. Ozimska 19, Opole"},
            {"MAG1", "Magazyn główny"},
            {"HALA", "Hala produkcyjna nr 2"}},
           {"Kod_Lokali", "Lokalizaca"});
  wypelnij(b.bSrTrUzytkownik,
           {{"JK", "Jan Kowalski"}, {"AN", "Anna Nowak"}, {"ZW", "Zofia Wiśniewska"}},
           {"Kod_Uzytko", "Uzytkownik"});
}

void przykladowaEwidencja(ZrzutSrodkow& z) {
  TBazySrodki& b = *BazySrodki;
  z.otworz({&b.bSrTrEwidencja, &b.bSrTrAmortyzacja});
  // Fields not set here keep the defaults of KartaSrodka; the lathe changes nothing but its name.
  KartaSrodka k;
  k.nazwa = "Tokarka uniwersalna TUR-50";
  // The edit below works on the current record, so it has to come before the next asset is
  // entered.
  wprowadzSrodek(k);
  // Bought before its acceptance: the printouts show the purchase date beside the acceptance.
  b.bSrTrEwidencja.edit();
  b.bSrTrEwidencja.fieldByName("DatNabycia").setAsDate(core::Date::fromYmd(2023, 4, 28));
  b.bSrTrEwidencja.fieldByName("DokNabycia").setAsString("FV/2023/04/0118");
  b.bSrTrEwidencja.post();
  KartaSrodka komputer;
  komputer.nazwa = "Zestaw komputerowy Dell";
  komputer.nrEwidency = "ST/2";
  komputer.metoda = "D";
  komputer.wartosc = "6400";
  komputer.stawka = 60;
  komputer.stawkaKst = 30;
  komputer.przyjecie = core::Date::fromYmd(2024, 1, 10);
  wprowadzSrodek(komputer);
  KartaSrodka biurko;
  biurko.nazwa = "Biurko dębowe";
  biurko.nrEwidency = "W/1";
  biurko.rodzaj = "W";
  biurko.metoda = "J";
  biurko.wartosc = "1850";
  biurko.stawka = 100;
  biurko.stawkaKst = 20;
  biurko.symbolKst = "803";
  biurko.przyjecie = core::Date::fromYmd(2024, 2, 5);
  wprowadzSrodek(biurko);
  KartaSrodka program;
  program.nazwa = "Licencja programu księgowego";
  program.nrEwidency = "N/1";
  program.rodzaj = "N";
  program.wartosc = "3600";
  program.stawka = 50;
  program.stawkaKst = 50;
  program.symbolKst = "WNiP";
  program.przyjecie = core::Date::fromYmd(2023, 11, 20);
  wprowadzSrodek(program);
  // The index stays set for the callers: the printout tests assign persons and locations in this
  // order.
  b.bSrTrEwidencja.setIndexName("IDataPrzy");
  // Depreciation is calculated for the current record, and only for the lathe and the computer,
  // recognised by their acceptance dates. Another sample asset accepted on one of those days would
  // be included as well.
  for (b.bSrTrEwidencja.first(); !b.bSrTrEwidencja.eof(); b.bSrTrEwidencja.next())
    if (core::Date d = b.bSrTrEwidencja.fieldByName("DatPrzyjec").asDate();
        d == k.przyjecie || d == komputer.przyjecie)
      naliczAmortyzacje(b.bSrTrEwidencja, b.bSrTrAmortyzacja);
  b.bSrTrEwidencja.first();
}

// Created on first use and returned by reference, so callers add to and clear the same list.
std::vector<std::string>& ucieteTeksty() {
  static std::vector<std::string> uciete;
  return uciete;
}

// Checks all pages for cut texts but draws only the first, so the report must have at least one
// page.
std::shared_ptr<QWidget> pierwszaStronaWydruku(rep::Report& raport) {
  const rep::Document d = raport.prepare();
  // Widths are cut to whole numbers in the message, so a text of 120.4 in a box of 120 is reported
  // as "(120 > 120)".
  for (std::size_t p = 0; p < d.pages.size(); ++p)
    for (const rep::PageItem* i : rep::cutTexts(d.pages[p]))
      ucieteTeksty().push_back(raport.title + ", strona " + std::to_string(p + 1) + ": " + i->name +
                               " \"" + i->text + "\" (" +
                               std::to_string(static_cast<int>(rep::textWidth(i->font, i->text))) +
                               " > " + std::to_string(static_cast<int>(i->box.width)) + ")");
  auto obraz = std::make_shared<QLabel>();
  obraz->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front(), 96)));
  return obraz;
}
