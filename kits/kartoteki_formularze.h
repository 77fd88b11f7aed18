#pragma once
// What the company card-file forms share beyond the grid and edit kits: the picker over a
// card file (search by the beginning of a key, confirm buttons that close only on a non-empty
// table) and what every picker does with its grid and search box, the hook that runs a check
// when the focus leaves a box, and the detail labels beside a grid.
#include <QComboBox>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/edit_form.h"
#include "platform/forms/field_link.h"
#include "platform/forms/grid_form_kit.h"

class QLabel;
class QLineEdit;
class QWidget;
class QVBoxLayout;

// What every picker does with its grid and search box, however its form is laid out: Enter in
// the box moves to the grid; Enter and a double click in the grid choose the current row, Esc
// cancels, Backspace and Delete shorten the search text; a choice closes the picker only while
// the table holds a row. `szukaj` positions the table on the box's text at each change of it
// (none where the grid form's own search box does).
class WzorWyboru : public QObject {
  Q_OBJECT
 public:
  using Szukanie = std::function<void(db::DataSet& tabela, const std::string& tekst)>;
  // `pole` may be null: a picker without a search box.
  WzorWyboru(ui::Form& formularz, ui::DBGrid& siatka, QLineEdit* pole, Szukanie szukaj = {});

  // Closes the picker with `wynik` when the table has a row.
  void wybierz(int wynik = ui::mrOk);
  void rezygnuj();
  // Positions on the search box's text as a change of it does.
  void szukaj();
  void usunOstatniZnak();
  // Empties the search box without a search of its own and gives it the focus.
  void wyczysc();

 private:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  ui::Form& formularz_;
  ui::DBGrid& siatka_;
  QLineEdit* pole_;
  Szukanie szukaj_;
  bool cicho_ = false;
};

// A picker: the grid of a card file, the search box (emptied and focused on activation; each
// change puts the cursor on the first row whose key begins with the text, letter case
// ignored) and its buttons, with the keys of WzorWyboru. Without a key field the picker has no
// search box.
class WyborZKartoteki : public ui::GridForm {
  Q_OBJECT
 public:
  WyborZKartoteki(const std::string& caption, db::DataSource* source,
                  std::vector<ui::GridColumn> columns, const std::string& searchCaption,
                  const std::string& keyField, QWidget* parent = nullptr);
  // A button that closes the picker with `result`, only while the table holds a row.
  QPushButton* dodajWybor(const std::string& name, const std::string& caption, int result);
  // A button that closes the picker with mrCancel (2).
  QPushButton* dodajRezygnacje(const std::string& caption = " Rezygnuj");
  // Closes with `result` when the table is not empty.
  void wybierz(int result);
  QLineEdit* Edit1();

 protected:
  void formActivate() override;

 private:
  WzorWyboru* wzor_;
};

// A drop-down list over a one-field value: item i writes values[i] (what the field stores: the
// item's first character, or its text cut to the field's width) and shows the item whose
// value the field holds.
class DBListaWartosci : public QComboBox {
  Q_OBJECT
 public:
  DBListaWartosci(const std::vector<std::string>& items, const std::vector<std::string>& values,
                  QWidget* parent = nullptr);
  void bind(db::DataSource* source, const std::string& fieldName);
  // Chooses item i as the user does.
  void wybierz(int index);

 private:
  void refresh();
  ui::FieldLink link_;
  std::vector<std::string> values_;
};
// Values of a list that stores the first character of its items.
std::vector<std::string> pierwszeZnaki(const std::vector<std::string>& items);
// Values of a list that stores its item texts cut to `width` characters.
std::vector<std::string> ucieteDo(const std::vector<std::string>& items, std::size_t width);

// A bold heading line of a group of rows in an edit form.
QLabel* naglowekSekcji(ui::EditForm& form, const std::string& text);

// Runs `check` when the focus enters `box`.
void przyWejsciu(QWidget* box, std::function<void()> action);
// Runs `check` each time the focus leaves `box` (its text is already in the record buffer),
// and when the edit form is confirmed with the focus still in `box` (ui::onLeave).
void przyWyjsciu(QWidget* box, std::function<void()> check);
// Puts the focus back into a box that is being left (now, and again once the focus change
// under way has finished). A warning only: a form confirmed meanwhile closes as with the mouse.
void fokusZPowrotem(QWidget* box);

// The labels beside a grid: captions over data-aware labels of the current row.
class PanelSzczegolow {
 public:
  explicit PanelSzczegolow(QWidget* parent);
  QWidget* widget() const { return panel_; }
  // A caption line (bold) and the lines under it, each the labels of its fields side by side.
  void dodaj(const std::string& caption, db::DataSource* source,
             const std::vector<std::vector<std::string>>& lines);
  // A label of its own (filled by the form).
  QLabel* dodajTekst(const std::string& caption);
  void zakoncz();

 private:
  QWidget* panel_;
  QVBoxLayout* layout_;
};
