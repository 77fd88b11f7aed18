/*
 * Shows the reminders of a period in a grid and prints them. The period and the kind arrive
 * through the shared program state, the constructor fills the work table from them, and printing
 * walks through that same table.
 */
#include "app/lC_gPrzy.h"

#include "app/lC_dPrzy.h"
#include "app/przypomnienia.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"

namespace {

// Empty or unreadable text falls back to today, so the form opens with a usable period in either
// case.
core::Date dataZTekstu(const std::string& tekst) {
  try {
    const core::Date d = core::Date::parse(tekst);
    if (!d.isEmpty()) return d;
  } catch (const std::exception&) {
  }
  return core::Date::today();
}

ui::GridFormDescription opis() {
  // opis() runs as the argument of the base constructor, so the source is pointed at the work
  // table before the grid receives it.
  BazyKsiega->dsBazaPomoc.dataSet = &BazyKsiega->bBazaPomoc;
  ui::GridFormDescription d;
  d.source = &BazyKsiega->dsBazaPomoc;
  d.columns = {{"KSIEGOWANO", "Data przypomnienia", 140},
               {"KONTRAHENT", "Imię i nazwisko ( nazwa firmy ) ", 330},
               {"ADRES", "Treść informacji do przypomnienia", 330}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

}  // namespace

TPrzypomnieniaInformacji_Tabela::TPrzypomnieniaInformacji_Tabela() : ui::GridForm(opis()) {
  const StanProgramu& s = MKsiega();
  // parametrOkna holds two ten-character dates back to back, the first from position 1 and the
  // second from 11.
  const core::Date od = dataZTekstu(core::copy(s.parametrOkna, 1, 10));
  const core::Date doDnia = dataZTekstu(core::copy(s.parametrOkna, 11, 10));
  setWindowTitle(ui::qs(" ::..  Informacje,  które mają być przypomniane w okresie  od " +
                        od.toString() + " do " + doDnia.toString() + "  ..::"));
  // Just the exact value 2 selects kind 2; anything else counts as 1.
  const int rodzaj = s.wartoscPrzekazana == core::Currency::fromUnits(2) ? 2 : 1;
  wypelnijPrzypomnienia(BazyKsiega->bBazaPomoc, BazyLista->bBiorca, BazyKsiega->bKontrahent,
                        BazyKsiega->bPodatnik, rodzaj, od, doDnia);
  BazyKsiega->bBazaPomoc.first();
  addCommand("KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] {
    KlawDrukujClick();
  })->setToolTip(ui::qs("  Wydruk informacji zawartych w tabeli  "));
  addExitCommand()->setToolTip(
      ui::qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
}

void TPrzypomnieniaInformacji_Tabela::KlawDrukujClick() {
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  if (pomoc.isEmpty()) return;
  try {
    // Open for the rest of the try block, since the company lines are read from it.
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    TPrzypomnieniaInformacji_Wydruk wydruk(pomoc, ui::ss(windowTitle()),
                                           konfig->fieldByName("FIRMADRUK").asString(),
                                           konfig->fieldByName("MIASTODRUK").asString());
    rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
    // Printing moves through the table the grid is showing, so the user's row is remembered and
    // restored.
    const db::Bookmark miejsce = pomoc.bookmark();
    rep::printAsSettings(wydruk.QuickRep1, u, rep::kPrintFailed, this);
    pomoc.gotoBookmark(miejsce);
    // Reached after printing returned without an exception, so a failed attempt does not change
    // the remembered printer.
    zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception& e) {
    ui::showFailure(
        e, "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za chwilę  ...");
  }
}
