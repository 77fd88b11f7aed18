#pragma once
// Shared by the tests of the data modules: a program folder of its own for each test, the
// state reset before and after, a snapshot of a folder's files, and every table component of
// the nine modules by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"

namespace moduly_test {

// A test with its own program folder; the modules are freed and the state reset around it.
class ZFolderemProgramu : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"moduly"};
  std::string program;  // ends with "/"
  ui::GTestDriver driver;

  void SetUp() override {
    zapamietanyProgram_ = katalogProgramu();
    program = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    dostepBazDanych = 0;
  }
  void TearDown() override {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(zapamietanyProgram_);
  }

  // KONFIG.DBF with its default record for the given open period, in `folder`; the texts as
  // given, also those no period holds.
  static void utworzKonfigFirmy(const std::string& folder, const std::string& rok,
                                const std::string& miesiac) {
    fixtures::utworzKonfigFirmy(folder, rok, miesiac);
  }

 private:
  std::string zapamietanyProgram_;
};

// True for the name of a journal of the engine's units of work: each opening of a company
// makes this workstation's own, removed again when the company is let go.
inline bool dziennikZapisow(const std::string& nazwa) {
  return nazwa.rfind("unit-", 0) == 0;
}

// Every regular file of a folder but the journals: name -> (modification time, contents).
using ObrazFolderu = std::map<std::string, std::pair<std::filesystem::file_time_type, std::string>>;

inline ObrazFolderu obrazFolderu(const std::string& folder) {
  ObrazFolderu obraz;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file() && !dziennikZapisow(e.path().filename().string()))
      obraz[e.path().filename().string()] = {e.last_write_time(),
                                             core::readFile(e.path().string())};
  return obraz;
}

inline std::set<std::string> plikiFolderu(const std::string& folder) {
  std::set<std::string> pliki;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    pliki.insert(e.path().filename().string());
  return pliki;
}

inline int wierszeTabeli(const std::string& folder, const std::string& plik) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
  const int n = t.recordCount();
  t.close();
  return n;
}

// Every table component of the nine data modules (they must exist), by component name.
inline std::vector<std::pair<std::string, db::Table*>> wszystkieKomponenty() {
  std::vector<std::pair<std::string, db::Table*>> lista;
  auto dodaj = [&](std::initializer_list<db::Table*> tabele) {
    for (db::Table* t : tabele) lista.emplace_back(t->name, t);
  };
  TBazyKsiega& k = *BazyKsiega;
  dodaj({&k.bBiuro,         &k.bKonfigDruki,    &k.bOperator,  &k.bDochodowy,  &k.bUrzad,
         &k.bStopyUstawowe, &k.bStopyBudzetowe, &k.bKodKraju,  &k.bKodSwiat,   &k.bPomocVat,
         &k.bDiety,         &k.bKonfig,         &k.bMiesiac,   &k.bRok,        &k.bMetodaKasowa,
         &k.bKorektaPD,     &k.bKorektaVAT,     &k.bZdarzenia, &k.bKontrahent, &k.bDokument,
         &k.bWewDowod,      &k.bRejestr,        &k.bBazaBank,  &k.bPodatnik,   &k.bUbSkladki,
         &k.bUbDzialalnosc, &k.bBazaPomoc,      &k.bBazaPomoc1});
  TBazyFaktura& f = *BazyFaktura;
  dodaj({&f.bMagazyn, &f.bFakNaglowek, &f.bFakPozycje, &f.bFakNagArch, &f.bFakPozArch,
         &f.bPlatnosci, &f.bRozrachunki, &f.bUwagi, &f.bDoZaplaty});
  TBazyRejestr& r = *BazyRejestr;
  dodaj({&r.bDekPit5, &r.bDekVat7, &r.bRejPcc, &r.bMarzaTabela, &r.bMarzaRejestr, &r.bDekVatUE,
         &r.bDekVat27, &r.bDekVat27C, &r.bDekVat27D, &r.bPomoc});
  TBazyPlatnosci& p = *BazyPlatnosci;
  dodaj({&p.bKasa, &p.bPrzelewy, &p.bLpPrzelew});
  TBazyAuto& a = *BazyAuto;
  dodaj({&a.bRyczalt, &a.bPojazd, &a.bTrasa, &a.bCele, &a.bAutoPrzejazdy, &a.bAutoKoszty});
  TBazySrodki& s = *BazySrodki;
  dodaj({&s.bSrTrKartoteka, &s.bSrTrEwidencja, &s.bSrTrAmortyzacja, &s.bSrTrLokalizacja,
         &s.bSrTrUzytkownik});
  TBazyLista& l = *BazyLista;
  dodaj({&l.bUrlopKod,      &l.bMinimalna,  &l.bGminaKod, &l.bZasilkiKod, &l.bDawca,
         &l.bBiorca,        &l.bKomorka,    &l.bRobocze,  &l.bListaPlac,  &l.bUrlopy,
         &l.bZasilki,       &l.bSwiadectwo, &l.bDekPit4,  &l.bDekPit11,   &l.bInformacja,
         &l.bCzasPracy,     &l.bStanowisko, &l.bZlecenie, &l.bInneFirmy,  &l.bSzkolenia,
         &l.bSzkoleniaKody, &l.bBazaPomoc});
  TBazyUmowy& u = *BazyUmowy;
  dodaj({&u.bUmowy, &u.bKodTresc, &u.bKilkaLat, &u.bUPomoc});
  for (int n = 1; n <= 21; ++n) dodaj({&u.wzorUmowy(n)});
  TBazyZus& z = *BazyZus;
  dodaj({&z.bZusKod01, &z.bZusKod02, &z.bZusKod03, &z.bZusKod04, &z.bZusKod05, &z.bZusKod06,
         &z.bZusRcx, &z.bZusRsa, &z.bZusRza});
  return lista;
}

// Where every component points: name -> folder | file | active index.
inline std::map<std::string, std::string> wskazaniaKomponentow() {
  std::map<std::string, std::string> w;
  for (const auto& [nazwa, t] : wszystkieKomponenty())
    w[nazwa] = t->folder() + " | " + t->tableName() + " | " + t->indexName();
  return w;
}

// The components whose pointing differs between two records of wskazaniaKomponentow().
inline std::string roznice(const std::map<std::string, std::string>& a,
                           const std::map<std::string, std::string>& b) {
  std::string tekst;
  for (const auto& [nazwa, w] : a)
    if (!b.count(nazwa) || b.at(nazwa) != w)
      tekst += nazwa + ": " + w + " -> " + (b.count(nazwa) ? b.at(nazwa) : "?") + "\n";
  return tekst;
}

}  // namespace moduly_test
