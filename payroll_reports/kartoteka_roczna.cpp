/*
 * Lays out a yearly pay card as one landscape title band and writes its texts. The page builder
 * comes first: it sets up the report, adds the header, rules and column heads, and hands back the
 * band with the labels that are still to be filled. Each line of cells is then added to that band,
 * and its amounts are written through the label pointers kept in a `Linia`. Person data can be
 * written again later without rebuilding the page. Positions are given in millimetres and turned
 * into layout units by `rep::mm`.
 */
#include "payroll_reports/kartoteka_roczna.h"

#include <cstdlib>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace kartoteka {

namespace {

// Pads to two digits for label names: 3 gives "03", 13 stays "13".
std::string dwieCyfry(int c) {
  return (c < 10 ? "0" : "") + std::to_string(c);
}

}  // namespace

std::string kwota(core::Currency v) {
  // The mask's blanks stand before the digits, the minus sign right before the first digit.
  const bool ujemna = v < core::Currency();
  // The absolute value is formatted and trimmed before the sign is added, so no mask blanks can
  // fall between the two: -1234.5 becomes "1 234,50", then "-1 234,50".
  const std::string t =
      core::trim(core::formatFloat("### ### ##0.00", ujemna ? core::Currency() - v : v));
  return ujemna ? "-" + t : t;
}

std::string kwota(core::Currency v, const std::string& zero) {
  // The test is on the value itself; the one-argument form would print a zero as "0,00".
  return v.isZero() ? zero : kwota(v);
}

// Reads the row the data set stands on. Empty fields still leave their separating blanks; just the
// flat number brings its own separator.
std::string adresPracownika(db::DataSet& b) {
  std::string a = tekstWidokuPola(b, "BiorKodPoc") + " " + tekstWidokuPola(b, "BiorMiejsc") + "  " +
                  tekstWidokuPola(b, "BiorcUlica") + " " + tekstWidokuPola(b, "BiorNrDomu");
  const std::string lokal = tekstWidokuPola(b, "BiorcLokal");
  if (!lokal.empty()) a += " / " + lokal;
  return a;
}

// The result is used as a column index, so a caller has to drop 0 first.
int miesiacWyplaty(db::DataSet& w) {
  return core::Period::monthFromText(w.fieldByName("LpMcWypla").asString());
}

double lewaKolumny(int c) {
  // Columns stand 18 mm apart: column 1 starts at 37.6 mm, column 13 at 253.6 mm. With the 16.9 mm
  // width the last one ends at 270.5 mm, inside the 272.3 mm band.
  return rep::mm(37.6 + 18.0 * (c - 1));
}
double szerokoscKolumny() {
  return rep::mm(16.9);
}

// For a card that shows one person: the label pointers are dropped on return, so the person cannot
// be changed through them afterwards.
rep::Band& zbudujStrone(rep::Report& r, const std::string& zadanie, db::DataSet& k, db::DataSet& b,
                        const std::string& tytul, const Uklad& u) {
  Osoba o;
  rep::Band& t = zbudujStrone(r, zadanie, k, u, o);
  ustawOsobe(o, b, tytul);
  return t;
}

// Every pointer in `o` is used unchecked, so it must have been filled by the page builder. The
// texts come from the current row of `b`.
void ustawOsobe(const Osoba& o, db::DataSet& b, const std::string& tytul) {
  o.tytul->caption = tytul;
  o.przyjecie->caption = tekstWidokuPola(b, "Przyjecie");
  o.zwolnienie->caption = tekstWidokuPola(b, "Zwolnienie");
  o.imieOjca->caption = tekstWidokuPola(b, "ImieOjca");
  o.imieMatki->caption = tekstWidokuPola(b, "ImieMatki");
  o.dataUrodzenia->caption = tekstWidokuPola(b, "DataUrodze");
  o.pesel->caption = tekstWidokuPola(b, "BiorcPESEL");
  o.nip->caption = tekstWidokuPola(b, "BiorcaNIP");
  o.adres->caption = adresPracownika(b);
  o.urzad->caption = tekstWidokuPola(b, "NazUrzedu");
}

// The company header is read from `k` here, once; a later change in `k` does not reach the page.
rep::Band& zbudujStrone(rep::Report& r, const std::string& zadanie, db::DataSet& k, const Uklad& u,
                        Osoba& o) {
  r.title = zadanie;
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 5;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 10;
  r.page.rightMargin = 15;
  // The page is one band filled from the work table: it prints whatever the data set holds.
  r.printIfEmpty = true;
  rep::Band& t = r.addBand(rep::BandType::Title, rep::mm(199.5));
  t.width = rep::mm(272.3);
  const rep::Font a8 = rep::Font::points("Arial", 8);
  t.addLabel("NaDokKpKw1", rep::mm(0.5), rep::mm(u.naglowek1), tekstWidokuPola(k, "NaDokKpKw1"),
             a8);
  t.addLabel("NaDokKpKw2", rep::mm(52.7), rep::mm(u.naglowek1), tekstWidokuPola(k, "NaDokKpKw2"),
             a8);
  t.addLabel("NaDokKpKw3", rep::mm(0.5), rep::mm(u.naglowek2), tekstWidokuPola(k, "NaDokKpKw3"),
             a8);
  t.addLabel("NaDokKpKw4", rep::mm(52.7), rep::mm(u.naglowek2), tekstWidokuPola(k, "NaDokKpKw4"),
             a8);
  // The title is centred between its two edges, so the label's width is their difference: edges
  // 97.9 and 271.2 give 173.3 mm.
  o.tytul = &t.addLabel("QRLabel1", rep::mm(u.tytulOd), rep::mm(u.tytul), {},
                        rep::Font::points("Arial", 9), rep::mm(u.tytulDo - u.tytulOd),
                        rep::Alignment::Center);
  for (double g : {u.regula1, u.regula2, u.regula3}) t.addRule(rep::mm(g));

  const rep::Font podpis = rep::Font::points("Times New Roman", 8).withItalic();
  const rep::Font wartosc = rep::Font::points("Times New Roman", 8);
  // Adds a caption and its value that meet at `prawa`: the caption ends there, the value starts
  // 0.3 mm further right. For 32.6 the caption box runs from 2.6 to 32.6 and the value starts at
  // 32.9. Returns the value label, to be filled later.
  auto para = [&](const char* nazwa, double prawa, double gora, const std::string& opis) {
    const double w = rep::mm(30);
    t.addLabel(std::string(nazwa) + "_OPIS", rep::mm(prawa) - w, rep::mm(gora), opis, podpis, w,
               rep::Alignment::Right);
    return &t.addLabel(nazwa, rep::mm(prawa + 0.3), rep::mm(gora), {}, wartosc, rep::mm(55));
  };
  o.przyjecie = para("Przyjecie", 32.6, u.osoba1, "Okres zatrudnienia od : ");
  // Placed by hand because it shares the line with the hiring date: a 30 mm caption box ending
  // near 62 mm would lie over that date.
  t.addLabel("Zwolnienie_OPIS", rep::mm(55.6), rep::mm(u.osoba1), "do : ", podpis);
  o.zwolnienie = &t.addLabel("Zwolnienie", rep::mm(62.4), rep::mm(u.osoba1), {}, wartosc);
  o.imieOjca = para("ImieOjca", 119.6, u.osoba1, "Imię ojca : ");
  o.imieMatki = para("ImieMatki", 189.4, u.osoba1, "Imię matki : ");
  o.dataUrodzenia = para("DataUrodze", 32.6, u.osoba2, "Data urodzenia : ");
  o.pesel = para("BiorcPESEL", 119.6, u.osoba2, "PESEL pracownika : ");
  o.nip = para("BiorcaNIP", 189.4, u.osoba2, "NIP pracownika : ");
  o.adres = para("QRLabel21", 32.6, u.osoba3, "Adres pracownika : ");
  o.urzad = para("NazUrzedu", 119.6, u.osoba3, "Urząd Skarbowy : ");

  static const char* const kMiesiace[] = {
      "Styczeń ",  "Luty ",     "Marzec ",      "Kwiecień ", "Maj ",      "Czerwiec ", "Lipiec ",
      "Sierpień ", "Wrzesień ", "Październik ", "Listopad ", "Grudzień ", "Razem "};
  const rep::Font a7 = rep::Font::points("Arial", 7);
  // Runs to 13, so the table of heads needs an entry for the year after December.
  for (int c = 1; c <= kMiesiecy + 1; ++c)
    t.addLabel("GLOWKA_" + dwieCyfry(c), lewaKolumny(c), rep::mm(u.glowki), kMiesiace[c - 1], a7,
               szerokoscKolumny(), rep::Alignment::Right);
  return t;
}

Linia dodajLinie(rep::Band& b, const std::string& nazwa, double gora, const std::string& opis,
                 bool zRokiem) {
  const rep::Font a7 = rep::Font::points("Arial", 7);
  // The pointers start as null, and cell 13 stays null for a line without the year; `ustawLinie`
  // relies on that.
  Linia l{};
  // The caption box ends at 37.3 mm, just before the first column at 37.6 mm.
  l[0] = &b.addLabel(nazwa + "_OPIS", rep::mm(0.8), rep::mm(gora), opis, a7, rep::mm(36.5));
  for (int c = 1; c <= kMiesiecy + (zRokiem ? 1 : 0); ++c)
    l[c] = &b.addLabel(nazwa + "_" + dwieCyfry(c), lewaKolumny(c), rep::mm(gora), {}, a7,
                       szerokoscKolumny(), rep::Alignment::Right);
  return l;
}

// Starts at 1 to leave the line's caption in 0 alone. Every existing cell is rewritten, so no
// amount of an earlier filling remains.
void ustawLinie(const Linia& l, const Wiersz& w, const std::string& zero) {
  for (int c = 1; c <= kRok; ++c)
    if (l[c]) l[c]->caption = kwota(w[c], zero);
}

}  // namespace kartoteka
