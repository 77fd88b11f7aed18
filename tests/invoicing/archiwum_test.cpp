// The invoice archive window over a year of posted invoices: line corrections re-posted into
// the month row, the year row and the open item; the deletion that un-posts; failures that
// leave the books as they were.
#include <gtest/gtest.h>

#include <QPushButton>

#include "archiwum_firma.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fA_eFakt.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/fM_gMaga.h"
#include "ledger/sumy_roku.h"

namespace faktury_test {
namespace {

// Fixture that runs the archive window against the shared company data. A test puts the current
// record on an invoice, queues the answers for the dialogs and messages a click will raise, calls
// the window's click handler directly and then reads the tables. Snapshots taken before and after
// a refused or failed change are compared whole, so a stray write to a column nobody thought of
// also shows.
class Archiwum : public ArchiwumFirmy {
 protected:
  // The base prepares the data first and the archive is opened on top of it; TearDown goes the
  // other way, closing the archive before the base cleans up.
  void SetUp() override {
    ArchiwumFirmy::SetUp();
    otworzArchiwum();
  }
  void TearDown() override {
    zamknijArchiwum();
    ArchiwumFirmy::TearDown();
  }
  // The line dialog sets the quantity of the line and confirms.
  void iloscWDialogu(const std::string& ilosc) {
    // Queues one answer and returns at once, so it has to be called before the click that opens
    // the dialog.
    driver.onForm<TArchiwumFaktur_EdycjaPopraw>(
        [ilosc](TArchiwumFaktur_EdycjaPopraw& f) {
          // The value goes straight into the current line's field, which moves no focus in the
          // dialog, so the exit handler of the edit box is called by hand before the confirming
          // button is pressed.
          BazyFaktura->bFakPozArch.fieldByName("ILOSCTOWAR").setAsString(ilosc);
          f.DBEdit4Exit();
          ui::press(*f.KlawZatwierdz);
        },
        1);
  }
  // Every table of the books and the archive, row by row, to compare before and after.
  std::vector<std::vector<Wiersz>> ksiegiIArchiwum() {
    // Reading the rows moves the header table's cursor, so the current invoice is remembered here
    // and restored at the end; 0 stands for a closed table with no place to go back to.
    db::Table& nag = BazyFaktura->bFakNagArch;
    const db::Bookmark biezacy = nag.active() ? nag.bookmark() : 0;
    db::Table& poz = BazyFaktura->bFakPozArch;
    const bool otwarte = poz.active();
    // While linked to the header the line table shows the current invoice's lines alone. It is
    // closed and unlinked so that the snapshot covers the lines of the other invoices too, and a
    // change to the wrong invoice is noticed.
    if (otwarte) poz.close();
    poz.clearMasterSource();
    // The order matters to the tests that index the result: 0 month, 1 year, 2 open items, 3
    // invoice headers, 4 invoice lines.
    std::vector<std::vector<Wiersz>> w = {wiersze(BazyKsiega->bMiesiac), wiersze(BazyKsiega->bRok),
                                          wiersze(BazyFaktura->bRozrachunki),
                                          wiersze(BazyFaktura->bFakNagArch), wiersze(poz)};
    // The same link by SYSTEM_NR is put back before the table is reopened, and it is reopened only
    // if it was open on entry, so a snapshot leaves the window's tables as it found them.
    poz.setMasterSource(&BazyFaktura->dsFakNagArch, "SYSTEM_NR", "SYSTEM_NR");
    if (otwarte) poz.open();
    if (biezacy != 0) nag.gotoBookmark(biezacy);
    return w;
  }
};

// A field and its expected amount, written as text with a decimal comma. Depending on the list it
// stands in, the amount is the value after the change or the difference the change made.
struct Kwoty {
  const char* pole;
  const char* kwota;
};

// Each case changes the quantity of one line and follows the new sums through the header, the
// month row, the year row and the open item. Invoice 1 goes from 2 to 3 pieces at 10,00: net 30,
// VAT at 23 % 6,9, gross 36,9, while the year row grows just by the difference, 10 and 2,3.
TEST_F(Archiwum, PoprawkaPozycjiPrzeksiegowujeWierszMiesiacaRokIRozrachunek) {
  const struct {
    const char* nazwa;
    int faktura;
    const char* ilosc;
    // The header and month lists hold final values, the year list holds differences, because the
    // January row also sums other invoices. Header and month may differ on purpose: invoice 4
    // keeps 200 net and 246 gross in its currency, but its month row has 800 and 984 at the rate
    // of 4. Invoice 2 has its 8 % sale in the header's first rate place, yet the month row takes
    // it in Kwota_N7.
    std::vector<Kwoty> naglowek, miesiac, zmianaRoku;
    const char* rozrachunek;  // Kwota_WN; nullptr: the invoice has no open item
  } przypadki[] = {
      {"netto 2 x 10,00 na 3 x 10,00",
       1,
       "3",
       {{"KWOTA_N22", "30"},
        {"KWOTA_V22", "6,9"},
        {"KWOTA_B22", "36,9"},
        {"KWOTA_BBR", "36,9"},
        {"KWNABYWCA", "36,9"},
        {"OPNABYWCA", "24,6"}},  // the carer's share stays as issued,
       {{"Kwota_N22", "30"},
        {"Kwota_V22", "6,9"},
        {"Przychod1", "30"},
        {"Platnosc_K", "36,9"},
        {"Kwota_BRUT", "36,9"}},
       {{"Kwota_N22", "10"}, {"Kwota_V22", "2,3"}, {"Przychod1", "10"}},
       "36,9"},
      {"jedyna stawka 8 % w pierwszym miejscu nagłówka",
       2,
       "2",
       {{"KWOTA_N22", "200"}, {"STAWKA_22", "8"}, {"KWOTA_V22", "16"}},
       {{"Kwota_N7", "200"}, {"Kwota_V7", "16"}, {"Kwota_N22", "0"}},
       {{"Kwota_N7", "100"}, {"Kwota_V7", "8"}, {"Kwota_N22", "0"}},
       "216"},
      {"ceny brutto 12,30 x 2",
       3,
       "2",
       {{"KWOTA_B22", "24,6"}, {"KWOTA_V22", "4,6"}, {"KWOTA_N22", "20"}},
       {{"Kwota_N22", "20"}, {"Kwota_V22", "4,6"}},
       {{"Kwota_N22", "10"}, {"Kwota_V22", "2,3"}},
       "24,6"},
      {"waluta po kursie 4",
       4,
       "2",
       {{"KWOTA_N22", "200"}, {"KWOTA_BBR", "246"}},
       {{"Kwota_N22", "800"}, {"Kwota_V22", "184"}, {"Kwota_BRUT", "984"}},
       {{"Kwota_N22", "400"}, {"Kwota_V22", "92"}, {"Przychod1", "400"}},
       "984"},
      {"korekta: pozycja przed korektą 2 na 1",
       5,
       "1",
       {{"KWOTA_N22", "0"}, {"KWOTA_BBR", "0"}},
       {{"Kwota_N22", "0"}, {"Kwota_V22", "0"}},
       {{"Kwota_N22", "50"}, {"Kwota_V22", "11,5"}},
       "0"},
      {"faktura bez rozrachunku",
       7,
       "3",
       {{"KWOTA_N22", "300"}},
       {{"Kwota_N22", "300"}, {"Platnosc_K", "0"}},
       {{"Kwota_N22", "200"}, {"Kwota_V22", "46"}},
       nullptr},
  };
  // A part of invoice 1 was paid: the re-post sets its open item to the whole new amount.
  {
    db::Table& roz = BazyFaktura->bRozrachunki;
    roz.open();
    ASSERT_TRUE(roz.locate("System_Nr", {db::Value(nr[1])}));
    roz.edit();
    // With 10 standing in Kwota_MA beforehand, the later check of that column against 0 shows that
    // the re-post really resets it.
    roz.fieldByName("Kwota_MA").setAsString("10");
    roz.post();
    roz.close();
  }
  // One window serves the whole table of cases and nothing is rolled back between them, which
  // works because the cases use different invoices.
  TArchiwumFaktur_Przegladanie okno;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Taken anew for each case, since the earlier cases have already moved the same January row.
    const Wiersz rokPrzed = styczen();
    naFakture(p.faktura);
    iloscWDialogu(p.ilosc);
    if (!p.rozrachunek) driver.onMessage(kNieMaRozrachunku, ui::mrOk, 1);
    // Clears the record of forms and messages shown so far, so the counts below belong to this
    // case; the answers queued just above stay in force.
    driver.clearRecords();
    okno.PoprawClick();
    EXPECT_EQ(driver.formsShown(), std::vector<std::string>{"TArchiwumFaktur_EdycjaPopraw"});
    EXPECT_EQ(driver.messageTexts().size(), p.rozrachunek ? 0u : 1u);

    db::Table& n = BazyFaktura->bFakNagArch;
    for (const Kwoty& k : p.naglowek)
      EXPECT_EQ(n.fieldByName(k.pole).asCurrency(), c(k.kwota)) << k.pole;
    const Wiersz m = wierszFaktury(BazyKsiega->bMiesiac, p.faktura);
    for (const Kwoty& k : p.miesiac) EXPECT_EQ(kw(m, k.pole), c(k.kwota)) << k.pole;
    const Wiersz rok = styczen();
    for (const Kwoty& k : p.zmianaRoku)
      EXPECT_EQ(kw(rok, k.pole) - kw(rokPrzed, k.pole), c(k.kwota)) << k.pole;
    // The lookup gives an empty row when the invoice has no open item, which is the expected
    // result for the cash invoice 7: its correction is posted to the month and the year, with a
    // warning as the sole difference.
    const Wiersz r = wierszFaktury(BazyFaktura->bRozrachunki, p.faktura);
    if (p.rozrachunek) {
      EXPECT_EQ(kw(r, "Kwota_WN"), c(p.rozrachunek));
      EXPECT_EQ(kw(r, "Platnosc_K"), c(p.rozrachunek));
      EXPECT_EQ(kw(r, "Kwota_MA"), c("0"));
    } else {
      EXPECT_TRUE(r.empty());
    }
  }
}

TEST_F(Archiwum, UsunieciePozycjiIRezygnacja) {
  TArchiwumFaktur_Przegladanie okno;
  // "Rezygnuj" in the dialog: nothing changes.
  naFakture(1);
  const auto przed = ksiegiIArchiwum();
  driver.onForm<TArchiwumFaktur_EdycjaPopraw>(
      [](TArchiwumFaktur_EdycjaPopraw& f) {
        // The quantity is really changed before the dialog is given up, so the equal snapshots
        // show that the pending edit was dropped and nothing was re-posted.
        BazyFaktura->bFakPozArch.fieldByName("ILOSCTOWAR").setAsString("7");
        ui::press(*f.KlawRezygnuj);
      },
      1);
  okno.PoprawClick();
  EXPECT_EQ(ksiegiIArchiwum(), przed);

  // The last line of invoice 11 deleted: everything at 0, the year row loses 50,00 and 11,50.
  naFakture(11);
  const Wiersz rokPrzed = styczen();
  driver.onMessage("Czy usunąć bieżącą pozycję faktury?", ui::mrYes, 1);
  okno.UsunClick();
  // A deletion cannot be undone by the user, so a bare Enter on the question must mean "no".
  EXPECT_EQ(driver.messages().back().defaultButton, ui::mrNo);
  // Deleting the last line leaves the invoice itself in place: the header, the month row and the
  // open item remain, with their amounts at 0.
  EXPECT_TRUE(BazyFaktura->bFakPozArch.isEmpty());
  EXPECT_EQ(BazyFaktura->bFakNagArch.fieldByName("KWOTA_BBR").asCurrency(), c("0"));
  const Wiersz m = wierszFaktury(BazyKsiega->bMiesiac, 11);
  EXPECT_EQ(kw(m, "Kwota_N22"), c("0"));
  EXPECT_EQ(kw(m, "Kwota_BRUT"), c("0"));
  EXPECT_EQ(kw(styczen(), "Kwota_N22") - kw(rokPrzed, "Kwota_N22"), c("-50"));
  EXPECT_EQ(kw(styczen(), "Kwota_V22") - kw(rokPrzed, "Kwota_V22"), c("-11,5"));
  const Wiersz r = wierszFaktury(BazyFaktura->bRozrachunki, 11);
  EXPECT_EQ(kw(r, "Kwota_WN"), c("0"));
  EXPECT_EQ(kw(r, "Kwota_MA"), c("0"));
}

// An invoice has room for four rates. Invoice 8 already uses them, so a line at a fifth rate is
// stored but the re-post and the reprint are refused until one rate goes away.
TEST_F(Archiwum, PiataStawkaBlokujePrzeksiegowanieIWydrukAzZostanaCztery) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(8);
  const auto przed = ksiegiIArchiwum();
  // A catalogue item at 7 % added with the third price button.
  driver.onForm<TMagazyn_Szukaj>(
      [](TMagazyn_Szukaj& f) {
        ASSERT_TRUE(BazyFaktura->bMagazyn.locate("System_Tow", {db::Value(7LL)}));
        f.setModalResult(6);
      },
      1);
  // Adding a line opens two dialogs in turn, the item picker and then the line dialog, so an
  // answer for both must be waiting before NowyClick.
  iloscWDialogu("1");
  driver.onMessage(kKomunikatPiecStawek, ui::mrOk);
  okno.NowyClick();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kKomunikatPiecStawek});
  // The line was not withdrawn: the invoice had five lines and now has six, which differs from a
  // failed re-post, where the new line is taken back.
  EXPECT_EQ(BazyFaktura->bFakPozArch.recordCount(), 6);
  // The header and the books keep the four-rate state; the new line alone is in the archive.
  auto po = ksiegiIArchiwum();
  EXPECT_EQ(po[0], przed[0]);
  EXPECT_EQ(po[1], przed[1]);
  EXPECT_EQ(po[2], przed[2]);
  EXPECT_EQ(po[3], przed[3]);
  EXPECT_EQ(po[4].size(), przed[4].size() + 1);
  // No reprint while five rates stand.
  driver.clearRecords();
  okno.BitBtn3Click("Oryginał");
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kKomunikatPiecStawek});
  // The check returns the text of the obstacle, and an empty string when the invoice may be posted
  // and printed; the same call is repeated below after the line is removed.
  EXPECT_EQ(przeszkodaFakturyArchiwum(BazyFaktura->bFakNagArch, BazyFaktura->bFakPozArch),
            kKomunikatPiecStawek);

  // The fifth rate's line removed: four rates again, re-posted as before.
  BazyFaktura->bFakPozArch.last();
  driver.onMessage("Czy usunąć bieżącą pozycję faktury?", ui::mrYes, 1);
  // This deletion triggers a re-post of its own. The refused line had never reached the month or
  // the year, so posting the four rates again must give the old figures, with no trace of the 7 %
  // line.
  okno.UsunClick();
  EXPECT_EQ(przeszkodaFakturyArchiwum(BazyFaktura->bFakNagArch, BazyFaktura->bFakPozArch), "");
  po = ksiegiIArchiwum();
  EXPECT_EQ(po[0], przed[0]);
  EXPECT_EQ(po[1], przed[1]);
  EXPECT_EQ(po[4], przed[4]);
}

TEST_F(Archiwum, PrzeksiegowaniePrzerwanePolDrogiZostawiaKsiegiJakByly) {
  // A year table without the working month's row: the re-post fails after the line, the
  // header and the month row were written.
  {
    db::Table& rok = BazyKsiega->bRok;
    rok.open();
    // The missing year row is what makes the re-post fail, and it fails late, so there are earlier
    // writes to take back.
    rok.emptyTable();
    rok.close();
  }
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  // The snapshot comes after the year table was emptied; the state to return to includes that
  // empty table.
  const auto przed = ksiegiIArchiwum();
  iloscWDialogu("3");
  driver.onMessage("nie została zapisana", ui::mrOk, 1);
  okno.PoprawClick();
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  const std::string t = driver.messageTexts()[0];
  EXPECT_NE(t.find("Poprawka faktury Vat \"1/FV/2012\" nie została zapisana."), std::string::npos)
      << t;
  EXPECT_NE(t.find("sumy miesiąca w tabeli rocznej"), std::string::npos) << t;
  // The message lists the steps that were undone, which shows that the failure came after the
  // line, the header sums and the month row had been written.
  EXPECT_NE(t.find("Wycofano: poprawka pozycji faktury, sumy faktury w archiwum, wiersz faktury"),
            std::string::npos)
      << t;
  EXPECT_EQ(ksiegiIArchiwum(), przed);
  // Read from the window's current record, not from a snapshot: the cursor is still on the
  // corrected line and shows the old quantity of 2.
  EXPECT_EQ(BazyFaktura->bFakPozArch.fieldByName("ILOSCTOWAR").asCurrency(), c("2"));

  // A line added or deleted goes back the same way.
  driver.clearRecords();
  driver.onForm<TMagazyn_Szukaj>(
      [](TMagazyn_Szukaj& f) {
        ASSERT_TRUE(BazyFaktura->bMagazyn.locate("System_Tow", {db::Value(1LL)}));
        f.setModalResult(6);
      },
      1);
  iloscWDialogu("1");
  driver.onMessage("nie została zapisana", ui::mrOk, 1);
  okno.NowyClick();
  driver.onMessage("Czy usunąć bieżącą pozycję faktury?", ui::mrYes, 1);
  driver.onMessage("nie została zapisana", ui::mrOk, 1);
  okno.UsunClick();
  // One failure message for the added line, then the question and the failure message for the
  // deleted one.
  EXPECT_EQ(driver.messageTexts().size(), 3u);
  EXPECT_EQ(ksiegiIArchiwum(), przed);
  EXPECT_EQ(BazyFaktura->bFakPozArch.recordCount(), 1);
}

// Deleting an invoice must remove its header, lines, month row and open item, and take its amounts
// off the year row. Where a part does not exist, the deletion still goes through and a warning
// names what was not found. Invoice 9 was posted in another month, so January's row must not move.
TEST_F(Archiwum, UsuniecieFakturyCofaJejZaksiegowanie) {
  const struct {
    const char* nazwa;
    int faktura;
    std::vector<std::string> ostrzezenia;
    std::vector<Kwoty> zmianaRoku;
  } przypadki[] = {
      {"zwykła faktura",
       1,
       {},
       {{"Kwota_N22", "-20"}, {"Kwota_V22", "-4,6"}, {"Przychod1", "-20"}}},
      {"zaksięgowana w innym miesiącu", 9, {kNieMaWRejestrze}, {{"Kwota_N22", "0"}}},
      {"zapłacona gotówką, bez rozrachunku",
       7,
       {kNieMaRozrachunku},
       {{"Kwota_N22", "-100"}, {"Kwota_V22", "-23"}, {"Przychod1", "-100"}}},
  };
  TArchiwumFaktur_Przegladanie okno;
  // A running count, lowered by one in each case, as the deletions add up over the loop.
  int naglowkow = BazyFaktura->bFakNagArch.recordCount();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const Wiersz rokPrzed = styczen();
    const std::size_t wierszyMiesiaca = wiersze(BazyKsiega->bMiesiac).size();
    naFakture(p.faktura);
    const std::string pytanie = "Czy usunąć zaznaczoną w górnej tabeli Fakturę VAT   \"" +
                                std::to_string(p.faktura) + "/FV/2012\"  ?";
    driver.clearRecords();
    driver.onMessage(pytanie, ui::mrYes, 1);
    for (const std::string& o : p.ostrzezenia) driver.onMessage(o, ui::mrOk, 1);
    okno.KlawUsunClick();
    std::vector<std::string> oczekiwane = {pytanie};
    oczekiwane.insert(oczekiwane.end(), p.ostrzezenia.begin(), p.ostrzezenia.end());
    // Compares the whole list, so the order counts: the question comes first, a warning after it,
    // and an ordinary invoice raises nothing but the question.
    EXPECT_EQ(driver.messageTexts(), oczekiwane);
    EXPECT_EQ(driver.messages().front().defaultButton, ui::mrNo);

    EXPECT_EQ(BazyFaktura->bFakNagArch.recordCount(), --naglowkow);
    EXPECT_FALSE(BazyFaktura->bFakNagArch.locate("SYSTEM_NR", {db::Value(nr[p.faktura])}));
    EXPECT_TRUE(wierszFaktury(BazyKsiega->bMiesiac, p.faktura).empty());
    EXPECT_TRUE(wierszFaktury(BazyFaktura->bRozrachunki, p.faktura).empty());
    // Invoice 9 has no row in the working month, so there the number of month rows must stay the
    // same; without this check a deletion that took someone else's row would go unseen.
    const bool bylWiersz = p.faktura != 9;
    EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size(), wierszyMiesiaca - (bylWiersz ? 1 : 0));
    const Wiersz rok = styczen();
    for (const Kwoty& k : p.zmianaRoku)
      EXPECT_EQ(kw(rok, k.pole) - kw(rokPrzed, k.pole), c(k.kwota)) << k.pole;
  }
  // The lines went with their invoices.
  db::Table& poz = BazyFaktura->bFakPozArch;
  // Lines left behind by a deleted invoice would be invisible through the link, as no header leads
  // to them any more, so the table is read unlinked.
  poz.close();
  poz.clearMasterSource();
  for (const Wiersz& w : wiersze(poz))
    for (int f : {1, 7, 9}) EXPECT_NE(w.at("System_Nr"), std::to_string(nr[f]));
  poz.setMasterSource(&BazyFaktura->dsFakNagArch, "SYSTEM_NR", "SYSTEM_NR");
  poz.open();
  // "Nie": nothing happens.
  naFakture(2);
  const auto przed = ksiegiIArchiwum();
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrNo, 1);
  okno.KlawUsunClick();
  EXPECT_EQ(ksiegiIArchiwum(), przed);
}

// A month row the ledger editor changed after the posting (taken out of the ledger, or moved
// into the purchase register) takes off the year row what it gives to it now, by the year-row
// rule, not the amounts the invoice gave when it was posted.
TEST_F(Archiwum, UsuniecieFakturyZmienionejWKsiedzeCofaJejObecnyWklad) {
  // Invoice 1 with "_" in Rejestr_KP still counts in the VAT sums but no longer in the income, so
  // its deletion takes 20 and 4,6 off and leaves Przychod1 alone. Invoice 11 moved to register "Z"
  // counts against the sales VAT sums, so its deletion gives 50 and 11,5 back, while its income of
  // 50 is still taken off.
  const struct {
    const char* nazwa;
    int faktura;
    const char* pole;
    const char* wartosc;
    std::vector<Kwoty> zmianaRoku;
  } przypadki[] = {
      {"wyjęta z księgi",
       1,
       "Rejestr_KP",
       "_",
       {{"Kwota_N22", "-20"}, {"Kwota_V22", "-4,6"}, {"Przychod1", "0"}}},
      {"przeniesiona do rejestru zakupów",
       11,
       "Rejestr_SZ",
       "Z",
       {{"Kwota_N22", "50"}, {"Kwota_V22", "11,5"}, {"Przychod1", "-50"}}},
  };
  TArchiwumFaktur_Przegladanie okno;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The ledger editor's change: the year row by differences.
    db::Table& m = BazyKsiega->bMiesiac;
    db::Table& rok = BazyKsiega->bRok;
    m.open();
    rok.open();
    rok.first();
    ASSERT_TRUE(m.locate("System_Nr", {db::Value(nr[p.faktura])}));
    RoznicaSumMiesiaca roznica;
    // The row's contribution is subtracted before the edit and added after it, and the difference
    // is written to the year row. For invoice 11, Kwota_N22 loses 50 and then gets -50, a move of
    // -100; swapping the edit and either step would lose half of that.
    roznica.odejmij(m);
    m.edit();
    m.fieldByName(p.pole).setAsString(p.wartosc);
    m.post();
    roznica.dodaj(m);
    roznica.zapisz(rok);
    m.close();
    rok.close();

    // Taken after the ledger change, so the differences below measure the deletion alone.
    const Wiersz rokPrzed = styczen();
    naFakture(p.faktura);
    driver.clearRecords();
    driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
    okno.KlawUsunClick();
    EXPECT_EQ(driver.messageTexts().size(), 1u);
    EXPECT_TRUE(wierszFaktury(BazyKsiega->bMiesiac, p.faktura).empty());
    const Wiersz rokPo = styczen();
    for (const Kwoty& k : p.zmianaRoku)
      EXPECT_EQ(kw(rokPo, k.pole) - kw(rokPrzed, k.pole), c(k.kwota)) << k.pole;
  }
}

TEST_F(Archiwum, UsuniecieNieudanePolDrogiZostawiaKsiegiJakByly) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  const auto przed = ksiegiIArchiwum();
  // Another workstation holds the invoice's header: the deletion waits for it (bounded) and
  // stops before it changed anything.
  db::Table inny("inny");
  // A second table object on the same file plays the other workstation; its open edit is what
  // holds the header record.
  inny.setFolder(BazyFaktura->bFakNagArch.folder());
  inny.setTableName(BazyFaktura->bFakNagArch.tableName());
  inny.open();
  ASSERT_TRUE(inny.locate("SYSTEM_NR", {db::Value(nr[1])}));
  inny.edit();
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
  driver.onMessage("nie została usunięta", ui::mrOk, 1);
  okno.KlawUsunClick();
  // The edit is given up before the snapshot below, so the held record is left exactly as it was.
  inny.cancel();
  inny.close();
  ASSERT_EQ(driver.messageTexts().size(), 2u);
  const std::string t = driver.messageTexts()[1];
  EXPECT_NE(t.find("Faktura Vat \"1/FV/2012\" nie została usunięta."), std::string::npos) << t;
  EXPECT_NE(t.find("Nie udało się zapisać: nagłówek faktury w archiwum."), std::string::npos) << t;
  EXPECT_NE(t.find("Nic nie zostało zmienione."), std::string::npos) << t;
  EXPECT_EQ(ksiegiIArchiwum(), przed);
}

TEST_F(Archiwum, TabeleKsiagZajeteNicNieZmieniaja) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  const auto przed = ksiegiIArchiwum();
  // A whole-table rewrite elsewhere holds the open items.
  db::Table inny("inny");
  inny.setFolder(BazyFaktura->bRozrachunki.folder());
  inny.setTableName(BazyFaktura->bRozrachunki.tableName());
  // Has to be set before the table is opened, as it decides how the file is opened.
  inny.setExclusive(true);
  inny.open();
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
  driver.onMessage(kTabeleKsiegNiedostepne, ui::mrOk, 1);
  okno.KlawUsunClick();
  iloscWDialogu("5");
  driver.onMessage(kTabeleKsiegNiedostepne, ui::mrOk, 1);
  okno.PoprawClick();
  // The snapshot reads the open items too, so the exclusive hold must end before the comparison.
  inny.close();
  EXPECT_EQ(driver.messageTexts().size(), 3u);
  // The line was already changed in the dialog when the tables proved unavailable, so this message
  // must also say that the correction was withdrawn; a refused deletion had nothing to withdraw.
  EXPECT_NE(driver.messageTexts().back().find("Poprawka pozycji faktury została wycofana."),
            std::string::npos);
  EXPECT_EQ(ksiegiIArchiwum(), przed);
}

TEST_F(Archiwum, TabeleKsiagUszkodzoneNazwaneBezProsbyOPowtorzenie) {
  TArchiwumFaktur_Przegladanie okno;
  naFakture(1);
  const auto przed = ksiegiIArchiwum();
  // The open items' file damaged: the deletion and the line correction name it, and neither
  // asks for a retry that could not mend it.
  const std::string plik = BazyFaktura->bRozrachunki.path();
  // The file is about to be overwritten behind the table's back, which makes sense only while the
  // table is closed.
  ASSERT_FALSE(BazyFaktura->bRozrachunki.active());
  const std::string tresc = core::readFile(plik);
  core::writeFile(plik, "to nie jest tabela");
  const std::string uszkodzony = "Plik  " + core::fileNameOf(plik) +
                                 "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z "
                                 "kopii bezpieczeństwa.";
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
  // One fragment answers both messages, from the deletion and from the correction; their full
  // texts are compared below, where the correction's has one more sentence.
  driver.onMessage("jest uszkodzony", ui::mrOk, 2);
  okno.KlawUsunClick();
  iloscWDialogu("5");
  okno.PoprawClick();
  auto teksty = driver.messageTexts();
  ASSERT_EQ(teksty.size(), 3u);
  EXPECT_EQ(teksty[1], uszkodzony);
  EXPECT_EQ(teksty[2], uszkodzony + "\nPoprawka pozycji faktury została wycofana.");
  // The original bytes go back before the snapshot, which could not read the damaged file.
  core::writeFile(plik, tresc);
  EXPECT_EQ(ksiegiIArchiwum(), przed);

  // A year table without the working month's row fails inside the change: put back, and
  // named by its cause.
  {
    db::Table& rok = BazyKsiega->bRok;
    rok.open();
    rok.emptyTable();
    rok.close();
  }
  driver.clearRecords();
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
  driver.onMessage("nie została", ui::mrOk, 2);
  okno.KlawUsunClick();
  iloscWDialogu("5");
  okno.PoprawClick();
  teksty = driver.messageTexts();
  ASSERT_EQ(teksty.size(), 3u);
  const std::string rok = "\nBłąd odczytu:  " + BazyKsiega->bRok.tableName();
  // The deletion fails before it has changed anything and the correction after it has, hence the
  // two different sentences; both end with the same cause, a read error naming the year table.
  EXPECT_NE(teksty[1].find("Nic nie zostało zmienione." + rok), std::string::npos) << teksty[1];
  EXPECT_NE(teksty[2].find("Księgi i archiwum faktur są takie jak przedtem." + rok),
            std::string::npos)
      << teksty[2];
  for (const std::string& t : teksty) EXPECT_EQ(t.find("Powtórz"), std::string::npos) << t;
}

// The counterpart of the exclusive hold: tables merely open elsewhere, even with a row being
// edited, must not stop a correction or a deletion.
TEST_F(Archiwum, KsiegiOtwarteNaInnymStanowiskuNieWstrzymujaZmian) {
  TArchiwumFaktur_Przegladanie okno;
  // Another workstation has the month, the year and the open items open, as their grids do,
  // and edits a row of another document.
  db::Table mies("mies"), rok("rok"), roz("roz");
  for (auto [t, wzor] :
       {std::pair{&mies, &BazyKsiega->bMiesiac}, std::pair{&rok, &BazyKsiega->bRok},
        std::pair{&roz, &BazyFaktura->bRozrachunki}}) {
    t->setFolder(wzor->folder());
    t->setTableName(wzor->tableName());
    t->open();
  }
  ASSERT_TRUE(roz.locate("SYSTEM_NR", {db::Value(nr[3])}));
  // Holds the open item of invoice 3 until the end of the test, while the changes below touch
  // invoices 2 and 1. Had the edited row belonged to one of those, the test would be about a
  // record conflict instead.
  roz.edit();
  naFakture(2);
  iloscWDialogu("2");
  okno.PoprawClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(wierszFaktury(BazyKsiega->bMiesiac, 2).at("Kwota_N7"), "200");
  naFakture(1);
  driver.onMessage("Czy usunąć zaznaczoną", ui::mrYes, 1);
  okno.KlawUsunClick();
  EXPECT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_TRUE(wierszFaktury(BazyKsiega->bMiesiac, 1).empty());
  EXPECT_TRUE(wierszFaktury(BazyFaktura->bRozrachunki, 1).empty());
  roz.cancel();
}

}  // namespace
}  // namespace faktury_test
