#pragma once
// What the PIT-11 / PIT-40 table does with its rows without a window: the checks before a new
// declaration, the marks of the multiple selection and the search by surname.
#include <string>

namespace db {
class Table;
}

// True when a row of the table as filtered is of December of `rok` (any kind), so a new
// PIT-11 of that year is refused.
bool istniejeInformacjaRoku(db::Table& t, const std::string& rok);
// True when a row of the table as filtered is of tax year `rok`, so a new PIT-40 is refused.
bool istniejeDeklaracjaRoku(db::Table& t, const std::string& rok);

// Sets ZnakPomoc of every row of the table as filtered ("#" marks, " " unmarks), each row
// posted on its own (a failed post is cancelled); the cursor ends on the first row.
void oznaczWszystkiePit11(db::Table& t, const std::string& znak);
// Toggles the current row: blank becomes "#", anything else (also "w") becomes " ".
void przelaczZnakPit11(db::Table& t);
// Sets ZnakPomoc of the current row, cancelled when the post fails.
void ustawZnakPit11(db::Table& t, const std::string& znak);

// From the first row (or the row after the current one) the first whose surname contains
// `tekst`; false when the end was reached without one (the cursor then stays on the last row).
bool szukajNazwiskaPit11(db::Table& t, const std::string& tekst, bool odPoczatku);

constexpr const char* kPit11Istnieje =
    "Informacja PIT-11 za wybrany miesiąc, rok istnieje! Sprawdź ...";
constexpr const char* kPit40Istnieje =
    "Deklaracja PIT-40 za bieżący rok podatkowy istnieje! Sprawdź ...";
