// The year end, a backup of December restored after it, and the year end again: what the new
// year did to carried documents (January's payments in the correction registers and in the
// cash-method register) is never undone; the second closing is refused naming them, and
// changes nothing. Without such work it closes the year again with each carried row once.
#include <gtest/gtest.h>

#include "app/zamkniecie_roku.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/currency.h"
#include "platform/dbase/process_fixture.h"
#include "wspolne.h"

namespace {

using V = std::vector<std::string>;

struct FirmaWGrudniu : testy::Foldery {
  db::Table bKonfig{"bKonfig"};
  FirmaWGrudniu() {
    bKonfig.setFolder(firma);
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bKonfig.setTableName("KONFIG.dBF");
    {
      OtwartaTabela k(bKonfig);
      bKonfig.first();
      bKonfig.edit();
      bKonfig.fieldByName("ROK").setAsString("2024");
      bKonfig.fieldByName("MIESIAC").setAsString("12");
      k.zapisz();
    }
    rejestr("K_PD2024.dBF", utworzKorektePD, {{11, "DOKUMENT", "1000"}, {11, "ZAPŁATA", "400"}});
    rejestr("KVAT2024.dBF", utworzKorekteVAT, {{20, "DOKUMENT", "300"}});
  }
  struct Wiersz {
    int nr;
    const char* rodzaj;
    const char* kwota;
  };
  void rejestr(const std::string& plik, void (*utworz)(db::Table&, const std::string&),
               const std::vector<Wiersz>& w) {
    db::Table t("t");
    t.setFolder(firma);
    utworz(t, plik);
    dopisz(plik, w);
  }
  void dopisz(const std::string& plik, const std::vector<Wiersz>& w) {
    testy::Tabela t(firma, plik);
    t.open();
    for (const Wiersz& r : w) {
      t.append();
      t.fieldByName("SYSTEM_NR").setAsInteger(r.nr);
      t.fieldByName("DokZaplata").setAsString(r.rodzaj);
      t.fieldByName("Platnosc_K").setAsCurrency(core::Currency::parse(r.kwota));
      t.post();
    }
    t.close();
  }
  // "number/kind/amount" of every row, in file order.
  V wiersze(const std::string& plik) {
    testy::Tabela t(firma, plik);
    t.open();
    V w;
    for (t.first(); !t.eof(); t.next())
      w.push_back(std::to_string(t.fieldByName("SYSTEM_NR").asInteger()) + "/" +
                  t.fieldByName("DokZaplata").asString() + "/" +
                  t.fieldByName("Platnosc_K").asCurrency().toString());
    t.close();
    return w;
  }
  // The cash-method register of December: sales (register kind X) 30 (100,00 net, 23,00 VAT,
  // its tax due in January) and 31 (200,00 net, 46,00 VAT) waiting.
  void rejestrKasowy() {
    db::Table t("t");
    t.setFolder(firma);
    utworzMetodeKasowa(t, "MKas2024.dbf");
    testy::Tabela m(firma, "MKas2024.dbf");
    m.open();
    for (const auto& [nr, netto, vat, brutto] :
         {std::tuple{30, "100", "23", "123"}, std::tuple{31, "200", "46", "246"}}) {
      m.append();
      m.fieldByName("System_Nr").setAsInteger(nr);
      m.fieldByName("NR_FAKTURY").setAsString("FV " + std::to_string(nr));
      m.fieldByName("REJESTR_SZ").setAsString("X");
      m.fieldByName("KWOTA_N22").setAsString(netto);
      m.fieldByName("KWOTA_V22").setAsString(vat);
      m.fieldByName("KWOTA_BRUT").setAsString(brutto);
      if (nr == 30) m.fieldByName("MK_ZAPLATY").setAsString("20-01-2025");
      m.post();
    }
    m.close();
  }
  std::string okres() {
    testy::Tabela t(firma, "KONFIG.dBF");
    t.open();
    t.first();
    const std::string o =
        t.fieldByName("ROK").asString() + "/" + t.fieldByName("MIESIAC").asString();
    t.close();
    return o;
  }
};

TEST(ZamkniecieRokuPoOdtworzeniu, WplatyStyczniaZostajaAPonowneZamkniecieJeNazywa) {
  FirmaWGrudniu f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);  // December's backup
  WynikZamknieciaRoku w = zamknijRok(f.bKonfig, f.firma, "2024");
  ASSERT_TRUE(w.zamkniety);
  ASSERT_EQ(f.wiersze("K_PD2025.dBF"), (V{"11/DOKUMENT/1 000,00 zł", "11/ZAPŁATA/400,00 zł"}));
  // January: the carried documents get their payments in the new year's registers.
  f.dopisz("K_PD2025.dBF", {{11, "ZAPŁATA", "600"}});
  f.dopisz("KVAT2025.dBF", {{20, "ZAPŁATA", "100"}});
  const std::string pd = testy::bajty(f.firma + "K_PD2025.dBF");
  const std::string vat = testy::bajty(f.firma + "KVAT2025.dBF");

  ASSERT_EQ(odtworzBazy(f.firma, "2024", postep) > 0, true);
  ASSERT_EQ(f.okres(), "2024/12") << "the backup brings December back";
  w = zamknijRok(f.bKonfig, f.firma, "2024");
  EXPECT_FALSE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  EXPECT_EQ(w.wierszeNowegoRoku,
            (V{"K_PD2025.dBF  dokument nr 11", "KVAT2025.dBF  dokument nr 20"}));
  EXPECT_EQ(testy::bajty(f.firma + "K_PD2025.dBF"), pd);
  EXPECT_EQ(testy::bajty(f.firma + "KVAT2025.dBF"), vat);
  EXPECT_EQ(f.okres(), "2024/12");
}

TEST(ZamkniecieRokuPoOdtworzeniu, BezZapisowNowegoRokuZamykaPonownie) {
  FirmaWGrudniu f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);
  ASSERT_TRUE(zamknijRok(f.bKonfig, f.firma, "2024").zamkniety);
  odtworzBazy(f.firma, "2024", postep);
  // December goes on after the restore: document 11 gets another payment.
  f.dopisz("K_PD2024.dBF", {{11, "ZAPŁATA", "100"}});
  const WynikZamknieciaRoku w = zamknijRok(f.bKonfig, f.firma, "2024");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_TRUE(w.wierszeNowegoRoku.empty());
  EXPECT_EQ(f.wiersze("K_PD2025.dBF"),
            (V{"11/DOKUMENT/1 000,00 zł", "11/ZAPŁATA/400,00 zł", "11/ZAPŁATA/100,00 zł"}));
  EXPECT_EQ(f.wiersze("KVAT2025.dBF"), (V{"20/DOKUMENT/300,00 zł"}));
  EXPECT_EQ(f.okres(), "2025/01");
}

// A cash-method trader: two sales (register kind X) of December wait in the register (30: 100,00
// net, 23,00 VAT; 31: 200,00 net, 46,00 VAT). The year is closed, and in January another
// workstation takes document 30 paid in full and 31 paid 123,00 of its 246,00 through the payment
// panel: their VAT moves into January's register (23,00 and 23,00 in the year row's January), 30
// leaves the register and 31 shows 123,00 paid. December's backup restored, the closing again would
// bring both back as December had them, and their VAT would be counted again when they are paid: it
// is refused naming both, and changes nothing.
TEST(ZamkniecieRokuPoOdtworzeniu, ZaplatyStyczniaWMetodzieKasowejNieSaCofane) {
  FirmaWGrudniu f;
  f.rejestrKasowy();
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);  // December's backup
  ASSERT_TRUE(zamknijRok(f.bKonfig, f.firma, "2024").zamkniety);
  // The opening of January makes its month and year tables.
  testy::nowaTabela(f.firma, "STY2025.dBF", "MIESIAC");
  testy::nowaTabela(f.firma, "ROK2025.dBF", "ROK");
  for (int i = 1; i <= 13; ++i)
    testy::dodajWiersz(f.firma, "ROK2025.dBF", {{"SYSTEM_NR", std::to_string(i)}});
  const pid_t styczen = dbtest::spawn([&] {
    testy::Tabela kasowa(f.firma, "MKas2025.dbf"), miesiac(f.firma, "STY2025.dBF"),
        rok(f.firma, "ROK2025.dBF");
    for (db::Table* t : {&kasowa, &miesiac, &rok}) t->open();
    rok.setRecNo(1);
    const std::array<double, 4> stawki{23, 8, 5, 0};
    const core::Date data = core::Date::fromYmd(2025, 1, 15);
    kasowa.setRecNo(1);
    przeniesZaplate(kasowa, miesiac, rok, stawki, data, core::Currency::parse("123"), true);
    kasowa.first();
    if (kasowa.fieldByName("System_Nr").asInteger() != 31) throw std::runtime_error("no 31");
    przeniesZaplate(kasowa, miesiac, rok, stawki, data, core::Currency::parse("123"), false);
  });
  ASSERT_EQ(dbtest::exitCode(styczen), 0);
  const auto stan = [&] {
    std::string s;
    for (const char* plik : {"MKas2025.dbf", "STY2025.dBF", "ROK2025.dBF"})
      s += testy::bajty(f.firma + plik);
    return s;
  };
  {
    testy::Tabela rok(f.firma, "ROK2025.dBF");
    rok.open();
    rok.setRecNo(1);
    ASSERT_EQ(rok.fieldByName("KWOTA_V22").asCurrency(), core::Currency::parse("46"));
    rok.close();
  }
  const std::string styczniowy = stan();

  odtworzBazy(f.firma, "2024", postep);
  ASSERT_EQ(f.okres(), "2024/12");
  const WynikZamknieciaRoku w = zamknijRok(f.bKonfig, f.firma, "2024");
  EXPECT_FALSE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  EXPECT_EQ(w.wierszeNowegoRoku,
            (V{"MKas2025.dbf  dokument nr 30", "MKas2025.dbf  dokument nr 31"}));
  EXPECT_TRUE(stan() == styczniowy) << "January's register, month and year row stay as they are";
  EXPECT_EQ(f.okres(), "2024/12");
}

}  // namespace

namespace {

// January's choice of the month's waiting documents marks carried rows and says nothing of the
// documents: after December's backup is restored, the closing runs again and carries each
// waiting document once.
TEST(ZamkniecieRokuPoOdtworzeniu, ZnakWyboruStyczniaNieJestZmianaDokumentu) {
  FirmaWGrudniu f;
  f.rejestrKasowy();
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);
  ASSERT_TRUE(zamknijRok(f.bKonfig, f.firma, "2024").zamkniety);
  {
    testy::Tabela m(f.firma, "MKas2025.dbf");
    m.open();
    zaznaczDokumentyMiesiaca(m, core::Period::month(2025, 1));
    m.setRecNo(1);
    ASSERT_EQ(m.fieldByName("ZnakWyboru").asString(), "?");
    m.close();
  }
  odtworzBazy(f.firma, "2024", postep);
  const WynikZamknieciaRoku w = zamknijRok(f.bKonfig, f.firma, "2024");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_EQ(w.wierszeNowegoRoku, V{});
  testy::Tabela m(f.firma, "MKas2025.dbf");
  m.open();
  V numery;
  for (m.first(); !m.eof(); m.next())
    numery.push_back(std::to_string(m.fieldByName("System_Nr").asInteger()));
  m.close();
  EXPECT_EQ(numery, (V{"30", "31"}));
}

}  // namespace
