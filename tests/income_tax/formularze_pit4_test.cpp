// The PIT-4R and PIT-8AR forms drawn on blank paper read from the laid-out pages (each grid
// cell in its numbered box, the name lines of field 8), the simplified PIT-4, and the
// screenshots of the tables, the edit forms and the printout pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "firma_pit.h"
#include "fixtures/temp_folder.h"
#include "income_tax/d4R_dP12.h"
#include "income_tax/d4R_dP34.h"
#include "income_tax/d4R_eDek.h"
#include "income_tax/d4_dDekl.h"
#include "income_tax/d4_eDekl.h"
#include "income_tax/d4_gDekl.h"
#include "income_tax/d8AR_dP1.h"
#include "income_tax/d8AR_dP2.h"
#include "income_tax/d8A_ePit.h"
#include "income_tax/d8A_gPit.h"
#include "income_tax/deklaracja_pit4.h"
#include "income_tax/polecenia_pit4.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_form_rules.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/page.h"
#include "platform/reports/render.h"

namespace formularze_pit4_test {

namespace {

using pit_test::zl;

// Returns "" both for an item with empty text and for a name the page lacks, so a comparison with
// "" can't tell the two apart. Where presence matters, use wPolu or test itemNamed against
// nullptr.
std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : "";
}

// The value named "P_n" stands inside the box captioned "n. ...".
void wPolu(const rep::Page& p, int numer, const std::string& oczekiwany) {
  // The ASSERT lines leave only this helper: after a missing value or caption the calling test
  // goes on to its next box.
  const std::string n = std::to_string(numer);
  const rep::PageItem* w = p.itemNamed("P_" + n);
  ASSERT_NE(w, nullptr) << "P_" << n;
  EXPECT_EQ(w->text, oczekiwany) << "P_" << n;
  // The caption is an unnamed text that starts with the number, a dot and a space, so "9. "
  // doesn't match "95. ". The loop has no break, so with several matches the last one counts.
  const rep::PageItem* opis = nullptr;
  for (const rep::PageItem& i : p.items)
    if (i.kind == rep::PageItem::Kind::Text && i.name.empty() && i.text.rfind(n + ". ", 0) == 0)
      opis = &i;
  ASSERT_NE(opis, nullptr) << "caption " << n;
  // Horizontally the centre of the value is compared, so its alignment in the box doesn't matter;
  // vertically the top edge is. With a caption at left 100 and top 200, the centre may lie from 98
  // to 470 and the top from 200 to 240.
  const double srodek = w->box.left + w->box.width / 2;
  EXPECT_GE(srodek, opis->box.left - 2) << n;
  EXPECT_LE(srodek, opis->box.left + 370) << n;
  EXPECT_GE(w->box.top, opis->box.top) << n;
  EXPECT_LE(w->box.top, opis->box.top + 40) << n;
}

// The payer part shared by the declarations below. It sets neither LpMiesiac nor SymbolDruk: the
// callers add the month and the amounts and then run the compute function of their form.
WierszDeklaracji platnik() {
  WierszDeklaracji d;
  d.ustawTekst("LpRok", "2015");
  d.ustawTekst("DawcaNIP", "526-000-12-46");
  d.ustawTekst("NazUrzedu", "Urząd Skarbowy Warszawa-Mokotów,02-013 Warszawa Wiśniowa 10");
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("D_Nazwa1", "Firma sp. z o.o.");
  d.ustawTekst("DawcaRegon", "012345678");
  d.ustawTekst("D_Imie", "Anna");
  d.ustawTekst("D_Nazwisko", "Nowak");
  return d;
}

// An annual PIT-4R under month "13". Each month gets a count of 3 and an amount of 1234.5 plus the
// month number, so January has 1235.5 and December 1246.5, and a value printed under the wrong
// month shows up.
WierszDeklaracji roczny() {
  WierszDeklaracji d = platnik();
  d.ustawTekst("LpMiesiac", "13");
  for (int m = 1; m <= 12; ++m) {
    d.ustawLiczbe(nazwaPolaDeklaracji(0, m), 3);
    d.ustawKwote(nazwaPolaDeklaracji(1, m), zl("1234.5") + zl(std::to_string(m).c_str()));
  }
  // Single amounts in February, December and March. They reach the totals: December's becomes
  // 1246.5 + 77 = 1323.5 and March's 1237.5 - 2 = 1235.5, which the test expects in boxes 168 and
  // 159.
  d.ustawKwote("Pole_06_02", zl("40"));
  d.ustawKwote("Pole_09_12", zl("77"));
  d.ustawKwote("Pole_12_03", zl("2"));
  // Runs last, because the totals come from the amounts set above.
  obliczPit4R(d);
  return d;
}

// A PIT-8AR with one amount in each of five groups. December is chosen so that the total and the
// deduction both show: 180 in group 13 gives 180 in group 14, and the 1 in group 15 leaves 179 in
// group 16.
WierszDeklaracji pit8ar() {
  WierszDeklaracji d = platnik();
  d.ustawTekst("SymbolDruk", kSymbolPit8AR);
  d.ustawTekst("LpMiesiac", "00");
  d.ustawKwote("Pole_01_01", zl("12.5"));
  d.ustawKwote("Pole_17_02", zl("300"));
  d.ustawKwote("Pole_08_03", zl("1900"));
  d.ustawKwote("Pole_13_12", zl("180"));
  d.ustawKwote("Pole_15_12", zl("1"));
  obliczPit8AR(d);
  return d;
}

// The form comes as two documents of two pages each. The page counts are asserted before a page is
// indexed, since a short document would otherwise be read past its end.
TEST(WydrukPit4R, KomorkiSiatkiWPolach) {
  const WierszDeklaracji d = roczny();
  const rep::Document a = TDeklaracja_PIT4R_WydrukPoltaxStr12(d).QuickRep1.prepare();
  const rep::Document b = TDeklaracja_PIT4R_WydrukPoltaxStr34(d).QuickRep1.prepare();
  ASSERT_EQ(a.pages.size(), 2u);
  ASSERT_EQ(b.pages.size(), 2u);
  // The number and the year are printed one character to a box, dashes included: in
  // "526-000-12-46" the third character is "6" and the fourth "-", and the fourth of "2015" is
  // "5".
  EXPECT_EQ(tekst(a.pages[0], "P_1_3"), "6");
  EXPECT_EQ(tekst(a.pages[0], "P_1_4"), "-");
  EXPECT_EQ(tekst(a.pages[0], "P_4_4"), "5");
  EXPECT_EQ(tekst(a.pages[0], "P_8"), "Firma sp. z o.o., 012345678");
  EXPECT_EQ(tekst(a.pages[0], "P_8_2"), "");
  // The first group prints half a year at a time, counts above amounts: box 9 is January's count
  // and 15 its amount, 26 December's count and 32 its amount.
  wPolu(a.pages[0], 9, "3");
  wPolu(a.pages[0], 15, "1 235,5");
  wPolu(a.pages[0], 26, "3");
  wPolu(a.pages[0], 32, "1 246,5");
  // Nothing was entered for this box, so it must stay blank, yet wPolu still demands that the item
  // exists.
  wPolu(a.pages[0], 33, "");
  wPolu(a.pages[1], 45, "1 235,5");
  wPolu(a.pages[1], 82, "40");
  // Only the presence of the item is checked here, not its text.
  EXPECT_EQ(a.pages[1].itemNamed("P_85") != nullptr, true);
  wPolu(b.pages[0], 120, "77");
  wPolu(b.pages[0], 147, "2");
  wPolu(b.pages[0], 159, "1 235,5");
  wPolu(b.pages[0], 168, "1 323,5");
  // The declaration holds "Anna" in D_Imie, but this page must not print it under that name. The
  // check also passes when the page has no such item.
  EXPECT_EQ(tekst(b.pages[1], "D_Imie"), "");
}

// Box numbers run by form row and month: 9 + 12 * (row - 1) + (month - 1). Group 17 stands in form
// row 5, so its February amount is in 9 + 48 + 1 = 58, and group 8 moves down to row 9, where
// March is 9 + 96 + 2 = 107.
TEST(WydrukPit8AR, WierszeFormularzaWPolachGrupy) {
  WierszDeklaracji d = pit8ar();
  const rep::Document a = TDeklaracja_PIT8AR_WydrukPoltaxStr12(d).QuickRep1.prepare();
  const rep::Document b = TDeklaracja_PIT8AR_WydrukPoltaxStr34(d).QuickRep1.prepare();
  ASSERT_EQ(a.pages.size(), 2u);
  ASSERT_EQ(b.pages.size(), 2u);
  wPolu(a.pages[0], 9, "12,5");
  wPolu(a.pages[0], 44, "");
  wPolu(a.pages[1], 58, "300");   // form row 5 holds group 17
  wPolu(a.pages[1], 107, "1 900");
  wPolu(b.pages[0], 176, "180");
  // Boxes 188, 200 and 212 are December in form rows 15, 16 and 17: the total 180, the deducted 1
  // and the remaining 179. Box 201 is January of row 17, where the 12.5 of group 1 arrives
  // undiminished.
  wPolu(b.pages[0], 188, "180");
  wPolu(b.pages[1], 200, "1");
  wPolu(b.pages[1], 212, "179");
  wPolu(b.pages[1], 201, "12,5");
  wPolu(b.pages[1], 213, "Anna");
  // A natural person prints only the second line of field 8; one character counts as empty.
  d.ustawTekst("D_Nazwa1", "X");
  d.ustawTekst("D_Nazwa2", "Kowalski");
  d.ustawTekst("P_IMIE1", "Jan");
  d.ustawDate("P_URODZINY", core::Date::fromYmd(1970, 5, 2));
  // Prepared anew, because the documents above were made before the name changed. The DawcaRegon
  // from platnik is still set, and the first line must be empty all the same.
  const rep::Document c = TDeklaracja_PIT8AR_WydrukPoltaxStr12(d).QuickRep1.prepare();
  EXPECT_EQ(tekst(c.pages[0], "P_8"), "");
  EXPECT_EQ(tekst(c.pages[0], "P_8_2"), "Kowalski Jan, 02-05-1970");
}

// The heading of each annual form names its legal basis: the payers of art. 31-35 file the
// PIT-4R by art. 38 ust. 1a, those of art. 41 by art. 42 ust. 1a; the PIT-8AR is filed by
// art. 42 ust. 1a alone.
TEST(WydrukiRoczne, PodstawaPrawnaFormularza) {
  // Gives the first matching text up to " ustawy". If that word is missing, find returns npos and
  // the whole text comes back; without a matching item the result is empty and the comparison
  // fails.
  auto podstawa = [](const rep::Page& p) {
    for (const rep::PageItem& i : p.items)
      if (i.text.rfind("Podstawa prawna: ", 0) == 0)
        return i.text.substr(0, i.text.find(" ustawy"));
    return std::string();
  };
  // The report and its pages are temporaries that live until the end of this full expression. That
  // is enough, because podstawa returns its own string and not a reference into the page.
  EXPECT_EQ(podstawa(TDeklaracja_PIT4R_WydrukPoltaxStr12(roczny()).QuickRep1.prepare().pages[0]),
            "Podstawa prawna: Art. 38 ust. 1a i art. 42 ust. 1a");
  EXPECT_EQ(podstawa(TDeklaracja_PIT8AR_WydrukPoltaxStr12(pit8ar()).QuickRep1.prepare().pages[0]),
            "Podstawa prawna: Art. 42 ust. 1a");
}

// The advance of 950.5 is the only one entered, so the sum in CKwota_008 is 950.50, and less the 2
// of CKwota_009 it leaves 948.50 in CKwota_010. The group's own field prints "950,5", the sums two
// decimals.
TEST(WydrukPit4, InformacjaUproszczona) {
  WierszDeklaracji d = platnik();
  d.ustawTekst("LpMiesiac", "03");
  d.ustawLiczbe("C1_PLiczba", 4);
  d.ustawKwote("C1_Wyplaty", zl("12000"));
  d.ustawKwote("C1_Zalicki", zl("950.5"));
  d.ustawKwote("CKwota_009", zl("2"));
  obliczPit4(d);
  const rep::Document doc = TWydrukDekPit4_0(d).QuickRep1.prepare();
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(tekst(doc.pages[0], "C1_PLiczba"), "4");
  EXPECT_EQ(tekst(doc.pages[0], "C1_Wyplaty"), "12 000,00");
  EXPECT_EQ(tekst(doc.pages[0], "C1_Zalicki"), "950,5");
  EXPECT_EQ(tekst(doc.pages[0], "CKwota_008"), "950,50");
  EXPECT_EQ(tekst(doc.pages[0], "CKwota_010"), "948,50");
  EXPECT_EQ(tekst(doc.pages[0], "Okres"), " W MIESIĄCU : 03 / 2015");
}

// Forms and printout pages as the screenshot tool builds them.
struct Zrzut {
  std::unique_ptr<pit_test::FirmaPit> firma = std::make_unique<pit_test::FirmaPit>();
  std::shared_ptr<QWidget> form;
  // The form goes first, while the tables it was opened over and the company still exist; firma is
  // destroyed only after this body has run.
  ~Zrzut() {
    form.reset();
    for (db::Table* t :
         {&BazyLista->bDekPit4, &BazyKsiega->bKodSwiat, &BazyKsiega->bKonfigDruki}) {
      // A form may leave a row half edited, so the edit is cancelled before the table is closed.
      // The filter set by zrzut is then taken off as well.
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
      t->setFiltered(false);
      t->setFilter({});
    }
  }
};

// 0 PIT-4 table, 1 PIT-4 form, 2 PIT-4R form, 3 PIT-8AR table, 4 PIT-8AR form; 5 the
// simplified PIT-4, 6 and 7 the PIT-4R pages, 8 and 9 the PIT-8AR pages.
std::function<std::shared_ptr<QWidget>()> zrzut(int rodzaj, int strona) {
  // Only captures the two numbers; the company, the tables and the form are built when the
  // function is called. The static registrations below rely on this, as they run before main.
  return [rodzaj, strona]() -> std::shared_ptr<QWidget> {
    auto z = std::make_shared<Zrzut>();
    if (rodzaj >= 5) {
      WierszDeklaracji m = platnik();
      m.ustawTekst("LpMiesiac", "03");
      m.ustawKwote("C1_Zalicki", zl("950"));
      obliczPit4(m);
      const WierszDeklaracji r = roczny(), a = pit8ar();
      rep::Document doc;
      if (rodzaj == 5) doc = TWydrukDekPit4_0(m).QuickRep1.prepare();
      if (rodzaj == 6) doc = TDeklaracja_PIT4R_WydrukPoltaxStr12(r).QuickRep1.prepare();
      if (rodzaj == 7) doc = TDeklaracja_PIT4R_WydrukPoltaxStr34(r).QuickRep1.prepare();
      if (rodzaj == 8) doc = TDeklaracja_PIT8AR_WydrukPoltaxStr12(a).QuickRep1.prepare();
      if (rodzaj == 9) doc = TDeklaracja_PIT8AR_WydrukPoltaxStr34(a).QuickRep1.prepare();
      auto l = std::make_shared<QLabel>();
      // For a printout `strona` is the page within its document, from 0; at() throws when the
      // document has no such page.
      l->setPixmap(QPixmap::fromImage(rep::renderPage(doc.pages.at(strona))));
      z->form = l;
      // The aliasing constructor returns a pointer to the widget that shares ownership of the
      // whole Zrzut. Returning z->form itself would destroy the company and close the tables while
      // the widget is still in use.
      return std::shared_ptr<QWidget>(z, z->form.get());
    }
    db::Table& t = BazyLista->bDekPit4;
    BazyKsiega->bKodSwiat.open();
    BazyKsiega->bKonfigDruki.open();
    t.open();
    WierszDeklaracji m = platnik();
    m.ustawTekst("LpMiesiac", "03");
    m.ustawKwote("C1_Zalicki", zl("950"));
    obliczPit4(m);
    // The order of the rows matters: with the PIT-8AR filtered out, first() below finds the
    // monthly PIT-4 and last() the annual PIT-4R; with the opposite filter last() finds the
    // PIT-8AR.
    for (const WierszDeklaracji& d : {m, roczny(), pit8ar()}) {
      t.append();
      d.doWiersza(t);
      t.post();
    }
    const bool osiem = rodzaj == 3 || rodzaj == 4;
    t.setFilter(osiem ? "SymbolDruk='PIT8AR'" : "SymbolDruk<>'PIT8AR'");
    t.setFiltered(true);
    if (rodzaj == 0) {
      z->form = std::make_shared<TTabela_DekPit4>();
    } else if (rodzaj == 3) {
      z->form = std::make_shared<TDeklaracja_PIT8AR_Tabela>();
    } else {
      std::shared_ptr<EdycjaDekPit4> e;
      if (rodzaj == 1) {
        t.first();
        e = std::make_shared<TEdycja_DekPit4>();
      } else {
        t.last();
        if (rodzaj == 2)
          e = std::make_shared<TEdycja_DekPit4R>();
        else
          e = std::make_shared<TDeklaracja_PIT8AR_Edycja>();
      }
      e->trybOtwarcia = ui::mrNo;
      // For an edit form `strona` is the index of the tab to show, not a printout page.
      e->pages()->setCurrentIndex(strona);
      z->form = e;
    }
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// There are 21 entries, the number the Screenshots test expects, and each name must pass that
// test's filter. After adding or removing one, change the number there too.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"TTabela_DekPit4", zrzut(0, 0)}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4_1", zrzut(1, 0), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4_2", zrzut(1, 1), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4_3", zrzut(1, 2), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4R_1", zrzut(2, 0), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4R_2", zrzut(2, 1), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4R_3", zrzut(2, 2), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DekPit4R_4", zrzut(2, 3), {}}},
    ui::ScreenshotRegistrar{{"TDeklaracja_PIT8AR_Tabela", zrzut(3, 0)}},
    ui::ScreenshotRegistrar{{"TDeklaracja_PIT8AR_Edycja_1", zrzut(4, 0), {}}},
    ui::ScreenshotRegistrar{{"TDeklaracja_PIT8AR_Edycja_2", zrzut(4, 1), {}}},
    ui::ScreenshotRegistrar{{"TDeklaracja_PIT8AR_Edycja_3", zrzut(4, 2), {}}},
    ui::ScreenshotRegistrar{{"WydrukPit4_0", zrzut(5, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit4R_1", zrzut(6, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit4R_2", zrzut(6, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit4R_3", zrzut(7, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit4R_4", zrzut(7, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit8AR_1", zrzut(8, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit8AR_2", zrzut(8, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit8AR_3", zrzut(9, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit8AR_4", zrzut(9, 1), {794, 1123}}},
};

// The side panels of the PIT-4 and PIT-8AR tables read whole on a 1024 x 768 screen: their
// captions ("Kwota podatku podlegającego wpłacie do U.S.") and values.
TEST(TabelePit4, PanelBocznyCalyNaEkranie1024x768) {
  ui::GTestDriver driver;
  driver.onMessage("", ui::mrOk);
  for (int rodzaj : {0, 3}) {
    // The widget owns its company, so the end of each pass tears that company down before the next
    // one is built.
    std::shared_ptr<QWidget> w = zrzut(rodzaj, 0)();
    // The lower bound of 5 keeps the check from passing on a window where hardly a label was
    // found.
    EXPECT_GE(ui::expectLabelsWholeOnSmallestScreen(*w), 5) << rodzaj;
  }
}

TEST(Screenshots, DeklaracjePit4Pit8AR) {
  ui::GTestDriver driver;
  driver.onMessage("", ui::mrOk);
  // An unset and an empty variable both lead to the temporary folder, which is removed with
  // `temp`; set the variable to keep the pictures.
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("pit4-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder,
                                            [](const std::string& n) {
                                              // These names are turned away first, because "Pit40"
                                              // contains "Pit4" and would pass the test below. The
                                              // search is case-sensitive, hence both spellings of
                                              // PIT-8AR: the forms use one, the printouts the
                                              // other.
                                              if (n.find("Pit40") != std::string::npos ||
                                                  n.find("Pit11") != std::string::npos)
                                                return false;
                                              return n.find("Pit4") != std::string::npos ||
                                                     n.find("PIT8AR") != std::string::npos ||
                                                     n.find("Pit8AR") != std::string::npos;
                                            }),
            21);
}

}  // namespace

namespace {

// Sends the focus event straight to the field's handlers, so the form needs no active window and
// no real focus change. The field is found by its object name.
void wejdz(QWidget& forma, const char* pole) {
  QFocusEvent wejscie(QEvent::FocusIn);
  QWidget* w = forma.findChild<QWidget*>(pole);
  ASSERT_NE(w, nullptr) << pole;
  QApplication::sendEvent(w, &wejscie);
}

// Reads the file through a table object of its own, so a filter or cursor position left on the
// shared bDekPit4 has no effect on the rows returned.
std::vector<WierszDeklaracji> wiersze() {
  db::Table t;
  t.setFolder(BazyLista->bDekPit4.folder());
  t.setTableName(BazyLista->bDekPit4.tableName());
  t.open();
  std::vector<WierszDeklaracji> w;
  for (t.first(); !t.eof(); t.next()) w.emplace_back().wczytaj(t);
  return w;
}

// Fills in the payer's card; the name written here is the one the test below finds again in
// D_Nazwa1 of the saved declaration.
struct FirmaZNipem : pit_test::FirmaPit {
  FirmaZNipem() {
    zmien("LPDAWCA.dBF", [](db::Table& t) {
      t.fieldByName("DawcaNIP").setAsString("526-000-12-46");
      t.fieldByName("OSOBAFIZPR").setAsString("P");
      t.fieldByName("NAZWAPELNA").setAsString("Firma sp. z o.o.");
    });
  }
};

// The handlers are registered first and the menu click near the end sets them going: table, month
// choice, edit form. Of the two clicks on the new button the first saves a declaration, while the
// second meets the same month and must end in the message, so one row remains.
TEST(FormularzePit4, NowaInformacjaMiesiacaRazIZatwierdzenieCzekaNaObliczenie) {
  FirmaZNipem f;
  ui::GTestDriver driver;
  driver.onForm<TWybierzDeklaracje_Vat7_Pit4>(
      [](TWybierzDeklaracje_Vat7_Pit4& o) { o.KlawZatwierdzClick(); });
  driver.onForm<TEdycja_DekPit4>([](TEdycja_DekPit4& e) {
    // Acceptance opens only after a computation, and entering a field that takes part in it closes
    // acceptance again, even though no value was changed.
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    e.KlawObliczClick();
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    wejdz(e, "C1_PLiczba");  // a count takes no part in the computation
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    wejdz(e, "C3_Wyplaty");
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    e.KlawObliczClick();
    wejdz(e, "CKwota_009");
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    e.KlawObliczClick();
    e.confirm();
  });
  const std::string istnieje = "Deklaracja PIT-4 za wybrany miesiąc istnieje! Sprawdź ...";
  driver.onMessage(istnieje, ui::mrOk);
  driver.onForm<TTabela_DekPit4>([](TTabela_DekPit4& g) {
    // Alt+N is the new PIT-4's key.
    EXPECT_EQ(QKeySequence::mnemonic(g.KlawNowy->text()), QKeySequence(Qt::ALT | Qt::Key_N));
    g.KlawNowyClick();
    g.KlawNowyClick();
    g.setModalResult(ui::mrCancel);
  });
  mDeklaracjaPIT4Click();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{istnieje});
  const std::vector<WierszDeklaracji> w = wiersze();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tekst("LpRok"), "2015");
  EXPECT_EQ(w[0].tekst("LpMiesiac"), "12");
  EXPECT_EQ(w[0].tekst("D_Nazwa1"), "Firma sp. z o.o.");
  // The window must leave the shared table without its filter.
  EXPECT_FALSE(BazyLista->bDekPit4.filtered());
}

// "Nowy PIT-4R" on a table without monthly rows (none is filed since 2015) makes the annual
// declaration: a month without its monthly row is gathered from its payroll lists and bills as
// "Pobierz" gathers it, and the message names those months. The employee's advance of 97 zł a
// month (1 850 zł at the minimum wage) and a specific-work bill's 288 zł (2 000 zł less 20 %
// costs, 18 %) in March: the year's advances 579 zł.
TEST(FormularzePit4, Pit4RZPustejTabeliZbieraMiesiaceBezInformacji) {
  FirmaZNipem f;
  // Writes the year and month of payment as texts and puts the gross into a field that depends on
  // the list type: Rozne002M4 for "LP", Rozne001M4 for a bill. The advance goes to Rozne008M4 in
  // both.
  auto wyplata = [&](const char* plik, const char* typ, const char* miesiac, const char* zaliczka,
                     const char* brutto) {
    f.dodaj(plik, [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("LpMcWypla").setAsString(miesiac);
      t.fieldByName(std::string(typ) == "LP" ? "Rozne002M4" : "Rozne001M4")
          .setAsCurrency(zl(brutto));
      t.fieldByName("Rozne008M4").setAsCurrency(zl(zaliczka));
    });
  };
  for (const char* m : {"01", "02", "03"}) wyplata("LpMc2015.dbf", "LP", m, "97", "1850");
  wyplata("UmMc2015.dbf", "R5", "03", "288", "2000");
  // Both passes use the same company. The second puts February's row into the table by hand with
  // the same 97 the payroll list gives, so only the message may differ, naming 01 and 03, while
  // the amounts stay equal.
  for (bool zLutym : {false, true}) {
    SCOPED_TRACE(zLutym ? "luty w tabeli" : "pusta tabela");
    ui::GTestDriver driver;
    driver.onMessage("", ui::mrOk);
    WierszDeklaracji roczna;
    driver.onForm<TEdycja_DekPit4R>([&](TEdycja_DekPit4R& e) {
      e.KlawObliczClick();
      // The values are copied while the edit form is still open on the row, before the form is
      // cancelled.
      roczna.wczytaj(BazyLista->bDekPit4);
      e.setModalResult(ui::mrCancel);
    });
    driver.onForm<TTabela_DekPit4>([&](TTabela_DekPit4& g) {
      if (zLutym) {
        db::Table& t = BazyLista->bDekPit4;
        t.append();
        t.fieldByName("LpRok").setAsString("2015");
        t.fieldByName("LpMiesiac").setAsString("02");
        t.fieldByName("C1_PLiczba").setAsInteger(1);
        // The row is posted without the edit form, so no computation fills the sums; they are set
        // here to match the single advance.
        for (const char* pole : {"C1_Zalicki", "C1do8Razem", "CKwota_008", "CKwota_010"})
          t.fieldByName(pole).setAsCurrency(zl("97"));
        t.post();
      }
      g.KlawRocznyClick();
      g.setModalResult(ui::mrCancel);
    });
    mDeklaracjaPIT4Click();
    const std::vector<std::string> teksty = driver.messageTexts();
    ASSERT_FALSE(teksty.empty());
    EXPECT_NE(teksty.front().find(zLutym ? "Miesiące bez informacji PIT-4 w tabeli: 01, 03 2015"
                                         : "Miesiące bez informacji PIT-4 w tabeli: 01, 02, 03 2015"),
              std::string::npos)
        << teksty.front();
    for (const std::string& t : teksty) EXPECT_EQ(t.find("Błąd pracy z tabelą"), std::string::npos);
    EXPECT_EQ(roczna.kwota("Pole_01_01"), zl("97"));
    EXPECT_EQ(roczna.kwota("Pole_01_02"), zl("97"));
    // March joins both sources: 97 + 288 = 385, with one employee and one contractor giving the
    // count of 2. The year is then 97 + 97 + 385 = 579.
    EXPECT_EQ(roczna.kwota("Pole_01_03"), zl("385"));
    EXPECT_EQ(roczna.liczba("Pole_00_03"), 2);
    EXPECT_EQ(roczna.kwota("CKwota_010"), zl("579"));
  }
}

TEST(FormularzePit4, Pit8ARKazdeCzytanePoleWstrzymujeZatwierdzenie) {
  FirmaZNipem f;
  ui::GTestDriver driver;
  driver.onForm<TDeklaracja_PIT8AR_Edycja>([](TDeklaracja_PIT8AR_Edycja& e) {
    EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
    // Form rows 3, 12 and 14 (groups 03, 11 and 13) hold the acceptance back like the others.
    for (const char* pole : {"Pole_03_01", "Pole_11_06", "Pole_13_12", "Pole_17_02", "Pole_15_01"}) {
      // Each pass computes again first, so the block seen after entering a field comes from that
      // field and not from the one before.
      e.KlawObliczClick();
      EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
      wejdz(e, pole);
      EXPECT_FALSE(e.KlawZatwierdz->isEnabled()) << pole;
    }
    e.KlawObliczClick();
    wejdz(e, "Pole_14_01");  // computed rows 15 and 17 do not
    wejdz(e, "Pole_16_01");
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    e.confirm();
  });
  driver.onForm<TDeklaracja_PIT8AR_Tabela>([](TDeklaracja_PIT8AR_Tabela& g) {
    g.KlawNowyClick();
    g.setModalResult(ui::mrCancel);
  });
  mDeklaracjaPIT8ARClick();
  const std::vector<WierszDeklaracji> w = wiersze();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tekst("SymbolDruk"), "PIT8AR");
  EXPECT_EQ(w[0].tekst("LpMiesiac"), "00");
  EXPECT_EQ(w[0].tekst("LpRok"), "2015");
  EXPECT_EQ(w[0].tekst("CelZlozeni"), "X");
  // The company has no payouts, yet the computed row must be stored with a value for December and
  // not left blank.
  EXPECT_TRUE(w[0].maWartosc("Pole_16_12"));
}

}  // namespace

}  // namespace formularze_pit4_test
