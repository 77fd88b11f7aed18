#pragma once
// What the PIT-11 and PIT-40 forms drawn on blank paper share: the first page (payer, tax
// office, person and address, cost marks), the table of income by source with its numbered
// amount fields, the single numbered amounts and the page footers.
#include <string>
#include <vector>

#include "kits/formularz_urzedowy.h"
#include "kits/wiersz_deklaracji.h"

namespace formularz_pit {

constexpr double kSzerokosc = 726;
constexpr double kWysokoscStrony = 1060;

// The four pictures of the amounts.
constexpr const char* kWzorKwoty = "### ### ##0.00";
constexpr const char* kWzorZaliczki1 = "### ### ##0.##";
constexpr const char* kWzorZaliczki = "### ### ###.##";
constexpr const char* kWzorPodstawy = "### ### ###";

// Titles the report and sets its A4 margins; `strony` is the single row that makes the detail
// band (the second page) print once.
void przygotujRaport(rep::Report& r, const std::string& tytul, rep::Rows& strony);

// A grey heading bar of a section.
void sekcja(FormularzUrzedowy& f, double y, const std::string& tekst);
// "POLTAX" at the top, the form name, variant and page number at the bottom.
void ramkaStrony(FormularzUrzedowy& f, const std::string& formularz, int strona);

// The first page: positions 1 to 28 of the PIT-11, 1 to 28 of the PIT-40.
void strona1(FormularzUrzedowy& f, const WierszDeklaracji& d, bool pit40);

// One row of the income table: the source text and, per column, the position number (0: the
// field is not on the form, shaded) and the text printed in it.
struct Komorka {
  int numer = 0;
  std::string tekst;
};
struct WierszZrodla {
  std::string opis;
  std::vector<Komorka> komorki;
};
// The income table from `y` under the column captions; returns the y below it.
double tabelaZrodel(FormularzUrzedowy& f, double y, const std::vector<std::string>& kolumny,
                    const std::vector<WierszZrodla>& wiersze);
// A numbered single amount under its caption; returns the y below it.
double kwotaPojedyncza(FormularzUrzedowy& f, double y, int numer, const std::string& opis,
                       const std::string& tekst);
// Lines of explanation text in small print; returns the y below them.
double objasnienia(FormularzUrzedowy& f, double y, const std::vector<std::string>& akapity);

// An amount of the table by a picture, empty for 0 where the picture's rule says so.
std::string kwota(const WierszDeklaracji& d, const char* pole, const char* wzor = kWzorKwoty);
// A cell of the income table: the position and the field's amount by its picture.
Komorka komorka(const WierszDeklaracji& d, int numer, const char* pole,
                const char* wzor = kWzorKwoty);
// A numbered cell of an amount the record does not hold in one field.
Komorka komorka(int numer, core::Currency kwota);

}  // namespace formularz_pit
