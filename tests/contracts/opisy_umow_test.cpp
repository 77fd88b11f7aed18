/*
 * Checks the rules for contract description codes and the forms that edit them, then registers
 * four forms for the screenshot tool. The fixture opens the shared bKodTresc table and stores one
 * description, AB1, which the tests collide with or edit. Handlers given to the driver play the
 * user's part, so they are set before the form or button that needs them. The screenshots do not
 * use the fixture: a separate sample builds its own firm and rows and lives as long as the widget
 * shown.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_gOpisy.h"
#include "contracts/zU_kUmow.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace opisy_umow_test {

namespace {

using kadry_test::Kadry;

class OpisyUmow : public Kadry {
 protected:
  // Bound after the Kadry base is constructed, so BazyUmowy must already point to the open
  // program's data by then.
  db::Table& t = BazyUmowy->bKodTresc;
  void SetUp() override {
    t.open();
    t.append();
    t.fieldByName("KodUmTresc").setAsString("AB1");
    t.fieldByName("TrescOpis1").setAsString("Prowadzenie szkolenia");
    t.post();
  }
  void TearDown() override { t.close(); }
};

TEST_F(OpisyUmow, KodUnikalnyTrzyZnakowy) {
  // AB and ABCD are not in the table and are still refused, because a code must have exactly three
  // characters; AB2 is both free and of the right length.
  const std::pair<const char*, bool> przypadki[] = {
      {"AB1", false}, {" AB1 ", false}, {"AB", false}, {"ABCD", false}, {"AB2", true}};
  for (const auto& [kod, wynik] : przypadki) EXPECT_EQ(CzyKodOpisuUnikalny(t, kod), wynik) << kod;
}

TEST_F(OpisyUmow, NowyOpisOdrzucaZajetyKodIZostawiaTeksty) {
  driver.onMessage("", ui::mrOk);
  driver.onForm<TOpisyDoUmowyZleceniaDzielo_Edycja>([&](TOpisyDoUmowyZleceniaDzielo_Edycja& f) {
    // Differs from the stored AB1 only in letter case and must still count as taken.
    f.EditSymbol->setText("ab1");
    f.EditPola[0]->setText("Sprzątanie");
    ui::press(*f.KlawZatwierdz);
    // The refused code must not cost the user the description already typed; the second press
    // saves this same text under SP1.
    EXPECT_EQ(ui::ss(f.EditPola[0]->text()), "Sprzątanie");
    f.EditSymbol->setText("SP1");
    ui::press(*f.KlawZatwierdz);
  });
  TOpisyDoUmowyZleceniaDzielo_Edycja f;
  // A result is already set before the form is shown; showModal must still report the one from the
  // accepted press.
  f.setModalResult(6);
  EXPECT_EQ(f.showModal(), ui::mrOk);
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Unikalny kod zlecenia jest nieprawidłowy! Powtórz ..."}));
  // Read back from the table's column: the refused attempt left no row behind.
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), "KodUmTresc"),
            (std::vector<std::string>{"AB1", "SP1"}));
}

// An edit form that fails names what was being done: a new description or a change.
TEST_F(OpisyUmow, BladFormularzaWgCzynnosci) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"KlawNowy", "Błąd: - wprowadzanie \"OPIS UZ\""},
      {"KlawPopraw", "Błąd: - poprawianie \"OPIS UZ\""},
  };
  for (const auto& [klawisz, tekst] : przypadki) {
    SCOPED_TRACE(klawisz);
    TOpisyDoUmowyZleceniaDzielo_Tabela tabela;
    // KlawPopraw needs a current row to edit.
    t.first();
    // Drops the previous button's messages, so the text checked below belongs to this case.
    driver.clearRecords();
    driver.onForm<TOpisyDoUmowyZleceniaDzielo_Edycja>(
        [](TOpisyDoUmowyZleceniaDzielo_Edycja&) { throw std::runtime_error("formularz"); });
    driver.onMessage("", ui::mrOk);
    // Looked up by object name; a renamed button gives null and ends the test here instead of
    // crashing in press.
    auto* przycisk = tabela.findChild<QAbstractButton*>(klawisz);
    ASSERT_NE(przycisk, nullptr);
    ui::press(*przycisk);
    ASSERT_FALSE(driver.messageTexts().empty());
    EXPECT_EQ(driver.messageTexts().back(), tekst);
  }
}

struct ProbkaOpisow {
  // Declared first and so destroyed last, after the form that works on its tables.
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::shared_ptr<QWidget> formularz;
  ProbkaOpisow() {
    db::Table& t = BazyUmowy->bKodTresc;
    t.open();
    for (auto [kod, opis] : {std::pair{"AB1", "Prowadzenie szkolenia z zakresu BHP"},
                             {"SP1", "Sprzątanie pomieszczeń biurowych"}}) {
      t.append();
      t.fieldByName("KodUmTresc").setAsString(kod);
      t.fieldByName("TrescOpis1").setAsString(opis);
      t.post();
    }
    t.first();
    BazyKsiega->bKonfig.open();
  }
  ~ProbkaOpisow() {
    formularz.reset();
    // A form may leave the configuration row in the middle of an edit; cancelling drops the change
    // before the table is closed.
    if (BazyKsiega->bKonfig.state() != db::DataSetState::Browse) BazyKsiega->bKonfig.cancel();
    BazyKsiega->bKonfig.close();
    BazyUmowy->bKodTresc.close();
  }
};

template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut() {
  return [] {
    auto p = std::make_shared<ProbkaOpisow>();
    auto f = std::make_shared<F>();
    p->formularz = f;
    // The pointer shows the form but owns the sample, so releasing the widget runs the sample's
    // destructor.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// Runs during static initialisation, so it passes a factory and builds no firm or form yet.
const ui::ScreenshotRegistrar r1({"TOpisyDoUmowyZleceniaDzielo_Tabela",
                                  zrzut<TOpisyDoUmowyZleceniaDzielo_Tabela>(),
                                  {900, 560}});
const ui::ScreenshotRegistrar r2({"TOpisyDoUmowyZleceniaDzielo_Edycja",
                                  zrzut<TOpisyDoUmowyZleceniaDzielo_Edycja>(),
                                  {900, 220}});
const ui::ScreenshotRegistrar r3({"TOpisyDoUmowyZleceniaDzielo_Szukaj",
                                  zrzut<TOpisyDoUmowyZleceniaDzielo_Szukaj>(),
                                  {860, 480}});
const ui::ScreenshotRegistrar r4({"TUmowyZleceniaDzielo_Konfiguracja",
                                  zrzut<TUmowyZleceniaDzielo_Konfiguracja>(),
                                  {1000, 420}});

}  // namespace

}  // namespace opisy_umow_test
