// A firm with a row in every one of its tables: sent to another drive and fetched into a new
// firm and over an existing one, it arrives whole and opens; restored from the safety copies
// of a fetch, every table is back at the state just before it; the backup beside the tables
// brings every table back; a copy passes links over and a fetch of an incomplete copy changes
// nothing. A backup beside a colleague saving in another process is refused, and the one made
// after him restores whole invoices.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QComboBox>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "data/blokada_firmy.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "maintenance/xC_sCopy.h"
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

// The fetch is refused as a copy that is not whole, with `komunikat` in its message.
void pobranieOdmowione(const KopiaFirmy& pobranie, const std::string& komunikat) {
  testy::ZapisPostepu postep;
  try {
    kopiujFirme(pobranie, postep);
    ADD_FAILURE() << "fetched";
  } catch (const NiekompletnyZestaw& e) {
    EXPECT_NE(std::string(e.what()).find(komunikat), std::string::npos) << e.what();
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
    pobranieOdmowione(pobranie, p.komunikat);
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

// The firm's name lines in its configuration.
void nadajNazweFirmy(const std::string& folder, const std::string& nazwa) {
  testy::Tabela konfig(folder, "KONFIG.dBF");
  konfig.open();
  konfig.first();
  konfig.edit();
  konfig.fieldByName("NaDokKpKw1").setAsString(nazwa);
  konfig.post();
  konfig.close();
}

// A send into a folder holding a firm that a colleague has open in another process is
// refused and changes none of his tables; the question before it names the firm; once he
// has closed it, the send goes through.
TEST(CalaFirma, WyslanieDoFolderuOtwartejFirmyKolegi) {
  Firmy f;
  zalozFirme(f.firma, "1");
  zalozFirme(f.istniejaca, "2");
  nadajNazweFirmy(f.istniejaca, "Kowalski Sp. z o.o.");
  for (const int kierunek : {1, 3}) {
    SCOPED_TRACE(kierunek);
    const KopiaFirmy k{kierunek, f.firma, f.istniejaca, kRok};
    bool ostrzezenie = true;
    std::string pytanie;
    EXPECT_EQ(przygotujKopieFirmy(k, ostrzezenie, &pytanie), "");
    EXPECT_FALSE(ostrzezenie);
    EXPECT_EQ(pytanie, "Folder  " + f.istniejaca +
                           "  zawiera dane firmy  \"Kowalski Sp. z o.o.\" .\nKopia zastąpi je w "
                           "całości.  Czy kontynuować ?");
  }
  bool ostrzezenie = false;
  std::string pytanie = "stare";
  EXPECT_EQ(przygotujKopieFirmy({1, f.firma, f.nowa, kRok}, ostrzezenie, &pytanie), "");
  EXPECT_EQ(pytanie, "") << "a folder without a firm is not asked about";

  std::map<std::string, std::string> przed;
  for (const std::string& plik : tabeleZestawu())
    przed[plik] = testy::bajty(core::resolveFile(f.istniejaca, plik));
  dbtest::Pipe otwarta, koniec;
  const pid_t kolega = dbtest::spawn([&] {
    zwolnijFirme();
    trzymajFirme(f.istniejaca);
    otwarta.signal();
    koniec.wait();
  });
  ASSERT_TRUE(otwarta.wait());
  for (const int kierunek : {1, 3}) {
    testy::ZapisPostepu postep;
    EXPECT_THROW(kopiujFirme({kierunek, f.firma, f.istniejaca, kRok}, postep), OdmowaKopii);
  }
  for (const std::string& plik : tabeleZestawu())
    EXPECT_EQ(testy::bajty(core::resolveFile(f.istniejaca, plik)), przed[plik]) << plik;
  koniec.signal();
  ASSERT_EQ(dbtest::exitCode(kolega), 0);
  f.kopiuj(1, f.firma, f.istniejaca);
  kazdaTabela(f.istniejaca, "1", "sent once the colleague closed it");
}

// Rewrites the header's row count and cuts the file after that many rows.
void obetnijTabele(const std::string& sciezka, int wierszy, bool naglowekTez) {
  std::string b = core::readFile(sciezka);
  const auto bajt = [&](int i) { return static_cast<unsigned char>(b[std::size_t(i)]); };
  const std::size_t naglowek = bajt(8) | bajt(9) << 8, dlugosc = bajt(10) | bajt(11) << 8;
  b.resize(naglowek + std::size_t(wierszy) * dlugosc);
  if (naglowekTez)
    for (int i = 0; i < 4; ++i)
      b[std::size_t(4 + i)] = static_cast<char>((wierszy >> (8 * i)) & 0xff);
  core::writeFile(sciezka, b);
}

// A sent copy lists each file with its size: a table cut short on the medium afterwards, with
// its header or without, refuses the fetch by name and leaves the receiving firm's persons as
// they were. A copy of an earlier version, marked whole without sizes, is judged by its tables'
// headers.
TEST(CalaFirma, WyslanaKopiaUcietaNaNosnikuNieJestPobierana) {
  Firmy f;
  zalozFirme(f.firma, "1");
  {
    testy::Tabela osoby(f.firma, "LpBiorca.dBF");
    osoby.open();
    for (int i = 2; i <= 205; ++i) {
      osoby.append();
      poleZnaku(osoby).setAsString("1");
      osoby.post();
    }
    osoby.close();
  }
  zalozFirme(f.istniejaca, "2");
  f.kopiuj(1, f.firma, f.nosnik);
  const std::string znacznik = core::readFile(f.nosnik + "KOPIA.ROK");
  EXPECT_NE(znacznik.find("LpBiorca.dBF\t" +
                          std::to_string(core::fileSize(f.nosnik + "LpBiorca.dBF")) + "\n"),
            std::string::npos)
      << znacznik;
  const std::string osobyFirmy = testy::bajty(f.istniejaca + "LpBiorca.dBF");
  struct Przypadek {
    const char* opis;
    bool naglowekTez;
    const char* znacznik;  // written over the mark, nullptr: as sent
    const char* komunikat;
  } przypadki[] = {
      {"cut with its header", true, nullptr, "plik  LpBiorca.dBF  jest niepełny lub go brak."},
      {"cut under its header", false, nullptr, "plik  LpBiorca.dBF  jest niepełny lub go brak."},
      {"cut under its header, a mark of an earlier version", false, "2024\nKOMPLETNY\n",
       "plik  LpBiorca.dBF  jest niepełny."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    f.kopiuj(1, f.firma, f.nosnik);
    obetnijTabele(f.nosnik + "LpBiorca.dBF", 60, p.naglowekTez);
    if (p.znacznik) core::writeFile(f.nosnik + "KOPIA.ROK", p.znacznik);
    const KopiaFirmy pobranie{2, f.nosnik, f.istniejaca, kRok};
    bool ostrzezenie = false;
    EXPECT_NE(przygotujKopieFirmy(pobranie, ostrzezenie).find(p.komunikat), std::string::npos);
    pobranieOdmowione(pobranie, p.komunikat);
    EXPECT_EQ(testy::bajty(f.istniejaca + "LpBiorca.dBF"), osobyFirmy);
    kazdaTabela(f.istniejaca, "2", "after the refused fetch");
  }
}

// A table of the firm of 0 bytes, or whose header counts more rows than its file holds, is no
// table: the opening refuses it by name, as it refuses one cut short, and the firm is not open.
TEST(CalaFirma, PustaLubZawyzonaTabelaOdmawiaOtwarcia) {
  const struct {
    const char* plik;
    bool zero;  // else the header counts one row more than the file holds
  } przypadki[] = {
      {"KONFIG.dBF", true},  {"GRU2024.dBF", true},   {"LpBiorca.dBF", true}, {"KONTRAH.dBF", true},
      {"KONFIG.dBF", false}, {"LpBiorca.dBF", false}, {"KONTRAH.dBF", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.plik) + (p.zero ? " of 0 bytes" : " counting a row more"));
    Firmy f;
    zalozFirme(f.istniejaca, "1");
    {
      // December of the year: its month table is the working one.
      testy::Tabela konfig(f.istniejaca, "KONFIG.dBF");
      konfig.open();
      konfig.first();
      konfig.edit();
      konfig.fieldByName("ROK").setAsString(kRok);
      konfig.fieldByName("MIESIAC").setAsString("12");
      konfig.post();
      konfig.close();
    }
    const std::string sciezka = core::resolveFile(f.istniejaca, p.plik);
    if (p.zero) {
      core::writeFile(sciezka, "");
    } else {
      std::string b = core::readFile(sciezka);
      b[4] = static_cast<char>(static_cast<unsigned char>(b[4]) + 1);
      core::writeFile(sciezka, b);
    }
    ui::GTestDriver driver;
    const std::string nazwa = core::fileNameOf(sciezka);
    driver.onMessage("Plik  " + nazwa + "  jest uszkodzony", ui::mrOk);
    utworzModulyDanych();
    EXPECT_FALSE(otworzFirmeWFolderze(f.istniejaca));
    zwolnijModulyDanych();
    // The configuration's failure is kept for whoever asked for the firm; any other is shown.
    if (driver.messages().empty())
      EXPECT_NE(tekstBleduBazy().find("Plik  " + nazwa + "  jest uszkodzony"), std::string::npos)
          << tekstBleduBazy();
    else
      EXPECT_EQ(driver.messages().size(), 1u);
  }
}

// An external restore replaces the print settings with the archive's; the restore from its
// safety copies puts the installation's own back with the firm's tables.
TEST(CalaFirma, OdtworzeniePoZewnetrznymPrzywracaUstawieniaWydruku) {
  Firmy f;
  zalozFirme(f.program, "3");
  testy::nowaTabela(f.program, "konfDruk.dBF", "KONFDRUK");
  const auto ustaw = [&](const char* znak) {
    testy::Tabela t(f.program, "konfDruk.dBF");
    t.open();
    if (t.isEmpty())
      t.append();
    else
      t.edit();
    poleZnaku(t).setAsString(znak);
    t.post();
    t.close();
  };
  ustaw("7");
  f.kopiuj(3, f.program, f.nosnik);
  ustaw("8");  // the installation's own settings since the archive
  f.kopiuj(4, f.nosnik, f.program);
  ASSERT_EQ(znaki(f.program, "konfDruk.dBF"), "7");
  const StanArchiwum stan = stanArchiwum(f.program, kRok);
  ASSERT_EQ(stan.blad, "");
  testy::ZapisPostepu postep;
  odtworzBazy(f.program, stan.rok, postep);
  EXPECT_EQ(znaki(f.program, "konfDruk.dBF"), "8");
  kazdaTabela(f.program, "3", "restored after the external restore");
}

// A client's copy of 2024 fetched with another year typed (the form proposes the working
// year) is refused by both the check and the copy, naming both years, and the receiving firm
// keeps every table; with the copy's year it comes whole.
TEST(CalaFirma, KopiaInnegoRokuNiePobrana) {
  Firmy f;
  zalozFirme(f.firma, "1");
  f.kopiuj(1, f.firma, f.nosnik);
  zalozFirme(f.istniejaca, "2");
  const std::string blad = "Kopia danych w folderze  " + f.nosnik +
                           "  została sporządzona za rok  2024 , a do pobrania wpisano rok  "
                           "2025 .\nWpisz rok  2024  i powtórz ...  Dane firmy nie zostały "
                           "zmienione.";
  for (const int kierunek : {2, 4}) {
    SCOPED_TRACE(kierunek);
    const KopiaFirmy pobranie{kierunek, f.nosnik, f.istniejaca, "2025"};
    bool ostrzezenie = false;
    EXPECT_EQ(przygotujKopieFirmy(pobranie, ostrzezenie), blad);
    pobranieOdmowione(pobranie, blad);
    kazdaTabela(f.istniejaca, "2", "after the refused fetch");
    EXPECT_FALSE(core::fileExistsIgnoreCase(f.istniejaca, "KONFIG.dBK")) << "no safety copy";
  }
  f.kopiuj(2, f.nosnik, f.istniejaca);
  kazdaTabela(f.istniejaca, "1", "fetched with the copy's year");
}

// An external restore from a medium holding another firm's archive names the copy's firm and
// the open one and asks, No the default; No changes nothing, Yes replaces the firm. The open
// firm's own archive is restored without the question.
TEST(CalaFirma, OdtworzenieArchiwumInnejFirmyPyta) {
  Firmy f;
  zalozFirme(f.firma, "1");
  nadajNazweFirmy(f.firma, "Beta");
  const std::string nosnik = f.temp.subfolder("pendrive") + "/";
  f.kopiuj(3, f.firma, nosnik + "Kopia SYSTEM TOLMAR/");
  zalozFirme(f.program, "2");
  nadajNazweFirmy(f.program, "Alfa");
  const std::string kopia = nosnik + "Kopia SYSTEM TOLMAR/";
  const std::string pytanie = "Kopia danych w folderze  " + kopia +
                              "  zawiera dane firmy  \"Beta\" , a nie firmy  \"Alfa\" .\nPobranie "
                              "zastąpi wszystkie dane firmy  \"Alfa\"  danymi firmy  \"Beta\" "
                              ".\n\nCzy kontynuować ?";
  ui::GTestDriver driver;
  driver.onMessage("Skopiowane pliki firmy", ui::mrOk);
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(4);
  const auto odtworz = [&](int odpowiedz) {
    driver.onMessage("zawiera dane firmy", odpowiedz, 1);
    TKopiujFirme_DyskNaped form;
    form.wypelnij();
    form.DriveComboBox1->setCurrentText(QString::fromStdString(nosnik));
    form.KlawZatwierdzClick();
  };
  odtworz(ui::mrNo);
  ASSERT_EQ(driver.messageTexts(), std::vector<std::string>{pytanie});
  kazdaTabela(f.program, "2", "after No");
  EXPECT_FALSE(core::fileExistsIgnoreCase(f.program, "KONFIG.dBK")) << "no safety copy";
  odtworz(ui::mrYes);
  kazdaTabela(f.program, "1", "after Yes");
  EXPECT_EQ(driver.messageTexts().front(), pytanie);

  // Now the open firm is the archive's own: restored again without a question.
  testy::Tabela t(f.program, "KONTRAH.dBF");
  t.open();
  t.first();
  t.edit();
  poleZnaku(t).setAsString("3");
  t.post();
  t.close();
  const std::size_t pytan = driver.messageTexts().size();
  TKopiujFirme_DyskNaped form;
  form.wypelnij();
  form.DriveComboBox1->setCurrentText(QString::fromStdString(nosnik));
  form.KlawZatwierdzClick();
  for (std::size_t i = pytan; i < driver.messageTexts().size(); ++i)
    EXPECT_EQ(driver.messageTexts()[i].find("zawiera dane firmy"), std::string::npos)
        << driver.messageTexts()[i];
  EXPECT_EQ(znaki(f.program, "KONTRAH.dBF"), "1");
}

}  // namespace
