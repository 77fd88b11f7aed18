/*
 * Carries the working invoice between its tables and plain values. Rows are copied into
 * WierszFaktury, or the lines are read straight into PozycjaDoSumy; obliczSumyFaktury computes on
 * them and zapiszSumy puts the result back into a header that must already be in edit state.
 * obliczFaktura runs that whole path and leaves the header in edit state again. The remaining
 * functions look up the document kind and the counterparty's name, recompute a line and check a
 * correction's header. Many of them move a table's current row, so the callers' cursor matters
 * throughout.
 */
#include "invoicing/faktura_tabele.h"

#include <array>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/open_wait.h"
#include "platform/dbase/table.h"

namespace {

// One row per slot of SumyFaktury, in the same order, with the columns as rate, symbol, net, VAT,
// gross; zapiszSumy relies on both orders. The numbers in the names do not bind the rate: when the
// first rated line is at 7 %, its rate goes into STAWKA_22.
constexpr std::array<std::array<const char*, 5>, 4> kPolaSlotu = {{
    {"STAWKA_22", "SYMBOL_22", "KWOTA_N22", "KWOTA_V22", "KWOTA_B22"},
    {"STAWKA_7", "SYMBOL_7", "KWOTA_N7", "KWOTA_V7", "KWOTA_B7"},
    {"STAWKA_12", "SYMBOL_12", "KWOTA_N12", "KWOTA_V12", "KWOTA_B12"},
    {"STAWKA_2", "SYMBOL_2", "KWOTA_N2", "KWOTA_V2", "KWOTA_B2"},
}};

}  // namespace

// A missing field yields a static blank, so the returned reference is valid either way. A
// reference to a held field may dangle after ustaw adds another, since the vector can reallocate.
const db::Value& WierszFaktury::pole(std::string_view nazwa) const {
  for (const auto& [n, w] : pola)
    if (core::equalsIgnoreCase(n, nazwa)) return w;
  static const db::Value pusta;
  return pusta;
}

// Only an absent field or an empty value counts as blank; a text of no characters is still a text
// and gives false.
bool WierszFaktury::pusty(std::string_view nazwa) const {
  return std::holds_alternative<std::monostate>(pole(nazwa));
}

std::string WierszFaktury::tekst(std::string_view nazwa) const {
  const db::Value& w = pole(nazwa);
  if (const auto* t = std::get_if<std::string>(&w)) return *t;
  if (const auto* k = std::get_if<core::Currency>(&w)) return core::floatToStr(*k);
  if (const auto* d = std::get_if<core::Date>(&w)) return d->toString();
  if (const auto* b = std::get_if<bool>(&w)) return *b ? "T" : "F";
  return {};
}

// A text is trimmed and parsed, with an all-blank one giving 0; a date or a logical value also
// gives 0.
core::Currency WierszFaktury::kwota(std::string_view nazwa) const {
  const db::Value& w = pole(nazwa);
  if (const auto* k = std::get_if<core::Currency>(&w)) return *k;
  if (const auto* t = std::get_if<std::string>(&w))
    return core::trim(*t).empty() ? core::Currency{} : core::Currency::parse(core::trim(*t));
  return {};
}

// Integer division cuts toward zero, so half a unit is added with the amount's sign: 2,5 gives 3
// and -2,5 gives -3.
long long WierszFaktury::liczba(std::string_view nazwa) const {
  const std::int64_t r = kwota(nazwa).raw(), s = core::Currency::kScale;
  return (r >= 0 ? r + s / 2 : r - s / 2) / s;
}

core::Date WierszFaktury::data(std::string_view nazwa) const {
  const db::Value& w = pole(nazwa);
  if (const auto* d = std::get_if<core::Date>(&w)) return *d;
  if (const auto* t = std::get_if<std::string>(&w)) return core::Date::parse(core::trim(*t));
  return {};
}

// Replacing keeps the field's place in the row and changes the same first match that pole reads; a
// new name goes to the end.
void WierszFaktury::ustaw(std::string_view nazwa, db::Value wartosc) {
  for (auto& [n, w] : pola)
    if (core::equalsIgnoreCase(n, nazwa)) {
      w = std::move(wartosc);
      return;
    }
  pola.emplace_back(std::string(nazwa), std::move(wartosc));
}

WierszFaktury wierszFaktury(db::DataSet& t) {
  WierszFaktury w;
  w.pola.reserve(static_cast<std::size_t>(t.fieldCount()));
  for (int i = 0; i < t.fieldCount(); ++i) {
    const db::Field& f = t.field(i);
    // A number is read as the amount its digits are; only one an amount cannot hold stays
    // the engine's own value.
    if ((f.type() == db::FieldType::Numeric || f.type() == db::FieldType::Float) && !f.isNull() &&
        f.decimals() <= 4) {
      // When asCurrency throws, nothing has been appended yet, so the field is added just once, by
      // the line after the block.
      try {
        w.pola.emplace_back(f.name(), f.asCurrency());
        continue;
      } catch (const db::Error&) {
        // Sound fallback: a number past any amount keeps the engine's value and is copied as it
        // stands.
      }
    }
    w.pola.emplace_back(f.name(), f.asValue());
  }
  return w;
}

namespace {

// What `czytaj` reads walking the lines, with their current row and controls left as they were.
template <class Czytanie>
auto wMiejscu(db::DataSet& poz, Czytanie czytaj) {
  // A zero bookmark means there is no row to go back to, so the return below is skipped for it.
  const db::Bookmark miejsce = poz.bookmark();
  poz.disableControls();
  try {
    // The result is held in a variable because the row must be restored and the controls enabled
    // before it is returned.
    auto wynik = czytaj();
    if (miejsce != 0) poz.gotoBookmark(miejsce);
    poz.enableControls();
    return wynik;
  } catch (...) {
    // Without this a failed read would leave the controls disabled.
    poz.enableControls();
    throw;
  }
}

}  // namespace

// The header is taken from its current row without moving it; only the lines are walked.
Faktura fakturaZTabel(db::DataSet& nag, db::DataSet& poz) {
  Faktura f;
  f.naglowek = wierszFaktury(nag);
  f.pozycje = wMiejscu(poz, [&] {
    std::vector<WierszFaktury> pozycje;
    for (poz.first(); !poz.eof(); poz.next()) pozycje.push_back(wierszFaktury(poz));
    return pozycje;
  });
  return f;
}

// Reads the same fields as the overload for a table, and the two must stay alike so that an
// invoice held as a value and one in its tables give equal totals.
std::vector<PozycjaDoSumy> pozycjeDoSumy(const Faktura& f) {
  std::vector<PozycjaDoSumy> wynik;
  for (const WierszFaktury& l : f.pozycje) {
    PozycjaDoSumy p;
    p.cena = l.kwota("CenaSprz");
    p.ilosc = l.kwota("IloscTowar");
    p.procent = l.kwota("ProceRabat");
    // Only -1 marks a line before the correction; a blank field reads as 0 and counts as 1.
    p.korekta = l.liczba("FakturaKor") == -1 ? -1 : 1;
    p.stawka = l.kwota("VatStawka");
    p.symbol = l.tekst("VatSymbol");
    wynik.push_back(std::move(p));
  }
  return wynik;
}

// Leaves the table past its last line; pozycjeDoSumyWMiejscu is the one to use when the current
// line matters.
std::vector<PozycjaDoSumy> pozycjeDoSumy(db::DataSet& t) {
  std::vector<PozycjaDoSumy> wynik;
  for (t.first(); !t.eof(); t.next()) {
    PozycjaDoSumy p;
    p.cena = t.fieldByName("CenaSprz").asCurrency();
    p.ilosc = t.fieldByName("IloscTowar").asCurrency();
    p.procent = t.fieldByName("ProceRabat").asCurrency();
    p.korekta = t.fieldByName("FakturaKor").asInteger() == -1 ? -1 : 1;
    p.stawka = t.fieldByName("VatStawka").asCurrency();
    p.symbol = t.fieldByName("VatSymbol").asString();
    wynik.push_back(std::move(p));
  }
  return wynik;
}

// The exclusive flag is set before opening because it governs how the table is opened. On failure
// it is taken back, so that a later ordinary open is shared, and the error goes on to the caller.
void otworzNaglowekFakturyWylacznie(db::Table& naglowek) {
  naglowek.setExclusive(true);
  try {
    db::openWaitingForLock(naglowek);
  } catch (...) {
    naglowek.setExclusive(false);
    throw;
  }
}

SymboleBezStawki symboleBezStawki(db::Table& k) {
  // The first row is fetched only when the table is browsing with no current record, so a row
  // being edited is not left.
  if (k.state() == db::DataSetState::Browse && k.recNo() == 0) k.first();
  // The values fill SymboleBezStawki by position, so their order must follow its declaration.
  return {k.fieldByName("Symbol0K").asString(), k.fieldByName("Symbol0E").asString(),
          k.fieldByName("SymbolZW").asString(), k.fieldByName("SymbolBR").asString()};
}

std::vector<PozycjaDoSumy> pozycjeDoSumyWMiejscu(db::DataSet& poz) {
  return wMiejscu(poz, [&] { return pozycjeDoSumy(poz); });
}

SumyFaktury sumyFaktury(db::DataSet& nag, db::DataSet& poz, db::Table& konfig) {
  return obliczSumyFaktury(
      pozycjeDoSumyWMiejscu(poz), nag.fieldByName("NettoBruto").asString() == "B",
      symboleBezStawki(konfig), nag.fieldByName("KwFinanse").asCurrency(),
      nag.fieldByName("OpFinanse").asCurrency(), nag.fieldByName("KwNabywca").asCurrency());
}

void zapiszSumy(db::DataSet& n, const SumyFaktury& s) {
  // Empty slots are written too, which clears a rate left by an earlier computation when its lines
  // are gone.
  for (int k = 0; k < 4; ++k) {
    const SlotStawki& slot = s.sloty[k];
    n.fieldByName(kPolaSlotu[k][0]).setAsCurrency(slot.stawka);
    n.fieldByName(kPolaSlotu[k][1]).setAsString(slot.symbol);
    n.fieldByName(kPolaSlotu[k][2]).setAsCurrency(slot.netto);
    n.fieldByName(kPolaSlotu[k][3]).setAsCurrency(slot.vat);
    n.fieldByName(kPolaSlotu[k][4]).setAsCurrency(slot.brutto);
  }
  n.fieldByName("KWOTA_N0K").setAsCurrency(s.zeroKraj);
  n.fieldByName("KWOTA_N0E").setAsCurrency(s.zeroEksport);
  n.fieldByName("KWOTA_NZW").setAsCurrency(s.zwolnione);
  n.fieldByName("Kwota_NIE").setAsCurrency(s.nieopodatkowane);
  n.fieldByName("KWOTA_NBR").setAsCurrency(s.netto);
  n.fieldByName("KWOTA_VBR").setAsCurrency(s.vat);
  n.fieldByName("KWOTA_BBR").setAsCurrency(s.brutto);
  n.fieldByName("KwotaRabat").setAsCurrency(s.rabat);
  n.fieldByName("OpNabywca").setAsCurrency(s.doZaplatyOpiekun);
}

SumyFaktury obliczFaktura(db::Table& nag, db::DataSet& poz, db::Table& konfig) {
  const SumyFaktury s = sumyFaktury(nag, poz, konfig);
  // A header already in edit or insert state keeps its typed values, and the post below stores
  // them together with the totals.
  if (nag.state() == db::DataSetState::Browse) nag.edit();
  zapiszSumy(nag, s);
  nag.post();
  nag.edit();
  return s;
}

// On a match the table stays on the matching row. Without one, the walk has run to the end, so the
// earlier row is restored first and its letter is returned. Both descriptions are compared without
// surrounding blanks, but with letter case.
std::string literaRodzajuDokumentu(db::Table& dok, const std::string& opisTypu) {
  if (!dok.active()) return {};
  const db::Bookmark b = dok.bookmark();
  for (dok.first(); !dok.eof(); dok.next())
    if (core::trim(dok.fieldByName("Opis_Typu").asString()) == core::trim(opisTypu))
      return dok.fieldByName("TypFaktury").asString();
  if (b != 0) dok.gotoBookmark(b);
  return dok.isEmpty() ? std::string{} : dok.fieldByName("TypFaktury").asString();
}

// The first matching beginning wins, so INVOICE C has to stand before INVOICE: "INVOICE
// CORRECTION" gives J, while a plain "INVOICE" gives I.
char literaRodzajuZOpisu(const std::string& t) {
  const struct {
    const char* poczatek;
    char litera;
  } rodzaje[] = {{"FAKTURA VAT KORYGUJĄCA", 'K'},
                 {"FAKTURA VAT MARŻA", 'V'},
                 {"INVOICE C", 'J'},
                 {"INVOICE", 'I'},
                 {"ADVANCE", 'X'},
                 {"PROFORMA", 'Y'},
                 {"RACHUNEK", 'R'}};
  for (const auto& r : rodzaje)
    if (core::left(t, core::length(r.poczatek)) == r.poczatek) return r.litera;
  return 'F';
}

// A table found closed is closed again, also after an error, where active() is asked first because
// the opening itself may have failed. A table found open stays open, with its current row moved by
// the look-up.
std::string nazwaSkroconaKontrahenta(db::Table& k, long long nrKontrah) {
  const bool bylOtwarty = k.active();
  try {
    if (!bylOtwarty) k.open();
    std::string nazwa;
    if (k.locate("NrKontrah", {db::Value(nrKontrah)})) nazwa = k.fieldByName("Nazwa0").asString();
    if (!bylOtwarty) k.close();
    return nazwa;
  } catch (const std::exception&) {
    // Sound fallback: only the open item's short name, left blank; no figure reads it.
    if (!bylOtwarty && k.active()) k.close();
    return {};
  }
}

// The computed values are left in the edit buffer after the post, so the caller still has to post
// the line to store them.
void przeliczPozycje(db::DataSet& p, bool brutto) {
  p.post();
  p.edit();
  przeliczWartosciPozycji(p, brutto);
}

void przeliczWartosciPozycji(db::DataSet& p, bool brutto) {
  const WartosciPozycji w = obliczPozycje(
      p.fieldByName("CenaSprz").asCurrency(), p.fieldByName("IloscTowar").asCurrency(),
      p.fieldByName("ProceRabat").asCurrency(), p.fieldByName("VatStawka").asCurrency(), brutto);
  p.fieldByName("WartSprz").setAsCurrency(w.netto);
  p.fieldByName("VatSprz").setAsCurrency(w.vat);
  p.fieldByName("BruttoSprz").setAsCurrency(w.brutto);
}

// The lengths 22 and 18 are those of the two texts in characters, so anything after them is
// ignored; changing a text means changing its length too.
bool rodzajKorygujacy(const std::string& t) {
  return core::left(t, 22) == "FAKTURA VAT KORYGUJĄCA" || core::left(t, 18) == "INVOICE CORRECTION";
}

std::string brakiKorekty(db::DataSet& n) {
  std::string braki;
  // Puts each caption in quotes, with a comma before all but the first: a header lacking the
  // number and the date gives "Korekta do faktury nr", "z dnia".
  const auto brak = [&](const char* napis) {
    braki += (braki.empty() ? "\"" : ", \"") + std::string(napis) + "\"";
  };
  if (core::trim(n.fieldByName("TytKorekty").asString()).empty())
    brak("Podstawa udzielenia korekty");
  if (core::trim(n.fieldByName("DoFaktury").asString()).empty()) brak("Korekta do faktury nr");
  if (n.fieldByName("FaktZDnia").asDate().isEmpty()) brak("z dnia");
  return braki;
}
