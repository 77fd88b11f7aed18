// A VAT-7 fetched, computed and written from tables a caller opens itself in a company folder,
// with no data module built: the month tables, the counterparty cards, the correction register
// and KONFIG made by their creators, documents written into them, the positions worked by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/konfig_firmy.h"
#include "platform/core/files.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/firma_xml.h"
#include "vat_declarations/plik_vat7.h"
#include "vat_declarations/pobranie_vat7.h"
#include "vat_declarations/wiersze_tabel.h"

namespace vat7_bez_modulu_test {

namespace {

using vat_wiersze_test::Wiersz;
using vat_wiersze_test::wypelnij;

core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

Wiersz dokument(const char* sz, const char* tn, Wiersz kwoty) {
  Wiersz w{{"Rejestr_SZ", sz}, {"Rejestr_TN", tn}};
  w.insert(w.end(), kwoty.begin(), kwoty.end());
  return w;
}

// The company of the case: its own components on its folder, as a caller without the data
// module opens them.
struct Firma : vat_xml_test::FirmaPlikowXml {
  db::Table konfig{"bKonfig"}, kontrahenci{"bKontrahent"}, korekty{"bKorektaVAT"};
  TabelaMiesiecy miesiace{folder};

  Firma() : FirmaPlikowXml("vat7-bez-modulu", "Firma Próbna sp. z o.o.") {
    fixtures::utworzKonfigFirmy(folder, "2016", "03");
    konfig.setFolder(folder);
    konfig.setTableName("KONFIG.dBF");
    kontrahenci.setFolder(folder);
    kontrahenci.setTableName("KONTRAH.dBF");
    utworzKontrahentow(kontrahenci);
    korekty.setFolder(folder);
    utworzKorekteVAT(korekty, "KVAT2016.dBF");
  }
  void miesiac(int m, const std::vector<Wiersz>& wiersze) {
    db::Table t;
    t.setFolder(folder);
    utworzBazeMiesiaca(t, nazwaMiesiaca(1, core::Period::month(2016, m)));
    wypelnij(t, wiersze);
  }
  TabeleVat7 tabele() { return {miesiace, kontrahenci, korekty}; }
};

TDeklaracjaVat7 marzec() {
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2016, 3), nullptr, core::Date{}, "L");
  d.ustawTekst("P_NIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Firma Próbna sp. z o.o.");
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("CelZlozeni", "X");
  return d;
}

// March 2016 of a monthly payer outside the cash method, worked from the act:
// - 23 %: February's sale carried into March ("N", 200 / 46), March's own sale 1 000,40 /
//   230,09, less the bad debt of a March invoice corrected in the register (art. 89a ust. 1:
//   100 / 23): 1 100,40 / 253,09, in whole złoty P_19 1 100, P_20 253; March's sale whose tax
//   falls in April (9 999 / 2 299,77) is not March's, nor is February's own sale (5 000 / 1 150);
// - 8 %: P_17 500, P_18 40; an export at 0 %: P_22 700;
// - an import of services from a German supplier (art. 28b): row 12, P_29 1 000, P_30 230;
// - deductible: that import's tax and a purchase for taxed sales (300 / 69), at a coefficient of
//   100 %: P_44 1 300, P_45 299;
// - totals: P_39 = 500 + 1 100 + 700 + 1 000 = 3 300, P_40 = 40 + 253 + 230 = 523, P_49 = 299,
//   to pay P_52 = 523 - 299 = 224; one document corrected: one VAT-ZD sheet, P_67 "1".
TEST(Vat7BezModulu, PobranieObliczenieIPlikZTabelFirmy) {
  // No data module stands, before or after: nothing of the fetch, the computation or the file
  // needs one.
  const auto bezModulow = [] {
    EXPECT_EQ(BazyKsiega, nullptr);
    EXPECT_EQ(BazyRejestr, nullptr);
    EXPECT_EQ(BazyLista, nullptr);
  };
  bezModulow();
  Firma f;
  wypelnij(f.kontrahenci, {{{"NrKontrah", "7"}, {"KodKraju", "DE"}, {"NrNip", "811111111"}}});
  f.miesiac(2, {dokument("S", "N", {{"Kwota_N22", "200"}, {"Kwota_V22", "46"}}),
                dokument("S", "A", {{"Kwota_N22", "5000"}, {"Kwota_V22", "1150"}})});
  f.miesiac(3,
            {dokument("S", "A", {{"Kwota_N22", "1000,40"}, {"Kwota_V22", "230,09"}}),
             dokument("S", "A", {{"Kwota_N7", "500"}, {"Kwota_V7", "40"}}),
             dokument("S", "N", {{"Kwota_N22", "9999"}, {"Kwota_V22", "2299,77"}}),
             dokument("S", "A", {{"Kwota_N0E", "700"}}),
             dokument("Z", "A", {{"TypOpisVat", "T"}, {"Kwota_N22", "300"}, {"Kwota_V22", "69"}}),
             dokument("U", "A",
                      {{"TypOpisVat", "T"},
                       {"NrKontrah", "7"},
                       {"Kwota_N22", "1000"},
                       {"Kwota_V22", "230"}})});
  wypelnij(f.korekty, {{{"SYSTEM_NR", "1"},
                        {"Rejestr_SZ", "S"},
                        {"DokZaplata", "DOKUMENT"},
                        {"Deklara_mc", "03"},
                        {"Deklara_kw", "1"},
                        {"Deklara_rk", "2016"},
                        {"Kontrahent", "Odbiorca"},
                        {"Nr_Faktury", "FV/1/2016"},
                        {"Kwota_N22", "100"},
                        {"Kwota_V22", "23"},
                        {"Kwota_NETT", "100"},
                        {"Kwota_VATT", "23"}}});
  // The register is left as its own grid keeps it, ordered and filtered to another month: the
  // fetch reads it whole and gives it back so.
  f.korekty.setIndexName("Ind_SYSTEM");
  f.korekty.setFilter("DEKLARA_MC=" + db::quote("04"));
  f.korekty.setFiltered(true);

  const bool kasowa = czyMetodaKasowa(f.konfig);
  EXPECT_FALSE(kasowa);
  TDeklaracjaVat7 d = marzec();
  EXPECT_EQ(pobierzKwotyVat7(d, f.tabele(), kasowa), std::vector<std::string>{});
  EXPECT_FALSE(obliczDeklaracjeVat7(d, "L"));

  const std::map<int, const char*> pozycje = {
      {17, "500"},  {18, "40"},  {19, "1100"}, {20, "253"}, {22, "700"}, {27, "0"}, {28, "0"},
      {29, "1000"}, {30, "230"}, {39, "3300"}, {40, "523"}, {42, "0"},   {43, "0"}, {44, "1300"},
      {45, "299"},  {48, "0"},   {49, "299"},  {52, "224"}, {54, "0"},   {59, "0"}};
  for (const auto& [numer, kwota] : pozycje)
    EXPECT_EQ(d.kwota(polePozycjiVat7(numer)), zl(kwota)) << "P_" << numer;
  EXPECT_EQ(d.liczba("Zalaczn_ZD").value_or(0), 1);
  EXPECT_EQ(d.tekst("D_Nalezn_T"), "X");

  EXPECT_EQ(f.korekty.indexName(), "Ind_SYSTEM");
  EXPECT_TRUE(f.korekty.filtered());
  EXPECT_EQ(f.korekty.filter(), "DEKLARA_MC=" + db::quote("04"));
  EXPECT_FALSE(f.korekty.active());
  EXPECT_FALSE(f.kontrahenci.active());
  EXPECT_FALSE(f.miesiace.active());

  const WynikPlikuVat7 w = zapiszPlikVat7(d, f.podatnik, f.dawca, f.korekty, kasowa);
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  const std::string plik = core::readFile(w.sciezka);
  for (const char* element :
       {"<P_19>1100</P_19>", "<P_20>253</P_20>", "<P_29>1000</P_29>", "<P_30>230</P_30>",
        "<P_39>3300</P_39>", "<P_40>523</P_40>", "<P_45>299</P_45>", "<P_49>299</P_49>",
        "<P_52>224</P_52>", "<P_67>1</P_67>", "<vzd:P_10>100</vzd:P_10>",
        "<vzd:P_11>23</vzd:P_11>"})
    EXPECT_NE(plik.find(element), std::string::npos) << element;
  bezModulow();
}

}  // namespace

}  // namespace vat7_bez_modulu_test
