/*
 * Reads the VAT settings out of KONFIG for the correction grids, editors and printouts. A table
 * component is opened for one read inside czytajKonfiguracjeLubPrzekaz, and the caller's callback
 * picks its fields from the first record. kolumnyVat starts from the defaults in KolumnyVat and
 * overwrites them in that callback, and pokazBladKonfiguracji later turns odczytana = false into a
 * message.
 */
#include "vat_declarations/konfiguracja_korekt.h"

#include "ledger/dokument_miesiaca.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace {

std::string plikKonfiguracji(const db::Table& bKonfig) {
  return bKonfig.tableName().empty() ? "KONFIG.dBF" : bKonfig.tableName();
}

}  // namespace

void czytajKonfiguracjeLubPrzekaz(const db::Table& bKonfig,
                                  const std::function<void(db::Table&)>& czytaj) {
  db::Table k("bKonfig");
  k.setFolder(bKonfig.folder());
  k.setTableName(plikKonfiguracji(bKonfig));
  k.open();
  k.first();
  czytaj(k);
}

bool czytajKonfiguracje(const db::Table& bKonfig, const std::function<void(db::Table&)>& czytaj) {
  // A db::Error thrown by the callback also ends as false; any other exception passes through to
  // the caller.
  try {
    czytajKonfiguracjeLubPrzekaz(bKonfig, czytaj);
  } catch (const db::Error&) {
    // Reported: false makes the caller name KONFIG (pokazBladKonfiguracji).
    return false;
  }
  return true;
}

KolumnyVat kolumnyVat(const db::Table& bKonfig, core::Period okres) {
  KolumnyVat w;
  w.plik = plikKonfiguracji(bKonfig);
  w.odczytana = czytajKonfiguracje(bKonfig, [&](db::Table& k) {
    const StawkiVat s = stawkiOkresu(k, okres);
    for (int i = 0; i < 8; ++i) {
      w.symbole[i] = core::trim(s.symbole[i]);
      w.uzywane[i] = s.wlaczone[i];
    }
    w.stawki = s.stawki;
    w.maPodatnik = core::trim(k.fieldByName("MAPODATNIK").asString());
    try {
      const long long r = k.fieldByName("WYFONT_R_L").asInteger();
      // A stored size outside 7 to 12 is ignored: 9 is taken, 14 leaves the default 7.
      if (r >= 7 && r <= 12) w.rozmiarCzcionki = static_cast<int>(r);
    } catch (const std::exception&) {
      // Sound fallback: a font size that cannot be read prints in the default size.
    }
  });
  return w;
}

void pokazBladKonfiguracji(const KolumnyVat& kolumny) {
  if (kolumny.odczytana) return;
  ui::info("Błąd otwarcia:  " + kolumny.plik + "  Powtórz za chwilę  ...");
}
