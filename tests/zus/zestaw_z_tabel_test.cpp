// The month's settlement set and its KEDU documents gathered from the tables of a company folder
// opened by the test itself: no data module is built, the routines get every table they read.
#include <gtest/gtest.h>

#include <memory>

#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

using core::Currency;

namespace zestaw_z_tabel {

using Pola = std::vector<std::pair<std::string, std::string>>;

// A table of the company folder made by its creator and filled with the rows.
class Tabela {
 public:
  template <class Utworz>
  Tabela(const std::string& folder, Utworz&& utworz, const std::vector<Pola>& wiersze = {}) {
    t_.setFolder(folder);
    utworz(t_);
    OtwartaTabela o(t_);
    for (const Pola& w : wiersze) {
      t_.append();
      for (const auto& [pole, wartosc] : w) t_.fieldByName(pole).setAsString(wartosc);
      t_.post();
    }
  }
  db::Table& operator*() { return t_; }

 private:
  db::Table t_;
};

// A payroll row paid in `mc` of 2015 with its bases and contributions.
Pola wierszListy(const std::string& typ, const std::string& mc, const Pola& kwoty) {
  Pola p = {{"NrPracowni", "1"}, {"LpTypListy", typ}, {"LpRkWypla", "2015"}, {"LpMcWypla", mc}};
  p.insert(p.end(), kwoty.begin(), kwoty.end());
  return p;
}

// The published 2015 rates over a gross pay of 4 000,00 (basic list) and 1 000,00 (an
// additional list), worked by hand: pension 9,76 % + 9,76 %, disability 1,5 % + 6,5 %, sickness
// 2,45 %, accident 1,80 %, Labour Fund 2,45 %, FGŚP 0,10 %; health 9 % of the gross less the
// employee's social contributions (4 000 - 548,40 = 3 451,60 → 310,64; 1 000 - 137,10 = 862,90
// → 77,66).
const Pola kLista4000 = {
    {"PodSkEmRen", "4000.00"}, {"Lista012M4", "4000.00"}, {"Rozne002M4", "3451.60"},
    {"Ubezp001M4", "390.40"},  {"Ubezp002M4", "60.00"},   {"Ubezp003M4", "98.00"},
    {"Rozne007M4", "310.64"},  {"PlatEmeryt", "390.40"},  {"PlatRentow", "260.00"},
    {"PlatWypadk", "72.00"},   {"PlatFunPra", "98.00"},   {"PlatFunGSP", "4.00"}};
const Pola kLista1000 = {
    {"PodSkEmRen", "1000.00"}, {"Lista012M4", "1000.00"}, {"Rozne002M4", "862.90"},
    {"Ubezp001M4", "97.60"},   {"Ubezp002M4", "15.00"},   {"Ubezp003M4", "24.50"},
    {"Rozne007M4", "77.66"},   {"PlatEmeryt", "97.60"},   {"PlatRentow", "65.00"},
    {"PlatWypadk", "18.00"},   {"PlatFunPra", "24.50"},   {"PlatFunGSP", "1.00"}};

// A mandate bill of 2 000,00 paid in May 2015 with pension and disability insurance and health,
// no sickness: 195,20 + 30,00 from the contractor, 195,20 + 130,00 + 36,00 from the payer;
// health 9 % of 2 000 - 225,20 = 1 774,80 → 159,73.
const Pola kRachunek2000 = {
    {"NrPracowni", "2"},       {"LpRkWypla", "2015"},     {"LpMcWypla", "05"},
    {"CzySpolecz", "T"},       {"CzyZdrowot", "T"},       {"KodTytulu1", "04"},
    {"KodTytulu2", "11"},      {"KodTytulu3", "0"},       {"KodTytulu4", "0"},
    {"PodSkEmRen", "2000.00"}, {"Rozne002M4", "1774.80"}, {"Ubezp001M4", "195.20"},
    {"Ubezp002M4", "30.00"},   {"Rozne007M4", "159.73"},  {"PlatEmeryt", "195.20"},
    {"PlatRentow", "130.00"},  {"PlatWypadk", "36.00"}};

Pola osoba(const std::string& nr, const std::string& nazwisko, const std::string& pesel,
           const std::string& kod1, const std::string& kod2, const std::string& lp) {
  return {{"NrPracowni", nr},    {"Nazwisko", nazwisko},     {"PierwszeIm", "Jan"},
          {"BiorcPESEL", pesel}, {"WidocznyLP", lp},         {"WidocznyUZ", "X"},
          {"KodTytulu1", kod1},  {"KodTytulu2", kod2},       {"KodTytulu3", "0"},
          {"KodTytulu4", "0"},   {"Przyjecie", "01-01-2010"}};
}

// An employee paid on the basic and an additional list of May 2015 (and on an April list paid in
// April, which the May set leaves out) and a contractor with one insured bill.
TEST(ZestawZTabelFirmy, SumujeListyIRachunekMiesiacaBezModulowDanych) {
  fixtures::TempFolder katalog{"zestaw_z_tabel"};
  const std::string f = katalog.path() + "/";
  Tabela osoby(f, [](db::Table& t) { utworzBiorcow(t); },
               {osoba("1", "Kowalski", "80010112340", "01", "10", "X"),
                osoba("2", "Nowak", "75020254321", "04", "11", "_")});
  Tabela lista(f, [](db::Table& t) { utworzListePlac(t, "LPMC2015.DBF"); },
               {wierszListy("L1", "05", kLista4000), wierszListy("L2", "05", kLista1000),
                wierszListy("L1", "04", kLista4000)});
  Tabela umowy(f, [](db::Table& t) { utworzUmowy(t, "UMMC2015.DBF"); }, {kRachunek2000});
  Tabela podatnik(f, [](db::Table& t) { utworzPodatnika(t); });
  Tabela ubdzial(f, [](db::Table& t) { utworzDzialalnoscUb(t, true); });
  Tabela ubskala(f, [](db::Table& t) { utworzSkladkiUb(t, true); });
  Tabela zasilki(f, [](db::Table& t) { utworzZasilki(t); });
  Tabela urlopy(f, [](db::Table& t) { utworzUrlopy(t); });

  const core::Period maj = core::Period::month(2015, 5);
  OtwartaTabela l(*lista), u(*umowy), os(*osoby), pod(*podatnik), ubd(*ubdzial), ubs(*ubskala),
      zas(*zasilki), url(*urlopy);
  const zus::ZrodlaZestawu z{.listyPlac = {&*l},
                             .rachunki = {&*u},
                             .umowyTrwajace = {},
                             .osoby = &*os,
                             .podatnik = &*pod,
                             .ubdzial = &*ubd,
                             .ubskala = &*ubs,
                             .zasilki = &*zas,
                             .urlopy = &*url,
                             .podstawaZdrowotnaWychowawczego = {}};
  std::vector<std::string> komunikaty;
  const zus::ZestawRozliczeniowy zestaw = zus::zbierzZestawRozliczeniowy(
      maj, z, [&](const std::string& k) { komunikaty.push_back(k); });
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  ASSERT_EQ(zestaw.rcx.size(), 2u);
  EXPECT_TRUE(zestaw.rsa.empty());
  EXPECT_TRUE(zestaw.rza.empty());
  EXPECT_EQ(zestaw.liczbaUbezpieczonych, 2);
  // The amounts of a row in the order of the table Zus_RCX: bases, the employee's, the payer's,
  // the sum, the Labour Fund and FGŚP.
  auto kwoty = [](const zus::WierszRcx& w) {
    std::vector<std::string> v;
    for (Currency c : {w.pwsEmRent, w.pwsChoWyp, w.pwsZdrowo, w.pracEmeryt, w.pracRentow,
                       w.pracChorob, w.pracZdrZus, w.platEmeryt, w.platRentow, w.platWypadk,
                       w.sumSkladek, w.platFunPra, w.platFunGSP})
      v.push_back(c.toString());
    return v;
  };
  struct Oczekiwany {
    int nr;
    std::string tytul;
    std::vector<std::string> kwoty;
  };
  // Both May lists add up (the April row stays out); the bill keeps its own title. The sum is the
  // seven contributions: 488,00 + 75,00 + 122,50 + 388,30 + 488,00 + 325,00 + 90,00 and
  // 195,20 + 30,00 + 159,73 + 195,20 + 130,00 + 36,00.
  const Oczekiwany oczekiwane[] = {
      {1,
       "0110",
       {"5000.00", "5000.00", "4314.50", "488.00", "75.00", "122.50", "388.30", "488.00", "325.00",
        "90.00", "1976.80", "122.50", "5.00"}},
      {2,
       "0411",
       {"2000.00", "0.00", "1774.80", "195.20", "30.00", "0.00", "159.73", "195.20", "130.00",
        "36.00", "746.13", "0.00", "0.00"}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const zus::WierszRcx& w = zestaw.rcx[i];
    const Oczekiwany& o = oczekiwane[i];
    SCOPED_TRACE(o.nr);
    EXPECT_EQ(w.nr, o.nr);
    EXPECT_EQ(w.tytul(), o.tytul);
    EXPECT_EQ(w.typ, "P");
    std::vector<std::string> oczekiwaneKwoty;
    for (const std::string& t : o.kwoty) oczekiwaneKwoty.push_back(Currency::parse(t).toString());
    EXPECT_EQ(kwoty(w), oczekiwaneKwoty);
  }
  EXPECT_EQ(zestaw.rcx[0].identyfikator, "80010112340");
  EXPECT_EQ(zestaw.rcx[1].identyfikator, "75020254321");

  // The documents over the same tables: the employee's RCA block carries the May bases and the
  // social contributions 488,00 + 75,00 + 122,50 + 488,00 + 325,00 + 90,00 = 1 588,50, health
  // apart; the payer's DRA the Labour Fund 122,50 and FGŚP 5,00 of the lists.
  const core::Date wypelniono = core::Date::fromYmd(2015, 6, 10);
  zus::NaglowekRozliczenia n{maj, "2", "1.80", {}, wypelniono};
  n.identyfikacja.p[0] = "1234563218";
  zus::PlikKedu kedu(wypelniono);
  EXPECT_TRUE(zus::dopiszDokumentyRozliczeniowe(
      kedu, zestaw, n, &*pod, &*ubd, [&](const std::string& t) { komunikaty.push_back(t); }));
  const std::string x = kedu.tresc();
  for (const char* fragment :
       {"<p4>5000.00</p4>\r\n<p5>5000.00</p5>\r\n<p6>5000.00</p6>\r\n<p7>488.00</p7>\r\n"
        "<p8>75.00</p8>\r\n<p9>122.50</p9>\r\n<p11>488.00</p11>\r\n<p12>325.00</p12>\r\n"
        "<p14>90.00</p14>\r\n<p28>1588.50</p28>\r\n</B>\r\n<C>\r\n<p1>4314.50</p1>\r\n"
        "<p4>388.30</p4>\r\n</C>",
        "<VIII>\r\n<p1>122.50</p1>\r\n<p2>5.00</p2>\r\n<p3>127.50</p3>\r\n</VIII>"})
    EXPECT_NE(x.find(fragment), std::string::npos) << fragment << "\n" << x;
  EXPECT_TRUE(komunikaty.empty());
}

}  // namespace zestaw_z_tabel
