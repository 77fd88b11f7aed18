// The correction registers' routines over small month tables of 2011 and 2012: the share a
// row carries, the fetch of both registers, payments, the correcting ledger entry and the
// marking for the unpaid printouts.
#include <gtest/gtest.h>

#include "fixtures/okres.h"
#include "korekty_pomoc.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/error.h"

namespace korekty_test {

namespace {

using namespace korekty_test;

// Amounts are compared as texts with two decimals, so a difference below a grosz does not show.
std::string kw(db::DataSet& t, const std::string& pole) {
  return core::formatFloat("##0.00", t.fieldByName(pole).asCurrency());
}

// Takes a decimal comma, as in "333,33".
core::Currency zl(const std::string& tekst) {
  return core::Currency::parse(tekst);
}

// Leaves the table on the row found, and callers rely on that: they read its fields or add a
// payment to it straight away. The kind is needed because a document and its payments share
// SYSTEM_NR. With no match the table ends past the last row.
bool naNumerze(db::Table& t, long long numer, const std::string& rodzaj = kDokument) {
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("SYSTEM_NR").asInteger() == numer &&
        t.fieldByName("DOKZAPLATA").asString() == rodzaj)
      return true;
  return false;
}

// A cost document of the month: number, gross, still to pay, correction date, status.
Pola kosztowy(const std::string& nr, const std::string& brutto, const std::string& doZaplaty,
              const std::string& korekta, const std::string& status = "A") {
  // Both correction dates get the same value, so one row serves either register's fetch. Tests
  // append more fields with +, and a later value wins, as when REJESTR_SZ "Z" is turned into "S"
  // for a sale.
  return {{"SYSTEM_NR", nr},           {"NR_FAKTURY", "FZ " + nr},  {"REJESTR_SZ", "Z"},
          {"REJESTR_KP", "K"},         {"KONTRAHENT", "Hurtownia"}, {"NRKONTRAH", "5"},
          {"KWOTA_BRUT", brutto},      {"PLATNOSC_K", doZaplaty},   {"DATAKOR_PD", korekta},
          {"DATAKORVAT", korekta},     {"STATUSDOKU", status},      {"PLATNOSC", "10-03-2012"},
          {"KSIEGOWANO", "02-03-2012"}};
}

TEST(ProcentDoKorekty, DziesiecioTysiecznePrawiePrzyParzystej) {
  // Shares are whole numbers in ten-thousandths of a percent: 615 of 1230 is 50 %, written 500000.
  // A tie goes to the even neighbour: 1/128 is 7812,5 and gives 7812, while 3/128 is 23437,5 and
  // gives 23438. The sign follows the division, and a share over 100 % is not cut down.
  struct P {
    const char *czesc, *calosc;
    long long procent;
  } przypadki[] = {
      {"615", "1230", 500000}, {"1", "3", 333333},  {"2", "3", 666667},
      {"1", "128", 7812},      {"3", "128", 23438}, {"-50", "200", -250000},
      {"50", "-200", -250000}, {"0", "10", 0},      {"300", "200", 1500000},
  };
  for (const P& p : przypadki)
    EXPECT_EQ(procentDoKorekty(zl(p.czesc), zl(p.calosc)).value(), p.procent)
        << p.czesc << " / " << p.calosc;
  // A whole of zero has no share, so the result is empty and the caller must choose what to do
  // instead of dividing.
  EXPECT_FALSE(procentDoKorekty(zl("5"), zl("0")).has_value());
  // Amounts in a share round half away from zero to the grosz.
  EXPECT_EQ(kwotaWProcencie(zl("333,33"), 500000), zl("166,67"));
  // Half of 333,33 is 166,665, a tie that moves away from zero for either sign, unlike the share
  // itself, which goes to the even neighbour.
  EXPECT_EQ(kwotaWProcencie(zl("-333,33"), 500000), zl("-166,67"));
  EXPECT_EQ(kwotaWProcencie(zl("100"), 333333), zl("33,33"));
  EXPECT_EQ(kwotaWProcencie(zl("100"), kCalyProcent), zl("100"));
}

TEST(ZakresPobrania, MiesiacLubKwartal) {
  // A monthly filer's range is the month itself, a quarterly filer's is the whole quarter around
  // it: May gives 1 April to 30 June. February 2012 ends on the 29th, so the last day must come
  // from the calendar.
  struct P {
    const char* okres;
    bool kwartalny;
    const char *od, *doDnia, *kwartal;
  } przypadki[] = {{"201205", false, "01-05-2012", "31-05-2012", "2"},
                   {"201205", true, "01-04-2012", "30-06-2012", "2"},
                   {"201201", true, "01-01-2012", "31-03-2012", "1"},
                   {"201212", true, "01-10-2012", "31-12-2012", "4"},
                   {"201202", false, "01-02-2012", "29-02-2012", "1"}};
  for (const P& p : przypadki) {
    auto [od, doDnia] = zakresPobrania(fixtures::okres(p.okres), p.kwartalny);
    EXPECT_EQ(od.toString(), p.od) << p.okres;
    EXPECT_EQ(doDnia.toString(), p.doDnia) << p.okres;
    // The quarter's number is checked for monthly cases too, as it depends on the period alone.
    EXPECT_EQ(fixtures::okres(p.okres).quarterPeriod().numberText(), p.kwartal);
  }
}

TEST(PobranieKorektyPD, BierzeNiezaplaconeKosztyWZakresie) {
  FirmaKorekt f;
  // The row lies in a month table of the previous year but its correction date falls in May 2012.
  // The fetch goes by that date, so it has to search last year's tables as well.
  f.miesiacZ(12, "2011", {kosztowy("90", "100", "100", "10-05-2012") + Pola{{"ZAKUP1", "80"}}});
  // Seven documents should be taken: 90 above and 1, 2, 3, 4, 9 and 10 here. Documents 5 and 6
  // have amounts only in WYDATKI1, WYDATKI4 and WYDATKI5, which are not corrected; 7 and 8 have
  // status B and N; 11 and 12 miss the range by one day. Both ends of the range, 9 and 10, count
  // as inside.
  f.miesiacZ(
      3, "2012",
      {kosztowy("1", "1230", "1230", "15-05-2012") + Pola{{"ZAKUP1", "1000"}},
       kosztowy("2", "1230", "615", "15-05-2012") +
           Pola{{"ZAKUP2", "333,33"}, {"WYDATKI3", "100,01"}},
       kosztowy("3", "0", "50", "15-05-2012") + Pola{{"WYDATKI2", "200"}},
       kosztowy("4", "1000", "0", "15-05-2012") + Pola{{"WYDATKI3", "800"}},
       kosztowy("5", "100", "100", "15-05-2012") + Pola{{"WYDATKI1", "100"}},
       kosztowy("6", "100", "100", "15-05-2012") + Pola{{"WYDATKI4", "50"}, {"WYDATKI5", "50"}},
       kosztowy("7", "100", "100", "15-05-2012", "B") + Pola{{"ZAKUP1", "100"}},
       kosztowy("8", "100", "100", "15-05-2012", "N") + Pola{{"ZAKUP1", "100"}},
       kosztowy("9", "100", "100", "01-05-2012") + Pola{{"ZAKUP1", "10"}},
       kosztowy("10", "100", "100", "31-05-2012") + Pola{{"ZAKUP1", "20"}},
       kosztowy("11", "100", "100", "30-04-2012") + Pola{{"ZAKUP1", "30"}},
       kosztowy("12", "100", "100", "01-06-2012") + Pola{{"ZAKUP1", "40"}}});
  auto r = f.rejestr(RodzajKorekty::PodatekDochodowy);
  std::vector<std::string> miesiace;
  ParametryPobrania p = f.pobranie();
  // The progress call comes once for each month of two years, 24 times, although only two month
  // tables exist here.
  p.postep = [&](const std::string& m) { miesiace.push_back(m); };
  WynikPobrania w = pobierzDokumenty(*r, RodzajKorekty::PodatekDochodowy, p);
  EXPECT_EQ(w.dodane, 7);
  EXPECT_EQ(w.niezapisane, 0);
  EXPECT_EQ(miesiace.size(), 24u);
  EXPECT_EQ(miesiace.front(), "STYCZEŃ 2011");
  EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "ZAKUP1", "ZAKUP2", "WYDATKI2", "WYDATKI3", "KWOTANETTO",
                         "PLATNOSC_K", "DOKZAPLATA", "PLUS_MINUS", "DEKLARA_MC", "DEKLARA_RK",
                         "DOKUMENTMC", "DOKUMENTRK"})
                .size(),
            7u);
  // A row carries its amounts times the share still to pay. For document 2 that is 615/1230, or 50
  // %: 333,33 gives 166,67, 100,01 gives 50,01, and the net total 216,68 adds the rounded parts.
  // Document 3 has gross 0, so the share is taken from its costs: 50 of 200 is 25 %, and 25 % of
  // 200 is 50. Document 4 is still added, with zeros.
  struct Oczekiwany {
    long long nr;
    const char *zakup1, *zakup2, *wydatki2, *wydatki3, *netto, *mc, *rk;
  } oczekiwane[] = {
      {1, "1000,00", "0,00", "0,00", "0,00", "1000,00", "03", "2012"},
      {2, "0,00", "166,67", "0,00", "50,01", "216,68", "03", "2012"},  // half, to the grosz
      {3, "0,00", "0,00", "50,00", "0,00", "50,00", "03", "2012"},     // 50 of costs 200
      {4, "0,00", "0,00", "0,00", "0,00", "0,00", "03", "2012"},       // nothing left to pay
      {9, "10,00", "0,00", "0,00", "0,00", "10,00", "03", "2012"},     // range start
      {10, "20,00", "0,00", "0,00", "0,00", "20,00", "03", "2012"},    // range end
      {90, "80,00", "0,00", "0,00", "0,00", "80,00", "12", "2011"}};   // last December
  for (const Oczekiwany& o : oczekiwane) {
    SCOPED_TRACE(o.nr);
    // Also moves the register to the document's row, which the checks below read; ASSERT stops the
    // test if it is not there.
    ASSERT_TRUE(naNumerze(*r, o.nr));
    EXPECT_EQ(kw(*r, "ZAKUP1"), o.zakup1);
    EXPECT_EQ(kw(*r, "ZAKUP2"), o.zakup2);
    EXPECT_EQ(kw(*r, "WYDATKI2"), o.wydatki2);
    EXPECT_EQ(kw(*r, "WYDATKI3"), o.wydatki3);
    EXPECT_EQ(kw(*r, "KWOTANETTO"), o.netto);
    // DOKUMENTMC and DOKUMENTRK name the month table the document came from, while DEKLARA_MC and
    // DEKLARA_RK below name the period of the fetch.
    EXPECT_EQ(r->fieldByName("DOKUMENTMC").asString(), o.mc);
    EXPECT_EQ(r->fieldByName("DOKUMENTRK").asString(), o.rk);
    EXPECT_EQ(r->fieldByName("DEKLARA_MC").asString(), "05");
    EXPECT_EQ(r->fieldByName("DEKLARA_RK").asString(), "2012");
    EXPECT_EQ(r->fieldByName("DEKLARA_KW").asString(), "");
    EXPECT_EQ(r->fieldByName("PLUS_MINUS").asString(), "-");
    EXPECT_EQ(r->fieldByName("NR_FAKTURY").asString(), "FZ " + std::to_string(o.nr));
  }
  // A second fetch over the same range adds nothing.
  EXPECT_EQ(pobierzDokumenty(*r, RodzajKorekty::PodatekDochodowy, f.pobranie()).dodane, 0);
  // Documents already in the register are recognised, so the count stays at seven.
  EXPECT_EQ(r->recordCount(), 7);
}

// A sale and a purchase of a monthly filer; a quarterly filer in May takes April to June,
// marks the quarter and leaves out 15 July; documents the income-tax registers show paid go.
TEST(PobranieKorektyVAT, MiesiacKwartalIDokumentyZaplaconeWgPD) {
  // First a monthly fetch for May with income-tax registers present, then in a second company a
  // quarterly fetch without them.
  FirmaKorekt f;
  const Pola vat{
      {"KWOTA_N22", "1000"}, {"KWOTA_V22", "230"}, {"KWOTA_NETT", "1000"}, {"KWOTA_VATT", "230"}};
  // The May range leaves 1, 2, 6 and 7: 3, 4 and 5 lie outside it and 8 has status B. Of those
  // four, 2 and 6 go again because the income-tax registers show them paid.
  f.miesiacZ(3, "2012",
             {kosztowy("1", "1230", "615", "15-05-2012") + vat + Pola{{"REJESTR_SZ", "S"}},
              kosztowy("2", "1230", "1230", "20-05-2012") + vat,
              kosztowy("3", "0", "100", "10-04-2012") + vat,
              kosztowy("4", "1230", "1230", "15-07-2012") + vat,
              kosztowy("5", "1230", "1230", "30-06-2012") + vat,
              kosztowy("6", "1230", "1230", "02-05-2012") + vat,
              kosztowy("7", "1230", "1230", "03-05-2012") + vat,
              kosztowy("8", "1230", "1230", "04-05-2012", "B") + vat});
  // In the income-tax registers: 2 paid in full this year, 6 paid in full last year, 7 partly.
  {
    // The inner block ends the life of these table components before the fetch, which finds the
    // income-tax registers through the folder in its parameters.
    auto pd = f.rejestr(RodzajKorekty::PodatekDochodowy);
    wiersz(*pd, {{"SYSTEM_NR", "2"}, {"DOKZAPLATA", kDokument}, {"PLATNOSC_K", "1230"}});
    // Payments are added up: 1000 + 230 equals the document's 1230, so document 2 counts as paid
    // although neither payment covers it alone.
    wiersz(*pd, {{"SYSTEM_NR", "2"}, {"DOKZAPLATA", kZaplata}, {"PLATNOSC_K", "1000"}});
    wiersz(*pd, {{"SYSTEM_NR", "2"}, {"DOKZAPLATA", kZaplata}, {"PLATNOSC_K", "230"}});
    wiersz(*pd, {{"SYSTEM_NR", "7"}, {"DOKZAPLATA", kDokument}, {"PLATNOSC_K", "1230"}});
    // Only 1000 of 1230 is paid, so document 7 stays, and with its full VAT amounts: a part
    // payment in the income-tax register does not reduce them.
    wiersz(*pd, {{"SYSTEM_NR", "7"}, {"DOKZAPLATA", kZaplata}, {"PLATNOSC_K", "1000"}});
    // The previous year's register is consulted too; without that pass document 6 would stay.
    auto zeszly = f.rejestr(RodzajKorekty::PodatekDochodowy, 2011);
    wiersz(*zeszly, {{"SYSTEM_NR", "6"}, {"DOKZAPLATA", kDokument}, {"PLATNOSC_K", "1230"}});
    wiersz(*zeszly, {{"SYSTEM_NR", "6"}, {"DOKZAPLATA", kZaplata}, {"PLATNOSC_K", "1230"}});
  }
  {
    auto r = f.rejestr(RodzajKorekty::PodatekVat);
    WynikPobrania w = pobierzDokumenty(*r, RodzajKorekty::PodatekVat, f.pobranie());
    EXPECT_EQ(w.usuniete, 2);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(w.nieotwarte.empty()) << w.nieotwarte.front();
    // Document 1 has 615 of 1230 left, so half of each amount is entered: 500 net, 115 VAT and
    // gross 615.
    EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "REJESTR_SZ", "DEKLARA_MC", "DEKLARA_KW", "KWOTA_N22",
                           "KWOTA_V22", "KWOTA_BRUT", "DATAKORVAT"}),
              (std::vector<std::string>{"1/S/05//500/115/615/15-05-2012",
                                        "7/Z/05//1000/230/1230/03-05-2012"}));
  }
  // A fresh folder, so that neither the rows already fetched nor the income-tax registers of the
  // first company play a part.
  FirmaKorekt q;
  q.miesiacZ(3, "2012",
             {kosztowy("3", "0", "100", "10-04-2012") + vat,
              kosztowy("4", "1230", "1230", "15-07-2012") + vat,
              kosztowy("5", "1230", "1230", "30-06-2012") + vat});
  auto r = q.rejestr(RodzajKorekty::PodatekVat);
  auto [od, doDnia] = zakresPobrania(core::Period::month(2012, 5), true);
  // The quarter's bounds are passed as texts because pobranie parses them. 10 April and 30 June
  // fall inside, 15 July does not.
  WynikPobrania w = pobierzDokumenty(*r, RodzajKorekty::PodatekVat,
                                     q.pobranie(od.toString(), doDnia.toString(), true));
  // No income-tax register at all: both passes are skipped and named.
  EXPECT_EQ(w.nieotwarte, (std::vector<std::string>{"K_PD2012.dBF", "K_PD2011.dBF"}));
  // Gross 0: the amounts unscaled.
  EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "DEKLARA_MC", "DEKLARA_KW", "DEKLARA_RK", "KWOTA_N22"}),
            (std::vector<std::string>{"3//2/2012/1000", "5//2/2012/1000"}));
}

TEST(ZaplataKorekty, ResztaDoZaplatyIPrzeskalowanie) {
  FirmaKorekt f;
  auto r = f.rejestr(RodzajKorekty::PodatekDochodowy);
  wiersz(*r, {{"SYSTEM_NR", "1"},
              {"DOKZAPLATA", kDokument},
              {"NR_FAKTURY", "FZ 1"},
              {"PLATNOSC_K", "1000"},
              {"ZAKUP1", "800"},
              {"WYDATKI3", "200"}});
  wiersz(*r,
         {{"SYSTEM_NR", "2"}, {"DOKZAPLATA", kDokument}, {"PLATNOSC_K", "0"}, {"ZAKUP1", "50"}});
  // Moves to the document's row and adds a payment for May there. The new row is left unposted, so
  // the test can still change it and then ends it with post() or cancel().
  const auto zaplata = [&](long long nr) {
    naNumerze(*r, nr);
    return dodajZaplate(*r, RodzajKorekty::PodatekDochodowy, core::Period::month(2012, 5), false);
  };
  // No payment yet: the whole remainder with the full amounts.
  std::optional<DokumentZaplaty> d = zaplata(1);
  // Guards the dereferences of d below, as the result is empty when no payment can be added.
  ASSERT_TRUE(d);
  EXPECT_EQ(kw(*r, "PLATNOSC_K"), "1000,00");
  EXPECT_EQ(kw(*r, "ZAKUP1"), "800,00");
  EXPECT_EQ(kw(*r, "WYDATKI3"), "200,00");
  EXPECT_EQ(r->fieldByName("PLATNOSC").asString(), "31-05-2012");
  EXPECT_EQ(r->fieldByName("DATAKOR_PD").asString(), "31-05-2012");
  EXPECT_EQ(r->fieldByName("DOKZAPLATA").asString(), kZaplata);
  EXPECT_EQ(r->fieldByName("NR_FAKTURY").asString(), "FZ 1");
  // 40 % typed: 40 % of each of the document's amounts.
  przeskalujZaplate(*r, RodzajKorekty::PodatekDochodowy, zl("400"), *d);
  // 400 of 1000 is 40 %, so 800 becomes 320 and 200 becomes 80.
  EXPECT_EQ(kw(*r, "ZAKUP1"), "320,00");
  EXPECT_EQ(kw(*r, "WYDATKI3"), "80,00");
  // The typed amount must be stored and the row posted, because the next proposal is what the
  // document's payments leave open.
  r->fieldByName("PLATNOSC_K").setAsCurrency(zl("400"));
  r->post();
  // After 40 % the rest is 60 %.
  d = zaplata(1);
  // 1000 less the posted 400 leaves 600, or 60 %: 480 of 800 and 120 of 200, with 600 as their net
  // total.
  EXPECT_EQ(kw(*r, "PLATNOSC_K"), "600,00");
  EXPECT_EQ(kw(*r, "ZAKUP1"), "480,00");
  EXPECT_EQ(kw(*r, "WYDATKI3"), "120,00");
  EXPECT_EQ(kw(*r, "KWOTANETTO"), "600,00");
  // Half of the document typed: half of each amount, from the document, not the proposal.
  przeskalujZaplate(*r, RodzajKorekty::PodatekDochodowy, zl("500"), *d);
  // 500 is measured against the document's 1000, giving 50 %: 400 of 800 and 100 of 200.
  EXPECT_EQ(kw(*r, "ZAKUP1"), "400,00");
  EXPECT_EQ(kw(*r, "WYDATKI3"), "100,00");
  // Drops the proposal, so only the payment of 400 remains posted for document 1.
  r->cancel();
  // Nothing to pay: amount 0 with the full amounts; any other amount clears them.
  d = zaplata(2);
  // Document 2 owes 0, so no share can be worked out: the proposal keeps its 50 unscaled.
  EXPECT_EQ(kw(*r, "PLATNOSC_K"), "0,00");
  EXPECT_EQ(kw(*r, "ZAKUP1"), "50,00");
  przeskalujZaplate(*r, RodzajKorekty::PodatekDochodowy, zl("10"), *d);
  // With a document amount of zero, 10 is no share of anything, so the slot is emptied instead of
  // keeping a figure with no basis.
  EXPECT_EQ(kw(*r, "ZAKUP1"), "0,00");
  r->cancel();
  // Only on a document row.
  naNumerze(*r, 1, kZaplata);
  // The table now stands on the posted payment of document 1. A payment cannot be added to a
  // payment, and the result is empty.
  EXPECT_FALSE(
      dodajZaplate(*r, RodzajKorekty::PodatekDochodowy, core::Period::month(2012, 5), false));
}

TEST(ZaplataKorekty, VatKwartalnaDostajeKwartalISumy) {
  FirmaKorekt f;
  auto r = f.rejestr(RodzajKorekty::PodatekVat);
  wiersz(*r, {{"SYSTEM_NR", "1"},
              {"DOKZAPLATA", kDokument},
              {"PLATNOSC_K", "1230"},
              {"KWOTA_N22", "1000"},
              {"KWOTA_V22", "230"},
              {"KWOTA_NZW", "0"},
              {"KWOTA_NETT", "1000"},
              {"KWOTA_VATT", "230"},
              {"KWOTA_BRUT", "1230"}});
  r->first();
  // The last argument makes the filer quarterly: May is declared in quarter 2 and the month field
  // is blank, so the row belongs to one kind of period only.
  std::optional<DokumentZaplaty> d =
      dodajZaplate(*r, RodzajKorekty::PodatekVat, core::Period::month(2012, 5), true);
  ASSERT_TRUE(d);
  EXPECT_EQ(r->fieldByName("DEKLARA_MC").asString(), "");
  EXPECT_EQ(r->fieldByName("DEKLARA_KW").asString(), "2");
  // The correction date is the last day of May, the working month, also for a quarterly filer, and
  // not the end of the quarter.
  EXPECT_EQ(r->fieldByName("DATAKORVAT").asString(), "31-05-2012");
  przeskalujZaplate(*r, RodzajKorekty::PodatekVat, zl("615"), *d);
  // 615 is half of 1230, and the VAT and gross total are scaled along with the net amount.
  EXPECT_EQ(kw(*r, "KWOTA_N22"), "500,00");
  EXPECT_EQ(kw(*r, "KWOTA_V22"), "115,00");
  EXPECT_EQ(kw(*r, "KWOTA_BRUT"), "615,00");
  r->fieldByName("PLATNOSC_K").setAsCurrency(zl("615"));
  // Posted so that the next payment sees it; the remainder is then 1230 - 615 = 615.
  r->post();
  // A monthly filer's payment keeps the month.
  naNumerze(*r, 1);
  // The new row becomes the current one, so its fields are read directly and the returned document
  // is not needed.
  dodajZaplate(*r, RodzajKorekty::PodatekVat, core::Period::month(2012, 5), false);
  EXPECT_EQ(r->fieldByName("DEKLARA_MC").asString(), "05");
  EXPECT_EQ(r->fieldByName("DEKLARA_KW").asString(), "");
  EXPECT_EQ(kw(*r, "PLATNOSC_K"), "615,00");
  r->cancel();
}

// A company ready for the correcting entry of May 2012: the counter at 41, a year table, a month
// table holding document 40, and a register with two rows of May and one of April. May should give
// 300 - 1000 = -700. Only the register is open; the other tables are opened by the entry routine
// and by the helpers below, each of which closes what it opened.
struct FirmaDekretu : FirmaKorekt {
  db::Table konfig, lata, mies;
  std::unique_ptr<db::Table> r;
  FirmaDekretu() {
    fixtures::utworzKonfigFirmy(folder, "2012", "05");
    konfig.setFolder(folder);
    konfig.setTableName("KONFIG.dBF");
    konfig.open();
    konfig.edit();
    // The counter holds the next free number: the entry takes 41 and leaves 42.
    konfig.fieldByName("SYSTEM_NR").setAsInteger(41);
    konfig.post();
    konfig.close();
    lata.setFolder(folder);
    utworzTabele(lata, opisTabeli("ROK"), "ROK2012.dBF");
    miesiacZ(5, "2012", {{{"SYSTEM_NR", "40"}, {"NR_FAKTURY", "FZ 40"}}});
    mies.setFolder(folder);
    // The component is only named here, since miesiacZ filled the file through a table of its own.
    mies.setTableName(nazwaMiesiaca(1, 5, "2012"));
    r = rejestr(RodzajKorekty::PodatekDochodowy);
    wiersz(*r, {{"SYSTEM_NR", "7"},
                {"DOKZAPLATA", kDokument},
                {"WYDATKI3", "1000"},
                {"DEKLARA_MC", "05"},
                {"DEKLARA_RK", "2012"}});
    wiersz(*r, {{"SYSTEM_NR", "7"},
                {"DOKZAPLATA", kZaplata},
                {"WYDATKI3", "300"},
                {"DEKLARA_MC", "05"},
                {"DEKLARA_RK", "2012"}});
    // Another month's row is neither summed nor marked.
    wiersz(*r, {{"SYSTEM_NR", "8"},
                {"DOKZAPLATA", kDokument},
                {"WYDATKI3", "50"},
                {"DEKLARA_MC", "04"},
                {"DEKLARA_RK", "2012"}});
  }
  // Hands over the fixture's own components, so a test can set one to read-only beforehand and
  // look at its state afterwards.
  TabeleDekretu tabele() { return {*r, konfig, lata, mies}; }
  std::string licznik() {
    konfig.open();
    const std::string s = konfig.fieldByName("SYSTEM_NR").asString();
    konfig.close();
    return s;
  }
  std::string wierszRoku() {
    lata.open();
    lata.first();
    // The year table has a row for each month in order, so four steps from the first row reach
    // May.
    lata.moveBy(4);
    const std::string s = kw(lata, "WYDATKI3") + "/" + kw(lata, "ZAKUP1");
    lata.close();
    return s;
  }
  // Empty fields give empty texts between the slashes, which is why the untouched document reads
  // "40/FZ 40///".
  std::vector<std::string> miesiac() {
    mies.open();
    auto w = wiersze(mies, {"SYSTEM_NR", "NR_FAKTURY", "WYDATKI3", "STATUSDOKU", "KSIEGOWANO"});
    mies.close();
    return w;
  }
  // The company as the fixture made it: no entry, no mark, the counter and the year row
  // untouched, every table closed again.
  void nietknieta() {
    EXPECT_EQ(miesiac(), (std::vector<std::string>{"40/FZ 40///"}));
    EXPECT_EQ(wierszRoku(), "0,00/0,00");
    EXPECT_EQ(licznik(), "41");
    EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "STATUS_NR1"}),
              (std::vector<std::string>{"7/", "7/", "8/"}));
    EXPECT_FALSE(konfig.active() || lata.active() || mies.active());
  }
};

TEST(DekretKorygujacy, MinusNiezaplaconePlusZaplatyJednaJednostka) {
  FirmaDekretu f;
  // Starts at a value the routine would not return, so the 0 below proves that it was set.
  int nieoznaczone = -1;
  EXPECT_EQ(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 5), nieoznaczone),
            WynikDekretu::Zapisany);
  EXPECT_EQ(nieoznaczone, 0);
  EXPECT_EQ(f.miesiac(),
            (std::vector<std::string>{"40/FZ 40///", "41/KOREKTA PD 05/2012/-700/B/31-05-2012"}));
  // The year row receives the same -700 as the month table; the two must stay equal.
  EXPECT_EQ(f.wierszRoku(), "-700,00/0,00");
  EXPECT_EQ(f.licznik(), "42");
  // Both rows of May, document and payment, are marked as entered, so each has been counted once.
  // The April row keeps its empty mark.
  EXPECT_EQ(wiersze(*f.r, {"SYSTEM_NR", "STATUS_NR1"}),
            (std::vector<std::string>{"7/B", "7/B", "8/"}));
  EXPECT_FALSE(f.konfig.active() || f.lata.active() || f.mies.active());
  // The KONFIG component must not stay set to exclusive use, or its next opening would lock others
  // out.
  EXPECT_FALSE(f.konfig.exclusive());

  // A second entry for the month is refused, and a row added since stays unmarked.
  wiersz(*f.r, {{"SYSTEM_NR", "9"},
                {"DOKZAPLATA", kDokument},
                {"WYDATKI3", "5"},
                {"DEKLARA_MC", "05"},
                {"DEKLARA_RK", "2012"}});
  // The refusal must come before the counter is raised or a row is marked: the number stays 42 and
  // row 9, missing from the existing entry, stays recognisable as not entered.
  EXPECT_EQ(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 5), nieoznaczone),
            WynikDekretu::Istnieje);
  EXPECT_EQ(wiersze(*f.r, {"SYSTEM_NR", "STATUS_NR1"}),
            (std::vector<std::string>{"7/B", "7/B", "8/", "9/"}));
  EXPECT_EQ(f.miesiac().size(), 2u);
  EXPECT_EQ(f.licznik(), "42");
}

TEST(DekretKorygujacy, BladWierszaRokuZostawiaWszystkoJakBylo) {
  FirmaDekretu f;
  // A read-only year table makes one of the writes fail. Whatever was written before that has to
  // be taken back, since an entry without its year row would leave the books disagreeing.
  f.lata.setReadOnly(true);
  int nieoznaczone = 0;
  EXPECT_THROW(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 5), nieoznaczone),
               db::Error);
  // Made writable again, so that the checks use the table in its usual state.
  f.lata.setReadOnly(false);
  f.nietknieta();
  // The month table missing: nothing written, nothing marked.
  core::removeFile(f.folder + nazwaMiesiaca(1, 5, "2012"));
  EXPECT_THROW(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 5), nieoznaczone),
               db::Error);
  // nietknieta cannot be used here because it opens the month table, which has just been removed;
  // the counter and the marks are checked directly.
  EXPECT_EQ(f.licznik(), "41");
  EXPECT_EQ(wiersze(*f.r, {"STATUS_NR1"}), (std::vector<std::string>{"", "", ""}));
}

// Only a month has a month table and a year row to take the entry.
TEST(DekretKorygujacy, BezMiesiacaNicNieZapisuje) {
  FirmaDekretu f;
  int nieoznaczone = 0;
  // An empty period and a quarter are refused with invalid_argument, a different error from the
  // db::Error of a table that fails, and before anything is written.
  for (const core::Period okres : {core::Period(), core::Period::quarter(2012, 2)})
    EXPECT_THROW(wpiszDekretKorygujacy(f.tabele(), okres, nieoznaczone), std::invalid_argument);
  f.nietknieta();
}

TEST(DekretKorygujacy, MiesiacBezWierszyDostajeZera) {
  FirmaDekretu f;
  // An empty list still creates the June table, which the entry needs to exist.
  f.miesiacZ(6, "2012", {});
  f.mies.setTableName(nazwaMiesiaca(1, 6, "2012"));
  int nieoznaczone = 0;
  EXPECT_EQ(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 6), nieoznaczone),
            WynikDekretu::Zapisany);
  // A month without register rows gets an entry all the same, with amount 0, the next number and
  // the last day of June. It is not treated as an error.
  EXPECT_EQ(f.miesiac(), (std::vector<std::string>{"41/KOREKTA PD 06/2012/0/B/30-06-2012"}));
}

// Rows that cannot be written are counted, not dropped in silence.
TEST(PobranieKorektyPD, NiezapisaneWierszeSaPoliczone) {
  FirmaKorekt f;
  f.miesiacZ(3, "2012",
             {kosztowy("1", "100", "100", "15-05-2012") + Pola{{"ZAKUP1", "80"}},
              kosztowy("2", "100", "100", "16-05-2012") + Pola{{"ZAKUP1", "80"}}});
  auto r = f.rejestr(RodzajKorekty::PodatekDochodowy);
  // The register was created and opened for writing, so it is closed and reopened for the
  // read-only setting to take effect.
  r->close();
  r->setReadOnly(true);
  r->open();
  WynikPobrania w = pobierzDokumenty(*r, RodzajKorekty::PodatekDochodowy, f.pobranie());
  EXPECT_EQ(w.dodane, 0);
  // A refused row does not stop the fetch: both documents are tried, both are counted, and no
  // exception is thrown.
  EXPECT_EQ(w.niezapisane, 2);
  EXPECT_EQ(r->recordCount(), 0);
}

TEST(DekretKorygujacy, NiezapisaneBlokadySaPoliczone) {
  FirmaDekretu f;
  // Here the register refuses writing while the month, year and KONFIG tables accept it.
  f.r->close();
  f.r->setReadOnly(true);
  f.r->open();
  int nieoznaczone = 0;
  EXPECT_EQ(wpiszDekretKorygujacy(f.tabele(), core::Period::month(2012, 5), nieoznaczone),
            WynikDekretu::Zapisany);
  // The entry stands although its two May rows could not be marked. Unlike a failed year row this
  // does not undo it; the caller learns the number of unmarked rows and must pass it on.
  EXPECT_EQ(nieoznaczone, 2);
  EXPECT_EQ(f.miesiac().size(), 2u);
}

TEST(OznaczenieNiezaplaconych, SaldoITowary) {
  FirmaKorekt f;
  auto r = f.rejestr(RodzajKorekty::PodatekDochodowy);
  // Documents start with the mark A and payments without one, so the test sees both directions: an
  // old mark cleared and a new one set.
  const auto dok = [&](const char* nr, const char* kwota, const char* zakup) {
    wiersz(*r, {{"SYSTEM_NR", nr},
                {"DOKZAPLATA", kDokument},
                {"PLATNOSC_K", kwota},
                {"ZAKUP1", zakup},
                {"STATUS_NR2", "A"}});
  };
  const auto zap = [&](const char* nr, const char* kwota, const char* zakup) {
    wiersz(*r,
           {{"SYSTEM_NR", nr}, {"DOKZAPLATA", kZaplata}, {"PLATNOSC_K", kwota}, {"ZAKUP1", zakup}});
  };
  dok("1", "100", "80");  // paid in full: cleared with its payment
  zap("1", "100", "80");
  dok("2", "100", "80");  // overpaid: listed
  zap("2", "150", "80");
  dok("3", "100", "0");   // unpaid, no goods
  dok("4", "100", "80");  // partly paid
  zap("4", "40", "32");
  EXPECT_EQ(oznaczNiezaplacone(*r, false), 0);
  // The balance of document and payments decides, and anything but zero is listed: 100 - 100
  // clears document 1, 100 - 150 = -50 keeps 2, and 100 - 40 = 60 keeps 4. The mark goes on the
  // document and on its payments alike.
  EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "STATUS_NR2"}),
            (std::vector<std::string>{"1/", "1/", "2/A", "2/A", "3/A", "4/A", "4/A"}));
  // Goods variant: a document whose goods are settled counts as settled.
  EXPECT_EQ(oznaczNiezaplacone(*r, true), 0);
  // Now ZAKUP1 is balanced instead of the amount to pay: 80 - 80 clears document 2, 3 has no goods
  // at all, and 80 - 32 = 48 keeps 4. The run starts from the marks of the previous one, so it has
  // to clear those that no longer apply.
  EXPECT_EQ(wiersze(*r, {"SYSTEM_NR", "STATUS_NR2"}),
            (std::vector<std::string>{"1/", "1/", "2/", "2/", "3/", "4/A", "4/A"}));
}

}  // namespace

}  // namespace korekty_test
