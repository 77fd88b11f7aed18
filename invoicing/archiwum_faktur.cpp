/*
 * Keeps archived sales invoices in step with the books: a deletion or correction in the archive is
 * carried into the month, year and open-item tables as the case needs. The changing routines
 * follow one path: open the closed book tables through KsiegiDoZmiany, find the rows by System_Nr,
 * enlist the tables and lock the rows in a db::UnitOfWork, write, commit. The variables krok and
 * zrobione track progress, so a catch block can roll back and bladZmiany can name the failed step
 * and the undone ones. The remaining routines search the archive and prepare data for reprints,
 * the sales statement and the sales analysis.
 */
#include "invoicing/archiwum_faktur.h"

#include <stdexcept>

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "ledger/sumy_roku.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/query.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"

namespace {

using core::Currency;

// This array, kVatSlotuArchiwumFaktur and kStawkaSlotu are parallel: StrukturaSprzedazy::dodaj
// reads the same index from each, so their order must change together.
constexpr std::array<const char*, 4> kNettoSlotuArchiwumFaktur = {"KWOTA_N22", "KWOTA_N7",
                                                                  "KWOTA_N12", "KWOTA_N2"};
constexpr std::array<const char*, 4> kVatSlotuArchiwumFaktur = {"KWOTA_V22", "KWOTA_V7",
                                                                "KWOTA_V12", "KWOTA_V2"};
constexpr std::array<const char*, 4> kStawkaSlotu = {"STAWKA_22", "STAWKA_7", "STAWKA_12",
                                                     "STAWKA_2"};

// These phrases are user-visible: bladZmiany prints them as the step that failed and, through
// zrobione, in the list of steps put back.
const char* const kWierszMiesiaca = "wiersz faktury w Rejestrze Vat (Księdze Przychodów)";
const char* const kWierszRoku = "sumy miesiąca w tabeli rocznej";
const char* const kRozrachunek = "rozrachunek faktury";
const char* const kPozycje = "pozycje faktury w archiwum";
const char* const kNaglowek = "nagłówek faktury w archiwum";

bool edytowany(const db::DataSet& t) {
  return t.state() == db::DataSetState::Edit || t.state() == db::DataSetState::Insert;
}
// Does nothing on a closed table or one that is only browsed, and swallows a failing cancel, so
// catch blocks and destructors can call it without replacing the first error.
void anulujEdycje(db::DataSet& t) {
  try {
    if (t.active() && edytowany(t)) t.cancel();
  } catch (const std::exception&) {
    // Sound fallback: giving up the edit after a failure; that failure is the one reported.
  }
}

void ustawTekstArchiwumFaktur(db::DataSet& t, const char* pole, const std::string& tekst) {
  db::Field& f = t.fieldByName(pole);
  // Cuts the text to the width of the target field, so one source text can go into fields of
  // different widths.
  f.setAsString(core::left(tekst, static_cast<std::size_t>(f.width())));
}
Currency kwota(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

// The first row of a table, from its first, whose System_Nr is the invoice's.
bool znajdzDokument(db::DataSet& t, long long systemNr) {
  // The table is left on the matching row, and callers then lock, edit or remove that current row.
  // When the result is false the table stands at its end.
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("System_Nr").asInteger() == systemNr) return true;
  return false;
}

// The working month's row of the year table; a table without it (or no working month) is read
// as faulty.
void naWierszRoku(db::Table& rok, core::Period okres) {
  // The row is chosen by position, not by a key: for March moveBy(2) goes from the first row to
  // the third. The year table must therefore be in month order.
  rok.first();
  if (okres.isMonth()) rok.moveBy(okres.month() - 1);
  if (!okres.isMonth() || rok.eof())
    throw db::Error(rok.path(), "The year table has no row of the month", db::ErrorKind::Read);
}

std::string polacz(const std::vector<std::string>& czesci) {
  std::string w;
  for (const std::string& c : czesci) w += (w.empty() ? "" : ", ") + c;
  return w;
}

// The tables of the books a change writes, opened shared for it when closed and closed again
// after it. The change is a unit of work over their rows; declared after this, the unit ends
// before the tables close.
class KsiegiDoZmiany {
 public:
  // Only tables opened by otworz are touched; those the caller already had open stay open. A
  // pending edit is cancelled first, so that closing meets no half-edited row.
  ~KsiegiDoZmiany() {
    for (db::Table* t : otwarte_) {
      anulujEdycje(*t);
      try {
        if (t->active()) t->close();
      } catch (const std::exception&) {
        // Sound fallback: closing after the change; what its unit wrote or put back stands.
      }
    }
  }
  // Opens those that are closed; "" when all are open, else (those opened closed again) the
  // failure's text, `niedostepne` when another workstation holds a table now.
  std::string otworz(std::initializer_list<db::Table*> tabele, const std::string& niedostepne) {
    try {
      // A table that is already active is skipped and not remembered, so its mode is left alone
      // and the destructor will not close it.
      for (db::Table* t : tabele) {
        if (t->active()) continue;
        t->setExclusive(false);
        t->open();
        otwarte_.push_back(t);
      }
      return {};
    } catch (const std::exception& e) {
      // Closes what this call had opened before the failure, so the caller gets either the whole
      // set or the state it started from.
      for (db::Table* t : otwarte_) {
        try {
          if (t->active()) t->close();
        } catch (const std::exception&) {
          // Sound fallback: closing after a failed opening; that failure is the text returned.
        }
      }
      otwarte_.clear();
      return ui::failureText(e, niedostepne);
    }
  }

 private:
  std::vector<db::Table*> otwarte_;
};

// The rows of a change, locked for its unit in one call; each row once.
using WierszeZmiany = std::vector<std::pair<db::Table*, std::uint32_t>>;
void dodajWiersz(WierszeZmiany& w, db::Table& t) {
  // Skips a table that is closed, stands at its end or has no record number, since there is no
  // stored row to lock. Callers can thus pass a table without checking its position.
  if (!t.active() || t.eof() || t.recNo() <= 0) return;
  w.push_back({&t, static_cast<std::uint32_t>(t.recNo())});
}

// The step of a change whose table's row another workstation held past the bounded wait.
std::string krokTabeli(const db::Error& e,
                       std::initializer_list<std::pair<db::Table*, const char*>> kroki) {
  // Matches the file named in the error against the path of each open table, so the message can
  // say which step was blocked. The result is empty when no table matches.
  for (const auto& [t, krok] : kroki)
    if (t->active() && t->path() == e.file()) return krok;
  return {};
}

// Puts back what the unit wrote; false when it could not be now (its journal stays and the
// next opening of the company puts it back).
bool wycofajJednostke(db::UnitOfWork& jednostka) {
  try {
    jednostka.rollback();
    return true;
  } catch (const std::exception&) {
    // Reported: the change's message says its writes are put back at the next opening of the
    // company.
    return false;
  }
}

// A table's current row read again after a rollback wrote under it.
void odswiez(db::Table& t) {
  // Needed for tables that stay open for the caller after the change: without it they could go on
  // showing values the rollback has replaced.
  try {
    if (t.active()) t.refresh();
  } catch (const std::exception&) {
    // Sound fallback: the row is read again at the next move; the change's failure is reported.
  }
}

// KONFIG for one routine: opened when closed, closed again only then.
class KonfiguracjaOtwarta {
 public:
  // Remembers whether the table was open before this object opened it; the destructor closes it
  // only if it was not. The first row is made current in both cases.
  explicit KonfiguracjaOtwarta(db::Table& k) : k_(k), otwarta_(k_.active()) {
    if (!otwarta_) k_.open();
    k_.first();
  }
  ~KonfiguracjaOtwarta() {
    if (!otwarta_ && k_.active()) k_.close();
  }
  KonfiguracjaOtwarta(const KonfiguracjaOtwarta&) = delete;
  KonfiguracjaOtwarta& operator=(const KonfiguracjaOtwarta&) = delete;

 private:
  db::Table& k_;
  bool otwarta_;
};

// The failure of a change that was put back (or, when the unit could not be rolled back now,
// is put back at the next opening of the company). Only a row or table another workstation
// holds is worth a retry; any other `przyczyna` is named by its cause.
std::string bladZmiany(const std::string& poczatek, const std::string& krok,
                       const std::vector<std::string>& zrobione, bool wycofane,
                       const std::exception& przyczyna) {
  const std::string t = poczatek + "  Nie udało się zapisać: " + krok + ".";
  const bool chwilowy = ui::isPassingFailure(przyczyna);
  // Stays empty for a passing failure, because the text then ends with advice to retry instead of
  // a cause.
  const std::string powod = chwilowy ? "" : "\n" + ui::failureText(przyczyna, {});
  if (!wycofane)
    return t +
           "\nZmian nie udało się teraz wycofać: zostaną wycofane przy ponownym otwarciu firmy.  "
           "Otwórz firmę ponownie, zanim powtórzysz zmianę ..." +
           powod;
  const std::string powtorz = chwilowy ? "   Powtórz za chwilę ..." : powod;
  // An empty zrobione means that the very first step failed, so the text says nothing was changed
  // instead of listing steps put back.
  if (zrobione.empty()) return t + "\nNic nie zostało zmienione." + powtorz;
  return t + "\nWycofano: " + polacz(zrobione) +
         ".\nKsięgi i archiwum faktur są takie jak przedtem." + powtorz;
}

}  // namespace

std::vector<std::string> WynikArchiwum::komunikaty() const {
  std::vector<std::string> w = ostrzezenia;
  if (!blad.empty()) w.push_back(blad);
  return w;
}

std::string numerFakturyArchiwum(db::DataSet& n) {
  return numerFaktury(n.fieldByName("NrFaktury").asInteger(),
                      n.fieldByName("OpisNumeru").asString());
}

core::Date dataFakturyWArchiwum(const db::Table& bFakNagArch, const std::string& numer) {
  // Both numbers pass through the same key, so " 12 / a" and "12/A" compare equal.
  const auto klucz = [](const std::string& t) {
    return core::upper(core::replaceAll(core::trim(t), " ", ""));
  };
  const std::string szukany = klucz(numer);
  // A number that is blank after trimming is turned away before the file is opened; otherwise it
  // would match a header whose own number text is blank.
  if (szukany.empty() || bFakNagArch.tableName().empty()) return {};
  // A separate table object on the same file does the walk, so the caller's bFakNagArch keeps its
  // current row, index and edit state.
  db::Table arch;
  arch.setFolder(bFakNagArch.folder());
  arch.setTableName(bFakNagArch.tableName());
  try {
    arch.open();
    for (arch.first(); !arch.eof(); arch.next())
      if (klucz(numerFakturyArchiwum(arch)) == szukany)
        return arch.fieldByName("Wystawiono").asDate();
  } catch (const db::Error&) {
    // Sound fallback: only a date proposed to the correction's form, which asks for it when empty.
  }
  return {};
}

bool fakturaPasuje(db::DataSet& n, const std::string& szukany) {
  return zawieraTekst(szukany, n.fieldByName("Nazwa1").asString()) ||
         zawieraTekst(szukany, numerFakturyArchiwum(n));
}

// --- ZmianaPozycji ---

void ZmianaPozycji::wykonaj() {
  // A deletion removes the row the table stands on at this moment, so nothing may move the table
  // between building the change and this call. A save on a table that is not in edit or insert
  // state writes nothing.
  if (rodzaj_ == Rodzaj::Usuniecie)
    tabela_->remove();
  else if (edytowany(*tabela_))
    tabela_->post();
}

void ZmianaPozycji::porzuc() {
  if (rodzaj_ == Rodzaj::Zapis) anulujEdycje(*tabela_);
}

// --- Deletion ---

WynikArchiwum usunFaktureZArchiwum(const TabeleArchiwumFaktur& t, core::Period okresRoboczy) {
  // Runs in three phases: find and lock the rows, take the invoice out of the books, then delete
  // its lines and header. A missing month row or open item is only a warning and the deletion goes
  // on; an exception undoes the whole of it.
  WynikArchiwum w;
  db::Table& nag = t.bFakNagArch;
  db::Table& poz = t.bFakPozArch;
  // With no current invoice the result has wykonano false and no texts, so the caller has nothing
  // to show.
  if (!nag.active() || nag.isEmpty()) return w;
  // Drops a pending header edit before the identifier and number are read, so they come from the
  // stored row and the later remove meets no open edit.
  anulujEdycje(nag);
  const long long systemNr = nag.fieldByName("SYSTEM_NR").asInteger();
  const std::string numer = numerFakturyArchiwum(nag);
  const std::string poczatek = "Faktura Vat \"" + numer + "\" nie została usunięta.";
  db::Table& roz = t.bRozrachunki;
  db::Table& mies = t.bMiesiac;
  db::Table& rok = t.bRok;

  KsiegiDoZmiany ksiegi;
  if (std::string b = ksiegi.otworz({&roz, &mies, &rok}, kTabeleKsiegNiedostepne); !b.empty()) {
    w.blad = b;
    return w;
  }
  // Used only when locking fails, to turn the file named in the error into the step shown to the
  // user.
  const auto kroki = {std::pair{&mies, kWierszMiesiaca}, std::pair{&rok, kWierszRoku},
                      std::pair{&roz, kRozrachunek}, std::pair{&poz, kPozycje},
                      std::pair{&nag, kNaglowek}};
  std::vector<std::string> zrobione;
  // The starting value also covers a failure during the searches below, before the first write.
  std::string krok = kWierszMiesiaca;
  db::UnitOfWork usuniecie(t.bKonfig.folder(),
                           "usunięcie faktury numer \"" + numer + "\" z archiwum faktur");
  try {
    // Every row the deletion writes, locked first in one call.
    WierszeZmiany wiersze;
    const bool jestWiersz = znajdzDokument(mies, systemNr);
    if (jestWiersz) {
      // The year row is needed only when there is a month row to take off it. If it is missing,
      // this throws while nothing has been written yet.
      naWierszRoku(rok, okresRoboczy);
      dodajWiersz(wiersze, rok);
      dodajWiersz(wiersze, mies);
    }
    const bool jestRozrachunek = znajdzDokument(roz, systemNr);
    if (jestRozrachunek) dodajWiersz(wiersze, roz);
    // Walks the lines linked to the current header and adds each one, so the later removal does
    // not meet a line held elsewhere.
    for (poz.first(); !poz.eof(); poz.next()) dodajWiersz(wiersze, poz);
    dodajWiersz(wiersze, nag);
    for (db::Table* z : {&mies, &rok, &roz, &poz, &nag}) usuniecie.enlist(*z);
    try {
      usuniecie.lockRows(std::move(wiersze));
    } catch (const db::Error& e) {
      // Only a row or table in use elsewhere is answered here, with nothing written so far. Other
      // errors are rethrown to the outer catch, which rolls back.
      if (e.kind() != db::ErrorKind::RecordInUse && e.kind() != db::ErrorKind::Locked) throw;
      w.blad = bladZmiany(poczatek, krokTabeli(e, kroki), {}, true, e);
      return w;
    }
    // The books first: the month row's amounts off the year row, the month row, the open item.
    if (jestWiersz) {
      krok = kWierszRoku;
      // Only odejmij is called, so the difference is the negative of the month row: a net of 100
      // there lowers the year row by 100. This must come before mies.remove(), which takes away
      // the row the amounts are read from.
      RoznicaSumMiesiaca roznica(kKolumnyRokuArchiwumFaktur);
      roznica.odejmij(mies);
      roznica.zapisz(rok);
      zrobione.push_back(kWierszRoku);
      krok = kWierszMiesiaca;
      mies.remove();
      zrobione.push_back(kWierszMiesiaca);
    } else {
      w.ostrzezenia.push_back(kNieMaWRejestrze);
    }
    krok = kRozrachunek;
    if (jestRozrachunek) {
      roz.remove();
      zrobione.push_back(kRozrachunek);
    } else {
      w.ostrzezenia.push_back(kNieMaRozrachunku);
    }
    // The archive last.
    krok = kPozycje;
    bool pozycje = false;
    // Takes the first line until none is left, so the loop does not depend on where the table
    // stands after a removal.
    while (!poz.isEmpty()) {
      poz.first();
      poz.remove();
      pozycje = true;
    }
    if (pozycje) zrobione.push_back(kPozycje);
    krok = kNaglowek;
    // The header goes last because the lines are linked to it; without it as the current row the
    // loop above could not reach them.
    nag.remove();
    usuniecie.commit();
  } catch (const std::exception& e) {
    // Pending edits are cancelled before the rollback, and the header and lines are read again
    // after it, because the caller keeps using these two tables. Warnings are cleared, as they
    // described a change that no longer stands.
    for (db::Table* z : {&mies, &rok, &roz, &poz, &nag}) anulujEdycje(*z);
    const bool wycofane = wycofajJednostke(usuniecie);
    for (db::Table* z : {&nag, &poz}) odswiez(*z);
    w.ostrzezenia.clear();
    w.blad = bladZmiany(poczatek, krok, zrobione, wycofane, e);
    return w;
  }
  w.wykonano = true;
  return w;
}

// --- Line corrections and the re-post ---

SumyFaktury sumyFakturyArchiwum(const TabeleArchiwumFaktur& t) {
  return sumyFaktury(t.bFakNagArch, t.bFakPozArch, t.bKonfig);
}

std::string przeszkodaFakturyArchiwum(db::Table& nag, db::DataSet& poz) {
  // No current invoice counts as no obstacle, so a caller that needs one must check for it
  // separately.
  if (!nag.active() || nag.isEmpty()) return {};
  const SumyFaktury s = obliczSumyFaktury(pozycjeDoSumyWMiejscu(poz),
                                          nag.fieldByName("NettoBruto").asString() == "B", {});
  return s.pozycjePozaSlotami > 0 ? kKomunikatPiecStawek : std::string{};
}

WynikArchiwum przeliczIZaksiegujFakture(const TabeleArchiwumFaktur& t, ZmianaPozycji zmiana,
                                        core::Period okresRoboczy) {
  // The order matters: the line change is written first, the header totals are computed from the
  // stored lines, and the month row, the year row and the open item are then derived from the
  // posted header.
  WynikArchiwum w;
  db::Table& nag = t.bFakNagArch;
  // The line is written through the table held by zmiana, while sumyFakturyArchiwum reads
  // t.bFakPozArch. Both must be the same table, or the totals would miss the change.
  db::Table& poz = zmiana.tabela();
  const std::string numer = numerFakturyArchiwum(nag);
  const std::string poczatek = "Poprawka faktury Vat \"" + numer + "\" nie została zapisana.";
  // Serves the exits before the first write: it cancels the user's line edit and says so, and no
  // rollback is needed.
  const auto porzucPozycje = [&](const std::string& przyczyna) {
    zmiana.porzuc();
    w.blad = przyczyna + "\nPoprawka pozycji faktury została wycofana.";
  };

  // Held by pointer so that a failed opening can be caught here while an opened KONFIG lasts until
  // the routine returns. The totals need it open.
  std::unique_ptr<KonfiguracjaOtwarta> konfig;
  try {
    konfig = std::make_unique<KonfiguracjaOtwarta>(t.bKonfig);
  } catch (const std::exception& e) {
    porzucPozycje(ui::failureText(e, kKonfiguracjaNiedostepna));
    return w;
  }
  db::Table& mies = t.bMiesiac;
  db::Table& rok = t.bRok;
  db::Table& roz = t.bRozrachunki;
  KsiegiDoZmiany ksiegi;
  if (std::string b = ksiegi.otworz({&mies, &rok, &roz}, kTabeleKsiegNiedostepne); !b.empty()) {
    porzucPozycje(b);
    return w;
  }
  anulujEdycje(nag);
  const long long systemNr = nag.fieldByName("SYSTEM_NR").asInteger();
  std::vector<std::string> zrobione;
  std::string krok = kPozycje;
  db::UnitOfWork poprawka(t.bKonfig.folder(), "poprawka faktury numer \"" + numer + "\"");
  try {
    // Every row the re-post writes, locked first in one call (a new line is appended). A
    // year table without the month's row fails at its step.
    WierszeZmiany wiersze;
    // A line being inserted has no stored row yet, so only an edited or deleted line is locked.
    if (poz.state() != db::DataSetState::Insert) dodajWiersz(wiersze, poz);
    dodajWiersz(wiersze, nag);
    const bool jestWiersz = znajdzDokument(mies, systemNr);
    if (jestWiersz) {
      dodajWiersz(wiersze, mies);
      // When the month's row is missing, the table stands at its end and dodajWiersz adds nothing.
      // naWierszRoku then throws further down, after the month row has been written, and the catch
      // block puts that back.
      rok.first();
      rok.moveBy(okresRoboczy.month() - 1);
      dodajWiersz(wiersze, rok);
    }
    const bool jestRozrachunek = znajdzDokument(roz, systemNr);
    if (jestRozrachunek) dodajWiersz(wiersze, roz);
    for (db::Table* z : {&poz, &nag, &mies, &rok, &roz}) poprawka.enlist(*z);
    try {
      poprawka.lockRows(std::move(wiersze));
    } catch (const db::Error& e) {
      if (e.kind() != db::ErrorKind::RecordInUse && e.kind() != db::ErrorKind::Locked) throw;
      porzucPozycje(kTabeleKsiegNiedostepne);
      return w;
    }
    // Must precede the totals, which are summed from the stored lines and would otherwise leave
    // this change out.
    zmiana.wykonaj();
    zrobione.push_back("poprawka pozycji faktury");

    krok = kNaglowek;
    const SumyFaktury s = sumyFakturyArchiwum(t);
    if (s.pozycjePozaSlotami > 0) {
      // The change stays; the header and the books keep the last four-rate state until the
      // invoice again has at most four rates.
      poprawka.commit();
      // Gives one copy of the message per line outside the four slots, so two such lines give two
      // warnings. The routine returns here with wykonano false and blad empty although the line
      // change is committed.
      w.ostrzezenia.assign(static_cast<std::size_t>(s.pozycjePozaSlotami), kKomunikatPiecStawek);
      return w;
    }
    nag.edit();
    // Saved before zapiszSumy and put back after it, so the recomputed totals do not alter this
    // amount.
    const Currency opNabywca = kwota(nag, "OpNabywca");
    zapiszSumy(nag, s);
    nag.fieldByName("OpNabywca").setAsCurrency(opNabywca);
    // The buyer's part is what remains of the new gross after KwFinanse: with a gross of 122.00
    // and KwFinanse of 22.00 it becomes 100.00.
    nag.fieldByName("KwNabywca")
        .setAsCurrency(zaokraglijDoGroszy(s.brutto - kwota(nag, "KwFinanse")));
    nag.post();
    zrobione.push_back("sumy faktury w archiwum");

    // Taken after the header is posted. The lambda zl below reads the header's current amounts and
    // converts them with this one factor, so the month row and the open item get the same złoty
    // values.
    const Currency f = czynnikFaktury(nag);
    const auto zl = [&](const char* pole) { return przeliczNaZlote(kwota(nag, pole), f); };

    krok = kWierszMiesiaca;
    if (jestWiersz) {
      // The old amounts are taken off before the row is edited and the new ones added after it is
      // posted, so only the change reaches the year row. A net going from 100 to 120 adds 20
      // there.
      RoznicaSumMiesiaca roznica(kKolumnyRokuArchiwumFaktur);
      roznica.odejmij(mies);
      mies.edit();
      // A row outside the VAT registers (an invoice of the cash method, whose VAT waits in the
      // cash-method table) keeps no VAT amounts.
      if (mies.fieldByName("Rejestr_SZ").asString() != "_")
        zapiszKwotyStawekWMiesiacu(mies, wierszFaktury(nag), f);
      // Przychod1 and Platnosc_K are rewritten only for rows marked "K" and "P" respectively; in
      // other rows they keep what they hold. The three totals that follow are set regardless of
      // the marks.
      if (mies.fieldByName("Rejestr_KP").asString() == "K")
        mies.fieldByName("Przychod1").setAsCurrency(zl("KWOTA_NBR"));
      if (mies.fieldByName("Platnosc_T").asString() == "P")
        mies.fieldByName("Platnosc_K").setAsCurrency(zl("KWOTA_BBR"));
      mies.fieldByName("Kwota_NETT").setAsCurrency(zl("KWOTA_NBR"));
      mies.fieldByName("Kwota_VATT").setAsCurrency(zl("KWOTA_VBR"));
      mies.fieldByName("Kwota_BRUT").setAsCurrency(zl("KWOTA_BBR"));
      mies.post();
      zrobione.push_back(kWierszMiesiaca);

      krok = kWierszRoku;
      // Positions the year table again and checks the row, since the earlier move did not test
      // whether it exists.
      naWierszRoku(rok, okresRoboczy);
      roznica.dodaj(mies);
      roznica.zapisz(rok);
      zrobione.push_back(kWierszRoku);
    } else {
      w.ostrzezenia.push_back(kNieMaWRejestrzePrzeksiegowanie);
    }

    krok = kRozrachunek;
    if (jestRozrachunek) {
      roz.edit();
      ustawTekstArchiwumFaktur(roz, "Rejestr_SZ", "S");
      ustawTekstArchiwumFaktur(roz, "Platnosc_T", "P");
      // The whole new gross goes into both Platnosc_K and Kwota_WN, Kwota_MA is set to zero and
      // the selection mark is blanked, whatever the item held before.
      roz.fieldByName("Platnosc_K").setAsCurrency(zl("KWOTA_BBR"));
      roz.fieldByName("Kwota_WN").setAsCurrency(kwota(roz, "Platnosc_K"));
      roz.fieldByName("Kwota_MA").setAsCurrency({});
      roz.fieldByName("ZnakWyboru").setAsString(" ");
      roz.post();
    } else {
      w.ostrzezenia.push_back(kNieMaRozrachunku);
    }
    poprawka.commit();
  } catch (const std::exception& e) {
    // The line table is left out of this list because zmiana.porzuc() handles it: it cancels a
    // pending edit and leaves a row meant for deletion alone.
    for (db::Table* z : {&nag, &mies, &rok, &roz}) anulujEdycje(*z);
    zmiana.porzuc();
    const bool wycofane = wycofajJednostke(poprawka);
    for (db::Table* z : {&nag, &poz}) odswiez(*z);
    w.ostrzezenia.clear();
    w.blad = bladZmiany(poczatek, krok, zrobione, wycofane, e);
    return w;
  }
  w.wykonano = true;
  return w;
}

// --- Header correction ---

void przeliczDofinansowanie(db::DataSet& n) {
  // The parts are rounded first, so the remainder is computed from the stored amounts: 122.00 less
  // 20.00, 10.00 and 50.00 leaves 42.00. KwZaliczka and OpZaliczka are rounded but not subtracted.
  for (const char* p : {"KwFinanse", "OpFinanse", "KwNabywca", "KwZaliczka", "OpZaliczka"})
    n.fieldByName(p).setAsCurrency(zaokraglijDoGroszy(kwota(n, p)));
  n.fieldByName("OpNabywca")
      .setAsCurrency(zaokraglijDoGroszy(kwota(n, "KWOTA_BBR") - kwota(n, "KwFinanse") -
                                        kwota(n, "OpFinanse") - kwota(n, "KwNabywca")));
}

WynikArchiwum przeniesDaneNaglowka(const TabeleArchiwumFaktur& t) {
  // Expects the header to be posted already and never writes to it. Its values are copied into the
  // month row and the open item, and a failure undoes only those two, which is why the error text
  // says that the archive was saved.
  WynikArchiwum w;
  db::Table& nag = t.bFakNagArch;
  const long long systemNr = nag.fieldByName("SYSTEM_NR").asInteger();
  const std::string numer = numerFakturyArchiwum(nag);
  const std::string kontrahent =
      nag.fieldByName("Nazwa1").asString() + " " + nag.fieldByName("Nazwa2").asString();
  const std::string adres = nag.fieldByName("KodPocz").asString() + " " +
                            nag.fieldByName("Adres1").asString() + " " +
                            nag.fieldByName("Adres2").asString();
  const long long nrKontrah = nag.fieldByName("NrKontrah").asInteger();
  // The fields the month row and the open item both take.
  const auto wspolne = [&](db::DataSet& d) {
    // Runs once for each table, which must already be in edit state. The texts are cut separately
    // to the field widths of the table being written.
    ustawTekstArchiwumFaktur(d, "Rejestr_SZ", "S");
    d.fieldByName("NrKontrah").setAsInteger(nrKontrah);
    ustawTekstArchiwumFaktur(d, "Kontrahent", kontrahent);
    ustawTekstArchiwumFaktur(d, "Adres", adres);
    ustawTekstArchiwumFaktur(d, "NrNip", nag.fieldByName("NrNip").asString());
    ustawTekstArchiwumFaktur(d, "Zdarzenie", "Sprzedaż  " + numer);
    ustawTekstArchiwumFaktur(d, "Nr_Faktury", numer);
    ustawTekstArchiwumFaktur(d, "Nr_Wlasny", numer);
    d.fieldByName("Wystawiono").setAsDate(nag.fieldByName("Wystawiono").asDate());
    d.fieldByName("Platnosc").setAsDate(nag.fieldByName("Platnosc").asDate());
  };

  db::Table& roz = t.bRozrachunki;
  db::Table& mies = t.bMiesiac;
  KsiegiDoZmiany ksiegi;
  if (std::string b = ksiegi.otworz({&roz, &mies}, kTabeleNaglowkaNiedostepne); !b.empty()) {
    w.blad = b;
    return w;
  }
  const std::string poczatek = "Poprawiony nagłówek faktury Vat \"" + numer +
                               "\" został zapisany w archiwum, ale nie w księgach.";
  std::vector<std::string> zrobione;
  std::string krok = kWierszMiesiaca;
  db::UnitOfWork przeniesienie(t.bKonfig.folder(),
                               "poprawka nagłówka faktury numer \"" + numer + "\" w księgach");
  try {
    WierszeZmiany wiersze;
    const bool jestWiersz = znajdzDokument(mies, systemNr);
    if (jestWiersz) dodajWiersz(wiersze, mies);
    const bool jestRozrachunek = znajdzDokument(roz, systemNr);
    if (jestRozrachunek) dodajWiersz(wiersze, roz);
    przeniesienie.enlist(mies);
    przeniesienie.enlist(roz);
    // A lock failure has no handler of its own here and goes to the outer catch, where a passing
    // one gets the text about unavailable tables in front.
    przeniesienie.lockRows(std::move(wiersze));
    if (jestWiersz) {
      mies.edit();
      wspolne(mies);
      mies.fieldByName("Sprzedano").setAsDate(nag.fieldByName("Sprzedano").asDate());
      // The booking date follows the invoice's issue date, so correcting that date in the header
      // moves both Wystawiono and Ksiegowano in the month row.
      mies.fieldByName("Ksiegowano").setAsDate(nag.fieldByName("Wystawiono").asDate());
      mies.post();
      zrobione.push_back(kWierszMiesiaca);
    } else {
      w.ostrzezenia.push_back(kNieMaWRejestrze);
    }
    krok = kRozrachunek;
    if (jestRozrachunek) {
      roz.edit();
      wspolne(roz);
      // When no short name is found for the contractor, the open item keeps its present Nazwa0
      // instead of having it blanked.
      if (const std::string n0 = nazwaSkroconaKontrahenta(t.bKontrahent, nrKontrah); !n0.empty())
        ustawTekstArchiwumFaktur(roz, "Nazwa0", n0);
      roz.post();
    } else {
      w.ostrzezenia.push_back(kNieMaRozrachunku);
    }
    przeniesienie.commit();
  } catch (const std::exception& e) {
    for (db::Table* z : {&mies, &roz}) anulujEdycje(*z);
    const bool wycofane = wycofajJednostke(przeniesienie);
    w.ostrzezenia.clear();
    w.blad = (ui::isPassingFailure(e) ? kTabeleNaglowkaNiedostepne + "\n" : std::string()) +
             bladZmiany(poczatek, krok, zrobione, wycofane, e);
    return w;
  }
  w.wykonano = true;
  return w;
}

// --- Reprint ---

ZnakWydruku znakWydrukuArchiwum(const std::string& przycisk, core::Date dataDuplikatu) {
  // The captions are compared exactly, including case and Polish letters. Other captions fall
  // through to the last line, which gives an empty mark and the letter "P".
  if (przycisk == "Oryginał") return {"ORYGINAŁ", "O"};
  if (przycisk == "Kopia") return {"KOPIA", "K"};
  if (przycisk == "DUPLIKAT")
    return {dataDuplikatu.isEmpty() ? "DUPLIKAT" : "X" + dataDuplikatu.toString(), "D"};
  return {"", "P"};
}

// --- Sales statement ---

std::string tytulZestawienia(int tag, core::Date od, core::Date do_) {
  return std::string("Wydruk zestawienia sprzedaży (wg daty ") +
         (tag == 1 ? "dostawy towaru/wykonania usługi" : "wystawienia dokumentu") +
         ") za okres od dnia " + od.toString() + " do dnia " + do_.toString() + ".";
}

void przygotujZapytanieZestawienia(db::Query& q, const std::string& plik, int tag, core::Date od,
                                   core::Date do_) {
  // The query object may hold an earlier statement, so it is closed and its text cleared before
  // the new lines are added.
  q.close();
  q.clearSql();
  q.addSql("SELECT * " + db::sqlFrom(plik));
  q.addSql(tag == 1 ? "WHERE (SPRZEDANO>=:FromDate) and (SPRZEDANO<=:ToDate)"
                    : "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate)");
  q.addSql("ORDER BY NRFAKTURY");
  // Parameters are set by position: 0 is FromDate and 1 is ToDate, as they appear in the WHERE
  // line. Both end dates belong to the period.
  q.setParam(0, db::Value(od));
  q.setParam(1, db::Value(do_));
  q.prepare();
}

std::map<long long, ZaplataFaktury> zaplatyFaktur(db::DataSet& przelewy, db::DataSet& kasa) {
  std::map<long long, ZaplataFaktury> z;
  // Transfers are walked before cash documents, and each hit overwrites the date. A transfer of
  // 100 and a cash payment of 50 give 150 with the cash document's date, even if that date is
  // earlier.
  for (db::DataSet* t : {&przelewy, &kasa}) {
    for (t->first(); !t->eof(); t->next()) {
      for (int k = 1; k <= 6; ++k) {
        const long long nr = t->fieldByName("System_Nr" + std::to_string(k)).asInteger();
        // Zero marks an unused slot. Without this test such slots would gather under an invoice
        // number 0.
        if (nr == 0) continue;
        ZaplataFaktury& zf = z[nr];
        zf.kwota += t->fieldByName("Zaplata" + std::to_string(k)).asCurrency();
        zf.data = t->fieldByName("Wystawiono").asDate();
        zf.jest = true;
      }
    }
  }
  return z;
}

void StrukturaSprzedazy::dodaj(db::DataSet& n) {
  // In złoty, as the invoice's month row holds it.
  const auto zl = [&, f = czynnikFaktury(n)](const char* pole) {
    return przeliczNaZlote(kwota(n, pole), f);
  };
  for (int k = 0; k < 4; ++k) {
    const Currency st = kwota(n, kStawkaSlotu[k]);
    // A zero rate means that the header does not use this slot, so its amounts are not read.
    if (st.isZero()) continue;
    const Currency ne = zl(kNettoSlotuArchiwumFaktur[k]), va = zl(kVatSlotuArchiwumFaktur[k]);
    Stawka* wiersz = nullptr;
    // Looks for the rate by its value, not by slot, because a slot may hold a different rate from
    // one invoice to another. A zero stawka marks a free entry.
    for (Stawka& s : stawki)
      if (!s.stawka.isZero() && s.stawka == st) {
        wiersz = &s;
        break;
      }
    // A new rate takes the first free entry. After 22, 7, 8 and 3 have filled the four, a rate of
    // 5 with a net of 100 and VAT of 5 finds none, and 105 goes to zeroEksport.
    if (!wiersz)
      for (Stawka& s : stawki)
        if (s.stawka.isZero()) {
          s.stawka = st;
          wiersz = &s;
          break;
        }
    if (wiersz) {
      wiersz->netto += ne;
      wiersz->vat += va;
    } else {
      zeroEksport += ne + va;
    }
  }
  zeroKraj += zl("KWOTA_N0K");
  zeroEksport += zl("KWOTA_N0E");
  zwolnione += zl("KWOTA_NZW");
  nieopodatkowane += zl("Kwota_NIE");
}

std::string napisStawki(Currency stawka) {
  // Shows at most four decimals and drops trailing zeros, so a whole rate has no decimal part.
  return core::formatFloat("0.####", stawka) + " %";
}

// --- Sales analysis ---

std::string tytulAnalizy(core::Date od, core::Date do_) {
  return "Sprzedaż za okres od dnia " + od.toString() + " do dnia " + do_.toString() + ".";
}

void utworzAnalize(const std::string& sciezka) {
  using F = db::FieldDef;
  // The character widths set here decide where wypelnijAnalize cuts its texts. The index on Nazwa0
  // gives the order by short name.
  db::createTable(
      sciezka,
      {F::word("SYSTEM_TOW"), F::character("Nazwa0", 15), F::character("Nazwa", 80),
       F::character("Adres", 80), F::character("Nr_Faktury", 20), F::date("Wystawiono"),
       F::character("Jednostka", 5), F::currency("IloscTowar"), F::currency("WartSprz")},
      {{"IndexNazwa", "Nazwa0"}});
}

std::string wypelnijAnalize(db::Table& a, db::Table& nag, db::Table& poz, int tag, long long towar,
                            core::Date od, core::Date do_) {
  // Walks the headers and, for each one in the period, its linked lines. Moving nag changes which
  // lines poz shows, so the two tables must be linked before the call.
  int pominiete = 0;
  std::string pierwszyBlad;
  for (nag.first(); !nag.eof(); nag.next()) {
    const core::Date wyst = nag.fieldByName("WYSTAWIONO").asDate();
    // Both end dates are included: only a date before od or after do_ is skipped.
    if (wyst < od || do_ < wyst) continue;
    for (poz.first(); !poz.eof(); poz.next()) {
      const long long nrTowaru = poz.fieldByName("SYSTEM_TOW").asInteger();
      // The try covers a single line, so a failed write loses that line only and the walk
      // continues with the next.
      try {
        if (tag == 1) {
          if (nrTowaru != towar) continue;
          a.append();
          a.fieldByName("SYSTEM_TOW").setAsInteger(nrTowaru);
          ustawTekstArchiwumFaktur(a, "Nazwa0", nag.fieldByName("NAZWA1").asString());
          ustawTekstArchiwumFaktur(
              a, "Nazwa",
              nag.fieldByName("NAZWA1").asString() + " " + nag.fieldByName("NAZWA2").asString());
          ustawTekstArchiwumFaktur(
              a, "Adres",
              nag.fieldByName("ADRES1").asString() + " " + nag.fieldByName("ADRES2").asString());
          ustawTekstArchiwumFaktur(a, "Nr_Faktury", numerFakturyArchiwum(nag));
          a.fieldByName("Wystawiono").setAsDate(wyst);
          ustawTekstArchiwumFaktur(a, "Jednostka", poz.fieldByName("Jednostka").asString());
          a.fieldByName("IloscTowar").setAsCurrency(kwota(poz, "IloscTowar"));
          a.fieldByName("WartSprz").setAsCurrency(kwota(poz, "WartSprz"));
          a.post();
        } else {
          // An item met before has its row reopened and added to; a new one gets a fresh row.
          // Quantities of 3 and 2 on two invoices end as one row with 5.
          if (a.locate("SYSTEM_TOW", {db::Value(nrTowaru)})) {
            a.edit();
          } else {
            const std::string nazwa = poz.fieldByName("TOWAR").asString();
            a.append();
            a.fieldByName("SYSTEM_TOW").setAsInteger(nrTowaru);
            ustawTekstArchiwumFaktur(a, "Nazwa0", nazwa);
            ustawTekstArchiwumFaktur(a, "Nazwa", nazwa);
            // Summed rows have no buyer address, so Adres carries the continuation of an item name
            // too long for the 80 characters of Nazwa.
            ustawTekstArchiwumFaktur(a, "Adres", core::copy(nazwa, 81, 80));
            ustawTekstArchiwumFaktur(a, "Jednostka", poz.fieldByName("Jednostka").asString());
          }
          a.fieldByName("IloscTowar")
              .setAsCurrency(kwota(a, "IloscTowar") + kwota(poz, "IloscTowar"));
          a.fieldByName("WartSprz").setAsCurrency(kwota(a, "WartSprz") + kwota(poz, "WartSprz"));
          a.post();
        }
      } catch (const std::exception& e) {
        // Reported: the sums lack this line; the text returned names the table and the count.
        anulujEdycje(a);
        // Only the first failure's text is kept, while the counter goes on, so the message gives
        // the total of skipped lines with one cause.
        if (pominiete++ == 0)
          pierwszyBlad = ui::failureText(e, ui::writeFailedText(core::fileNameOf(a.path())));
      }
    }
  }
  if (pominiete == 0) return {};
  return "Nie udało się dodać do analizy sprzedaży " + std::to_string(pominiete) +
         " pozycji faktur: ich ilości i wartości nie są w niej ujęte.\n" + pierwszyBlad;
}
