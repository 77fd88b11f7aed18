#pragma once
// What the PIT-4R (6) and PIT-8AR (6) forms drawn on blank paper share: the page frame of four
// pages, the first page's header (NIP and year in boxes, tax office, purpose, payer kind and
// the two name lines) and the rows of twelve monthly boxes in two half-year lines, each box
// holding its position number.
#include <functional>
#include <optional>
#include <string>

#include "income_tax/formularz_pit.h"

namespace formularz_pit4 {

// The picture of the monthly amounts and of the counts.
constexpr const char* kWzorMiesiaca = "### ### ##0.##";
constexpr const char* kWzorLiczby = "### ##0";

// "POLTAX" at the top, the form and its variant and "n/4" at the bottom.
void ramkaStrony4(FormularzUrzedowy& f, const std::string& formularz, int strona);

// Fields 1 to 8 of the first page; returns the y below them.
double naglowek(FormularzUrzedowy& f, const WierszDeklaracji& d, const std::string& nazwa,
                const std::string& tytul, const std::string& podstawa);

// The two name lines of field 8: full name and REGON when D_Nazwa1 holds more than one
// character, surname, first name and birth date ("dd-MM-yyyy") when D_Nazwa2 does.
std::string liniaNazwy(const WierszDeklaracji& d);
std::string liniaOsoby(const WierszDeklaracji& d);

// A cell's text: empty for an empty cell, the amount by the picture otherwise (0 as "0").
std::string komorkaMiesiaca(const WierszDeklaracji& d, const std::string& pole,
                            const char* wzor = kWzorMiesiaca);

// A row of the month grid under its caption: months I-VI above VII-XII, each box numbered by
// `pozycja` (none: a shaded box without a number); returns the y below it.
double wierszMiesiecy(FormularzUrzedowy& f, double y, const std::string& opis,
                      const std::function<std::optional<int>(int)>& pozycja,
                      const std::function<std::string(int)>& wartosc);

// Row `w` of the PIT-4R month grid: boxes by its position map, values from the declaration.
double wierszPit4R(FormularzUrzedowy& f, double y, const WierszDeklaracji& d, int w,
                   const std::string& opis);

// The Roman numeral of month `m` (1-12) the month boxes are captioned with.
const char* miesiacRzymski(int m);

}  // namespace formularz_pit4
