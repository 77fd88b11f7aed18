// Invoices registered by several real processes at once on one company folder, beside
// workstations saving documents, and a registration or an archive deletion killed at each of
// its steps: every number once, the year row the sum of the month, every unpaid invoice with
// its open item, and a posting either whole or undone with the user told, the next invoice
// registering as usual.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/polecenia_faktur.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/core/currency.h"
#include "platform/dbase/error.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/table.h"
#include "platform/forms/gtest_driver.h"
#include "stanowisko/proces.h"

namespace {

core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// A single company in its own program folder, working month March 2012 (where the
// document workstations save), counters System_Nr 40 and NrFaktury 1; its tables made by
// one opening of the data modules, which this process then closes again.
struct Firma {
  fixtures::TempFolder katalog{"faktury_procesy"};
  std::string folder;
  std::string program;
  Firma() : folder(katalog.subfolder("program") + "/"), program(katalogProgramu()) {
    ustawKatalogProgramu(folder);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::month(2012, 3);
    {
      db::Table k("bKonfig");
      k.setFolder(folder);
      k.setTableName("KONFIG.dBF");
      utworzKonfig(k, true);
      k.open();
      k.first();
      k.edit();
      for (auto [pole, wartosc] : {std::pair{"ROK", "2012"},
                                   {"MIESIAC", "03"},
                                   {"System_Nr", "40"},
                                   {"NrFaktury", "1"},
                                   {"Fak_Platno", "T"},
                                   {"Fak_Ksiega", "T"},
                                   {"NAFAKTURA1", "Hurtownia Testowa"}})
        k.fieldByName(pole).setAsString(wartosc);
      k.post();
      k.close();
    }
    MKsiega() = StanProgramu{};
    utworzModulyDanych();
    EXPECT_EQ(dostepBazDanych, 1);
    EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "03");
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
  }
  ~Firma() { ustawKatalogProgramu(program); }
};

// Starts a workstation: `faktury` invoices registered, or with 0 `dokumenty` documents
// saved (numbered by `znacznik`); returns its process.
pid_t stanowisko(const std::string& folder, int faktury, int dokumenty = 0,
                 const std::string& znacznik = {}, long krokZakonczenia = 0) {
  const std::string ile = std::to_string(faktury > 0 ? faktury : dokumenty);
  if (faktury > 0) return stanowisko_test::uruchom({folder, "faktury", ile}, krokZakonczenia);
  return stanowisko_test::uruchom({folder, ile, znacznik}, krokZakonczenia);
}

// Starts a workstation deleting the invoice `systemNr` from the archive.
pid_t usuwajace(const std::string& folder, long long systemNr, long krokZakonczenia) {
  return stanowisko_test::uruchom({folder, "usuniecie", std::to_string(systemNr)}, krokZakonczenia);
}

using stanowisko_test::kodWyjscia;

// Another workstation issuing an invoice: it takes the company's working invoice header alone,
// signals `trzyma` and keeps it until `doZwolnienia` returns.
pid_t trzymajacyNaglowek(const std::string& folder, dbtest::Pipe& trzyma,
                         const std::function<void()>& doZwolnienia) {
  return dbtest::spawn([&] {
    db::Table n("bFakNaglowek");
    n.setFolder(folder);
    n.setTableName("FAKNAG.DBF");
    n.setExclusive(true);
    n.open();
    trzyma.signal();
    doZwolnienia();
    n.close();
  });
}

void otworz(const std::string& folder,
            std::initializer_list<std::pair<db::Table*, const char*>> t) {
  for (auto [tabela, nazwa] : t) {
    tabela->setFolder(folder);
    tabela->setTableName(nazwa);
    tabela->open();
  }
}

// What the company folder holds after the workstations ended.
struct Stan {
  int wierszeMiesiaca = 0;
  std::set<long long> numeryMiesiaca;
  core::Currency miesiacNetto, miesiacVat, miesiacPrzychod;
  core::Currency rokNetto, rokVat, rokPrzychod;
  int nieoplacone = 0;
  int nieoplaconeBezPozycji = 0;
  int pozycjeRozrachunkow = 0;
  int faktury = 0;  // archive headers
  std::set<long long> numeryFaktur, numerySystemoweFaktur;
  int fakturyBezWierszaMiesiaca = 0;
  std::map<long long, int> liniiArchiwum;  // per System_Nr
  long long licznikSystemowy = 0, licznikFaktur = 0;
  int wierszeNaglowkaRoboczego = 0;
  std::string numerRoboczy;
  int liniiRoboczych = 0;
};

Stan stan(const std::string& folder) {
  Stan s;
  db::Table m, roz, rok, konfig, arch, archPoz, nag, poz;
  otworz(folder, {{&m, "MAR2012.dBF"},
                  {&roz, "Roz2012.dbf"},
                  {&rok, "ROK2012.dBF"},
                  {&konfig, "KONFIG.dBF"},
                  {&arch, "FAKN2012.DBF"},
                  {&archPoz, "FAKP2012.DBF"},
                  {&nag, "FAKNAG.DBF"},
                  {&poz, "FAKPOZ.DBF"}});
  std::map<long long, core::Currency> otwarte;
  for (roz.first(); !roz.eof(); roz.next()) {
    ++s.pozycjeRozrachunkow;
    otwarte[roz.fieldByName("SYSTEM_NR").asInteger()] = roz.fieldByName("KWOTA_WN").asCurrency();
  }
  for (m.first(); !m.eof(); m.next()) {
    ++s.wierszeMiesiaca;
    const long long nr = m.fieldByName("SYSTEM_NR").asInteger();
    s.numeryMiesiaca.insert(nr);
    s.miesiacNetto += m.fieldByName("KWOTA_N22").asCurrency();
    s.miesiacVat += m.fieldByName("KWOTA_V22").asCurrency();
    s.miesiacPrzychod += m.fieldByName("PRZYCHOD1").asCurrency();
    if (m.fieldByName("PLATNOSC_T").asString() != "P") continue;
    ++s.nieoplacone;
    auto it = otwarte.find(nr);
    if (it == otwarte.end() || it->second != m.fieldByName("PLATNOSC_K").asCurrency())
      ++s.nieoplaconeBezPozycji;
  }
  rok.setRecNo(3);
  s.rokNetto = rok.fieldByName("KWOTA_N22").asCurrency();
  s.rokVat = rok.fieldByName("KWOTA_V22").asCurrency();
  s.rokPrzychod = rok.fieldByName("PRZYCHOD1").asCurrency();
  for (arch.first(); !arch.eof(); arch.next()) {
    ++s.faktury;
    const long long nr = arch.fieldByName("SYSTEM_NR").asInteger();
    s.numerySystemoweFaktur.insert(nr);
    s.numeryFaktur.insert(arch.fieldByName("NRFAKTURY").asInteger());
    if (!s.numeryMiesiaca.count(nr)) ++s.fakturyBezWierszaMiesiaca;
  }
  for (archPoz.first(); !archPoz.eof(); archPoz.next())
    ++s.liniiArchiwum[archPoz.fieldByName("SYSTEM_NR").asInteger()];
  konfig.first();
  s.licznikSystemowy = konfig.fieldByName("SYSTEM_NR").asInteger();
  s.licznikFaktur = konfig.fieldByName("NRFAKTURY").asInteger();
  for (nag.first(); !nag.eof(); nag.next()) {
    ++s.wierszeNaglowkaRoboczego;
    s.numerRoboczy = nag.fieldByName("NRFAKTURY").asString();
  }
  for (poz.first(); !poz.eof(); poz.next()) ++s.liniiRoboczych;
  return s;
}

// What holds whatever the workstations did: the books agree with themselves.
void sprawdzZgodnosc(const Stan& s) {
  EXPECT_EQ(static_cast<int>(s.numeryMiesiaca.size()), s.wierszeMiesiaca);
  EXPECT_EQ(static_cast<int>(s.numeryFaktur.size()), s.faktury);
  EXPECT_EQ(static_cast<int>(s.numerySystemoweFaktur.size()), s.faktury);
  EXPECT_EQ(s.fakturyBezWierszaMiesiaca, 0);
  EXPECT_EQ(s.rokNetto, s.miesiacNetto);
  EXPECT_EQ(s.rokVat, s.miesiacVat);
  EXPECT_EQ(s.rokPrzychod, s.miesiacPrzychod);
  EXPECT_EQ(s.nieoplaconeBezPozycji, 0);
  EXPECT_EQ(s.pozycjeRozrachunkow, s.nieoplacone);
  EXPECT_EQ(static_cast<int>(s.liniiArchiwum.size()), s.faktury);
  for (const auto& [nr, linii] : s.liniiArchiwum) EXPECT_EQ(linii, 1) << "faktura " << nr;
  // The working invoice: one header row, a blank one once its invoice was registered.
  EXPECT_EQ(s.wierszeNaglowkaRoboczego, 1);
}

}  // namespace

// Holds invariant 3 of the unit of work.
TEST(RejestracjaFakturProcesy, KilkaStanowiskNaraz) {
  const struct {
    int stanowiskFaktur, faktur, stanowiskDokumentow, dokumentow;
  } przypadki[] = {{2, 12, 0, 0}, {4, 6, 0, 0}, {2, 8, 2, 8}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.stanowiskFaktur) + " stanowiska faktur, " +
                 std::to_string(p.stanowiskDokumentow) + " dokumentów");
    Firma f;
    std::vector<pid_t> procesy;
    for (int i = 0; i < p.stanowiskFaktur; ++i) procesy.push_back(stanowisko(f.folder, p.faktur));
    for (int i = 0; i < p.stanowiskDokumentow; ++i)
      procesy.push_back(stanowisko(f.folder, 0, p.dokumentow, "D" + std::to_string(i)));
    for (pid_t pid : procesy) EXPECT_EQ(kodWyjscia(pid), 0);
    const Stan s = stan(f.folder);
    sprawdzZgodnosc(s);
    const int faktur = p.stanowiskFaktur * p.faktur;
    const int dokumentow = p.stanowiskDokumentow * p.dokumentow;
    EXPECT_EQ(s.faktury, faktur);
    EXPECT_EQ(s.wierszeMiesiaca, faktur + dokumentow);
    EXPECT_EQ(s.licznikSystemowy, 40 + faktur + dokumentow);
    EXPECT_EQ(s.licznikFaktur, 1 + faktur);
    EXPECT_EQ(*s.numeryFaktur.begin(), 1);
    EXPECT_EQ(*s.numeryFaktur.rbegin(), faktur);
    // 100,00 net, 23,00 VAT per invoice; 100,00 and 22,00 per document.
    EXPECT_EQ(s.rokNetto, zl("100") * (faktur + dokumentow));
    EXPECT_EQ(s.rokVat, zl("23") * faktur + zl("22") * dokumentow);
    // Odd invoice numbers and odd documents are unpaid.
    EXPECT_EQ(s.nieoplacone, faktur / 2 + dokumentow / 2);
    EXPECT_EQ(s.numerRoboczy, "");
    EXPECT_EQ(s.liniiRoboczych, 0);
  }
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The steps of registering invoice 1 (unpaid, one line): the two counters, the month row,
// the year row, the open item, the archive header and line, the working line deleted and the
// working header blanked, the commit; step 11 is never reached. Killed at any of them the
// registration is undone at the next opening and the working invoice is still there; the
// next run registers it (or, after a whole registration, a new one) as usual.
TEST(RejestracjaFakturProcesy, PrzerwanaNaKazdymKrokuCalaAlboWcale) {
  constexpr long kKroki = 10;
  for (long krok = 1; krok <= kKroki + 1; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f;
    const bool przerwana = krok <= kKroki;
    EXPECT_EQ(kodWyjscia(stanowisko(f.folder, 1, 0, {}, krok)), przerwana ? 9 : 0);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.folder);
    Stan s = stan(f.folder);
    sprawdzZgodnosc(s);
    if (przerwana) {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_EQ(komunikaty[0],
                "Przerwany zapis został wycofany w całości: rejestracja faktury numer "
                "\"1/FV/2012\".\nSprawdź dane i wprowadź je ponownie ...");
      EXPECT_EQ(s.faktury, 0);
      EXPECT_EQ(s.wierszeMiesiaca, 0);
      EXPECT_EQ(s.rokNetto, zl("0"));
      EXPECT_EQ(s.licznikSystemowy, 40);
      EXPECT_EQ(s.licznikFaktur, 1);
      EXPECT_EQ(s.numerRoboczy, "1");
      EXPECT_EQ(s.liniiRoboczych, 1);
    } else {
      EXPECT_TRUE(komunikaty.empty());
      EXPECT_EQ(s.faktury, 1);
      EXPECT_EQ(s.pozycjeRozrachunkow, 1);
      EXPECT_EQ(s.rokNetto, zl("100"));
      EXPECT_EQ(s.licznikSystemowy, 41);
      EXPECT_EQ(s.licznikFaktur, 2);
      EXPECT_EQ(s.numerRoboczy, "");
      EXPECT_EQ(s.liniiRoboczych, 0);
    }
    // The next invoice.
    EXPECT_EQ(kodWyjscia(stanowisko(f.folder, 1)), 0);
    s = stan(f.folder);
    sprawdzZgodnosc(s);
    const int faktur = przerwana ? 1 : 2;
    EXPECT_EQ(s.faktury, faktur);
    EXPECT_EQ(s.wierszeMiesiaca, faktur);
    EXPECT_EQ(s.rokNetto, zl("100") * faktur);
    EXPECT_EQ(s.licznikSystemowy, 40 + faktur);
    EXPECT_EQ(s.licznikFaktur, 1 + faktur);
    EXPECT_EQ(s.numerRoboczy, "");
    EXPECT_EQ(s.liniiRoboczych, 0);
  }
}

// Holds invariant 1 and invariant 6 of the unit of work.
// The steps of deleting an unpaid invoice of one line from the archive: the year row, the
// month row, the open item, the archive line, the archive header, the commit; step 7 is never
// reached. Killed at any of them the invoice is back whole at the next opening.
TEST(RejestracjaFakturProcesy, UsuniecieZArchiwumPrzerwaneCaleAlboWcale) {
  constexpr long kKroki = 6;
  for (long krok = 1; krok <= kKroki + 1; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f;
    ASSERT_EQ(kodWyjscia(stanowisko(f.folder, 1)), 0);
    const bool przerwane = krok <= kKroki;
    EXPECT_EQ(kodWyjscia(usuwajace(f.folder, 40, krok)), przerwane ? 9 : 0);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.folder);
    const Stan s = stan(f.folder);
    sprawdzZgodnosc(s);
    const int faktur = przerwane ? 1 : 0;
    if (przerwane) {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_EQ(komunikaty[0],
                "Przerwany zapis został wycofany w całości: usunięcie faktury numer "
                "\"1/FV/2012\" z archiwum faktur.\nSprawdź dane i wprowadź je ponownie ...");
    } else {
      EXPECT_TRUE(komunikaty.empty());
    }
    EXPECT_EQ(s.faktury, faktur);
    EXPECT_EQ(s.wierszeMiesiaca, faktur);
    EXPECT_EQ(s.pozycjeRozrachunkow, faktur);
    EXPECT_EQ(s.rokNetto, zl("100") * faktur);
  }
}

// The invoice form takes the working invoice alone: while another workstation issues one, it
// waits for it as the engine waits for a lock, instead of asking at once whether to try again.
TEST(RejestracjaFakturProcesy, NaglowekFakturyCzekaNaInneStanowisko) {
  Firma f;
  utworzModulyDanych();
  ASSERT_EQ(dostepBazDanych, 1);
  dbtest::Pipe trzyma, probuje;
  const pid_t inne = trzymajacyNaglowek(f.folder, trzyma, [&] {
    probuje.wait();
    // Its invoice registered a moment after this workstation asked for the header.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  ASSERT_TRUE(trzyma.wait());
  probuje.signal();
  EXPECT_NO_THROW(otworzNaglowekFakturyWylacznie(BazyFaktura->bFakNaglowek));
  EXPECT_TRUE(BazyFaktura->bFakNaglowek.active());
  EXPECT_TRUE(BazyFaktura->bFakNaglowek.exclusive());
  BazyFaktura->bFakNaglowek.close();
  BazyFaktura->bFakNaglowek.setExclusive(false);
  EXPECT_EQ(dbtest::exitCode(inne), 0);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
}

// The issuing form on this workstation while another registers invoices in the same company:
// each opening of the form waits while the other holds the working invoice, and each invoice
// written in the form (one item at 100,00 and 23 % picked from the catalogue, its buyer typed)
// is registered by "Zarejestruj". Nothing is lost or doubled: every invoice of both once, under
// numbers 1 to 12, its month row and open item with it, the year row the month's sum.
TEST(RejestracjaFakturProcesy, FormularzObokInnegoStanowiska) {
  constexpr int kInnych = 8, kZFormularza = 4;
  Firma f;
  utworzModulyDanych();
  ASSERT_EQ(dostepBazDanych, 1);
  MKsiega().czyFirmaOtwarta = true;
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 3, 15);
  {
    db::Table& m = BazyFaktura->bMagazyn;
    m.open();
    m.append();
    m.fieldByName("System_Tow").setAsInteger(1);
    m.fieldByName("Towar").setAsString("Farba");
    m.fieldByName("IndexTowar").setAsString("FARBA");
    m.fieldByName("Jednostka").setAsString("szt.");
    m.fieldByName("CenaSprz0").setAsCurrency(zl("100"));
    m.fieldByName("VatStawka").setAsCurrency(zl("23"));
    m.fieldByName("VatSymbol").setAsString("23%");
    m.post();
    m.close();
  }
  ui::GTestDriver driver;
  // The company lines name no NIP: the registration asks, and is told to go on.
  driver.onMessage(kPytanieBrakNipuSprzedawcy, ui::mrYes);
  driver.onForm<TMagazyn_Szukaj>(ui::mrOk);
  driver.onForm<TFaktura_Edycja_Popraw>([](TFaktura_Edycja_Popraw& p) {
    BazyFaktura->bFakPozycje.fieldByName("IloscTowar").setAsCurrency(zl("1"));
    ui::press(*p.KlawZatwierdz);
  });
  int zarejestrowane = 0;
  driver.onForm<TFaktura_Edycja>([&zarejestrowane](TFaktura_Edycja& e) {
    db::Table& n = BazyFaktura->bFakNaglowek;
    if (n.state() == db::DataSetState::Browse) n.edit();
    n.fieldByName("Nazwa1").setAsString("Nabywca z formularza");
    ui::press(*e.KlawNowy);
    ui::press(*e.KlawDobrze);
    if (e.modalResult() == ui::mrOk)
      ++zarejestrowane;
    else
      ui::press(*e.KlawRezygnuj);
  });
  const pid_t inne = stanowisko(f.folder, kInnych);
  for (int i = 0; i < kZFormularza; ++i) MDefinicjaFakturyClick();
  EXPECT_EQ(kodWyjscia(inne), 0);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(zarejestrowane, kZFormularza);
  for (const std::string& t : driver.messageTexts()) EXPECT_EQ(t, kPytanieBrakNipuSprzedawcy);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};

  const Stan s = stan(f.folder);
  sprawdzZgodnosc(s);
  constexpr int kRazem = kInnych + kZFormularza;
  EXPECT_EQ(s.faktury, kRazem);
  EXPECT_EQ(s.wierszeMiesiaca, kRazem);
  EXPECT_EQ(s.licznikFaktur, 1 + kRazem);
  EXPECT_EQ(s.licznikSystemowy, 40 + kRazem);
  EXPECT_EQ(*s.numeryFaktur.begin(), 1);
  EXPECT_EQ(*s.numeryFaktur.rbegin(), kRazem);
  EXPECT_EQ(s.rokNetto, zl("100") * kRazem);
  EXPECT_EQ(s.rokVat, zl("23") * kRazem);
  EXPECT_EQ(s.liniiRoboczych, 0);
}

// While another workstation keeps the working invoice longer than the engine waits, the
// issuing form does not open: the user is asked whether to try again, and "Nie" leaves the
// company as it was; once the other lets it go, the next try opens the form as usual.
TEST(RejestracjaFakturProcesy, FormularzPoOdmowieIPonownejProbie) {
  Firma f;
  utworzModulyDanych();
  ASSERT_EQ(dostepBazDanych, 1);
  MKsiega().czyFirmaOtwarta = true;
  dbtest::Pipe trzyma, zwolnij;
  const pid_t inne = trzymajacyNaglowek(f.folder, trzyma, [&] { zwolnij.wait(); });
  ASSERT_TRUE(trzyma.wait());
  ui::GTestDriver driver;
  driver.onMessage("Brak dostępu do bazy danych.", ui::mrNo, 1);
  MDefinicjaFakturyClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_EQ(driver.messageTexts(),
            std::vector<std::string>{"Brak dostępu do bazy danych.   Spróbować ponownie?"});
  EXPECT_FALSE(BazyFaktura->bFakNaglowek.active());
  EXPECT_FALSE(BazyFaktura->bFakNaglowek.exclusive());

  zwolnij.signal();
  EXPECT_EQ(dbtest::exitCode(inne), 0);
  driver.clearRecords();
  bool otwarty = false;
  driver.onForm<TFaktura_Edycja>([&otwarty](TFaktura_Edycja& e) {
    otwarty = BazyFaktura->bFakNaglowek.exclusive();
    ui::press(*e.KlawRezygnuj);
  });
  MDefinicjaFakturyClick();
  EXPECT_TRUE(otwarty);
  EXPECT_TRUE(driver.messageTexts().empty());
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  const Stan s = stan(f.folder);
  sprawdzZgodnosc(s);
  EXPECT_EQ(s.faktury, 0);
  EXPECT_EQ(s.wierszeMiesiaca, 0);
  EXPECT_EQ(s.licznikFaktur, 1);
}
