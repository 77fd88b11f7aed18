// The basic payroll list against the oracle: an employee's months from January, each list made
// by the program's own run over a company folder of the year with its seeded rates, scale and
// minimum wage, every row read back and compared field by field. The employee full or part
// time, in his first year of work (his card charging the Labour Fund below the minimum wage, as
// the user marks it), or a working pensioner (his card's exemption dates filled by the
// personnel routine from his birthday), or on sick pay in the last month: his sickness entry
// made as the sickness form makes it (the base of the program's own routine over the months'
// lists, the employer's 80 %), then the list takes it; or on maternity leave from some month to
// the last, the payer paying the benefit: each month's entry made as the sickness form makes it
// (code "2", the RCA title 1240, " &Oblicz" with the program's own base, "Zatwierdź"), the list
// takes the benefit, and the month's KEDU file gives her RCA rows and the RSA row back.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "../generatory.h"
#include "absences/obliczanie_zasilku.h"
#include "absences/podstawa_zasilku.h"
#include "absences/wpisy_zasilku.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "deklaracje.h"
#include "firmy_lat.h"
#include "lista_dodatkowa.h"
#include "odczyt_plac.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "personnel/pracownicy.h"
#include "platform/core/text.h"
#include "porownanie.h"
#include "raporty_zus.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "lista podstawowa";
constexpr const char* kDrogaPit11 = "PIT-11 z list, plik";
constexpr const char* kDrogaPit4R = "PIT-4R z list, plik";
constexpr const char* kDrogaPit40 = "PIT-40 z list, plik";
constexpr const char* kDrogaDodatkowa = "lista dodatkowa";
constexpr const char* kDrogaKedu = "plik KEDU z list, RCA i RSA miesiaca";

// The disagreements of this road before the mends (see ZnanyBlad), emptied as they land.
std::vector<ZnanyBlad> znaneListy() {
  // The Labour Fund of one in his first year of work paid below 80 % of the minimum wage is
  // charged.
  return {{.droga = kDroga,
           .osoby = {Osoba::PracownikPierwszyRok},
           .pola = {"PlatFunPra", "Pracodawca"},
           .wiersz = wiersze::kFpPierwszyRok,
           .punkt = "first year's Labour Fund below 80 %",
           .najwyzej = 0,
           .wPrzypadku = znaki::kPonizej80}};
}

core::Date ostatni(int rok, int miesiac) {
  return miesiac == 12 ? core::Date::fromYmd(rok, 12, 31)
                       : core::Date::fromYmd(rok, miesiac + 1, 1).addDays(-1);
}

// The card of a kind of employee as the user fills it.
void kartaOsoby(db::Table& t, const PrzypadekListy& p) {
  switch (p.osoba) {
    case Osoba::PracownikNiepelnyEtat:
      t.fieldByName("WymPracyC1").setAsString(std::to_string(p.etatLicznik));
      t.fieldByName("WymPracyC2").setAsString(std::to_string(p.etatMianownik));
      break;
    case Osoba::PracownikPierwszyRok:
      t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(p.rok, 1, 1));
      t.fieldByName("Czy_FPracy").setAsString("T");
      break;
    case Osoba::PracownikChory:
      // Insured from the year's first day: the base is the average of its full months.
      t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(p.rok, 1, 1));
      break;
    case Osoba::PracownicaNaMacierzynskim:
      // As the one on sick pay, and reported to ZUS under her employment title by her PESEL.
      t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(p.rok, 1, 1));
      t.fieldByName("BiorcaPlec").setAsString("K");
      t.fieldByName("BiorcPESEL")
          .setAsString(pesel(static_cast<int>(t.fieldByName("NrPracowni").asInteger())));
      for (const auto& [pole, kod] : {std::pair{"KodTytulu1", "01"}, std::pair{"KodTytulu2", "10"},
                                      std::pair{"KodTytulu3", "0"}, std::pair{"KodTytulu4", "0"}})
        t.fieldByName(pole).setAsString(kod);
      break;
    case Osoba::PracownikPoWieku: {
      const core::Date ur =
          core::Date::fromYmd(p.urodzenia.rok, p.urodzenia.miesiac, p.urodzenia.dzien);
      const std::string plec = p.kobieta ? "K" : "M";
      t.fieldByName("DataUrodze").setAsDate(ur);
      t.fieldByName("BiorcaPlec").setAsString(plec);
      if (const auto od = dataZwolnieniaFpFgsp(ur, plec)) {
        t.fieldByName("FP_OdKiedy").setAsDate(*od);
        t.fieldByName("FG_OdKiedy").setAsDate(*od);
      }
      break;
    }
    default:
      break;
  }
}

// The employer's sick pay of the person's days of `miesiac` as the sickness form computes it:
// the base of the months before from the lists, 80 %; the entry written into the sickness file
// for the month's list. Gives the base.
core::Currency wpiszChorobowe(const std::string& folder, int nr, const PrzypadekListy& p,
                              int miesiac) {
  db::Table& dawca = BazyLista->bDawca;
  dawca.open();
  dawca.first();
  db::Table biorca;
  biorca.setFolder(folder);
  biorca.setTableName("LPBIORCA.dBF");
  biorca.open();
  for (biorca.first(); !biorca.eof(); biorca.next())
    if (biorca.fieldByName("NrPracowni").asInteger() == nr) break;
  const UstawieniaZasilkowe u = ustawieniaZasilkowe(dawca, biorca);
  biorca.close();
  dawca.close();
  const PodstawaZasilku pz =
      wypiszKwotyZeStarychListPlac(czytajListyZasilku(folder, nr, p.rok - 1, p.rok), {}, {},
                                   core::Date::fromYmd(p.rok, miesiac, 1), u);
  const KwotyZasilku k =
      obliczKwotyZasilku(pz.lpSred6Mcy, core::Currency::fromUnits(80), p.dniChoroby);
  db::Table& z = BazyLista->bZasilki;
  z.open();
  z.append();
  z.fieldByName("LpRok").setAsString(std::to_string(p.rok));
  z.fieldByName("LpMiesiac").setAsString((miesiac < 10 ? "0" : "") + std::to_string(miesiac));
  z.fieldByName("NrPracowni").setAsInteger(nr);
  z.fieldByName("KodZasilku").setAsString("0");
  z.fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(p.rok, miesiac, p.chorobaOd));
  z.fieldByName("DataDoDnia")
      .setAsDate(core::Date::fromYmd(p.rok, miesiac, p.chorobaOd + p.dniChoroby - 1));
  z.fieldByName("DniZasilek").setAsInteger(p.dniChoroby);
  z.fieldByName("DniZasWypl").setAsInteger(p.dniChoroby);
  z.fieldByName("ProcentZas").setAsCurrency(core::Currency::fromUnits(80));
  z.fieldByName("LpSred6Mcy").setAsCurrency(pz.lpSred6Mcy);
  z.fieldByName("JedenDzien").setAsCurrency(k.jedenDzien);
  z.fieldByName("KL4Wyplaty").setAsCurrency(k.kl4Wyplaty);
  z.post();
  z.close();
  return pz.lpSred6Mcy;
}

// Whether the payer pays the benefits with the lists ("CzyWyplaca"): set for a case on maternity
// leave, the company's own setting given back after it.
class WyplacanieZasilkow {
 public:
  explicit WyplacanieZasilkow(bool wlacz) {
    if (!wlacz) return;
    OtwartaTabela d(BazyLista->bDawca);
    d->first();
    poprzednie_ = d->fieldByName("CzyWyplaca").asString();
    ustaw("T");
  }
  ~WyplacanieZasilkow() {
    if (!poprzednie_.empty()) ustaw(poprzednie_);
  }
  WyplacanieZasilkow(const WyplacanieZasilkow&) = delete;
  WyplacanieZasilkow& operator=(const WyplacanieZasilkow&) = delete;

 private:
  static void ustaw(const std::string& w) {
    OtwartaTabela d(BazyLista->bDawca);
    d->first();
    d->edit();
    d->fieldByName("CzyWyplaca").setAsString(w);
    d->post();
  }
  std::string poprzednie_;
};

// The maternity benefit of the leave's days `od`..`doDnia` of `miesiac` entered as the sickness
// form enters it: a new entry after the person's last one (with its percent), the code "2"
// picked (the ZUS code 311 and 100 %; 80 % typed when she so applied), the RCA title 1240 00, the
// first and the last day (the days and the list's month filled in), " &Oblicz" (the base of the
// months before the leave, or the previous entry's taken over) and "Zatwierdź". Gives the
// entry's base and amount.
struct WpisMacierzynski {
  core::Currency podstawa, kwota;
};
WpisMacierzynski wpiszMacierzynski(int nr, const PrzypadekListy& p, int miesiac, int od,
                                   int doDnia) {
  OtwartaTabela dawca(BazyLista->bDawca), biorca(BazyLista->bBiorca), robocze(BazyLista->bRobocze),
      zasilki(BazyLista->bZasilki);
  dawca->first();
  RC_ASSERT(biorca->locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
  db::Table& z = *zasilki;
  StanZasilku stan;
  int ostatni = 0;
  core::Date najpozniej;
  for (z.first(); !z.eof(); z.next())
    if (z.fieldByName("NrPracowni").asInteger() == nr) {
      const core::Date d = z.fieldByName("DataOdDnia").asDate();
      stan.inneWpisy.push_back({d, z.fieldByName("DataDoDnia").asDate()});
      if (!ostatni || d > najpozniej) {
        ostatni = z.recNo();
        najpozniej = d;
      }
    }
  if (ostatni) {
    z.setRecNo(ostatni);
    stan.poprzedni = poprzedniWpisZasilku(z);
  }
  stan.dataOd6Mcy = stan.poprzedni.dataOd6Mcy;
  stan.dataDo6Mcy = stan.poprzedni.dataDo6Mcy;
  z.append();
  z.fieldByName("NrPracowni").setAsInteger(nr);
  z.fieldByName("Nazwisko").setAsString(biorca->fieldByName("Nazwisko").asString());
  z.fieldByName("PierwszeIm").setAsString(biorca->fieldByName("PierwszeIm").asString());
  z.fieldByName("ProcentZas").setAsCurrency(stan.poprzedni.procentZas);
  z.fieldByName("KodZasilku").setAsString("2");
  const WyborKoduZasilku kod = wybierzKodZasilku("2");
  z.fieldByName("KodPrzerwy").setAsString(kod.kodPrzerwy);
  z.fieldByName("ProcentZas").setAsCurrency(core::Currency::fromUnits(kod.procent));
  if (p.procentMacierzynskiego != kod.procent)
    z.fieldByName("ProcentZas").setAsCurrency(core::Currency::fromUnits(p.procentMacierzynskiego));
  for (const auto& [pole, czesc] : {std::pair{"Kod1Tytul1", "12"}, std::pair{"Kod1Tytul2", "40"},
                                    std::pair{"Kod1Tytul3", "0"}, std::pair{"Kod1Tytul4", "0"}})
    z.fieldByName(pole).setAsString(czesc);
  z.fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(p.rok, miesiac, od));
  z.fieldByName("DataDoDnia").setAsDate(core::Date::fromYmd(p.rok, miesiac, doDnia));
  ZrodlaZasilku zr;
  zr.dawca = &*dawca;
  zr.biorca = &*biorca;
  zr.robocze = &*robocze;
  zr.folderKart = BazyLista->bCzasPracy.folder();
  zr.folderList = BazyLista->bListaPlac.folder();
  zr.folderUmow = BazyUmowy->bUmowy.folder();
  const std::string blad = wypelnijPoDacieKonca(z, stan, zr);
  RC_ASSERT(blad.empty());
  const KomunikatyZasilku m = obliczZasilek(z, stan, zr);
  RC_ASSERT(m.pierwszy.empty());
  przyjmijZasilek(z, stan, BazyKsiega->bDochodowy);
  RC_ASSERT(zasilekPrzyjety(z));
  const WpisMacierzynski w{z.fieldByName("LpSred6Mcy").asCurrency(),
                           z.fieldByName("KL4Wyplaty").asCurrency()};
  z.post();
  return w;
}

// The digits of a value of a KEDU file as a number (a date "2015-03-01" as 20150301); 0 when
// there is none.
Grosze liczbaKedu(const std::string& d) {
  std::string cyfry;
  for (char c : d)
    if (c >= '0' && c <= '9') cyfry += c;
  return cyfry.empty() ? 0 : std::stoll(cyfry);
}

// The month's KEDU file of a case on maternity leave read back: her RCA row under her employment
// title (the pay of the month), the row of its own under 1240 (the benefit) and the RSA row.
void porownajKedu(Zgodnosc& zgodnosc, const PrzypadekListy& p, int nr, int miesiac, int od,
                  int doDnia, const Wyplata& o, const std::string& przypadek) {
  const std::string xml = plikRozliczeniowy(p.rok, miesiac);
  const std::string id = pesel(nr);
  const char* kto = nazwa(p.osoba);
  PolaRca rca;
  dopisz(rca, o);
  const PolaRca zas = rcaZasilkuMacierzynskiego(o);
  const std::string pracy = blokRaportu(xml, "ZUSRCA", id, "0110");
  const std::string zasilku = blokRaportu(xml, "ZUSRCA", id, "1240");
  using Pola = std::vector<std::tuple<const char*, const char*, Grosze>>;
  const Pola polaPracy = {{"B", "p4", rca.b4},   {"B", "p5", rca.b5},   {"B", "p6", rca.b6},
                          {"B", "p7", rca.b7},   {"B", "p8", rca.b8},   {"B", "p9", rca.b9},
                          {"B", "p11", rca.b11}, {"B", "p12", rca.b12}, {"B", "p14", rca.b14},
                          {"C", "p1", rca.c1},   {"C", "p4", rca.c4}};
  const Pola polaZasilku = {{"B", "p4", zas.b4},   {"B", "p5", zas.b5},   {"B", "p6", zas.b6},
                            {"B", "p7", zas.b7},   {"B", "p8", zas.b8},   {"B", "p9", zas.b9},
                            {"B", "p11", zas.b11}, {"B", "p12", zas.b12}, {"B", "p14", zas.b14},
                            {"B", "p15", zas.b15}, {"B", "p16", zas.b16}, {"C", "p1", zas.c1},
                            {"C", "p3", zas.c3},   {"C", "p4", zas.c4}};
  for (const auto& [blok, pola, wiersz, tytul] :
       {std::tuple{&pracy, &polaPracy, wiersze::kRca, "0110"},
        std::tuple{&zasilku, &polaZasilku, wiersze::kRcaZasilku, "1240"}}) {
    for (const auto& [czesc, tag, wartosc] : *pola)
      zgodnosc.porownaj(kDrogaKedu, p.osoba,
                        std::string("RCA ") + tytul + " III." + czesc + "." + (tag + 1), wiersz,
                        kwotaBloku(*blok, czesc, tag), wartosc, przypadek);
    pokrycie().trafiony(wiersz, kDrogaKedu, kto);
  }
  const std::string rsa = blokRaportu(xml, "ZUSRSA", id);
  RC_ASSERT(!rsa.empty());
  const PolaRsa oczekiwane{311, doDnia - od + 1, o.zasilekMacierzynski};
  const std::string kodRsa = tekstBloku(rsa, "B", "p2");
  const std::pair<const char*, std::pair<Grosze, Grosze>> polaRsa[] = {
      {"RSA III.B.2", {kodRsa.empty() ? 0 : std::stoll(kodRsa), oczekiwane.kod}},
      {"RSA III.B.3", {liczbaKedu(tekstBloku(rsa, "B", "p3")), p.rok * 10000 + miesiac * 100 + od}},
      {"RSA III.B.4",
       {liczbaKedu(tekstBloku(rsa, "B", "p4")), p.rok * 10000 + miesiac * 100 + doDnia}},
      {"RSA III.B.5", {liczbaKedu(tekstBloku(rsa, "B", "p5")), oczekiwane.dni}},
      {"RSA III.B.6", {kwotaBloku(rsa, "B", "p6"), oczekiwane.kwota}}};
  for (const auto& [pole, wartosci] : polaRsa)
    zgodnosc.porownaj(kDrogaKedu, p.osoba, pole, wiersze::kRsaZasilku, wartosci.first,
                      wartosci.second, przypadek);
  pokrycie().trafiony(wiersze::kRsaZasilku, kDrogaKedu, kto);
}

// A bonus of the month paid on an additional list the day of the basic list, entered as the
// additional list's table and edit form enter it: the new row, the payment, " &Oblicz" and
// "Zatwierdź"; the basic row the computation names for the Labour Fund computed again, as the
// user is told.
void dodajPremie(int nr, const PrzypadekListy& p, int miesiac, core::Date wyplata,
                 const std::string& folder) {
  const std::vector<std::string> k = wpiszWierszDodatkowy(
      "LD", "001 Premia", nr, core::Period::month(p.rok, miesiac), wyplata, p.premia, folder);
  const bool przeliczyc = std::any_of(k.begin(), k.end(), [](const std::string& t) {
    return t.find("Przelicz te wiersze") != std::string::npos;
  });
  if (!przeliczyc) return;
  OtwartaTabela lista(BazyLista->bListaPlac);
  bool policzono = false;
  const std::string klucz = kluczListy(ostatni(p.rok, miesiac));
  for (lista->first(); !lista->eof(); lista->next())
    if (lista->fieldByName("NrPracowni").asInteger() == nr &&
        core::trim(lista->fieldByName("LpNrIndeks").asString()) == klucz) {
      lista->edit();
      obliczWierszListy(tabeleListyPlac(), *lista, policzono);
      RC_ASSERT(policzono);
      zapiszWierszListy(*lista, BazyLista->bZasilki);
      return;
    }
  RC_FAIL("the basic row to compute again is not on the list");
}

// One case entered by the road and compared.
void drogaListy(const PrzypadekListy& p, FirmyLat& firmy, Zgodnosc& zgodnosc) {
  RC_TAG(p.rok);
  std::ostringstream opis;
  opis << p;
  const std::string folder = firmy.firma(p.rok);
  const int nr = firmy.nowaOsoba();
  FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) {
    t.fieldByName("KosztyPrzy").setAsString(p.kosztyPodwyzszone ? "X" : "_");
    t.fieldByName("UlgaTakNie").setAsString(p.pit2 ? "X" : "_");
    for (const char* f : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
      t.fieldByName(f).setAsString("X");
    kartaOsoby(t, p);
  });
  Grosze uzyta = 0, podstawy = 0;
  core::Currency podstawaChorobowego;
  std::map<int, WpisMacierzynski> wpisyMacierzynskie;
  const WyplacanieZasilkow wyplacanie(p.macierzynskiOd != 0);
  // The payer's PIT-4R before this person's lists: the case adds his advances to it.
  const std::map<int, Grosze> pit4rPrzed = plikPit4RRoku(folder, p.rok);
  for (std::size_t m = 0; m < p.place.size(); ++m) {
    const int miesiac = p.odMiesiaca + static_cast<int>(m) + 1;
    FirmyLat::zmienOsobe(folder, nr, [&](db::Table& t) {
      t.fieldByName("Lista001M4").setAsCurrency(naWalute(p.place[m]));
      if (p.stawkaGodzinowa) {
        // The card's hourly pay: the rate and the month's hours as the user types them.
        t.fieldByName("GodzinEtat").setAsString("G");
        t.fieldByName("Lista001M7").setAsCurrency(naWalute(p.stawkaGodzinowa));
        t.fieldByName("Lista001M8").setAsCurrency(naWalute(zl(p.godziny[m])));
      }
    });
    if (p.dniChoroby && m + 1 == p.place.size())
      podstawaChorobowego = wpiszChorobowe(folder, nr, p, miesiac);
    if (const auto [od, doDnia] = dniMacierzynskiegoWMiesiacu(p, miesiac); od)
      wpisyMacierzynskie[miesiac] = wpiszMacierzynski(nr, p, miesiac, od, doDnia);
    ParametryListy par;
    par.D1 = core::Date::fromYmd(p.rok, miesiac, 1);
    par.D2 = ostatni(p.rok, miesiac);
    par.W = par.D2;
    par.T = core::Date::fromYmd(miesiac == 12 ? p.rok + 1 : p.rok, miesiac % 12 + 1, 20);
    par.S = numerOsoby(nr);
    const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), par);
    RC_ASSERT(!w.przerwane);
    RC_ASSERT(w.utworzonych == 1);
    if (p.odMiesiaca + p.premiaMiesiac == miesiac) dodajPremie(nr, p, miesiac, par.W, folder);
  }
  // The rows in the order they were paid: each month's basic row, then its bonus.
  const std::vector<Rekord> rows = wierszeListy(folder, p.rok, nr);
  const bool premia = p.premiaMiesiac >= 1 && p.premiaMiesiac <= static_cast<int>(p.place.size());
  RC_ASSERT(rows.size() == p.place.size() + (premia ? 1 : 0));
  std::size_t wiersz = 0;
  std::vector<Wyplata> wczesniejsze;
  PolaPit pit;
  std::map<int, Grosze> zaliczkiMiesiecy;
  Grosze podstawaMacierzynskiego = 0;
  for (std::size_t m = 0; m < p.place.size(); ++m) {
    const int miesiac = p.odMiesiaca + static_cast<int>(m) + 1;
    MiesiacPracownika mp;
    mp.wyplata = {p.rok, miesiac, ostatni(p.rok, miesiac).day()};
    mp.brutto = p.place[m];
    mp.uzytaPodstawaER = uzyta;
    mp.wczesniejszaPodstawa = podstawy;
    mp.kosztyPodwyzszone = p.kosztyPodwyzszone;
    mp.pit2 = p.pit2;
    mp.osoba = p.osoba;
    mp.urodzenia = p.urodzenia;
    mp.kobieta = p.kobieta;
    const bool zPremia = premia && p.premiaMiesiac == static_cast<int>(m) + 1;
    // The Labour Fund compares the month's pay of both lists, an hourly one's recomputed to the
    // month's working time.
    const Grosze naMiesiac =
        p.stawkaGodzinowa ? p.stawkaGodzinowa * art130_kp(p.rok, miesiac) : p.place[m];
    if (zPremia || p.stawkaGodzinowa) mp.placaMiesiaca = naMiesiac + (zPremia ? p.premia : 0);
    if (p.stawkaGodzinowa) pokrycie().trafiony(wiersze::kFpGodzinowy, kDroga, nazwa(p.osoba));
    const bool chory = p.dniChoroby && m + 1 == p.place.size();
    const std::string przypadek =
        opis.str() + "; miesiac " + std::to_string(miesiac) +
        (p.osoba == Osoba::PracownikPierwszyRok && p.place[m] < art6_ust2(p.osoba, p.rok)
             ? std::string(", ") + znaki::kPonizej80
             : std::string());
    if (chory) {
      mp.dniChoroby = p.dniChoroby;
      mp.podstawaChorobowego = art36_ust1(wczesniejsze);
      zgodnosc.porownaj(kDroga, p.osoba, "LpSred6Mcy", wiersze::kChorobowe,
                        zWaluty(podstawaChorobowego), mp.podstawaChorobowego, przypadek);
    }
    const auto [odM, doM] = dniMacierzynskiegoWMiesiacu(p, static_cast<int>(m) + 1);
    if (odM) {
      // The base of the months before the leave, taken over by the entries continuing it.
      if (!podstawaMacierzynskiego) podstawaMacierzynskiego = art36_ust1(wczesniejsze);
      mp.dniMacierzynskiego = doM - odM + 1;
      mp.podstawaMacierzynskiego = podstawaMacierzynskiego;
      mp.procentMacierzynskiego = p.procentMacierzynskiego;
    }
    const Wyplata o = miesiacPracownika(mp);
    wczesniejsze.push_back(o);
    if (odM) {
      const WpisMacierzynski& wpis = wpisyMacierzynskie.at(static_cast<int>(m) + 1);
      zgodnosc.porownaj(kDroga, p.osoba, "LpSred6Mcy", wiersze::kMacierzynski,
                        zWaluty(wpis.podstawa), mp.podstawaMacierzynskiego, przypadek);
      zgodnosc.porownaj(kDroga, p.osoba, "KL4Wyplaty", wiersze::kMacierzynski, zWaluty(wpis.kwota),
                        o.zasilekMacierzynski, przypadek);
      const char* kto = nazwa(p.osoba);
      const bool caly = mp.dniMacierzynskiego == ostatni(p.rok, static_cast<int>(m) + 1).day();
      pokrycie().trafiony(caly ? wiersze::kMacierzynskiCaly : wiersze::kMacierzynskiCzesc, kDroga,
                          kto);
      if (p.procentMacierzynskiego == 80)
        pokrycie().trafiony(wiersze::kMacierzynski80, kDroga, kto);
    }
    dopisz(pit, o);
    zaliczkiMiesiecy[miesiac] += o.zaliczka;
    const char* kto = nazwa(p.osoba);
    if (o.podstawaER < o.przychod) pokrycie().trafiony(wiersze::kCapPrzekroczony, kDroga, kto);
    if (podstawy + o.podstawaPodatku > kProgSkali) pokrycie().trafiony(wiersze::kProg, kDroga, kto);
    const Grosze minimalna = law::payroll::rok(p.rok).minimalna;
    if (p.osoba == Osoba::PracownikNiepelnyEtat && mp.brutto < minimalna)
      pokrycie().trafiony(wiersze::kFpNiepelny, kDroga, kto);
    if (p.osoba == Osoba::PracownikPierwszyRok && mp.brutto < minimalna)
      pokrycie().trafiony(wiersze::kFpPierwszyRok, kDroga, kto);
    if (p.osoba == Osoba::PracownikPoWieku)
      pokrycie().trafiony(art104b_ust2(mp.urodzenia, mp.kobieta, mp.wyplata)
                              ? wiersze::kFpWiek
                              : wiersze::kFpPrzedWiekiem,
                          kDroga, kto);
    // The benefit's base counts in the yearly cap with the pay (art. 19 ust. 1).
    uzyta += o.podstawaER + o.podstawaERZasilku;
    podstawy += o.podstawaPodatku;
    std::vector<Pole> pola = polaWyplaty();
    pola.push_back({"Rozne001M4", &Wyplata::wynagrodzenieChorobowe, wiersze::kChorobowe});
    pola.push_back({"Rozne004M4", &Wyplata::zasilekMacierzynski, wiersze::kMacierzynski});
    for (const Pole& f : pola) {
      zgodnosc.porownaj(kDroga, p.osoba, f.pole, f.wiersz, zWaluty(rows[wiersz].kwota(f.pole)),
                        o.*f.wartosc, przypadek);
      if ((f.wiersz != wiersze::kChorobowe || chory) && (f.wiersz != wiersze::kMacierzynski || odM))
        pokrycie().trafiony(f.wiersz, kDroga, kto);
    }
    if (odM) porownajKedu(zgodnosc, p, nr, static_cast<int>(m) + 1, odM, doM, o, przypadek);
    ++wiersz;
    if (!zPremia) continue;
    // The bonus on the additional list, after the basic row in the cap and the year's base.
    MiesiacPracownika d = mp;
    d.brutto = p.premia;
    d.uzytaPodstawaER = uzyta;
    d.wczesniejszaPodstawa = podstawy;
    d.listaDodatkowa = true;
    const Wyplata od = miesiacPracownika(d);
    const Grosze minimalnaOsoby = art6_ust2(p.osoba, p.rok);
    if (p.place[m] < minimalnaOsoby && p.place[m] + p.premia >= minimalnaOsoby)
      pokrycie().trafiony(wiersze::kFpListyMiesiaca, kDrogaDodatkowa, kto);
    dopisz(pit, od);
    zaliczkiMiesiecy[miesiac] += od.zaliczka;
    uzyta += od.podstawaER;
    podstawy += od.podstawaPodatku;
    if (podstawy > kProgSkali) pokrycie().trafiony(wiersze::kProg, kDrogaDodatkowa, kto);
    for (const Pole& f : polaWyplaty()) {
      zgodnosc.porownaj(kDrogaDodatkowa, p.osoba, f.pole, f.wiersz,
                        zWaluty(rows[wiersz].kwota(f.pole)), od.*f.wartosc,
                        przypadek + ", lista dodatkowa");
      pokrycie().trafiony(f.wiersz, kDrogaDodatkowa, kto);
    }
    ++wiersz;
  }
  // The PIT-11 of the year read back from its file: row 1, the contributions deducted.
  const std::map<int, Grosze> p11 = plikPit11Osoby(folder, nr, p.rok);
  const Grosze dochod = pit.przychodPraca - pit.kosztyPraca;
  const std::pair<int, Grosze> pola11[] = {
      {29, pit.przychodPraca}, {30, pit.kosztyPraca}, {31, dochod},
      {33, pit.zaliczkaPraca}, {70, pit.spoleczne},   {72, pit.zdrowotna}};
  for (const auto& [n, wartosc] : pola11) {
    zgodnosc.porownaj(kDrogaPit11, p.osoba, "PIT-11 P_" + std::to_string(n), wiersze::kPit11Plik,
                      pozycja(p11, n), wartosc, opis.str());
    pokrycie().trafiony(wiersze::kPit11Plik, kDrogaPit11, nazwa(p.osoba));
  }
  if (p.macierzynskiOd) pokrycie().trafiony(wiersze::kPit11Zasilek, kDrogaPit11, nazwa(p.osoba));
  // The PIT-40 of the year read back from its file: the payer's annual computation.
  const std::map<int, Grosze> p40 = plikPit40Osoby(folder, nr, p.rok);
  const Pit40 roczne = art37_pit40(pit);
  const std::pair<int, Grosze> pola40[] = {
      {29, pit.przychodPraca}, {30, pit.kosztyPraca},  {31, dochod},
      {32, pit.zaliczkaPraca}, {61, pit.spoleczne},    {66, roczne.podstawa},
      {67, roczne.podatek},    {70, pit.zdrowotna},    {72, roczne.zdrowotna},
      {75, roczne.nalezny},    {76, roczne.doZaplaty}, {77, roczne.nadplata}};
  for (const auto& [n, wartosc] : pola40) {
    zgodnosc.porownaj(kDrogaPit40, p.osoba, "PIT-40 P_" + std::to_string(n), wiersze::kPit40Plik,
                      pozycja(p40, n), wartosc, opis.str());
    pokrycie().trafiony(wiersze::kPit40Plik, kDrogaPit40, nazwa(p.osoba));
  }
  if (roczne.podstawa > kProgSkali)
    pokrycie().trafiony(wiersze::kPit40Prog, kDrogaPit40, nazwa(p.osoba));
  if (roczne.nadplata) pokrycie().trafiony(wiersze::kPit40Nadplata, kDrogaPit40, nazwa(p.osoba));
  // The payer's PIT-4R read back from its file: row 1 of each month grew by his advances.
  const std::map<int, Grosze> pit4r = plikPit4RRoku(folder, p.rok);
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const int n = *pozycjaPit4R(1, miesiac);
    zgodnosc.porownaj(kDrogaPit4R, p.osoba, "PIT-4R P_" + std::to_string(n), wiersze::kPit4RPlik,
                      pozycja(pit4r, n) - pozycja(pit4rPrzed, n), zaliczkiMiesiecy[miesiac],
                      opis.str());
  }
  pokrycie().trafiony(wiersze::kPit4RPlik, kDrogaPit4R, nazwa(p.osoba));
}

}  // namespace

TEST(DrogiPlac, ListaPodstawowa) {
  Zgodnosc zgodnosc(znaneListy());
  FirmyLat firmy;
  const bool ok = sprawdzDroge<PrzypadekListy>(
      "the basic list of each month is the act's", gen::listyKomorek(), gen::listy(),
      [&](const PrzypadekListy& p) { drogaListy(p, firmy, zgodnosc); });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(kDroga, wierszePolWyplaty(), gen::osobyList(),
                  {{wiersze::kCapPrzekroczony, Osoba::Pracownik},
                   {wiersze::kProg, Osoba::Pracownik},
                   {wiersze::kFpNiepelny, Osoba::PracownikNiepelnyEtat},
                   {wiersze::kFpGodzinowy, Osoba::Pracownik},
                   {wiersze::kFpPierwszyRok, Osoba::PracownikPierwszyRok},
                   {wiersze::kFpWiek, Osoba::PracownikPoWieku},
                   {wiersze::kFpPrzedWiekiem, Osoba::PracownikPoWieku},
                   {wiersze::kChorobowe, Osoba::PracownikChory},
                   {wiersze::kMacierzynski, Osoba::PracownicaNaMacierzynskim},
                   {wiersze::kMacierzynskiCaly, Osoba::PracownicaNaMacierzynskim},
                   {wiersze::kMacierzynskiCzesc, Osoba::PracownicaNaMacierzynskim},
                   {wiersze::kMacierzynski80, Osoba::PracownicaNaMacierzynskim}});
  sprawdzPokrycie(kDrogaKedu, {wiersze::kRca, wiersze::kRcaZasilku, wiersze::kRsaZasilku},
                  {Osoba::PracownicaNaMacierzynskim});
  sprawdzPokrycie(kDrogaDodatkowa, wierszePolWyplaty(),
                  {Osoba::Pracownik, Osoba::PracownikNiepelnyEtat, Osoba::PracownikPierwszyRok,
                   Osoba::PracownikPoWieku},
                  {{wiersze::kProg, Osoba::Pracownik},
                   {wiersze::kFpListyMiesiaca, Osoba::PracownikNiepelnyEtat}});
  sprawdzPokrycie(kDrogaPit11, {wiersze::kPit11Plik}, gen::osobyList(),
                  {{wiersze::kPit11Zasilek, Osoba::PracownicaNaMacierzynskim}});
  sprawdzPokrycie(kDrogaPit4R, {wiersze::kPit4RPlik}, gen::osobyList());
  sprawdzPokrycie(
      kDrogaPit40, {wiersze::kPit40Plik}, gen::osobyList(),
      {{wiersze::kPit40Prog, Osoba::Pracownik}, {wiersze::kPit40Nadplata, Osoba::Pracownik}});
}

}  // namespace law::payroll::drogi
