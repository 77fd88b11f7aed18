/*
 * Numbers, checks, searches and filters rows of the counterparty table for the forms that pass it
 * in. The shared state is the table itself: its cursor, its index, its filter and the ZNAKPOMOC
 * mark stored in the rows, so a caller must expect the cursor to move. A new row has to be in
 * insert state when it is numbered, because the number is written together with the row. Filtering
 * first stores marks in the rows and then filters on them; removing the filter leaves the marks
 * for the next run to correct.
 */
#include "ledger/kontrahenci.h"

#include "app/numery.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/text.h"

namespace {

std::string pole(db::DataSet& t, const char* nazwa) {
  return t.fieldByName(nazwa).asString();
}

// Capitals as the short-name box writes them.
std::string wielkie(const std::string& tekst) {
  return core::upper(core::trim(tekst));
}

}  // namespace

// Reads every row through its own cursor, so an empty table gives 0 + 1 = 1. The result holds only
// for the moment of reading; the number stored is the one postWithNextNumber takes.
long long numerNowegoKontrahenta(db::Table& kontrahenci) {
  // A second component over the same file: the row being added stays in insert state.
  db::Table czytnik("bKontrahentNumer");
  czytnik.setFolder(kontrahenci.folder());
  czytnik.setTableName(kontrahenci.tableName());
  czytnik.open();
  long long najwyzszy = 0;
  try {
    for (czytnik.first(); !czytnik.eof(); czytnik.next())
      najwyzszy = std::max(najwyzszy, czytnik.fieldByName("NRKONTRAH").asInteger());
  } catch (...) {
    czytnik.close();
    throw;
  }
  czytnik.close();
  return najwyzszy + 1;
}

void nadajNumerKontrahenta(db::Table& kontrahenci) {
  try {
    // NRKONTRAH is a Word field: documents could not refer to a number beyond it.
    if (numerNowegoKontrahenta(kontrahenci) > 65535) throw BladNumeruKontrahenta();
    // The largest number is found and the row written under one lock of the table, so two
    // workstations adding counterparties at once never get the same number.
    kontrahenci.postWithNextNumber("NRKONTRAH");
  } catch (const std::exception&) {
    // Only a row still pending is cancelled. Whatever failed above, the caller sees the one
    // exception type.
    if (kontrahenci.active() && kontrahenci.state() != db::DataSetState::Browse)
      kontrahenci.cancel();
    throw BladNumeruKontrahenta();
  }
}

// The tests run in a fixed order and the first that settles the matter returns: short name,
// country code, NIP. A filled country code accepts the row without looking at the NIP.
OcenaKontrahenta ocenKontrahenta(const std::string& nazwaSkrocona, const std::string& kodKraju,
                                 const std::string& nip, bool platnikVat) {
  OcenaKontrahenta o;
  if (core::trim(nazwaSkrocona).empty()) {
    o.brakNazwy = true;
    o.komunikat = "Nazwa skrócona lub nazwa kontrahenta nie zostały wprowadzone! Sprawdź ...";
    return o;
  }
  if (!core::trim(kodKraju).empty()) {
    o.przyjety = true;
    return o;
  }
  const std::string cyfry = tylkoCyfry(nip);
  if (cyfry.size() == 10 && CheckNIP(cyfry)) {
    o.przyjety = true;
    return o;
  }
  o.komunikat = cyfry.size() == 10 ? "Numer NIP kontrahenta jest nieprawidłowy! Sprawdź ..."
                                   : "Numer NIP kontrahenta nie został wprowadzony! Sprawdź ...";
  // A bad NIP stops only a VAT payer. With platnikVat false, "123" still gives the "not entered"
  // message, since anything but ten digits counts as not entered, yet the row is accepted.
  o.przyjety = !platnikVat;
  return o;
}

bool ustawNaPoczatkuTekstu(db::DataSet& tabela, const std::string& pole, const std::string& tekst) {
  if (!tabela.active()) return false;
  if (tekst.empty()) return false;
  db::LocateOptions opcje;
  opcje.caseInsensitive = true;
  opcje.partialKey = true;
  return tabela.locate(pole, {db::Value(tekst)}, opcje);
}

void ustawNaNajdluzszymPoczatku(db::DataSet& tabela, const std::string& pole,
                                const std::string& tekst) {
  const std::size_t n = core::length(tekst);
  // A step without a match leaves the cursor on the last one: for "KOWX" and a row "KOWAL", K, KO
  // and KOW match and KOWX changes nothing.
  for (std::size_t k = 1; k <= n; ++k) ustawNaPoczatkuTekstu(tabela, pole, core::left(tekst, k));
}

void filtrujKontrahentow(db::Table& kontrahenci, const std::string& tekst) {
  // The old filter must go first, or the walk would visit only the rows marked last time and miss
  // new matches.
  usunFiltrKontrahentow(kontrahenci);
  kontrahenci.disableControls();
  try {
    for (kontrahenci.first(); !kontrahenci.eof(); kontrahenci.next()) {
      bool jest = false;
      for (const char* nazwa : {"NAZWA1", "NAZWA2", "ADRES1", "ADRES2"})
        if (zawieraTekst(tekst, pole(kontrahenci, nazwa))) {
          jest = true;
          break;
        }
      const std::string znak = jest ? "?" : " ";
      // A row whose mark is already right is not written again; the blank mark is compared as an
      // empty string.
      if (pole(kontrahenci, "ZNAKPOMOC") == core::trimRight(znak)) continue;
      kontrahenci.edit();
      kontrahenci.fieldByName("ZNAKPOMOC").setAsString(znak);
      kontrahenci.post();
    }
  } catch (...) {
    // Rows marked before the failure keep their new marks, but the filter stays off.
    if (kontrahenci.state() != db::DataSetState::Browse) kontrahenci.cancel();
    kontrahenci.enableControls();
    throw;
  }
  kontrahenci.setFilter("ZNAKPOMOC='?'");
  kontrahenci.setFiltered(true);
  kontrahenci.first();
  kontrahenci.enableControls();
}

void usunFiltrKontrahentow(db::DataSet& kontrahenci) {
  if (kontrahenci.filtered()) kontrahenci.setFiltered(false);
  if (!kontrahenci.filter().empty()) kontrahenci.setFilter("");
  if (kontrahenci.active()) kontrahenci.first();
}

bool kontrahentZawiera(db::DataSet& kontrahenci, const std::string& tekst) {
  for (const char* nazwa : {"NAZWA0", "NAZWA1", "NAZWA2", "ADRES1", "ADRES2", "NRNIP", "TELEFON",
                            "ADRESEMAIL", "NOTATNIK1", "NOTATNIK2"})
    if (zawieraTekst(tekst, pole(kontrahenci, nazwa))) return true;
  return false;
}

bool znajdzKontrahentaWgNipLubNazwy(db::Table& kontrahenci, const std::string& wpisany) {
  if (kontrahenci.indexName() != kIndeksNazwa0) kontrahenci.setIndexName(kIndeksNazwa0);
  const std::string cyfry = tylkoCyfry(wpisany);
  const std::string nazwa = wielkie(wpisany);
  bool znaleziony = false;
  kontrahenci.disableControls();
  try {
    for (kontrahenci.first(); !kontrahenci.eof(); kontrahenci.next()) {
      // Digits are compared whole, so "123-456-32-18" finds a NIP stored as "1234563218", while
      // "Firma 24" needs a NIP of just "24" or that short name. The stored name is not raised to
      // capitals here, so it must already be in them.
      if ((!cyfry.empty() && cyfry == tylkoCyfry(pole(kontrahenci, "NRNIP"))) ||
          nazwa == core::trim(pole(kontrahenci, "NAZWA0"))) {
        znaleziony = true;
        break;
      }
    }
  } catch (...) {
    kontrahenci.enableControls();
    throw;
  }
  if (!znaleziony) kontrahenci.first();
  kontrahenci.enableControls();
  return znaleziony;
}

std::string tekstSzukaniaKontrahenta(const std::string& wpisany) {
  return wielkie(wpisany);
}

DaneKontrahenta daneKontrahenta(db::DataSet& k) {
  DaneKontrahenta d;
  d.numer = k.fieldByName("NRKONTRAH").asInteger();
  d.nip = pole(k, "NRNIP");
  // The separators stay even when a part is empty: "ABC" with an empty NAZWA2 gives "ABC" followed
  // by a blank.
  d.nazwa = pole(k, "NAZWA1") + " " + pole(k, "NAZWA2");
  d.adres = pole(k, "KODPOCZ") + " " + pole(k, "ADRES2") + " " + pole(k, "ADRES1");
  d.nrFaktury = pole(k, "NR_FAKTURY");
  d.kursorNaKoncu = pole(k, "JAK_KURSOR") == "K";
  return d;
}
