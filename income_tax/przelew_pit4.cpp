/*
 * Makes a transfer order from a PIT-4 row. `przelewPit4` opens the three tables, finds the payer's
 * tax office, then appends and posts one order. Each stage that fails returns early with a message
 * and `zapisany` still false, so a caller can rely on that flag alone.
 */
#include "income_tax/przelew_pit4.h"

#include <optional>

#include "data/otwarta_tabela.h"
#include "payments/polecenia_przelewu.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

// Month "05" and year "2014" read as "Deklaracji PIT-4 za 05/2014".
std::string pytaniePrzelewuPit4(const WierszDeklaracji& d) {
  return "Czy na podstawie \"Deklaracji PIT-4 za " + d.tekst("LpMiesiac") + "/" + d.tekst("LpRok") +
         "\"\nprzygotować polecenie przelewu i wpisać je do tabeli \"Wystawianie, drukowanie "
         "poleceń przelewu\" ?";
}

WynikPrzelewuPit4 przelewPit4(const WierszDeklaracji& d, db::Table& bBazaBank, db::Table& bUrzad,
                              db::Table& bDawca, db::Table& bPrzelewy, core::Date data) {
  WynikPrzelewuPit4 w;
  // Optionals let each table be opened inside the `try` and still stay open until the function
  // returns.
  std::optional<OtwartaTabela> urzad, dawca, przelewy;
  // Moved on before each opening, so that the message names the file which failed.
  db::Table* otwierana = &bUrzad;
  try {
    urzad.emplace(bUrzad);
    otwierana = &bDawca;
    dawca.emplace(bDawca);
    otwierana = &bPrzelewy;
    przelewy.emplace(bPrzelewy);
  } catch (const std::exception& e) {
    w.komunikat = ui::failureText(e, "Błąd otwarcia:  " + core::fileNameOf(otwierana->path()));
    return w;
  }
  // The payer's office is looked up by its number; a table of one row is as good as any.
  long long kod = -1;
  // Without a payer row `kod` keeps its starting value of -1.
  bDawca.first();
  if (!bDawca.eof()) kod = bDawca.fieldByName("KODURZEDU").asInteger();
  bool znaleziony = false;
  // The `break` leaves the cursor on the office found, and `urzadDoPodatku` is later given
  // `bUrzad` in that position. Do not move the cursor in between.
  for (bUrzad.first(); !bUrzad.eof(); bUrzad.next())
    if (bUrzad.fieldByName("NrUrzedu").asInteger() == kod) {
      znaleziony = true;
      break;
    }
  if (!znaleziony) {
    w.komunikat = kBrakUrzeduPit4;
    return w;
  }
  try {
    bPrzelewy.append();
    auto ustaw = [&](const char* pole, const std::string& v) {
      bPrzelewy.fieldByName(pole).setAsString(v);
    };
    ustaw("Rejestr_SZ", "B");
    bPrzelewy.fieldByName("NrDokument").setAsInteger(0);
    ustaw("OpisNumeru", "");
    urzadDoPodatku(bPrzelewy, bUrzad, false);
    ustaw("NRFAKTURY5", "PIT4");
    kontoFirmyDoPodatku(bPrzelewy, bBazaBank);
    bPrzelewy.fieldByName("WYSTAWIONO").setAsDate(data);
    bPrzelewy.fieldByName("PLATNOSC").setAsDate(data);
    // The period is split over three fields, for example "2014", "M", "05", and repeated as
    // "PIT-4/05/2014" in `ZDARZENIE2`.
    ustaw("NRFAKTURY2", d.tekst("LpRok"));
    ustaw("NRFAKTURY3", "M");
    ustaw("NRFAKTURY4", d.tekst("LpMiesiac"));
    const core::Currency kwota = d.kwota("CKwota_010");
    bPrzelewy.fieldByName("ZAPLATA0").setAsCurrency(kwota);
    bPrzelewy.fieldByName("ZAPLATA1").setAsCurrency(kwota);
    ustaw("ZDARZENIE2", "PIT-4/" + d.tekst("LpMiesiac") + "/" + d.tekst("LpRok"));
    bPrzelewy.post();
  } catch (const std::exception& e) {
    // When `append` itself failed the table may still be browsing, and then there is no new row to
    // cancel.
    if (bPrzelewy.state() != db::DataSetState::Browse) bPrzelewy.cancel();
    w.komunikat = "Polecenie przelewu nie zostało zapisane:  " + ui::failureText(e, {});
    return w;
  }
  w.zapisany = true;
  return w;
}
