// Generated assets and events entered by the program's roads, each month's write-off compared
// with the oracle of the PIT act: the schedule's routines themselves, the depreciation table's
// commands over a company's tables ("Naliczenie", improvements, rate changes, "Sprzedaż /
// Likwidacja"), the computation again after "Usuń naliczenie", the monthly information and its
// voucher posted into the ledger, the plan of every year with the next year's opening and the
// stock-taking sheet, a correction raised in the row editor and deleted with "Usuń"; and the
// split of a passenger car above 20 000 euro. A failure prints the shrunk asset, the month,
// both figures and the docs/law row.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <iostream>
#include <set>
#include <sstream>

#include "assets/harmonogram.h"
#include "assets/informacja_srodkow.h"
#include "assets/operacje_srodka.h"
#include "assets/plan_amortyzacji.h"
#include "data/GBazySro.h"
#include "firma_srodkow.h"
#include "ksiega_dowodow.h"
#include "law/assets/amortyzacja.h"
#include "law/assets/generatory.h"
#include "law/assets/samochody.h"
#include "law/pokrycie.h"
#include "platform/core/text.h"
#include "wartosci_programu.h"

namespace law_assets_harmonogram {

namespace {

using namespace law::amortyzacja;
using core::Currency;
using core::Date;

// The rows of docs/law/AMORTYZACJA.md the cases reach.
const char* const kStart = "write-offs start the month after acceptance";
const char* const kUlepszenie = "improvement raises the initial value on its own date";
const char* const kKolejnosc = "every improvement counts, in the order of dates";
const char* const kDegresywnaUlepszenie =
    "degressive instalment after an improvement within the year";
const char* const kLiniowe = "linear years make the yearly amount";
const char* const kReszta = "no instalment of the rounding after the last month";
const char* const kSprzedaz = "write-offs end with the month of the sale";
const char* const kWylaczenia = "one-off and degressive methods by the classification";
const char* const kDoWartosci = "write-offs end at the value";
const char* const kMetoda30 = "methods A and B: 30 % in the first year";
const char* const kLimit = "one-off write-offs: 50 000 euro a year";
const char* const kLataZamkniete = "closed years' write-offs stay";
const char* const kZmianaStawki = "rate change from the acceptance month or a January";
const char* const kArkusz = "stock-taking sheet at the year's end";
const char* const kEwidencjaRoku = "the year's register carried into the next year";
const char* const kPodzial = "split of the write-off (a car above 20 000 euro)";
const char* const kGrunt = "land is not depreciated";
const char* const kJednorazowaPoRoku = "improvement of a one-off asset after its year of entry";
const char* const kDo3500 = "expenses up to 3 500 zł are not an improvement";

const char* const kDrogaRutyny = "harmonogram";
constexpr std::size_t kNajwiecejMiesiecyTabeli = 84;
const char* const kDrogaTabeli = "tabela amortyzacji";
const char* const kDrogaPonownie = "Usuń naliczenie i ponownie";
const char* const kDrogaInformacji = "informacja miesięczna";
const char* const kDrogaDowodu = "dowód amortyzacji w KPiR";
const char* const kDrogaPlanu = "plan roku i bilans otwarcia następnego";
const char* const kDrogaWiersza = "Popraw i Usuń wpisu korekty";

std::string rodzaj(const Srodek& s) {
  if (s.metoda == 'N') return "bez amortyzacji";
  if (art22c_pkt1_grunt(s.rodzaj, s.kst)) return "grunt";
  if (s.kst == "741") return "samochód osobowy";
  switch (s.metoda) {
    case 'L':
      return "liniowa";
    case 'D':
      return "degresywna";
    case 'J':
      return "jednorazowa";
    default:
      return "30 % w pierwszym roku";
  }
}

bool metoda30(const Srodek& s) {
  return s.metoda == 'A' || s.metoda == 'B';
}

// The rows of docs/law a case exercises.
std::vector<std::string> wiersze(const Srodek& s, const Odpisy& o) {
  std::vector<std::string> w;
  if (art22c_pkt1_grunt(s.rodzaj, s.kst)) w.push_back(kGrunt);
  if (s.metoda == 'J' || s.metoda == 'D') w.push_back(kWylaczenia);
  if (o.odmowa || s.metoda == 'N') return w;
  if (s.metoda == 'J') {
    for (const auto& u : s.ulepszenia)
      if (u.data.rok > s.przyjecie.rok) {
        w.push_back(kJednorazowaPoRoku);
        break;
      }
  } else {
    w.push_back(kStart);
    w.push_back(kLiniowe);
    if (!s.ulepszenia.empty()) w.push_back(s.metoda == 'D' ? kDegresywnaUlepszenie : kUlepszenie);
    if (s.ulepszenia.size() > 1) w.push_back(kKolejnosc);
    if (!s.zmianyStawki.empty()) w.push_back(kZmianaStawki);
    if (!s.zbycie) {
      w.push_back(kReszta);
      w.push_back(kDoWartosci);
    }
  }
  if (s.zbycie) w.push_back(kSprzedaz);
  for (std::size_t i = 0; i < s.ulepszenia.size(); ++i)
    if (art22g_ust17_wydatekKosztem(s, i)) {
      w.push_back(kDo3500);
      break;
    }
  return w;
}

// The values of the fields a user fills (tests/law/assets/README.md) that a case holds, one
// coverage cell each.
std::vector<std::string> polaPrzypadku(const Srodek& s) {
  std::vector<std::string> p = {std::string("rodzaj ") + s.rodzaj,
                                std::string("metoda ") + s.metoda};
  p.push_back(s.kst[0] >= '0' && s.kst[0] <= '9' ? std::string("KŚT grupa ") + s.kst[0]
                                                 : "symbol wartości niematerialnej");
  if (s.metoda == 'L' || s.metoda == 'A')
    p.push_back(std::string("stawka ") + kRodzajeStawki[s.podstawaStawki]);
  p.push_back(s.przyjecie.rok < 2014 ? "przyjęcie przed 2014"
                                     : "przyjęcie " + std::to_string(s.przyjecie.rok));
  if (s.przyjecie.miesiac == 1 && s.przyjecie.dzien == 1) p.push_back("przyjęcie 1 stycznia");
  if (s.przyjecie.miesiac == 12 && s.przyjecie.dzien == 31) p.push_back("przyjęcie 31 grudnia");
  p.push_back(s.wartosc >= 349999 && s.wartosc <= 350001 ? "wartość " + zlote(s.wartosc)
              : s.wartosc < 349999                       ? "wartość do 3 500 zł"
                                                         : "wartość ponad 3 500 zł");
  for (std::size_t i = 0; i < s.ulepszenia.size(); ++i) {
    const Ulepszenie& u = s.ulepszenia[i];
    p.push_back(u.kwota < 0 ? "obniżka ceny" : "ulepszenie");
    Grosze suma = 0;
    for (std::size_t j = 0; j <= i; ++j)
      if (s.ulepszenia[j].data.rok == u.data.rok && s.ulepszenia[j].kwota > 0)
        suma += s.ulepszenia[j].kwota;
    if (u.kwota > 0 && suma >= 349999 && suma <= 350001) p.push_back("wydatki roku " + zlote(suma));
    if (s.metoda == 'J' && u.data.rok > s.przyjecie.rok)
      p.push_back("ulepszenie jednorazowego w kolejnym roku");
  }
  if (s.metoda == 'J' && !art22k_ust7_jednorazowaDozwolona(s.rodzaj, s.kst) &&
      s.wartosc >= 349999 && s.wartosc <= 350001)
    p.push_back("jednorazowa poza grupami 3-8, wartość " + zlote(s.wartosc));
  for (const auto& z : s.zmianyStawki)
    if (z.data.miesiac == 2)
      p.push_back("zmiana stawki w lutym");
    else if (z.data.rok > s.przyjecie.rok && z.data.miesiac == s.przyjecie.miesiac)
      p.push_back("zmiana stawki w miesiącu przyjęcia kolejnego roku");
  for (const auto& z : s.zmianyStawki)
    p.push_back(
        z.data.numerMiesiaca() == s.przyjecie.numerMiesiaca() ? "zmiana stawki w miesiącu przyjęcia"
        : z.data.miesiac == 1 && z.data.rok > s.przyjecie.rok ? "zmiana stawki w styczniu"
                                                              : "zmiana stawki w innym miesiącu");
  if (s.zbycie) {
    const int lat = s.zbycie->rok - s.przyjecie.rok;
    const int miesiecy = s.zbycie->numerMiesiaca() - s.przyjecie.numerMiesiaca();
    p.push_back(lat == 0  ? "sprzedaż w roku przyjęcia"
                : lat < 3 ? "sprzedaż w roku 1-2 po przyjęciu"
                          : "sprzedaż 3 lata po przyjęciu i później");
    if (miesiecy == 0) p.push_back("sprzedaż w miesiącu przyjęcia");
    if (miesiecy == 1) p.push_back("sprzedaż w pierwszym miesiącu odpisów");
  }
  return p;
}

// A generator that makes, by construction, a case of the cell it is named for.
struct Cel {
  std::string komorka;
  Wymog wymog;
};

// The field values' cells with the fields that make them.
std::vector<Cel> celePol() {
  std::vector<Cel> c;
  for (char r : {'S', 'O', 'N'}) c.push_back({std::string("rodzaj ") + r, {.rodzaj = r}});
  for (std::size_t g = 0; g < std::size(kGrupy); ++g) {
    const std::string kst = kGrupy[g].kst;
    c.push_back({kst[0] >= '0' && kst[0] <= '9' ? std::string("KŚT grupa ") + kst[0]
                                                : "symbol wartości niematerialnej",
                 {.grupa = g}});
  }
  for (char m : {'L', 'D', 'J', 'N', 'A', 'B'})
    c.push_back({std::string("metoda ") + m, {.metoda = m}});
  for (int st = 0; st < 4; ++st)
    c.push_back({std::string("stawka ") + kRodzajeStawki[st], {.metoda = 'L', .stawka = st}});
  c.push_back({"przyjęcie przed 2014", {.rok = 2012}});
  for (int rok : {2014, 2015, 2016})
    c.push_back({"przyjęcie " + std::to_string(rok), {.rok = rok}});
  c.push_back({"przyjęcie 1 stycznia", {.dzienRoku = 1}});
  c.push_back({"przyjęcie 31 grudnia", {.dzienRoku = 2}});
  c.push_back({"wartość do 3 500 zł", {.wartoscPoczatkowa = 100000}});
  c.push_back({"wartość ponad 3 500 zł", {.wartoscPoczatkowa = 2000000}});
  for (Grosze g : {349999, 350000, 350001}) {
    c.push_back({"jednorazowa poza grupami 3-8, wartość " + zlote(g),
                 {.rodzaj = 'S', .metoda = 'J', .grupa = 1, .wartoscPoczatkowa = g}});
    c.push_back({"wartość " + zlote(g), {.wartoscPoczatkowa = g}});
    c.push_back({"wydatki roku " + zlote(g),
                 {.metoda = 'L', .ulepszen = 1, .ujemne = false, .kwotaUlepszenia = g}});
  }
  c.push_back({"ulepszenie", {.metoda = 'L', .ulepszen = 1, .ujemne = false}});
  c.push_back({"obniżka ceny", {.metoda = 'L', .ulepszen = 1, .ujemne = true}});
  c.push_back({"ulepszenie jednorazowego w kolejnym roku",
               {.rodzaj = 'S', .metoda = 'J', .grupa = kGrupa803, .ulepszen = 1, .poRoku = true}});
  const char* const zmiany[] = {"zmiana stawki w miesiącu przyjęcia", "zmiana stawki w styczniu",
                                "zmiana stawki w innym miesiącu"};
  c.push_back({"zmiana stawki w lutym",
               {.rodzaj = 'S',
                .metoda = 'L',
                .grupa = kGrupa803,
                .zmianaStawki = true,
                .zbycie = false,
                .rodzajZmiany = 3}});
  c.push_back({"zmiana stawki w miesiącu przyjęcia kolejnego roku",
               {.rodzaj = 'S',
                .metoda = 'L',
                .grupa = kGrupa803,
                .zmianaStawki = true,
                .zbycie = false,
                .dzienRoku = 2,
                .rodzajZmiany = 4}});
  for (int z = 0; z < 3; ++z)
    c.push_back({zmiany[z],
                 {.rodzaj = 'S',
                  .metoda = 'L',
                  .grupa = kGrupa803,
                  .zmianaStawki = true,
                  .zbycie = false,
                  .rodzajZmiany = z}});
  c.push_back({"sprzedaż w roku przyjęcia", {.ulepszen = 0, .miesiacZbycia = 0}});
  c.push_back({"sprzedaż w miesiącu przyjęcia", {.ulepszen = 0, .miesiacZbycia = 0}});
  c.push_back({"sprzedaż w pierwszym miesiącu odpisów",
               {.ulepszen = 0, .dzienRoku = 1, .miesiacZbycia = 1}});
  c.push_back({"sprzedaż w roku 1-2 po przyjęciu", {.ulepszen = 0, .latDoZbycia = 2}});
  c.push_back({"sprzedaż 3 lata po przyjęciu i później", {.ulepszen = 0, .latDoZbycia = 7}});
  return c;
}

// The rows' cells: each of these makes a case whose schedule the table's roads take (a short
// one, events within a year) and reaches the rows, roads and kinds named beside it.
std::vector<Cel> celeWierszy() {
  const Wymog liniowa{.rodzaj = 'S',
                      .metoda = 'L',
                      .grupa = kGrupa803,
                      .stawka = 3,
                      .wartosc = 2,
                      .ujemne = false,
                      .zdarzeniaDo = 12,
                      .stawkaKarty = 5000};
  const Wymog degresywna{.rodzaj = 'S',
                         .metoda = 'D',
                         .grupa = kGrupa803,
                         .wartosc = 2,
                         .ulepszen = 1,
                         .ujemne = false,
                         .zdarzeniaDo = 12};
  Wymog a = liniowa, b = liniowa, c = degresywna, d = degresywna, s = liniowa;
  a.ulepszen = 2;  // two improvements and a rate change from January, kept to the end
  a.zmianaStawki = true;
  a.rodzajZmiany = 1;
  a.zbycie = false;
  b.ulepszen = 1;  // an improvement, then the sale
  b.zmianaStawki = false;
  b.latDoZbycia = 1;
  c.zbycie = false;
  d.latDoZbycia = 1;
  s.ulepszen = 1;  // an expense of 3 500 zł: asked about
  s.kwotaUlepszenia = 350000;
  s.zmianaStawki = s.zbycie = false;
  return {{"liniowa ulepszona ze zmianą stawki", a},
          {"liniowa ulepszona i sprzedana", b},
          {"degresywna ulepszona", c},
          {"degresywna ulepszona i sprzedana", d},
          {"liniowa z wydatkiem do 3 500 zł", s},
          {"jednorazowa ulepszona w kolejnym roku i sprzedana",
           {.rodzaj = 'S',
            .metoda = 'J',
            .grupa = kGrupa803,
            .rok = 2015,
            .wartosc = 2,
            .ulepszen = 1,
            .poRoku = true,
            .zbycie = true,
            .zdarzeniaDo = 12}},
          {"samochód osobowy jednorazowo",
           {.rodzaj = 'S', .metoda = 'J', .grupa = kGrupa741, .wartosc = 2}},
          {"30 % w pierwszym roku", {.rodzaj = 'S', .metoda = 'A', .grupa = kGrupa803}},
          {"grunt liniowo", {.rodzaj = 'S', .metoda = 'L', .grupa = 0}}};
}

// One case of each generator of `cele`, at the suite's seed, through `f`; the cells of those
// whose property failed. Run before the whole generator at the suite's bound, they make every
// expected cell certain at any seed, and a failure of the property is told apart from a cell
// no case reached.
template <typename F>
std::vector<std::string> sprawdzCele(const std::vector<Cel>& cele, F&& f) {
  rc::detail::TestParams parametry = rc::detail::configuration().testParams;
  parametry.maxSuccess = 1;
  std::vector<std::string> niezgodne;
  for (const auto& c : cele) {
    rc::detail::TestMetadata opis;
    opis.id = opis.description = "przypadek komórki: " + c.komorka;
    // Drawn at half the largest size: the fields that are not fixed take values of every size.
    const rc::Gen<Srodek> gen = rc::gen::resize(50, srodek(c.wymog));
    const auto wynik = rc::detail::checkTestable([&] { f(*gen); }, opis, parametry);
    if (!wynik.template is<rc::detail::SuccessResult>()) {
      std::cerr << "- " << opis.description << '\n';
      rc::detail::printResultMessage(wynik, std::cerr);
      std::cerr << '\n';
      niezgodne.push_back(c.komorka);
    }
  }
  return niezgodne;
}

std::string wierszDlaMiesiaca(const Srodek& s, int n) {
  if (s.zbycie && n > s.zbycie->numerMiesiaca()) return kSprzedaz;
  if (n <= s.przyjecie.numerMiesiaca()) return kStart;
  if (s.metoda == 'J') return kJednorazowaPoRoku;
  if (art22i_ust5_stawka(s, n) != s.stawka) return kZmianaStawki;
  for (const auto& u : s.ulepszenia)
    if (n > u.data.numerMiesiaca()) return s.metoda == 'D' ? kDegresywnaUlepszenie : kUlepszenie;
  return kLiniowe;
}

SrodekTrwaly srodekProgramu(const Srodek& s) {
  SrodekTrwaly p;
  p.systemSro = 1;
  p.nrEwidency = "ST/1";
  p.rodzajSro = std::string(1, s.rodzaj);
  p.nazwaSro = "Środek";
  p.numerKst = s.kst;
  p.datPrzyjec = data(s.przyjecie);
  p.metodaAmo = std::string(1, s.metoda);
  p.stawkaAmo = s.stawka / 100.0;
  p.stawkaKst = s.stawkaKst / 100.0;
  p.wartoscAmo = kwota(s.wartosc);
  p.status = "Z";
  return p;
}

OperacjaSrodka otwarcie(const SrodekTrwaly& p) {
  OperacjaSrodka w;
  w.dataOperac = p.datPrzyjec;
  w.miesiacSro = core::padLeft(std::to_string(p.datPrzyjec.month()), 2, '0');
  w.rokSro = std::to_string(p.datPrzyjec.year());
  w.typOperac = "Zakup/BO";
  w.zmWartosc = w.aktWartosc = p.wartoscAmo;
  w.opisOperac = "Zakup środka trwałego";
  w.status = "Z";
  return w;
}

// The events in the order of their dates, as the user enters them in the correction panel.
// A rate change carries its rate (hundredths of a per cent, so that kwota() gives the per cent)
// and whether the act allows it.
// A raise of the value is asked about when it is no improvement by art. 22g ust. 17.
struct Zdarzenie {
  Dzien dzien;
  RodzajZmiany rodzaj;
  Grosze kwota;
  bool dozwolona = true;
  bool pytanie = false;
};

std::vector<Zdarzenie> zdarzenia(const Srodek& s) {
  std::vector<Zdarzenie> z;
  for (std::size_t i = 0; i < s.ulepszenia.size(); ++i)
    z.push_back({s.ulepszenia[i].data, RodzajZmiany::Korekta, s.ulepszenia[i].kwota, true,
                 art22g_ust17_wydatekKosztem(s, i)});
  for (const auto& r : s.zmianyStawki)
    z.push_back(
        {r.data, RodzajZmiany::ZmianaStawki, r.stawka, art22i_ust5_zmianaDozwolona(s, r.data)});
  if (s.zbycie) z.push_back({*s.zbycie, RodzajZmiany::Sprzedaz, 0});
  std::stable_sort(z.begin(), z.end(),
                   [](const Zdarzenie& a, const Zdarzenie& b) { return a.dzien < b.dzien; });
  return z;
}

// What a road gives: the write-offs by month, or the refusal it showed.
struct Wynik {
  std::map<int, Grosze> miesiace;
  std::optional<std::string> odmowa;
};

std::map<int, Grosze> odpisyWierszy(const std::vector<OperacjaSrodka>& wiersze) {
  std::map<int, Grosze> m;
  for (const auto& w : wiersze)
    if (w.status == "A")
      m[w.dataOperac.year() * 12 + w.dataOperac.month() - 1] += grosze(w.zmUmorzen);
  return m;
}

Wynik drogaRutyny(const Srodek& s) {
  SrodekTrwaly p = srodekProgramu(s);
  std::vector<OperacjaSrodka> w = {otwarcie(p)};
  try {
    auto raty = naliczRaty(p, w);
    w.insert(w.end(), raty.begin(), raty.end());
  } catch (const OdmowaAmortyzacji& e) {
    return {{}, std::string(e.what())};
  }
  for (const auto& z : zdarzenia(s)) {
    WpisKorekty wpis{data(z.dzien), "D/1", kwota(z.kwota), Currency()};
    if (z.rodzaj == RodzajZmiany::Korekta) {
      korektaWartosci(p, wpis, w);
    } else if (z.rodzaj == RodzajZmiany::ZmianaStawki) {
      const bool zapisana = zmianaStawki(p, wpis, w) == SkutekZmiany::Zapisano;
      if (zapisana != z.dozwolona)
        RC_FAIL(std::string(kDrogaRutyny) + ": zmiana stawki " + data(z.dzien).toString() + " " +
                (zapisana ? "przyjęta" : "odmówiona") +
                " wbrew art. 22i ust. 5 (wiersz: " + kZmianaStawki + ")");
    } else {
      sprzedazLikwidacja(p, wpis, w);
    }
  }
  return {odpisyWierszy(w), std::nullopt};
}

// The depreciation table's commands over the company's tables.
class Tabele {
 public:
  Tabele() {
    e.open();
    a.open();
  }
  ~Tabele() {
    a.setFiltered(false);
    a.close();
    e.close();
  }

  int wprowadz(const Srodek& s) {
    KartaSrodka k;
    k.nazwa = "Środek " + std::to_string(++licznik_);
    k.nrEwidency = "ST/" + std::to_string(licznik_);
    k.metoda = std::string(1, s.metoda);
    k.wartosc = zlote(s.wartosc);
    k.stawka = s.stawka / 100.0;
    k.stawkaKst = s.stawkaKst / 100.0;
    k.przyjecie = data(s.przyjecie);
    k.symbolKst = s.kst;
    k.rodzaj = std::string(1, s.rodzaj);
    return wprowadzSrodek(k);
  }

  void naSrodek(int numer) {
    if (!e.locate("System_Sro", {db::Value(static_cast<double>(numer))}))
      throw std::runtime_error("brak środka " + std::to_string(numer));
  }

  // "Naliczenie" then the events; the refusal text when the computation is refused.
  std::optional<std::string> nalicz(int numer) {
    naSrodek(numer);
    try {
      naliczAmortyzacje(e, a);
    } catch (const OdmowaAmortyzacji& x) {
      return std::string(x.what());
    }
    return std::nullopt;
  }

  // The events through the correction panel; a rate change is refused with the panel's
  // reason exactly when the act does not allow it ("" when all went as the act says).
  std::string wprowadzZdarzenia(int numer, const Srodek& s) {
    for (const auto& z : zdarzenia(s)) {
      naSrodek(numer);
      e.edit();
      e.fieldByName("DatKorekty").setAsDate(data(z.dzien));
      e.fieldByName("DokKorekty").setAsString("D/1");
      e.fieldByName("WarKorekty").setAsCurrency(kwota(z.kwota));
      e.fieldByName("UmoKorekty").setAsCurrency(Currency());
      e.post();
      const std::string powod = powodBezZapisu(e, a, z.rodzaj);
      if (z.rodzaj == RodzajZmiany::ZmianaStawki && powod.empty() != z.dozwolona)
        return "zmiana stawki " + data(z.dzien).toString() + ": " +
               (powod.empty() ? "przyjęta" : powod) + " (wiersz: " + kZmianaStawki + ")";
      if (z.rodzaj == RodzajZmiany::Korekta && ostrzezenieUlepszenia(e, a).empty() == z.pytanie)
        return "korekta " + data(z.dzien).toString() + " o " + zl(z.kwota) +
               (z.pytanie ? ": bez pytania" : ": z pytaniem") + " (wiersz: " + kDo3500 + ")";
      if (powod.empty()) zatwierdzZmiane(e, a, z.rodzaj, [] { return true; });
    }
    return {};
  }

  // The card's rate back to the one entered (a rate change writes the rate in force there).
  void stawkaKarty(int numer, const Srodek& s) {
    naSrodek(numer);
    e.edit();
    e.fieldByName("Stawka_Amo").setAsFloat(s.stawka / 100.0);
    e.post();
  }

  std::map<int, Grosze> odpisy(int numer) { return odpisyWierszy(czytajOperacje(a, numer)); }

  // The monthly information of every year the asset's rows hold, for this asset alone.
  std::map<int, Grosze> informacja(int numer, int odRoku, int doRoku) {
    a.setFilter("System_Sro=" + std::to_string(numer));
    a.setFiltered(true);
    std::map<int, Grosze> m;
    for (int rok = odRoku; rok <= doRoku; ++rok) {
      InformacjaMiesieczna inf = policzInformacjeMiesieczna(a, std::to_string(rok));
      for (int mies = 1; mies <= 12; ++mies) {
        Grosze g = grosze(inf.wartosc(mies, InformacjaMiesieczna::kMiesiecznie));
        if (g != 0) m[rok * 12 + mies - 1] = g;
      }
    }
    a.setFiltered(false);
    return m;
  }

  // The plan of year `rok` of this asset alone, as the register printouts store it, and
  // whether the year's stock-taking sheet of its kind lists it.
  struct PlanSrodka {
    EwidencjaRoku ewidencja;
    std::array<Grosze, 12> miesiace{};
    bool arkusz = false;
  };
  PlanSrodka plan(int numer, int rok, char rodzaj) {
    const std::string filtr = "System_Sro=" + std::to_string(numer);
    for (db::Table* t : {&e, &a}) {
      t->setFilter(filtr);
      t->setFiltered(true);
    }
    obliczPlanAmortyzacji(e, a, std::to_string(rok));
    e.first();
    PlanSrodka p;
    auto pole = [this](const std::string& n) { return grosze(e.fieldByName(n).asCurrency()); };
    const auto& salda = polaSaldPlanu();
    p.ewidencja.boWartosc = pole(salda[0]);
    p.ewidencja.korWartosc = pole(salda[1]);
    p.ewidencja.bzWartosc = pole(salda[2]);
    p.ewidencja.boUmorzen = pole(salda[3]);
    p.ewidencja.rokUmorzen = pole(salda[5]);
    p.ewidencja.bzUmorzen = pole(salda[6]);
    p.ewidencja.wEwidencji = core::trim(e.fieldByName("RokPlan").asString()) == std::to_string(rok);
    for (int m = 0; m < 12; ++m) p.miesiace[m] = pole(polaMiesiecyPlanu()[m]);
    // The sheets of fixed assets, equipment, intangibles, investments in third parties' assets
    // and investments in progress.
    const int arkusz = 52 + static_cast<int>(std::string("SWNOT").find(rodzaj));
    p.arkusz = kryteriumEwidencji(arkusz, std::to_string(rok))->warunek(e);
    for (db::Table* t : {&e, &a}) t->setFiltered(false);
    return p;
  }

  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;

 private:
  int licznik_ = 0;
};

// Compares a road's months with the oracle's; "" when they agree.
std::string porownaj(const Srodek& s, const Odpisy& o, const Wynik& w, const char* droga) {
  std::ostringstream r;
  if (o.odmowa || w.odmowa) {
    if (o.odmowa && !w.odmowa)
      r << droga << ": " << *o.odmowa << " wyklucza metodę " << s.metoda << " dla KŚT " << s.kst
        << ", program naliczył " << w.miesiace.size() << " rat bez słowa (wiersz: " << kWylaczenia
        << ")";
    else if (!o.odmowa)
      r << droga << ": program odmówił (" << *w.odmowa
        << "), ustawa pozwala (wiersz: " << kWylaczenia << ")";
    return r.str();
  }
  std::set<int> miesiace;
  for (const auto& [n, _] : o.miesiace) miesiace.insert(n);
  for (const auto& [n, _] : w.miesiace) miesiace.insert(n);
  for (int n : miesiace) {
    auto a = o.miesiace.find(n);
    auto b = w.miesiace.find(n);
    Grosze ga = a == o.miesiace.end() ? 0 : a->second, gb = b == w.miesiace.end() ? 0 : b->second;
    if (ga != gb) {
      r << droga << ": odpis " << n % 12 + 1 << "-" << n / 12 << ": ustawa " << zl(ga)
        << ", program " << zl(gb) << " (wiersz: " << wierszDlaMiesiaca(s, n) << ")";
      break;
    }
  }
  return r.str();
}

// Compares the plan of `rok` with the register the act gives; "" when they agree.
std::string porownajPlan(const Srodek& s, const Odpisy& o, const Tabele::PlanSrodka& p, int rok) {
  const EwidencjaRoku u = art22n_ust1_ewidencjaRoku(s, o, rok);
  std::ostringstream r;
  const std::pair<const char*, std::pair<Grosze, Grosze>> pola[] = {
      {"BO_Wartosc", {u.boWartosc, p.ewidencja.boWartosc}},
      {"KorWartosc", {u.korWartosc, p.ewidencja.korWartosc}},
      {"BZ_Wartosc", {u.bzWartosc, p.ewidencja.bzWartosc}},
      {"BO_Umorzen", {u.boUmorzen, p.ewidencja.boUmorzen}},
      {"RokUmorzen", {u.rokUmorzen, p.ewidencja.rokUmorzen}},
      {"BZ_Umorzen", {u.bzUmorzen, p.ewidencja.bzUmorzen}}};
  for (const auto& [pole, w] : pola)
    if (w.first != w.second) {
      r << kDrogaPlanu << ": " << pole << " " << rok << ": ustawa " << zl(w.first) << ", program "
        << zl(w.second) << " (wiersz: " << kEwidencjaRoku << ")";
      return r.str();
    }
  for (int m = 0; m < 12; ++m) {
    auto it = o.miesiace.find(rok * 12 + m);
    const Grosze g = it == o.miesiace.end() ? 0 : it->second;
    if (g != p.miesiace[m]) {
      r << kDrogaPlanu << ": odpis " << m + 1 << "-" << rok << " w planie: ustawa " << zl(g)
        << ", program " << zl(p.miesiace[m]) << " (wiersz: " << wierszDlaMiesiaca(s, rok * 12 + m)
        << ")";
      return r.str();
    }
  }
  if (u.wEwidencji != p.ewidencja.wEwidencji)
    r << kDrogaPlanu << ": plan " << rok
      << (u.wEwidencji ? " bez środka" : " ze środkiem spoza ewidencji")
      << " (wiersz: " << kEwidencjaRoku << ")";
  else if (art22n_ust1_wArkuszuSpisu(s, rok) != p.arkusz)
    r << kDrogaPlanu << ": arkusz spisu " << rok << (p.arkusz ? " ze środkiem" : " bez środka")
      << " (wiersz: " << kArkusz << ")";
  return r.str();
}

int ostatniRok(const Odpisy& o, const Srodek& s) {
  int rok = s.przyjecie.rok;
  if (!o.miesiace.empty()) rok = std::max(rok, o.miesiace.rbegin()->first / 12);
  return rok + 1;
}

}  // namespace

TEST(AmortyzacjaWedlugUstawy, KazdaDrogaDajeOdpisyUstawy) {
  FirmaSrodkow firma;
  Tabele tabele;
  KsiegaDowodow ksiega;
  law::Pokrycie pokrycie("amortyzacja");
  std::map<int, Grosze> jednorazoweRoku;
  const std::vector<std::string> drogi = {kDrogaRutyny, kDrogaTabeli, kDrogaPonownie,
                                          kDrogaInformacji};
  pokrycie.oczekujWszystkich(
      {kStart, kUlepszenie, kKolejnosc, kLiniowe, kReszta, kSprzedaz, kZmianaStawki}, drogi,
      {"liniowa"});
  pokrycie.oczekujWszystkich({kStart, kDegresywnaUlepszenie, kLiniowe, kSprzedaz, kWylaczenia},
                             drogi, {"degresywna"});
  pokrycie.oczekujWszystkich({kWylaczenia, kSprzedaz}, drogi, {"jednorazowa"});
  pokrycie.oczekujWszystkich({kWylaczenia}, drogi, {"samochód osobowy"});
  pokrycie.oczekujWszystkich({kDoWartosci}, drogi, {"liniowa", "degresywna"});
  pokrycie.oczekuj(kMetoda30, kDrogaRutyny, "30 % w pierwszym roku");
  pokrycie.oczekuj(kLimit, kDrogaTabeli, "jednorazowa");
  for (const char* r : {"liniowa", "degresywna", "jednorazowa"}) {
    pokrycie.oczekuj(kLataZamkniete, kDrogaTabeli, r);
    pokrycie.oczekuj(kArkusz, kDrogaPlanu, r);
    pokrycie.oczekuj(kEwidencjaRoku, kDrogaPlanu, r);
  }
  pokrycie.oczekujWszystkich({kStart, kLiniowe, kSprzedaz, kUlepszenie, kZmianaStawki},
                             {kDrogaPlanu, kDrogaDowodu}, {"liniowa"});
  pokrycie.oczekujWszystkich({kSprzedaz, kDegresywnaUlepszenie}, {kDrogaPlanu}, {"degresywna"});
  pokrycie.oczekuj(kDegresywnaUlepszenie, kDrogaDowodu, "degresywna");
  pokrycie.oczekujWszystkich({kUlepszenie, kKolejnosc}, {kDrogaWiersza}, {"liniowa"});
  pokrycie.oczekuj(kDegresywnaUlepszenie, kDrogaWiersza, "degresywna");
  pokrycie.oczekujWszystkich({kSprzedaz}, {kDrogaPlanu, kDrogaDowodu}, {"jednorazowa"});
  pokrycie.oczekujWszystkich({kGrunt}, drogi, {"grunt"});
  pokrycie.oczekujWszystkich({kJednorazowaPoRoku},
                             {kDrogaRutyny, kDrogaTabeli, kDrogaPonownie, kDrogaInformacji,
                              kDrogaPlanu, kDrogaDowodu, kDrogaWiersza},
                             {"jednorazowa"});
  pokrycie.oczekujWszystkich({kDo3500}, {kDrogaTabeli, kDrogaPonownie}, {"liniowa"});
  law::Pokrycie pola("pola karty i panelu korekt");
  const auto celeP = celePol();
  for (const auto& c : celeP) pola.oczekuj(c.komorka, kDrogaRutyny, "każdy");

  const auto sprawdz = [&](const Srodek& s) {
    for (const auto& p : polaPrzypadku(s)) pola.trafiony(p, kDrogaRutyny, "każdy");
    const std::string k = rodzaj(s);
    if (metoda30(s)) {
      // Methods the act of 2014-2016 no longer has: the computation asks first, and the
      // degressive part keeps the exclusion of art. 22k ust. 1.
      const SrodekTrwaly p = srodekProgramu(s);
      RC_ASSERT(ostrzezenieMetody30(p).empty() == art22k_ust4_metoda30WUstawie(s));
      const bool grunt = art22c_pkt1_grunt(s.rodzaj, s.kst);
      const bool wykluczona =
          grunt || (s.metoda == 'B' && !art22k_ust1_degresywnaDozwolona(s.rodzaj, s.kst));
      RC_ASSERT(metodaNiedozwolona(p).empty() == !wykluczona);
      pokrycie.trafiony(kMetoda30, kDrogaRutyny, k);
      if (wykluczona) pokrycie.trafiony(grunt ? kGrunt : kWylaczenia, kDrogaRutyny, k);
      return;
    }
    const Odpisy o = odpisy(s);
    const auto w = wiersze(s, o);

    std::string blad = porownaj(s, o, drogaRutyny(s), kDrogaRutyny);
    RC_ASSERT(blad == std::string());

    for (const auto& r : w) pokrycie.trafiony(r, kDrogaRutyny, k);
    // The table's roads write every row of the schedule under the unit of work: a schedule of
    // decades (a building at 2,5 %) is left to the routines' road.
    if (o.miesiace.size() > kNajwiecejMiesiecyTabeli) return;

    const int numer = tabele.wprowadz(s);
    // The one-off write-offs of the year computed in the company so far, this one added, are
    // asked about past the limit.
    const bool ponadNiskocenna = s.metoda == 'J' && !art22d_ust1_niskocenny(s.wartosc);
    if (ponadNiskocenna && !o.odmowa) {
      const auto limit = art22k_ust7_limit(s.przyjecie.rok);
      const bool ponad = limit && jednorazoweRoku[s.przyjecie.rok] + s.wartosc > *limit;
      tabele.naSrodek(numer);
      const std::string pytanie = ostrzezenieJednorazowej(tabele.e, tabele.a);
      RC_ASSERT(pytanie.empty() == !ponad);
      pokrycie.trafiony(kLimit, kDrogaTabeli, k);
    }
    Wynik t;
    t.odmowa = tabele.nalicz(numer);
    // The year's one-off write-offs: the value and the improvements of the year of entry.
    if (ponadNiskocenna && !t.odmowa)
      for (const auto& [n, z] : o.miesiace)
        if (n / 12 == s.przyjecie.rok) jednorazoweRoku[s.przyjecie.rok] += z;
    if (!t.odmowa) {
      blad = tabele.wprowadzZdarzenia(numer, s);
      RC_ASSERT(blad == std::string());
      t.miesiace = tabele.odpisy(numer);
    }
    blad = porownaj(s, o, t, kDrogaTabeli);
    RC_ASSERT(blad == std::string());

    // In the year after acceptance, the acceptance year is closed: removing the computation
    // names it when it holds a row of the asset.
    if (!t.odmowa) {
      const int rokRoboczy = s.przyjecie.rok + 1;
      bool wZamknietym = !o.miesiace.empty() && o.miesiace.begin()->first / 12 < rokRoboczy;
      for (const auto& u : s.ulepszenia) wZamknietym = wZamknietym || u.data.rok < rokRoboczy;
      if (s.zbycie) wZamknietym = wZamknietym || s.zbycie->rok < rokRoboczy;
      tabele.naSrodek(numer);
      RC_ASSERT(ostrzezenieLatZamknietych(tabele.e, tabele.a, rokRoboczy).empty() == !wZamknietym);
      pokrycie.trafiony(kLataZamkniete, kDrogaTabeli, k);
    }

    Wynik i{{}, t.odmowa};
    if (!t.odmowa) i.miesiace = tabele.informacja(numer, s.przyjecie.rok, ostatniRok(o, s));
    blad = porownaj(s, o, i, kDrogaInformacji);
    RC_ASSERT(blad == std::string());

    // "Usuń naliczenie", then the computation and the events again from the card as entered.
    Wynik p{{}, t.odmowa};
    if (!t.odmowa) {
      tabele.naSrodek(numer);
      usunNaliczenieSrodka(tabele.e, tabele.a);
      tabele.stawkaKarty(numer, s);
      p.odmowa = tabele.nalicz(numer);
      if (!p.odmowa) {
        blad = tabele.wprowadzZdarzenia(numer, s);
        RC_ASSERT(blad == std::string());
        p.miesiace = tabele.odpisy(numer);
      }
    }
    blad = porownaj(s, o, p, kDrogaPonownie);
    RC_ASSERT(blad == std::string());

    // The plan of every year of the schedule, each year's end carried into the next year's
    // opening, and the stock-taking sheet of each year's end.
    if (!t.odmowa) {
      for (int rok = s.przyjecie.rok; rok <= ostatniRok(o, s); ++rok) {
        blad = porownajPlan(s, o, tabele.plan(numer, rok, s.rodzaj), rok);
        RC_ASSERT(blad == std::string());
      }
      pokrycie.trafiony(kArkusz, kDrogaPlanu, k);
      pokrycie.trafiony(kEwidencjaRoku, kDrogaPlanu, k);
      for (const auto& r : w) pokrycie.trafiony(r, kDrogaPlanu, k);
    }

    // The voucher of the first and the last month of write-offs posts the information's
    // amount into that month of the ledger.
    if (!t.odmowa && !o.miesiace.empty()) {
      for (int n : std::set<int>{o.miesiace.begin()->first, o.miesiace.rbegin()->first}) {
        const auto inf = i.miesiace.find(n);
        const core::Period okres = core::Period::month(n / 12, n % 12 + 1);
        const auto [wiersz, wRoku] = ksiega.zaksieguj(
            okres,
            dowodAmortyzacji(okres.month(), okres, {"Firma", "", "ul. Polna 1", "45-001 Opole"},
                             kwota(inf == i.miesiace.end() ? 0 : inf->second)));
        const Grosze ustawa = o.miesiace.at(n);
        if (wiersz != ustawa || wRoku != ustawa) {
          std::ostringstream r;
          r << kDrogaDowodu << ": " << n % 12 + 1 << "-" << n / 12 << ": ustawa " << zl(ustawa)
            << ", wiersz księgi " << zl(wiersz) << ", wiersz roku " << zl(wRoku)
            << " (wiersz: " << wierszDlaMiesiaca(s, n) << ")";
          blad = r.str();
        }
        RC_ASSERT(blad == std::string());
      }
      for (const auto& r : w) pokrycie.trafiony(r, kDrogaDowodu, k);
    }

    // The row editor raises the first improvement by 1 000,00, then "Usuń" deletes it: each
    // time the schedule is the act's for the improvements as they then stand.
    if (!t.odmowa && !s.ulepszenia.empty()) {
      const auto korekty = [&] {
        std::vector<int> r;
        for (const auto& x : czytajOperacje(tabele.a, numer))
          if (x.status == "K") r.push_back(x.rekord);
        return r;
      };
      auto k1 = korekty();
      RC_ASSERT(k1.size() == s.ulepszenia.size());
      // The rows keep the order of the schedule: the first correction is the earliest.
      Srodek poprawiony = s;
      poprawiony.ulepszenia.front().kwota += 100000;
      tabele.naSrodek(numer);
      tabele.a.gotoBookmark(k1.front());
      const Currency dawna = tabele.a.fieldByName("ZmWartosc").asCurrency(),
                     dawneUmorzenie = tabele.a.fieldByName("ZmUmorzen").asCurrency();
      tabele.a.edit();
      tabele.a.fieldByName("ZmWartosc").setAsCurrency(kwota(poprawiony.ulepszenia.front().kwota));
      tabele.a.post();
      zapiszPoprawkeOperacji(tabele.e, tabele.a, k1.front(), dawna, dawneUmorzenie);
      blad = porownaj(poprawiony, odpisy(poprawiony), {tabele.odpisy(numer), std::nullopt},
                      kDrogaWiersza);
      RC_ASSERT(blad == std::string());
      Srodek bez = s;
      bez.ulepszenia.erase(bez.ulepszenia.begin());
      tabele.naSrodek(numer);
      RC_ASSERT(usunOperacje(tabele.e, tabele.a, korekty().front()));
      if (ponadNiskocenna && s.ulepszenia.front().data.rok == s.przyjecie.rok)
        jednorazoweRoku[s.przyjecie.rok] -= s.ulepszenia.front().kwota;
      blad = porownaj(bez, odpisy(bez), {tabele.odpisy(numer), std::nullopt}, kDrogaWiersza);
      RC_ASSERT(blad == std::string());
      for (const auto& r : w) pokrycie.trafiony(r, kDrogaWiersza, k);
    }

    for (const auto& r : w)
      for (const char* d : {kDrogaTabeli, kDrogaPonownie, kDrogaInformacji})
        pokrycie.trafiony(r, d, k);
  };
  auto niezgodne = sprawdzCele(celeWierszy(), sprawdz);
  for (const auto& c : sprawdzCele(celeP, sprawdz)) niezgodne.push_back(c);
  const bool zgodne = rc::check("każda droga daje odpisy ustawy", sprawdz);
  std::cout << pokrycie.tabela() << pola.tabela();
  // A case the program computes against the act, and apart from it a cell no case reached.
  EXPECT_TRUE(zgodne && niezgodne.empty()) << "niezgodne przypadki komórek: " << niezgodne.size();
  EXPECT_TRUE(pokrycie.nieosiagniete().empty() && pola.nieosiagniete().empty())
      << "komórki bez przypadku: " << pokrycie.nieosiagniete().size() + pola.nieosiagniete().size();
}

namespace {

// A passenger car above 20 000 euro: its asset and the NBP rate of its day of entry.
struct SamochodPonadLimit {
  Srodek s;
  int kurs = 0;
};

std::ostream& operator<<(std::ostream& o, const SamochodPonadLimit& c) {
  return o << c.s << ", kurs NBP " << c.kurs / 10000.0;
}

// After the split, one car in two is improved, or its rate lowered from a later January.
rc::Gen<SamochodPonadLimit> samochodPonadLimit() {
  return rc::gen::mapcat(rc::gen::inRange(38000, 46001), [](int kurs) {
    const Grosze limit = art23_ust1_pkt4_limit(kurs);
    return rc::gen::mapcat(
        rc::gen::apply(
            [kurs](Grosze wartosc, int miesiac, int dzien) {
              SamochodPonadLimit c;
              c.kurs = kurs;
              c.s.kst = "741";
              c.s.metoda = 'L';
              c.s.stawka = c.s.stawkaKst = 2000;
              c.s.wartosc = wartosc;
              c.s.przyjecie = dzienMiesiaca(miesiac, dzien);
              return c;
            },
            rc::gen::inRange<Grosze>(limit + 100, 40000001), rc::gen::inRange(2014 * 12, 2017 * 12),
            rc::gen::inRange(1, 32)),
        [](SamochodPonadLimit c) {
          const Dzien poPodziale = dzienMiesiaca(c.s.przyjecie.numerMiesiaca() + 2, 1);
          return rc::gen::apply(
              [c](int zdarzenie, Dzien d, Grosze kwota, int stawka) {
                SamochodPonadLimit w = c;
                if (zdarzenie == 1) w.s.ulepszenia.push_back({d, kwota});
                if (zdarzenie == 2) w.s.zmianyStawki.push_back({{d.rok + 1, 1, 1}, stawka * 100});
                return w;
              },
              rc::gen::inRange(0, 4), dzienPo(poPodziale, 24),
              rc::gen::inRange<Grosze>(10000, 5000000), rc::gen::inRange(10, 20));
        });
  });
}

}  // namespace

// The split of the write-off entered at the first instalment as the user works it out (its
// share limit / value, to a grosz, is the cost): every year's cost part as the act gives it,
// the whole write-off of each month unchanged, in the table and in the monthly information.
TEST(AmortyzacjaWedlugUstawy, PodzialSamochoduPonadLimit) {
  FirmaSrodkow firma;
  Tabele tabele;
  law::Pokrycie pokrycie("podział umorzenia");
  pokrycie.oczekujWszystkich({kPodzial}, {kDrogaTabeli, kDrogaInformacji}, {"samochód osobowy"});
  const bool zgodne = rc::check("podział umorzenia samochodu ponad limit", [&] {
    const SamochodPonadLimit c = *samochodPonadLimit();
    const Srodek& s = c.s;
    const Grosze limit = art23_ust1_pkt4_limit(c.kurs);
    const Odpisy o = odpisy(s);
    RC_ASSERT(!o.odmowa && !o.miesiace.empty());
    std::string blad;
    const auto koszty = art23_ust1_pkt4_kosztyLat(s, o, limit);
    const int numer = tabele.wprowadz(s);
    RC_ASSERT(!tabele.nalicz(numer));
    const auto [pierwszy, rata] = *o.miesiace.begin();
    const Grosze kup = zaokraglij(rata * limit, s.wartosc);
    tabele.naSrodek(numer);
    tabele.e.edit();
    tabele.e.fieldByName("DatKorekty").setAsDate(data(dzienMiesiaca(pierwszy, 15)));
    tabele.e.fieldByName("DokKorekty").setAsString("");
    tabele.e.fieldByName("WarKorekty").setAsCurrency(kwota(kup));
    tabele.e.fieldByName("UmoKorekty").setAsCurrency(kwota(rata - kup));
    tabele.e.post();
    RC_ASSERT(powodBezZapisu(tabele.e, tabele.a, RodzajZmiany::Podzial) == std::string());
    RC_ASSERT(zatwierdzZmiane(tabele.e, tabele.a, RodzajZmiany::Podzial, [] { return false; }) ==
              SkutekZmiany::Zapisano);
    blad = tabele.wprowadzZdarzenia(numer, s);
    RC_ASSERT(blad == std::string());

    // The cost part of each year, and each month's whole write-off (both parts).
    std::map<int, Grosze> kosztLat;
    Wynik t;
    for (const auto& w : czytajOperacje(tabele.a, numer))
      if (w.status == "A") {
        kosztLat[w.dataOperac.year()] += grosze(w.zmUmorzen);
        t.miesiace[w.dataOperac.year() * 12 + w.dataOperac.month() - 1] +=
            grosze(w.zmUmorzen + w.zmUmorzen0);
      }
    blad = porownaj(s, o, t, kDrogaTabeli);
    RC_ASSERT(blad == std::string());
    const int ostatni = o.miesiace.rbegin()->first / 12;
    const auto informacja = tabele.informacja(numer, s.przyjecie.rok, ostatni);
    std::map<int, Grosze> informacjaLat;
    for (const auto& [n, g] : informacja) informacjaLat[n / 12] += g;
    for (const auto& [droga, lata] :
         {std::pair{kDrogaTabeli, &kosztLat}, std::pair{kDrogaInformacji, &informacjaLat}}) {
      for (int rok = s.przyjecie.rok; rok <= ostatni; ++rok) {
        const auto u = koszty.find(rok);
        const auto p = lata->find(rok);
        const Grosze gu = u == koszty.end() ? 0 : u->second, gp = p == lata->end() ? 0 : p->second;
        if (gu != gp)
          RC_FAIL(std::string(droga) + ": koszt " + std::to_string(rok) + ": ustawa " + zl(gu) +
                  ", program " + zl(gp) + " (limit " + zl(limit) + "; wiersz: " + kPodzial + ")");
      }
      pokrycie.trafiony(kPodzial, droga, "samochód osobowy");
    }
  });
  std::cout << pokrycie.tabela();
  EXPECT_TRUE(zgodne);
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

// A degressive asset accepted on 10-12-2014, for the cases worked by hand.
static Srodek degresywnyOd10Grudnia2014(const char* kst, Grosze wartosc, int stawka,
                                        int stawkaKst) {
  Srodek s;
  s.kst = kst;
  s.wartosc = wartosc;
  s.metoda = 'D';
  s.stawka = stawka;
  s.stawkaKst = stawkaKst;
  s.przyjecie = {2014, 12, 10};
  return s;
}

// Art. 22k ust. 1 keeps the write-offs linear after the switch, an improvement after it too: a
// press of 60 000,00 zł at 28 % (group 14 %) accepted on 10-12-2014 is linear from 2018 (28 % of
// 22 394,88 = 6 270,57 < 8 400,00); improved by 100 000,00 on 15-03-2019 it gives
// 3 x 700,00 + 9/12 of 22 400,00 = 18 900,00 in 2019 and 22 400,00 in 2020, in the oracle and on
// the routines' road alike.
TEST(AmortyzacjaWedlugUstawy, DegresywnaPoPrzejsciuZostajeLiniowaPoUlepszeniu) {
  Srodek s = degresywnyOd10Grudnia2014("491", 6000000, 2800, 1400);
  s.ulepszenia = {{{2019, 3, 15}, 10000000}};
  const Odpisy o = odpisy(s);
  std::map<int, Grosze> lata;
  for (const auto& [n, z] : o.miesiace) lata[n / 12] += z;
  EXPECT_EQ(lata[2018], 840000);
  EXPECT_EQ(lata[2019], 1890000);
  EXPECT_EQ(lata[2020], 2240000);
  EXPECT_EQ(porownaj(s, o, drogaRutyny(s), kDrogaRutyny), "");
}

}  // namespace law_assets_harmonogram

namespace law_assets_harmonogram {

// Art. 22k ust. 7 and 8 at the edge of each year's limit: a one-off of the limit less a grosz and
// of the limit itself is not asked about, one of a grosz more is (each year's asset alone in its
// company's year).
TEST(AmortyzacjaWedlugUstawy, LimitJednorazowychNaKrawedzi) {
  for (Grosze roznica : {-1, 0, 1}) {
    FirmaSrodkow firma;
    Tabele tabele;
    for (int rok : {2014, 2015, 2016}) {
      Srodek s;
      s.kst = "803";
      s.stawkaKst = 2000;
      s.metoda = 'J';
      s.stawka = 10000;
      s.przyjecie = {rok, 6, 15};
      s.wartosc = *art22k_ust7_limit(rok) + roznica;
      const int numer = tabele.wprowadz(s);
      tabele.naSrodek(numer);
      EXPECT_EQ(ostrzezenieJednorazowej(tabele.e, tabele.a).empty(), roznica <= 0) << s;
    }
  }
}

// Art. 22k ust. 1 switches to the linear method in the year the degressive amount is not higher
// than the linear one, equal amounts included: 9 600,24 zł at 50 % (group 25 %) accepted on
// 10-12-2014 writes off 4 800,12 in 2015 (12 x 400,01); in 2016 both amounts are 2 400,06, so
// the year is linear and its December brings it to the yearly amount: 11 x 200,01 + 199,95.
TEST(AmortyzacjaWedlugUstawy, DegresywnaPrzechodziNaLiniowaPrzyRownychKwotach) {
  const Srodek s = degresywnyOd10Grudnia2014("803", 960024, 5000, 2500);
  const Odpisy o = odpisy(s);
  EXPECT_EQ(o.miesiace.at(2015 * 12), 40001);
  EXPECT_EQ(o.miesiace.at(2016 * 12), 20001);
  EXPECT_EQ(o.miesiace.at(2016 * 12 + 11), 19995);
  EXPECT_EQ(porownaj(s, o, drogaRutyny(s), kDrogaRutyny), "");
}

}  // namespace law_assets_harmonogram
