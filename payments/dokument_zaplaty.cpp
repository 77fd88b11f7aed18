/*
 * Fills, edits and saves one row of the cash and bank table together with the open items its six
 * slots pay. A new document gets its defaults first, then the counterparty, then items through a
 * chooser sequence: filter and mark, pick a row, filter off. ZapisDokumentuZaplaty turns the slots
 * into signed changes of open items and has the row posted inside the same unit, so the two cannot
 * drift apart. The slots as last stored stay in przed_, and a repeated save is worked out as a
 * difference against them.
 */
#include "payments/dokument_zaplaty.h"

#include "payments/numer_kasowy.h"
#include "payments/zaplaty.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace {
std::string nr(const char* pole, int k) {
  return pole + std::to_string(k);
}
}  // namespace

void nowyDowodKasowy(db::DataSet& bKasa, db::DataSet& bKonfig, const std::string& rodzaj,
                     core::Date data) {
  for (int i = 1; i <= 4; ++i)
    bKasa.fieldByName(nr("DLUZNIK", i))
        .setAsString(bKonfig.fieldByName(nr("NADOKKPKW", i)).asString());
  bKasa.fieldByName("WYSTAWIONO").setAsDate(data);
  bKasa.fieldByName("PLATNOSC").setAsDate(data);
  // The number is a proposal at this point. It is taken from the counter in zapiszNowyDowod, when
  // the voucher is saved.
  const PropozycjaNumeru p = propozycjaNumeruKasowego(bKonfig, rodzaj);
  bKasa.fieldByName("REJESTR_SZ").setAsString(rodzaj == "KW" ? "Z" : "S");
  bKasa.fieldByName("NRDOKUMENT").setAsInteger(p.numer);
  bKasa.fieldByName("OPISNUMERU").setAsString(p.opis);
  // Empty for a cash voucher; a bank entry carries its bank code in this field.
  bKasa.fieldByName("TYP_DOWODU").setAsString("");
}

void nowyWpisBankowy(db::DataSet& bKasa, const std::string& rodzaj, const PropozycjeWyciagu& p,
                     const std::string& kodBanku) {
  bKasa.fieldByName("REJESTR_SZ").setAsString(rodzaj == "KW" ? "Z" : "S");
  bKasa.fieldByName("WYSTAWIONO").setAsDate(p.dataWyciagu);
  bKasa.fieldByName("NRDOKUMENT").setAsInteger(p.numerWyciagu);
  bKasa.fieldByName("OPISNUMERU").setAsString(p.opisNumeruWyciagu);
  bKasa.fieldByName("TYP_DOWODU").setAsString(kodBanku);
}

void zapamietajWpisBankowy(PropozycjeWyciagu& p, db::DataSet& bKasa) {
  // Without the flag the proposals stay as they were, so the next entry starts from the same date,
  // number and description as this one did.
  if (!p.powtorzDaneWyciagu) return;
  p.dataWyciagu = bKasa.fieldByName("WYSTAWIONO").asDate();
  p.numerWyciagu = bKasa.fieldByName("NRDOKUMENT").asInteger();
  p.opisNumeruWyciagu = bKasa.fieldByName("OPISNUMERU").asString();
}

void kopiujKontrahentaDokumentu(db::DataSet& bKasa, db::DataSet& k) {
  bKasa.fieldByName("NRKONTRAH").setAsInteger(k.fieldByName("NRKONTRAH").asInteger());
  for (const char* pole : {"NAZWA1", "NAZWA2", "KODPOCZ", "ADRES1", "ADRES2", "BANK", "KONTO"})
    bKasa.fieldByName(pole).setAsString(k.fieldByName(pole).asString());
  // Zeroed directly, because the loop below empties the slots this total is made of. They would
  // otherwise still point at items of the previous counterparty.
  bKasa.fieldByName("ZAPLATA0").setAsCurrency({});
  for (int k6 = 1; k6 <= 6; ++k6) wyczyscPozycjeDokumentu(bKasa, k6);
}

// ZAPLATA0 is left alone here: a caller that empties a single slot has to run obliczSumeDokumentu
// afterwards.
void wyczyscPozycjeDokumentu(db::DataSet& bKasa, int k) {
  bKasa.fieldByName(nr("ZDARZENIE", k)).setAsString("");
  bKasa.fieldByName(nr("SYSTEM_NR", k)).setAsInteger(0);
  bKasa.fieldByName(nr("NRFAKTURY", k)).setAsString("");
  bKasa.fieldByName(nr("ZAPLATA", k)).setAsCurrency({});
}

void obliczSumeDokumentu(db::DataSet& bKasa) {
  core::Currency suma;
  for (int k = 1; k <= 6; ++k) suma += bKasa.fieldByName(nr("ZAPLATA", k)).asCurrency();
  bKasa.fieldByName("ZAPLATA0").setAsCurrency(suma);
}

int przygotujWyborPozycji(db::DataSet& r, db::DataSet& bKasa, const std::string& rodzaj) {
  // A negative counterparty number is filtered as 0: -1 gives (NRKONTRAH=0).
  const long long kontrahent = std::max(0LL, bKasa.fieldByName("NRKONTRAH").asInteger());
  const std::string warunek = "(NRKONTRAH=" + std::to_string(kontrahent) +
                              ") and (REJESTR_SZ=" + (rodzaj == "KW" ? "'Z'" : "'S'") + ")";
  r.setFiltered(false);
  r.setFilter(warunek);
  r.setFiltered(true);
  const PozycjeZaplaty dokument = pozycjeZaplaty(bKasa);
  // The marks are recomputed under the wide filter. With ZNAKWYBORU already in the condition, an
  // item marked settled earlier would be hidden and could not come back as unsettled.
  const int nieudane = oznaczNieuregulowaneRozrachunki(r, &dokument);
  r.setFiltered(false);
  r.setFilter(warunek + " and (ZNAKWYBORU='N')");
  r.setFiltered(true);
  // The narrow filter stays on for the caller to read the list, until zakonczWyborPozycji removes
  // it.
  r.first();
  return nieudane;
}

void zakonczWyborPozycji(db::DataSet& r) {
  r.setFiltered(false);
  r.setFilter("");
}

void wybierzPozycjeDokumentu(db::DataSet& bKasa, int k, db::DataSet& r, const std::string& rodzaj) {
  const std::string numer = r.fieldByName("NR_FAKTURY").asString();
  bKasa.fieldByName(nr("ZDARZENIE", k))
      .setAsString(numer + " z dn." + r.fieldByName("WYSTAWIONO").asDate().toString());
  bKasa.fieldByName(nr("SYSTEM_NR", k)).setAsInteger(r.fieldByName("SYSTEM_NR").asInteger());
  bKasa.fieldByName(nr("NRFAKTURY", k)).setAsString(numer);
  const core::Currency wn = r.fieldByName("KWOTA_WN").asCurrency();
  const core::Currency ma = r.fieldByName("KWOTA_MA").asCurrency();
  // The open amount is taken with the sign of the document's side: for KW an item with MA 500.00
  // and WN 120.00 gives 380.00, for KP one with WN 300.00 and MA 0.00 gives 300.00.
  bKasa.fieldByName(nr("ZAPLATA", k)).setAsCurrency(rodzaj == "KW" ? ma - wn : wn - ma);
  obliczSumeDokumentu(bKasa);
}

std::string komunikatZapisuDokumentu(const std::exception& e, const std::string& rodzaj,
                                     const db::Table& bKasa) {
  if (dynamic_cast<const BladLicznikaKasowego*>(&e)) return e.what();
  // The table is recognised by its name within the failing file's path. An empty name is ruled out
  // first, since searching for an empty string succeeds in any path.
  const auto* blad = dynamic_cast<const db::Error*>(&e);
  // The fixed text asks for a retry: only where another workstation holds the cash table; any
  // other failure of it by its cause.
  if (blad && !bKasa.tableName().empty() &&
      blad->file().find(bKasa.tableName()) != std::string::npos)
    return ui::failureText(
        e, rodzaj == "KW" ? "Baza  danych  (z archiwum dokumentów kasowych)  jest  niedostępna !  "
                            "  Powtórz za chwilę  ..."
                          : "Baza danych  (z archiwum dokumentów kasowych)  jest niedostępna !    "
                            "Powtórz za chwilę  ...");
  return komunikatZaplaty(e);
}

ZapisDokumentuZaplaty::ZapisDokumentuZaplaty(Tryb tryb, db::Table& bKasa, db::Table& bRozrachunki,
                                             const std::string& rodzaj, db::Table* bKonfig,
                                             long long zaproponowany)
    : tryb_(tryb),
      bKasa_(bKasa),
      bRozrachunki_(bRozrachunki),
      rodzaj_(rodzaj),
      bKonfig_(bKonfig),
      zaproponowany_(zaproponowany) {
  // The amounts paid so far must be read before the user changes them, so a correction's object
  // has to be built while the row still holds its stored values.
  if (tryb_ == Tryb::Poprawa) przed_ = pozycjeZaplaty(bKasa_);
}

void ZapisDokumentuZaplaty::zapisz() {
  // A chooser's filter could hide items this document pays, so it goes before the open items are
  // changed.
  bRozrachunki_.setFiltered(false);
  obliczSumeDokumentu(bKasa_);
  // The payment is made on the document's date, whichever date the form proposed.
  bKasa_.fieldByName("PLATNOSC").setAsDate(bKasa_.fieldByName("WYSTAWIONO").asDate());
  if (tryb_ == Tryb::Poprawa && !zapisany_) {
    zapiszPoprawioneDokumenty(bKasa_, bRozrachunki_, przed_);
  } else if (zapisany_) {
    // Stored already: what it paid is given back and what it pays now taken, item by item.
    const PozycjeZaplaty po = pozycjeZaplaty(bKasa_);
    // A positive amount gives back, a negative one takes. A slot stored with 100.00 and now
    // holding 150.00 yields +100.00 and -150.00, a net -50.00 on its item; a slot moved to another
    // item settles both.
    std::vector<PozycjaZaplaty> zmiany;
    for (int k = 0; k < 6; ++k) {
      zmiany.push_back({przed_[k].systemNr, przed_[k].kwota});
      zmiany.push_back({po[k].systemNr, -po[k].kwota});
    }
    zmienRozrachunki(bRozrachunki_, poleKwotyRodzaju(rodzaj_), zmiany, [&] { bKasa_.post(); },
                     {&bKasa_, nullptr, opisZaplaty(bKasa_, "poprawa")});
  } else if (tryb_ == Tryb::NowyKasowy && bKonfig_) {
    zapiszNowyDowod();
  } else {
    // Bank entries come here, as does a cash voucher built without KONFIG; the number already in
    // the row is kept.
    zapiszNowyDokument(bKasa_, bRozrachunki_, rodzaj_);
  }
  // Reached when nothing was thrown. After a failure both members keep their values, so the next
  // attempt takes the same branch with the same starting amounts.
  zapisany_ = true;
  przed_ = pozycjeZaplaty(bKasa_);
}

void ZapisDokumentuZaplaty::zapiszNowyDowod() {
  // The number is taken in the unit of the voucher's payments: a voucher that is not stored
  // takes none, and the number typed or proposed stays in the form for the next attempt.
  db::Field& numer = bKasa_.fieldByName("NRDOKUMENT");
  const long long wpisany = numer.asInteger();
  std::vector<PozycjaZaplaty> zmiany;
  // Nothing was stored before, so there is nothing to give back and the slots are just taken.
  for (const PozycjaZaplaty& p : pozycjeZaplaty(bKasa_)) zmiany.push_back({p.systemNr, -p.kwota});
  try {
    zmienRozrachunki(bRozrachunki_, poleKwotyRodzaju(rodzaj_), zmiany,
                     [&] {
                       long long zajety = 0;
                       try {
                         // Runs inside the unit, before the post, so that the row is stored with
                         // the number really taken, which may differ from the one typed.
                         zajety = zajmijNumerKasowy(*bKonfig_, rodzaj_, wpisany, zaproponowany_);
                       } catch (const db::Error&) {
                         throw BladLicznikaKasowego();
                       }
                       numer.setAsInteger(zajety);
                       bKasa_.post();
                     },
                     {&bKasa_, bKonfig_, opisZaplaty(bKasa_, "zapis")});
  } catch (const db::Error& e) {
    if (bKasa_.state() != db::DataSetState::Browse) numer.setAsInteger(wpisany);
    // The counter's row held by another workstation past the wait.
    if (core::equalsIgnoreCase(core::fileNameOf(e.file()), bKonfig_->tableName()))
      throw BladLicznikaKasowego();
    throw;
  } catch (...) {
    // BladLicznikaKasowego thrown inside the unit is not a db::Error and arrives here. The typed
    // number is put back while the row is still being edited, then the error goes on unchanged.
    if (bKasa_.state() != db::DataSetState::Browse) numer.setAsInteger(wpisany);
    throw;
  }
}
