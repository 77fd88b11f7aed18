#pragma once
// The HR documents of a person (LPSWIADE rows: contracts, annexes, work certificates,
// certificates of employment and earnings, letters, PIT-2 and PIT-12 statements): the kinds
// and their texts, the defaults of a new document of each kind, the lines computed from the
// leave and sickness files and from the payroll and contract tables, the checks the editors
// make, the picture file names and the summary's restriction. No Qt: the forms call these.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

namespace db {
class Table;
}

// --- Kinds ---

struct RodzajDokumentu {
  std::string kod;                                   // `SymbolDruk`: "UMOWA", "PIT-2", ...
  std::string przedrostek;                           // of the picture file: "Umowa-"
  std::string poczatekKomunikatu, koniecKomunikatu;  // of the "saved in file" message
  std::string bladWydruku;
  std::string slownie;  // the kind in words on the summary ("" for none)
};
const std::vector<RodzajDokumentu>& rodzajeDokumentow();
// The kind of a `SymbolDruk` text (compared trimmed); nullptr for none of the seven.
const RodzajDokumentu* rodzajDokumentuKadr(const std::string& symbol);
// The kind in words of the summary: "( umowa o pracę )"; "" for a letter or another kind.
std::string rodzajSlownie(const std::string& symbol);

// --- Picture files ---

// The surname as a file name part: letters (Polish ones too), digits and "-" stay, every
// other character becomes "_", and a leading dot cannot arise; an empty result is "_".
std::string bezpieczneNazwisko(const std::string& nazwisko);
// The base name (no extension) of a document's page picture: the export folder, the kind's
// prefix, the reduced surname, "_" and the person's number; `strona` > 0 adds "-" + page.
// The name never leaves the export folder, and two persons of one surname stay apart.
std::string nazwaObrazuDokumentu(const std::string& path4, const RodzajDokumentu& rodzaj,
                                 const std::string& nazwisko, long long numer, int strona = 0);

// --- Filters ---

// The documents of one person: a number equality.
std::string filtrDokumentowOsoby(long long numer);
// The summary's restriction: issue date within [od, do] (both included) and, for tags 1..6,
// the tag's kind exactly; tag 7 every kind.
std::string filtrZestawieniaDokumentow(int tag, core::Date od, core::Date do_);
// The kind a summary tag lists ("" for tag 7 and any other).
std::string rodzajZestawienia(int tag);

// --- Defaults of a new document ---

// "postal code town street house/flat" of the payer row, the "/" written also without a flat.
std::string adresPracodawcy(db::DataSet& dawca);
// The employee's address line of the printouts: "postal code town, street house/flat".
std::string adresPracownika(db::DataSet& dokument);
// A text cut to `n` characters.
std::string utnij(const std::string& tekst, std::size_t n);

// The person fields every kind copies (number, NIP, names, street, house, flat, town, code).
void kopiujOsobe(db::DataSet& dokument, db::DataSet& biorca);
void wypelnijUmowe(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca,
                   core::Date dataPodpowiadana);
void wypelnijAneks(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca,
                   const std::string& dataUmowy, core::Date dataPodpowiadana);
void wypelnijZaswiadczenie(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca,
                           core::Date dataPodpowiadana);
void wypelnijInformacje(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca,
                        core::Date dataPodpowiadana);
void wypelnijPit(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca, bool pit12,
                 const std::string& rokRoboczy, core::Date dataPodpowiadana);

// The contract date an annex starts from: walking the person's documents from the latest
// issued back, the `DATAUMOWA` of the first contract; without one, the person's hire date.
// Leaves the cursor where the walk stopped. Date texts "dd-MM-yyyy" ("" for an empty date).
std::string dataUmowyDlaAneksu(db::DataSet& dokumenty, db::DataSet& biorca);

// True when both `DataUmowa` and `DataPraca` hold a date (contract, annex, work certificate).
bool okresDokumentuKompletny(db::DataSet& dokument);

// --- Work certificate ---

struct WpisUrlopu {
  std::string coWpisano;  // "+" entitlement, "-" taken
  std::string kod;        // `KodUrlopu`
  std::string platny;     // `CZYPLATNY`
  core::Date od, do_;
  core::Currency dni, godziny;
};
struct WpisZasilku {
  std::string kod;  // `KodZasilku`
  core::Date od, do_;
  core::Currency dni;
};
struct LinieSwiadectwa {
  std::string urlop, naZadanie, bezplatny, wychowawczy, choroba;  // lines 10, 11, 12, 13, 14
  std::vector<std::string> okresy;                                // the period list (<= 27)
  std::array<std::string, 9> nieskladkowe;  // lines 22, 23, 34..39, 24 in this order
};
// The end date of the certificate: the termination date when set, else the suggested date.
core::Date koniecSwiadectwa(core::Date zwolnienie, core::Date dataPodpowiadana);
// Leave days and hours of the days `od` .. `doDnia`, counted as the leave file counts a leave.
struct DniGodzinySwiadectwa {
  core::Currency dni, godziny;
};
using LiczenieDniUrlopu = std::function<DniGodzinySwiadectwa(core::Date od, core::Date doDnia)>;
// The count by the statutory calendar: weekdays that are not public holidays, 8 hours each.
DniGodzinySwiadectwa dniUrlopuWgKalendarzaUstawowego(core::Date od, core::Date doDnia);
// The count by the company's working-day calendar `bRobocze` under the person's plan, as the
// leave editor counts a leave: the days planned above 0 hours, their hours times the working
// time `wymPracyC1` / `wymPracyC2` (full time when they are not whole numbers or the second is
// 0), rounded to grosze. A calendar that cannot be read throws BladKalendarza.
DniGodzinySwiadectwa dniUrlopuWgKalendarza(db::Table& bRobocze, const std::string& plan,
                                           const std::string& wymPracyC1,
                                           const std::string& wymPracyC2, core::Date od,
                                           core::Date doDnia);
// The computed lines from the person's leave and sickness entries (in start-date order). The
// leave and sick-pay totals take the entries begun in the year of `koniec`, up to that day,
// with their days, and of an entry begun the year before the days from 1 January to its end
// (at most `koniec`): calendar days of sick pay, leave days and hours by `dniUrlopu` (the
// statutory calendar when not given), never more than the entry holds.
LinieSwiadectwa obliczSwiadectwo(const std::vector<WpisUrlopu>& urlopy,
                                 const std::vector<WpisZasilku>& zasilki, core::Date koniec,
                                 const LiczenieDniUrlopu& dniUrlopu = {});
// The nine lines of the non-contributory periods from the period list.
std::array<std::string, 9> rozlozOkresy(const std::vector<std::string>& okresy);
// A total of days or hours as a whole number, a half to the even neighbour.
long long zaokraglijDoParzystej(core::Currency wartosc);
// The person's entries of the open leave / sickness file, in its current index order.
std::vector<WpisUrlopu> wpisyUrlopow(db::DataSet& urlopy, long long numer);
std::vector<WpisZasilku> wpisyZasilkow(db::DataSet& zasilki, long long numer);
// A new certificate's fields and lines.
void wypelnijSwiadectwo(db::DataSet& dokument, db::DataSet& biorca, db::DataSet& dawca,
                        const std::string& dataZatrudnienia, const LinieSwiadectwa& linie,
                        core::Date dataPodpowiadana);

// --- Certificate of employment and earnings ---

struct MiesiacZarobkow {
  std::string mm, rrrr;
  core::Currency przychod, ubezpieczenia, koszty, inne, dochod2;
  core::Currency dochod() const { return przychod - ubezpieczenia - koszty; }
};
// The three months before the issue month, the oldest first ("MM", "YYYY").
std::array<MiesiacZarobkow, 3> miesiaceZaswiadczenia(core::Date dataDruku);
// Adds the rows of one source: payroll rows ("LP" and "LD" lists only) or contract rows of
// the payout month and the person.
void dodajZarobki(db::DataSet& zrodlo, bool listaPlac, long long numer, MiesiacZarobkow& m);
// Gathers the month from "LpMc" + year, "LpMc" + (year - 1), "UmMc" + year, "UmMc" +
// (year - 1) in `folder`, each skipped when absent; a file that cannot be read adds its
// name to `bledy` and the next is read.
void zbierzZarobki(const std::string& folder, long long numer, MiesiacZarobkow& m,
                   std::vector<std::string>& bledy);
// An amount with two decimals and a decimal comma, right-aligned in `szerokosc`.
std::string kwotaWKolumnie(core::Currency kwota, std::size_t szerokosc);
// Lines 2 .. 10 of button (1) (the earnings table) and of button (2) (gross and income).
std::array<std::string, 9> linieTabeliZarobkow(const std::array<MiesiacZarobkow, 3>& m);
std::array<std::string, 9> linieZarobkowBrutto(const std::array<MiesiacZarobkow, 3>& m);

// --- PIT-2 / PIT-12 ---

// The PESEL box when its focus leaves: nullopt for an empty text (nothing happens), the empty
// date for a wrong PESEL (the message), else the birth date coded in it.
std::optional<core::Date> dataUrodzeniaDokumentu(const std::string& pesel);
