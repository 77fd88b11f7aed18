#pragma once
// Readers of one field of a data set's current row, for the code that reads a row field by
// field: its text trimmed, or a number, tolerant where the name says so (a data set closed or
// without rows, a field the table lacks). Each keeps the rule its callers have always had.
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
}

// The field's text without blanks on either side; the field must exist (db::Error otherwise).
std::string tekstPrzyciety(db::DataSet& t, const std::string& pole);
// The same without the trailing blanks only: leading blanks stay.
std::string tekstPrzycietyZPrawej(db::DataSet& t, const std::string& pole);
// The trimmed text, "" when the table lacks the field.
std::string tekstPrzycietyJesliJest(db::DataSet& t, const std::string& pole);
// The trimmed text, "" when the data set is closed or has no rows.
std::string tekstPrzycietyWiersza(db::DataSet& t, const std::string& pole);
// The text without its trailing blanks, "" when the data set is closed.
std::string tekstPrzycietyZPrawejOtwartego(db::DataSet& t, const std::string& pole);
// The field's text as the grids show it (dates as dates, numbers with their decimals), trimmed;
// "" when the data set is closed or has no rows, or the table lacks the field.
std::string tekstWidokuPola(db::DataSet& t, const std::string& pole);
// The field's number, 0 when the table lacks the field or it is blank.
double liczbaPolaJesliJest(db::DataSet& t, const std::string& pole);
// The field's amount, 0 when the table lacks the field.
core::Currency kwotaPolaJesliJest(db::DataSet& t, const std::string& pole);
