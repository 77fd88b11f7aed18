// The VAT-rate, company-settings and VAT-7 classification commands through their forms.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "data/GBazy.h"
#include "kartoteki_pomoc.h"
#include "ledger/kF_oFirm.h"
#include "ledger/kF_oVaty.h"
#include "ledger/kP_gPomo.h"
#include "ledger/polecenia_ksiegi.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"

namespace {

// Drives the settings commands as a user would: a handler registered with the driver edits fields
// and presses buttons while the form is open, and the command returns when the form closes. The
// outcome is then read from KONFIG.DBF by a separate component, which shows what was really stored
// and not what the form's table still holds. Handlers have to be registered before the command is
// called. One test builds its form directly instead, to measure the layout.
class Konfiguracja : public kartoteki_test::FirmaTestowa {
 protected:
  // Takes the first row; at() throws if the file has none.
  std::string konfig(const char* pole) { return kolumna("KONFIG.dBF", pole).at(0); }
};

TEST_F(Konfiguracja, StawkiZBlednymSymbolemNieZamykajaFormularza) {
  driver.onForm<TKonfiguracja_StawekPodatkuVat>(
      [](TKonfiguracja_StawekPodatkuVat& f) {
        db::Table& k = BazyKsiega->bKonfig;
        k.fieldByName("TAKNIE12").setAsBoolean(true);
        k.fieldByName("SYMBOL12").setAsString("5");
        // The symbol "5" is refused, so this press brings up the message and leaves the form
        // running. The same handler can then correct it to "5%" and press again.
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.isRunning());
        k.fieldByName("SYMBOL12").setAsString("5%");
        k.fieldByName("STAWKA7_1").setAsFloat(8.5);
        ui::press(*f.KlawDobrze);
      },
      1);
  // The message appears inside the first press, so its answer must be registered before the
  // command starts.
  driver.onMessage("Przynajmniej jeden z symboli stawek", ui::mrOk, 1);
  MKonfiguracjaRejestracjaClick();
  EXPECT_EQ(konfig("SYMBOL12"), "5%");
  // The number is read back as text, with a decimal comma: 8.5 becomes "8,5".
  EXPECT_EQ(konfig("STAWKA7_1"), "8,5");
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
}

TEST_F(Konfiguracja, RezygnacjaOdrzucaDomyslneDrugiegoZestawu) {
  {
    // The second set's symbol and date are emptied first, so that the form has a reason to fill in
    // its defaults. This component is closed again before the command opens the table itself.
    db::Table t;
    t.setFolder(program);
    t.setTableName("KONFIG.dBF");
    t.open();
    t.edit();
    t.fieldByName("SYMBOL22_1").setAsString("");
    t.fieldByName("DATANOWE_1").setAsDate(core::Date());
    t.post();
    t.close();
  }
  driver.onForm<TKonfiguracja_StawekPodatkuVat>(
      [](TKonfiguracja_StawekPodatkuVat& f) {
        // The defaults are visible in the form although the file holds blanks; after the cancel
        // below the file must still hold blanks.
        EXPECT_EQ(f.Symbol_1[0]->text().toStdString(), "23%");
        EXPECT_EQ(f.DataNowe_1->text().toStdString(), "01-01-2011");
        ui::press(*f.KlawRezygnuj);
      },
      1);
  MKonfiguracjaRejestracjaClick();
  EXPECT_EQ(konfig("SYMBOL22_1"), "");
  EXPECT_EQ(konfig("DATANOWE_1"), "");
}

TEST_F(Konfiguracja, UstawieniaFirmyPrzechodzaDoOknaPoZatwierdzeniu) {
  // Cancel goes first, while the stored value is still "."; after a confirmed run "0,00" would be
  // in the file and the expected "." could no longer be met.
  for (int wynik : {ui::mrCancel, ui::mrOk}) {
    driver.onForm<TKonfiguracja_NazwaFirmy>(
        [wynik](TKonfiguracja_NazwaFirmy& f) {
          BazyKsiega->bKonfig.fieldByName("KWOTAZERO").setAsString("0,00");
          BazyKsiega->bKonfigDruki.fieldByName("TYPGRAFIKA").setAsString("2");
          ui::press(wynik == ui::mrOk ? *f.KlawDobrze : *f.KlawRezygnuj);
        },
        1);
    MParametryClick();
    // The program's state follows the file: it takes the new value only on confirmation.
    EXPECT_EQ(MKsiega().znakKwotyZero, wynik == ui::mrOk ? "0,00" : ".");
    EXPECT_EQ(konfig("KWOTAZERO"), wynik == ui::mrOk ? "0,00" : ".");
    // Exclusive use of KONFIG has to be given up after either ending.
    EXPECT_FALSE(BazyKsiega->bKonfig.exclusive());
    EXPECT_FALSE(BazyKsiega->bKonfigDruki.active());
  }
  EXPECT_EQ(MKsiega().formatPlikuGraficznego, "2");
}

// Shown at 1024 x 768: every box holds its characters, and each font height stands on the line
// of the layout it is for.
TEST_F(Konfiguracja, UstawieniaFirmyPokazujaPolaZPodpisami) {
  // The form is built without its command, so the test opens the tables itself. The inner block
  // destroys the form before they are closed at the end.
  for (db::Table* t : {&BazyKsiega->bKonfig, &BazyKsiega->bKonfigDruki}) t->open();
  {
    TKonfiguracja_NazwaFirmy f;
    f.resize(1000, 720);
    f.show();
    std::map<std::string, ui::DBEdit*> pola;
    for (ui::DBEdit* e : f.findChildren<ui::DBEdit*>()) pola[e->link().fieldName()] = e;
    const std::pair<const char*, int> znaki[] = {
        {"FIRMADRUK", 30}, {"MIASTODRUK", 30}, {"NADOKKPKW1", 40}, {"KWOTAZERO", 4},
        {"WYFONT_K_P", 2}, {"WYFONT_R_L", 2},  {"PATH4", 30},      {"PATH_PPUS", 60}};
    for (auto [pole, n] : znaki) {
      // Stops on a missing field, because pola[pole] would otherwise insert a null pointer that
      // the next line dereferences.
      ASSERT_TRUE(pola.count(pole)) << pole;
      const ui::DBEdit& e = *pola[pole];
      // The width must lie between n digits and n + 4 digits plus 20 pixels: KWOTAZERO, with n =
      // 4, has to hold four zeros but be no wider than eight zeros plus 20.
      EXPECT_GE(e.width(), e.fontMetrics().horizontalAdvance(QString(n, '0'))) << pole;
      EXPECT_LE(e.width(), e.fontMetrics().horizontalAdvance(QString(n + 4, '0')) + 20) << pole;
    }
    // The caption of a box: the text on its line, left of it.
    const auto podpis = [&](const char* pole) {
      QWidget* e = pola.at(pole);
      // Positions are mapped to the form, so widgets with different parents can be compared.
      const int srodek = e->mapTo(&f, e->rect().center()).y();
      for (auto* w : e->parentWidget()->findChildren<QWidget*>()) {
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        // Skips the box itself, whatever does not end to the left of it, and whatever does not
        // cross its vertical middle.
        if (w == e || r.right() >= e->mapTo(&f, QPoint(0, 0)).x() || r.top() > srodek ||
            r.bottom() < srodek)
          continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
      }
      // An empty text stands for a box without a caption, which fails the comparisons below.
      return std::string();
    };
    // The font boxes are checked with page 1 in front, the company name and town with page 0.
    f.Strony->setCurrentIndex(1);
    EXPECT_EQ(podpis("WYFONT_K_P"), "  wydruk na dwóch stronach w układzie pionowym");
    EXPECT_EQ(podpis("WYFONT_K_L"), "  wydruk na jednej stronie obrócony o 90 stopni");
    EXPECT_EQ(podpis("WYFONT_R_P"), "  wydruk na dwóch stronach w układzie pionowym");
    EXPECT_EQ(podpis("WYFONT_R_L"), "  wydruk na jednej stronie obrócony o 90 stopni");
    EXPECT_TRUE(pola["WYFONT_K_P"]->isEnabled());
    f.Strony->setCurrentIndex(0);
    EXPECT_EQ(podpis("FIRMADRUK"), "Nazwa firmy : ");
    EXPECT_EQ(podpis("MIASTODRUK"), "Miejscowość : ");
  }
  for (db::Table* t : {&BazyKsiega->bKonfig, &BazyKsiega->bKonfigDruki}) t->close();
}

TEST_F(Konfiguracja, KlasyfikacjaVat7TylkoDoCzytania) {
  driver.onForm<TTabelaPomocyDoVat7>(
      [](TTabelaPomocyDoVat7& f) {
        // The eleven rows come from the table's creator; the test adds none.
        EXPECT_EQ(f.DBGrid1->gridModel().rowCount(), 11);
        EXPECT_EQ(f.DBGrid1->columnTitle(1), "Rodzaj dokumentu");
        ui::press(*f.KlawExit);
      },
      1);
  mTypyPomocyVATClick();
  EXPECT_FALSE(BazyKsiega->bPomocVat.active());
}

TEST_F(Konfiguracja, BezOtwartejFirmyNicSieNieDzieje) {
  // Only the flag changes: the data modules and their files are still there, so it is the flag
  // that keeps the three commands from showing a form.
  MKsiega().czyFirmaOtwarta = false;
  MRejestracjaDokumentowClick();
  MKonfiguracjaRejestracjaClick();
  mTypyPomocyVATClick();
  EXPECT_TRUE(driver.formsShown().empty());
}

}  // namespace
