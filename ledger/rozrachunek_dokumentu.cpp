#include "ledger/rozrachunek_dokumentu.h"

#include "ledger/dokument_miesiaca.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

using Blad = WynikRozrachunku::Blad;

long long numerDokumentu(db::DataSet& t) {
  return t.fieldByName("SYSTEM_NR").asInteger();
}

// Walks from the first row to the next row holding the document's number.
bool znajdzNastepny(db::DataSet& rozrachunki, long long numer) {
  for (; !rozrachunki.eof(); rozrachunki.next())
    if (numerDokumentu(rozrachunki) == numer) return true;
  return false;
}

void neutralizuj(db::DataSet& rozrachunki, long long numer, WynikRozrachunku& wynik) {
  rozrachunki.first();
  bool nieudany = false;
  while (znajdzNastepny(rozrachunki, numer)) {
    wynik.znaleziono = true;
    try {
      rozrachunki.edit();
      const core::Currency kwota = rozrachunki.fieldByName("PLATNOSC_K").asCurrency();
      const char* strona = znakPola(rozrachunki, "REJESTR_SZ") == 'S' ? "KWOTA_WN" : "KWOTA_MA";
      db::Field& otwarta = rozrachunki.fieldByName(strona);
      otwarta.setAsCurrency(otwarta.asCurrency() - kwota);
      rozrachunki.fieldByName("PLATNOSC_K").setAsCurrency(core::Currency());
      rozrachunki.post();
      return;
    } catch (const db::Error&) {
      rozrachunki.cancel();
      nieudany = true;
      rozrachunki.next();
    }
  }
  if (nieudany) wynik.blad = Blad::Zapis;
}

// Receipts ("S" documents) and disbursements paid against the document.
void zaplaty(db::DataSet& kasa, long long numer, core::Currency& wplaty, core::Currency& wyplaty) {
  for (kasa.first(); !kasa.eof(); kasa.next()) {
    const bool wplata = znakPola(kasa, "REJESTR_SZ") == 'S';
    for (int k = 1; k <= 6; ++k) {
      if (kasa.fieldByName("SYSTEM_NR" + std::to_string(k)).asInteger() != numer) continue;
      const core::Currency z = kasa.fieldByName("ZAPLATA" + std::to_string(k)).asCurrency();
      (wplata ? wplaty : wyplaty) += z;
    }
  }
}

void utworzLubPopraw(db::DataSet& m, db::DataSet& rozrachunki, db::DataSet& kasa,
                     db::DataSet& kontrahent, long long numer, WynikRozrachunku& wynik) {
  rozrachunki.first();
  const bool istnieje = znajdzNastepny(rozrachunki, numer);
  char bylaStrona = 0;
  long long bylKontrahent = 0;
  core::Currency wplaty, wyplaty;
  if (istnieje) {
    bylaStrona = znakPola(rozrachunki, "REJESTR_SZ");
    bylKontrahent = rozrachunki.fieldByName("NRKONTRAH").asInteger();
  }
  try {
    if (istnieje) {
      zaplaty(kasa, numer, wplaty, wyplaty);
      rozrachunki.edit();
    } else {
      rozrachunki.append();
      rozrachunki.fieldByName("SYSTEM_NR").setAsInteger(numer);
    }
    const char rejestr = znakPola(m, "REJESTR_SZ");
    const char strona = stronaRozrachunku(
        rejestr, m.fieldByName("PRZYCHOD1").asCurrency() + m.fieldByName("PRZYCHOD2").asCurrency());
    rozrachunki.fieldByName("REJESTR_SZ").setAsString(std::string(1, strona));
    for (const char* pole : {"NRKONTRAH", "KONTRAHENT", "ADRES", "NRNIP", "ZDARZENIE", "NR_FAKTURY",
                             "NR_WLASNY", "PLATNOSC", "PLATNOSC_T", "PLATNOSC_K"})
      rozrachunki.fieldByName(pole).setValue(m.fieldByName(pole).asValue());
    rozrachunki.fieldByName("WYSTAWIONO")
        .setAsDate(m.fieldByName(rejestr == '_' ? "KSIEGOWANO" : "WYSTAWIONO").asDate());
    const core::Currency doZaplaty = m.fieldByName("PLATNOSC_K").asCurrency();
    rozrachunki.fieldByName("KWOTA_WN").setAsCurrency(core::Currency());
    rozrachunki.fieldByName("KWOTA_MA").setAsCurrency(core::Currency());
    const long long nrKontrah = m.fieldByName("NRKONTRAH").asInteger();
    const char* poleStrony = strona == 'S' ? "KWOTA_WN" : "KWOTA_MA";
    if (!istnieje || strona != bylaStrona || nrKontrah != bylKontrahent) {
      wynik.zmienionyKontrahent = istnieje;
      rozrachunki.fieldByName(poleStrony).setAsCurrency(doZaplaty);
      if (kontrahent.locate("NRKONTRAH", {db::Value(nrKontrah)}))
        rozrachunki.fieldByName("NAZWA0").setAsString(kontrahent.fieldByName("NAZWA0").asString());
    } else {
      rozrachunki.fieldByName(poleStrony)
          .setAsCurrency(doZaplaty - (strona == 'S' ? wplaty : wyplaty));
    }
    rozrachunki.post();
  } catch (const db::Error&) {
    if (rozrachunki.state() != db::DataSetState::Browse) rozrachunki.cancel();
    wynik.blad = Blad::Zapis;
  }
}

}  // namespace

WynikRozrachunku zapiszRozrachunki(db::DataSet& bMiesiac, db::Table& bRozrachunki, db::Table& bKasa,
                                   db::DataSet& bKontrahent, bool neutralizujPozycje) {
  WynikRozrachunku wynik;
  bRozrachunki.setFiltered(false);
  bKasa.setFiltered(false);
  // Shared opens: the item's record is locked for its change (within the posting's unit of
  // work, waited for), so other workstations keep working on the table.
  ui::TableGuard tabele({}, false);
  if (!bRozrachunki.active() && !tabele.open(bRozrachunki)) {
    wynik.blad = Blad::Rozrachunki;
    return wynik;
  }
  if (!bKasa.active() && !tabele.open(bKasa)) {
    wynik.blad = Blad::Zaplaty;
    return wynik;
  }
  const long long numer = numerDokumentu(bMiesiac);
  if (neutralizujPozycje || bMiesiac.fieldByName("PLATNOSC_T").asString() != "P")
    neutralizuj(bRozrachunki, numer, wynik);
  else
    utworzLubPopraw(bMiesiac, bRozrachunki, bKasa, bKontrahent, numer, wynik);
  return wynik;
}

std::string komunikatBleduRozrachunku(const WynikRozrachunku& wynik,
                                      const std::string& plikRozrachunkow) {
  switch (wynik.blad) {
    case Blad::Rozrachunki:
      return "Baza danych ( rozrachunki ) jest niedostępna!  Zmiany nie zostały wprowadzone ...";
    case Blad::Zaplaty:
      return "Baza danych ( zapłaty ) jest niedostępna!  Zmiany nie zostały wprowadzone ...";
    case Blad::Zapis:
      return ui::writeFailedText(plikRozrachunkow);
    case Blad::Brak:
      break;
  }
  return wynik.zmienionyKontrahent ? kZmienionyKontrahent : std::string();
}
