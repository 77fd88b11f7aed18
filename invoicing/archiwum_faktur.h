#pragma once
// The routines of the invoice archive (FAKN + year, FAKP + year) without windows: the search,
// the deletion that un-posts the invoice first, the totals recomputed after a line correction
// and re-posted in place into the month row, the year row and the open item, the descriptive
// data of a corrected header carried into the month row and the open item, the reprint mark,
// the payments and the rate structure of the sales statement and the rows of the sales
// analysis (FAK_ANAL.dBF).
//
// Every change of the books here is one unit of work of the engine: the month, year and
// open-item tables are opened shared, the rows the change writes locked for it, and a
// failure (or a kill, at the next opening of the company) puts everything back.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "invoicing/faktura_sumy.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"

namespace db {
class Query;
class Table;
}  // namespace db

// --- Messages ---

inline const std::string kNieMaWRejestrze =
    "Faktura Vat nie została znaleziona w Rejestrze Vat z bieżącego miesiąca (Księdze "
    "Przychodów)!  Sprawdź w innym miesiącu!  Niezbędne zmiany w Rejestrze Vat (Księdze "
    "Przychodów) należy wprowadzić ręcznie ...";
// The re-post's wording of the same warning.
inline const std::string kNieMaWRejestrzePrzeksiegowanie =
    "Faktura Vat nie została znaleziona w Rejestrze Vat z bieżącego miesiąca (Księdze "
    "Przychodów) ! Sprawdź w innym miesiącu !  Niezbędne zmiany w Rejestrze Vat (Księdze "
    "Przychodów) należy wprowadzić ręcznie ...";
inline const std::string kNieMaRozrachunku =
    "Faktura Vat nie została znaleziona w tabeli nieuregulowanych dokumentów!   Sprawdź ...";
inline const std::string kTabeleKsiegNiedostepne =
    "Baza danych (miesięczna, roczna lub z rozrachunkami) jest niedostępna!   Powtórz za chwilę "
    "...";
inline const std::string kTabeleNaglowkaNiedostepne =
    "Baza  danych (miesięczna lub z rozrachunkami) jest niedostępna!   Powtórz za chwilę ...";
inline const std::string kKonfiguracjaNiedostepna =
    "Baza danych (z konfiguracją Systemu) jest  niedostępna!   Powtórz za chwilę ...";

// What a change of the archive came to: the warnings to show in order, and when the change
// could not be made, the failure (what failed, what was put back).
struct WynikArchiwum {
  bool wykonano = false;
  std::vector<std::string> ostrzezenia;
  std::string blad;
  // Every text to show, warnings first.
  std::vector<std::string> komunikaty() const;
};

// The tables a change of an archived invoice works on: the archive's headers (on the invoice)
// and lines (linked to it); the working month's table, the year table and the open items of the
// working period, opened shared for the change when closed; KONFIG (opened for a re-post when
// closed), whose folder keeps the change's journal; the card file, read for the open item's
// short name.
struct TabeleArchiwumFaktur {
  db::Table& bFakNagArch;
  db::Table& bFakPozArch;
  db::Table& bMiesiac;
  db::Table& bRok;
  db::Table& bRozrachunki;
  db::Table& bKonfig;
  db::Table& bKontrahent;
};

// --- Search ---

// The issue date of the invoice numbered `numer` (NRFAKTURY + OPISNUMERU, blanks and case
// aside) in the archive table of `bFakNagArch`'s file, read aside; the empty date when the
// archive has none of that number or cannot be read.
core::Date dataFakturyWArchiwum(const db::Table& bFakNagArch, const std::string& numer);

// The invoice number as the archive window and the books show it: NRFAKTURY + OPISNUMERU.
std::string numerFakturyArchiwum(db::DataSet& naglowek);
// Whether the search text occurs (zawieraTekst) in the buyer's NAZWA1 or in the number text.
bool fakturaPasuje(db::DataSet& naglowek, const std::string& szukany);

// --- The line change of a re-post ---

// A change of a line of the current archive invoice, written by the re-post in the unit of
// work that also writes the totals and the books: the line table in insert or edit state
// (posted there), or its current row (deleted there).
class ZmianaPozycji {
 public:
  static ZmianaPozycji zapis(db::Table& pozycje) { return {Rodzaj::Zapis, &pozycje}; }
  static ZmianaPozycji usuniecie(db::Table& pozycje) { return {Rodzaj::Usuniecie, &pozycje}; }
  // Writes the change.
  void wykonaj();
  // Gives it up: an edit is cancelled, a row to delete stays.
  void porzuc();
  bool usuniecie() const { return rodzaj_ == Rodzaj::Usuniecie; }
  db::Table& tabela() const { return *tabela_; }

 private:
  enum class Rodzaj { Zapis, Usuniecie };
  ZmianaPozycji(Rodzaj rodzaj, db::Table* tabela) : rodzaj_(rodzaj), tabela_(tabela) {}
  Rodzaj rodzaj_;
  db::Table* tabela_;
};

// --- Deletion ---

// Deletes the current invoice of the archive headers (bFakNagArch, its lines linked) and
// un-posts it from the working month `okresRoboczy`: the month row's amounts are taken off its
// row of the year table, the month row and the open item are deleted, then the lines and the
// header: one unit of work, its rows locked first (waiting, bounded, for another
// workstation's posting); the first failure stops it and everything done is put back.
WynikArchiwum usunFaktureZArchiwum(const TabeleArchiwumFaktur& t, core::Period okresRoboczy);

// --- Line corrections and the re-post ---

// The archive invoice's totals from its lines (KONFIG open).
SumyFaktury sumyFakturyArchiwum(const TabeleArchiwumFaktur& t);

// Writes a line change of the current archive invoice (added, changed or deleted) and re-posts
// the invoice in place, as one unit of work: the totals recomputed into the header, the month
// row, the year row of the working month `okresRoboczy` and the open item. A fifth VAT rate
// keeps the message (once per such line)
// and nothing is re-posted until at most four rates remain; the line change alone is written.
// Any failure leaves the line, the header and the books as they were.
WynikArchiwum przeliczIZaksiegujFakture(const TabeleArchiwumFaktur& t, ZmianaPozycji zmianaPozycji,
                                        core::Period okresRoboczy);

// Whether the current archive invoice may be reprinted or re-posted: "" or the message of
// the fifth rate (KONFIG need not be open).
std::string przeszkodaFakturyArchiwum(db::Table& bFakNagArch, db::DataSet& bFakPozArch);

// --- Header correction ---

// The descriptive data of the posted, corrected header carried into its month row and open
// item (no amounts). The header stays corrected whatever happens; the month row and the open
// item are written both or neither.
WynikArchiwum przeniesDaneNaglowka(const TabeleArchiwumFaktur& t);

// The co-financing amounts left: each of the five rounded to grosze, OPNABYWCA := KWOTA_BBR -
// KWFINANSE - OPFINANSE - KWNABYWCA (header in edit state).
void przeliczDofinansowanie(db::DataSet& naglowek);

// --- Reprint ---

// The mark stored for a reprint button of the group "  Wydruk FAKTURY VAT  " and its letter
// in the job title and file names. `przycisk`: "Oryginał", "Kopia", "BEZ OPISU", "DUPLIKAT";
// `dataDuplikatu` the date picked for a duplicate (empty: the dialog was cancelled).
struct ZnakWydruku {
  std::string znak;
  std::string litera;
};
ZnakWydruku znakWydrukuArchiwum(const std::string& przycisk, core::Date dataDuplikatu = {});

// --- Sales statement ---

// "Wydruk zestawienia sprzedaży (wg daty ...) za okres od dnia d1 do dnia d2."
std::string tytulZestawienia(int tag, core::Date od, core::Date do_);
// The statement's query over the archive headers file `plik`: by issue date (tag 0) or by
// delivery date (tag 1), the two dates as parameters, in NRFAKTURY order.
void przygotujZapytanieZestawienia(db::Query& q, const std::string& plik, int tag, core::Date od,
                                   core::Date do_);

// What was paid against one invoice: the sum of the payments and the date of the last
// payment document that names it.
struct ZaplataFaktury {
  core::Currency kwota;
  core::Date data;
  bool jest = false;
};
// The payments of every invoice number, from the transfer orders and then the cash and bank
// documents, each walked first to last (slots System_Nr1..6 with Zaplata1..6).
std::map<long long, ZaplataFaktury> zaplatyFaktur(db::DataSet& przelewy, db::DataSet& kasa);

// The structure of the sales by rate, in złoty through each invoice's rate as its month row
// holds it: up to four rates in the order they first appear, each with its net and VAT, a
// fifth rate's net plus VAT with the zero-rate export row, and the sums of the zero-rate
// domestic, zero-rate export, exempt and not-taxed sales.
struct StrukturaSprzedazy {
  struct Stawka {
    core::Currency stawka, netto, vat;
  };
  std::array<Stawka, 4> stawki{};
  core::Currency zeroKraj, zeroEksport, zwolnione, nieopodatkowane;
  // Adds one header of the archive.
  void dodaj(db::DataSet& naglowek);
  void wyczysc() { *this = {}; }
};
// The caption of a rate row: "22 %", "8,5 %".
std::string napisStawki(core::Currency stawka);

// --- Sales analysis ---

// "Sprzedaż za okres od dnia d1 do dnia d2."
std::string tytulAnalizy(core::Date od, core::Date do_);
// Creates FAK_ANAL.dBF anew at `sciezka` with its index IndexNazwa on Nazwa0.
void utworzAnalize(const std::string& sciezka);
// Fills the open work table from the archive headers `nag` (open, any index) and their linked
// lines `poz`: tag 1 one row per line of the item `towar`, tag 2 one row per item with its
// quantities and net values summed; headers issued outside [od, do_] are skipped. A line that
// cannot be written is cancelled and the walk goes on; the text returned names the work table
// and how many lines the analysis lacks, "" when every line went in.
std::string wypelnijAnalize(db::Table& analiza, db::Table& nag, db::Table& poz, int tag,
                            long long towar, core::Date od, core::Date do_);
