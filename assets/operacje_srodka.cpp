/*
 * Carries an asset's schedule between the two tables and the in-memory computations. A change
 * reads the asset from the register's current row and its operation rows into `przed`, lets the
 * schedule routines alter the copy `po`, and writes only the difference, together with the
 * register's own changes, in one unit of work. The functions that return text write nothing: they
 * supply the question to ask before a command or the reason why it wrote nothing, and an empty
 * text means there is nothing to say. Reading the operation rows moves that table's cursor.
 */
#include "assets/operacje_srodka.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/unit_of_work.h"

namespace {

using core::Currency;

std::string tekst(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asString();
}

// The bookmark serves as the row's identity: zapiszOperacje later finds, rewrites or deletes the
// row by it. Status is trimmed because the code compares it with single letters.
OperacjaSrodka czytajWiersz(db::Table& a) {
  OperacjaSrodka w;
  w.rekord = static_cast<int>(a.bookmark());
  w.dataOperac = a.fieldByName("DataOperac").asDate();
  w.typOperac = core::trimRight(tekst(a, "TypOperac"));
  w.stawkaAmo = a.fieldByName("Stawka_Amo").asFloat();
  w.zmWartosc = a.fieldByName("ZmWartosc").asCurrency();
  w.zmUmorzen = a.fieldByName("ZmUmorzen").asCurrency();
  w.aktWartosc = a.fieldByName("AktWartosc").asCurrency();
  w.aktUmorzen = a.fieldByName("AktUmorzen").asCurrency();
  w.zmUmorzen0 = a.fieldByName("ZmUmorzen0").asCurrency();
  w.opisOperac = core::trimRight(tekst(a, "OpisOperac"));
  w.status = core::trim(tekst(a, "Status"));
  w.miesiacSro = core::trim(tekst(a, "MiesiacSro"));
  w.rokSro = core::trim(tekst(a, "RokSro"));
  return w;
}

// Only sets fields: the caller must have called append or edit before and must post afterwards.
// With `nowy` the fields linking the row to its asset are written too; without it they keep what
// the table holds.
void wpiszWiersz(db::Table& a, const SrodekTrwaly& s, const OperacjaSrodka& w, bool nowy) {
  if (nowy) {
    a.fieldByName("System_Sro").setAsInteger(s.systemSro);
    a.fieldByName("NrEwidency").setAsString(s.nrEwidency);
    a.fieldByName("Rodzaj_Sro").setAsString(s.rodzajSro);
  }
  a.fieldByName("MiesiacSro").setAsString(w.miesiacSro);
  a.fieldByName("RokSro").setAsString(w.rokSro);
  a.fieldByName("DataOperac").setAsDate(w.dataOperac);
  a.fieldByName("TypOperac").setAsString(w.typOperac);
  a.fieldByName("Stawka_Amo").setAsFloat(w.stawkaAmo);
  a.fieldByName("ZmWartosc").setAsCurrency(w.zmWartosc);
  a.fieldByName("ZmUmorzen").setAsCurrency(w.zmUmorzen);
  a.fieldByName("AktWartosc").setAsCurrency(w.aktWartosc);
  a.fieldByName("AktUmorzen").setAsCurrency(w.aktUmorzen);
  a.fieldByName("OpisOperac").setAsString(w.opisOperac);
  a.fieldByName("Status").setAsString(w.status);
  // An instalment leaves the non-deductible part empty until a split fills it.
  if (!nowy || !w.zmUmorzen0.isZero()) a.fieldByName("ZmUmorzen0").setAsCurrency(w.zmUmorzen0);
}

// The unit every change of an asset's rows runs in, with both tables enlisted.
struct Zapis {
  db::UnitOfWork jednostka;
  // Both tables are enlisted before the first write. Nothing commits by itself, so each user of
  // Zapis calls jednostka.commit() after its last write.
  Zapis(db::Table& ewidencja, db::Table& amortyzacja, const std::string& opis)
      : jednostka(ewidencja.folder(), opis) {
    jednostka.enlist(ewidencja);
    jednostka.enlist(amortyzacja);
  }
};

// Month and year are derived from the acceptance date while the register row is still open for
// editing. This has to come before the post and before wierszOtwarcia, which copies the two fields
// into the opening row.
void ustawMiesiacPrzyjecia(db::DataSet& e) {
  core::Date d = e.fieldByName("DatPrzyjec").asDate();
  e.fieldByName("MiesiacSro").setAsString(czescDaty('M', d));
  e.fieldByName("RokSro").setAsString(czescDaty('R', d));
}

// The opening row of the asset of the register's current row.
OperacjaSrodka wierszOtwarcia(db::DataSet& e) {
  OperacjaSrodka w;
  w.miesiacSro = core::trim(tekst(e, "MiesiacSro"));
  w.rokSro = core::trim(tekst(e, "RokSro"));
  w.dataOperac = e.fieldByName("DatPrzyjec").asDate();
  w.typOperac = "Zakup/BO";
  // The whole initial value enters as a change and as the running total, while the write-offs stay
  // at zero: an asset of 12 000 opens with 12 000 in both value fields.
  w.zmWartosc = w.aktWartosc = e.fieldByName("WartoscAmo").asCurrency();
  w.opisOperac = "Zakup środka trwałego";
  // "Z" sets the opening row apart from the rest: usunOperacje refuses to delete it and
  // lataZamkniete leaves it out of its sums.
  w.status = "Z";
  return w;
}

// Must follow the numbering of the asset, because System_Sro is read back from the register row to
// link the opening row to it.
void dopiszOtwarcie(db::Table& ewidencja, db::Table& amortyzacja) {
  SrodekTrwaly s = czytajSrodek(ewidencja);
  amortyzacja.append();
  wpiszWiersz(amortyzacja, s, wierszOtwarcia(ewidencja), true);
  amortyzacja.post();
}

// The largest asset number in the operation table: a new asset is numbered above it too, so
// that it never takes over rows left by another asset.
int najwiekszyNumerOperacji(db::Table& amortyzacja) {
  int najwiekszy = 0;
  for (amortyzacja.first(); !amortyzacja.eof(); amortyzacja.next())
    najwiekszy = std::max<int>(najwiekszy,
                               static_cast<int>(amortyzacja.fieldByName("System_Sro").asInteger()));
  return najwiekszy;
}

int ponumerujIZapisz(db::Table& ewidencja, db::Table& amortyzacja) {
  // With operation rows up to asset 57 the lower bound is 58; an empty operation table gives 1.
  // Both callers take a result of 0 to mean that no number was assigned.
  const int dolny = najwiekszyNumerOperacji(amortyzacja) + 1;
  return static_cast<int>(
      ewidencja.postWithNextNumber("System_Sro", dolny, kNajwiekszyNumerSrodka));
}

WpisKorekty wpisSrodka(db::DataSet& e) {
  WpisKorekty w;
  w.data = e.fieldByName("DatKorekty").asDate();
  w.dokument = core::trim(tekst(e, "DokKorekty"));
  w.wartosc = e.fieldByName("WarKorekty").asCurrency();
  w.umorzenie = e.fieldByName("UmoKorekty").asCurrency();
  return w;
}

// Writes rows and register as one unit, so that a new status or rate is not stored apart from the
// rows it belongs to. `zmienSrodek` may be empty, and then the register row is not touched;
// otherwise it runs between edit and post, and must only set fields.
void zapiszZmiane(db::Table& ewidencja, db::Table& amortyzacja, const std::string& opis,
                  const SrodekTrwaly& s, const std::vector<OperacjaSrodka>& przed,
                  std::vector<OperacjaSrodka>& po,
                  const std::function<void(db::DataSet&)>& zmienSrodek) {
  Zapis zapis(ewidencja, amortyzacja, opis);
  zapiszOperacje(amortyzacja, s, przed, po);
  if (zmienSrodek) {
    ewidencja.edit();
    zmienSrodek(ewidencja);
    ewidencja.post();
  }
  zapis.jednostka.commit();
}

}  // namespace

// Kind, symbol, method and status are trimmed on both sides for comparison. The register number
// loses only its trailing spaces, since wpiszWiersz writes it back into the operation rows.
SrodekTrwaly czytajSrodek(db::DataSet& e) {
  SrodekTrwaly s;
  s.systemSro = static_cast<int>(e.fieldByName("System_Sro").asInteger());
  s.nrEwidency = core::trimRight(tekst(e, "NrEwidency"));
  s.rodzajSro = core::trim(tekst(e, "Rodzaj_Sro"));
  s.nazwaSro = core::trimRight(tekst(e, "Nazwa_Sro"));
  s.numerKst = core::trim(tekst(e, "Numer_KST"));
  s.datPrzyjec = e.fieldByName("DatPrzyjec").asDate();
  s.metodaAmo = core::trim(tekst(e, "Metoda_Amo"));
  s.stawkaAmo = e.fieldByName("Stawka_Amo").asFloat();
  s.stawkaKst = e.fieldByName("Stawka_KST").asFloat();
  s.wartoscAmo = e.fieldByName("WartoscAmo").asCurrency();
  s.status = core::trim(tekst(e, "Status"));
  return s;
}

// Scans the whole table and leaves its cursor at the end, so a caller that needs a certain row
// must go back to it by its bookmark. An asset without rows gives an empty vector.
std::vector<OperacjaSrodka> czytajOperacje(db::Table& amortyzacja, int systemSro) {
  std::vector<OperacjaSrodka> wiersze;
  for (amortyzacja.first(); !amortyzacja.eof(); amortyzacja.next())
    if (amortyzacja.fieldByName("System_Sro").asInteger() == systemSro)
      wiersze.push_back(czytajWiersz(amortyzacja));
  // Table order: the order in which the rows were written.
  std::stable_sort(wiersze.begin(), wiersze.end(),
                   [](const auto& a, const auto& b) { return a.rekord < b.rekord; });
  return wiersze;
}

// Compares the two states by record number. With records 5, 6, 7 in `przed` and 5, a changed 7 and
// a row with 0 in `po`, record 6 is deleted, 5 is left alone, 7 is rewritten and the last one is
// appended. A record number must therefore never be altered by the code that edits `po`.
void zapiszOperacje(db::Table& amortyzacja, const SrodekTrwaly& srodek,
                    const std::vector<OperacjaSrodka>& przed, std::vector<OperacjaSrodka>& po) {
  std::set<int> zostaja;
  for (const auto& w : po)
    if (w.rekord) zostaja.insert(w.rekord);
  // Deletions come first and later steps still go to rows by bookmark, so the routine relies on
  // bookmarks staying valid after remove().
  for (const auto& w : przed)
    if (!zostaja.count(w.rekord)) {
      amortyzacja.gotoBookmark(w.rekord);
      amortyzacja.remove();
    }
  for (auto& w : po) {
    if (w.rekord) {
      auto stary = std::find_if(przed.begin(), przed.end(),
                                [&](const auto& p) { return p.rekord == w.rekord; });
      // The comparison covers all fields of the row, so an untouched row causes no write.
      if (stary != przed.end() && *stary == w) continue;
      amortyzacja.gotoBookmark(w.rekord);
      amortyzacja.edit();
      wpiszWiersz(amortyzacja, srodek, w, false);
      amortyzacja.post();
    } else {
      amortyzacja.append();
      wpiszWiersz(amortyzacja, srodek, w, true);
      amortyzacja.post();
      // The new row takes its record number at once, so that `po` matches the table afterwards and
      // a second pass would not append it again.
      w.rekord = static_cast<int>(amortyzacja.bookmark());
    }
  }
}

// Expects the register to be on a new row already opened and filled by the caller, as it only adds
// the derived fields and posts. Returns the asset's number, or 0 when none could be given.
int dopiszSrodek(db::Table& ewidencja, db::Table& amortyzacja) {
  Zapis zapis(ewidencja, amortyzacja, "Dopisanie środka trwałego");
  ustawMiesiacPrzyjecia(ewidencja);
  ewidencja.fieldByName("Status").setAsString("Z");
  const int numer = ponumerujIZapisz(ewidencja, amortyzacja);
  // Without a number there is nothing to link an opening row to, so the function leaves before
  // that row is added and before the commit.
  if (numer == 0) return 0;
  dopiszOtwarcie(ewidencja, amortyzacja);
  zapis.jednostka.commit();
  return numer;
}

// Brings the opening row into line with the edited card. Instalments and other later rows are not
// recomputed here, so their running totals stay as they are.
void zapiszPoprawkeSrodka(db::Table& ewidencja, db::Table& amortyzacja) {
  Zapis zapis(ewidencja, amortyzacja, "Poprawienie środka trwałego");
  ustawMiesiacPrzyjecia(ewidencja);
  ewidencja.post();
  // Read after the post, so the rows are looked up and written with the saved values of the card.
  SrodekTrwaly s = czytajSrodek(ewidencja);
  auto wiersze = czytajOperacje(amortyzacja, s.systemSro);
  if (wiersze.empty()) {
    // A missing opening row is added, linked to the asset, with an empty status.
    OperacjaSrodka w = wierszOtwarcia(ewidencja);
    w.status.clear();
    amortyzacja.append();
    wpiszWiersz(amortyzacja, s, w, true);
    amortyzacja.post();
  } else {
    amortyzacja.gotoBookmark(wiersze.front().rekord);
    amortyzacja.edit();
    OperacjaSrodka w = wierszOtwarcia(ewidencja);
    // The rebuilt row would carry "Z"; the stored status is put back so that editing the card does
    // not change it.
    w.status = wiersze.front().status;
    // The row exists, yet `nowy` is true, so that an edited register number or kind reaches it as
    // well. ZmUmorzen0 of the rebuilt row is zero and is therefore left unwritten.
    wpiszWiersz(amortyzacja, s, w, true);
    amortyzacja.post();
  }
  zapis.jednostka.commit();
}

// Removes the register row and the asset's first operation row only. Later rows would stay under
// their asset number, which is why new assets are numbered above the highest number found in the
// operation table.
void usunSrodek(db::Table& ewidencja, db::Table& amortyzacja) {
  Zapis zapis(ewidencja, amortyzacja, "Usunięcie środka trwałego");
  // The asset number is needed to find the rows, so it is read before the register row goes.
  SrodekTrwaly s = czytajSrodek(ewidencja);
  auto wiersze = czytajOperacje(amortyzacja, s.systemSro);
  if (!wiersze.empty()) {
    amortyzacja.gotoBookmark(wiersze.front().rekord);
    amortyzacja.remove();
  }
  ewidencja.remove();
  zapis.jednostka.commit();
}

// Makes a new asset from the current one by copying the listed fields. The asset number, status,
// correction entry and liquidation data are not in the list: the copy gets its own number, status
// "Z" and a fresh opening row, but no instalments.
int powtorzSrodek(db::Table& ewidencja, db::Table& amortyzacja) {
  static const char* const kPola[] = {
      "Numer_KST",  "Nazwa_Sro",  "Stawka_KST", "NrEwidency", "NrSeryjny",  "Rodzaj_Sro",
      "TypRejestr", "Uzytkownik", "Kod_Uzytko", "Lokalizaca", "Kod_Lokali", "DatNabycia",
      "DokNabycia", "DatPrzyjec", "DokPrzyjec", "Metoda_Amo", "WartoscAmo", "Stawka_Amo"};
  std::vector<db::Value> wartosci;
  // The values are taken before append(), which makes the new row current.
  for (const char* p : kPola) wartosci.push_back(ewidencja.fieldByName(p).asValue());
  Zapis zapis(ewidencja, amortyzacja, "Powtórzenie środka trwałego");
  ewidencja.append();
  try {
    for (std::size_t i = 0; i < std::size(kPola); ++i)
      ewidencja.fieldByName(kPola[i]).setValue(wartosci[i]);
    ustawMiesiacPrzyjecia(ewidencja);
    ewidencja.fieldByName("Status").setAsString("Z");
    const int numer = ponumerujIZapisz(ewidencja, amortyzacja);
    if (numer == 0) {
      ewidencja.cancel();
      return 0;
    }
    dopiszOtwarcie(ewidencja, amortyzacja);
    zapis.jednostka.commit();
    return numer;
  } catch (...) {
    // A failure before the post leaves the unfinished row open, so it is cancelled. After the post
    // the state is no longer Insert, and the exception is only passed on.
    if (ewidencja.state() == db::DataSetState::Insert) ewidencja.cancel();
    throw;
  }
}

// Works only from status "Z"; success sets "A", which bars a second computation until the first is
// removed. A refusal thrown by naliczRaty leaves before anything is written.
WynikNaliczenia naliczAmortyzacje(db::Table& ewidencja, db::Table& amortyzacja) {
  SrodekTrwaly s = czytajSrodek(ewidencja);
  if (s.status != "Z") return WynikNaliczenia::NieDozwolone;
  auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto raty = naliczRaty(s, przed);
  // No instalments, as for method "N", means no write at all, and the asset keeps status "Z".
  if (raty.empty()) return WynikNaliczenia::BezRat;
  // The old rows are copied unchanged and the instalments carry record 0, so the write only
  // appends.
  auto po = przed;
  po.insert(po.end(), raty.begin(), raty.end());
  zapiszZmiane(ewidencja, amortyzacja, "Naliczenie amortyzacji środka trwałego", s, przed, po,
               [](db::DataSet& e) { e.fieldByName("Status").setAsString("A"); });
  return WynikNaliczenia::Naliczono;
}

// Computes the change on a copy of the rows and writes it only if the routine reports Zapisano.
// The entry itself is taken from the correction fields of the register row.
SkutekZmiany zatwierdzZmiane(db::Table& ewidencja, db::Table& amortyzacja, RodzajZmiany rodzaj,
                             const std::function<bool()>& potwierdzPodzial) {
  // A pending edit of the entry is posted first, outside the unit of the change, because
  // zapiszZmiane opens its own edit of the same row.
  if (ewidencja.state() == db::DataSetState::Edit) ewidencja.post();
  SrodekTrwaly s = czytajSrodek(ewidencja);
  WpisKorekty wpis = wpisSrodka(ewidencja);
  auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto po = przed;
  SkutekZmiany skutek = SkutekZmiany::Brak;
  std::function<void(db::DataSet&)> zmienSrodek;
  switch (rodzaj) {
    case RodzajZmiany::Korekta:
      skutek = korektaWartosci(s, wpis, po);
      zmienSrodek = [](db::DataSet& e) { e.fieldByName("Status").setAsString("A"); };
      break;
    case RodzajZmiany::ZmianaStawki:
      skutek = zmianaStawki(s, wpis, po);
      // The asset's rate is the one its last instalment takes (a later change stays).
      zmienSrodek = [&po, stawka = wpis.wartosc.toDouble()](db::DataSet& e) {
        // The entered rate is only the fallback for a schedule without instalments. If 10 was
        // entered and the last instalment carries 14, the asset is stored with 14. The lambda sees
        // the finished `po`, which it holds by reference and which outlives the call.
        double obecna = stawka;
        for (auto it = po.rbegin(); it != po.rend(); ++it)
          if (it->status == "A") {
            obecna = it->stawkaAmo;
            break;
          }
        e.fieldByName("Status").setAsString("A");
        e.fieldByName("Stawka_Amo").setAsFloat(obecna);
      };
      break;
    case RodzajZmiany::Sprzedaz:
      skutek = sprzedazLikwidacja(s, wpis, po);
      zmienSrodek = [wpis](db::DataSet& e) {
        e.fieldByName("DokLikwida").setAsString(wpis.dokument);
        e.fieldByName("DatLikwida").setAsDate(wpis.data);
        e.fieldByName("Status").setAsString("S");
      };
      break;
    case RodzajZmiany::Podzial: {
      // The split routines do not receive the asset, so its acceptance date has to be checked
      // here.
      if (s.datPrzyjec > wpis.data) return SkutekZmiany::Brak;
      int od = wierszPodzialu(wpis, po);
      if (od < 0) return SkutekZmiany::Brak;
      // The question comes up only when the two parts do not add up to the instalment: 75 and 20
      // against 100 ask, 75 and 25 do not. Without a callback a differing split goes ahead
      // unasked.
      if (po[od].zmUmorzen != wpis.wartosc + wpis.umorzenie && potwierdzPodzial &&
          !potwierdzPodzial())
        return SkutekZmiany::Odstapiono;
      // `zmienSrodek` stays empty for a split, so the status and rate of the asset are not
      // changed.
      skutek = podzialUmorzenia(wpis, po);
      break;
    }
  }
  // On any other result the altered copy is simply dropped and the tables keep their rows.
  if (skutek != SkutekZmiany::Zapisano) return skutek;
  zapiszZmiane(ewidencja, amortyzacja, "Zmiana amortyzacji środka trwałego", s, przed, po,
               zmienSrodek);
  return skutek;
}

namespace {

// The rows of the years before `rokRoboczy` (closed, already posted) by year: the number of
// instalments and the sum of the write-offs.
std::map<int, std::pair<int, Currency>> lataZamkniete(const std::vector<OperacjaSrodka>& wiersze,
                                                      int rokRoboczy) {
  std::map<int, std::pair<int, Currency>> lata;
  for (const OperacjaSrodka& w : wiersze)
    if (w.status != "Z" && !w.dataOperac.isEmpty() && w.dataOperac.year() < rokRoboczy) {
      // Indexing creates the year with zero count and sum on first use. With working year 2012 a
      // row of 2011 is counted and one of 2012 is not.
      auto& [raty, suma] = lata[w.dataOperac.year()];
      if (w.status == "A") ++raty;
      // Deductible and non-deductible parts are added together, so splitting an instalment without
      // changing its total does not alter the year. Rows other than instalments add to the sum but
      // not to the count.
      suma += w.zmUmorzen + w.zmUmorzen0;
    }
  return lata;
}

std::string opisWiersza(const OperacjaSrodka& w) {
  return "z dnia " + w.dataOperac.toString() + " (" + core::trim(w.opisOperac) + ", " +
         (w.zmUmorzen + w.zmUmorzen0).toString() + ")";
}

const char* const kMetodaDoUmorzenia =
    "Metoda amortyzacji nie zmienia się aż do pełnego umorzenia (art. 22h ust. 2 ustawy o "
    "podatku dochodowym od osób fizycznych).";

}  // namespace

// Asks before a row is edited or deleted if closed years are affected. For an edit the row's own
// year decides; for a deletion the outcome is worked out and the years are compared.
std::string ostrzezenieWierszaLatZamknietych(db::Table& ewidencja, db::Table& amortyzacja,
                                             long long rekord, int rokRoboczy, bool usuniecie) {
  const SrodekTrwaly s = czytajSrodek(ewidencja);
  const auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto it =
      std::find_if(przed.begin(), przed.end(), [&](const auto& w) { return w.rekord == rekord; });
  if (it == przed.end()) return {};
  // The command goes on with its row current.
  amortyzacja.gotoBookmark(rekord);
  if (it->status == "Z") return {};
  const std::string nazwa = "dla:  \"" + core::trim(s.nazwaSro) + "\"  ?";
  if (!usuniecie) {
    // The edited amounts are not known yet: the row of a closed year is named before the edit.
    if (it->dataOperac.isEmpty() || it->dataOperac.year() >= rokRoboczy) return {};
    return "Wpis " + opisWiersza(*it) + " należy do roku zamkniętego " +
           std::to_string(it->dataOperac.year()) +
           ": jego poprawienie zmieni odpisy tego roku, już zaliczone do kosztów, i przepisze "
           "stan umorzenia dalszych wpisów.  " +
           kMetodaDoUmorzenia + "\nCzy mimo to poprawić wpis " + nazwa;
  }
  // The deletion is tried out on a copy with the same routine that usunOperacje uses, so the
  // amounts named in the question are those it would leave. Nothing is written here.
  auto po = przed;
  usunWiersz(s, po, static_cast<int>(it - przed.begin()));
  const auto dawne = lataZamkniete(przed, rokRoboczy), nowe = lataZamkniete(po, rokRoboczy);
  // Years are gathered from both states, since a year may lose its last row or appear only after
  // the recomputation.
  std::set<int> lata;
  for (const auto& [rok, _] : dawne) lata.insert(rok);
  for (const auto& [rok, _] : nowe) lata.insert(rok);
  std::string opis;
  for (int rok : lata) {
    const auto d = dawne.find(rok), n = nowe.find(rok);
    const Currency byla = d == dawne.end() ? Currency() : d->second.second;
    const Currency bedzie = n == nowe.end() ? Currency() : n->second.second;
    // A year counts as changed by its sum, by being present on one side only, or by its number of
    // instalments even when the sums agree. Taking a row of 100 from a year of 1200, with no
    // recomputation, reports 1100 instead of 1200.
    const bool zmiana = byla != bedzie || (d == dawne.end()) != (n == nowe.end()) ||
                        (d != dawne.end() && n != nowe.end() && d->second.first != n->second.first);
    if (zmiana)
      opis += (opis.empty() ? "" : ", ") + std::to_string(rok) + " (" + bedzie.toString() +
              " zamiast " + byla.toString() + ")";
  }
  // No closed year moves, so the deletion needs no question.
  if (opis.empty()) return {};
  return "Usunięcie wpisu " + opisWiersza(*it) +
         " zmieni odpisy lat zamkniętych, już zaliczone do kosztów tych lat: " + opis + ".  " +
         kMetodaDoUmorzenia + "\nCzy mimo to usunąć wpis " + nazwa;
}

// Lists each closed year with its instalment count and sum before the whole computation is
// removed. An asset whose rows all fall in the working year or later gives an empty text.
std::string ostrzezenieLatZamknietych(db::Table& ewidencja, db::Table& amortyzacja,
                                      int rokRoboczy) {
  const SrodekTrwaly s = czytajSrodek(ewidencja);
  const auto lata = lataZamkniete(czytajOperacje(amortyzacja, s.systemSro), rokRoboczy);
  if (lata.empty()) return {};
  std::string opis;
  for (const auto& [rok, r] : lata)
    opis += (opis.empty() ? "" : ", ") + std::to_string(rok) + " (" + std::to_string(r.first) +
            " rat, " + r.second.toString() + ")";
  return "Usunięcie naliczenia usunie też wpisy amortyzacyjne lat zamkniętych: " + opis +
         ", już zaliczone do kosztów tych lat.  Metoda amortyzacji nie zmienia się aż do pełnego "
         "umorzenia (art. 22h ust. 2 ustawy o podatku dochodowym od osób fizycznych), a ponowne "
         "naliczenie przeliczy te lata na nowo.\nCzy mimo to usunąć naliczenie dla:  \"" +
         core::trim(s.nazwaSro) + "\"  ?";
}

// Keeps the opening row and deletes the others through the usual comparison. A sale row goes with
// them, so its document and date are cleared, and status "Z" lets naliczAmortyzacje run again. The
// closed years are not checked here; that question must be asked beforehand.
void usunNaliczenieSrodka(db::Table& ewidencja, db::Table& amortyzacja) {
  SrodekTrwaly s = czytajSrodek(ewidencja);
  auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto po = przed;
  usunNaliczenie(po);
  zapiszZmiane(ewidencja, amortyzacja, "Usunięcie naliczenia amortyzacji", s, przed, po,
               [](db::DataSet& e) {
                 e.fieldByName("DokLikwida").setAsString("");
                 e.fieldByName("DatLikwida").setAsDate(core::Date());
                 e.fieldByName("Status").setAsString("Z");
               });
}

// Returns false, with nothing written, for a record that does not belong to the asset or is its
// opening row.
bool usunOperacje(db::Table& ewidencja, db::Table& amortyzacja, long long rekord) {
  SrodekTrwaly s = czytajSrodek(ewidencja);
  auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto it =
      std::find_if(przed.begin(), przed.end(), [&](const auto& w) { return w.rekord == rekord; });
  if (it == przed.end() || it->status == "Z") return false;
  const bool likwidacja = it->status == "S";
  auto po = przed;
  // `po` is still an exact copy, so the position found in `przed` is valid in it.
  usunWiersz(s, po, static_cast<int>(it - przed.begin()));
  std::function<void(db::DataSet&)> zmienSrodek;
  if (likwidacja) {
    // With the sale gone, an opening row in last place means there are no instalments and the
    // asset may be computed again ("Z"); otherwise it returns to "A".
    std::string status = !po.empty() && po.back().status == "Z" ? "Z" : "A";
    zmienSrodek = [status](db::DataSet& e) {
      e.fieldByName("DokLikwida").setAsString("");
      e.fieldByName("DatLikwida").setAsDate(core::Date());
      e.fieldByName("Status").setAsString(status);
    };
  }
  zapiszZmiane(ewidencja, amortyzacja, "Usunięcie wpisu amortyzacji", s, przed, po, zmienSrodek);
  return true;
}

// Runs after the edited row has been posted: the rows read here already hold the new amounts, so
// the old ones must be passed in. A write-off raised from 100 to 120 thus gives a difference of 20
// to carry through the totals.
void zapiszPoprawkeOperacji(db::Table& ewidencja, db::Table& amortyzacja, long long rekord,
                            core::Currency poprzedniaZmWartosc,
                            core::Currency poprzedniaZmUmorzen) {
  SrodekTrwaly s = czytajSrodek(ewidencja);
  auto przed = czytajOperacje(amortyzacja, s.systemSro);
  auto it =
      std::find_if(przed.begin(), przed.end(), [&](const auto& w) { return w.rekord == rekord; });
  if (it == przed.end()) return;
  auto po = przed;
  poprawionoWiersz(s, po, static_cast<int>(it - przed.begin()), poprzedniaZmWartosc,
                   poprzedniaZmUmorzen);
  zapiszZmiane(ewidencja, amortyzacja, "Poprawienie wpisu amortyzacji", s, przed, po, {});
}

// Adds this asset's value to the one-off write-offs already computed for other assets accepted in
// the same year, and asks only if the total exceeds the year's limit.
std::string ostrzezenieJednorazowej(db::Table& ewidencja, db::Table& amortyzacja) {
  const SrodekTrwaly s = czytajSrodek(ewidencja);
  // A one-off the act does not allow the asset is refused by the computation, not asked about.
  if (s.metodaAmo != "J" || s.status != "Z" || !(s.wartoscAmo > kWartoscNiskocenna) ||
      s.datPrzyjec.isEmpty() || !metodaNiedozwolona(s).empty())
    return {};
  const int rok = s.datPrzyjec.year();
  // A year past the last known limit would go unchecked: the last limit stands in, named.
  const int rokLimitu = std::min(rok, kOstatniRokLimituJednorazowych);
  const std::optional<Currency> limit = limitJednorazowych(rokLimitu);
  // A year without a known rate has no limit to compare with, so no question is asked.
  if (!limit) return {};
  // The scans run on separately opened tables, so the caller's current rows stay where they are;
  // the command that follows still works on the register's current row. Each copy lives only to
  // the end of its block.
  const auto kopia = [](db::Table& t) {
    auto k = std::make_unique<db::Table>(t.name);
    k->setFolder(t.folder());
    k->setTableName(t.tableName());
    k->setIndexDefs(t.indexDefs());
    k->open();
    return k;
  };
  // The one-off write-offs of the year are those of the assets entered in it; an asset written
  // off in an earlier year has only the linear instalments of its later improvements here.
  std::set<long long> jednorazowe;
  {
    auto e = kopia(ewidencja);
    for (e->first(); !e->eof(); e->next())
      if (core::trim(tekst(*e, "Metoda_Amo")) == "J" &&
          e->fieldByName("WartoscAmo").asCurrency() > kWartoscNiskocenna &&
          e->fieldByName("DatPrzyjec").asDate().year() == rok)
        jednorazowe.insert(e->fieldByName("System_Sro").asInteger());
  }
  // The asset's own value is counted in advance as if written off, which is why its number is left
  // out of the summing below.
  Currency suma = s.wartoscAmo;
  {
    auto a = kopia(amortyzacja);
    const std::string r = std::to_string(rok);
    for (a->first(); !a->eof(); a->next())
      if (core::trim(tekst(*a, "Status")) == "A" && core::trim(tekst(*a, "RokSro")) == r &&
          jednorazowe.count(a->fieldByName("System_Sro").asInteger()) &&
          a->fieldByName("System_Sro").asInteger() != s.systemSro)
        suma += a->fieldByName("ZmUmorzen").asCurrency();
  }
  // Reaching the limit exactly is allowed. If the limit were 200 000 and the other assets took 150
  // 000, a value of 50 000 would pass and 50 001 would ask.
  if (!(suma > *limit)) return {};
  // The addition appears only when an earlier year's limit stood in: for 2018 the limit of 2016 is
  // used and the text points to the euro rate of October 2017.
  const std::string ktoryLimit =
      rokLimitu == rok
          ? ""
          : " roku " + std::to_string(rokLimitu) + "; limitu roku " + std::to_string(rok) +
                " program nie zna: sprawdź go według średniego kursu euro z pierwszego dnia "
                "roboczego października roku " +
                std::to_string(rok - 1);
  return "Jednorazowe odpisy amortyzacyjne roku " + std::to_string(rok) + " wyniosą " +
         suma.toString() + ", więcej niż limit " + limit->toString() +
         " (równowartość 50 000 euro) dla małego podatnika i podatnika rozpoczynającego "
         "działalność" +
         ktoryLimit + ".\nCzy mimo to naliczyć jednorazowy odpis dla:  \"" +
         core::trim(s.nazwaSro) + "\"  ?";
}

// The entry is read from the register's correction fields and the rows as they stand before the
// correction, so it has to be called before zatwierdzZmiane.
std::string ostrzezenieUlepszenia(db::Table& ewidencja, db::Table& amortyzacja) {
  const SrodekTrwaly s = czytajSrodek(ewidencja);
  return pytanieUlepszenia(s, wpisSrodka(ewidencja), czytajOperacje(amortyzacja, s.systemSro));
}

// Finds the message for a change that wrote nothing by testing its conditions again: the date
// rules shared by all changes first, then those of the given kind. An empty text means that none
// of these reasons applies.
std::string powodBezZapisu(db::Table& ewidencja, db::Table& amortyzacja, RodzajZmiany rodzaj) {
  const std::string koniec = "  Nic nie zostało zapisane ...";
  SrodekTrwaly s = czytajSrodek(ewidencja);
  WpisKorekty wpis = wpisSrodka(ewidencja);
  if (wpis.data.isEmpty()) return "Brak daty operacji!" + koniec;
  if (s.datPrzyjec > wpis.data)
    return "Data operacji jest wcześniejsza niż data przyjęcia środka trwałego (" +
           s.datPrzyjec.toString() + ")!" + koniec;
  switch (rodzaj) {
    case RodzajZmiany::ZmianaStawki:
      // The rate shares the field of the value change, so its range is tested only for this kind:
      // 100 is accepted, 0 is not.
      if (wpis.wartosc <= Currency() || wpis.wartosc > Currency::fromUnits(100))
        return "Nowa stawka amortyzacyjna musi być większa od 0 i nie większa niż 100 %!" + koniec;
      if (!zmianaStawkiDozwolona(s, wpis.data))
        return "Stawkę amortyzacyjną można zmienić od miesiąca przyjęcia środka trwałego do "
               "ewidencji (" +
               czescDaty('M', s.datPrzyjec) + "." + czescDaty('R', s.datPrzyjec) +
               ") albo od stycznia kolejnego roku!" + koniec;
      break;
    case RodzajZmiany::Korekta:
      // "J" and "N" may be corrected as well as "L" and "D"; methods "A" and "B" end up here.
      if (s.metodaAmo != "L" && s.metodaAmo != "D" && s.metodaAmo != "J" && s.metodaAmo != "N")
        return "Korekta nie jest wykonywana dla metody amortyzacji  \"" + s.metodaAmo + "\"!" +
               koniec;
      break;
    case RodzajZmiany::Podzial:
      if (wierszPodzialu(wpis, czytajOperacje(amortyzacja, s.systemSro)) < 0)
        return "Brak raty amortyzacyjnej od miesiąca podanej daty!" + koniec;
      break;
    // A sale has no condition of its own here beyond the two date checks above.
    case RodzajZmiany::Sprzedaz:
      break;
  }
  return {};
}
