// The year end, a backup of December restored after it, and the year end again: the rows the
// new year entered against carried documents (January's payments) are never taken away; the
// second closing is refused naming them, and changes nothing. Without such rows it closes the
// year again with each carried row once.
#include <gtest/gtest.h>

#include "app/zamkniecie_roku.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/currency.h"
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

}  // namespace
