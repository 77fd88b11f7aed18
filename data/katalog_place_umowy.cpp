// Catalogue entries of the contracts: the yearly contract rows, the contract descriptions,
// the contracts over several years and the 21 wording templates with their default wording.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"

// Builds table descriptions as plain data and appends them to the caller's vector. The field
// builders linieUmowy, linieRachunku and polaUmowy give shared runs of fields, which the larger
// rows and the templates join in a fixed order. trescUmowy and trescRachunku give default wording
// keyed by the same field names, so a field and its wording have to change together. The position
// in kWzory gives both the table number used by wzor and the answer of numerWzoruUmowy. Record
// lengths are written by hand and have to follow a change of any width.
void dodajTabeleUmow(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// n must not be negative: converted to an unsigned length it would become huge and the constructor
// would throw. The callers pass constants from 1 to 90.
std::string spacje(int n) {
  return std::string(n, ' ');
}

// Lines 1 .. 10 of a contract: sixteen fields of their own widths, then one field of 120
// characters per line from line 11 up to `ostatnia`. The multi-year contract row uses the same
// names and widths.
std::vector<F> linieUmowy(int ostatnia) {
  std::vector<F> p = {
      F::character("UmLinia01A", 40),  F::character("UmLinia02A", 10),
      F::character("UmLinia02B", 30),  F::character("UmLinia02C", 60),
      F::character("UmLinia03A", 20),  F::character("UmLinia03B", 70),
      F::character("UmLinia03C", 30),  F::character("UmLinia04A", 70),
      F::character("UmLinia05A", 20),  F::character("UmLinia05B", 30),
      F::character("UmLinia06A", 120), F::character("UmLinia07A", 120),
      F::character("UmLinia08A", 80),  F::character("UmLinia08B", 10),
      F::character("UmLinia09A", 120), F::character("UmLinia10A", 10),
  };
  for (int n = 11; n <= ostatnia; ++n)
    p.push_back(F::character("UmLinia" + liczbaZZerami(n, 2) + "A", 120));
  return p;
}

std::vector<F> linieRachunku(int ostatnia) {
  std::vector<F> p = {F::character("RaLinia01A", 20), F::character("RaLinia01B", 20),
                      F::character("RaLinia02A", 10), F::character("RaLinia03A", 10),
                      F::character("RaLinia04A", 50), F::character("RaLinia04B", 10)};
  for (int n = 5; n <= 10; ++n) {
    p.push_back(F::character("RaLinia" + liczbaZZerami(n, 2) + "A", 30));
    p.push_back(F::character("RaLinia" + liczbaZZerami(n, 2) + "B", 30));
  }
  for (int n = 11; n <= 17; ++n)
    p.push_back(F::character("RaLinia" + liczbaZZerami(n, 2) + "A", 120));
  p.push_back(F::character("RaLinia18A", 30));
  for (int n = 19; n <= ostatnia; ++n)
    p.push_back(F::character("RaLinia" + liczbaZZerami(n, 2) + "A", 120));
  return p;
}

// The three wordings of a contract: mandate, specific work and outwork.
enum class Tresc { Zlecenie, Dzielo, Naklad };

WierszStartowy trescUmowy(Tresc t) {
  // Outwork has no flag of its own: it is what remains when both are false, so a fourth kind added
  // to Tresc would silently get its wording.
  const bool z = t == Tresc::Zlecenie, d = t == Tresc::Dzielo;
  auto wybierz = [&](const char* zlecenie, const char* dzielo, const char* naklad) {
    return std::string(z ? zlecenie : d ? dzielo : naklad);
  };
  WierszStartowy w = {
      {"UmLinia01A",
       wybierz("UMOWA ZLECENIE NR", "UMOWA O DZIEŁO NR", "UMOWA O PRACĘ NAKŁADCZĄ NR")},
      {"UmLinia02A", "W dniu"},
      {"UmLinia02B", "w  ... pomiędzy"},
      {"UmLinia03A", "z siedzibą"},
      {"UmLinia03C",
       wybierz("zwanym dalej ZLECENIODAWCĄ", "zwanym dalej ZAMAWIAJĄCYM", "zwanym dalej NAKŁADCĄ")},
      {"UmLinia04A", "reprezentowanym przez ... a"},
      {"UmLinia05A", "zamieszkałym w"},
      {"UmLinia05B",
       wybierz("zwanym dalej ZLECENIOBIORCĄ", "zwanym dalej WYKONAWCĄ", "zwanym dalej WYKONAWCĄ")},
      {"UmLinia06A", "zawarto umowę treści następującej :"},
      {"UmLinia07A", wybierz("1. ZLECENIOBIORCA zobowiązuje się na zlecenie ZLECENIODAWCY do :",
                             "1. ZAMAWIAJĄCY zamawia, a WYKONAWCA przyjmuje do wykonania dzieło :",
                             "1. NAKŁADCA zatrudnia WYKONAWCĘ do wykonania pracy :")},
      {"UmLinia08A", wybierz("2. Zlecenie będzie wykonywane w okresie od dnia ",
                             "2. Dzieło będzie wykonane w okresie od dnia ",
                             "2. Umowa zostaje zawarta na czas nieokreślony.")},
      {"UmLinia08B", wybierz("do dnia", "do dnia", "")},
      {"UmLinia09A",
       wybierz("3. ZLECENIOBIORCY za wykonanie czynności przewidzianych w Pkt.1 Umowy "
               "przysługuje wynagrodzenie w wysokości :",
               "3. Za wykonanie dzieła ZAMAWIAJĄCY zobowiązuje się zapłacić WYKONAWCY "
               "wynagrodzenie w wysokości :",
               "3. WYKONAWCY za wykonanie czynności przewidzianych w Pkt.1 Umowy przysługuje "
               "wynagrodzenie w wysokości :")},
      {"UmLinia10A", "słownie:"},
      {"UmLinia11A",
       wybierz("4. Wynagrodzenie będzie płatne w terminie 7 dni po przedłożeniu rachunku przez "
               "ZLECENIOBIORCĘ.",
               "4. Wynagrodzenie będzie płatne w terminie 7 dni po przedłożeniu rachunku przez "
               "WYKONAWCĘ.",
               "4. Wynagrodzenie będzie płatne w terminie ostatni dzień miesiąca do rąk "
               "WYKONAWCY.")},
      {"UmLinia12A", wybierz("5. Zmiany umowy wymagają formy pisemnej w postaci aneksu.",
                             "5. Do wykonania dzieła WYKONAWCA użyje ...",
                             "5. Zmiany umowy wymagają formy pisemnej w postaci aneksu.")},
      {"UmLinia13A",
       wybierz("6. W sprawach spornych mają zastosowanie przepisy Kodeksu Cywilnego.",
               "6. Zmiany umowy wymagają formy pisemnej w postaci aneksu.",
               "6. W sprawach spornych mają zastosowanie przepisy Kodeksu Cywilnego.")},
      {"UmLinia14A", wybierz("7. Inne postanowienia umowy:",
                             "7. W sprawach spornych mają zastosowanie przepisy Kodeksu Cywilnego.",
                             "7. Inne postanowienia umowy:")},
      {"UmLinia15A", wybierz("", "8. Inne postanowienia umowy:", "")},
      {"UmLinia20A", z   ? spacje(19) + "ZLECENIOBIORCA" + spacje(64) + "ZLECENIODAWCA"
                     : d ? spacje(19) + "WYKONAWCA" + spacje(70) + "ZAMAWIAJĄCY"
                         : spacje(19) + "NAKŁADCA" + spacje(72) + "WYKONAWCA" + spacje(2)},
  };
  return w;
}

WierszStartowy trescRachunku(bool procentPodatku) {
  return {
      {"RaLinia01A", "R A C H U N E K"},
      {"RaLinia01B", " ... z dn."},
      {"RaLinia02A", "Dla :"},
      {"RaLinia03A", "Od  :"},
      {"RaLinia04A", "Za wykonanie pracy zgodnie z Umową numer"},
      {"RaLinia04B", "z dnia"},
      {"RaLinia05A", "Kwota rachunku (brutto)"},
      {"RaLinia05B", "Podstawa do opodatkowania"},
      {"RaLinia06A", "Ubezpieczenie emerytalne"},
      {"RaLinia06B", "Podatek w pełnej wysokości"},
      {"RaLinia07A", "Ubezpieczenie rentowe"},
      {"RaLinia07B", "Ubezpieczenie zdrowotne"},
      {"RaLinia08A", "Ubezpieczenie chorobowe"},
      {"RaLinia08B", "Ubezp.zdrowotne(do odliczenia)"},
      {"RaLinia09A", "Podstawa ubezp.zdrowotnego"},
      {"RaLinia09B", "Podatek do wpłaty"},
      {"RaLinia10A", "Koszty uzyskania przychodu"},
      {"RaLinia10B", "Kwota rachunku do wypłaty"},
      {"RaLinia11A", "Stwierdzam, że zlecona czynność została wykonana według zawartej umowy."},
      {"RaLinia13A", spacje(90) + "Podpis wystawcy . . . . . . ." + spacje(1)},
      {"RaLinia15A", "Sprawdził" + spacje(2) + ". . . . . . . ." + spacje(64) +
                         "Zatwierdził . . . . . . . . ." + spacje(1)},
      {"RaLinia18A", procentPodatku ? "Procent podatku dochodowego" : ""},
      {"RaLinia20A", spacje(32) + "Wymienioną kwotę otrzymałem(am) dnia" + spacje(2) +
                         ". . . . . . ." + spacje(7) + "Podpis" + spacje(2) +
                         ". . . . . . . . . . ." + spacje(1)},
  };
}

// The 27 fields with which both contract tables begin. A change here shifts the fields after it in
// both and alters both record lengths, 2496 and 7082.
std::vector<F> polaUmowy() {
  std::vector<F> p = {
      F::character("LpTypListy", 2),  F::character("LpNrIndeks", 9),
      F::character("LpRok", 4),       F::character("LpMiesiac", 2),
      F::character("LpNrSystem", 3),  F::character("LpRkWypla", 4),
      F::character("LpMcWypla", 2),   F::date("DataWypla"),
      F::character("LpNrReczny", 20), F::word("NrPracowni"),
      F::character("Nazwisko", 31),   F::character("PierwszeIm", 22),
      F::character("BiorcPESEL", 11), F::character("KomorkaOrg", 3),
      F::character("KodTytulu1", 2),  F::character("KodTytulu2", 2),
      F::character("KodTytulu3", 1),  F::character("KodTytulu4", 1),
      F::character("BIORKONTO3", 1),  F::character("NazwiskoIm", 50),
      F::character("AdresMiesz", 70), F::character("UmCzyUmowa", 1),
      F::word("UmNrUmowy"),           F::character("UmNrUmOpis", 14),
      F::date("DataUmowy"),           F::date("DataRachun"),
      F::character("KodUmTresc", 3),
  };
  return p;
}

// Joins the common start, the terms, the amounts and a closing group. The order matters: in a DBF
// record a field's place follows from the widths before it, so a field slipped in between moves
// the rest.
std::vector<F> polaWierszaUmowy() {
  std::vector<F> p = polaUmowy();
  const std::vector<F> srodek = {
      F::character("TrescOpis1", 110), F::character("TrescOpis2", 110),
      F::date("Od_KiedyUM"),           F::date("Do_KiedyUM"),
      F::floating("KwotaUmowy"),       F::character("CzySpolecz", 1),
      F::character("CzyZdrowot", 1),   F::character("CzyPodatek", 1),
      F::floating("KwotaBruto"),       F::floating("LpKoszty"),
      F::floating("LpUlga"),           F::floating("LpKwBrutto"),
      F::floating("LpKwDochod"),
  };
  p.insert(p.end(), srodek.begin(), srodek.end());
  // The bill's amounts, named like the payroll row's; two of them are day counts.
  for (int n = 1; n <= 12; ++n) p.push_back(F::floating(nazwaSkladnika("Lista", n, "M4")));
  p.push_back(F::floating("PodSkEmRen"));
  for (int n = 1; n <= 3; ++n) p.push_back(F::floating(nazwaSkladnika("Ubezp", n, "M4")));
  for (const char* n : {"PracWypadk", "PracZdrowo", "PracFunPra", "PracFunGSP", "PracZdrZus",
                        "PlatEmeryt", "PlatRentow", "PlatChorob", "PlatWypadk", "PlatZdrowo",
                        "PlatFunPra", "PlatFunGSP", "PlatZdrZus", "UbezpZus51", "UbezpZus53"})
    p.push_back(F::floating(n));
  // The Rozne numbers do not run straight through: LpPodstawa stands between 6 and 7, LpRoznica
  // and LpPodatek between 7 and 8, and 13 and 14 come in the closing group. One loop could not
  // give this order.
  for (int n = 1; n <= 6; ++n) p.push_back(F::floating(nazwaSkladnika("Rozne", n, "M4")));
  p.push_back(F::floating("LpPodstawa"));
  p.push_back(F::floating(nazwaSkladnika("Rozne", 7, "M4")));
  p.push_back(F::floating("LpRoznica"));
  p.push_back(F::floating("LpPodatek"));
  // Numbers 11 and 12 get a second field, a word with the suffix M9, straight after their amount,
  // so the loop adds seven fields.
  for (int n = 8; n <= 12; ++n) {
    p.push_back(F::floating(nazwaSkladnika("Rozne", n, "M4")));
    if (n >= 11) p.push_back(F::word(nazwaSkladnika("Rozne", n, "M9")));
  }
  for (int n = 1; n <= 5; ++n) p.push_back(F::floating(nazwaSkladnika("Potro", n, "M4")));
  p.push_back(F::floating(nazwaSkladnika("Wypla", 1, "M4")));
  p.push_back(F::floating(nazwaSkladnika("Wypla", 2, "M4")));
  p.push_back(F::floating("Pracodawca"));
  const std::vector<F> koniec = {
      F::date("DatPodatek"),           F::character("TrescOpis3", 110),
      F::character("TrescOpis4", 110), F::character("KodKasyNfz", 3),
      F::character("ZnakPomoc", 1),    F::character("Kod_Stanow", 3),
      F::floating("Rozne013M4"),       F::floating("Rozne014M4"),
      F::character("TrescOpis5", 110), F::character("TrescOpis6", 110),
      F::character("TrescOpis7", 110), F::character("TrescOpis8", 110),
      F::word("UmNrRachun"),           F::character("UmNrRaOpis", 14),
      F::character("IndexOtawa", 15),
  };
  p.insert(p.end(), koniec.begin(), koniec.end());
  return p;
}

std::vector<F> polaUmowyKilkaLat() {
  std::vector<F> p = polaUmowy();
  const std::vector<F> srodek = {
      F::character("TrescOpis1", 110), F::character("TrescOpis2", 110),
      F::character("TrescOpis3", 110), F::character("TrescOpis4", 110),
      F::date("Od_KiedyUM"),           F::date("Do_KiedyUM"),
      F::floating("KwotaUmowy"),       F::character("CzySpolecz", 1),
      F::character("CzyZdrowot", 1),   F::character("CzyPodatek", 1),
      F::floating("KwotaBruto"),       F::character("CzyAktywna", 1),
      F::floating("Lista001M4"),       F::floating("Lista001M7"),
      F::floating("Lista001M8"),       F::floating("Lista004M4"),
      F::floating("Lista005M4"),       F::character("ZnakPomoc", 1),
      F::character("Kod_Stanow", 3),   F::character("KodKasyNfz", 3),
  };
  p.insert(p.end(), srodek.begin(), srodek.end());
  const std::vector<F> tresc = linieUmowy(54);
  p.insert(p.end(), tresc.begin(), tresc.end());
  for (const char* n : {"Lista002M4", "Lista002M7", "Lista002M8"}) p.push_back(F::floating(n));
  return p;
}

// One wording template: the kind, its family's wording and which lines its layout holds.
struct WzorKatalogPlace {
  const char* rodzaj;
  Tresc tresc;
  // At least one of the two flags must be set: wzor takes the bill layout whenever this one is
  // false, and an entry with neither would get an empty row.
  bool umowa;
  bool rachunek;
};

// Templates in the order of their numbers (UmZlec1 .. UmZlec21).
const WzorKatalogPlace kWzory[] = {
    {"UZ", Tresc::Zlecenie, true, true},  {"UD", Tresc::Dzielo, true, true},
    {"UA", Tresc::Dzielo, true, true},    {"UM", Tresc::Dzielo, true, true},
    {"U1", Tresc::Zlecenie, true, false}, {"R1", Tresc::Zlecenie, false, true},
    {"D1", Tresc::Dzielo, true, false},   {"R2", Tresc::Dzielo, false, true},
    {"A1", Tresc::Dzielo, true, false},   {"R3", Tresc::Dzielo, false, true},
    {"M1", Tresc::Dzielo, true, false},   {"R4", Tresc::Dzielo, false, true},
    {"UN", Tresc::Naklad, true, true},    {"N1", Tresc::Naklad, true, false},
    {"R5", Tresc::Naklad, false, true},   {"UB", Tresc::Dzielo, true, true},
    {"B1", Tresc::Dzielo, true, false},   {"R6", Tresc::Dzielo, false, true},
    {"UC", Tresc::Dzielo, true, true},    {"C1", Tresc::Dzielo, true, false},
    {"R7", Tresc::Dzielo, false, true},
};

OpisTabeli wzor(int numer, const WzorKatalogPlace& w) {
  OpisTabeli opis{"UMZLEC" + std::to_string(numer),
                  "UmZlec" + std::to_string(numer) + ".dbf",
                  FolderTabeli::Firmy,
                  {},
                  {},
                  {},
                  0};
  WierszStartowy wiersz;
  if (w.umowa && w.rachunek) {
    opis.pola = linieUmowy(21);
    const std::vector<F> r = linieRachunku(20);
    opis.pola.insert(opis.pola.end(), r.begin(), r.end());
    opis.dlugoscRekordu = 3751;
  } else if (w.umowa) {
    // Alone, the contract gets 54 lines: 840 + 44 * 120 + 1 = 6121.
    opis.pola = linieUmowy(54);
    opis.dlugoscRekordu = 6121;
  } else {
    opis.pola = linieRachunku(34);
    opis.dlugoscRekordu = 3271;
  }
  if (w.umowa) wiersz = trescUmowy(w.tresc);
  if (w.rachunek) {
    // Family 6 ("UB", "R6") prints the tax percentage on its bill.
    const std::string r = w.rodzaj;
    // As r is a std::string, == compares the letters; on two bare pointers it would compare
    // addresses.
    const WierszStartowy rachunek = trescRachunku(r == "UB" || r == "R6");
    wiersz.insert(wiersz.end(), rachunek.begin(), rachunek.end());
  }
  opis.wiersze.push_back(std::move(wiersz));
  return opis;
}

}  // namespace

// Finds the kind's position in kWzory and adds 1, just as dodajTabeleUmow numbers the tables: "UN"
// yields 13. The match is exact, capitals included, and 0 means an unknown kind. Reordering kWzory
// would point kinds at other tables.
int numerWzoruUmowy(const std::string& rodzaj) {
  for (int i = 0; i < static_cast<int>(std::size(kWzory)); ++i)
    if (rodzaj == kWzory[i].rodzaj) return i + 1;
  return 0;
}

// Appends 3 + 21 = 24 descriptions without clearing the vector, so a second call on the same one
// would add them all again.
void dodajTabeleUmow(std::vector<OpisTabeli>& katalog) {
  const auto firmy = FolderTabeli::Firmy;
  // The marker {rok} is passed on as written. The length fits 8 characters for a date, 6 for a
  // word and 20 for a floating field: 1225 of texts and dates, 5 * 6, 62 * 20 and the mark make
  // 2496.
  katalog.push_back(
      {"UMMC",
       "UMMC{rok}.dBF",
       firmy,
       polaWierszaUmowy(),
       {{"IDataUmowy", "DataUmowy"}, {"INazwisko", "NAZWISKO"}, {"INowyOtawa", "INDEXOTAWA"}},
       {},
       2496});
  katalog.push_back({"KODTRESC",
                     "KodTresc.dbf",
                     firmy,
                     {F::character("KodUmTresc", 3), F::character("TrescOpis1", 110),
                      F::character("TrescOpis2", 110)},
                     {},
                     {},
                     224});
  // By the same widths, 6869 of texts and dates, 2 * 6, 10 * 20 and the mark make 7082.
  katalog.push_back({"UM_KILKA",
                     "UM_KILKA.dBF",
                     firmy,
                     polaUmowyKilkaLat(),
                     {{"IDataUmowy", "DataUmowy"}, {"INazwisko", "NAZWISKO"}},
                     {},
                     7082});
  for (int i = 0; i < static_cast<int>(std::size(kWzory)); ++i)
    katalog.push_back(wzor(i + 1, kWzory[i]));
}
