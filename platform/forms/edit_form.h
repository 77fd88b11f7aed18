#pragma once
// The edit form kit: rows of caption + control (a "&" in a caption is the Alt mnemonic that
// focuses the control), optional pages, and the confirm / cancel row. Enter moves the focus
// to the next control, Esc cancels. " &Zatwierdź" runs the validation: a refusal shows its
// message and keeps the form open with the focus where the refusal puts it; acceptance closes
// the form with mrOk. The opener posts or cancels the row (see GridForm).
//
//   ui::EditForm f("Wprowadź informacje o urzędzie skarbowym :");
//   auto* nazwa = f.addEdit("Pełna nazwa urzędu skarbowego : ", &dsUrzad, "US_NAZWA0");
//   f.validation = [&] { return f.refuseIfEmpty(nazwa, "Nazwa ... Sprawdź ..."); };
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"

class QGridLayout;
class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;

namespace ui {

// A check a box runs each time the focus leaves it (its text is already in the record buffer),
// and that the edit form holding the box runs again when it is confirmed with the focus still
// in the box (Enter, an accelerator, a button that takes no focus): a check that corrects the
// text corrects what is stored. A check refuses with refuseLeave(box); the form then stays
// open. A message box or a popup taking the focus is no leaving of the box.
void onLeave(QWidget* box, std::function<void()> check);
// Called by a leave check that keeps the focus in `box` (the check puts the focus there).
void refuseLeave(QWidget* box);

class EditForm : public Form {
  Q_OBJECT
 public:
  explicit EditForm(const std::string& caption = {}, QWidget* parent = nullptr);

  // A caption + control row on the current page; returns the caption label (its buddy is
  // the control, or the first of several controls on one row).
  QLabel* addRow(const std::string& caption, QWidget* control);
  QLabel* addRow(const std::string& caption, std::initializer_list<QWidget*> controls);
  // A control spanning the caption and control columns (radio groups, check boxes, notes).
  void addWide(QWidget* control);
  // A line of text spanning both columns.
  QLabel* addNote(const std::string& text);
  // Lines of text spanning both columns, set in columns side by side (a long panel of rules
  // that would otherwise take the height of the form); returns the labels in order.
  std::vector<QLabel*> addNoteColumns(const std::vector<std::vector<std::string>>& columns);
  // Starts a block of rows below the last one, with a caption column of its own: long
  // captions of one block do not widen the rows of another.
  void addSection();
  // Starts a page (a tab) with its own rows; rows before the first page go above the tabs.
  QWidget* addPage(const std::string& caption);
  QTabWidget* pages() const { return pages_; }

  // Data-aware controls created, bound and placed in one call. `maxLength` 0 keeps the
  // field's width.
  DBEdit* addEdit(const std::string& caption, db::DataSource* source, const std::string& field,
                  int maxLength = 0);
  DBLabel* addLabel(const std::string& caption, db::DataSource* source, const std::string& field);
  DBDateEdit* addDate(const std::string& caption, db::DataSource* source, const std::string& field);
  DBMemo* addMemo(const std::string& caption, db::DataSource* source, const std::string& field,
                  int height = 70);
  DBComboBox* addCombo(const std::string& caption, db::DataSource* source, const std::string& field,
                       const std::vector<std::string>& items, bool editableText = false);
  DBLookupComboBox* addLookup(const std::string& caption, db::DataSource* source,
                              const std::string& field, db::DataSource* listSource,
                              const std::string& keyField, const std::string& listField);
  // Wide controls: the check box writes `checked` / `unchecked`; the radio group writes the
  // value of the chosen item (the caption itself when no values are given).
  DBCheckBox* addCheck(const std::string& caption, db::DataSource* source, const std::string& field,
                       const std::string& checked = "T", const std::string& unchecked = "N");
  DBRadioGroup* addRadio(const std::string& caption, db::DataSource* source,
                         const std::string& field, const std::vector<std::string>& items,
                         const std::vector<std::string>& values = {}, int columns = 1);

  // The confirm / cancel row (made by the constructor, at the bottom of the form).
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // Checked by " &Zatwierdź": true accepts (mrOk). A form refuses with refuse(...).
  std::function<bool()> validation;
  // Shows the message and puts the focus on `focus`; returns false, for `return refuse(...)`.
  bool refuse(const std::string& message, QWidget* focus = nullptr);
  // Refuses when the edit holds only blanks.
  bool refuseIfEmpty(QLineEdit* edit, const std::string& message, QWidget* focus = nullptr);
  // A button of the form's own at the left end of the confirm / cancel row (in the order added).
  void addRowButton(QPushButton* button);
  // Runs the confirmation as the button does.
  void confirm();

  // The control that gets the focus when the form opens (default: the first control placed).
  // Back from a message or a form shown over it, the focus stays on the control it left.
  void setFirstFocus(QWidget* control) { firstFocus_ = control; }
  // Viewing only: the controls are disabled and the focus stands on " &Zatwierdź".
  void setViewOnly(bool on);
  bool viewOnly() const { return viewOnly_; }

 protected:
  // Confirmation check of a derived form; the default runs `validation`.
  virtual bool validate();
  // The leave checks of the box holding the focus (and of the controls around it, a list
  // around its text box), run as if the focus left; false when one refused.
  bool runLeaveChecks();
  void formActivate() override;

 private:
  void place(QLabel* label, QWidget* control);

  QVBoxLayout* layout_ = nullptr;
  // The rows new controls go to (above the pages, or the last page's) and the column of
  // blocks that holds them.
  QGridLayout* current_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QHBoxLayout* confirmRow_ = nullptr;
  int rowButtons_ = 0;
  std::vector<QWidget*> controls_;
  QWidget* firstFocus_ = nullptr;
  bool viewOnly_ = false;
};

}  // namespace ui
