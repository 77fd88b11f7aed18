#pragma once
// The printing commands of the contracts grid: the current document on paper or as a picture
// of its first page, and every marked document straight to the printer.
#include <string>

class QWidget;

namespace db {
class Table;
}

namespace umowy {

// "Wydruk" of the current row of the contracts table: KONFIG and the kind's template(s) opened
// (and closed again), the contractor located, the kind's printout previewed or printed as the
// user's settings say, or (`grafika`) its first page saved as a picture. Returns the picture's
// file name ("" when none was saved).
std::string wydrukujDokumentUmowy(db::Table& umowy, bool grafika, QWidget* rodzic = nullptr);
// " dla zaznaczonych": each row marked "#" printed at once on the printer last chosen; a
// document that fails is reported and the others still print. Returns how many printed.
int wydrukujZaznaczoneUmowy(db::Table& umowy, QWidget* rodzic = nullptr);

}  // namespace umowy
