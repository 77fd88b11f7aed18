#pragma once
// What the two yearly pay cards (from payroll lists and from contract bills) share: one A4
// landscape page of one title band with the company header, the title, the person block, the
// month column heads and the grid of month cells with the year column, and the amount format.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

namespace kartoteka {

constexpr int kMiesiecy = 12;
constexpr int kRok = kMiesiecy + 1;
// Month cells 1..12 and the year in 13 (0 unused).
using Wiersz = std::array<core::Currency, kRok + 1>;

// "### ### ##0.00": digits grouped by three with a blank, decimal comma, minus sign.
std::string kwota(core::Currency v);
// The same for a value other than zero, `zero` (`znakKwotyZero`) for zero.
std::string kwota(core::Currency v, const std::string& zero);
// Postcode, town, street and house number, and " / " with the flat number when there is one.
std::string adresPracownika(db::DataSet& biorca);
// The payout month of a work row, 1..12; 0 for a row outside the year's months.
int miesiacWyplaty(db::DataSet& wiersz);

// The left edge of value column c (1..13) in layout units, and its width.
double lewaKolumny(int c);
double szerokoscKolumny();

// The page, the header lines and the person block at `gora`, the column heads at `glowki`
// (the rules around them follow from the tops given); returns the one band.
struct Uklad {
  double naglowek1, tytul, naglowek2, regula1, osoba1, osoba2, osoba3, regula2, glowki, regula3;
  double tytulOd, tytulDo;
};
rep::Band& zbudujStrone(rep::Report& r, const std::string& zadanie, db::DataSet& bKonfig,
                        db::DataSet& biorca, const std::string& tytul, const Uklad& u);

// The labels of the page that show the title and the person.
struct Osoba {
  rep::Label* tytul = nullptr;
  rep::Label *przyjecie = nullptr, *zwolnienie = nullptr, *imieOjca = nullptr, *imieMatki = nullptr,
             *dataUrodzenia = nullptr, *pesel = nullptr, *nip = nullptr, *adres = nullptr,
             *urzad = nullptr;
};
// The same page with the title and the person's labels left empty, given in `osoba`.
rep::Band& zbudujStrone(rep::Report& r, const std::string& zadanie, db::DataSet& bKonfig,
                        const Uklad& u, Osoba& osoba);
// Sets the title and the person `biorca` stands on.
void ustawOsobe(const Osoba& osoba, db::DataSet& biorca, const std::string& tytul);

// The labels of a line: its caption in 0, the cells of columns 1..13 (13 empty for a line
// without the year).
using Linia = std::array<rep::Label*, kRok + 1>;

// A line of 12 (bez roku) or 13 cells named `nazwa` + "_" + two-digit column at `gora` mm,
// with its caption label `nazwa` + "_OPIS".
Linia dodajLinie(rep::Band& b, const std::string& nazwa, double gora, const std::string& opis,
                 bool zRokiem = true);
// Sets the captions of a line's cells.
void ustawLinie(const Linia& l, const Wiersz& w, const std::string& zero);

}  // namespace kartoteka
