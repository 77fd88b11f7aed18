#include "income_tax/deklaracja_pit4.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "income_tax/deklaracja_pit11.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

using core::Currency;

namespace {

const Currency kZero{};

std::string trim(const std::string& s) {
  return core::trim(s);
}

int liczbaTekstu(const std::string& t) {
  const std::string s = trim(t);
  if (s.empty()) return 0;
  for (char c : s)
    if (c < '0' || c > '9') return 0;
  try {
    return std::stoi(s);
  } catch (const std::exception&) {
    // Sound fallback: only digits come here; an overlong number reads as none.
    return 0;
  }
}

void dodajPit4(WierszDeklaracji& d, const std::string& pole, Currency kwota) {
  d.ustawKwote(pole, d.kwota(pole) + kwota);
}

Currency kDeklaracjaPit4(db::Table& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

std::string tekstPola(db::Table& t, const char* pole) {
  return trim(t.fieldByName(pole).asString());
}

bool jestRodzajemPit4(const std::string& typ, std::initializer_list<const char*> rodzaje) {
  for (const char* r : rodzaje)
    if (typ == r) return true;
  return false;
}

// Walks the rows of one payout table of `folder` when the file is there; a failure to open or
// read it gives `blad` + the file name (+ `dopisek`) and skips the rest of the table.
void przegladajTabele(const std::string& folder, const std::string& plik, const std::string& blad,
                      const std::string& dopisek, std::vector<std::string>& bledy,
                      const std::function<void(db::Table&)>& wiersz) {
  if (!core::fileExistsIgnoreCase(folder, plik)) return;
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  try {
    const OtwartaTabela o(t);
    for (t.first(); !t.eof(); t.next()) wiersz(t);
  } catch (const std::exception& e) {
    bledy.push_back(ui::failureText(e, blad + plik + dopisek));
  }
}

std::string pole(int wiersz, int m) {
  return nazwaPolaDeklaracji(wiersz, m);
}

}  // namespace

std::string nazwaPolaDeklaracji(int wiersz, int miesiac) {
  return nazwaPolaDekPit4(wiersz, miesiac);
}

std::pair<std::string, std::string> podpisujacyPit4(db::Table& t) {
  if (t.isEmpty()) return {};
  t.last();
  return {core::trimRight(t.fieldByName("D_Imie").asString()),
          core::trimRight(t.fieldByName("D_Nazwisko").asString())};
}

bool jestPit8AR(const WierszDeklaracji& d) {
  return trim(d.tekst("SymbolDruk")) == kSymbolPit8AR;
}

// ---- monthly PIT-4 ----

void nowaInformacjaPit4(WierszDeklaracji& d, core::Period okres,
                        const std::pair<std::string, std::string>& podpisujacy) {
  d.ustawTekst("LpMiesiac", okres.monthText());
  d.ustawTekst("LpRok", okres.yearText());
  d.ustawTekst("D_Imie", podpisujacy.first);
  d.ustawTekst("D_Nazwisko", podpisujacy.second);
}

std::vector<std::string> wypelnijPlatnikaPit4(WierszDeklaracji& d, db::Table& bDawca,
                                              db::Table& bPodatnik) {
  static const std::pair<const char*, const char*> kAdresWlasciciela[] = {
      {"DawcaKraj", "P_KRAJ"},     {"DawcaWojew", "P_WOJEWODZ"}, {"DawcPowiat", "P_POWIAT"},
      {"DawcaGmina", "P_GMINA"},   {"DawcaUlica", "P_ULICA"},    {"DawcNrDomu", "P_NRDOMU"},
      {"DawcaLokal", "P_NRMIESZ"}, {"DawcMiejsc", "P_MIEJSCOW"}, {"DawcaKodPo", "P_KODPOCZ"},
      {"DawcPoczta", "P_POCZTA"}};
  std::vector<std::string> komunikaty;
  std::string rodzaj;
  try {
    const OtwartaTabela o(bDawca);
    bDawca.first();
    if (!bDawca.eof()) {
      d.ustawTekst("DawcaNIP", bDawca.fieldByName("DawcaNIP").asString());
      d.ustawTekst("NazUrzedu", bDawca.fieldByName("NAZURZEDU").asString());
      rodzaj = tekstPola(bDawca, "OSOBAFIZPR");
      if (rodzaj == "F") {
        d.ustawTekst("D_Rodzaj1", " ");
        d.ustawTekst("D_Rodzaj2", "X");
        d.ustawTekst("D_Nazwa1", trim(bDawca.fieldByName("NAZWISKO").asString()) + " " +
                                     trim(bDawca.fieldByName("PIERWSZEIM").asString()));
        const core::Date ur = bDawca.fieldByName("DATAURODZE").asDate();
        d.ustawTekst("D_Nazwa2", ur == core::Date{} ? "" : ur.toString());
      } else {
        // A general partnership is a payer that is not a natural person, as a company is.
        d.ustawTekst("D_Rodzaj1", "X");
        d.ustawTekst("D_Rodzaj2", " ");
        d.ustawTekst("D_Nazwa1", bDawca.fieldByName("NAZWAPELNA").asString());
        d.ustawTekst("D_Nazwa2", "");
        for (const auto& [do_, z] : kAdresWlasciciela)
          d.ustawTekst(do_, bDawca.fieldByName(do_).asString());
      }
    }
  } catch (const std::exception& e) {
    komunikaty.push_back(ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bDawca.path())));
    return komunikaty;
  }
  if (rodzaj != "F") return komunikaty;
  try {
    const OtwartaTabela o(bPodatnik);
    bPodatnik.first();
    if (bPodatnik.eof()) {
      komunikaty.push_back(kBrakPracodawcyFizycznego);
    } else {
      for (const auto& [do_, z] : kAdresWlasciciela)
        d.ustawTekst(do_, bPodatnik.fieldByName(z).asString());
    }
  } catch (const std::exception& e) {
    komunikaty.push_back(
        ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bPodatnik.path())));
  }
  return komunikaty;
}

std::vector<std::string> pobierzPit4(WierszDeklaracji& d, const std::string& folder) {
  const std::string rokTekst = trim(d.tekst("LpRok"));
  const std::string miesiac = trim(d.tekst("LpMiesiac"));
  const int rok = liczbaTekstu(rokTekst);
  d.ustawLiczbe("C1_PLiczba", 0);
  for (const char* p :
       {"C1_Wyplaty", "C1_Zalicki", "CKwota_003", "CKwota_004", "CKwota_005", "CKwota_007"})
    d.ustawKwote(p, kZero);
  // Each taxpayer counts once in the month, whatever number of lists and bills paid him: a
  // person is known by his number, a row without one counts as a person of its own.
  std::set<long long> numery;
  long long bezNumeru = 0;
  auto podatnik = [&](db::Table& t) {
    const long long nr = t.fieldByName("NrPracowni").asInteger();
    if (nr > 0)
      numery.insert(nr);
    else
      ++bezNumeru;
  };
  std::vector<std::string> bledy;
  const std::string blad = "Błąd otwarcia:  ", dopisek = "  Powtórz za chwilę  ...";
  auto wMiesiacu = [&](db::Table& t) {
    return !rokTekst.empty() && !miesiac.empty() && tekstPola(t, "LpRkWypla") == rokTekst &&
           tekstPola(t, "LpMcWypla") == miesiac;
  };
  // An advance withheld goes into its box; one returned to the taxpayer on a correction (a
  // negative advance) is an overpayment refunded, which the form takes off the tax to pass.
  auto zaliczka = [&](const char* pole, Currency kwota) {
    if (kwota < kZero)
      dodajPit4(d, "CKwota_005", -kwota);
    else
      dodajPit4(d, pole, kwota);
  };
  for (int r : {rok - 1, rok}) {
    const bool biezacy = r == rok;
    przegladajTabele(
        folder, "LpMc" + std::to_string(r) + ".dbf", blad, dopisek, bledy, [&](db::Table& t) {
          if (!wMiesiacu(t)) return;
          const std::string typ = tekstPola(t, "LpTypListy");
          if (typ == "LP" || typ == "LD") {
            // A person paid only on an additional list (a bonus, a benefit after
            // he left) is a taxpayer of the month as one on the basic list is.
            podatnik(t);
            Currency s = kDeklaracjaPit4(t, "Rozne002M4") + kDeklaracjaPit4(t, "Rozne003M4") +
                         kDeklaracjaPit4(t, "Rozne004M4") + kDeklaracjaPit4(t, "Rozne005M4") +
                         kDeklaracjaPit4(t, "Rozne006M4");
            dodajPit4(d, "C1_Wyplaty", zaokraglijDoGroszy(s));
            const Currency pobrana = kDeklaracjaPit4(t, "Rozne008M4");
            zaliczka("C1_Zalicki", pobrana);
            if (biezacy) {
              dodajPit4(d, "CKwota_003", kDeklaracjaPit4(t, "Rocny001M4"));
              // The overpayment is set against what the row withheld, if anything.
              const Currency naZaliczke = std::max(pobrana, kZero);
              const Currency nadplata = kDeklaracjaPit4(t, "Rocny002M4");
              if (nadplata > naZaliczke) {
                dodajPit4(d, "CKwota_004", naZaliczke);
                dodajPit4(d, "CKwota_005", nadplata - naZaliczke);
              } else {
                dodajPit4(d, "CKwota_004", nadplata);
              }
            }
          } else if (typ == "LS") {
            zaliczka("CKwota_007", kDeklaracjaPit4(t, "Rozne008M4"));
          }
        });
  }
  for (int r : {rok - 1, rok})
    przegladajTabele(
        folder, "UmMc" + std::to_string(r) + ".dbf", blad, dopisek, bledy, [&](db::Table& t) {
          if (!wMiesiacu(t)) return;
          const std::string typ = tekstPola(t, "LpTypListy");
          if (jestRodzajemPit4(typ, {"UN", "R5"})) {
            podatnik(t);
            // The bill's payout as the lists count theirs: its gross, in whichever column its
            // insurance put it, less the insured's social contributions. The health base is
            // not added to the gross of a bill insured for health only, which it repeats.
            Currency s = kDeklaracjaPit4(t, "Lista007M4") + kDeklaracjaPit4(t, "Rozne001M4") +
                         kDeklaracjaPit4(t, "Rozne005M4") - kDeklaracjaPit4(t, "Ubezp001M4") -
                         kDeklaracjaPit4(t, "Ubezp002M4") - kDeklaracjaPit4(t, "Ubezp003M4");
            dodajPit4(d, "C1_Wyplaty", zaokraglijDoGroszy(s));
            zaliczka("C1_Zalicki", kDeklaracjaPit4(t, "Rozne008M4"));
          } else if (!rachunekRyczaltowy(t)) {
            zaliczka("CKwota_007", kDeklaracjaPit4(t, "Rozne008M4"));
          }
        });
  d.ustawLiczbe("C1_PLiczba", static_cast<long long>(numery.size()) + bezNumeru);
  const std::vector<std::string> ostrzezenia = obliczPit4(d);
  bledy.insert(bledy.end(), ostrzezenia.begin(), ostrzezenia.end());
  return bledy;
}

std::vector<std::string> obliczPit4(WierszDeklaracji& d) {
  std::vector<std::string> ostrzezenia;
  std::string ujemne;
  auto sprawdz = [&](const std::string& pole) {
    if (d.kwota(pole) < kZero) ujemne += (ujemne.empty() ? "" : ", ") + pole;
  };
  Currency razem;
  for (int n = 1; n <= 8; ++n) {
    const std::string c = "C" + std::to_string(n);
    sprawdz(c + "_Zalicki");
    razem += d.kwota(c + "_Zalicki");
  }
  d.ustawKwote("C1do8Razem", razem);
  auto c = [&](int n) { return d.kwota("CKwota_" + liczbaZZerami(n, 3)); };
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) sprawdz("CKwota_" + liczbaZZerami(n, 3));
  if (!ujemne.empty())
    ostrzezenia.push_back("Pola " + ujemne +
                          " zawierają kwoty ujemne.\nFormularz PIT-4 nie przewiduje kwot ujemnych "
                          "- zaliczki zwrócone podatnikom wykazuje się jako zwrot nadpłaty.");
  Currency doPrzekazania = razem + c(2) + c(3) + c(7) - c(1) - c(4) - c(5) - c(6);
  if (doPrzekazania < kZero) {
    ostrzezenia.push_back(
        "Zwroty i zaliczenia nadpłat przewyższają pobrany podatek o " +
        core::currencyToStr(-doPrzekazania) +
        " - kwota do przekazania została wpisana jako 0.\nFormularz PIT-4 nie przewiduje kwot "
        "ujemnych - sprawdź zwroty i korekty miesiąca.");
    doPrzekazania = kZero;
  }
  d.ustawKwote("CKwota_008", doPrzekazania);
  Currency doWplaty = doPrzekazania - c(9);
  if (doWplaty < kZero) doWplaty = kZero;
  d.ustawKwote("CKwota_010", doWplaty);
  return ostrzezenia;
}

bool akceptacjaPit4(const WierszDeklaracji& d) {
  return nipPlatnikaPit(d) && core::length(d.tekst("LpMiesiac")) >= 2 &&
         core::length(d.tekst("LpRok")) >= 4;
}

// ---- annual PIT-4R ----

namespace {

// The month grid of a PIT-4R being made: persons (row 0) and the amounts of rows 1..13.
struct SiatkaPit4R {
  long long liczby[13] = {};
  Currency kwoty[14][13] = {};
  // Adds one month's information, its amounts read by their field names.
  void dodaj(int m, bool rok2007, long long osoby,
             const std::function<Currency(const std::string&)>& kwota) {
    liczby[m] += osoby;
    kwoty[1][m] += kwota("C1_Zalicki");
    for (int n = 2; n <= 8; ++n) kwoty[2][m] += kwota("C" + std::to_string(n) + "_Zalicki");
    kwoty[3][m] += kwota("C1do8Razem");
    kwoty[4][m] += kwota("CKwota_001");
    kwoty[5][m] += kwota("CKwota_002");
    kwoty[6][m] += kwota("CKwota_003");
    kwoty[7][m] += kwota("CKwota_004") + kwota("CKwota_005");
    kwoty[8][m] += kwota("CKwota_006");
    kwoty[rok2007 ? 10 : 9][m] += kwota("CKwota_007");
    kwoty[11][m] += kwota("CKwota_008");
    kwoty[12][m] += kwota("CKwota_009");
    kwoty[13][m] += kwota("CKwota_010");
  }
};

}  // namespace

std::vector<std::string> nowyPit4R(WierszDeklaracji& d, db::Table& t, const std::string& rok,
                                   const std::pair<std::string, std::string>& podpisujacy,
                                   const std::string& folderPlac) {
  SiatkaPit4R siatka;
  bool zWiersza[13] = {};
  const bool rok2007 = trim(rok) == "2007";
  if (!t.isEmpty())
    for (t.first(); !t.eof(); t.next()) {
      if (tekstPola(t, "SymbolDruk") == kSymbolPit8AR) continue;
      if (tekstPola(t, "LpRok") != trim(rok)) continue;
      const int m = liczbaTekstu(t.fieldByName("LpMiesiac").asString());
      if (m < 1 || m > 12) continue;
      zWiersza[m] = true;
      siatka.dodaj(m, rok2007, t.fieldByName("C1_PLiczba").asInteger(),
                   [&](const std::string& p) { return kDeklaracjaPit4(t, p.c_str()); });
    }
  // A month without its monthly information (none is filed since 2015) is gathered from its
  // payroll lists and bills as "Pobierz" of the monthly form gathers it.
  std::vector<std::string> komunikaty;
  std::string zebrane;
  if (!folderPlac.empty())
    for (int m = 1; m <= 12; ++m) {
      if (zWiersza[m]) continue;
      WierszDeklaracji miesiac;
      miesiac.ustawTekst("LpRok", trim(rok));
      miesiac.ustawTekst("LpMiesiac", liczbaZZerami(m, 2));
      for (const std::string& k : pobierzPit4(miesiac, folderPlac))
        if (std::find(komunikaty.begin(), komunikaty.end(), k) == komunikaty.end())
          komunikaty.push_back(k);
      const long long osoby = miesiac.liczba("C1_PLiczba").value_or(0);
      bool cos = osoby != 0;
      for (const char* p :
           {"C1_Wyplaty", "C1_Zalicki", "CKwota_003", "CKwota_004", "CKwota_005", "CKwota_007"})
        cos = cos || !miesiac.kwota(p).isZero();
      if (!cos) continue;
      siatka.dodaj(m, rok2007, osoby, [&](const std::string& p) { return miesiac.kwota(p); });
      zebrane += (zebrane.empty() ? "" : ", ") + liczbaZZerami(m, 2);
    }
  if (!zebrane.empty())
    komunikaty.push_back("Miesiące bez informacji PIT-4 w tabeli: " + zebrane + " " + trim(rok) +
                         ".\nKwoty tych miesięcy pobrano z list płac i rachunków (jak przyciskiem "
                         "\"Pobierz\" informacji miesięcznej) - sprawdź je przed zatwierdzeniem.");
  d.ustawTekst("LpMiesiac", kMiesiacPit4R);
  d.ustawTekst("LpRok", rok);
  d.ustawTekst("D_Imie", podpisujacy.first);
  d.ustawTekst("D_Nazwisko", podpisujacy.second);
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("CelKorekta", " ");
  for (int m = 1; m <= 12; ++m) {
    if (siatka.liczby[m] != 0) d.ustawLiczbe(pole(0, m), siatka.liczby[m]);
    for (int w = 1; w <= 13; ++w)
      if (!siatka.kwoty[w][m].isZero()) d.ustawKwote(pole(w, m), siatka.kwoty[w][m]);
  }
  return komunikaty;
}

std::vector<std::string> wypelnijPlatnikaRoczny(WierszDeklaracji& d, db::Table& bDawca,
                                                db::Table& bPodatnik) {
  try {
    const OtwartaTabela o(bDawca);
    bDawca.first();
    if (!bDawca.eof()) {
      d.ustawTekst("NazUrzedu", bDawca.fieldByName("NAZURZEDU").asString());
      d.ustawTekst("US_NazwaNr", bDawca.fieldByName("US_NAZWANR").asString());
    }
  } catch (const std::exception& e) {
    return {ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(bDawca.path()))};
  }
  std::vector<std::string> komunikaty = wypelnijPlatnikaPit(d, bDawca, bPodatnik);
  for (std::string& s : komunikaty)
    if (s == kBrakWlascicieli) s = kBrakPracodawcyFizycznego;
  return komunikaty;
}

std::vector<std::string> obliczPit4R(WierszDeklaracji& d) {
  auto w = [&](int wiersz, int m) { return d.kwota(pole(wiersz, m)); };
  std::vector<std::string> ostrzezenia;
  std::string miesiace, ujemne, ponizejZera;
  auto dopisz = [](std::string& lista, int m) {
    lista += (lista.empty() ? "" : ", ") + liczbaZZerami(m, 2);
  };
  Currency roczna;
  for (int m = 1; m <= 12; ++m) {
    for (int wiersz : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12})
      if (w(wiersz, m) < kZero) {
        dopisz(ujemne, m);
        break;
      }
    d.ustawKwote(pole(3, m), w(1, m) + w(2, m));
    Currency przekazanie =
        w(3, m) + w(5, m) + w(6, m) + w(9, m) + w(10, m) - w(4, m) - w(7, m) - w(8, m);
    if (przekazanie < kZero) {
      dopisz(ponizejZera, m);
      przekazanie = kZero;
    }
    d.ustawKwote(pole(11, m), przekazanie);
    Currency doWplaty = przekazanie - w(12, m);
    if (doWplaty < kZero) doWplaty = kZero;
    d.ustawKwote(pole(13, m), doWplaty);
    roczna += doWplaty;
    if (m >= 5 && !w(6, m).isZero()) dopisz(miesiace, m);
  }
  d.ustawKwote("CKwota_010", roczna);
  if (!miesiace.empty())
    ostrzezenia.push_back(
        "Wiersz 6 (dodatkowo pobrany podatek z rozliczenia za rok ubiegły) zawiera kwoty za "
        "miesiące: " +
        miesiace +
        ".\nKwoty te zostały uwzględnione w wierszu 11, ale formularz PIT-4R nie ma na nie pól "
        "- nie zostaną wydrukowane ani zapisane w pliku XML.");
  if (!ujemne.empty())
    ostrzezenia.push_back("Siatka zawiera kwoty ujemne w miesiącach: " + ujemne +
                          ".\nFormularz PIT-4R nie przewiduje kwot ujemnych - zaliczki zwrócone "
                          "podatnikom wykazuje się w wierszu 7, popraw te kwoty przed zapisaniem "
                          "pliku XML.");
  if (!ponizejZera.empty())
    ostrzezenia.push_back(
        "Pobrany podatek do przekazania (wiersz 11) wyszedł ujemny w miesiącach: " + ponizejZera +
        " i został wpisany jako 0.\nFormularz PIT-4R nie przewiduje kwot "
        "ujemnych - sprawdź zwroty i korekty tych miesięcy.");
  return ostrzezenia;
}

bool akceptacjaPit4R(const WierszDeklaracji& d) {
  return nipPlatnikaPit(d) && core::length(d.tekst("LpRok")) >= 4;
}

std::optional<int> pozycjaPit4R(int wiersz, int m) {
  if (m < 1 || m > 12 || wiersz < 0 || wiersz > 13) return std::nullopt;
  switch (wiersz) {
    case 0:
      return m <= 6 ? 8 + m : 14 + m;
    case 1:
      return m <= 6 ? 14 + m : 20 + m;
    case 6:
      if (m > 4) return std::nullopt;
      return 80 + m;
    default:
      if (wiersz <= 5) return 33 + 12 * (wiersz - 2) + (m - 1);
      return 85 + 12 * (wiersz - 7) + (m - 1);
  }
}

// ---- PIT-8AR ----

int grupaPit8AR(int r) {
  if (r == 5) return 17;
  if (r >= 6) return r - 1;
  return r;
}

int pozycjaPit8AR(int r, int m) {
  return 9 + 12 * (r - 1) + (m - 1);
}

void nowyPit8AR(WierszDeklaracji& d, const std::string& rok,
                const std::pair<std::string, std::string>& podpisujacy) {
  d.ustawTekst("SymbolDruk", kSymbolPit8AR);
  d.ustawTekst("LpMiesiac", kMiesiacPit8AR);
  d.ustawTekst("LpRok", rok);
  d.ustawTekst("D_Imie", podpisujacy.first);
  d.ustawTekst("D_Nazwisko", podpisujacy.second);
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("CelKorekta", " ");
}

std::vector<std::string> pobierzPit8AR(WierszDeklaracji& d, const std::string& folder) {
  const std::string rokTekst = trim(d.tekst("LpRok"));
  const int rok = liczbaTekstu(rokTekst);
  for (int m = 1; m <= 12; ++m) d.ustawKwote(pole(13, m), kZero);
  std::vector<std::string> bledy;
  auto zrodlo = [&](const char* przedrostek, int grupa,
                    std::initializer_list<const char*> rodzaje) {
    for (int r : {rok - 1, rok}) {
      if (rok <= 0) continue;
      przegladajTabele(folder, przedrostek + std::to_string(r) + ".dbf", "Błąd w otwarciu  ", "",
                       bledy, [&](db::Table& t) {
                         if (tekstPola(t, "LpRkWypla") != rokTekst) return;
                         if (!jestRodzajemPit4(tekstPola(t, "LpTypListy"), rodzaje)) return;
                         if (std::string(przedrostek) == "UmMc" && !rachunekRyczaltowy(t)) return;
                         const int m = liczbaTekstu(t.fieldByName("LpMcWypla").asString());
                         if (m < 1 || m > 12)
                           throw core::UserError("Błąd w otwarciu  " + t.tableName());
                         dodajPit4(d, pole(grupa, m), kDeklaracjaPit4(t, "Rozne008M4"));
                       });
    }
  };
  // The lump-sum list pays the management for their work, never a share in profits (the row of
  // dividends): its tax, like that of the lump-sum bills, is among the amounts of no row of
  // their own.
  zrodlo("LpMc", 13, {"LR"});
  zrodlo("UmMc", 13, {"UB", "R6", "UC", "R7"});
  std::vector<std::string> ostrzezenia = obliczPit8AR(d);
  bledy.insert(bledy.end(), ostrzezenia.begin(), ostrzezenia.end());
  return bledy;
}

std::vector<std::string> obliczPit8AR(WierszDeklaracji& d) {
  std::string ujemne;
  Currency roczna;
  for (int m = 1; m <= 12; ++m) {
    Currency suma;
    for (int g = 1; g <= 13; ++g) suma += d.kwota(pole(g, m));
    suma += d.kwota(pole(17, m));
    d.ustawKwote(pole(14, m), suma);
    const Currency doWplaty = suma - d.kwota(pole(15, m));
    d.ustawKwote(pole(16, m), doWplaty);
    roczna += doWplaty;
    if (doWplaty < kZero) ujemne += (ujemne.empty() ? "" : ", ") + liczbaZZerami(m, 2);
  }
  d.ustawKwote("CKwota_003", roczna);
  if (ujemne.empty()) return {};
  return {"Kwota do wpłaty (wiersz 17) jest ujemna w miesiącach: " + ujemne +
          ".\nFormularz PIT-8AR nie przewiduje kwot ujemnych - sprawdź wynagrodzenie płatnika "
          "(wiersz 16)."};
}

bool akceptacjaPit8AR(const WierszDeklaracji& d) {
  return nipPlatnikaPit(d);
}

bool wierszCzytanyPit8AR(int r) {
  return r >= 1 && r <= 16 && r != 15;
}
