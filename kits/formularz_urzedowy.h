#pragma once
// Drawing an official tax form on blank paper: framed boxes with their numbers and captions,
// shaded boxes of the office (printed white in economy mode), character boxes and amounts
// by the rules of the declaration printouts.
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/print_settings.h"
#include "platform/reports/report.h"

// An amount by a picture of the official forms: '#' an optional digit, '0' a digit always
// printed, blanks between the groups of three, the point as the decimal comma ("### ### ##0.00",
// "### ### ##0.##", "### ### ###.##", "### ### ###"), rounded half away from zero; with
// `pustaGdyZero` a zero leaves the field empty.
std::string kwotaWgWzoru(const std::string& wzor, core::Currency kwota, bool pustaGdyZero = false);

// Rule A: whole units rounded half away from zero, "### ### ##0", empty for 0.
std::string kwotaRegulyA(core::Currency kwota);
// Rule B: as rule A, with 0 printed as "0".
std::string kwotaRegulyB(core::Currency kwota);

// The user's print settings with the economy mode of the print settings record KONFDRUK
// (when it is open; without it the forms print shaded).
rep::UserPrintSettings ustawieniaFormularzaUrzedowego();

class FormularzUrzedowy {
 public:
  explicit FormularzUrzedowy(rep::Band& pasek) : pasek_(pasek) {}
  rep::Band& pasek() const { return pasek_; }

  // A framed box; a shaded one is the office's.
  void ramka(double x, double y, double w, double h, bool zacieniona = false);
  // A box with its number and caption in small type at its top.
  void pole(double x, double y, double w, double h, const std::string& opis,
            bool zacieniona = false);
  // A text; with `szerokosc` it keeps within that many units (smaller type when longer).
  rep::Label& tekst(const std::string& nazwa, double x, double y, const std::string& tresc,
                    rep::Font font, double szerokosc = 0,
                    rep::Alignment wyrownanie = rep::Alignment::Left);
  // `ile` boxes 18 units wide from x; the n-th character of the value in the n-th box.
  void kratki(const std::string& nazwa, double x, double y, int ile, const std::string& wartosc,
              rep::Font font);
  // An amount right-aligned in a field 121 units wide.
  void kwota(const std::string& nazwa, double x, double y, const std::string& tekst);
  // A numbered field: its box with the number and caption at the top, and the value, named
  // "P_" + number, in it (amounts right-aligned).
  rep::Label& poleWartosci(int numer, const std::string& opis, double x, double y, double w,
                           double h, const std::string& wartosc, bool kwota = false,
                           bool zacienione = false);
  // Two texts on one line of a box (a name and its REGON): the second at x2, or after the end
  // of the first when that is longer; both in smaller type when they would pass `prawyBrzeg`.
  void dwaTeksty(const std::string& nazwa1, const std::string& nazwa2, double x1, double x2,
                 double y, double prawyBrzeg, const std::string& tresc1, const std::string& tresc2,
                 rep::Font font);
  // A mark ("X" or blank) over its square, with its caption after it.
  void znak(const std::string& nazwa, double x, double y, const std::string& wartosc,
            const std::string& opis);

  static rep::Font arial(double piksele, bool pogrubiona = false);
  static rep::Font times(double piksele, bool pogrubiona = false, bool kursywa = false);

 private:
  rep::Band& pasek_;
};
