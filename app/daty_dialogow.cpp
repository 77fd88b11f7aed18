/*
 * Works out dates and periods for the pick dialogs from plain values, keeping no state of its own.
 * The date helpers differ in what they do with a day the target month lacks: some move to an
 * earlier day, one returns the date as it was. The two checks answer with an empty text for
 * acceptable input and otherwise with a message to show.
 */
#include "app/daty_dialogow.h"

#include "platform/core/date.h"
#include "platform/core/text.h"

using core::Date;

Date ustawMiesiacDaty(Date data, int miesiac) {
  // Four tries are enough, as the shortest month has 28 days: 31 April fails and 30 April is
  // returned.
  for (int dzien = data.day(); dzien >= data.day() - 3; --dzien)
    if (Date::isValid(data.year(), miesiac, dzien))
      return Date::fromYmd(data.year(), miesiac, dzien);
  return data;
}

Date ustawRokDaty(Date data, int rok) {
  int dzien = data.day();
  if (!Date::isValid(rok, data.month(), dzien)) dzien = Date::daysInMonth(rok, data.month());
  return Date::fromYmd(rok, data.month(), dzien);
}

Date przesunDateOMiesiac(Date data, int oIle) {
  return data.addMonths(oIle);
}
Date przesunDateORok(Date data, int oIle) {
  return ustawRokDaty(data, data.year() + oIle);
}

std::string podpisKalendarza(Date data, const std::string& nazwaMiesiaca) {
  return std::string(23, ' ') + std::to_string(data.day()) + "  -  " + nazwaMiesiaca + "  -  " +
         std::to_string(data.year());
}

Date dataLubDzis(Date data) {
  return data.isEmpty() || data.year() == 1899 ? Date::today() : data;
}

Date poczatekMiesiaca(Date data, int miesiac) {
  return Date::fromYmd(data.year(), miesiac, 1);
}

Date koniecMiesiaca(Date data, int miesiac) {
  return Date::fromYmd(data.year(), miesiac, Date::daysInMonth(data.year(), miesiac));
}

Date rokDalejLubBezZmian(Date data, int oIle) {
  const int rok = data.year() + oIle;
  // Unlike ustawRokDaty, this keeps the whole date when the day is missing: 29 February 2024 plus
  // 1 stays 29 February 2024.
  if (!Date::isValid(rok, data.month(), data.day())) return data;
  return Date::fromYmd(rok, data.month(), data.day());
}

std::string sprawdzZakresDat(const std::string& od, const std::string& do_) {
  try {
    // Both dates are checked in every case: a caller given an open range still reads the
    // start date, which must then be a date.
    const Date koniec = Date::parse(core::trim(do_));
    const Date poczatek = Date::parse(core::trim(od));
    if (koniec.isEmpty()) return {};
    if (poczatek > koniec)
      return "BŁĄD ! Data początku nie może być większa od daty końca zakresu ... ";
    return {};
  } catch (const std::exception&) {
    // A text that Date::parse rejects by throwing ends here, so the caller gets a message in place
    // of an exception.
    return "BŁĄD ! Wprowadź poprawnie ... ";
  }
}

namespace {
bool jedenZ(const std::string& tekst, int od, int do_, int szerokosc) {
  for (int i = od; i <= do_; ++i) {
    // The number is padded and compared as text, so with width 2 the month 07 passes while 7 is
    // refused.
    std::string t = std::to_string(i);
    while (int(t.size()) < szerokosc) t = "0" + t;
    if (t == tekst) return true;
  }
  return false;
}
}  // namespace

std::string sprawdzOkresDeklaracji(const std::string& tryb, const std::string& rok,
                                   const std::string& miesiac, const std::string& kwartal,
                                   core::Period& wynik) {
  // wynik is written only after both texts have passed, so refused input leaves the caller's value
  // as it was.
  if (!jedenZ(rok, kPierwszyRokProgramu, kOstatniRokProgramu, 4))
    return "Wprowadzony tekst " + rok + " nie oznacza roku!  Powtórz ...";
  if (tryb == "M") {
    if (!jedenZ(miesiac, 1, 12, 2))
      return "Wprowadzony tekst " + miesiac + " nie oznacza miesiąca!  Powtórz ...";
    wynik = core::Period::fromTexts(rok, miesiac);
  } else {
    if (!jedenZ(kwartal, 1, 4, 1))
      return "Wprowadzony tekst " + kwartal + " nie oznacza kwartału!  Powtórz ...";
    wynik = core::Period::quarterFromTexts(rok, kwartal);
  }
  return {};
}
