// The monthly information: its VAT figure sets over a fixture month with the part carried in,
// the ledger sums, the year table's control and repair, "Oblicz", the purchase-kind views,
// the two printouts, the picture of a page and the spreadsheet dump read back.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <filesystem>
#include <map>
#include <sstream>

#include "data/otwarta_tabela.h"
#include "firma_raportow.h"
#include "fixtures/arkusz_xlrd.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/informacja_miesieczna.h"
#include "ledger_reports/obraz_wydruku.h"
#include "platform/core/text.h"

namespace {

using raporty::dok;
using raporty::Firma;
using raporty::Wiersz;
using C = core::Currency;

// A label's text without the blanks the amount pattern leaves in front.
std::string pokazuje(const TBazaMiesiac_Informacja& f, const std::string& nazwa) {
  return core::trim(f.tekst(nazwa));
}

using raporty::zl;

// February carries into March: a sale, a purchase, an intra-EU supply and a reverse-charge
// purchase marked "N", and a sale of its own month that stays there.
void luty(Firma& f) {
  // The 999 belongs to February itself; it is large enough to stand out in any March figure it
  // leaked into.
  f.miesiac(2, {dok("S", "N", {{"KWOTA_N22", "100"}, {"KWOTA_V22", "23"}}),
                dok("Z", "N", {{"KWOTA_N22", "50"}, {"KWOTA_V22", "11,5"}}),
                dok("S", "A", {{"KWOTA_N22", "999"}}),
                dok("D", "N", {{"KWOTA_N0E", "300"}}),
                dok("B", "N", {{"KWOTA_N22", "40"}, {"KWOTA_V22", "9,2"}})});
}

// March: every kind, with the periods "A", blank and "N".
void marzec(Firma& f) {
  // A blank period, written as " " or "", has to count like "A", while "N" moves the row to April.
  // The three rows with REJESTR_KP are the ledger entries counted later, and TYPOPISVAT drives the
  // purchase-kind views.
  f.miesiac(3, {dok("S", "A",
                    {{"KWOTA_N22", "1000"}, {"KWOTA_V22", "230"}, {"REJESTR_KP", "K"},
                     {"PRZYCHOD1", "1000"}}),
                dok("S", " ", {{"KWOTA_N7", "200"}, {"KWOTA_V7", "16"}}),
                dok("S", "N", {{"KWOTA_N22", "10"}, {"KWOTA_V22", "2,3"}}),
                dok("Z", "A",
                    {{"KWOTA_N22", "400"}, {"KWOTA_V22", "92"}, {"TYPOPISVAT", "T"},
                     {"REJESTR_KP", "K"}, {"ZAKUP1", "400"}}),
                dok("N", "A", {{"KWOTA_N22", "500"}, {"KWOTA_V22", "115"}, {"TYPOPISVAT", "O"}}),
                dok("U", "", {{"KWOTA_N7", "100"}, {"KWOTA_V7", "8"}, {"TYPOPISVAT", "O"}}),
                dok("T", "N", {{"KWOTA_NZW", "70"}}),
                dok("D", "", {{"KWOTA_N0E", "250"}}),
                dok("A", "A", {{"KWOTA_N22", "60"}}),
                dok("B", "", {{"KWOTA_N22", "30"}, {"KWOTA_V22", "6,9"}}),
                dok("_", "", {{"REJESTR_KP", "N"}, {"WYDATKI2", "150"}, {"WYDATKI5", "40"}})});
}

// A year table of `n` rows, row m with Przychod1 = 100 × m and Wydatki5 = 7.
void rok(Firma& f, int n) {
  // The income of row m is 100 × m + 1 - 10, that is 91, 191 and 291 for the first three; Wydatki5
  // is filled so that a test notices if it is taken as a cost.
  std::vector<Wiersz> w;
  for (int m = 1; m <= n; ++m)
    w.push_back({{"SYSTEM_NR", std::to_string(m)},
                 {"PRZYCHOD1", std::to_string(100 * m)},
                 {"PRZYCHOD3", "1"},
                 {"WYDATKI4", "10"},
                 {"WYDATKI5", "7"}});
  f.tabela("ROK2012.dBF", w);
}

TEST(InformacjaMiesieczna, ZestawySumZPrzeniesieniemIOkresem) {
  Firma f;
  luty(f);
  marzec(f);
  int maks = 0;
  const InformacjaMiesieczna i = obliczInformacjeMiesieczna(
      BazyKsiega->bMiesiac, core::Period::month(2012, 3), [&](int n) { maks += n; }, {});
  // The callback is given row counts, which add up to the five rows of February and the eleven of
  // March.
  EXPECT_EQ(maks, 5 + 11);
  // February is read through the same table object, so the name must be back on the working month
  // afterwards.
  EXPECT_EQ(BazyKsiega->bMiesiac.tableName(), "MAR2012.dBF");
  struct Przypadek {
    const SumyVat* zestaw;
    int pozycja;
    const char* kwota;
  };
  // Position 1 is 100 from February + 1000; the sale of 10 marked "N" waits for April. Position 13
  // is 50 + 400 + 500, and 14 is 11,5 + 92 + 115. Position 25 is 300 + 250. Position 37 is 40 + 30
  // from "B" plus 60 from "A", while 38 leaves the 60 out. Position 23 is 0 because the 70 of "T"
  // is marked "N"; it shows up in the set for April instead.
  const Przypadek przypadki[] = {
      // the VAT period: carried in + the month's own, blank counted as this month's
      {&i.okresVat, 1, "1100"}, {&i.okresVat, 2, "253"}, {&i.okresVat, 3, "200"},
      {&i.okresVat, 4, "16"}, {&i.okresVat, 13, "950"}, {&i.okresVat, 14, "218,5"},
      {&i.okresVat, 15, "100"}, {&i.okresVat, 16, "8"}, {&i.okresVat, 23, "0"},
      // "D" and the acquisitions of a blank period count too
      {&i.okresVat, 25, "550"}, {&i.okresVat, 26, "500"}, {&i.okresVat, 27, "115"},
      {&i.okresVat, 28, "100"}, {&i.okresVat, 29, "8"},
      // "B" on both sides, "A" on the sales side
      {&i.okresVat, 37, "130"}, {&i.okresVat, 38, "70"}, {&i.okresVat, 39, "16,1"},
      {&i.okresVat, 40, "16,1"},
      // carried in
      {&i.zPoprzedniego, 1, "100"}, {&i.zPoprzedniego, 2, "23"}, {&i.zPoprzedniego, 13, "50"},
      {&i.zPoprzedniego, 25, "300"}, {&i.zPoprzedniego, 37, "40"}, {&i.zPoprzedniego, 39, "9,2"},
      {&i.zPoprzedniego, 3, "0"},
      // carried out to April: no reverse-charge entries
      {&i.naNastepny, 1, "10"}, {&i.naNastepny, 2, "2,3"}, {&i.naNastepny, 23, "70"},
      {&i.naNastepny, 35, "70"}, {&i.naNastepny, 37, "0"}};
  for (const Przypadek& p : przypadki)
    EXPECT_EQ((*p.zestaw)[p.pozycja], zl(p.kwota)) << "pozycja " << p.pozycja;
  EXPECT_EQ(i.liczbaSprzedazy, 4);
  EXPECT_EQ(i.liczbaZakupow, 2);
  EXPECT_EQ(i.liczbaWpisowKsiegi, 3);
  // The ledger sums are indexed by field: 0 is Przychod1, 3 is Zakup1 and 6 is Wydatki2, as the
  // distinct amounts of the fixture show.
  EXPECT_EQ(i.ksiegi[0], zl("1000"));
  EXPECT_EQ(i.ksiegi[3], zl("400"));
  EXPECT_EQ(i.ksiegi[6], zl("150"));
  // The row "Oblicz" writes: every document of the month table, whatever its VAT period, by
  // the signs of the document posting: S, D +1; an acquisition "N" its VAT only (+115); Z, U,
  // T, A, B -1. N22: 1000 + 10 - 400 - 60 - 30; V22: 230 + 2,3 - 92 + 115 - 6,9.
  const KwotyVat w = kwotyWierszaRoku(i);
  // Listed in the order of kKwotyVat. N7 is 200 - 100 and V7 is 16 - 8; "D" adds its 250 and "T"
  // takes off its 70. Nothing from February enters this row.
  const char* oczekiwane[12] = {"520", "248,4", "100", "8", "0",   "0",
                                "0",   "0",     "0",   "250", "-70", "0"};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(w[k], zl(oczekiwane[k])) << kKwotyVat[k];
}

TEST(InformacjaMiesieczna, StyczenZGrudniaPoprzedniegoRoku) {
  Firma f("2012", 1);
  f.miesiac(12, {dok("S", "N", {{"KWOTA_N22", "80"}})}, "2011");
  f.miesiac(1, {dok("S", "A", {{"KWOTA_N22", "20"}})});
  const InformacjaMiesieczna i =
      obliczInformacjeMiesieczna(BazyKsiega->bMiesiac, core::Period::month(2012, 1));
  EXPECT_EQ(i.zPoprzedniego[1], zl("80"));
  EXPECT_EQ(i.okresVat[1], zl("100"));
  // Without December nothing is carried in.
  std::filesystem::remove(f.folder + "GRU2011.dBF");
  // Computed again with the file gone: a missing previous month counts as zero and must not fail,
  // so the total of the period drops from 80 + 20 to 20.
  const InformacjaMiesieczna j =
      obliczInformacjeMiesieczna(BazyKsiega->bMiesiac, core::Period::month(2012, 1));
  EXPECT_EQ(j.zPoprzedniego[1], C());
  EXPECT_EQ(j.okresVat[1], zl("20"));
}

TEST(InformacjaMiesieczna, RokUzupelnianyDo13IKontrola) {
  // Two rows are fewer than the thirteen the control needs and get topped up; fifteen are more and
  // must all be kept. In both cases the table has to come back closed and not exclusive.
  for (int wierszy : {2, 15}) {
    Firma f;
    rok(f, wierszy);
    const KontrolaRoku k = kontrolaRoku(BazyKsiega->bRok, 3);
    db::Table& r = BazyKsiega->bRok;
    EXPECT_FALSE(r.active());
    EXPECT_FALSE(r.exclusive());
    OtwartaTabela t(r);
    EXPECT_EQ(r.recordCount(), std::max(13, wierszy));
    r.last();
    if (wierszy == 2) {
      EXPECT_EQ(r.fieldByName("SYSTEM_KPR").asInteger(), 13);
      // Months 1 and 2 (income 101 and 201 less 10 each); row 3 is one of the new ones.
      EXPECT_EQ(k.dochodOdPoczatkuRoku, zl("282"));
      EXPECT_EQ(k.przychody, C());
    } else {
      // The running income adds Przychod3: 101 + 201 + 301 less 3 × 10 is 573. The control figures
      // of the month below leave it out, so March shows 300 and 290, not 301 and 291.
      EXPECT_EQ(k.dochodOdPoczatkuRoku, zl("573"));
      EXPECT_EQ(k.przychody, zl("300"));
      EXPECT_EQ(k.koszty, zl("10"));
      EXPECT_EQ(k.dochod(), zl("290"));
    }
  }
}

TEST(InformacjaMiesieczna, ObliczZapisujeWierszMiesiaca) {
  Firma f;
  luty(f);
  marzec(f);
  rok(f, 13);
  TBazaMiesiac_Informacja form;
  // The year row of March still holds 300 of sales while the month table gives 1000, so the
  // control disagrees until "Oblicz" rewrites the row.
  EXPECT_FALSE(form.kontrolaZgodna());
  EXPECT_EQ(pokazuje(form, "PrzychodyKontrola"), "300,00");
  form.KlawObliczClick();
  EXPECT_TRUE(form.kontrolaZgodna());
  EXPECT_EQ(pokazuje(form, "DochodKontrola"), "450,00");
  // January 100 + 1 - 10, February 200 + 1 - 10, March 1000 - 400 - 150.
  EXPECT_EQ(pokazuje(form, "DochodNarastajaco"), "732,00");
  db::Table& r = BazyKsiega->bRok;
  OtwartaTabela t(r);
  r.first();
  // Rows of the year table stand in month order, so two steps from the first one lead to March.
  r.moveBy(2);
  // The old values must be replaced, not added to: Przychod3 goes from 1 to 0 and Wydatki4 from 10
  // to 0. Wydatki5 is stored as 40 although the income of 450 does not count it.
  const std::pair<const char*, const char*> pola[] = {
      {"KWOTA_N22", "520"}, {"KWOTA_V22", "248,4"}, {"KWOTA_V7", "8"},  {"KWOTA_N0E", "250"},
      {"KWOTA_NZW", "-70"}, {"PRZYCHOD1", "1000"},  {"PRZYCHOD3", "0"}, {"ZAKUP1", "400"},
      {"WYDATKI2", "150"},  {"WYDATKI4", "0"},      {"WYDATKI5", "40"}, {"SYSTEM_NR", "3"}};
  for (const auto& [p, v] : pola) EXPECT_EQ(r.fieldByName(p).asCurrency(), zl(v)) << p;
}

TEST(InformacjaMiesieczna, NiezgodnoscKontroliZglaszanaRazNaAktywacje) {
  Firma f;
  luty(f);
  marzec(f);
  rok(f, 13);
  f.driver.onMessage("Błąd w podsumowaniach", ui::mrOk);
  // The handler acts on the form while showModal() is running; closeForm() is what lets
  // showModal() return. Recalculating inside the same activation must not bring the message up a
  // second time.
  f.driver.onForm<TBazaMiesiac_Informacja>([](TBazaMiesiac_Informacja& form) {
    form.KlawObliczClick();
    form.closeForm();
  });
  TBazaMiesiac_Informacja form;
  form.showModal();
  const auto m = f.driver.messageTexts();
  EXPECT_EQ(std::count(m.begin(), m.end(),
                       "Błąd w podsumowaniach miesięcznych! Wykonaj funkcję [Oblicz]!"),
            1);
}

TEST(InformacjaMiesieczna, FormularzPokazujeSumyIWidokRodzajuZakupu) {
  Firma f;
  luty(f);
  marzec(f);
  rok(f, 13);
  TBazaMiesiac_Informacja form;
  // Sales net is 1100 + 200 + 130 = 1430 and VAT 253 + 16 + 16,1 = 285,10; purchases are 950 + 100
  // + 70 = 1120 and 218,5 + 8 + 16,1 = 242,60. The balance also takes in the supplies of 550 and
  // the acquisition VAT of 123: 1430 + 550 - 1120 = 860 and 285,10 + 123 - 242,60 = 165,50.
  const std::pair<const char*, const char*> pokazane[] = {
      {"Netto22S", "1 100,00"},   {"Vat22S", "253,00"},        {"NettoRazemS", "1 430,00"},
      {"VatRazemS", "285,10"},    {"NettoRazemSP", "140,00"},  {"NettoOOS", "130,00"},
      {"NettoRazemZ", "1 120,00"}, {"VatRazemZ", "242,60"},    {"Label44", "550,00"},
      {"Label48", "300,00"},      {"Label64", "600,00"},       {"Label74", "123,00"},
      {"NettoRazem", "860,00"},   {"VatRazem", "165,50"},      {"DochodRazem", "450,00"},
      {"WydatkiRazem", "150,00"}, {"Label17", "4"},            {"Label15", "2"},
      {"Label16", "3"},           {"Label13", "23%"}};
  for (const auto& [n, t] : pokazane) EXPECT_EQ(pokazuje(form, n), t) << n;
  EXPECT_EQ(MKsiega().parametrOkna, "");
  // The view keeps purchases whose TYPOPISVAT is "O": the "N" row of 500 and the "U" row of 100.
  // The "T" purchase, the February one and the reverse-charge rows drop out of the totals.
  form.ObliczSprawdzenie("O", form.BitBtn[2]);
  EXPECT_EQ(pokazuje(form, "Netto22Z"), "500,00");
  EXPECT_EQ(pokazuje(form, "Netto7Z"), "100,00");
  EXPECT_EQ(pokazuje(form, "NettoRazemZ"), "600,00");
  EXPECT_EQ(pokazuje(form, "VatRazemZ"), "123,00");
  EXPECT_EQ(pokazuje(form, "Label15"), "2");
  // While a single kind is shown the figures are partial, and the disabled button keeps them from
  // being written to the year row; "*" below brings back the full sums and the button.
  EXPECT_FALSE(form.KlawOblicz->isEnabled());
  EXPECT_EQ(MKsiega().parametrOkna,
            " Zakupy opodatkowane do sprzedaży opodatkowanej i zwolnionej ");
  form.ObliczSprawdzenie("*", form.BitBtn[10]);
  EXPECT_EQ(pokazuje(form, "NettoRazemZ"), "1 120,00");
  EXPECT_EQ(pokazuje(form, "Label15"), "2");
  EXPECT_TRUE(form.KlawOblicz->isEnabled());
  EXPECT_EQ(MKsiega().parametrOkna, "");
}

TEST(InformacjaMiesieczna, WydrukiRejestruIKsiegi) {
  Firma f("2006", 3);
  f.miesiac(3, {dok("S", "A", {{"KWOTA_N22", "1000"}, {"KWOTA_V22", "220"},
                               {"REJESTR_KP", "K"}, {"PRZYCHOD1", "1000"},
                               {"WYDATKI1", "30"}})});
  std::vector<Wiersz> w;
  for (int m = 1; m <= 13; ++m) w.push_back({{"PRZYCHOD1", "100"}, {"PRZYCHOD3", "5"}});
  f.tabela("ROK2006.dBF", w);
  f.konfig({{"NADOKKPKW1", "Firma Testowa"}});
  TBazaMiesiac_Informacja form;
  // Choosing a view leaves its caption in the shared program state, and the register printed next
  // must show it as its criterion.
  form.ObliczSprawdzenie("T", form.BitBtn[1]);
  form.KlawDrukRejestrClick();
  form.KlawDrukKsiegaClick();
  ASSERT_EQ(f.wydruki.size(), 2u);
  const auto rejestr = Firma::teksty(f.wydruki[0]);
  // Both sides are trimmed, so blanks at the ends of an expected text do not matter, but the
  // doubled blanks inside the titles must match exactly.
  auto ma = [](const std::vector<std::string>& t, const std::string& s) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return core::trim(x) == core::trim(s); });
  };
  EXPECT_TRUE(ma(rejestr, "Firma Testowa"));
  EXPECT_TRUE(ma(rejestr, "Rejestr  Sprzedaży  i  Zakupów  za   MARZEC 2006"));
  EXPECT_TRUE(ma(rejestr, "1 000,00"));
  // The purchase-kind view's criterion.
  EXPECT_TRUE(ma(rejestr, " Zakupy opodatkowane do sprzedaży opodatkowanej "));
  const auto ksiega = Firma::teksty(f.wydruki[1]);
  EXPECT_TRUE(ma(ksiega, "Podatkowa  księga  przychodów  i  rozchodów  za  MARZEC 2006"));
  // The year table's three rows: 300 sales and 15 other income; 2006 keeps advertising.
  EXPECT_TRUE(ma(ksiega, "300,00 zł"));
  EXPECT_TRUE(ma(ksiega, "15,00 zł"));
  EXPECT_TRUE(ma(ksiega, "315,00 zł"));
  EXPECT_TRUE(ma(ksiega, "Wydatki na reklamę "));
  EXPECT_TRUE(ma(ksiega, "30,00"));
}

TEST(InformacjaMiesieczna, ObrazStronyWFolderzeEksportu) {
  struct Przypadek {
    const char* format;
    const char* rozszerzenie;
  };
  // An empty format gives the same .wmf as "1".
  for (const Przypadek& p : {Przypadek{"1", ".wmf"}, {"", ".wmf"}, {"0", ".bmp"}, {"2", ".jpg"}}) {
    Firma f;
    luty(f);
    marzec(f);
    rok(f, 13);
    const std::string eksport = f.katalog.subfolder("eksport");
    f.konfig({{"PATH4", eksport}});  // no trailing slash: joined as a folder all the same
    // This has to follow the construction of Firma, which resets the program state and would wipe
    // the format.
    MKsiega().formatPlikuGraficznego = p.format;
    f.driver.onMessage("", ui::mrOk);
    TBazaMiesiac_Informacja form;
    form.plikGraficzny->setChecked(true);
    // Drops whatever was recorded while the form was being set up, so that the count below covers
    // the saving alone.
    f.driver.clearRecords();
    form.KlawDrukRejestrClick();
    ASSERT_EQ(f.driver.messageTexts().size(), 1u);
    const std::string komunikat = f.driver.messageTexts().back();
    const std::string plik = eksport + "/Informacja - Rejestr Vat" + p.rozszerzenie;
    EXPECT_TRUE(std::filesystem::exists(plik)) << plik;
    // The message quotes the path without the extension, unlike the file on disk, so the two are
    // checked separately.
    EXPECT_EQ(komunikat, "Informacja miesięczna została zapisana w pliku:\n\"" + eksport +
                             "/Informacja - Rejestr Vat\"");
  }
}

TEST(InformacjaMiesieczna, ObrazBezStronyNieJestZapisany) {
  Firma f;
  f.miesiac(3, {});
  f.konfig({{"PATH4", f.katalog.subfolder("eksport")}});
  f.driver.onMessage("", ui::mrOk);
  db::Table& t = BazyKsiega->bMiesiac;
  OtwartaTabela otwarta(t);
  const std::string plik = drukujLubZapiszObraz(
      [&t](db::DataSet&) {
        auto w = std::make_unique<WydrukInformacji>();
        // The month table is empty, and with this switched off the report yields no page at all,
        // which is the case being tested.
        w->QuickRep1.printIfEmpty = false;
        w->QuickRep1.setDataSet(t);
        w->QuickRep1.addBand(rep::BandType::Detail, 20);
        return w;
      },
      true, "Pusty", "Zapisano:", "Błąd");
  // An empty path tells the caller that no picture was written; the user gets the message about
  // the missing page in place of the one about saving.
  EXPECT_EQ(plik, "");
  EXPECT_EQ(f.driver.messageTexts(), std::vector<std::string>{kBrakStronyWydruku});
  EXPECT_FALSE(std::filesystem::exists(f.katalog.path() + "/program/eksport/Pusty.wmf"));
}

TEST(InformacjaMiesieczna, ZrzutDoArkusza) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  Firma f;
  luty(f);
  marzec(f);
  rok(f, 13);
  const std::string eksport = f.katalog.subfolder("eksport");
  f.konfig({{"PATH4", eksport}, {"NADOKKPKW2", "ul. Długa 1"}});
  f.driver.onMessage("Czy wykonać zrzut", ui::mrYes);
  f.driver.onMessage("", ui::mrOk);
  TBazaMiesiac_Informacja form;
  form.KlawExcelClick();
  const std::string komunikat = f.driver.messageTexts().back();
  ASSERT_EQ(komunikat.rfind("\"Informacja miesięczna\" została zapisana w pliku:", 0), 0u);
  // The path stands in quotes on the second line of the message: skip the line break and the
  // opening quote, then leave off the closing one.
  const auto poczatek = komunikat.find("\n\"") + 2;
  const std::string plik = komunikat.substr(poczatek, komunikat.size() - poczatek - 1);
  auto c = fixtures::komorkiArkusza(plik);
  // Numeric cells read back as floating point, hence "1100.0". Net sales of 1300 are 1100 + 200,
  // without the 130 of "A" and "B". "Oblicz" was not pressed, so the yearly column still comes
  // from the old rows: 100 + 200 + 300 = 600 of sales, 3 × 1 of other income and a running income
  // of 573.
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"2,8", "ul. Długa 1"},
      {"5,2", "\" Informacja Miesięczna \"  -  Aktualnie przeglądany miesiąc :  MARZEC 2012"},
      {"10,1", "23%"},  {"10,2", "1100.0"}, {"10,3", "253.0"}, {"10,6", "950.0"},
      {"10,8", "500.0"}, {"15,4", "550.0"}, {"19,2", "1300.0"}, {"19,9", "123.0"},
      {"22,4", "800.0"}, {"22,5", "165.5"}, {"29,3", "1000.0"}, {"29,5", "600.0"},
      {"30,5", "3.0"},  {"47,3", "450.0"}, {"47,5", "573.0"}};
  for (const auto& [k, v] : oczekiwane) EXPECT_EQ(c[k], v) << k;
  std::string regula;
  // The dash takes several bytes in UTF-8, so the fill constructor of std::string, which repeats a
  // single char, cannot build this line.
  for (int i = 0; i < 80; ++i) regula += "—";
  EXPECT_EQ(c["6,1"], regula);
}

}  // namespace
