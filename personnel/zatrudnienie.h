#pragma once
// The year's average employment in full-time equivalents, month by month and cumulatively,
// from the basic payroll lists; the pages of the attendance list (three persons a page,
// grouped by the first character of their attendance-list code) and the month's length.
// No Qt: the forms and printouts call these.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

// --- Average employment ---

struct WierszListyZatrudnienia {
  long long nrPracowni;
  int miesiac;  // `LpMiesiac` 1..12
  std::string nazwisko;
};
struct OsobaZatrudnienia {
  core::Date przyjecie, zwolnienie;
  std::string wymiarC1, wymiarC2;  // `WymPracyC1`, `WymPracyC2`
};
struct SrednieZatrudnienie {
  std::array<core::Currency, 12> poczatek{}, koniec{}, srednia{}, narastajaco{};
};
// The working-time fraction rounded to 0.01; nullopt when it cannot be computed (an empty or
// not whole numerator or denominator, or a denominator of 0).
std::optional<core::Currency> etatOsoby(const std::string& c1, const std::string& c2);
// `osoba` finds a person by number (nullopt: none). `komunikat` receives each message
// ("Brak pracownika: ...", "Brak wymiaru pracy dla: ...") and the work goes on. `krok` is
// called once for every row, whatever became of it (the progress bar's step).
SrednieZatrudnienie obliczSrednieZatrudnienie(
    int rok, const std::vector<WierszListyZatrudnienia>& wiersze,
    const std::function<std::optional<OsobaZatrudnienia>(long long)>& osoba,
    const std::function<void(const std::string&)>& komunikat,
    const std::function<void()>& krok = {});
// A value as the form shows it: two decimals, decimal comma, no thousands separator.
std::string tekstEtatow(core::Currency wartosc);

// --- Attendance list ---

struct OsobaListyObecnosci {
  std::string nazwisko, imie, kod;  // `KodListaOb`
};
// The pages in order, three name boxes each ("first name surname" or empty).
std::vector<std::array<std::string, 3>> stronyListyObecnosci(
    const std::vector<OsobaListyObecnosci>& osoby);
// The number of days of the month of the working year.
int dniMiesiacaListy(int rok, int miesiac);
