/*
 * Prints contract documents, either the current row or each marked one. Both commands go through
 * przygotuj, which picks the templates from the row's kind code, opens them, finds the contractor
 * in the persons table and builds the printout. The printout works on the current rows of these
 * tables, so the tables must stay open and their cursors in place until printing is over. For that
 * reason the table guard belongs to the caller and outlives the printout.
 */
#include "contracts/drukowanie_umow.h"

#include <memory>

#include "contracts/dokumenty_umow.h"
#include "contracts/zU_wUmow.h"
#include "contracts/zapis_umowy.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/printout.h"

namespace umowy {

namespace {

const char* const kBladWydruku = "Błąd w trakcie przygotowywania wydruku  \"UMOWY ZLECENIA\"!";
const char* const kBladOtwarcia =
    "Błąd otwarcia (konfiguracja, opisy umów)!    Powtórz za chwilę ...";
const char* const kBrakZleceniobiorcy =
    "Brak zleceniobiorcy w tabeli pracowników! Sprawdź ustawienia \"widoczności\" ...";

// The templates a document's printout reads: its own, and for a bill its family's contract.
struct WzoryDokumentu {
  // Null when the kind code is unknown, which przygotuj takes as nothing to print.
  db::Table* wzor = nullptr;
  // Set for bills and null for the two kinds of contract.
  db::Table* wzorUmowy = nullptr;
};

// For "UZ" this gives template 1 alone and for "U1" template 5 alone. Code "R1" falls through to
// the last line and gives template 6 with the contract's template 5 beside it.
WzoryDokumentu wzoryDokumentu(const std::string& rodzaj) {
  const RodzinaUmow* r = rodzinaRodzaju(rodzaj);
  if (!r) return {};
  TBazyUmowy& b = *BazyUmowy;
  const std::string klasa = klasaRodzaju(rodzaj);
  if (klasa == "S") return {&b.wzorUmowy(r->wzorZRachunkiem), nullptr};
  if (klasa == "U") return {&b.wzorUmowy(r->wzorUmowy), nullptr};
  return {&b.wzorUmowy(r->wzorRachunku), &b.wzorUmowy(r->wzorUmowy)};
}

// Besides answering, it leaves the persons table on the contractor's row, and the printout is then
// built over that row. A closed persons table counts as not found.
bool znajdzOsobe(db::Table& umowy) {
  db::Table& b = BazyLista->bBiorca;
  if (!b.active()) return false;
  b.first();
  return b.locate("NrPracowni", {db::Value(umowy.fieldByName("NrPracowni").asInteger())});
}

// Opens the document's templates, locates its contractor and builds its printout; nullptr
// (after `brakOsoby` or the opening message) when something is missing.
std::unique_ptr<TWydrukUmowy> przygotuj(db::Table& umowy, ui::TableGuard& tabele,
                                        const std::string& brakOsoby) {
  const std::string rodzaj = core::trim(umowy.fieldByName("LpTypListy").asString());
  const WzoryDokumentu wzory = wzoryDokumentu(rodzaj);
  // An unknown kind ends here without a message, unlike a failed opening or a missing contractor.
  if (!wzory.wzor) return nullptr;
  for (db::Table* t : {wzory.wzor, wzory.wzorUmowy})
    if (t && !tabele.open(*t, kBladOtwarcia)) return nullptr;
  if (!znajdzOsobe(umowy)) {
    ui::info(brakOsoby);
    return nullptr;
  }
  // KONFIG is passed on but not opened here; both callers open it before they call this function.
  DaneWydrukuUmowy dane{umowy,
                        *wzory.wzor,
                        wzory.wzorUmowy,
                        BazyLista->bBiorca,
                        BazyLista->bDawca,
                        BazyKsiega->bKonfig};
  return wydrukUmowy(klasaRodzaju(rodzaj), dane);
}

}  // namespace

std::string wydrukujDokumentUmowy(db::Table& umowy, bool grafika, QWidget* rodzic) {
  if (!umowy.active() || umowy.isEmpty()) return {};
  db::Table& konfig = BazyKsiega->bKonfig;
  std::string plik;
  try {
    // Declared before `wydruk`, so the printout is destroyed first and the tables are released
    // after it.
    ui::TableGuard tabele;
    if (!tabele.open(konfig, kBladOtwarcia)) return {};
    std::unique_ptr<TWydrukUmowy> wydruk = przygotuj(umowy, tabele, kBrakZleceniobiorcy);
    if (!wydruk) return {};
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(MKsiega());
    if (!grafika) {
      rep::printAsSettings(wydruk->QuickRep1, ustawienia, kBladWydruku, rodzic,
                           urzadzeniaWydruku());
      // Runs after the printing call, which was given the same `ustawienia`, so the settings
      // stored are the ones left after printing.
      zapamietajDrukarke(ustawienia, MKsiega());
      return {};
    }
    const rep::Document dokument = wydruk->QuickRep1.prepare();
    // An empty printout is turned into an exception, so it ends in the same message as other
    // failures and front() is not called on an empty list.
    if (dokument.pages.empty()) throw std::runtime_error("no page");
    const std::string nazwisko = core::trim(umowy.fieldByName("NazwiskoIm").asString());
    const std::string baza =
        nazwaObrazuUmowy(konfig.fieldByName("PATH4").asString(),
                         umowy.fieldByName("LpTypListy").asString(), nazwisko, core::Date::today());
    plik = rep::savePage(dokument.pages.front(), baza,
                         formatGrafiki(MKsiega().formatPlikuGraficznego));
    ui::info("Umowa \"" + nazwisko + "\" została zapisana w pliku \"" + baza + "\"");
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydruku);
    return {};
  }
  return plik;
}

int wydrukujZaznaczoneUmowy(db::Table& umowy, QWidget* rodzic) {
  if (!umowy.active() || umowy.isEmpty()) return 0;
  db::Table& konfig = BazyKsiega->bKonfig;
  // Spans the whole run, so KONFIG is opened once; the templates are opened for each document by
  // the guard inside the loop.
  ui::TableGuard tabelaKonfig;
  if (!tabelaKonfig.open(konfig, "Błąd otwarcia (konfiguracja)!    Powtórz za chwilę ..."))
    return 0;
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(MKsiega());
  // Without this a preview setting of the user would apply to each document of the series.
  ustawienia.preview = false;
  int wydrukowane = 0;
  // From here the controls are off, so each way out must enable them: the outer catch does it
  // before passing the exception on.
  umowy.disableControls();
  try {
    for (umowy.first(); !umowy.eof(); umowy.next()) {
      if (core::trim(umowy.fieldByName("ZnakPomoc").asString()) != "#") continue;
      const std::string nazwisko = core::trim(umowy.fieldByName("NazwiskoIm").asString());
      const std::string blad = "Błąd wydruku !  Dokument dla \"" + nazwisko +
                               "\" został błędnie wydrukowany lub pominięty";
      // Limits a failure to one document: it is reported with the contractor's name and the loop
      // goes on. Errors from moving through the table are outside this block and end the run.
      try {
        const std::string klasa =
            klasaRodzaju(core::trim(umowy.fieldByName("LpTypListy").asString()));
        ui::TableGuard tabele;
        // The row being visited is the input, so the loop's cursor must not move between here and
        // the end of printing.
        std::unique_ptr<TWydrukUmowy> wydruk = przygotuj(
            umowy, tabele,
            klasa == "U" ? kBrakZleceniobiorcy : "Brak zleceniobiorcy w tabeli pracowników!");
        // A document counts when its printout was built and the printing call returned true; one
        // that was skipped or not printed leaves the count unchanged.
        if (wydruk &&
            rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad, rodzic, urzadzeniaWydruku()))
          ++wydrukowane;
      } catch (const std::exception& e) {
        ui::showFailure(e, blad);
      }
    }
  } catch (...) {
    umowy.enableControls();
    throw;
  }
  umowy.enableControls();
  return wydrukowane;
}

}  // namespace umowy
