#include "vat_declarations/konfiguracja_korekt.h"

#include "data/GBazy.h"
#include "ledger/dokument_miesiaca.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

void czytajKonfiguracjeLubPrzekaz(const std::function<void(db::Table&)>& czytaj) {
  db::Table k("bKonfig");
  k.setFolder(BazyKsiega->bKonfig.folder());
  k.setTableName(BazyKsiega->bKonfig.tableName().empty() ? "KONFIG.dBF"
                                                         : BazyKsiega->bKonfig.tableName());
  k.open();
  k.first();
  czytaj(k);
}

bool czytajKonfiguracje(const std::function<void(db::Table&)>& czytaj) {
  try {
    czytajKonfiguracjeLubPrzekaz(czytaj);
  } catch (const db::Error&) {
    // Reported: false makes the caller name KONFIG (pokazBladKonfiguracji).
    return false;
  }
  return true;
}

KolumnyVat kolumnyVat(core::Period okres) {
  KolumnyVat w;
  w.odczytana = czytajKonfiguracje([&](db::Table& k) {
    const StawkiVat s = stawkiOkresu(k, okres);
    for (int i = 0; i < 8; ++i) {
      w.symbole[i] = core::trim(s.symbole[i]);
      w.uzywane[i] = s.wlaczone[i];
    }
    w.stawki = s.stawki;
    w.maPodatnik = core::trim(k.fieldByName("MAPODATNIK").asString());
    try {
      const long long r = k.fieldByName("WYFONT_R_L").asInteger();
      if (r >= 7 && r <= 12) w.rozmiarCzcionki = static_cast<int>(r);
    } catch (const std::exception&) {
      // Sound fallback: a font size that cannot be read prints in the default size.
    }
  });
  return w;
}

void pokazBladKonfiguracji(const KolumnyVat& kolumny) {
  if (kolumny.odczytana) return;
  const std::string plik =
      BazyKsiega->bKonfig.tableName().empty() ? "KONFIG.dBF" : BazyKsiega->bKonfig.tableName();
  ui::info("Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ...");
}
