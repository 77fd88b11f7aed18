// A firm with a row in every one of its tables: sent to another drive and fetched into a new
// firm and over an existing one, it arrives whole and opens; restored from the safety copies
// of a fetch, every table is back at the state just before it; the backup beside the tables
// brings every table back; a copy passes links over and a fetch of an incomplete copy changes
// nothing. A backup beside a colleague saving in another process is refused, and the one made
// after him restores whole invoices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "data/blokada_firmy.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/gtest_driver.h"
#include "wspolne.h"

namespace {

constexpr const char* kRok = "2024";

// The tables of the firm in the set (of the company folder), by name.
std::vector<std::string> tabeleZestawu() {
  std::vector<std::string> pliki;
  for (const PlikZestawu& p : zestawKopii(kRok))
    if (p.folder == Folder::Firmy && !p.indeks && opisDlaPliku(p.plik)) pliki.push_back(p.plik);
  return pliki;
}

// The field that carries a row's mark: the first text field, or the first number field of a
// table without one.
db::Field& poleZnaku(db::Table& t) {
  for (int i = 0; i < t.fieldCount(); ++i)
    if (t.field(i).type() == db::FieldType::Character) return t.field(i);
  for (int i = 0; i < t.fieldCount(); ++i)
    if (t.field(i).type() == db::FieldType::Numeric) return t.field(i);
  throw std::runtime_error("no field for the mark in " + t.tableName());
}

// A firm of March 2024: its configuration as a new firm has it, and every other table of the
// set with one row marked `znak` (a number).
void zalozFirme(const std::string& folder, const std::string& znak,
                bool tylkoKonfiguracja = false) {
  MKsiega().okresRoboczy = core::Period::fromTexts(kRok, "03");
  db::Table konfig("bKonfig");
  konfig.setFolder(folder);
  konfig.setTableName("KONFIG.dBF");
  utworzKonfig(konfig, true);
  if (tylkoKonfiguracja) return;
  for (const std::string& plik : tabeleZestawu()) {
    if (core::equalsIgnoreCase(plik, "konfig.dBF")) continue;
    testy::Tabela t(folder, plik);
    utworzTabele(t, *opisDlaPliku(plik), plik, false);
    t.open();
    t.append();
    poleZnaku(t).setAsString(znak);
    t.post();
    t.close();
  }
}

// The marks of the table's rows, joined ("<brak>" when there is no table).
std::string znaki(const std::string& folder, const std::string& plik) {
  if (!core::fileExistsIgnoreCase(folder, plik)) return "<brak>";
  testy::Tabela t(folder, core::fileNameOf(core::resolveFile(folder, plik)));
  t.open();
  std::string wynik;
  for (t.first(); !t.eof(); t.next())
    wynik += (wynik.empty() ? "" : ",") + std::to_string(poleZnaku(t).asInteger());
  t.close();
  return wynik;
}

// Every table but the configuration holds exactly the rows marked `znak`.
void kazdaTabela(const std::string& folder, const std::string& znak, const char* kiedy) {
  for (const std::string& plik : tabeleZestawu()) {
    if (core::equalsIgnoreCase(plik, "konfig.dBF")) continue;
    EXPECT_EQ(znaki(folder, plik), znak) << plik << " " << kiedy;
  }
}

struct Firmy : testy::Foldery {
  std::string nosnik = temp.file("nosnik/Klienci Biura/F1/");
  std::string nowa = temp.subfolder("nowa") + "/";
  std::string istniejaca = temp.subfolder("istniejaca") + "/";
  WynikKopiiFirmy kopiuj(int kierunek, const std::string& z, const std::string& do_) {
    const KopiaFirmy k{kierunek, z, do_, kRok};
    bool ostrzezenie = false;
    EXPECT_EQ(przygotujKopieFirmy(k, ostrzezenie), "");
    testy::ZapisPostepu postep;
    WynikKopiiFirmy wynik = kopiujFirme(k, postep);
    EXPECT_LE(postep.pozycja, postep.maksimum) << "the bar does not wrap around";
    return wynik;
  }
};

TEST(CalaFirma, WyslanaIPobranaMaKazdaTabeleIOtwieraSie) {
  Firmy f;
  zalozFirme(f.firma, "1");
  const WynikKopiiFirmy wyslanie = f.kopiuj(1, f.firma, f.nosnik);
  EXPECT_TRUE(wyslanie.pominiete.empty());
  EXPECT_EQ(opisKopiiFirmy(wyslanie),
            "Skopiowane pliki firmy:  " + std::to_string(wyslanie.skopiowane.size()) + ".");
  kazdaTabela(f.nosnik, "1", "sent");

  zalozFirme(f.nowa, "", true);
  f.kopiuj(2, f.nosnik, f.nowa);
  kazdaTabela(f.nowa, "1", "fetched into a new firm");
  zalozFirme(f.istniejaca, "2");
  f.kopiuj(2, f.nosnik, f.istniejaca);
  kazdaTabela(f.istniejaca, "1", "fetched over a firm");

  // Each firm opens where it arrived, without a word (a message would fail the test).
  ui::GTestDriver driver;
  utworzModulyDanych();
  for (const std::string& folder : {f.nowa, f.istniejaca}) {
    SCOPED_TRACE(folder);
    EXPECT_TRUE(otworzFirmeWFolderze(folder));
  }
  zwolnijModulyDanych();
}

// Every table an opening makes in a new firm is in the set that travels and is backed up.
TEST(CalaFirma, KazdaTabelaNowejFirmyJestWZestawie) {
  Firmy f;
  zalozFirme(f.nowa, "", true);
  ui::GTestDriver driver;
  utworzModulyDanych();
  ASSERT_TRUE(otworzFirmeWFolderze(f.nowa));
  zwolnijModulyDanych();
  std::set<std::string> zestaw;
  for (const PlikZestawu& p : zestawKopii(kRok)) zestaw.insert(core::upper(p.plik));
  int tabele = 0;
  for (const auto& w : std::filesystem::directory_iterator(f.nowa)) {
    const std::string plik = w.path().filename().string();
    if (core::upper(w.path().extension().string()) != ".DBF") continue;
    ++tabele;
    EXPECT_TRUE(zestaw.count(core::upper(plik))) << plik;
  }
  EXPECT_GT(tabele, 80);
}

// The backup beside the tables restores every table; after a fetch its safety copies bring
// back one generation, the firm just before the fetch, not the older backup.
TEST(CalaFirma, OdtworzenieWracaDoJednegoStanuKazdejTabeli) {
  for (const bool poPobraniu : {false, true}) {
    SCOPED_TRACE(poPobraniu ? "after a fetch" : "the backup");
    Firmy f;
    zalozFirme(f.istniejaca, "3");
    testy::ZapisPostepu postep;
    archiwizujBazy(f.istniejaca, kRok, postep);
    EXPECT_LE(postep.pozycja, postep.maksimum) << "the bar does not wrap around";
    zalozFirme(f.istniejaca, "4");
    if (poPobraniu) {
      zalozFirme(f.firma, "1");
      f.kopiuj(1, f.firma, f.nosnik);
      f.kopiuj(2, f.nosnik, f.istniejaca);
    }
    const StanArchiwum stan = stanArchiwum(f.istniejaca, kRok);
    ASSERT_EQ(stan.blad, "");
    odtworzBazy(f.istniejaca, stan.rok, postep);
    kazdaTabela(f.istniejaca, poPobraniu ? "4" : "3", "restored");
  }
}

// A link in place of a table is not followed: a copy names it and is not whole. A fetch of a
// copy holding one, lacking a table the firm has, or whose mark is longer than any copy
// writes, changes nothing.
TEST(CalaFirma, DowiazanieIBrakTabeliWKopii) {
  Firmy f;
  zalozFirme(f.firma, "1");
  zalozFirme(f.istniejaca, "2");
  const std::string obcy = f.temp.file("obcy.dbf");
  core::copyFile(f.firma + "LPZLECEN.dBF", obcy);
  core::removeFile(f.firma + "LPZLECEN.dBF");
  ASSERT_EQ(symlink(obcy.c_str(), (f.firma + "LPZLECEN.dBF").c_str()), 0);
  const WynikKopiiFirmy wyslanie = f.kopiuj(1, f.firma, f.nosnik);
  EXPECT_EQ(wyslanie.pominiete, std::vector<std::string>{"LPZLECEN.dBF"});
  EXPECT_NE(opisKopiiFirmy(wyslanie).find("dowiązania do innych plików nie są kopiowane):  "
                                          "LPZLECEN.dBF."),
            std::string::npos);
  EXPECT_EQ(znaki(f.nosnik, "LPZLECEN.dBF"), "<brak>");
  bool ostrzezenie = false;
  const KopiaFirmy pobranie{2, f.nosnik, f.istniejaca, kRok};
  EXPECT_NE(przygotujKopieFirmy(pobranie, ostrzezenie).find("niekompletna"), std::string::npos);

  struct Przypadek {
    const char* opis;
    std::function<void()> zepsuj;
    std::string komunikat;
  } przypadki[] = {
      {"a mark longer than any copy writes",
       [&] {
         core::writeFile(f.nosnik + "KOPIA.ROK", "2024\nKOMPLETNY\n" + std::string(300000, 'x'));
       },
       "jej sporządzanie zostało przerwane"},
      {"a link",
       [&] {
         core::removeFile(f.nosnik + "DEK_V27C.dBF");
         ASSERT_EQ(symlink(obcy.c_str(), (f.nosnik + "DEK_V27C.dBF").c_str()), 0);
       },
       "zamiast tabel zawiera dowiązania do innych plików:  DEK_V27C.dBF"},
      {"a table missing", [&] { core::removeFile(f.nosnik + "DEK_V27C.dBF"); },
       "nie zawiera tabel, które ma firma:  DEK_V27C.dBF"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    core::removeFile(f.firma + "LPZLECEN.dBF");
    core::copyFile(obcy, f.firma + "LPZLECEN.dBF");
    f.kopiuj(1, f.firma, f.nosnik);
    p.zepsuj();
    testy::ZapisPostepu postep;
    try {
      kopiujFirme(pobranie, postep);
      ADD_FAILURE() << "fetched";
    } catch (const NiekompletnyZestaw& e) {
      EXPECT_NE(std::string(e.what()).find(p.komunikat), std::string::npos) << e.what();
    }
    kazdaTabela(f.istniejaca, "2", "after the refused fetch");
  }
}

// A colleague saving invoices (the header and its line in one unit) in another process holds
// the company: the backup is refused and leaves the earlier one as it was; made after him, it
// restores every line with its invoice.
TEST(CalaFirma, ArchiwumObokZapisujacegoKolegi) {
  testy::Foldery f;
  zalozFirme(f.firma, "", true);
  for (const char* plik : {"FAKN2024.dBF", "FAKP2024.dBF"}) {
    testy::Tabela t(f.firma, plik);
    utworzTabele(t, *opisDlaPliku(plik), plik, false);
  }
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, kRok, postep);
  const std::string wczesniejsze = testy::bajty(f.firma + kPlikRokuArchiwum);

  dbtest::Pipe otwarta, koniec;
  const pid_t kolega = dbtest::spawn([&] {
    zwolnijFirme();
    trzymajFirme(f.firma);
    testy::Tabela naglowki(f.firma, "FAKN2024.dBF"), pozycje(f.firma, "FAKP2024.dBF");
    naglowki.open();
    pozycje.open();
    auto faktura = [&](int nr) {
      db::UnitOfWork zapis(f.firma, "faktura " + std::to_string(nr));
      zapis.enlist(naglowki);
      zapis.enlist(pozycje);
      naglowki.append();
      naglowki.fieldByName("SYSTEM_NR").setAsInteger(nr);
      naglowki.post();
      pozycje.append();
      pozycje.fieldByName("SYSTEM_NR").setAsInteger(nr);
      pozycje.post();
      zapis.commit();
    };
    faktura(1);
    otwarta.signal();
    for (int nr = 2; nr <= 40; ++nr) faktura(nr);
    koniec.wait();
  });
  ASSERT_TRUE(otwarta.wait());
  EXPECT_THROW(archiwizujBazy(f.firma, kRok, postep), OdmowaKopii);
  EXPECT_EQ(testy::bajty(f.firma + kPlikRokuArchiwum), wczesniejsze);
  koniec.signal();
  ASSERT_EQ(dbtest::exitCode(kolega), 0);

  archiwizujBazy(f.firma, kRok, postep);
  for (const char* plik : {"FAKN2024.dBF", "FAKP2024.dBF"}) core::removeFile(f.firma + plik);
  odtworzBazy(f.firma, kRok, postep);
  auto numery = [&](const char* plik) {
    testy::Tabela t(f.firma, plik);
    t.open();
    std::vector<long long> nr;
    for (t.first(); !t.eof(); t.next()) nr.push_back(t.fieldByName("SYSTEM_NR").asInteger());
    t.close();
    return nr;
  };
  EXPECT_EQ(numery("FAKP2024.dBF"), numery("FAKN2024.dBF"));
  EXPECT_EQ(numery("FAKN2024.dBF").size(), 40u);
}

}  // namespace
