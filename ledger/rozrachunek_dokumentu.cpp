/*
 * Keeps the open item of a document in step with the document itself. zapiszRozrachunki opens the
 * tables, finds the items by the document's system number and then either creates or updates the
 * item, or takes the document's amount off it. Failures come back in WynikRozrachunku, which
 * komunikatBleduRozrachunku turns into a text. The remaining functions sum the payments made
 * against a document and refuse its deletion while that sum is not zero.
 */
#include "ledger/rozrachunek_dokumentu.h"

#include <algorithm>

#include "ledger/dokument_miesiaca.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

using Blad = WynikRozrachunku::Blad;

// The tag of the open-item table by the documents' numbers.
constexpr const char* kIndeksNumeru = "ISystemNr";

long long numerDokumentu(db::DataSet& t) {
  return t.fieldByName("SYSTEM_NR").asInteger();
}

// The rows of the document's items: through the tag of the numbers (in record order), or in the
// order of a walk from the first row.
std::vector<std::uint32_t> pozycjeDokumentu(db::Table& rozrachunki, long long numer,
                                            bool przezIndeks) {
  std::vector<std::uint32_t> wiersze;
  if (przezIndeks) {
    // The tag is made active for the search only; the table's own stays chosen.
    const std::string wybrany = rozrachunki.indexName();
    rozrachunki.setIndexName(kIndeksNumeru);
    try {
      // Under this tag equal numbers stand together, so the search lands on the first item and the
      // first different number ends the loop.
      for (bool jest = rozrachunki.findKey(db::Value(numer)); jest && !rozrachunki.eof();
           rozrachunki.next()) {
        if (numerDokumentu(rozrachunki) != numer) break;
        wiersze.push_back(static_cast<std::uint32_t>(rozrachunki.recNo()));
      }
    } catch (...) {
      rozrachunki.setIndexName(wybrany);
      throw;
    }
    rozrachunki.setIndexName(wybrany);
    // Record order makes front(), the item that utworzLubPopraw changes, the one with the lowest
    // record number.
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
  }
  for (rozrachunki.first(); !rozrachunki.eof(); rozrachunki.next())
    if (numerDokumentu(rozrachunki) == numer)
      wiersze.push_back(static_cast<std::uint32_t>(rozrachunki.recNo()));
  return wiersze;
}

void neutralizuj(db::Table& rozrachunki, const std::vector<std::uint32_t>& pozycje,
                 WynikRozrachunku& wynik) {
  bool nieudany = false;
  for (const std::uint32_t wiersz : pozycje) {
    wynik.znaleziono = true;
    try {
      rozrachunki.setRecNo(static_cast<int>(wiersz));
      rozrachunki.edit();
      const core::Currency kwota = rozrachunki.fieldByName("PLATNOSC_K").asCurrency();
      // The side comes from the item, not from the document, whose register may have changed since
      // the item was written.
      const char* strona = znakPola(rozrachunki, "REJESTR_SZ") == 'S' ? "KWOTA_WN" : "KWOTA_MA";
      db::Field& otwarta = rozrachunki.fieldByName(strona);
      otwarta.setAsCurrency(otwarta.asCurrency() - kwota);
      // With the amount zeroed, a second run subtracts 0 and changes nothing.
      rozrachunki.fieldByName("PLATNOSC_K").setAsCurrency(core::Currency());
      rozrachunki.post();
      return;
    } catch (const db::Error&) {
      if (rozrachunki.state() != db::DataSetState::Browse) rozrachunki.cancel();
      nieudany = true;
    }
  }
  if (nieudany) wynik.blad = Blad::Zapis;
}

// Receipts ("S" documents) and disbursements paid against the document.
void zaplaty(db::DataSet& kasa, long long numer, core::Currency& wplaty, core::Currency& wyplaty) {
  for (kasa.first(); !kasa.eof(); kasa.next()) {
    const bool wplata = znakPola(kasa, "REJESTR_SZ") == 'S';
    // One payment record can settle up to six documents, each slot pairing a number with an
    // amount. All slots are checked, so a document entered twice in one record counts twice.
    for (int k = 1; k <= 6; ++k) {
      if (kasa.fieldByName("SYSTEM_NR" + std::to_string(k)).asInteger() != numer) continue;
      const core::Currency z = kasa.fieldByName("ZAPLATA" + std::to_string(k)).asCurrency();
      (wplata ? wplaty : wyplaty) += z;
    }
  }
}

// Writes the document's data into its first item, or appends an item when there is none. The whole
// change is a single post, and an error cancels it, leaving the item as it was.
void utworzLubPopraw(db::DataSet& m, db::Table& rozrachunki, db::DataSet& kasa,
                     db::DataSet& kontrahent, long long numer,
                     const std::vector<std::uint32_t>& pozycje, WynikRozrachunku& wynik) {
  const bool istnieje = !pozycje.empty();
  if (istnieje) rozrachunki.setRecNo(static_cast<int>(pozycje.front()));
  char bylaStrona = 0;
  long long bylKontrahent = 0;
  core::Currency wplaty, wyplaty;
  if (istnieje) {
    // The side and the contractor have to be read now, as the copying below overwrites both.
    bylaStrona = znakPola(rozrachunki, "REJESTR_SZ");
    bylKontrahent = rozrachunki.fieldByName("NRKONTRAH").asInteger();
  }
  try {
    if (istnieje) {
      // Payments matter only for an item that exists; a new one opens with the full amount.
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
    // A document whose register sign is '_' gets its item dated by KSIEGOWANO.
    rozrachunki.fieldByName("WYSTAWIONO")
        .setAsDate(m.fieldByName(rejestr == '_' ? "KSIEGOWANO" : "WYSTAWIONO").asDate());
    const core::Currency doZaplaty = m.fieldByName("PLATNOSC_K").asCurrency();
    // Both sides are cleared before one is set; otherwise an item that changed sides would keep
    // its old amount on the other.
    rozrachunki.fieldByName("KWOTA_WN").setAsCurrency(core::Currency());
    rozrachunki.fieldByName("KWOTA_MA").setAsCurrency(core::Currency());
    const long long nrKontrah = m.fieldByName("NRKONTRAH").asInteger();
    const char* poleStrony = strona == 'S' ? "KWOTA_WN" : "KWOTA_MA";
    // A new item, or one whose side or contractor changed, starts again from the full amount
    // without deducting payments. The flag is raised only for an existing item, also when just the
    // side changed. NAZWA0 stays as it is if the contractor is not found.
    if (!istnieje || strona != bylaStrona || nrKontrah != bylKontrahent) {
      wynik.zmienionyKontrahent = istnieje;
      rozrachunki.fieldByName(poleStrony).setAsCurrency(doZaplaty);
      if (kontrahent.locate("NRKONTRAH", {db::Value(nrKontrah)}))
        rozrachunki.fieldByName("NAZWA0").setAsString(kontrahent.fieldByName("NAZWA0").asString());
    } else {
      // With 1230.00 due on side 'S' and receipts of 500.00, KWOTA_WN becomes 730.00. Only
      // payments of the matching direction count, and an overpayment gives a negative amount.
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

// Brings the open items up to date with the current row of bMiesiac. The filters are switched off
// first and not restored: a hidden item would be taken for a missing one and appended again, and a
// hidden payment would not be deducted.
WynikRozrachunku zapiszRozrachunki(db::DataSet& bMiesiac, db::Table& bRozrachunki, db::Table& bKasa,
                                   db::DataSet& bKontrahent, bool neutralizujPozycje,
                                   bool przezIndeks) {
  WynikRozrachunku wynik;
  bRozrachunki.setFiltered(false);
  bKasa.setFiltered(false);
  // Shared opens: the item's record is locked for its change (within the posting's unit of
  // work, waited for), so other workstations keep working on the table.
  ui::TableGuard tabele({}, false);
  const bool otwartaWczesniej = bRozrachunki.active();
  if (!otwartaWczesniej && !tabele.open(bRozrachunki)) {
    wynik.blad = Blad::Rozrachunki;
    return wynik;
  }
  if (!bKasa.active() && !tabele.open(bKasa)) {
    wynik.blad = Blad::Zaplaty;
    return wynik;
  }
  const long long numer = numerDokumentu(bMiesiac);
  bool zIndeksem = false;
  // The tag is used only when the caller allows it, the table was open before this call and the
  // tag really exists. In other cases the items are found by walking the whole table.
  if (przezIndeks && otwartaWczesniej)
    for (const db::IndexDef& d : bRozrachunki.indexDefs())
      if (core::equalsIgnoreCase(d.name, kIndeksNumeru)) zIndeksem = true;
  const std::vector<std::uint32_t> pozycje = pozycjeDokumentu(bRozrachunki, numer, zIndeksem);
  // Only a document with PLATNOSC_T "P" keeps an open item. When it changes to another value, the
  // amount entered earlier is taken off.
  if (neutralizujPozycje || bMiesiac.fieldByName("PLATNOSC_T").asString() != "P")
    neutralizuj(bRozrachunki, pozycje, wynik);
  else
    utworzLubPopraw(bMiesiac, bRozrachunki, bKasa, bKontrahent, numer, pozycje, wynik);
  return wynik;
}

// Receipts and disbursements are added together, whatever the document's side. Number 0 is
// refused, because it would match every payment slot whose number reads as 0. The walk moves the
// cursor of bKasa.
core::Currency zaplatyDokumentu(db::DataSet& bKasa, long long systemNr) {
  core::Currency wplaty, wyplaty;
  if (systemNr != 0 && !bKasa.isEmpty()) zaplaty(bKasa, systemNr, wplaty, wyplaty);
  return wplaty + wyplaty;
}

std::string przeszkodaUsunieciaDokumentu(db::DataSet& bKasa, long long systemNr,
                                         const std::string& numer) {
  const core::Currency zaplacono = zaplatyDokumentu(bKasa, systemNr);
  if (zaplacono.isZero()) return {};
  return "Dokument numer \"" + core::trim(numer) + "\" ma zapłaty w module \"Płatności\" (" +
         core::formatFloat(",0.00", zaplacono) +
         " zł).\nUsunięty, zostawiłby ujemny rozrachunek: usuń najpierw jego zapłaty, a potem "
         "dokument.\nDokument nie został usunięty !";
}

// An error takes precedence over the notice of a changed contractor, and an empty text means there
// is nothing to report.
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
