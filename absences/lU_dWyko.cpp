/*
 * Lays out a landscape table with one line per row of `biorca` and sixteen value columns, and
 * works out each line just before it is printed. The constructor builds the page head and the
 * detail band once and sets up `wpisy_` from the leave file. During printing QRBand3BeforePrint
 * refills the shared `komorki_` for the current person, and the cell labels then only pick their
 * own string from it. The handlers capture `this`, so the object must outlive any printing of
 * QuickRep1 and must not move.
 */
#include "absences/lU_dWyko.h"

#include "data/pola_wiersza.h"
#include "platform/core/text.h"
#include "platform/reports/rows.h"

namespace {

constexpr double kNazwa = 180, kKomorka = 54;
const rep::Font kNaglowek = rep::Font::points("Arial", 6);
const rep::Font kKomorki = rep::Font::points("Arial", 6);
const rep::Font kTekstDWyko = rep::Font::points("Arial", 8);
const rep::Font kTytulDWyko = rep::Font::points("Arial", 10).withBold();

// Index 0 is January here, while the months in kKolejnosc are cells 1 to 12.
const char* const kMiesiace[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                 "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                 "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The columns from the left: carried over (15), new (16), the months (1..12), taken (13),
// remaining (14).
constexpr std::size_t kKolejnosc[16] = {15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

}  // namespace

std::string tytulWykorzystaniaUrlopow(int rokRoboczy) {
  return "Kartoteka wykorzystania przez pracowników urlopu wypocznkowego (dni, godziny) w  " +
         std::to_string(rokRoboczy) + " roku.";
}

TWydruk_UrlopoweWykorzystanie::TWydruk_UrlopoweWykorzystanie(db::DataSet& biorca,
                                                             db::DataSet& urlopy,
                                                             db::DataSet& konfig, int rokRoboczy,
                                                             const std::string& dataDruku)
    : wpisy_(urlopy), rok_(rokRoboczy) {
  rep::Report& r = QuickRep1;
  r.title = "Kartoteka wykorzystania urlopów.";
  r.caption = r.title;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(biorca);
  const std::string rokTekst = "w  " + std::to_string(rokRoboczy) + " r.";
  rep::Band& g = r.addBand(rep::BandType::PageHeader, 96);
  // The full table width, 180 + 16 * 54 = 1044, shared by the title, the frame and the line under
  // each person.
  const double szer = kNazwa + 16 * kKomorka;
  g.addLabel("FIRMA", 0, 0, " Użytkownik : " + tekstPrzycietyZPrawejOtwartego(konfig, "FIRMADRUK"),
             kTekstDWyko, 400);
  g.addLabel("MIASTO", 0, 14, tekstPrzycietyZPrawejOtwartego(konfig, "MIASTODRUK"), kTekstDWyko,
             400);
  g.addLabel("DATA", szer - 200, 0, dataDruku, kTekstDWyko, 200, rep::Alignment::Right);
  rep::SystemData& strona = g.addSystemData(
      "STRONA", szer - 200, 14, rep::SystemData::Kind::PageNumber, "Strona: ", kTekstDWyko);
  strona.width = 200;
  strona.alignment = rep::Alignment::Right;
  g.addLabel("TYTUL", 0, 32, tytulWykorzystaniaUrlopow(rokRoboczy), kTytulDWyko, szer,
             rep::Alignment::Center);
  const double y = 60;
  g.addShape({}, rep::Shape::Kind::Rectangle, 0, y, szer, 34);
  g.addLabel({}, 2, y + 4, "Numer, nazwisko i imię pracownika", kNaglowek, kNazwa - 4);
  // `kolumna` counts from 0 after the name column, so column 2 (January) starts at 180 + 2 * 54 =
  // 288. An empty `dol` adds no second line.
  auto naglowek = [&](int kolumna, const std::string& gora, const std::string& dol) {
    const double x = kNazwa + kolumna * kKomorka;
    g.addShape({}, rep::Shape::Kind::VerticalLine, x, y, 0, 34);
    g.addLabel({}, x, y + 4, gora, kNaglowek, kKomorka, rep::Alignment::Center);
    if (!dol.empty()) g.addLabel({}, x, y + 18, dol, kNaglowek, kKomorka, rep::Alignment::Center);
  };
  naglowek(0, "Pozostało z", "poprzedniego roku");
  naglowek(1, "Nowy urlop", rokTekst);
  for (int m = 0; m < 12; ++m) naglowek(2 + m, kMiesiace[m], {});
  naglowek(14, "Wybrano", rokTekst);
  naglowek(15, "Pozostało", "do wybrania");

  rep::Band& d = r.addBand(rep::BandType::Detail, 14);
  // The cells must be ready before the labels of the band ask for their text, hence the
  // calculation in beforePrint and not in the single labels.
  d.beforePrint = [this](rep::Band& b, bool&) { QRBand3BeforePrint(*b.report().rows()); };
  rep::Label& numer = d.addLabel("NRPRACOWNI", 0, 1, {}, kKomorki, 28, rep::Alignment::Right);
  numer.onPrint = [](rep::Printable& p, rep::PrintState& s) {
    s.text = core::trim(p.band()->report().rows()->text("NRPRACOWNI"));
  };
  rep::Label& nazwa = d.addLabel("QRLabel3", 32, 1, {}, kKomorki, kNazwa - 34);
  nazwa.onPrint = [](rep::Printable& p, rep::PrintState& s) {
    rep::Rows& w = *p.band()->report().rows();
    s.text = core::trimRight(w.text("NAZWISKO")) + " " + core::trimRight(w.text("PIERWSZEIM"));
  };
  // `k` is the place on paper and `i` the cell number: k = 0 prints cell 15 at x = 180, k = 2
  // prints cell 1 at 288. The order in kKolejnosc has to match the order of the headings above.
  for (std::size_t k = 0; k < 16; ++k) {
    const std::size_t i = kKolejnosc[k];
    rep::Label& l = d.addLabel("Wartosc" + std::to_string(i), kNazwa + double(k) * kKomorka, 1, {},
                               kKomorki, kKomorka - 2, rep::Alignment::Right);
    // `i` is captured by value because the loop is long over when the label prints; `komorki_` is
    // read through `this` at that moment.
    l.onPrint = [this, i](rep::Printable&, rep::PrintState& s) { s.text = komorki_[i]; };
  }
  d.addShape({}, rep::Shape::Kind::HorizontalLine, 0, 13, szer, 0);
}

void TWydruk_UrlopoweWykorzystanie::QRBand3BeforePrint(rep::Rows& osoba) {
  const long long numer = static_cast<long long>(osoba.number("NRPRACOWNI"));
  // The whole array is replaced for each person, so nothing of the previous line remains. Index 0
  // has no label; the printed cells are 1 to 16.
  komorki_ = komorkiWykorzystaniaUrlopu(policzWykorzystanieUrlopu(wpisy_.osoby(numer), rok_));
}
