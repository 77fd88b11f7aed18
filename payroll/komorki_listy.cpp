#include "payroll/komorki_listy.h"

#include "platform/core/numfmt.h"
#include "platform/core/text.h"

const char* const kMaskaKwotyListy = "### ### ##0.00";

const std::vector<PozycjaListy>& pozycjeListyPlac() {
  using B = Brutto;
  static const std::vector<PozycjaListy> p = {
      {"Lista001", 1, 1, "QRLabel30", "QRLabel115", "QRLabel30", "QRLabel115", B::Nie},
      {"Lista002", 1, 2, "QRLabel93", "QRLabel127", "QRLabel93", "QRLabel127", B::Nie},
      {"Lista003", 1, 3, "QRLabel105", "QRLabel139", "QRLabel105", "QRLabel139", B::Nie},
      {"Lista004", 2, 1, "QRLabel31", "QRLabel116", "QRLabel31", "QRLabel116", B::Nie},
      {"Lista005", 2, 2, "QRLabel94", "QRLabel128", "QRLabel94", "QRLabel128", B::Nie},
      {"Lista006", 2, 3, "QRLabel106", "QRLabel140", "QRLabel106", "QRLabel140", B::Nie},
      {"Lista007", 3, 1, "QRLabel32", "QRLabel117", "QRLabel32", "QRLabel117", B::Nie},
      {"Lista008", 3, 2, "QRLabel95", "QRLabel129", "QRLabel95", "QRLabel129", B::Nie},
      {"Lista009", 3, 3, "QRLabel107", "QRLabel141", "QRLabel107", "QRLabel141", B::Nie},
      {"Lista010", 4, 1, "QRLabel33", "QRLabel118", "QRLabel33", "QRLabel118", B::Nie},
      {"Lista011", 4, 2, "QRLabel96", "QRLabel130", "QRLabel96", "QRLabel130", B::Nie},
      {"Lista012", 4, 3, "QRLabel108", "QRLabel142", "QRLabel108", "QRLabel142", B::Tak},
      {"Ubezp001", 5, 1, "QRLabel34", "QRLabel119", "QRLabel34", "QRLabel119", B::Nie},
      {"Ubezp002", 5, 2, "QRLabel97", "QRLabel131", "QRLabel97", "QRLabel131", B::Nie},
      {"Ubezp003", 5, 3, "QRLabel109", "QRLabel143", "QRLabel109", "QRLabel143", B::Nie},
      {"Rozne001", 6, 1, "QRLabel35", "QRLabel120", "QRLabel35", "QRLabel120", B::Tak},
      {"Rozne002", 6, 2, "QRLabel98", "QRLabel132", "QRLabel98", "QRLabel132", B::Nie},
      {"Rozne003", 6, 3, "QRLabel110", "QRLabel144", "QRLabel110", "QRLabel144", B::Nie},
      {"Rozne004", 7, 1, "QRLabel36", "QRLabel121", "QRLabel36", "QRLabel121", B::Nie},
      {"Rozne005", 7, 2, "QRLabel100", "QRLabel133", "QRLabel100", "QRLabel133", B::Tak},
      {"Rozne006", 7, 3, "QRLabel112", "QRLabel145", "QRLabel112", "QRLabel145", B::Tak},
      {"Rozne013", 8, 1, "QRLabel167", "QRLabel169", "QRLabel172", "QRLabel174", B::Tak},
      {"Rozne014", 8, 2, "QRLabel168", "QRLabel170", "QRLabel173", "QRLabel175", B::Tak},
      {"Rozne007", 8, 3, "QRLabel37", "QRLabel122", "QRLabel37", "QRLabel122", B::Nie},
      {"Rozne008", 9, 1, "QRLabel99", "QRLabel134", "QRLabel99", "QRLabel134", B::Nie},
      {"Rozne009", 9, 2, "QRLabel111", "QRLabel146", "QRLabel111", "QRLabel146", B::Tak},
      {"Rozne010", 9, 3, "QRLabel38", "QRLabel123", "QRLabel38", "QRLabel123", B::Tak},
      {"Rozne011", 10, 1, "QRLabel101", "QRLabel135", "QRLabel101", "QRLabel135", B::Tak},
      {"Rozne012", 10, 2, "QRLabel113", "QRLabel147", "QRLabel113", "QRLabel147", B::Tak},
      {"Potro001", 10, 3, "QRLabel39", "QRLabel124", "QRLabel39", "QRLabel124", B::GdyM6},
      {"Potro002", 11, 1, "QRLabel102", "QRLabel136", "QRLabel102", "QRLabel136", B::GdyM6},
      {"Potro003", 11, 2, "QRLabel114", "QRLabel148", "QRLabel114", "QRLabel148", B::GdyM6},
      {"Potro004", 11, 3, "QRLabel40", "QRLabel125", "QRLabel40", "QRLabel125", B::GdyM6},
      {"Potro005", 12, 1, "QRLabel103", "QRLabel137", "QRLabel103", "QRLabel137", B::GdyM6},
      {"Wypla001", 12, 2, "QRLabel92", "QRLabel126", "QRLabel92", "QRLabel126", B::Nie},
      {"Wypla002", 12, 3, "QRLabel104", "QRLabel138", "QRLabel104", "QRLabel138", B::Nie},
  };
  return p;
}

std::string tekstKwotyListy(core::Currency kwota, const std::string& znakZero, const char* maska) {
  if (kwota.isZero()) return znakZero;
  // The pattern's blanks before the first digit would only pad a right-aligned cell.
  return core::trim(core::formatFloat(maska, kwota));
}

std::string komorkaListy(const std::string& przelacznik, core::Currency kwota,
                         const std::string& znakZero, const char* maska) {
  return przelacznik == "T" ? tekstKwotyListy(kwota, znakZero, maska) : std::string();
}

int rozmiarCzcionkiKwot(const std::string& ustawienie, bool pozioma) {
  const int domyslny = pozioma ? 9 : 8;
  const long long r = core::strToIntDef(core::trim(ustawienie), -1);
  if (r < 7 || r > (pozioma ? 14 : 10)) return domyslny;
  return static_cast<int>(r);
}

BlokNazwy blokNazwyListy(int rodzaj, const std::function<std::string(const std::string&)>& pole) {
  switch (rodzaj) {
    case 1: {
      // Both forms print the row's own list kind; guessing it from the list number would call
      // a special or lump-sum list additional.
      const std::string indeks = pole("LpNrIndeks") + std::string(9, ' ');
      BlokNazwy b;
      b.linia1 = indeks.substr(4, 2) + "  " + indeks.substr(0, 4);
      b.linia2 = pole("LpTypListy") + "  " + indeks.substr(6, 3) + "  " + pole("LpNrReczny");
      return b;
    }
    case 2:
      return {pole("KomorkaOrg"), ""};
    case 3:
      return {pole("Kod_Stanow"), ""};
    default:
      return {pole("Nazwisko"), pole("PierwszeIm")};
  }
}

core::Currency bruttoListy(const SumyListy& sumy,
                           const std::function<std::string(const std::string&)>& przelacznikM6,
                           bool pozioma) {
  core::Currency b;
  for (const char* r : {"Lista012", "Rozne001", "Rozne010", "Rozne005", "Rozne006", "Rozne013",
                        "Rozne014", "Rozne011", "Rozne009", "Rozne012"})
    b += sumy[r];
  for (const char* r : {"Potro001", "Potro002", "Potro003", "Potro004", "Potro005"}) {
    if (przelacznikM6(r) != "T") continue;
    b += sumy[r];
    if (!pozioma && std::string(r) == "Potro005") b += sumy.roczne;
  }
  return b;
}
