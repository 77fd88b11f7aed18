// The operators form when one of its two tables cannot be opened: the message names that table
// and the form closes with both tables closed.
#include <gtest/gtest.h>

#include "app/hO_Opera.h"
#include "app/hasla.h"
#include "data/moduly_pomoc.h"

namespace {

class FormularzOperatorow : public moduly_test::ZFolderemProgramu {};

TEST_F(FormularzOperatorow, BladOtwarciaNazywaTabeleKtoraZawiodla) {
  for (const char* zepsuta : {"konfDruk.dbf", "operator.dbf"}) {
    SCOPED_TRACE(zepsuta);
    utworzModulyDanych();
    ASSERT_EQ(dostepBazDanych, 1);
    core::writeFile(program + zepsuta, "not a table");
    driver.clearRecords();
    driver.onMessage(zepsuta, ui::mrOk, 1);
    MagazynHasel magazyn(program);
    TOknoEdycjiOperator formularz(magazyn);
    EXPECT_EQ(formularz.showModal(), ui::mrCancel);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find(zepsuta), std::string::npos)
        << driver.messages()[0].text;
    EXPECT_FALSE(BazyKsiega->bKonfigDruki.active());
    EXPECT_FALSE(BazyKsiega->bOperator.active());
    zwolnijModulyDanych();
    std::filesystem::remove(program + zepsuta);
  }
}

// The administrator meets the form on its first tab, the rights of the ledger and the VAT
// registers, as the tabs are read from the left.
TEST_F(FormularzOperatorow, OtwieraSieNaPierwszejZakladce) {
  utworzModulyDanych();
  int zakladka = -1;
  driver.onForm<TOknoEdycjiOperator>([&](TOknoEdycjiOperator& f) {
    zakladka = f.zakladki->currentIndex();
    f.setModalResult(ui::mrCancel);
  });
  MagazynHasel magazyn(program);
  TOknoEdycjiOperator formularz(magazyn);
  formularz.showModal();
  EXPECT_EQ(zakladka, 0);
  zwolnijModulyDanych();
}

}  // namespace
