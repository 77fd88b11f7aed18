#pragma once
// What the two monthly information windows of the assets and the cars share: the month names
// of their rows, the framed grid of twelve months by six amounts, the month chooser under it,
// the year caption, the buttons and closing by Esc.
#include <array>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
namespace ui {
class Form;
}

using KomorkiMiesiecy = std::array<std::array<QLabel*, 6>, 12>;

// "Styczeń " .. "Grudzień " for months 1 .. 12.
std::string nazwaMiesiacaWiersza(int miesiac);

// The grid: bold column heads, the month names down the left, cells "Komorka<m>_<k>" aligned
// right, the last two columns bold; `komorki` receives the cells.
QFrame* siatkaMiesiecy(QWidget* rodzic, const std::array<const char*, 6>& kolumny,
                       int odstepWierszy, KomorkiMiesiecy& komorki);

// The caption `opis` over the editable "ComboBox1" of months 01 .. 12; `wybor` receives it.
QVBoxLayout* wyborMiesiaca(QWidget* rodzic, const std::string& opis, QComboBox*& wybor);

// The bold caption one point larger above the grid ("Label1"), added to `uklad`.
QLabel* tytulInformacji(QWidget* rodzic, QVBoxLayout* uklad);
// A command button named `nazwa` that Enter does not press.
QPushButton* przyciskInformacji(QWidget* rodzic, const char* nazwa, const std::string& napis);
// The exit button "KlawExit" with its icon and hint.
QPushButton* przyciskWyjsciaInformacji(QWidget* rodzic, const std::string& napis);
// Esc closes the form with mrCancel unless Shift or Ctrl is held.
void zamykanieEscInformacji(ui::Form& f);
