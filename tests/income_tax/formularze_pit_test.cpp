// The PIT-11 / PIT-40 table and edit forms through the menu commands, as a user works them
// with the test driver; and the screenshots of the forms and of the six printout pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "firma_pit.h"
#include "fixtures/temp_folder.h"
#include "income_tax/d11_dPit.h"
#include "income_tax/d11_ePit.h"
#include "income_tax/d11_gPit.h"
#include "income_tax/d40_dPit.h"
#include "income_tax/d40_ePit.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/polecenia_pit11.h"
#include "income_tax/tabela_pit11.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace formularze_pit_test {

namespace {

using pit_test::dzien;
using pit_test::FirmaPit;
using pit_test::zl;

// The company with one employee (number 7) paid in 2015 and a payer that is a firm.
struct FirmaZPracownikiem : FirmaPit {
  // The figures are chosen so the tests can follow them: revenue 48000 less costs 1335 is income
  // 46665, and less the contributions 6580.80 it is 40084.20, the 40084 that the PIT-40 test
  // expects as its base. Changing one amount here shifts the expected values in both form tests.
  FirmaZPracownikiem() {
    dodajPracownika(7, "Kowalska", "4000", [](db::Table& t) {
      t.fieldByName("BiorcPESEL").setAsString("80010112345");
      t.fieldByName("PESEL_NIP").setAsString("P");
      t.fieldByName("BiorMiejsc").setAsString("Warszawa");
    });
    zmien("LPDAWCA.dBF", [](db::Table& t) {
      t.fieldByName("DawcaNIP").setAsString("526-000-12-46");
      t.fieldByName("OSOBAFIZPR").setAsString("P");
      t.fieldByName("NAZWAPELNA").setAsString("Firma sp. z o.o.");
    });
    lista(2015, 7, "LP", dzien(2015, 6, 10),
          {{"Lista012M4", "48000"},
           {"LpKoszty", "1335"},
           {"Rozne008M4", "3500"},
           {"Ubezp001M4", "6580.80"},
           {"PracZdrowo", "3209.99"}});
  }
};

// Reads the declarations through a table object of its own, so the filter and the current row of
// the shared bDekPit11 do not limit what a test sees. Rows come in table order, which the mark
// strings of the later tests rely on.
std::vector<WierszDeklaracji> rekordy() {
  db::Table t;
  t.setFolder(BazyLista->bDekPit11.folder());
  t.setTableName("DEKPIT11.dBF");
  t.open();
  std::vector<WierszDeklaracji> w;
  // emplace_back returns the new element, so each record is read straight into its place in the
  // vector.
  for (t.first(); !t.eof(); t.next()) w.emplace_back().wczytaj(t);
  return w;
}

// The handlers are registered before the menu command because the forms open inside it: the table
// form, then from its new button the employee search and the edit form. Control returns here only
// once the table form has closed, so the record is checked last.
TEST(FormularzePit, NowaInformacjaIPit40ZMenu) {
  FirmaZPracownikiem f;
  ui::GTestDriver driver;
  // The search is accepted without picking a row; the company has a single employee, which is why
  // the saved record must carry number 7.
  driver.onForm<TSzukaj_Pracownikow>(ui::mrOk);
  driver.onForm<TEdycja_DeklaracjiPit11>(
      [](TEdycja_DeklaracjiPit11& e) {
        // A new PIT-11 cannot be confirmed until its data has been fetched.
        EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
        e.KlawPobierzClick();
        EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
        // Entering an advance keeps the computation; entering a revenue asks for a new one.
        QFocusEvent wejscie(QEvent::FocusIn);
        // The focus event is sent directly, so the handler runs before the next line and no window
        // needs real keyboard focus. The field is found by its object name, so renaming the widget
        // breaks the lookup.
        QApplication::sendEvent(e.findChild<QWidget*>("C01_Zalicz"), &wejscie);
        EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
        QApplication::sendEvent(e.findChild<QWidget*>("C01_Przych"), &wejscie);
        EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
        // Computing again restores the confirm button that the revenue field has just switched
        // off; the form is confirmed below.
        e.KlawObliczClick();
        // The foreign identifier opens with the non-resident choice; its country names itself.
        EXPECT_FALSE(e.poleNierezydenta[1]->isEnabled());
        // The second choice is the non-resident one; it reaches the saved record as OBOWIAZEK "2".
        e.DBRadioGroup1->item(1)->click();
        EXPECT_TRUE(e.poleNierezydenta[1]->isEnabled());
        // The code goes straight into the current record and the close-up handler is called by
        // hand, as if the list had been used. From DE it must fill in the country name NIEMCY,
        // checked after saving.
        BazyLista->bDekPit11.fieldByName("Z_KRAJ_KOD").setAsString("DE");
        e.DBLookupComboBox1CloseUp();
        e.confirm();
      },
      1);
  driver.onForm<TTabela_DeklaracjaPit11Pit40>([](TTabela_DeklaracjaPit11Pit40& g) {
    EXPECT_TRUE(g.KlawNowyPit11->isVisibleTo(&g));
    EXPECT_FALSE(g.klawEPit11Z_21->isVisibleTo(&g));
    g.KlawNowyPit11Click();
    // One declaration of a year per person: both new buttons refuse now.
    g.KlawNowyPit11Click();
    g.KlawNowyPit40Click();
    // Ends the table form; without a modal result the menu command would not return to the test.
    g.setModalResult(ui::mrCancel);
  });
  // One answer serves both refusals; the order of the two texts, PIT-11 before PIT-40, is checked
  // after the command.
  driver.onMessage("istnieje", ui::mrOk);
  mDeklaracjaPIT11Click();
  EXPECT_EQ(driver.messageTexts(), (std::vector<std::string>{kPit11Istnieje, kPit40Istnieje}));
  const std::vector<WierszDeklaracji> w = rekordy();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tekst("SymbolDruk"), "PIT-11");
  EXPECT_EQ(w[0].liczba("NrPracowni"), 7);
  EXPECT_EQ(w[0].tekst("DawcaNIP"), "526-000-12-46");
  EXPECT_EQ(w[0].tekst("D_Rodzaj1"), "X");
  EXPECT_EQ(w[0].kwota("C01_Przych"), zl("48000"));
  EXPECT_EQ(w[0].kwota("C01_Dochod"), zl("46665"));
  EXPECT_EQ(w[0].kwota("CKwota_002"), zl("3209.99"));
  EXPECT_EQ(w[0].data("Do_DataPit"), dzien(2015, 12, 31));
  EXPECT_EQ(w[0].tekst("OBOWIAZEK"), "2");
  EXPECT_EQ(w[0].tekst("Z_KRAJWYDA"), "NIEMCY");
  // The table is shared by the whole program, so a year filter left behind would hide rows from
  // its next user.
  EXPECT_EQ(BazyLista->bDekPit11.filter(), "");
}

// The edit form is shown twice: the first time its payer number is spoiled, confirming is refused
// and the form is cancelled; the second time the fetched data is left alone and saved. One record
// must remain.
TEST(FormularzePit, Pit40ObliczenieIOdmowaBezNipu) {
  FirmaZPracownikiem f;
  ui::GTestDriver driver;
  driver.onForm<TSzukaj_Pracownikow>(ui::mrOk);
  // Counts the openings of the edit form; the handler captures it by reference so that the first
  // opening can behave differently from the second.
  int pokazan = 0;
  driver.onForm<TEdycja_DeklaracjiPit40>([&](TEdycja_DeklaracjiPit40& e) {
    ++pokazan;
    EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
    e.KlawPobierzClick();
    if (pokazan == 1) {
      db::Table& t = BazyLista->bDekPit11;
      // Eight digits instead of the ten of a NIP, written after the fetch because fetching fills
      // in the payer's data.
      t.fieldByName("DawcaNIP").setAsString("526-000-12");
      e.confirm();
      // A refused confirm leaves the form open, so it has to be closed with the cancel button.
      EXPECT_FALSE(e.isHidden());
      e.KlawRezygnuj->click();
    } else {
      e.confirm();
    }
  });
  driver.onForm<TTabela_DeklaracjaPit11Pit40>([](TTabela_DeklaracjaPit11Pit40& g) {
    g.KlawNowyPit40Click();
    // Cancelling must also take away the row begun for the new declaration, otherwise the second
    // attempt would not start from an empty table.
    EXPECT_TRUE(BazyLista->bDekPit11.isEmpty());
    g.KlawNowyPit40Click();
    g.setModalResult(ui::mrCancel);
  });
  driver.onMessage(kBrakNipPit40, ui::mrOk);
  mDeklaracjaPIT11Click();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBrakNipPit40});
  const std::vector<WierszDeklaracji> w = rekordy();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tekst("SymbolDruk"), "PIT-40");
  EXPECT_EQ(w[0].tekst("LpRok"), "2015");
  // Income 46665 less contributions 6580.80 is 40084.20, rounded to 40084. The tax due comes to
  // 3449, and the advances of 3500 exceed it by the 51 expected in CKwota_011.
  EXPECT_EQ(w[0].kwota("CKwota_003"), zl("40084"));
  EXPECT_EQ(w[0].kwota("CKwota_009"), zl("3449"));
  EXPECT_EQ(w[0].kwota("CKwota_011"), zl("51"));
}

// One row of 2014 and two of 2015 are stored, so a count of 2 proves that the summary shows a
// single year, and the untouched 2014 row proves that marking keeps to the shown rows.
TEST(FormularzePit, ZestawienieRokuBezNowychZPit11Z) {
  FirmaZPracownikiem f;
  db::Table& t = BazyLista->bDekPit11;
  t.open();
  for (const char* rok : {"2014", "2015", "2015"}) {
    WierszDeklaracji d = pit_test::informacjaPit11();
    d.ustawTekst("LpRok", rok);
    t.append();
    d.doWiersza(t);
    t.post();
  }
  t.close();
  ui::GTestDriver driver;
  driver.onForm<TTabela_DeklaracjaPit11Pit40>([](TTabela_DeklaracjaPit11Pit40& g) {
    EXPECT_EQ(g.dataSet().recordCount(), 2);
    EXPECT_FALSE(g.KlawNowyPit11->isVisibleTo(&g));
    EXPECT_FALSE(g.KlawNowyPit40->isVisibleTo(&g));
    EXPECT_FALSE(g.KlawUsun->isVisibleTo(&g));
    EXPECT_TRUE(g.klawEPit11Z_21->isVisibleTo(&g));
    EXPECT_TRUE(g.klawEPit11Z_21->isEnabled());
    g.KlawZaznaczClick(true);
    g.KlawPojedynczoClick();
    g.setModalResult(ui::mrCancel);
  });
  mZestawieniePit11Pit40Click();
  std::string znaki;
  // Each row adds its mark and a dot, so an unmarked row is a lone dot: "", "" and "#" give
  // "..#.".
  for (const WierszDeklaracji& w : rekordy()) znaki += w.tekst("ZnakPomoc") + ".";
  // Every row of the year marked, then the first of them unmarked again; 2014's untouched.
  EXPECT_EQ(znaki, "..#.");
}

// The printouts of the table: the current declaration's form in preview, the marked PIT-11
// forms straight to the printer page by page with their copies, and the marks they leave.
TEST(FormularzePit, WydrukiZTabeli) {
  FirmaZPracownikiem f;
  // A copy of the devices, put back at the end: the replacements below capture local vectors by
  // reference and must not be called after this test.
  const rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<std::pair<std::string, int>> wydrukowane;
  std::vector<std::string> podglady;
  urzadzeniaWydruku().preview = [&](rep::Report& r, int&, QWidget*) {
    podglady.push_back(r.title + ":" + std::to_string(r.prepare().pages.size()));
  };
  urzadzeniaWydruku().print = [&](const rep::Document& d, const rep::PrintSettings& u) {
    wydrukowane.push_back(
        {d.title + " " + std::to_string(u.fromPage) + "-" + std::to_string(u.toPage), u.copies});
  };
  MKsiega().podgladWydruku = true;
  db::Table& t = BazyLista->bDekPit11;
  t.open();
  // Three rows: a marked PIT-11, a marked PIT-40 and an unmarked PIT-11. Printing the marked
  // PIT-11 forms may therefore touch only the first.
  for (auto [symbol, znak] :
       {std::pair{"PIT-11", "#"}, std::pair{"PIT-40", "#"}, std::pair{"PIT-11", ""}}) {
    WierszDeklaracji d = pit_test::informacjaPit11();
    d.ustawTekst("SymbolDruk", symbol);
    d.ustawTekst("ZnakPomoc", znak);
    t.append();
    d.doWiersza(t);
    t.post();
  }
  {
    ui::GTestDriver driver;
    TTabela_DeklaracjaPit11Pit40 g;
    // Moves to the second row, the PIT-40, so the preview must follow the current row and not the
    // first one.
    t.first();
    t.next();
    g.klawPitClick();
    g.KlawDrukClick();
    g.DrukPit11_12Click(2);
    // Two copies are expected as two print jobs of one copy each, not as one job with copies set
    // to 2.
    g.Edit1->setText("2");
    g.DrukPit11_12Click(0);
    g.Edit1->setText("x");
    driver.onMessage("Błąd wydruku", ui::mrOk);
    g.DrukPit11_12Click(0);
  }
  urzadzeniaWydruku() = urzadzenia;
  EXPECT_EQ(podglady, (std::vector<std::string>{"PIT-40:3", "Zestawienie Pit-11, Pit-40:1"}));
  // Page 2 alone keeps the mark; all three pages mark the PIT-11 "w", so the last run (with no
  // number of copies) finds nothing marked to print.
  EXPECT_EQ(wydrukowane, (std::vector<std::pair<std::string, int>>{
                             {"PIT-11 str.2 2-2", 1}, {"PIT-11 1-3", 1}, {"PIT-11 1-3", 1}}));
  std::string znaki;
  for (const WierszDeklaracji& w : rekordy()) znaki += w.tekst("ZnakPomoc") + ".";
  EXPECT_EQ(znaki, "w.#..");
}

// Forms and printout pages as the screenshot tool builds them.
struct Zrzut {
  std::unique_ptr<FirmaZPracownikiem> firma = std::make_unique<FirmaZPracownikiem>();
  std::shared_ptr<QWidget> form;
  // The form goes first, while the tables it shows still exist; then the shared tables are closed,
  // and the company is destroyed last, as members outlive the destructor's body.
  ~Zrzut() {
    form.reset();
    for (db::Table* t : {&BazyLista->bDekPit11, &BazyLista->bBiorca, &BazyKsiega->bKodSwiat,
                         &BazyKsiega->bKonfigDruki}) {
      // An edit form may leave its row in edit or insert state; that change is dropped before
      // closing.
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
};

// The totals are computed last, from the amounts set above them. The health contribution goes to a
// different field in each form: CKwota_002 for PIT-11, CKwota_008 for PIT-40.
WierszDeklaracji przykladowa(bool pit40) {
  WierszDeklaracji d = pit_test::informacjaPit11();
  d.ustawTekst("SymbolDruk", pit40 ? "PIT-40" : "PIT-11");
  d.ustawTekst("Informac_1", "X");
  d.ustawKwote("C01_Przych", zl("48000"));
  d.ustawKwote("C01_Koszty", zl("1335"));
  d.ustawKwote("C01_Zalicz", zl("3500"));
  d.ustawKwote("CKwota_001", zl("6580.80"));
  d.ustawKwote(pit40 ? "CKwota_008" : "CKwota_002", zl("3209.99"));
  d.ustawTekst("D_Imie", "Anna");
  d.ustawTekst("D_Nazwisko", "Nowak");
  d.ustawTekst("NazUrzedu", "Urząd Skarbowy Warszawa-Mokotów,02-013 Warszawa,Wiśniowa 10");
  if (pit40) {
    d.ustawKwote("CKwota_007", zl("3209.99"));
    obliczPit40(d);
  } else {
    obliczPit11(d);
  }
  return d;
}

// Returns a builder and creates nothing yet. rodzaj 0 is the table, 1 and 2 the PIT-11 and PIT-40
// edit forms, 3 and 4 their printouts; strona counts tabs or pages from 0. Both are captured by
// value because the builder is run long after this call.
std::function<std::shared_ptr<QWidget>()> zrzut(int rodzaj, int strona) {
  return [rodzaj, strona]() -> std::shared_ptr<QWidget> {
    if (rodzaj >= 3) {
      auto z = std::make_shared<Zrzut>();
      const WierszDeklaracji d = przykladowa(rodzaj == 4);
      const rep::Document doc = rodzaj == 4
                                    ? TDeklaracja_PIT40_WydrukPoltaxStr123(d).QuickRep1.prepare()
                                    : TDeklaracja_PIT11_WydrukPoltaxStr123(d).QuickRep1.prepare();
      auto l = std::make_shared<QLabel>();
      l->setPixmap(QPixmap::fromImage(rep::renderPage(doc.pages.at(strona))));
      z->form = l;
      // The returned pointer shows the widget but owns the whole Zrzut, so company and tables live
      // as long as the caller keeps the form.
      return std::shared_ptr<QWidget>(z, z->form.get());
    }
    auto z = std::make_shared<Zrzut>();
    db::Table& t = BazyLista->bDekPit11;
    BazyKsiega->bKodSwiat.open();
    BazyKsiega->bKonfigDruki.open();
    BazyLista->bBiorca.open();
    t.open();
    for (bool pit40 : {false, true}) {
      WierszDeklaracji d = przykladowa(pit40);
      d.ustawTekst("LpRok", pit40 ? "2015" : "2014");
      d.ustawTekst("ZnakPomoc", pit40 ? "" : "#");
      t.append();
      d.doWiersza(t);
      t.post();
    }
    if (rodzaj == 0) {
      auto g = std::make_shared<TTabela_DeklaracjaPit11Pit40>();
      z->form = g;
    } else {
      // The PIT-40 was appended last and the PIT-11 first, so the current row matches the edit
      // form about to be built.
      t.last();
      if (rodzaj == 1) t.first();
      std::shared_ptr<EdycjaDeklaracjiPit> e;
      if (rodzaj == 1)
        e = std::make_shared<TEdycja_DeklaracjiPit11>();
      else
        e = std::make_shared<TEdycja_DeklaracjiPit40>();
      e->trybOtwarcia = ui::mrNo;
      e->pages()->setCurrentIndex(strona);
      z->form = e;
    }
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// Registered during static initialisation, before the application object exists, which is why only
// builders are stored here and no widget is made.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"TTabela_DeklaracjaPit11Pit40", zrzut(0, 0)}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit11_1", zrzut(1, 0), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit11_2", zrzut(1, 1), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit11_3", zrzut(1, 2), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit11_4", zrzut(1, 3), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit40_1", zrzut(2, 0), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit40_2", zrzut(2, 1), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit40_3", zrzut(2, 2), {}}},
    ui::ScreenshotRegistrar{{"TEdycja_DeklaracjiPit40_4", zrzut(2, 3), {}}},
    ui::ScreenshotRegistrar{{"WydrukPit11_1", zrzut(3, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit11_2", zrzut(3, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit11_3", zrzut(3, 2), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit40_1", zrzut(4, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit40_2", zrzut(4, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukPit40_3", zrzut(4, 2), {794, 1123}}},
};

TEST(Screenshots, DeklaracjePit11Pit40) {
  ui::GTestDriver driver;
  driver.onMessage("", ui::mrOk);
  // When the variable names a folder the images go there; unset or empty, they go to a temporary
  // folder.
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("pit11-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  // The name filter picks only this module's entries: one table, eight edit form tabs and six
  // printout pages make 15. A new registration with Pit11 or Pit40 in its name must raise the
  // count.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder,
                                            [](const std::string& n) {
                                              return n.find("Pit11") != std::string::npos ||
                                                     n.find("Pit40") != std::string::npos;
                                            }),
            15);
}

}  // namespace

}  // namespace formularze_pit_test
