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
// The refusal of a computation without a rate row for the day, naming the table's file.
std::string brakStawekNaDzien(const std::string& plik, core::Date data);
