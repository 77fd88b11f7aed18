#pragma once
// What the tables of the PIT declarations share: the side-panel buttons, the XML folder box
// filled from the print configuration, and the printout of the current row on a form.
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "kits/urzadzenia_wydruku.h"
#include "kits/wiersz_deklaracji.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/print_settings.h"
#include "platform/reports/printout.h"

// A side-panel button named `nazwa` that runs `akcja` when clicked.
QPushButton* przyciskPit(QWidget* rodzic, const char* nazwa, const std::string& napis,
                         const char* ikona, std::function<void()> akcja);

// The side widget of a table's details: a column without margins, two pixels between boxes.
QVBoxLayout* ukladBoczny(QWidget* boczny);

// The box "Edit2" of the XML files' folder (60 characters) under its caption, added to `uklad`;
// with `podpowiedz` it tells where the folder is set.
QLineEdit* poleFolderuXml(QWidget* rodzic, QVBoxLayout* uklad, bool podpowiedz);
// Puts the folder of the print configuration (`Path_PPUS`) into `pole` when the record is open.
void wczytajFolderXml(QLineEdit* pole);

// The settings a declaration's printout starts from.
enum class UstawieniaDruku { Zwykle, Urzedowe, UrzedoweDwustronne };

// Prints one declaration row with the settings, the failure message and the window it belongs to.
using DrukWiersza = std::function<void(const WierszDeklaracji&, rep::UserPrintSettings&,
                                       const std::string& blad, QWidget* okno)>;

// The printout `Wydruk` (built from the row, its report in `QuickRep1`) as a DrukWiersza.
template <class Wydruk>
DrukWiersza drukiem() {
  return [](const WierszDeklaracji& d, rep::UserPrintSettings& u, const std::string& blad,
            QWidget* okno) {
    Wydruk w(d);
    rep::printAsSettings(w.QuickRep1, u, blad, okno, urzadzeniaWydruku());
  };
}

// Reads the current row of `t`, prints it with `druk` (nothing when empty) and remembers the
// printer chosen; any failure on the way shows `blad`.
void drukujWierszPit(QWidget* okno, db::DataSet& t, UstawieniaDruku rodzaj, const std::string& blad,
                     const DrukWiersza& druk);
