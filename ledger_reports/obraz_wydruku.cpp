/*
 * Turns an information form's content into a printed page, a picture file or a spreadsheet file,
 * with the content itself supplied by a callback. Both routines first open KONFIG and hold it open
 * while the callback runs, since the callback receives it and the export folder PATH4 is read from
 * it. A failure to open, build or write is shown to the user here and becomes an empty result, so
 * callers test the returned name.
 */
#include "ledger_reports/obraz_wydruku.h"

#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/arkusz.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

const char* const kBrakStronyWydruku =
    "Wydruk nie ma żadnej strony  -  plik graficzny nie został zapisany.";

std::array<std::string, 4> liniePieczeci(db::DataSet& bKonfig) {
  std::array<std::string, 4> l;
  for (int i = 0; i < 4; ++i)
    l[i] = core::trim(bKonfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).asString());
  return l;
}

std::string drukujLubZapiszObraz(
    const std::function<std::unique_ptr<WydrukInformacji>(db::DataSet& bKonfig)>& zbuduj,
    bool plikGraficzny, const std::string& nazwa, const std::string& komunikat,
    const std::string& blad, const std::string& powtorz) {
  db::Table& konfig = BazyKsiega->bKonfig;
  // Declared outside the try so that KONFIG stays open until the function returns, while a failure
  // to open it still gets its own message.
  std::unique_ptr<OtwartaTabela> otwarta;
  try {
    otwarta = std::make_unique<OtwartaTabela>(konfig);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + konfig.tableName() + powtorz);
    return {};
  }
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  try {
    std::unique_ptr<WydrukInformacji> wydruk = zbuduj(konfig);
    if (!plikGraficzny) {
      // The printer is remembered only after a successful print. The result is "" either way, so
      // the caller cannot tell a print from a failed one.
      if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad, nullptr, urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, stan);
      return {};
    }
    const std::string baza =
        folderEksportu(konfig.fieldByName("PATH4").asString()) + nazwa;
    const rep::Document d = wydruk->QuickRep1.prepare();
    // front() below needs at least one page, so an empty report ends here with its own message.
    if (d.pages.empty()) {
      ui::info(kBrakStronyWydruku);
      return {};
    }
    const std::string plik =
        rep::savePage(d.pages.front(), baza, formatGrafiki(stan.formatPlikuGraficznego));
    ui::info(komunikat + "\n\"" + baza + "\"");
    return plik;
  } catch (const std::exception&) {
    ui::info(blad);
    return {};
  }
}

std::string zrzutDoArkusza(const std::string& pytanie, const std::string& nazwa,
                           const std::string& tytul,
                           const std::function<void(std::ostream&, db::DataSet&)>& tresc) {
  if (ui::ask(pytanie, ui::mrYes) != ui::mrYes) return {};
  db::Table& konfig = BazyKsiega->bKonfig;
  std::unique_ptr<OtwartaTabela> otwarta;
  try {
    otwarta = std::make_unique<OtwartaTabela>(konfig);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + konfig.tableName() + "  Powtórz za chwilę  ...");
    return {};
  }
  // Declared before the try so that the catch can name the file in its message.
  std::string plik;
  try {
    plik = nazwaPlikuXls(folderEksportu(konfig.fieldByName("PATH4").asString()), nazwa,
                         core::DateTime::now());
    zapiszArkusz(plik, [&](std::ostream& o) { tresc(o, konfig); });
  } catch (const std::exception&) {
    ui::info("Błąd otwarcia:  " + plik);
    return {};
  }
  ui::info(tytul + " została zapisana w pliku:\n\"" + plik + "\"");
  return plik;
}
