/*
 * Posts internal vouchers into the working month's table and reports the outcome of each as a
 * result value. The button's command tests the month, asks the user and hands one voucher to the
 * batch posting, which opens the configuration, year and month tables in that order. For each
 * voucher a row is appended and filled, then passed to the ledger's document posting with a
 * callback that looks for a duplicate and assigns the entry number. The year table has to stand on
 * the month's row before the first voucher is posted.
 */
#include "ledger/dowod_wewnetrzny.h"

#include <stdexcept>

#include "ledger/numer_systemowy.h"
#include "ledger/sumy_roku.h"
#include "ledger/zapis_dokumentu.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

const char* const kKonfigNiedostepny =
    "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";
const char* const kRokNiedostepny =
    "Baza  danych  (z podsumowaniami poszczególnych miesięcy)  jest  niedostępna!    Powtórz  "
    "operację  za  chwilę  ...";
const char* const kMiesiacNiedostepny =
    "Baza  danych  (z dokumentami miesiąca)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

// Opens the posting's tables shared (as any document save has them), the ones that were closed
// only, and closes those again in the reverse order in every case.
class OtwarteDoZapisu {
 public:
  // An unfinished edit or insert is cancelled before closing so that a half-filled row is not
  // kept. Each table has its own try block: a failure on one does not stop the others from being
  // closed, and no such exception leaves the destructor.
  ~OtwarteDoZapisu() {
    for (auto it = otwarte_.rbegin(); it != otwarte_.rend(); ++it) {
      db::Table& t = **it;
      try {
        if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
        t.close();
      } catch (const std::exception&) {
      }
    }
  }
  void otworz(db::Table& t) {
    // A table the caller already had open is neither reopened nor recorded, so it stays open
    // afterwards. Recording comes after open(), which keeps a table that failed to open off the
    // list.
    if (t.active()) return;
    t.setExclusive(false);
    t.open();
    otwarte_.push_back(&t);
  }

 private:
  // Borrowed pointers: the tables must outlive this object.
  std::vector<db::Table*> otwarte_;
};

void ustawTekst(db::DataSet& m, const char* pole, const std::string& tekst) {
  db::Field& f = m.fieldByName(pole);
  // Cuts the text to the column's defined width, so in a column of width 10 a text of 14
  // characters keeps its first 10.
  f.setAsString(core::left(tekst, static_cast<std::size_t>(f.def().width)));
}

// Fills the row that was just appended. The entry number passed in may be provisional, as the
// posting sets the final one later.
void wypelnijWiersz(db::DataSet& m, const DowodWewnetrzny& d, int systemKpr) {
  m.fieldByName("SYSTEM_KPR").setAsInteger(systemKpr);
  m.fieldByName("SYSTEM_SPR").setAsInteger(0);
  m.fieldByName("SYSTEM_ZAK").setAsInteger(0);
  ustawTekst(m, "REJESTR_TN", "A");
  ustawTekst(m, "REJESTR_SZ", "_");
  ustawTekst(m, "REJESTR_KP", "K");
  m.fieldByName("NRKONTRAH").setAsInteger(0);
  ustawTekst(m, "KONTRAHENT", d.kontrahent);
  ustawTekst(m, "ADRES", d.adres);
  for (const char* pole : {"NRNIP", "TYPFAKTURY", "TYPREJESTR", "TYPOPISVAT", "NR_WLASNY", "UWAGI"})
    ustawTekst(m, pole, "");
  ustawTekst(m, "ZDARZENIE", d.zdarzenie);
  ustawTekst(m, "NR_FAKTURY", d.numer);
  m.fieldByName("KSIEGOWANO").setAsDate(d.ksiegowano);
  // WYDATKI3 is absent from this list because it takes the voucher's amount below. Columns the
  // month table does not have are skipped by findField.
  if (d.zeraWInnychKwotach)
    for (const char* pole :
         {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7",  "KWOTA_V7",  "KWOTA_N12", "KWOTA_V12", "KWOTA_N2",
          "KWOTA_V2",  "KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR", "PRZYCHOD1", "PRZYCHOD2",
          "PRZYCHOD3", "ZAKUP1",    "ZAKUP2",    "WYDATKI1",  "WYDATKI2",  "WYDATKI4",  "WYDATKI5"})
      if (db::Field* f = m.findField(pole)) f->setAsCurrency({});
  // Has to follow the zeroing, which would otherwise wipe the amount out of WYDATKI2.
  if (d.kwotaWynagrodzen) m.fieldByName("WYDATKI2").setAsCurrency(*d.kwotaWynagrodzen);
  m.fieldByName("WYDATKI3").setAsCurrency(d.kwota);
  ustawTekst(m, "PLATNOSC_T", "_");
}

}  // namespace

// Takes the number of the last "K" row in table order, not the greatest one: "K" rows numbered 5,
// 7 and 6 give 7. The scan moves the cursor to the end of the table.
int nastepnyNumerKsiegi(db::DataSet& miesiac) {
  int numer = 0;
  for (miesiac.first(); !miesiac.eof(); miesiac.next())
    if (miesiac.fieldByName("REJESTR_KP").asString() == "K")
      numer = static_cast<int>(miesiac.fieldByName("SYSTEM_KPR").asInteger());
  return numer + 1;
}

bool dowodJestWMiesiacu(db::DataSet& miesiac, const DowodWewnetrzny& dowod) {
  // Both numbers are cut to the same length, and the stored one first loses its trailing blanks.
  // With dlugoscPorownania 4, "DW/12" and "DW/19" both become "DW/1" and count as the same
  // voucher. A match leaves the cursor on the found row.
  const auto n = static_cast<std::size_t>(dowod.dlugoscPorownania);
  const std::string szukany = core::left(dowod.numer, n);
  for (miesiac.first(); !miesiac.eof(); miesiac.next())
    if (core::left(core::trimRight(miesiac.fieldByName("NR_FAKTURY").asString()), n) == szukany)
      return true;
  return false;
}

std::vector<WynikDowodu> zaksiegujDowodyWewnetrzne(const TabeleDowodu& t,
                                                   const std::vector<DowodWewnetrzny>& dowody) {
  std::vector<WynikDowodu> wyniki;
  if (dowody.empty()) return wyniki;
  // Used for failures before the first voucher is started, so the returned list holds just this
  // one result, whose state is Blad by default.
  auto blad = [&wyniki](const std::string& komunikat, const db::Table& tabela) {
    WynikDowodu w;
    w.komunikat = komunikat;
    w.tabela = tabela.tableName();
    wyniki.push_back(w);
    return wyniki;
  };
  // The month's rows as they stand under the posting's locks are read through an open of its
  // own, the month table's cursor holding the row being inserted.
  db::Table przeglad{"bMiesiacPrzeglad"};
  // Declared after przeglad so that it is destroyed first and can still close that table.
  OtwarteDoZapisu tabele;
  try {
    tabele.otworz(t.bKonfig);
  } catch (const std::exception& e) {
    return blad(ui::failureText(e, kKonfigNiedostepny), t.bKonfig);
  }
  try {
    tabele.otworz(t.bRok);
    t.bRok.first();
    // The year table is addressed by position, with the month's number as the row: "03" gives 3,
    // so the cursor moves 2 rows from the first. A shorter move means the row is missing. The
    // first voucher's working month serves the whole list, so the vouchers must share it.
    const int wiersz = core::Period::monthFromText(dowody.front().miesiacRoboczy);
    if (wiersz == 0)
      throw core::UserError("Miesiąc roboczy  \"" + dowody.front().miesiacRoboczy +
                            "\"  nie jest numerem miesiąca (01-12).");
    if (t.bRok.moveBy(wiersz - 1) != wiersz - 1 || t.bRok.eof())
      throw db::Error(t.bRok.path(), "The month's row is missing", db::ErrorKind::Read);
  } catch (const std::exception& e) {
    return blad(ui::failureText(e, kRokNiedostepny), t.bRok);
  }
  try {
    tabele.otworz(t.bMiesiac);
    // The second open points at the same file as bMiesiac. Scanning with it leaves the cursor of
    // the row being inserted where it is.
    przeglad.setFolder(t.bMiesiac.folder());
    przeglad.setTableName(t.bMiesiac.tableName());
    tabele.otworz(przeglad);
  } catch (const std::exception& e) {
    return blad(ui::failureText(e, kMiesiacNiedostepny), t.bMiesiac);
  }
  for (const DowodWewnetrzny& dowod : dowody) {
    WynikDowodu wynik;
    try {
      t.bMiesiac.append();
      // Zero stands in for the entry number until the callback below can read the month's rows
      // under the locks.
      wypelnijWiersz(t.bMiesiac, dowod, 0);
      RoznicaSumMiesiaca roznica;
      const TabeleDokumentu dokument{t.bMiesiac,     t.bRok,  t.bKonfig,
                                     t.bRozrachunki, t.bKasa, t.bKontrahent};
      // Under the month's year row, which every posting into the month holds: the voucher
      // found in the month is not posted again, and the entry number follows the last one.
      int systemKpr = 0;
      const bool zapisany = zapiszNowyDokumentPodWarunkiem(dokument, roznica, [&] {
        // The duplicate test comes before numbering: returning false abandons the save, and the
        // voucher takes no entry number.
        if (dowodJestWMiesiacu(przeglad, dowod)) return false;
        systemKpr = nastepnyNumerKsiegi(przeglad);
        t.bMiesiac.fieldByName("SYSTEM_KPR").setAsInteger(systemKpr);
        return true;
      });
      // A voucher already in the month is no failure, so the run goes on with the next one.
      if (!zapisany) {
        wynik.stan = StanDowodu::JuzZaksiegowany;
        wyniki.push_back(wynik);
        continue;
      }
      wynik.stan = StanDowodu::Zaksiegowany;
      // Read back after the save, since the row was filled without a SYSTEM_NR.
      wynik.systemNr = static_cast<int>(t.bMiesiac.fieldByName("SYSTEM_NR").asInteger());
      wynik.systemKpr = systemKpr;
    } catch (const LicznikWyczerpany& e) {
      // An exhausted counter is reported with its own text and against KONFIG, while other
      // failures here name the month table.
      wynik.komunikat = e.what();
      wynik.tabela = t.bKonfig.tableName();
    } catch (const std::exception& e) {
      wynik.komunikat = ui::failureText(e, kMiesiacNiedostepny);
      wynik.tabela = t.bMiesiac.tableName();
    }
    wyniki.push_back(wynik);
    // The failed voucher's row is dropped if it is still pending, and later vouchers are not
    // tried.
    if (wynik.stan == StanDowodu::Blad) {
      if (t.bMiesiac.state() != db::DataSetState::Browse) t.bMiesiac.cancel();
      break;
    }
  }
  return wyniki;
}

WynikDowodu zaksiegujDowodWewnetrzny(const TabeleDowodu& t, const DowodWewnetrzny& dowod) {
  // The months are compared as text, so "3" and "03" count as different.
  if (dowod.miesiac != dowod.miesiacRoboczy) {
    WynikDowodu wynik;
    wynik.stan = StanDowodu::InnyMiesiac;
    wynik.komunikat = dowod.komunikatInnyMiesiac;
    return wynik;
  }
  // back() is valid because a list of one voucher yields exactly one result, whether it is posted,
  // skipped or failed.
  return zaksiegujDowodyWewnetrzne(t, {dowod}).back();
}

WynikDowodu wpiszDowodDoKsiegi(const TabeleDowodu& tabele, const DowodWewnetrzny& dowod) {
  WynikDowodu wynik;
  // Tested here as well, before the question, so that the user is not asked to confirm a voucher
  // that would then be turned down. The message is shown at once and not returned in the result.
  if (dowod.miesiac != dowod.miesiacRoboczy) {
    wynik.stan = StanDowodu::InnyMiesiac;
    ui::info(dowod.komunikatInnyMiesiac);
    return wynik;
  }
  if (!ui::askYes(dowod.pytanie)) {
    wynik.stan = StanDowodu::Rezygnacja;
    return wynik;
  }
  wynik = zaksiegujDowodWewnetrzny(tabele, dowod);
  // Posted and skipped vouchers carry no message, so at this point the user hears only about a
  // failure.
  if (!wynik.komunikat.empty()) ui::info(wynik.komunikat);
  return wynik;
}
