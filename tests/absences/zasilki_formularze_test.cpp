// The sickness grid and edit form through the forms test driver: a new entry computed from
// the payroll lists and written into the time card, the leave overlap, edits accepted or
// cancelled, deletion, the printouts and the spreadsheet, and their screenshots.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <type_traits>

#include "absences/karty_czasu.h"
#include "absences/lZ_dZasi.h"
#include "absences/lZ_eZasi.h"
#include "absences/lZ_gZasi.h"
#include "app/xD_sData.h"
#include "data/GBazyZus.h"
#include "firma_kart.h"
#include "fixtures/arkusz_xlrd.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace karty_test::zasilki_formularze_test {
namespace {

using core::Date;

// Pads the month to two digits, since LpMiesiac holds text such as "07" and an unpadded "7" would
// be a different string.
std::string mm(int m) {
  return m < 10 ? "0" + std::to_string(m) : std::to_string(m);
}

// The payer paying the benefits itself with a six-month base of component 001, a person with
// a full time card for July 2012 (8 hours a day on the 2nd .. 13th), six basic lists of
// 3000,00 with 411,30 of contributions, and a leave of 8 .. 16 July.
void wypelnijFirme(FirmaKart& f) {
  f.ustawDawce("N", "P", "N");
  TBazyLista& b = *BazyLista;
  b.bDawca.open();
  b.bDawca.edit();
  // These settings drive the expected results: the base covers MceZasilek = 6 months, and
  // DniL4Praco = 33 is the limit quoted in the refusal that LimitDniPracodawcyWymagaDwochCzesci
  // waits for.
  b.bDawca.fieldByName("MceZasilek").setAsInteger(6);
  b.bDawca.fieldByName("Lista001Z1").setAsString("T");
  b.bDawca.fieldByName("CzyWyplaca").setAsString("T");
  b.bDawca.fieldByName("DniL4Praco").setAsInteger(33);
  b.bDawca.fieldByName("DniL4Pra50").setAsInteger(14);
  b.bDawca.post();
  b.bDawca.close();
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
  b.bBiorca.close();
  b.bListaPlac.open();
  // January to June are the six months before the working month of July. Contributions are 292,80
  // + 45 + 73,50 = 411,30, so a month enters the base as 3000 - 411,30 = 2588,70; as the six
  // months are equal, that is also the average.
  for (int m = 1; m <= 6; ++m) {
    db::Table& l = b.bListaPlac;
    l.append();
    l.fieldByName("LpTypListy").setAsString("LP");
    l.fieldByName("LpRok").setAsString("2012");
    l.fieldByName("LpMiesiac").setAsString(mm(m));
    l.fieldByName("NrPracowni").setAsInteger(1);
    l.fieldByName("DniRobocze").setAsInteger(21);
    l.fieldByName("Lista001M4").setAsCurrency(zl("3000"));
    l.fieldByName("Lista012M4").setAsCurrency(zl("3000"));
    l.fieldByName("Ubezp001M4").setAsCurrency(zl("292,80"));
    l.fieldByName("Ubezp002M4").setAsCurrency(zl("45"));
    l.fieldByName("Ubezp003M4").setAsCurrency(zl("73,50"));
    l.post();
  }
  b.bListaPlac.close();
  db::Table& k = b.bCzasPracy;
  k.open();
  k.append();
  k.fieldByName("LpRok").setAsString("2012");
  k.fieldByName("LpMiesiac").setAsString("07");
  k.fieldByName("NrPracowni").setAsInteger(1);
  // The 7th and 8th of July 2012 are a weekend, yet they get planned hours too. This is why a
  // sickness of 2 .. 11 July counts ten working days out of ten.
  for (int d = 2; d <= 13; ++d) {
    k.fieldByName("Plann_" + dzienKarty(d)).setAsCurrency(zl("8"));
    k.fieldByName("Praca_" + dzienKarty(d)).setAsCurrency(zl("8"));
  }
  // The _00 fields are totals stored beside the days, so they have to change together with the
  // loop above: 12 days x 8 hours = 96.
  k.fieldByName("Plann_00").setAsCurrency(zl("96"));
  k.fieldByName("Praca_00").setAsCurrency(zl("96"));
  k.post();
  k.close();
  b.bUrlopy.open();
  b.bUrlopy.append();
  b.bUrlopy.fieldByName("NrPracowni").setAsInteger(1);
  b.bUrlopy.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, 8));
  b.bUrlopy.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 16));
  b.bUrlopy.post();
  b.bUrlopy.close();
}

// Holds the sickness grid of one person, built over open tables but not run as a dialog. Tests
// call its button handlers directly, and the edit form these open is answered by a handler
// registered with the driver. The tables are the global ones in BazyLista, so a test and the form
// work on the same current record.
class Zasilki : public Karty {
 protected:
  Zasilki() : Karty() {}
  void SetUp() override {
    // The sample data lie around July 2012, so the working month is fixed there first; the
    // printouts take their date range from it as well.
    MKsiega().okresRoboczy = core::Period::month(2012, 7);
    wypelnijFirme(firma);
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    b.bBiorca.first();
    // Index and filter are set before the table opens. With the filter on person 1, recordCount()
    // in the tests counts that person's entries.
    b.bZasilki.setIndexName("IodZasilek");
    b.bZasilki.setFilter("NrPracowni=1");
    b.bZasilki.setFiltered(true);
    b.bZasilki.open();
    b.bZasilkiKod.open();
    okno = std::make_unique<TTabela_ZasilkowChorobowych>();
    // The window is built but not shown, so the two passes that compute its totals are started by
    // hand.
    okno->obliczZasilkiWgKodow(1);
    okno->obliczZasilkiWgKodow(2);
  }
  void TearDown() override {
    // The window goes first, while the tables it works on are still open.
    okno.reset();
    for (db::Table* t : {&BazyLista->bZasilki, &BazyLista->bBiorca, &BazyLista->bZasilkiKod})
      t->close();
  }
  // A new entry of `od` .. `doDnia` July 2012, computed and accepted (or cancelled).
  void nowy(int od, int doDnia, bool przyjmij = true) {
    // The handler has to be registered before KlawNowyClick(), because that call opens the edit
    // form and comes back once the handler has closed it. The final 1 limits the handler to one
    // form, so that a later call can bring its own dates.
    driver.onForm<TEdycja_ZasilkowChorobowych>(
        [=](TEdycja_ZasilkowChorobowych& f) {
          db::Table& z = BazyLista->bZasilki;
          z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, od));
          z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, doDnia));
          // Dates written straight into the record bypass the edit box, so its exit handler is
          // called by hand. It derives the day counts and the payroll month from the dates, and
          // must therefore run before the computation.
          f.DBEdit1Exit();
          f.KlawObliczClick();
          (przyjmij ? f.KlawZatwierdz : f.KlawRezygnuj)->click();
        },
        1);
    okno->KlawNowyClick();
  }
  // Opens the card table for one read and closes it again, so it is not left open between checks.
  // Taking the first row is enough because wypelnijFirme() stores a single card.
  static std::string karta(const std::string& pole) {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.first();
    const std::string w = core::trim(k.fieldByName(pole).asString());
    k.close();
    return w;
  }
  static core::Currency godziny(const std::string& pole) {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.first();
    const core::Currency w = k.fieldByName(pole).asCurrency();
    k.close();
    return w;
  }
  static std::string symbole() {
    std::string s;
    for (int d = 1; d <= 14; ++d) {
      const std::string x = karta("NieSb_" + dzienKarty(d));
      s += x.empty() ? "." : x.substr(0, 1);
    }
    return s;
  }
  static db::Table& wpis() { return BazyLista->bZasilki; }
  static core::Currency kwota(const char* pole) { return wpis().fieldByName(pole).asCurrency(); }
  std::unique_ptr<TTabela_ZasilkowChorobowych> okno;
};

TEST_F(Zasilki, NowyWpisZPodstawaKwotamiIKarta) {
  nowy(2, 11);
  ASSERT_EQ(wpis().recordCount(), 1);
  wpis().first();
  EXPECT_EQ(core::trim(wpis().fieldByName("KodZasilku").asString()), "0");
  EXPECT_EQ(core::trim(wpis().fieldByName("KodPrzerwy").asString()), "331");
  EXPECT_EQ(wpis().fieldByName("DniZasilek").asInteger(), 10);
  EXPECT_EQ(wpis().fieldByName("DniZasRobo").asInteger(), 10);
  EXPECT_EQ(core::trim(wpis().fieldByName("LpMiesiac").asString()), "07");
  // The amounts follow from the average: 80 % of 2588,70 is 2070,96, a thirtieth of that is 69,03,
  // and ten days give 690,30. The tax of 124,30 then leaves 566,00.
  EXPECT_EQ(kwota("LpSred6Mcy"), zl("2588,70"));
  EXPECT_EQ(kwota("JedenDzien"), zl("69,03"));
  EXPECT_EQ(kwota("KL4Wyplaty"), zl("690,30"));
  EXPECT_EQ(kwota("KL4Podatek"), zl("124,30"));
  EXPECT_EQ(kwota("KL4Zasilek"), zl("566,00"));
  EXPECT_EQ(wpis().fieldByName("DataOd6Mcy").asDate(), Date::fromYmd(2012, 1, 1));
  EXPECT_EQ(wpis().fieldByName("DataDo6Mcy").asDate(), Date::fromYmd(2012, 6, 30));
  EXPECT_EQ(core::trim(wpis().fieldByName("Nazwisko_0").asString()), "KOWALSKI_1");
  EXPECT_EQ(core::trim(wpis().fieldByName("Zas6_McUtw").asString()), "06");
  EXPECT_EQ(symbole(), ".WWWWWWWWWW...");
  // Ten marked days lose 8 hours apiece, so 96 - 80 = 16 hours of work remain on the card.
  EXPECT_EQ(godziny("Praca_00"), zl("16"));
  // The grid's totals and the first day the leave (8 .. 16) shares with the sickness.
  EXPECT_EQ(ui::ss(okno->DniKodu[0]->text()), "10 dni");
  EXPECT_EQ(ui::ss(okno->DniKodu[1]->text()), "0 dni");
  EXPECT_EQ(ui::ss(okno->DniKodu[5]->text()), "");
  EXPECT_EQ(ui::ss(okno->DniNieprzerwane->text()), "10 dni");
  EXPECT_EQ(ui::ss(okno->Komunikat->text()),
            "W \"Tabeli urlopów\" jest data 08-07-2012. Sprawdź ...");

  // The next day continues it: the base is taken over, the codes follow the used days.
  nowy(12, 13);
  ASSERT_EQ(wpis().recordCount(), 2);
  wpis().last();
  EXPECT_EQ(core::trim(wpis().fieldByName("KodZasilku").asString()), "0");
  EXPECT_EQ(kwota("LpSred6Mcy"), zl("2588,70"));
  // Two more days at 69,03 make 138,06, and the unbroken run grows to 10 + 2 = 12 days. The leave
  // overlap is now reported from the 12th: the check looks at the days of this entry, not at the
  // whole run, which would give the 8th again.
  EXPECT_EQ(kwota("KL4Wyplaty"), zl("138,06"));
  EXPECT_EQ(ui::ss(okno->DniNieprzerwane->text()), "12 dni");
  EXPECT_EQ(ui::ss(okno->Komunikat->text()),
            "W \"Tabeli urlopów\" jest data 12-07-2012. Sprawdź ...");
}

// The entry is computed before it is given up, so the test shows that neither the computation nor
// the appended record reaches the stored data until the form is accepted.
TEST_F(Zasilki, RezygnacjaZNowegoNieZmieniaKarty) {
  nowy(2, 11, false);
  EXPECT_EQ(wpis().recordCount(), 0);
  EXPECT_EQ(symbole(), "..............");
  EXPECT_EQ(godziny("Praca_00"), zl("96"));
}

TEST_F(Zasilki, ZmianaPrzyjetaLubOdrzucona) {
  nowy(2, 11);
  wpis().first();
  // Cancelling an edit whose dates were changed leaves the card marked for the old dates.
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [](TEdycja_ZasilkowChorobowych& f) {
        BazyLista->bZasilki.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 4));
        f.DBEdit1Exit();
        f.KlawRezygnuj->click();
      },
      1);
  okno->KlawPoprawClick();
  wpis().first();
  EXPECT_EQ(wpis().fieldByName("DataDoDnia").asDate(), Date::fromYmd(2012, 7, 11));
  EXPECT_EQ(symbole(), ".WWWWWWWWWW...");

  // Accepted without " &Oblicz": the entry keeps its own base dates; the card follows the
  // new dates.
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [](TEdycja_ZasilkowChorobowych& f) {
        BazyLista->bZasilki.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 4));
        f.DBEdit1Exit();
        f.KlawZatwierdz->click();
      },
      1);
  okno->KlawPoprawClick();
  wpis().first();
  EXPECT_EQ(wpis().fieldByName("DataDoDnia").asDate(), Date::fromYmd(2012, 7, 4));
  EXPECT_EQ(wpis().fieldByName("DataOd6Mcy").asDate(), Date::fromYmd(2012, 1, 1));
  EXPECT_EQ(wpis().fieldByName("DataDo6Mcy").asDate(), Date::fromYmd(2012, 6, 30));
  // Shortening an entry has to release days as well as mark them: 2 .. 4 stay sick, and the marks
  // on 5 .. 11 are gone.
  EXPECT_EQ(symbole(), ".WWW..........");

  // Deleting gives the card its plan back.
  driver.onMessage("Czy usunąć bieżący rekord?", ui::mrYes);
  okno->KlawUsunClick();
  EXPECT_EQ(wpis().recordCount(), 0);
  EXPECT_EQ(symbole(), "..............");
  EXPECT_EQ(godziny("Praca_00"), zl("96"));
  EXPECT_EQ(ui::ss(okno->DniNieprzerwane->text()), "0 dni");
}

// A start on the 11th collides with a sickness ending on the 11th, so a new one has to begin at
// least a day later. The user is first asked whether to go on, and the No given here is followed
// by the error message.
TEST_F(Zasilki, PoczatekNieDalszyNizKoniecPoprzedniegoPyta) {
  nowy(2, 11);
  driver.onMessage("Czy, pomimo to, wprowadzić nowy wpis", ui::mrNo, 1);
  driver.onMessage("Wprowadzona data początku zwolnienia lekarskiego jest mniejsza", ui::mrOk, 1);
  nowy(11, 13, false);
  EXPECT_EQ(wpis().recordCount(), 1);
  const std::vector<std::string> m = driver.messageTexts();
  // Two messages are required before indexing, since m.size() - 2 is unsigned and would wrap round
  // to a huge number on a shorter list. The rfind(text, 0) below gives 0 when the message begins
  // with that text.
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2].rfind("Data końca poprzedniego zwolnienia lekarskiego jest większa", 0),
            0u);
  EXPECT_EQ(m.back(),
            "Wprowadzona data początku zwolnienia lekarskiego jest mniejsza lub równa dacie końca "
            "poprzedniego zwolnienia lekarskiego!");
}

TEST_F(Zasilki, LimitDniPracodawcyWymagaDwochCzesci) {
  // 30 of 33 employer-paid days used this year: a new 10-day absence gets code "0" and is
  // refused by " &Oblicz".
  std::string komunikat;
  // The used days are planted in the grid's label, from which the limit check takes them, so no
  // thirty days of entries have to be stored. 30 + 10 = 40 is above the limit of 33.
  okno->DniKodu[0]->setText(ui::qs("30 dni"));
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [&](TEdycja_ZasilkowChorobowych& f) {
        db::Table& z = BazyLista->bZasilki;
        z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, 2));
        z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 11));
        f.DBEdit1Exit();
        f.KlawObliczClick();
        // The text is copied inside the handler, while the form is still open, and checked after
        // KlawNowyClick() has returned.
        komunikat = ui::ss(f.Komunikat->text());
        f.KlawRezygnuj->click();
      },
      1);
  okno->KlawNowyClick();
  EXPECT_EQ(komunikat, "Zwolnienie przekracza 33 dni.  Wprowadź w dwóch częściach!");
}

// Runs on the plain Karty fixture, with the tables closed, because the menu command opens them
// itself. The last checks make sure that it leaves them closed and the sickness table unfiltered.
TEST_F(Karty, KartotekaZMenuDlaKolejnychOsob) {
  wypelnijFirme(firma);
  int pokazane = 0;
  std::string podpis;
  // The picker is accepted twice and then cancelled, in the order of registration. Just one person
  // is stored, so both rounds lead to the same grid caption.
  driver.onForm<TSzukaj_Pracownikow>(ui::mrOk, 2);
  driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel);
  driver.onForm<TTabela_ZasilkowChorobowych>([&](TTabela_ZasilkowChorobowych& t) {
    ++pokazane;
    podpis = ui::ss(t.windowTitle());
    t.setModalResult(ui::mrCancel);
  });
  mKartotekaZasilkowClick();
  // The picker comes back after each grid until it is cancelled.
  EXPECT_EQ(pokazane, 2);
  EXPECT_EQ(podpis, "KOWALSKI Jan  Tabela z informacjami o chorobie i wypłaconych zasiłkach.");
  EXPECT_FALSE(BazyLista->bZasilki.active());
  EXPECT_FALSE(BazyLista->bZasilki.filtered());
  EXPECT_FALSE(BazyLista->bBiorca.active());
}

// At 100 % a day is worth 2588,70 / 30 = 86,29, and ten days give 862,90. Code 4 has no daily
// amount: its 520 is the payer's SWIADCENIE. With CzyWyplaca = "N" the ZUS message takes the place
// of the other text; the amounts of code 2 then drop to zero, while code 4 keeps its 520.
TEST_F(Zasilki, KwotyWedlugKoduIPlatnika) {
  struct Przypadek {
    const char* kod;
    const char* czyWyplaca;
    const char* jedenDzien;
    const char* wyplata;
    const char* komunikat;
  } przypadki[] = {
      {"2", "T", "86,29", "862,90", ""},
      {"2", "N", "0", "0", "Zasiłek płatny przez ZUS!"},
      // Parental leave keeps its base (none yet): the minimum-wage warning shows.
      {"4", "T", "0", "520",
       "Kwota \"średniej\" wg płacy minimalnej wynosi :  1294,35 zł.  Popraw ..."},
      {"4", "N", "0", "520", "Zasiłek płatny przez ZUS!"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.kod) + c.czyWyplaca);
    TBazyLista& b = *BazyLista;
    // The payer's settings are stored and the table closed before the form opens. The handler ends
    // by cancelling, so no entry is left behind and the next case starts from an empty sickness
    // table.
    b.bDawca.open();
    b.bDawca.edit();
    b.bDawca.fieldByName("CzyWyplaca").setAsString(c.czyWyplaca);
    b.bDawca.fieldByName("SWIADCENIE").setAsCurrency(zl("520"));
    b.bDawca.post();
    b.bDawca.close();
    std::string komunikat;
    driver.onForm<TEdycja_ZasilkowChorobowych>(
        [&](TEdycja_ZasilkowChorobowych& f) {
          db::Table& z = BazyLista->bZasilki;
          z.fieldByName("KodZasilku").setAsString(c.kod);
          // The benefit code is written past its control too, so the handler for closing the list
          // is called by hand to apply the new code.
          f.DBLookupComboBox1CloseUp();
          z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, 2));
          z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 11));
          f.DBEdit1Exit();
          f.KlawObliczClick();
          komunikat = ui::ss(f.Komunikat1->text());
          EXPECT_EQ(z.fieldByName("JedenDzien").asCurrency(), zl(c.jedenDzien));
          EXPECT_EQ(z.fieldByName("KL4Wyplaty").asCurrency(), zl(c.wyplata));
          EXPECT_EQ(z.fieldByName("ProcentZas").asCurrency(), zl("100"));
          f.KlawRezygnuj->click();
        },
        1);
    okno->KlawNowyClick();
    EXPECT_EQ(komunikat, c.komunikat);
  }
}

// The low-average warning goes once the average is corrected up to the floor, and comes back
// with the floor's amount when the average is set below it again.
TEST_F(Zasilki, OstrzezenieOPlacyMinimalnejZaPodstawaPoprawiona) {
  TBazyLista& b = *BazyLista;
  b.bDawca.open();
  b.bDawca.edit();
  b.bDawca.fieldByName("CzyWyplaca").setAsString("T");
  b.bDawca.fieldByName("SWIADCENIE").setAsCurrency(zl("520"));
  b.bDawca.post();
  b.bDawca.close();
  std::vector<std::string> komunikaty;
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [&](TEdycja_ZasilkowChorobowych& f) {
        db::Table& z = BazyLista->bZasilki;
        z.fieldByName("KodZasilku").setAsString("4");
        f.DBLookupComboBox1CloseUp();
        z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, 2));
        z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 11));
        f.DBEdit1Exit();
        f.KlawObliczClick();
        komunikaty.push_back(ui::ss(f.Komunikat1->text()));
        // The floor itself is accepted and one grosz less is not: 1294,35 clears the text, 1294,34
        // brings it back. DBEdit9Exit() repeats the check without a new computation.
        for (const char* srednia : {"1294,35", "1294,34"}) {
          z.fieldByName("LpSred6Mcy").setAsCurrency(zl(srednia));
          f.DBEdit9Exit();
          komunikaty.push_back(ui::ss(f.Komunikat1->text()));
        }
        f.KlawRezygnuj->click();
      },
      1);
  okno->KlawNowyClick();
  const std::string ostrzezenie =
      "Kwota \"średniej\" wg płacy minimalnej wynosi :  1294,35 zł.  Popraw ...";
  // Three snapshots are compared in order: after a computation that found no base, at the floor,
  // and just below it.
  EXPECT_EQ(komunikaty, (std::vector<std::string>{ostrzezenie, "", ostrzezenie}));
}

TEST_F(Zasilki, BezKartyDniZKalendarzaPrzezMiesiace) {
  TBazyLista& b = *BazyLista;
  // SetUp() left this table open on the person, so it can be edited at once. Czas_Pracy = "N"
  // makes the day count come from the calendar instead of the time card, and WymPracyC2 = "2"
  // halves the eight-hour day.
  b.bBiorca.edit();
  b.bBiorca.fieldByName("Czas_Pracy").setAsString("N");
  b.bBiorca.fieldByName("WymPracyC2").setAsString("2");
  b.bBiorca.post();
  // Starting from -1 means that a handler which did not run cannot be mistaken for a result.
  int dni = -1;
  core::Currency godziny;
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [&](TEdycja_ZasilkowChorobowych& f) {
        db::Table& z = BazyLista->bZasilki;
        z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 1, 30));
        z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 2, 3));
        f.DBEdit1Exit();
        dni = static_cast<int>(z.fieldByName("DniZasRobo").asInteger());
        godziny = z.fieldByName("GodZasRobo").asCurrency();
        EXPECT_EQ(core::trim(z.fieldByName("LpMiesiac").asString()), "02");
        f.KlawRezygnuj->click();
      },
      1);
  okno->KlawNowyClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  // 30 January to 3 February 2012 runs from Monday to Friday: two days of January and three of
  // February make 5, and at 4 hours a day 20. The payroll month is that of the last day, hence the
  // "02" checked in the handler.
  EXPECT_EQ(dni, 5);
  EXPECT_EQ(godziny, zl("20"));
}

// The base of an incapacity that began in January 2015 and is settled in February: the twelve
// months before January (2014, 4 000,00 a month less 13,71 % of contributions = 3 451,60), not
// those before February, which would take January's raise to 5 000,00 (3 523,51).
TEST_F(Zasilki, PodstawaZaMiesiacPowstaniaNiezdolnosci) {
  TBazyLista& b = *BazyLista;
  b.bBiorca.edit();
  b.bBiorca.fieldByName("Czas_Pracy").setAsString("N");
  b.bBiorca.post();
  b.bDawca.open();
  b.bDawca.edit();
  b.bDawca.fieldByName("MceZasilek").setAsInteger(12);
  b.bDawca.post();
  b.bDawca.close();
  // Adds one basic list to the payroll table of the given year. It works through a Table of its
  // own, so the shared bListaPlac keeps its file name and position.
  auto lista = [&](int rok, int miesiac, const char* brutto, const char* emerytalna,
                   const char* rentowa, const char* chorobowa) {
    db::Table t;
    t.setFolder(b.bListaPlac.folder());
    const std::string plik = "LpMc" + std::to_string(rok) + ".dbf";
    t.setTableName(plik);
    // The table is created on the first call for a year; later calls find the file and append to
    // it, which is how the twelve months of 2014 end up together.
    if (!core::fileExistsIgnoreCase(b.bListaPlac.folder(), plik)) utworzListePlac(t, plik);
    t.open();
    t.append();
    t.fieldByName("LpTypListy").setAsString("LP");
    t.fieldByName("LpRok").setAsString(std::to_string(rok));
    t.fieldByName("LpMiesiac").setAsString(mm(miesiac));
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("DniRobocze").setAsInteger(20);
    t.fieldByName("Lista001M4").setAsCurrency(zl(brutto));
    t.fieldByName("Lista012M4").setAsCurrency(zl(brutto));
    t.fieldByName("Ubezp001M4").setAsCurrency(zl(emerytalna));
    t.fieldByName("Ubezp002M4").setAsCurrency(zl(rentowa));
    t.fieldByName("Ubezp003M4").setAsCurrency(zl(chorobowa));
    t.post();
    t.close();
  };
  // 390,40 + 60 + 98 = 548,40, which leaves 3451,60 of 4000. January 2015 leaves 4314,50; with it
  // the average would be (11 x 3451,60 + 4314,50) / 12 = 3523,51, so the expected value tells the
  // two periods apart.
  for (int m = 1; m <= 12; ++m) lista(2014, m, "4000", "390,40", "60", "98");
  lista(2015, 1, "5000", "488", "75", "122,50");
  core::Currency srednia;
  std::string miesiacListy;
  Date odBazy, doBazy;
  driver.onForm<TEdycja_ZasilkowChorobowych>(
      [&](TEdycja_ZasilkowChorobowych& f) {
        db::Table& z = BazyLista->bZasilki;
        z.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2015, 1, 26));
        z.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2015, 2, 6));
        f.DBEdit1Exit();
        f.KlawObliczClick();
        miesiacListy = core::trim(z.fieldByName("LpMiesiac").asString());
        srednia = z.fieldByName("LpSred6Mcy").asCurrency();
        f.KlawZatwierdz->click();
      },
      1);
  okno->KlawNowyClick();
  ASSERT_EQ(wpis().recordCount(), 1);
  wpis().first();
  odBazy = wpis().fieldByName("DataOd6Mcy").asDate();
  doBazy = wpis().fieldByName("DataDo6Mcy").asDate();
  // The payroll month is February although the base ends in December: the month of settlement
  // follows the last day of the absence, the base its first day.
  EXPECT_EQ(miesiacListy, "02");
  EXPECT_EQ(srednia, zl("3451,60"));
  EXPECT_EQ(odBazy, Date::fromYmd(2014, 1, 1));
  EXPECT_EQ(doBazy, Date::fromYmd(2014, 12, 31));
}

// Collects printouts instead of showing them: the preview device is replaced by one that prepares
// the report and keeps its pages in wydruki. The devices are shared state and the replacement
// captures this fixture, so the saved copy must be put back before the fixture is destroyed.
class ZasilkiWydruki : public Zasilki {
 protected:
  std::vector<rep::Document> wydruki;
  // Copied while the fixture is constructed, which is before SetUp() replaces the preview.
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  void SetUp() override {
    Zasilki::SetUp();
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
    nowy(2, 11);
  }
  void TearDown() override {
    urzadzeniaWydruku() = poprzednie;
    Zasilki::TearDown();
  }
  // Goes through the pages until one contains the text, so a check does not depend on where the
  // page breaks fall.
  static bool jest(const rep::Document& d, const std::string& tekst) {
    for (const rep::Page& p : d.pages)
      if (!p.findTexts(tekst).empty()) return true;
    return false;
  }
};

TEST_F(ZasilkiWydruki, KartaInformacjaIZestawienie) {
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  okno->KlawDrukClick();
  okno->KlawInfoClick();
  // Kind -1 asks for a date range. The dialog is accepted as it stands, which gives the whole
  // working month, 01-07 to 31-07, in the title checked below.
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(-1);
  driver.onMessage("Wybierz sposób uporządkowania", ui::mrNo);
  okno->KlawDrukujWgRodzaju();
  // The order of the clicks fixes the indexes: 0 is the benefit card, 1 the information sheet with
  // the base, 2 the summary.
  ASSERT_EQ(wydruki.size(), 3u);
  for (const char* t : {"ZUS Z-17", "690,30", "124,25", "566,00", "KOWALSKI Jan"})
    EXPECT_TRUE(jest(wydruki[0], t)) << t;
  for (const char* t : {"2 588,70", "Kwota średniego wyngrodzenia przyjęta do dalszych obliczeń",
                        "80,00 %", "06 2012"})
    EXPECT_TRUE(jest(wydruki[1], t)) << t;
  for (const char* t : {"KOWALSKI   Jan  (1)", " Razem : ", "690,30"})
    EXPECT_TRUE(jest(wydruki[2], t)) << t;
  EXPECT_EQ(MKsiega().parametrOkna,
            "Zestawienie wszystkich zasiłków za okres od dnia 01-07-2012 do dnia 31-07-2012.");

  // Kind -2 takes the entries settled in the working month's payroll, without a date question.
  wydruki.clear();
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(-2);
  okno->KlawDrukujWgRodzaju();
  ASSERT_EQ(wydruki.size(), 1u);
  EXPECT_TRUE(jest(wydruki[0], "KOWALSKI   Jan  (1)"));
  EXPECT_EQ(MKsiega().parametrOkna.rfind("Zestawienie wszystkich zasiłków za miesiąc ", 0), 0u);
  // The entry is settled in month 07, so moving the working month to June leaves the same kind
  // with nothing to print.
  MKsiega().okresRoboczy = core::Period::month(MKsiega().okresRoboczy.year(), 6);
  wydruki.clear();
  okno->KlawDrukujWgRodzaju();
  EXPECT_TRUE(wydruki.empty());
  // July comes back before the next check, so that its empty result is due to the kind and not to
  // the month.
  MKsiega().okresRoboczy = core::Period::month(MKsiega().okresRoboczy.year(), 7);

  // Kind 1 (benefits paid by ZUS) selects nothing here: nothing is printed.
  wydruki.clear();
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(1);
  okno->KlawDrukujWgRodzaju();
  EXPECT_TRUE(wydruki.empty());
}

TEST_F(ZasilkiWydruki, ArkuszCzytanyPrzezXlrd) {
  // The workbook is read back with Python's xlrd, so a machine without that module skips the test
  // rather than failing it.
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  const std::string folder = firma.katalog.subfolder("eksport");
  db::Table& konfig = BazyKsiega->bKonfig;
  konfig.open();
  konfig.edit();
  konfig.fieldByName("PATH4").setAsString(folder);
  konfig.post();
  konfig.close();
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  driver.onMessage("Wybierz sposób uporządkowania", ui::mrYes);
  driver.onMessage("została zapisana w pliku", ui::mrOk);
  mWydrukKartotekiZasilkowClick(3);
  std::string plik;
  // The file name is taken from the message, where it stands in quotes after a line break and ends
  // the text. The loop keeps what follows the opening quote, and pop_back() below drops the
  // closing one. The check for an empty string comes between them because pop_back() must not run
  // on one.
  for (const std::string& m : driver.messageTexts())
    if (m.find(".xls") != std::string::npos) plik = m.substr(m.find('"', m.find('\n')) + 1);
  ASSERT_FALSE(plik.empty());
  plik.pop_back();
  const auto c = fixtures::komorkiArkusza(plik);
  // Cells are keyed by "row,column", and at() throws for an absent cell, which fails the test.
  // Numbers come back in floating form, such as "10.0" and "690.3", while the "1" in 7,1 is text.
  EXPECT_EQ(c.at("2,2"),
            "Zestawienie wynagrodzeń chorobowych za okres od dnia 01-07-2012 do dnia 31-07-2012.");
  EXPECT_EQ(c.at("4,1"), "Numer");
  EXPECT_EQ(c.at("5,10"), "(brutto)");
  EXPECT_EQ(c.at("7,1"), "1");
  EXPECT_EQ(c.at("7,2"), "KOWALSKI");
  EXPECT_EQ(c.at("7,4"), "07/2012");
  EXPECT_EQ(c.at("7,5"), "02-07-2012");
  EXPECT_EQ(c.at("7,7"), "10.0");
  EXPECT_EQ(c.at("7,10"), "690.3");
  EXPECT_EQ(c.at("7,12"), "566.0");
  EXPECT_EQ(c.at("7,15"), "01-01-2012");
  // The closing rule follows directly after the entry in row 7, so nothing else was listed.
  EXPECT_EQ(c.at("8,1").substr(0, 3), "===");
}

// Screenshots: the grid with one entry and the edit form of a new entry.
struct Probka {
  // As a member it is constructed before the constructor's body fills the global tables, and
  // destroyed after the destructor's body, so the firm outlives both the form and the open tables.
  std::unique_ptr<FirmaKart> firma = std::make_unique<FirmaKart>("07");
  std::shared_ptr<QWidget> formularz;
  Probka() {
    wypelnijFirme(*firma);
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    b.bBiorca.first();
    b.bZasilkiKod.open();
    b.bZasilki.setIndexName("IodZasilek");
    b.bZasilki.open();
    // The entry is stored with ready results, 10 days at 69,03 = 690,30, instead of being computed
    // by the form, so the picture does not depend on the computation.
    b.bZasilki.append();
    b.bZasilki.fieldByName("NrPracowni").setAsInteger(1);
    b.bZasilki.fieldByName("Nazwisko").setAsString("KOWALSKI");
    b.bZasilki.fieldByName("PierwszeIm").setAsString("Jan");
    b.bZasilki.fieldByName("KodZasilku").setAsString("0");
    b.bZasilki.fieldByName("KodPrzerwy").setAsString("331");
    b.bZasilki.fieldByName("LpRok").setAsString("2012");
    b.bZasilki.fieldByName("LpMiesiac").setAsString("07");
    b.bZasilki.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2012, 7, 2));
    b.bZasilki.fieldByName("DataDoDnia").setAsDate(Date::fromYmd(2012, 7, 11));
    b.bZasilki.fieldByName("DniZasilek").setAsInteger(10);
    b.bZasilki.fieldByName("DniZasWypl").setAsInteger(10);
    b.bZasilki.fieldByName("JedenDzien").setAsCurrency(zl("69,03"));
    b.bZasilki.fieldByName("KL4Wyplaty").setAsCurrency(zl("690,30"));
    b.bZasilki.fieldByName("LpSred6Mcy").setAsCurrency(zl("2588,70"));
    b.bZasilki.fieldByName("ProcentZas").setAsCurrency(zl("80"));
    b.bZasilki.post();
    BazyZus->bZusKod06.open();
  }
  ~Probka() {
    // The form is released while its tables are still open; closing them first would leave a live
    // window over closed tables.
    formularz.reset();
    for (db::Table* t :
         {&BazyLista->bZasilki, &BazyLista->bBiorca, &BazyLista->bZasilkiKod, &BazyZus->bZusKod06})
      t->close();
  }
};

const ui::ScreenshotRegistrar r1({"TTabela_ZasilkowChorobowych",
                                  [] {
                                    auto p = std::make_shared<Probka>();
                                    auto f = std::make_shared<TTabela_ZasilkowChorobowych>();
                                    f->obliczZasilkiWgKodow(1);
                                    f->obliczZasilkiWgKodow(2);
                                    p->formularz = f;
                                    // The returned pointer refers to the form but shares ownership
                                    // of the sample, which in turn holds the form. Releasing it
                                    // therefore takes down the form, then the tables, then the
                                    // firm, in that order.
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1024, 768}});
const ui::ScreenshotRegistrar r2({"TEdycja_ZasilkowChorobowych",
                                  [] {
                                    auto p = std::make_shared<Probka>();
                                    // The edit form works on the table's current record, so the
                                    // table is placed on the sample entry first.
                                    BazyLista->bZasilki.first();
                                    auto f = std::make_shared<TEdycja_ZasilkowChorobowych>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {}});

// The first page of a printout over the sample entry, rendered.
template <class Wydruk>
std::shared_ptr<QWidget> stronaWydruku() {
  auto p = std::make_shared<Probka>();
  NaglowekWydrukuZasilkow n{"Przedsiębiorstwo TOLMAR", "Tarnów", "15-07-2012",
                            "Karta zasiłkowa za okres od dnia 01-01-2012 do dnia 31-12-2012."};
  BazyLista->bZasilki.first();
  std::unique_ptr<Wydruk> w;
  // The summary's constructor takes no table of persons. With a plain if both calls would have to
  // compile for every report type; if constexpr drops the one that does not fit.
  if constexpr (std::is_same_v<Wydruk, TWydrukKartyZasilkowejZestawienie>)
    w = std::make_unique<Wydruk>(BazyLista->bZasilki, n);
  else
    w = std::make_unique<Wydruk>(BazyLista->bZasilki, BazyLista->bBiorca, n);
  const rep::Document d = w->QuickRep1.prepare();
  auto label = std::make_shared<QLabel>();
  // The page is drawn into the label's own pixmap, so the report can be destroyed on return.
  // front() relies on at least one prepared page, which the sample entry provides.
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  p->formularz = label;
  return std::shared_ptr<QWidget>(p, label.get());
}

// The sizes match an A4 page at 96 dots per inch: 1123 x 794 in landscape, 794 x 1123 in portrait.
const ui::ScreenshotRegistrar r3({"TWydrukKartyZasilkowej",
                                  [] { return stronaWydruku<TWydrukKartyZasilkowej>(); },
                                  {1123, 794}});
const ui::ScreenshotRegistrar r4({"TWydrukKartyZasilkowejInformacja",
                                  [] { return stronaWydruku<TWydrukKartyZasilkowejInformacja>(); },
                                  {794, 1123}});
const ui::ScreenshotRegistrar r5({"TWydrukKartyZasilkowejZestawienie",
                                  [] { return stronaWydruku<TWydrukKartyZasilkowejZestawienie>(); },
                                  {1123, 794}});

}  // namespace
}  // namespace karty_test::zasilki_formularze_test
