#pragma once
// The open-item browser and the open-item edit form without their windows: the filter
// conditions of the unsettled lists, the toggle of settled items, the index cycle, the rules of
// a new item, of the side switch and of the confirmation, and the own number with the ledger
// entry number. No Qt.
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// Base conditions of the lists (the browser keeps them as its hint). `strona` "S" receivables,
// "Z" payables; with `poleDaty` ("WYSTAWIONO" or "PLATNOSC") the items dated from `od` to
// `doDnia`, both included.
std::string warunekStrony(const std::string& strona, const std::string& poleDaty = {},
                          core::Date od = {}, core::Date doDnia = {});
std::string warunekKontrahenta(long long nrKontrah);
// The filter a list opens with: the base condition and not settled ("( ZnakWyboru ='N')"
// alone when there is none).
std::string filtrNieuregulowanych(const std::string& warunek);

// The toggle of settled items: the filter text for showing every item (the base condition,
// possibly empty) or for hiding the settled ones.
std::string filtrPrzelacznika(const std::string& warunek, bool pokazWszystkie);
inline const std::string kPokazWszystkie = "Pokaż wszystkie dokumenty";
inline const std::string kUkryjZaplacone = "Ukryj zapłacone dokumenty";

// The index cycle INazwa0 -> IPlatnosc -> IRozrachun -> INazwa0 (anything else: INazwa0).
std::string nastepnyIndeksRozrachunkow(const std::string& indeks);
// The grid column whose title marks the index key.
std::string tytulKolumnyIndeksu(const std::string& indeks);

// The question and the refusal of the deletion; an item may be deleted only while nothing has
// been paid on it.
std::string pytanieUsunieciaRozrachunku(db::DataSet& rozrachunki);
bool moznaUsunacRozrachunek(db::DataSet& rozrachunki);
inline const std::string kCzesciowoRozliczony =
    "Dokument jest częściowo rozliczony! Usuń zapłaty i powtórz działanie ...";

// The edit form's rules on the current row of the settlements table.
// A new row (SYSTEM_NR 0): payable, dated `dzis`, nothing to pay, "P".
void nowyRozrachunek(db::DataSet& rozrachunki, core::Date dzis);
// The side switch: the open amount moves to the other side unchanged.
void zmienStroneRozrachunku(db::DataSet& rozrachunki, const std::string& strona);
// Leaving the amount field: a new row's open amount is the amount of the document.
void kwotaDokumentuRozrachunku(db::DataSet& rozrachunki);
// What the item copies from the counterparty card the table stands on.
void kopiujKontrahentaRozrachunku(db::DataSet& rozrachunki, db::DataSet& kontrahenci);
// " &Zatwierdź": sets the selection mark; false (with the message) when the number is empty.
bool zatwierdzRozrachunek(db::DataSet& rozrachunki);
inline const std::string kBrakNumeruDokumentu =
    "Wprowadzany dokument nie posiada numeru! Wprowadź ...";

// "12 / 3 / 2006": the ledger entry number, the month without a leading zero and the year.
std::string numerZKsiegi(long long systemKpr, int miesiac, int rok);
// The printout with the ledger number: for every item passing the filter, looks up its
// document (by SYSTEM_NR) in the month table of its issue date in `folder` and writes the
// ledger number into NR_WLASNY. Items whose month table is missing or does not hold the
// document keep their own number; a write that fails is cancelled and the walk goes on.
// Returns the number of items written; the table is left on its first row.
int uzupelnijNumeryZKsiegi(db::DataSet& rozrachunki, const std::string& folder);
