#pragma once
// The counterparty picker's search: the search box that positions the table on the first row
// beginning with the typed text, Enter in it moving to the grid, the grid's keys (Enter
// confirms, Esc cancels, Backspace and Delete shorten the search text), a double click
// confirming, and a confirmation that closes with 1 only when the table is not empty.
#include <QObject>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
class Form;
}  // namespace ui

class WzorWyboru : public QObject {
  Q_OBJECT
 public:
  // `poleSzukania` gives the field the search box looks in.
  WzorWyboru(ui::Form& formularz, ui::DBGrid& siatka, QLineEdit& szukaj,
             std::function<std::string()> poleSzukania);

  // " &Zatwierdź": closes the picker with 1 when the table has a row.
  void zatwierdz();
  void rezygnuj();
  // Positions on the search box's text as a change of it does.
  void szukaj();
  void usunOstatniZnak();
  // Empties the search box without searching and gives it the focus.
  void wyczysc();

 private:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  ui::Form& formularz_;
  ui::DBGrid& siatka_;
  QLineEdit& szukaj_;
  std::function<std::string()> poleSzukania_;
  bool cicho_ = false;
};
