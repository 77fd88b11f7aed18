// The document browse, the condition picker, the search dialog and the sort dialog for the
// screenshot tool, over the sample company.
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "kits/xW_sWaru.h"
#include "ledger/eM_qMies.h"
#include "ledger/eS_sSort.h"
#include "ledger/xS_sSzuk.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/screenshot.h"

#include <QLineEdit>

namespace przeglad_zrzuty_test {

namespace {

// A few documents of the month (when the month is still empty) and the analysis registers.
void dokumentyPrzegladu() {
  TBazyKsiega& b = *BazyKsiega;
  // Tables that are already open are left as they are, so this can run again or after other
  // preparation in the same process.
  for (db::Table* t : {&b.bMiesiac, &b.bRejestr, &b.bKonfig})
    if (!t->active()) t->open();
  // Checked separately from the month below, so existing documents do not keep the registers from
  // being filled, and a repeated call adds no second HAN or USL.
  if (b.bRejestr.isEmpty())
    for (auto [kod, opis] : {std::pair{"HAN", "Handel hurtowy"}, {"USL", "Usługi remontowe"}}) {
      b.bRejestr.append();
      b.bRejestr.fieldByName("TYPREJESTR").setAsString(kod);
      b.bRejestr.fieldByName("OPREJESTRU").setAsString(opis);
      b.bRejestr.post();
    }
  db::Table& m = b.bMiesiac;
  // A month that already has rows keeps them. The return can stand here because the registers are
  // done by now.
  if (!m.isEmpty()) return;
  // One document as text. `kolumna` does double duty: it names the ledger column that takes
  // `kwota`, and its first letter decides whether the row is a sale or a purchase.
  struct W {
    const char *kpr, *nr, *kontrahent, *adres, *zdarzenie, *data, *kolumna, *kwota;
  } wiersze[] = {
      {"1", "FV 1/03/2012", "Zakład Usług Remontowych Jan Kowalski", "30-001 Kraków ul. Długa 12",
       "Sprzedaż usług remontowych", "02-03-2012", "PRZYCHOD1", "1000"},
      {"2", "FZ 118/2012", "Łódzkie Zakłady Metalowe Spółka z o.o.",
       "90-001 Łódź ul. Piotrkowska 104", "Zakup materiałów", "05-03-2012", "ZAKUP1", "2450,5"},
      {"3", "LP 03/2012", "", "", "Wynagrodzenia", "10-03-2012", "WYDATKI2", "4800"},
      {"4", "FZ 7/03", "Hurtownia Spożywcza Zbyszko", "80-100 Gdańsk ul. Polna 3", "Zakup paliwa",
       "15-03-2012", "WYDATKI3", "245,9"},
  };
  for (const W& w : wiersze) {
    m.append();
    // The first element is a full std::pair because it fixes the type of the list; the braced ones
    // after it convert to it. PRZYCHOD1 starts with 'P' and gives "S", while ZAKUP1, WYDATKI2 and
    // WYDATKI3 give "Z". The same amount goes into KWOTA_N22, KWOTA_BRUT and the ledger column, so
    // row 2 has 2450,5 in three fields.
    for (auto [pole, wartosc] : {std::pair{"SYSTEM_KPR", w.kpr},
                                 {"REJESTR_SZ", *w.kolumna == 'P' ? "S" : "Z"},
                                 {"REJESTR_KP", "K"},
                                 {"REJESTR_TN", "A"},
                                 {"NR_FAKTURY", w.nr},
                                 {"KONTRAHENT", w.kontrahent},
                                 {"ADRES", w.adres},
                                 {"ZDARZENIE", w.zdarzenie},
                                 {"KSIEGOWANO", w.data},
                                 {"WYSTAWIONO", w.data},
                                 {"SPRZEDANO", w.data},
                                 {"STATUSDOKU", "B"},
                                 {"KWOTA_N22", w.kwota},
                                 {"KWOTA_BRUT", w.kwota},
                                 {w.kolumna, w.kwota}})
      m.fieldByName(pole).setAsString(wartosc);
    m.post();
  }
}

// The registrars are objects at namespace scope, so they are constructed during static
// initialization. The table work and the form are therefore handed over as functions and not run
// in this expression.
ui::ScreenshotRegistrar r1({"TBazaMiesiac_Przegladanie",
                            probki::zrzut(dokumentyPrzegladu,
                                          [] {
                                            // Set before the form is made, so the value is already
                                            // there when the form's constructor runs.
                                            MKsiega().wartoscPrzekazana =
                                                core::Currency::fromUnits(31);
                                            return std::make_shared<TBazaMiesiac_Przegladanie>();
                                          }),
                            {1024, 768}});
ui::ScreenshotRegistrar r2(
    {"TSzukaj_RodzajRejestru",
     probki::zrzutFormularza<TSzukaj_RodzajRejestru>(dokumentyPrzegladu,
                                                     [](TSzukaj_RodzajRejestru& f) {
                                                       f.pokaz(f.DBLookupComboBox1);
                                                       // Indexes start at 0, so this picks the second
                                                       // entry; the preparation puts two registers into an
                                                       // empty table.
                                                       f.DBLookupComboBox1->setCurrentIndex(1);
                                                     }),
     {380, 76}});
// The same form as above with its other box shown. The empty first argument means that no
// documents are prepared for it.
ui::ScreenshotRegistrar r3({"TSzukaj_RodzajRejestru_Kolumna",
                            probki::zrzutFormularza<TSzukaj_RodzajRejestru>(
                                {}, [](TSzukaj_RodzajRejestru& f) { f.pokaz(f.ComboBox2); }),
                            {380, 76}});
ui::ScreenshotRegistrar r4(
    {"TSzukaj_DowolnegoDokumentu",
     probki::zrzutFormularza<TSzukaj_DowolnegoDokumentu>({},
                                                         [](TSzukaj_DowolnegoDokumentu& f) {
                                                           // The click handlers are called directly with the
                                                           // index of the chosen button. The text comes last,
                                                           // so nothing the handlers do to the box can replace
                                                           // it in the picture.
                                                           f.RadioGroup1Click(3);
                                                           f.RadioGroup2Click(0);
                                                           f.Edit1->setText("FV 12");
                                                         }),
     {390, 412}});
ui::ScreenshotRegistrar r5({"TSortowanieBazaMiesiac",
                            probki::zrzutFormularza<TSortowanieBazaMiesiac>(
                                {}, [](TSortowanieBazaMiesiac& f) { f.MaskEdit1->setText("1"); }),
                            {610, 116}});

}  // namespace

}  // namespace przeglad_zrzuty_test
