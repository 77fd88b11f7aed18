#pragma once
// TOknoEdycjiDokumentu: what the editors of the HR documents share. The caller sets the mode
// (`trybEdycji`) before showing it; at the first show the editor appends a row to LPSWIADE and
// fills the kind's defaults (mode new) or puts the current row into edit state (correction),
// and its caption names the person. The editor never posts: it returns OK or cancel and the
// documents table posts or cancels the row. Date boxes have a button of the shared calendar.
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/edit_form.h"

class QLabel;
class QToolButton;

namespace db {
class Table;
}

enum class TrybEdycji { Nowy, Poprawa };

class TOknoEdycjiDokumentu : public ui::EditForm {
  Q_OBJECT
 public:
  TOknoEdycjiDokumentu(const std::string& podpis, QWidget* rodzic);
  TrybEdycji trybEdycji = TrybEdycji::Poprawa;

  ui::DBEdit* pole(const std::string& nazwa) const;

 protected:
  void formShow() override;
  // Mode new: fills the appended row.
  virtual void wypelnijNowy(db::Table& dokument) = 0;

  // A box of the document's field (a width of 0 keeps the kit's).
  ui::DBEdit* edycja(const std::string& pole, int szerokosc = 0);
  // "caption" + the box of a date field + the calendar button.
  ui::DBEdit* wierszDaty(const std::string& podpis, const std::string& pole);
  // Whether every date box holds a date its field took; otherwise says which box holds a
  // wrong one ("Błędna data w polu ..."), puts the focus there and is false. An impossible
  // date (31-04-2015) is never written to its field, so without this check the row would keep
  // the date it had before.
  bool datyPoprawne();
  // A row of several boxes, each after its caption (the first caption leads the row).
  void wiersz(const std::vector<std::pair<std::string, std::string>>& pola);
  // Lines of 80 characters one under another, the caption before the first.
  void linie(const std::string& podpis, const std::vector<std::string>& pola);
  // A note under the rows, wrapped to the form's width.
  QLabel* uwaga(const std::string& tekst);
  static db::Table& dokument();

 private:
  std::string podpis_;
  bool pokazany_ = false;
  // The date boxes with the names their messages give them.
  std::vector<std::pair<ui::DBEdit*, std::string>> daty_;
};
