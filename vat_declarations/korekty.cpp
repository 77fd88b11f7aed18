/*
 * Fills and settles the yearly registers of VAT and income-tax corrections. pobierzDokumenty
 * copies documents from the month tables as minus rows, dodajZaplate and przeskalujZaplate form
 * the plus rows of payments, wpiszDekretKorygujacy turns a month's rows into a ledger entry, and
 * zbudujAnalize lists what is still open. Rows of one document share its SYSTEM_NR, and DOKZAPLATA
 * equal to kDokument tells the document from its payments. The steps that walk a document with its
 * payments need rows of one number side by side.
 */
#include "vat_declarations/korekty.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "app/daty_dialogow.h"
#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "ledger/numer_systemowy.h"
#include "ledger/sumy_roku.h"
#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/dbase/value.h"

namespace {

// The fields a register row copies from the month row (and a payment row from its document).
const std::vector<std::string>& poleIdentyfikacji() {
  // Each name must exist in the month tables, both registers and the analysis list, because the
  // copying loops look every one up by name. PLATNOSC and NR_WLASNY are left out, since payment
  // and analysis rows do not simply take the document's own.
  static const std::vector<std::string> p{
      "SYSTEM_NR", "SYSTEM_KPR", "REJESTR_SZ", "REJESTR_KP", "NRKONTRAH", "KONTRAHENT", "ADRES",
      "NRNIP",     "ZDARZENIE",  "NR_FAKTURY", "WYSTAWIONO", "SPRZEDANO", "KSIEGOWANO"};
  return p;
}

std::string dataKorekty(RodzajKorekty r) {
  return r == RodzajKorekty::PodatekDochodowy ? "DATAKOR_PD" : "DATAKORVAT";
}

core::Currency sumaKosztow(db::DataSet& t) {
  core::Currency s;
  for (const std::string& k : kolumnyKosztowPD()) s += t.fieldByName(k).asCurrency();
  return s;
}

// A month table (or register) of the folder opened through a component of its own, shared.
struct TabelaPomocnicza {
  db::Table t;
  // Only sets the table up and leaves open() to the caller, so that a table that will not open can
  // be caught and named there.
  TabelaPomocnicza(const std::string& folder, const std::string& plik,
                   const std::string& indeks = {}) {
    t.setFolder(folder);
    t.setTableName(plik);
    if (!indeks.empty()) {
      if (const OpisTabeli* opis = opisDlaPliku(plik)) t.setIndexDefs(opis->indeksy);
      t.setIndexName(indeks);
    }
  }
  // Closes the table on every way out, including the early returns and continues of the callers.
  ~TabelaPomocnicza() {
    if (t.active()) t.close();
  }
};

// The SYSTEM_NR of every row of the register.
std::unordered_set<long long> numeryRejestru(db::Table& rejestr) {
  std::unordered_set<long long> n;
  db::Field& nr = rejestr.fieldByName("SYSTEM_NR");
  for (rejestr.first(); !rejestr.eof(); rejestr.next()) n.insert(nr.asInteger());
  return n;
}

// Balance of every document of an income-tax register by SYSTEM_NR: document rows add their
// amount to pay, every other row takes it off.
std::map<long long, core::Currency> saldaRejestru(db::Table& rejestr) {
  std::map<long long, core::Currency> s;
  db::Field& nr = rejestr.fieldByName("SYSTEM_NR");
  db::Field& rodzaj = rejestr.fieldByName("DOKZAPLATA");
  db::Field& kwota = rejestr.fieldByName("PLATNOSC_K");
  for (rejestr.first(); !rejestr.eof(); rejestr.next()) {
    // A number met for the first time starts from zero, so the order of rows does not matter. A
    // document of 1000.00 with payments of 400.00 and 600.00 ends at 0.00.
    core::Currency& saldo = s[nr.asInteger()];
    if (rodzaj.asString() == kDokument)
      saldo += kwota.asCurrency();
    else
      saldo -= kwota.asCurrency();
  }
  return s;
}

// Rounds to a whole grosz first, so a remainder of 0.004 still counts as paid.
bool zeroWGroszach(core::Currency c) {
  return core::ExactAmount(c).round(core::kGrosz, core::Rounding::HalfAwayFromZero).isZero();
}

// Drops the working period's document rows that the income-tax register `plik` shows paid.
void usunZaplaconeWgPD(db::Table& rejestr, const ParametryPobrania& p, const std::string& plik,
                       WynikPobrania& w) {
  std::map<long long, core::Currency> salda;
  {
    // The inner block closes the income-tax table before any row is removed; after it only the
    // balances in memory are needed.
    TabelaPomocnicza pd(p.folder, plik, "Ind_SYSTEM");
    try {
      pd.t.open();
      salda = saldaRejestru(pd.t);
    } catch (const db::Error&) {
      // Reported: the table is named among those not opened.
      w.nieotwarte.push_back(plik);
      return;
    }
  }
  // The pass below covers every document row of the period, not just those fetched in this run.
  // Payment rows stay, and so do documents whose number the income-tax register does not hold.
  const std::string kw = p.kwartalny ? p.okres.quarterPeriod().numberText() : "";
  rejestr.first();
  while (!rejestr.eof()) {
    // The year must match in both cases; then a quarterly filer's rows are matched by quarter and
    // others by month, the way pobierzDokumenty fills these fields.
    const bool okres =
        rejestr.fieldByName("DEKLARA_RK").asString() == p.okres.yearText() &&
        (p.kwartalny ? rejestr.fieldByName("DEKLARA_KW").asString() == kw
                     : rejestr.fieldByName("DEKLARA_MC").asString() == p.okres.monthText());
    if (okres && rejestr.fieldByName("DOKZAPLATA").asString() == kDokument) {
      auto s = salda.find(rejestr.fieldByName("SYSTEM_NR").asInteger());
      if (s != salda.end() && zeroWGroszach(s->second)) {
        // remove() is relied on to leave the cursor on the following row, hence the continue: a
        // next() here would pass one row over.
        rejestr.remove();
        ++w.usuniete;
        continue;
      }
    }
    rejestr.next();
  }
}

}  // namespace

// Gives czesc as a share of calosc on the scale where kCalyProcent is the whole, so 250.00 of
// 1000.00 is a quarter of it. A zero whole has no share, and each caller picks its own fallback:
// the full share in pobierzDokumenty and dodajZaplate, zero in przeskalujZaplate.
std::optional<std::int64_t> procentDoKorekty(core::Currency czesc, core::Currency calosc) {
  if (calosc.isZero()) return std::nullopt;
  // The share in millionths as a count of ten-thousandths: its hundredths half away from zero,
  // then the whole number half to even.
  return core::ExactAmount::ratio(czesc, kCalyProcent, calosc.raw())
      .rounded(1, core::Rounding::HalfAwayFromZero, 100)
      .round(core::kTenThousandth, core::Rounding::HalfEven)
      .raw();
}

// Rounds once, at the end: a half share of 100.01 is 50.005 and gives 50.01, and of -100.01 gives
// -50.01.
core::Currency kwotaWProcencie(core::Currency kwota, std::int64_t procent) {
  return core::ExactAmount::ratio(kwota, procent, kCalyProcent)
      .round(core::kGrosz, core::Rounding::HalfAwayFromZero);
}

const std::vector<std::string>& kolumnyKosztowPD() {
  // sumyDekretu pairs these names with its four sums by position, so a change of order must be
  // made in both places.
  static const std::vector<std::string> k{"ZAKUP1", "ZAKUP2", "WYDATKI2", "WYDATKI3"};
  return k;
}

const std::vector<std::string>& kwotyRejestruVat() {
  // The order matters: the twelve component amounts come first and the three totals last, because
  // przeskalujZaplate scales just the first twelve and has the totals added up again.
  static const std::vector<std::string> k{"KWOTA_N22",  "KWOTA_V22",  "KWOTA_N7",  "KWOTA_V7",
                                          "KWOTA_N12",  "KWOTA_V12",  "KWOTA_N2",  "KWOTA_V2",
                                          "KWOTA_N0K",  "KWOTA_N0E",  "KWOTA_NZW", "KWOTA_NBR",
                                          "KWOTA_NETT", "KWOTA_VATT", "KWOTA_BRUT"};
  return k;
}

const std::vector<std::string>& kwotyKorekty(RodzajKorekty rodzaj) {
  return rodzaj == RodzajKorekty::PodatekDochodowy ? kolumnyKosztowPD() : kwotyRejestruVat();
}

// Each year has a register of its own: 2024 gives K_PD2024.dBF for income tax and KVAT2024.dBF for
// VAT.
std::string plikKorekty(RodzajKorekty rodzaj, int rok) {
  return (rodzaj == RodzajKorekty::PodatekDochodowy ? "K_PD" : "KVAT") + liczbaZZerami(rok, 4) +
         ".dBF";
}

// Both days belong to the range. For May a monthly filer gets 1 to 31 May, a quarterly one 1 April
// to 30 June.
std::pair<core::Date, core::Date> zakresPobrania(core::Period okres, bool kwartalny) {
  const core::Period zakres = kwartalny ? okres.quarterPeriod() : okres;
  return {zakres.firstDay(), zakres.lastDay()};
}

// Scans the month tables of last year and this year and appends a minus row for each matching
// document not yet in the register, its amounts cut to the share still to pay. A month that will
// not open or a row that cannot be written is recorded in the result and the scan goes on. The
// register must already be open, and it is left on its first row.
WynikPobrania pobierzDokumenty(db::Table& rejestr, RodzajKorekty rodzaj,
                               const ParametryPobrania& p) {
  WynikPobrania w;
  const bool pd = rodzaj == RodzajKorekty::PodatekDochodowy;
  std::unordered_set<long long> wRejestrze = numeryRejestru(rejestr);
  const std::string poleDaty = dataKorekty(rodzaj);
  const int rok = p.okres.year();
  // Last year is read too because the correction date decides, not the month of the document: one
  // booked in December may have its correction date in January.
  for (int r = rok - 1; r <= rok; ++r) {
    const std::string rokTekst = std::to_string(r);
    for (int m = 1; m <= 12; ++m) {
      const core::Period miesiac = core::Period::month(r, m);
      const std::string plik = nazwaMiesiaca(1, miesiac);
      // Reported before the check for the file, so a callback that is set runs for all 24 months
      // even where tables do not exist.
      if (p.postep) p.postep(nazwaMiesiaca(2, miesiac));
      if (!core::fileExistsIgnoreCase(p.folder, plik)) continue;
      TabelaPomocnicza mies(p.folder, plik);
      mies.t.setReadOnly(true);  // read only: a month linked from another folder may be read
      try {
        mies.t.open();
      } catch (const db::Error&) {
        // Reported: the month is named among the tables not opened.
        w.nieotwarte.push_back(plik);
        continue;
      }
      db::Table& t = mies.t;
      db::Field& status = t.fieldByName("STATUSDOKU");
      db::Field& data = t.fieldByName(poleDaty);
      db::Field& nr = t.fieldByName("SYSTEM_NR");
      db::Field& brutto = t.fieldByName("KWOTA_BRUT");
      db::Field& doZaplaty = t.fieldByName("PLATNOSC_K");
      for (t.first(); !t.eof(); t.next()) {
        if (status.asString() != "A") continue;
        const core::Date d = data.asDate();
        // Rows without a correction date are passed over; both limits belong to the range.
        if (d.isEmpty() || d < p.od || d > p.doDnia) continue;
        const core::Currency koszty = pd ? sumaKosztow(t) : core::Currency();
        // For income tax a document whose cost columns add up to zero has nothing to correct.
        if (pd && koszty.isZero()) continue;
        const long long numer = nr.asInteger();
        if (wRejestrze.count(numer)) continue;
        const core::Currency kb = brutto.asCurrency(), pk = doZaplaty.asCurrency();
        std::int64_t procent = kCalyProcent;
        // Equal amounts keep the full share. Otherwise a gross of 1230.00 with 615.00 to pay gives
        // a half, and a cost of 1000.00 is entered as 500.00. With a zero gross, income tax
        // measures against the costs instead, while for VAT there is no share and the full one
        // stays.
        if (pk != kb) {
          const std::optional<std::int64_t> o =
              procentDoKorekty(pk, !kb.isZero() || !pd ? kb : koszty);
          if (o) procent = *o;
        }
        try {
          rejestr.append();
          for (const std::string& f : poleIdentyfikacji())
            rejestr.fieldByName(f).setValue(t.fieldByName(f).asValue());
          rejestr.fieldByName("NR_WLASNY").setValue(t.fieldByName("NR_WLASNY").asValue());
          rejestr.fieldByName("PLATNOSC").setValue(t.fieldByName("PLATNOSC").asValue());
          core::Currency netto;
          for (const std::string& k : kwotyKorekty(rodzaj)) {
            const core::Currency c = kwotaWProcencie(t.fieldByName(k).asCurrency(), procent);
            rejestr.fieldByName(k).setAsCurrency(c);
            netto += c;
          }
          // Added up from the parts already rounded, so the total agrees to the grosz with the
          // columns beside it.
          if (pd) rejestr.fieldByName("KWOTANETTO").setAsCurrency(netto);
          rejestr.fieldByName("PLATNOSC_K").setAsCurrency(pk);
          rejestr.fieldByName(poleDaty).setAsDate(d);
          rejestr.fieldByName("PLUS_MINUS").setAsString("-");
          rejestr.fieldByName("DOKZAPLATA").setAsString(kDokument);
          // Only VAT rows can carry a quarter. Income-tax rows keep the month even for a quarterly
          // filer, because wierszMiesiaca compares it when the ledger entry is made.
          const bool kwartal = !pd && p.kwartalny;
          rejestr.fieldByName("DEKLARA_MC").setAsString(kwartal ? "" : p.okres.monthText());
          rejestr.fieldByName("DEKLARA_KW")
              .setAsString(kwartal ? p.okres.quarterPeriod().numberText() : "");
          rejestr.fieldByName("DEKLARA_RK").setAsString(p.okres.yearText());
          // These two fields name the month table the document came from, not the declaration.
          // Analysis rows inherit them, and wylaczZAnalizy uses them to open that table again.
          rejestr.fieldByName("DOKUMENTMC").setAsString(dopelnijLiczbe(m, 2, "0"));
          rejestr.fieldByName("DOKUMENTRK").setAsString(rokTekst);
          rejestr.post();
          // Noted only after a successful post, so a number that failed is not taken for one
          // already in the register.
          wRejestrze.insert(numer);
          ++w.dodane;
        } catch (const db::Error&) {
          // Reported: counted among the rows not written.
          if (rejestr.state() != db::DataSetState::Browse) rejestr.cancel();
          ++w.niezapisane;
        }
      }
    }
  }
  if (!pd) {
    // Runs after the fetch so that the new rows are checked too, once against this year's
    // income-tax register and once against last year's.
    usunZaplaconeWgPD(rejestr, p, plikKorekty(RodzajKorekty::PodatekDochodowy, p.okres.year()), w);
    usunZaplaconeWgPD(rejestr, p, plikKorekty(RodzajKorekty::PodatekDochodowy, rok - 1), w);
  }
  rejestr.first();
  return w;
}

// Needs the cursor on a document row with its payments directly after it, and returns nothing when
// it stands elsewhere. The new payment row is left unposted, so the caller still has to post or
// cancel it. The returned original amounts are what przeskalujZaplate scales when another sum is
// typed in.
std::optional<DokumentZaplaty> dodajZaplate(db::Table& rejestr, RodzajKorekty rodzaj,
                                            core::Period okres, bool kwartalny) {
  if (!rejestr.active() || rejestr.isEmpty()) return std::nullopt;
  if (rejestr.fieldByName("DOKZAPLATA").asString() != kDokument) return std::nullopt;
  const bool pd = rodzaj == RodzajKorekty::PodatekDochodowy;
  // Everything needed from the document is copied now, because the loop over its payments and the
  // append move the cursor off its row.
  std::vector<db::Value> identyfikacja;
  for (const std::string& f : poleIdentyfikacji())
    identyfikacja.push_back(rejestr.fieldByName(f).asValue());
  DokumentZaplaty dok;
  dok.doZaplaty = rejestr.fieldByName("PLATNOSC_K").asCurrency();
  for (const std::string& k : kwotyKorekty(rodzaj))
    dok.kwoty.push_back(rejestr.fieldByName(k).asCurrency());
  const long long numer = rejestr.fieldByName("SYSTEM_NR").asInteger();
  core::Currency zaplacone;
  for (rejestr.next(); !rejestr.eof(); rejestr.next()) {
    if (rejestr.fieldByName("SYSTEM_NR").asInteger() != numer ||
        rejestr.fieldByName("DOKZAPLATA").asString() == kDokument)
      break;
    zaplacone += rejestr.fieldByName("PLATNOSC_K").asCurrency();
  }
  std::int64_t procent = kCalyProcent;
  // With 1000.00 to pay and 300.00 already paid, 700.00 remains, so the share is 70% and a cost of
  // 500.00 is proposed as 350.00. A fully paid document gets a zero share and zero amounts.
  if (!zaplacone.isZero())
    procent = procentDoKorekty(dok.doZaplaty - zaplacone, dok.doZaplaty).value_or(kCalyProcent);
  const core::Date dzien = okres.lastDay();
  rejestr.append();
  for (std::size_t i = 0; i < identyfikacja.size(); ++i)
    rejestr.fieldByName(poleIdentyfikacji()[i]).setValue(identyfikacja[i]);
  rejestr.fieldByName("PLATNOSC").setAsDate(dzien);
  core::Currency netto;
  for (std::size_t i = 0; i < dok.kwoty.size(); ++i) {
    const core::Currency c = kwotaWProcencie(dok.kwoty[i], procent);
    rejestr.fieldByName(kwotyKorekty(rodzaj)[i]).setAsCurrency(c);
    netto += c;
  }
  if (pd) rejestr.fieldByName("KWOTANETTO").setAsCurrency(netto);
  rejestr.fieldByName("PLATNOSC_K").setAsCurrency(dok.doZaplaty - zaplacone);
  rejestr.fieldByName(dataKorekty(rodzaj)).setAsDate(dzien);
  rejestr.fieldByName("PLUS_MINUS").setAsString("+");
  rejestr.fieldByName("DOKZAPLATA").setAsString(kZaplata);
  // A quarterly filer's declaration matches its rows by quarter, so its payments carry one.
  const bool kwartal = !pd && kwartalny;
  rejestr.fieldByName("DEKLARA_MC").setAsString(kwartal ? "" : okres.monthText());
  rejestr.fieldByName("DEKLARA_KW").setAsString(kwartal ? okres.quarterPeriod().numberText() : "");
  rejestr.fieldByName("DEKLARA_RK").setAsString(okres.yearText());
  return dok;
}

// Rebuilds the three totals from the component amounts, so they agree after each part was rounded
// by itself. The last four net columns have no VAT column to match. The row must be open for
// editing and is not posted here.
void zsumujKwotyVat(db::DataSet& w) {
  core::Currency netto, vat;
  for (const char* n : {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2", "KWOTA_N0K", "KWOTA_N0E",
                        "KWOTA_NZW", "KWOTA_NBR"})
    netto += w.fieldByName(n).asCurrency();
  for (const char* n : {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"})
    vat += w.fieldByName(n).asCurrency();
  w.fieldByName("KWOTA_NETT").setAsCurrency(netto);
  w.fieldByName("KWOTA_VATT").setAsCurrency(vat);
  w.fieldByName("KWOTA_BRUT").setAsCurrency(netto + vat);
}

// Scales the document's original amounts rather than those now in the row, so typing several sums
// in turn does not pile up rounding. The document's full sum gives its amounts unchanged; if it
// had nothing to pay, any other sum gives zeros.
void przeskalujZaplate(db::DataSet& wiersz, RodzajKorekty rodzaj, core::Currency wpisana,
                       const DokumentZaplaty& dokument) {
  std::int64_t procent = kCalyProcent;
  if (wpisana != dokument.doZaplaty)
    procent = procentDoKorekty(wpisana, dokument.doZaplaty).value_or(0);
  const bool pd = rodzaj == RodzajKorekty::PodatekDochodowy;
  // The VAT editor scales the twelve register amounts and adds the totals up again.
  const std::size_t ile = pd ? kolumnyKosztowPD().size() : 12;
  // Relies on kwoty being in the order of kwotyKorekty, as dodajZaplate stores them.
  for (std::size_t i = 0; i < ile && i < dokument.kwoty.size(); ++i)
    wiersz.fieldByName(kwotyKorekty(rodzaj)[i])
        .setAsCurrency(kwotaWProcencie(dokument.kwoty[i], procent));
  if (!pd) zsumujKwotyVat(wiersz);
}

// Works on the list's current row. Returns false with nothing changed if the month table has no
// such number; a failure to open or write is thrown to the caller.
bool wylaczZAnalizy(db::Table& lista, const std::string& folder) {
  const long long numer = lista.fieldByName("SYSTEM_NR").asInteger();
  const std::string plik =
      nazwaMiesiaca(1, static_cast<int>(lista.fieldByName("DOKUMENTMC").asInteger()),
                    lista.fieldByName("DOKUMENTRK").asString());
  TabelaPomocnicza mies(folder, plik);
  mies.t.open();
  db::Field& nr = mies.t.fieldByName("SYSTEM_NR");
  bool znaleziony = false;
  for (mies.t.first(); !mies.t.eof(); mies.t.next())
    if (nr.asInteger() == numer) {
      znaleziony = true;
      break;
    }
  if (!znaleziony) return false;
  // Both tables join one unit of work, since the status change and the removal from the list
  // belong together. Being declared after mies, it is destroyed before that table closes.
  db::UnitOfWork zmiana(folder,
                        "Zmiana statusu dokumentu " + lista.fieldByName("NR_FAKTURY").asString());
  zmiana.enlist(mies.t);
  zmiana.enlist(lista);
  try {
    mies.t.edit();
    // pobierzDokumenty and zbudujAnalize read only month rows with status A, so N keeps the
    // document out of later fetches and lists.
    mies.t.fieldByName("STATUSDOKU").setAsString("N");
    mies.t.post();
    lista.remove();
    zmiana.commit();
  } catch (...) {
    if (mies.t.state() != db::DataSetState::Browse) mies.t.cancel();
    throw;
  }
  return true;
}

// This text is also the key by which wpiszDekretKorygujacy recognises an existing entry, so after
// a change of format it would no longer find the earlier ones.
std::string numerDekretu(core::Period okres) {
  return "KOREKTA PD " + okres.monthText() + "/" + okres.yearText();
}

namespace {

// A row carries its declaration's month and year as the texts the month is stored under.
bool wierszMiesiaca(db::Table& rejestr, core::Period okres) {
  return rejestr.fieldByName("DEKLARA_MC").asString() == okres.monthText() &&
         rejestr.fieldByName("DEKLARA_RK").asString() == okres.yearText();
}

// Opens a table of the entry exclusively; closes it and ends exclusive use when it goes.
struct Wylacznie {
  db::Table& t;
  // The mode is set while the table is closed. If open() throws, the destructor does not run
  // because the object was never finished, so exclusive use has to be ended here.
  explicit Wylacznie(db::Table& tabela) : t(tabela) {
    if (t.active()) t.close();
    t.setExclusive(true);
    try {
      t.open();
    } catch (...) {
      t.setExclusive(false);
      throw;
    }
  }
  // An edit still pending when an exception unwinds is cancelled before the table closes.
  ~Wylacznie() {
    if (t.active()) {
      if (t.state() != db::DataSetState::Browse) t.cancel();
      t.close();
    }
    t.setExclusive(false);
  }
};

}  // namespace

// Documents take their costs off and payments add them back: a document of 500.00 in ZAKUP1 and a
// payment of 200.00 in the same month give a zakup1 of -300.00.
SumyDekretu sumyDekretu(db::Table& rejestr, core::Period okres) {
  SumyDekretu s;
  for (rejestr.first(); !rejestr.eof(); rejestr.next()) {
    if (!wierszMiesiaca(rejestr, okres)) continue;
    const bool zaplata = rejestr.fieldByName("DOKZAPLATA").asString() != kDokument;
    core::Currency* sumy[] = {&s.zakup1, &s.zakup2, &s.wydatki2, &s.wydatki3};
    for (std::size_t i = 0; i < 4; ++i) {
      const core::Currency c = rejestr.fieldByName(kolumnyKosztowPD()[i]).asCurrency();
      *sumy[i] += zaplata ? c : -c;
    }
  }
  return s;
}

// Sums the month, appends one entry to the month table, carries it into the year row and then
// marks the register rows used. If the month already has its entry, it returns before writing
// anything. Failures before the commit are thrown, later ones are counted in nieoznaczone.
WynikDekretu wpiszDekretKorygujacy(const TabeleDekretu& t, core::Period okres, int& nieoznaczone) {
  nieoznaczone = 0;
  // The entry goes to a month's table and its year row; no other period has them.
  if (!okres.isMonth()) throw std::invalid_argument("wpiszDekretKorygujacy: no month");
  const SumyDekretu s = sumyDekretu(t.rejestr, okres);
  const std::string numer = numerDekretu(okres);
  {
    // If a later table cannot be opened alone, the guards already built release theirs. The block
    // also ends exclusive use before the register is marked.
    Wylacznie konfig(t.bKonfig), lata(t.bRok), mies(t.bMiesiac);
    db::Table& m = t.bMiesiac;
    db::Field& nrFaktury = m.fieldByName("NR_FAKTURY");
    for (m.first(); !m.eof(); m.next())
      if (core::trim(nrFaktury.asString()) == numer) return WynikDekretu::Istnieje;
    t.bRok.first();
    // Relies on the year table holding one row per month in calendar order: March is two rows
    // after the first.
    t.bRok.moveBy(okres.month() - 1);
    t.bKonfig.first();
    db::UnitOfWork zapis(t.bKonfig.folder(), "Dekret korygujący " + numer);
    zapis.enlist(m);
    // The locks go to the rows the cursors stand on, so both tables must be positioned first. The
    // system number is drawn only once the configuration row is locked.
    zapis.lockRows({{&t.bRok, static_cast<std::uint32_t>(t.bRok.recNo())},
                    {&t.bKonfig, static_cast<std::uint32_t>(t.bKonfig.recNo())}});
    const std::uint16_t systemNr = nastepnyNumerSystemowy(t.bKonfig);
    m.append();
    m.fieldByName("SYSTEM_NR").setAsInteger(systemNr);
    m.fieldByName("REJESTR_TN").setAsString("A");
    m.fieldByName("REJESTR_SZ").setAsString("_");
    m.fieldByName("REJESTR_KP").setAsString("K");
    m.fieldByName("NRKONTRAH").setAsInteger(0);
    m.fieldByName("ZDARZENIE").setAsString("Korekta podatku dochodowego");
    nrFaktury.setAsString(numer);
    m.fieldByName("KSIEGOWANO").setAsDate(okres.lastDay());
    m.fieldByName("ZAKUP1").setAsCurrency(s.zakup1);
    m.fieldByName("ZAKUP2").setAsCurrency(s.zakup2);
    m.fieldByName("WYDATKI2").setAsCurrency(s.wydatki2);
    m.fieldByName("WYDATKI3").setAsCurrency(s.wydatki3);
    m.fieldByName("PLATNOSC_T").setAsString("_");
    // Status B, unlike A, keeps this entry from being fetched later as a document to correct.
    m.fieldByName("STATUSDOKU").setAsString("B");
    m.post();
    RoznicaSumMiesiaca roznica;
    // Taken from the row just posted and written to the year row before the commit, so the month's
    // sums follow the new entry.
    roznica.dodaj(m);
    roznica.zapisz(t.bRok);
    zapis.commit();
  }
  // Marking comes after the commit, so a row that cannot be marked is only counted and the entry
  // stands.
  for (t.rejestr.first(); !t.rejestr.eof(); t.rejestr.next()) {
    if (!wierszMiesiaca(t.rejestr, okres)) continue;
    try {
      t.rejestr.edit();
      t.rejestr.fieldByName("STATUS_NR1").setAsString("B");
      t.rejestr.post();
    } catch (const db::Error&) {
      // Reported: counted among the rows not marked.
      if (t.rejestr.state() != db::DataSetState::Browse) t.rejestr.cancel();
      ++nieoznaczone;
    }
  }
  t.rejestr.first();
  return WynikDekretu::Zapisany;
}

// Takes the rows of one number as a group and passes over it twice: first to work out the balance,
// then to write STATUS_NR2, A for unpaid and empty for settled. Rows of a group must lie together,
// or each piece would be judged alone.
int oznaczNiezaplacone(db::Table& rejestr, bool towary) {
  int niezapisane = 0;
  rejestr.first();
  while (!rejestr.eof()) {
    const long long numer = rejestr.fieldByName("SYSTEM_NR").asInteger();
    const db::Bookmark poczatek = rejestr.bookmark();
    core::Currency saldo, saldoTowarow;
    for (; !rejestr.eof() && rejestr.fieldByName("SYSTEM_NR").asInteger() == numer;
         rejestr.next()) {
      const bool dokument = rejestr.fieldByName("DOKZAPLATA").asString() == kDokument;
      const core::Currency k = rejestr.fieldByName("PLATNOSC_K").asCurrency();
      saldo += dokument ? k : -k;
      if (towary) {
        const core::Currency g =
            rejestr.fieldByName("ZAKUP1").asCurrency() + rejestr.fieldByName("ZAKUP2").asCurrency();
        saldoTowarow += dokument ? g : -g;
      }
    }
    // With towary set, a zero balance of goods is enough. A document with nothing in ZAKUP1 and
    // ZAKUP2 therefore counts as settled there even if money is still owed.
    const bool rozliczony = saldo.isZero() || (towary && saldoTowarow.isZero());
    // Kept before the cursor goes back, because after the last group there is no following row to
    // return to and the loop must stop.
    const bool koniec = rejestr.eof();
    const db::Bookmark dalej = rejestr.bookmark();
    rejestr.gotoBookmark(poczatek);
    for (; !rejestr.eof() && rejestr.fieldByName("SYSTEM_NR").asInteger() == numer;
         rejestr.next()) {
      // Rows that already carry the right mark are not written again.
      if (rejestr.fieldByName("STATUS_NR2").asString() == (rozliczony ? "" : "A")) continue;
      try {
        rejestr.edit();
        rejestr.fieldByName("STATUS_NR2").setAsString(rozliczony ? "" : "A");
        rejestr.post();
      } catch (const db::Error&) {
        // Reported: counted among the rows not written.
        if (rejestr.state() != db::DataSetState::Browse) rejestr.cancel();
        ++niezapisane;
      }
    }
    if (koniec) break;
    rejestr.gotoBookmark(dalej);
  }
  rejestr.first();
  return niezapisane;
}

// Any other value, an empty one included, counts as a payable in sumyAnalizy.
bool jestNaleznoscia(const std::string& r) {
  return r == "S" || r == "D" || r == "X";
}

// Adds up the rows the list currently shows, so after zbudujAnalize settled documents are left out
// by its filter.
SumyAnalizy sumyAnalizy(db::DataSet& lista) {
  SumyAnalizy s;
  for (lista.first(); !lista.eof(); lista.next()) {
    const core::Currency k = lista.fieldByName("PLATNOSC_K").asCurrency();
    if (jestNaleznoscia(lista.fieldByName("REJESTR_SZ").asString()))
      s.naleznosci += k;
    else
      s.zobowiazania += k;
  }
  lista.first();
  return s;
}

namespace {

void kopiujPola(db::Table& z, db::Table& do_) {
  for (const std::string& f : poleIdentyfikacji())
    do_.fieldByName(f).setValue(z.fieldByName(f).asValue());
}

// The documents of one working-year register with their balance.
void dodajZRejestru(db::Table& lista, RodzajKorekty rodzaj, const ParametryAnalizy& p,
                    std::unordered_set<long long>& numery, WynikAnalizy& w) {
  // The index puts payments next to their document, which the inner loop depends on. A payment met
  // without its document before it is passed over.
  TabelaPomocnicza rej(p.folder, plikKorekty(rodzaj, p.okres.year()), "Ind_SYSTEM");
  try {
    rej.t.open();
  } catch (const db::Error&) {
    // Reported: the register is named as unreadable.
    w.rejestrNieczytelny = true;
    return;
  }
  db::Table& r = rej.t;
  r.first();
  while (!r.eof()) {
    if (r.fieldByName("DOKZAPLATA").asString() != kDokument ||
        (p.kontrahent != 0 && r.fieldByName("NRKONTRAH").asInteger() != p.kontrahent)) {
      r.next();
      continue;
    }
    // The document's place is kept because its payments are read first, and its fields are copied
    // only after returning to it.
    const db::Bookmark dok = r.bookmark();
    const long long numer = r.fieldByName("SYSTEM_NR").asInteger();
    core::Currency saldo = r.fieldByName("PLATNOSC_K").asCurrency(), zaplaty;
    db::Value platnosc = r.fieldByName("PLATNOSC").asValue();
    db::Value nrWlasny = r.fieldByName("NR_WLASNY").asValue();
    for (r.next(); !r.eof() && r.fieldByName("SYSTEM_NR").asInteger() == numer &&
                   r.fieldByName("DOKZAPLATA").asString() != kDokument;
         r.next()) {
      const core::Currency k = r.fieldByName("PLATNOSC_K").asCurrency();
      saldo -= k;
      zaplaty += k;
      // The last payment read wins, so the list shows its date and own number; without payments
      // the document's values stay.
      platnosc = r.fieldByName("PLATNOSC").asValue();
      nrWlasny = r.fieldByName("NR_WLASNY").asValue();
    }
    const bool koniec = r.eof();
    const db::Bookmark dalej = r.bookmark();
    r.gotoBookmark(dok);
    try {
      lista.append();
      kopiujPola(r, lista);
      lista.fieldByName("PLATNOSC_K").setAsCurrency(saldo);
      // In the analysis list this field holds the sum paid so far, not a net amount: 1000.00 with
      // 300.00 paid gives 300.00 here and 700.00 in PLATNOSC_K.
      lista.fieldByName("KWOTANETTO").setAsCurrency(zaplaty);
      lista.fieldByName("PLATNOSC").setValue(platnosc);
      lista.fieldByName("NR_WLASNY").setValue(nrWlasny);
      const std::string data = dataKorekty(rodzaj);
      lista.fieldByName(data).setValue(r.fieldByName(data).asValue());
      lista.fieldByName("PLUS_MINUS").setAsString("-");
      lista.fieldByName("DOKZAPLATA").setAsString(saldo.isZero() ? "ZAPŁACONY" : kDokument);
      for (const char* f : {"DEKLARA_MC", "DEKLARA_KW", "DEKLARA_RK", "DOKUMENTMC", "DOKUMENTRK"})
        lista.fieldByName(f).setValue(r.fieldByName(f).asValue());
      lista.post();
      // Settled documents are noted as well. Their month row may still show an amount to pay, and
      // without the number zbudujAnalize would list them again as open.
      numery.insert(numer);
    } catch (const db::Error&) {
      // Reported: counted among the rows not written.
      if (lista.state() != db::DataSetState::Browse) lista.cancel();
      ++w.niezapisane;
    }
    if (koniec) break;
    r.gotoBookmark(dalej);
  }
}

}  // namespace

// Appends documents from this year's two registers first, then those found only in the month
// tables, and finally filters the list down to open ones. The order matters, since the registers
// know of payments and their numbers keep the month rows out. Rows already in the list are not
// cleared here.
WynikAnalizy zbudujAnalize(db::Table& lista, const ParametryAnalizy& p) {
  WynikAnalizy w;
  lista.setFiltered(false);
  // A list held alone takes its rows in one batch of appends (no header write per row); the
  // batch ends before the list is filtered and read. A failed write of the batch escapes.
  std::optional<db::AppendBatch> wsad;
  if (lista.exclusive()) wsad.emplace(lista);
  std::unordered_set<long long> numery, zeszlyRok;
  dodajZRejestru(lista, RodzajKorekty::PodatekDochodowy, p, numery, w);
  dodajZRejestru(lista, RodzajKorekty::PodatekVat, p, numery, w);
  const int rok = p.okres.year();
  // Numbers in last year's registers are gathered only to keep those documents out of the month
  // pass; no rows are made from them.
  for (RodzajKorekty r : {RodzajKorekty::PodatekDochodowy, RodzajKorekty::PodatekVat}) {
    const std::string plik = plikKorekty(r, rok - 1);
    TabelaPomocnicza rej(p.folder, plik, "Ind_SYSTEM");
    try {
      rej.t.open();
      for (long long n : numeryRejestru(rej.t)) zeszlyRok.insert(n);
    } catch (const db::Error&) {
      // Reported: a register of last year that is there but cannot be read is named among the
      // tables not opened; a company in its first year has none.
      if (core::fileExistsIgnoreCase(p.folder, plik)) w.nieotwarte.push_back(plik);
    }
  }
  for (int r = rok - 1; r <= rok; ++r) {
    const std::string rokTekst = std::to_string(r);
    for (int m = 1; m <= 12; ++m) {
      const std::string plik = nazwaMiesiaca(1, core::Period::month(r, m));
      if (!core::fileExistsIgnoreCase(p.folder, plik)) continue;
      TabelaPomocnicza mies(p.folder, plik);
      mies.t.setReadOnly(true);  // read only: a month linked from another folder may be read
      try {
        mies.t.open();
      } catch (const db::Error&) {
        // Reported: the month is named among the tables not opened.
        w.nieotwarte.push_back(plik);
        continue;
      }
      db::Table& t = mies.t;
      db::Field& status = t.fieldByName("STATUSDOKU");
      db::Field& kwota = t.fieldByName("PLATNOSC_K");
      db::Field& nr = t.fieldByName("SYSTEM_NR");
      db::Field& kontrahent = t.fieldByName("NRKONTRAH");
      for (t.first(); !t.eof(); t.next()) {
        // Only active rows with an amount to pay are of use; a contractor number of 0 in the
        // parameters means all contractors.
        if (status.asString() != "A" || kwota.asCurrency().isZero()) continue;
        if (p.kontrahent != 0 && kontrahent.asInteger() != p.kontrahent) continue;
        const long long numer = nr.asInteger();
        if (numery.count(numer) || zeszlyRok.count(numer)) continue;
        try {
          lista.append();
          kopiujPola(t, lista);
          lista.fieldByName("PLATNOSC_K").setAsCurrency(kwota.asCurrency());
          // No register row was found for this document, so nothing is shown as paid and the whole
          // amount is open.
          lista.fieldByName("KWOTANETTO").setAsCurrency(core::Currency());
          lista.fieldByName("PLATNOSC").setValue(t.fieldByName("PLATNOSC").asValue());
          lista.fieldByName("DATAKOR_PD").setValue(t.fieldByName("DATAKOR_PD").asValue());
          lista.fieldByName("PLUS_MINUS").setAsString("-");
          lista.fieldByName("DOKZAPLATA").setAsString(kDokument);
          lista.fieldByName("DOKUMENTMC").setAsString(dopelnijLiczbe(m, 2, "0"));
          lista.fieldByName("DOKUMENTRK").setAsString(rokTekst);
          lista.post();
          numery.insert(numer);
        } catch (const db::Error&) {
          // Reported: counted among the rows not written.
          if (lista.state() != db::DataSetState::Browse) lista.cancel();
          ++w.niezapisane;
        }
      }
    }
  }
  if (wsad) wsad->end();
  // Hides the rows dodajZRejestru marked as fully paid; they stay in the table and come back when
  // the filter is lifted.
  lista.setFilter("DOKZAPLATA=" + db::quote(kDokument));
  lista.setFiltered(true);
  lista.first();
  return w;
}
