// A workstation of the process tests: works in one company folder (March 2012) with the
// program's own posting routines.
//   stanowisko_testowe FOLDER LICZBA ZNACZNIK
// saves LICZBA sales documents numbered ZNACZNIK/1, ZNACZNIK/2, ... as the document grid
// does; every odd one is unpaid (PLATNOSC_T "P", 122,00 to pay).
//   stanowisko_testowe FOLDER pobranie NAPED
// fetches the month file from the folder NAPED as the month fetch does.
//   stanowisko_testowe FOLDER faktury LICZBA
// issues and registers LICZBA invoices in the single company of the program folder FOLDER
// as the invoice form does (its working month): the working invoice taken exclusively
// (waiting while another workstation issues one), filled with one line of 100,00 at 23 %
// numbered from KONFIG, and registered; every odd one with its open item. A working invoice
// left with lines (a registration that did not complete) is registered as it stands, as one
// of them.
//   stanowisko_testowe FOLDER usuniecie SYSTEM_NR
// deletes the invoice SYSTEM_NR from the archive of that company as the archive window does.
// The environment variable TOLMAR_KILL_STEP ends the program at a step of its postings.
// Exit code 0, or 1 with the failure on stderr.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "ledger/zapis_dokumentu.h"
#include "maintenance/yT_kTran.h"
#include "payments/dokument_zaplaty.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"

namespace {

//   stanowisko_testowe FOLDER kp LICZBA
// saves LICZBA cash receipts KP as the voucher form does (the number proposed from KONFIG and
// kept, taken at the save): voucher i pays 1,00 on each of the open items 100 + (i - 1) % 4 + 1
// and 100 + i % 4 + 1 of counterparty 7.
int zapiszDowodyKP(const std::string& folder, int liczba) {
  try {
    db::Table bKonfig{"bKonfig"}, bRozrachunki{"bRozrachunki"}, bKasa{"bKasa"};
    for (auto [t, nazwa] :
         {std::pair{&bKonfig, "KONFIG.dBF"}, std::pair{&bRozrachunki, "Roz2012.dbf"},
          std::pair{&bKasa, "KAS2012.dBF"}}) {
      t->setFolder(folder);
      t->setTableName(nazwa);
      t->open();
    }
    for (int i = 1; i <= liczba; ++i) {
      bKasa.insert();
      nowyDowodKasowy(bKasa, bKonfig, "KP", core::Date::fromYmd(2012, 3, 15));
      const long long zaproponowany = bKasa.fieldByName("NRDOKUMENT").asInteger();
      bKasa.fieldByName("NRKONTRAH").setAsInteger(7);
      const long long pozycje[] = {100 + (i - 1) % 4 + 1, 100 + i % 4 + 1};
      for (int k = 1; k <= 2; ++k) {
        const std::string nr = std::to_string(k);
        bKasa.fieldByName("SYSTEM_NR" + nr).setAsInteger(pozycje[k - 1]);
        bKasa.fieldByName("NRFAKTURY" + nr).setAsString("FV " + std::to_string(pozycje[k - 1]));
        bKasa.fieldByName("ZAPLATA" + nr).setAsString("1");
      }
      ZapisDokumentuZaplaty zapis(ZapisDokumentuZaplaty::Tryb::NowyKasowy, bKasa, bRozrachunki,
                                  "KP", &bKonfig, zaproponowany);
      zapis.zapisz();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

// A table opened as a user opens it while another workstation holds it alone for a moment (a
// posting that takes the month exclusively): "Powtórz" until it opens, for at most 30 seconds.
void otworzPowtarzajac(db::Table& t) {
  for (int proba = 0;; ++proba) {
    try {
      t.open();
      return;
    } catch (const db::Error&) {
      if (proba >= 300) throw;
      usleep(100 * 1000);
    }
  }
}

// The working invoice taken as the invoice command takes it: exclusively, after the engine's
// wait for another workstation that has it; tried again, as the user answers the question.
void otworzFaktureRobocza() {
  db::Table& n = BazyFaktura->bFakNaglowek;
  for (int proba = 0;; ++proba) {
    try {
      otworzNaglowekFakturyWylacznie(BazyFaktura->bFakNaglowek);
      break;
    } catch (const db::Error&) {
      if (proba >= 20) throw;
    }
  }
  for (db::Table* t : {&BazyFaktura->bFakPozycje, &BazyKsiega->bKonfig, &BazyKsiega->bDokument})
    t->open();
  n.first();
}

void zamknijFaktureRobocza() {
  for (db::Table* t : {&BazyFaktura->bFakNaglowek, &BazyFaktura->bFakPozycje, &BazyKsiega->bKonfig,
                       &BazyKsiega->bDokument})
    if (t->active()) t->close();
  BazyFaktura->bFakNaglowek.setExclusive(false);
}

// A new invoice in the working tables: the next number from KONFIG, one line.
void wypelnijFakture() {
  db::Table& k = BazyKsiega->bKonfig;
  k.first();
  k.refresh();
  db::Table& n = BazyFaktura->bFakNaglowek;
  n.edit();
  const std::pair<const char*, std::string> pola[] = {
      {"TypFaktury", "FAKTURA VAT"},
      {"NrFaktury", k.fieldByName("NrFaktury").asString()},
      {"OpisNumeru", "/FV/2012"},
      {"NrKontrah", "0"},
      {"Nazwa1", "Nabywca " + std::to_string(getpid())},
      {"TypRejestr", "SPR"},
      {"Wystawiono", "15-03-2012"},
      {"Sprzedano", "15-03-2012"},
      {"Platnosc", "22-03-2012"},
      {"NettoBruto", "N"}};
  for (const auto& [pole, wartosc] : pola) n.fieldByName(pole).setAsString(wartosc);
  n.post();
  db::Table& p = BazyFaktura->bFakPozycje;
  p.append();
  p.fieldByName("Towar").setAsString("Farba");
  p.fieldByName("CenaSprz").setAsString("100");
  p.fieldByName("IloscTowar").setAsString("1");
  p.fieldByName("VatStawka").setAsString("23");
  p.fieldByName("VatSymbol").setAsString("23%");
  p.fieldByName("FakturaKor").setAsInteger(1);
  p.fieldByName("Jednostka").setAsString("szt.");
  p.post();
  przeliczPozycje(p, false);
  p.post();
  n.edit();
  obliczFaktura();
  n.post();
}

// The single company of the program folder opened with the data modules.
bool otworzFirme(const std::string& folder) {
  ustawKatalogProgramu(folder);
  MKsiega() = StanProgramu{};
  utworzModulyDanych();
  if (dostepBazDanych != 1) {
    std::fprintf(stderr, "Firma w %s nie została otwarta\n", folder.c_str());
    return false;
  }
  MKsiega().czyFirmaOtwarta = true;
  return true;
}

int usuniecie(const std::string& folder, long long systemNr) {
  if (!otworzFirme(folder)) return 1;
  db::Table& nag = BazyFaktura->bFakNagArch;
  nag.open();
  BazyFaktura->bFakPozArch.open();
  if (!nag.locate("SYSTEM_NR", {db::Value(systemNr)})) {
    std::fprintf(stderr, "Brak faktury %lld w archiwum\n", systemNr);
    return 1;
  }
  const WynikArchiwum w = usunFaktureZArchiwum(tabeleArchiwumFaktur(), MKsiega().okresRoboczy);
  BazyFaktura->bFakPozArch.close();
  nag.close();
  if (!w.wykonano) {
    std::fprintf(stderr, "%s\n", w.blad.c_str());
    return 1;
  }
  zwolnijModulyDanych();
  return 0;
}

int faktury(const std::string& folder, int liczba) {
  if (!otworzFirme(folder)) return 1;
  for (int i = 1; i <= liczba; ++i) {
    otworzFaktureRobocza();
    const bool pozostawiona = !BazyFaktura->bFakPozycje.isEmpty();
    if (!pozostawiona) wypelnijFakture();
    const bool rozrachunek =
        BazyFaktura->bFakNaglowek.fieldByName("NrFaktury").asInteger() % 2 == 1;
    const WynikRejestracji w =
        zarejestrujFaktureRobocza({rozrachunek, true, MKsiega().okresRoboczy});
    zamknijFaktureRobocza();
    if (!w.zarejestrowano) {
      std::fprintf(stderr, "%s\n", w.komunikat.c_str());
      return 1;
    }
  }
  zwolnijModulyDanych();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "stanowisko_testowe FOLDER LICZBA ZNACZNIK\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (std::string(argv[2]) == "kp") return zapiszDowodyKP(folder, std::atoi(argv[3]));
  if (std::string(argv[2]) == "faktury" || std::string(argv[2]) == "usuniecie") {
    try {
      if (std::string(argv[2]) == "usuniecie") return usuniecie(folder, std::atoll(argv[3]));
      return faktury(folder, std::atoi(argv[3]));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  if (std::string(argv[2]) == "pobranie") {
    try {
      Postep postep;
      pobierzMiesiac(folder, argv[3], core::Period::month(2012, 3), postep);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
    return 0;
  }
  const int liczba = std::atoi(argv[2]);
  const std::string znacznik = argv[3];
  try {
    db::Table bMiesiac{"bMiesiac"}, bRok{"bRok"}, bKonfig{"bKonfig"}, bRozrachunki{"bRozrachunki"},
        bKasa{"bKasa"}, bKontrahent{"bKontrahent"};
    const std::pair<db::Table*, const char*> nazwy[] = {
        {&bMiesiac, "MAR2012.dBF"},     {&bRok, "ROK2012.dBF"},  {&bKonfig, "KONFIG.dBF"},
        {&bRozrachunki, "Roz2012.dbf"}, {&bKasa, "KAS2012.dBF"}, {&bKontrahent, "KONTRAH.dBF"}};
    for (auto [t, nazwa] : nazwy) {
      t->setFolder(folder);
      t->setTableName(nazwa);
    }
    for (db::Table* t : {&bMiesiac, &bRok, &bKonfig, &bKontrahent}) otworzPowtarzajac(*t);
    bRok.setRecNo(3);
    const TabeleDokumentu tabele{bMiesiac, bRok, bKonfig, bRozrachunki, bKasa, bKontrahent};
    RoznicaSumMiesiaca roznica;
    for (int i = 1; i <= liczba; ++i) {
      bMiesiac.append();
      const std::pair<const char*, std::string> pola[] = {
          {"NR_FAKTURY", znacznik + "/" + std::to_string(i)},
          {"KSIEGOWANO", "15-03-2012"},
          {"WYSTAWIONO", "15-03-2012"},
          {"REJESTR_SZ", "S"},
          {"REJESTR_KP", "K"},
          {"NRKONTRAH", "7"},
          {"KWOTA_N22", "100"},
          {"KWOTA_V22", "22"},
          {"PRZYCHOD1", "100"},
          {"PLATNOSC_T", i % 2 == 1 ? "P" : "_"},
          {"PLATNOSC_K", "122"}};
      for (const auto& [pole, wartosc] : pola) bMiesiac.fieldByName(pole).setAsString(wartosc);
      zapiszDokument(tabele, ZapisDokumentu::Nowy, roznica);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
