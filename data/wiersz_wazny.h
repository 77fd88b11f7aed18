#pragma once
// Rate and amount tables valid from a date (UBSKALA, UBDZIAL, the minimum wage, the diets): a
// row applies from its DataOdDnia until the next row's. Every reader finds its row by one walk:
// from the table's last row back, in the order the rows were entered, to the first row whose
// start date is not later than the day in question.
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// Moves the table to the row valid on `data`; false for an empty table or one whose every row
// starts later (there is no rate for that day; the table then stands on its first row).
bool ustawWierszNaDzien(db::DataSet& tabela, core::Date data);
// Where the rows of a rate table are entered, by its file name (the menu and its item, as the
// user finds them); empty for a table without such an item.
std::string gdzieTabelaStawek(const std::string& plik);
// The refusal of a computation without a rate row for the day, naming the table's file; an
// empty table is said to be empty, with the menu item that fills it.
std::string brakStawekNaDzien(const std::string& plik, core::Date data, bool pusta = false);
// The rates of a year nobody has entered would be taken from an earlier year without a word:
// the warning that `dzien` lies in a later year than the newest row of the table (starting on
// `najnowszy`) starts, naming the table and its menu item; empty otherwise.
std::string ostrzezenieNajnowszegoWiersza(const std::string& plik, core::Date najnowszy,
                                          core::Date dzien);
// The same over an open table, its current row kept; empty for an empty table.
std::string ostrzezenieNajnowszegoWiersza(db::DataSet& tabela, const std::string& plik,
                                          core::Date dzien);

// The rate table `plik` moved to its row valid on `dzien`, as the commands over one day's rates
// use it: the refusal to show when there is no such row (empty when there is), and the warning
// of a day past the newest row's year in `ostrzezenie` (empty when none).
std::string wierszStawekNaDzien(db::DataSet& tabela, const std::string& plik, core::Date dzien,
                                std::string& ostrzezenie);
