#pragma once
// Data-aware controls bound to a field of a data source. A change the user makes goes into
// the record buffer at once (the data set enters edit state when it browses); it reaches the
// file only when the data set posts.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/forms/field_link.h"

class QButtonGroup;
class QCalendarWidget;
class QToolButton;
class QDate;

namespace ui {

QDate toQDate(core::Date date);
// The caption of the label whose buddy `box` is, without its accelerator mark and trailing
// colon; "" when no label of its window names it.
std::string buddyCaption(const QWidget& box);
core::Date fromQDate(const QDate& date);

// Whether a focus change moved between the controls of a window (by the keyboard, the mouse or
// the program), rather than the window losing or regaining the focus to a popup or another
// window.
inline bool focusMovedWithinWindow(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// One-line edit: the field's display text, its edit text while focused; a text field limits
// the length to the field's width. Its text is selected whenever the focus comes by other
// means than the mouse, so typing replaces it.
class DBEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit DBEdit(QWidget* parent = nullptr);
  void bind(db::DataSource* source, const std::string& fieldName);
  FieldLink& link() { return link_; }
  void setFieldReadOnly(bool on);
  std::string value() const;
  // A length the form sets, kept over the field's own (QLineEdit's would be reset with every
  // record shown).
  void setMaxLength(int length);

  // The name of the box in messages. With it, a text that is no value of the field is not
  // dropped in silence when the box is left: a message says what is wrong and the focus
  // comes back to the box.
  void setCaptionForMessages(const std::string& caption) { captionForMessages_ = caption; }
  // Whether the box holds a text its field took (always true for a box without a caption);
  // otherwise shows the message, puts the focus back with the text selected, and is false.
  bool checkValue();
  // True while the box holds a text its field refused (not an amount or a date, an amount
  // wider than the field): the text stays as typed and the form does not accept it.
  bool holdsRefusedText() const { return pendingInvalid_; }
  // The message of that refusal, naming the box by `caption`.
  std::string refusedTextMessage(const std::string& caption);
  // Typing past the length of a box of a text field is said by a sign under the box, for as
  // long as the text fills it and the box has the focus, instead of the text being cut in
  // silence. A sign, not a message: typing on must neither close it unseen nor lose keys to
  // it. Every such box shows it; `caption` names the box in it.
  void tellWhenTooLong(const std::string& caption);
  // The sign while it is shown, nullptr otherwise.
  QLabel* tooLongSign() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void refresh();
  void edited(const QString& text);
  void finished();
  FieldLink link_;
  bool pendingInvalid_ = false;
  int maxLength_ = 0;
  std::string captionForMessages_;
  void showTooLongSign();
  void hideTooLongSign();
  std::string tooLongCaption_;
  QPointer<QLabel> tooLongSign_;
};

// The field's display text as a label.
class DBLabel : public QLabel {
  Q_OBJECT
 public:
  explicit DBLabel(QWidget* parent = nullptr);
  void bind(db::DataSource* source, const std::string& fieldName);
  // The text shown for the current row in place of the field's display text (set before bind).
  std::function<std::string(db::DataSet&)> textOf;

 private:
  void refresh();
  FieldLink link_;
};

// Check box over a one-character flag ("T"/"N", "X"/"_") or a logical field.
class DBCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit DBCheckBox(const std::string& caption, QWidget* parent = nullptr);
  // Values written when checked and unchecked; a logical field uses true and false.
  void setValues(const std::string& checked, const std::string& unchecked);
  void bind(db::DataSource* source, const std::string& fieldName);
  FieldLink& link() { return link_; }

 private:
  void refresh();
  void userClicked(bool checked);
  FieldLink link_;
  std::string checkedValue_ = "T";
  std::string uncheckedValue_ = "N";
};

// Radio group: item i stands for value i (the caption itself when no values are given).
class DBRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit DBRadioGroup(const std::string& caption, QWidget* parent = nullptr);
  void setItems(const std::vector<std::string>& captions,
                const std::vector<std::string>& values = {}, int columns = 1);
  void bind(db::DataSource* source, const std::string& fieldName);
  int itemIndex() const;
  QAbstractButton* item(int index) const;
  // Puts a control on the line of an item, right of it, so the item's caption names it.
  void placeBeside(int index, QWidget* control);

 protected:
  // Arrows select the next or previous item.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void userChose(int index);
  // Tab enters the group at its selected item (the first when none is): only that item is a
  // tab stop, so Tab and Enter leave the group in one step.
  void keepTabStop();
  std::string valueOf(int index) const;
  FieldLink link_;
  QButtonGroup* group_;
  std::vector<std::string> captions_;
  std::vector<std::string> values_;
};

// Combo box writing the text of the chosen item (or the text typed, when editable).
class DBComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DBComboBox(QWidget* parent = nullptr, bool editableText = false);
  void setItems(const std::vector<std::string>& items);
  void bind(db::DataSource* source, const std::string& fieldName);

 private:
  void refresh();
  void write(const QString& text);
  FieldLink link_;
};

// Drop-down list filled from another data set: shows `listField`, writes `keyField`'s value
// into the bound field.
class DBLookupComboBox : public QComboBox, private db::DataSetListener {
  Q_OBJECT
 public:
  explicit DBLookupComboBox(QWidget* parent = nullptr);
  ~DBLookupComboBox() override;
  void setListSource(db::DataSource* source, const std::string& keyField,
                     const std::string& listField);
  void bind(db::DataSource* source, const std::string& fieldName);
  // Reads the list data set again.
  void reloadList();
  std::string keyValue() const;

 private:
  void refresh();
  void userChose(int index);
  void dataSetChanged(db::DataSet&) override { reloadList(); }
  void dataSetDestroyed(db::DataSet& set) override;
  FieldLink link_;
  db::DataSource* listSource_ = nullptr;
  db::DataSet* listSet_ = nullptr;
  std::string keyField_, listField_;
  std::vector<std::string> keys_;
  bool loading_ = false;
};

// Multi-line text of a field (limited to the field's width).
class DBMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit DBMemo(QWidget* parent = nullptr);
  void bind(db::DataSource* source, const std::string& fieldName);

 private:
  void refresh();
  void changed();
  FieldLink link_;
  bool loading_ = false;
};

// Date box "dd-MM-yyyy" with a button that opens a calendar; an empty box is the empty date.
class DBDateEdit : public QWidget {
  Q_OBJECT
 public:
  explicit DBDateEdit(QWidget* parent = nullptr);
  void bind(db::DataSource* source, const std::string& fieldName);
  QLineEdit* edit() const { return edit_; }
  QToolButton* button() const { return button_; }
  // The calendar popup (created when first opened).
  void openCalendar();
  QCalendarWidget* calendar() const { return calendar_; }
  bool calendarOpen() const;
  // Chooses a date as a click in the open calendar does.
  void pickDate(core::Date date);
  core::Date date() const;

 private:
  void refresh();
  void edited(const QString& text);
  void finished();
  bool writeText(const QString& text);
  FieldLink link_;
  QLineEdit* edit_;
  QToolButton* button_;
  QWidget* popup_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  bool pendingInvalid_ = false;
};

}  // namespace ui
