/*
 * Form controls that show one field of a data source and, all but the label, write back what the
 * user enters. Each gives its link_ a callback to refresh, which brings the field's value in;
 * signals of user input send it out through link_.write. When that returns false, most controls
 * refresh to the field's own value, while DBEdit and DBDateEdit keep the text and set
 * pendingInvalid_. A refresh must not pass for typing, so the handlers hang on signals of user
 * input or, in DBMemo, are held off by loading_.
 */
#include "platform/forms/db_controls.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/typed_text.h"

namespace ui {

namespace {

// Serial 0 falls on 30-12-1899, so serial 36526 is 01-01-2000. Both conversions count from here,
// and an empty date and an invalid QDate stand for each other.
const QDate kDayZero(1899, 12, 30);

bool isTextField(const db::Field& f) {
  return f.type() == db::FieldType::Character;
}

}  // namespace

QDate toQDate(core::Date date) {
  return date.isEmpty() ? QDate() : kDayZero.addDays(date.serial());
}

core::Date fromQDate(const QDate& date) {
  return date.isValid() ? core::Date::fromSerial(std::int32_t(kDayZero.daysTo(date)))
                        : core::Date();
}

// Searches the labels of the whole window for one whose buddy is the box: "&Nazwa :" loses the
// ampersand, then the colon and the space before it, and gives "Nazwa". The walk goes on after a
// match, so of two such labels the last counts; with none the caption is empty.
std::string buddyCaption(const QWidget& box) {
  std::string caption;
  if (QWidget* okno = box.window())
    for (QLabel* label : okno->findChildren<QLabel*>())
      if (label->buddy() == &box) {
        caption = core::trim(core::replaceAll(ss(label->text()), "&", ""));
        if (!caption.empty() && caption.back() == ':')
          caption = core::trim(caption.substr(0, caption.size() - 1));
      }
  return caption;
}

// ---- DBEdit ----

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_([this] { refresh(); }) {
  connect(this, &QLineEdit::textEdited, this, &DBEdit::edited);
  connect(this, &QLineEdit::editingFinished, this, &DBEdit::finished);
  connect(this, &QLineEdit::inputRejected, this, [this] {
    if (text().size() >= maxLength()) showTooLongSign();
  });
}

void DBEdit::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

// The two flags must agree: edited looks at the link's, while refresh and focusInEvent look at the
// widget's to choose between edit and display text.
void DBEdit::setFieldReadOnly(bool on) {
  link_.readOnly = on;
  setReadOnly(on);
}

std::string DBEdit::value() const {
  return ss(text());
}

void DBEdit::refresh() {
  db::Field* f = link_.field();
  pendingInvalid_ = false;
  if (!f) {
    setMaxLength(32767);
    setText({});
    return;
  }
  // A limit set on the box can only narrow a text field's width: width 30 with maxLength_ 20 gives
  // 20, and with maxLength_ 0 it stays 30.
  int length = isTextField(*f) && f->width() > 0 ? f->width() : 32767;
  if (maxLength_ > 0) length = std::min(length, maxLength_);
  // The base class's method is named, because DBEdit's own would store the field's width in
  // maxLength_ as if it had been asked for. It comes before setText, since QLineEdit cuts a text
  // to the limit in force.
  QLineEdit::setMaxLength(length);
  setText(qs(hasFocus() && !isReadOnly() ? f->editText() : f->displayText()));
  // Another record, or the text cleared: no overflow to tell.
  if (text().size() < maxLength()) hideTooLongSign();
}

void DBEdit::setMaxLength(int length) {
  maxLength_ = length;
  QLineEdit::setMaxLength(length);
}

void DBEdit::tellWhenTooLong(const std::string& caption) {
  tooLongCaption_ = caption;
}

QLabel* DBEdit::tooLongSign() const {
  return tooLongSign_ && tooLongSign_->isVisible() ? tooLongSign_.data() : nullptr;
}

// The sign is made once and reused, its text and place worked out afresh each time. Its parent is
// the window, so that it can reach past the box's edges.
void DBEdit::showTooLongSign() {
  QWidget* okno = window();
  if (!okno || okno == this) return;
  if (!tooLongSign_) {
    tooLongSign_ = new QLabel(okno);
    tooLongSign_->setObjectName("tooLongSign");
    tooLongSign_->setWordWrap(true);
    tooLongSign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tooLongSign_->setFocusPolicy(Qt::NoFocus);
    tooLongSign_->setStyleSheet(
        "QLabel { background: #ffffe1; color: #a00000; border: 1px solid #a00000; padding: 2px; }");
  }
  const std::string nazwa = tooLongCaption_.empty() ? buddyCaption(*this) : tooLongCaption_;
  const std::string pole = nazwa.empty() ? "To pole " : "Pole  \"" + nazwa + "\"  ";
  tooLongSign_->setText(qs(pole + "mieści najwyżej " + std::to_string(maxLength()) +
                           " znaków: dalszy tekst nie zostanie zapamiętany."));
  // As wide as the box (one line where it can), under it, or over it where the window ends
  // first; within the window's width.
  const int szerokosc = std::min(std::max(width(), 240), std::max(120, okno->width() - 8));
  // A box 100 wide in a window 400 wide gets min(240, 392) = 240; in a window 200 wide it gets
  // 192. The height depends on how the text wraps at that width, so it is asked for after setText.
  tooLongSign_->resize(szerokosc, tooLongSign_->heightForWidth(szerokosc));
  const QSize rozmiar = tooLongSign_->size();
  QPoint miejsce = mapTo(okno, QPoint(0, height()));
  if (miejsce.y() + rozmiar.height() > okno->height())
    miejsce = mapTo(okno, QPoint(0, -rozmiar.height()));
  // The inner max keeps the upper bound from falling below 4 in a narrow window, as std::clamp
  // needs bounds in order.
  miejsce.setX(std::clamp(miejsce.x(), 4, std::max(4, okno->width() - rozmiar.width() - 4)));
  tooLongSign_->move(miejsce);
  tooLongSign_->raise();
  tooLongSign_->show();
}

void DBEdit::hideTooLongSign() {
  if (tooLongSign_) tooLongSign_->hide();
}

// Returns false only after telling the user, with the focus back in the box and the text selected.
// A box without captionForMessages_ says nothing and passes, so true does not prove the text was
// written.
bool DBEdit::checkValue() {
  if (!pendingInvalid_ || captionForMessages_.empty()) return true;
  const db::Field* f = link_.field();
  std::string what = "prawidłową wartością";
  std::string hint;
  if (f && f->type() == db::FieldType::Date) {
    what = "prawidłową datą";
    hint = "\nWprowadź datę w postaci DD-MM-RRRR  ...";
  } else if (f && f->type() == db::FieldType::Numeric) {
    what = "prawidłową liczbą";
  }
  info("Tekst \"" + core::trim(ss(text())) + "\" w polu \"" + captionForMessages_ + "\" nie jest " +
       what + " !" + hint);
  setFocus();
  selectAll();
  return false;
}

void DBEdit::edited(const QString& text) {
  // Room again below the width: nothing left to tell.
  if (text.size() < maxLength()) hideTooLongSign();
  if (!link_.field() || link_.readOnly) {
    refresh();
    return;
  }
  std::string value = ss(text);
  // A refused text stays in the box, since a date or number is often not valid until typed to its
  // end; each keystroke sets the flag anew.
  pendingInvalid_ = !link_.write([&](db::Field& f) { setTypedText(f, value); });
}

void DBEdit::finished() {
  // A text that never became a valid value stays as typed: the form refuses it on
  // confirmation, naming the box, and the user corrects it there.
}

// Meant for a text the field has refused: it words the reason from the field's type and the text,
// without looking at pendingInvalid_.
std::string DBEdit::refusedTextMessage(const std::string& caption) {
  const std::string typed = core::trim(value());
  const std::string box = "Pole  \"" + caption + "\"  :  \"" + typed + "\"  ";
  db::Field* f = link_.field();
  if (f && f->type() == db::FieldType::Date) return box + "nie jest datą !\nPopraw  ...";
  // A plain number that was refused is taken to be too big for the field, called a number at 0
  // decimals and an amount otherwise. A text with an exponent is reported as no number at all.
  const auto number = core::splitNumberText(typed);
  if (f && number && number->exponent == 0)
    return box + (f->decimals() == 0 ? "jest za dużą liczbą" : "jest za dużą kwotą") +
           " !\nPopraw  ...";
  return box + (f && f->decimals() == 0 ? "nie jest liczbą" : "nie jest kwotą") +
         " !\nPopraw  ...";
}

void DBEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // The box changes from the display text to the edit text where they differ. setText drops the
  // selection, so a full one is noted first and made again.
  if (db::Field* f = link_.field(); f && !isReadOnly() && f->editText() != f->displayText()) {
    // The edit text keeps a selection the form made (the box it opened in).
    const bool selected = !text().isEmpty() && selectedText() == text();
    setText(qs(f->editText()));
    if (selected) selectAll();
  }
  // Entered by the keyboard or by the program: the text is selected, so typing replaces it.
  if (event->reason() != Qt::MouseFocusReason && focusMovedWithinWindow(event->reason()))
    selectAll();
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The sign belongs to the typing in this box; a popup or another window leaves it up.
  if (focusMovedWithinWindow(event->reason())) hideTooLongSign();
  // An accepted text changes to its display form on leaving; a refused one stays, so that the user
  // can see and correct it.
  if (!pendingInvalid_) {
    if (db::Field* f = link_.field()) setText(qs(f->displayText()));
    return;
  }
  if (captionForMessages_.empty() || !focusMovedWithinWindow(event->reason())) return;
  // Said once the focus has settled on the control it went to, not inside the focus change.
  QTimer::singleShot(0, this, [this] {
    // By now the user may be back in the box, or a refresh may have cleared pendingInvalid_; in
    // both cases nothing is said.
    if (!hasFocus()) checkValue();
  });
}

// ---- DBLabel ----

DBLabel::DBLabel(QWidget* parent) : QLabel(parent), link_([this] { refresh(); }) {}

void DBLabel::bind(db::DataSource* source, const std::string& fieldName) {
  link_.readOnly = true;
  link_.bind(source, fieldName);
}

void DBLabel::refresh() {
  db::Field* f = link_.field();
  // textOf, when set, makes the text from the data set instead of the field, yet without a bound
  // field the label stays empty.
  setText(!f ? QString() : textOf ? qs(textOf(f->dataSet())) : qs(f->displayText()));
}

// ---- DBCheckBox ----

DBCheckBox::DBCheckBox(const std::string& caption, QWidget* parent)
    : QCheckBox(qs(caption), parent), link_([this] { refresh(); }) {
  connect(this, &QCheckBox::clicked, this, &DBCheckBox::userClicked);
}

void DBCheckBox::setValues(const std::string& checked, const std::string& unchecked) {
  checkedValue_ = checked;
  uncheckedValue_ = unchecked;
  refresh();
}

void DBCheckBox::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

// Any value but the checked one shows as off, a null logical included; texts are compared without
// case or outer spaces. setChecked sends no clicked signal, so showing a value does not write it.
void DBCheckBox::refresh() {
  db::Field* f = link_.field();
  bool on = false;
  if (f) {
    if (f->type() == db::FieldType::Logical) {
      on = !f->isNull() && f->asBoolean();
    } else {
      on = core::equalsIgnoreCase(core::trim(f->asString()), core::trim(checkedValue_));
    }
  }
  setChecked(on);
}

void DBCheckBox::userClicked(bool checked) {
  bool ok = link_.write([&](db::Field& f) {
    if (f.type() == db::FieldType::Logical) {
      f.setAsBoolean(checked);
    } else {
      f.setAsString(checked ? checkedValue_ : uncheckedValue_);
    }
  });
  if (!ok) refresh();
}

// ---- DBRadioGroup ----

DBRadioGroup::DBRadioGroup(const std::string& caption, QWidget* parent)
    : QGroupBox(qs(caption), parent), link_([this] { refresh(); }), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
}

// Deletes the old buttons, so it must not be called from a signal of one of them.
void DBRadioGroup::setItems(const std::vector<std::string>& captions,
                            const std::vector<std::string>& values, int columns) {
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  delete layout();
  captions_ = captions;
  values_ = values;
  auto* grid = new QGridLayout(this);
  // Rounded up and filled column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, so
  // the item with index 3 opens the second column.
  int rows = columns > 0 ? int((captions.size() + columns - 1) / columns) : int(captions.size());
  for (int i = 0; i < int(captions.size()); ++i) {
    auto* button = new QRadioButton(qs(captions[i]), this);
    button->installEventFilter(this);
    group_->addButton(button, i);
    // Connected before any form's own handler of the item, so that a handler reads the field
    // already written, whether the item was clicked, chosen by Space or by an arrow.
    connect(button, &QAbstractButton::clicked, this, [this, i] { userChose(i); });
    grid->addWidget(button, rows > 0 ? i % rows : i, rows > 0 ? i / rows : 0);
  }
  refresh();
}

void DBRadioGroup::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

std::string DBRadioGroup::valueOf(int index) const {
  // An item without a value of its own stores its caption: captions A, B with the single value 1
  // give 1 and B. The index must not be negative.
  if (index < int(values_.size())) return values_[index];
  return index < int(captions_.size()) ? captions_[index] : std::string();
}

int DBRadioGroup::itemIndex() const {
  return group_->checkedId();
}

QAbstractButton* DBRadioGroup::item(int index) const {
  return group_->button(index);
}

// setItems must have made the grid and the item before. The empty column after the control takes
// the spare width, which keeps the control close to its item.
void DBRadioGroup::placeBeside(int index, QWidget* control) {
  auto* grid = static_cast<QGridLayout*>(layout());
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(item(index)), &row, &column, &rows, &columns);
  grid->addWidget(control, row, column + 1, Qt::AlignLeft);
  grid->setColumnStretch(column + 2, 1);
}

void DBRadioGroup::refresh() {
  db::Field* f = link_.field();
  int found = -1;
  if (f) {
    std::string value = core::trim(f->asString());
    for (int i = 0; i < int(captions_.size()); ++i)
      if (core::trim(valueOf(i)) == value) {
        found = i;
        break;
      }
  }
  // No item for the value: none is checked.
  group_->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is off for the
  // loop. setChecked sends no clicked signal, so userChose does not run.
  for (QAbstractButton* b : group_->buttons()) b->setChecked(group_->id(b) == found);
  group_->setExclusive(true);
  keepTabStop();
}

// Leaves one button for Tab to stop at, the checked one or else the first; the others take the
// focus by a click. It has to run again whenever the checked item changes.
void DBRadioGroup::keepTabStop() {
  const QList<QAbstractButton*> buttons = group_->buttons();
  QAbstractButton* stop = group_->checkedButton();
  if (!stop && !buttons.isEmpty()) stop = buttons.first();
  for (QAbstractButton* b : buttons)
    b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool DBRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  int step = 0;
  if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
  auto* from = qobject_cast<QAbstractButton*>(watched);
  // The keypad's arrows (Num Lock off) step as the others do.
  if (step == 0 || !from || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QGroupBox::eventFilter(watched, event);
  // An arrow selects the next enabled item in the items' order, round the group.
  const QList<QAbstractButton*> buttons = group_->buttons();
  const int count = int(buttons.size());
  int index = int(buttons.indexOf(from));
  for (int n = 1; n < count; ++n) {
    // Adding count keeps the position from going negative: from item 0 of 4 with step -1 it is (-1
    // + 4) % 4 = 3, the last item. As n stays below count, the search ends before the starting
    // item.
    QAbstractButton* next = buttons.at(((index + step * n) % count + count) % count);
    if (!next->isEnabled()) continue;
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // click sends clicked as the mouse does, so userChose writes the field; setChecked would
    // change only the mark.
    next->click();
    break;
  }
  return true;
}

void DBRadioGroup::userChose(int index) {
  std::string value = valueOf(index);
  if (!link_.write([&](db::Field& f) { f.setAsString(value); })) refresh();
  keepTabStop();
}

// ---- DBComboBox ----

DBComboBox::DBComboBox(QWidget* parent, bool editableText)
    : QComboBox(parent), link_([this] { refresh(); }) {
  setEditable(editableText);
  // activated comes from the user's choice and not from setCurrentIndex, so refresh can change the
  // selection without writing.
  connect(this, &QComboBox::activated, this, [this](int index) { write(itemText(index)); });
  if (editableText) connect(lineEdit(), &QLineEdit::textEdited, this, &DBComboBox::write);
}

void DBComboBox::setItems(const std::vector<std::string>& items) {
  clear();
  for (const auto& item : items) addItem(qs(item));
  refresh();
}

void DBComboBox::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

void DBComboBox::refresh() {
  db::Field* f = link_.field();
  QString value = f ? qs(f->asString()) : QString();
  if (isEditable()) {
    setEditText(value);
    if (f && f->type() == db::FieldType::Character) lineEdit()->setMaxLength(f->width());
  } else {
    // findText wants the exact text, case included; a value not in the list gives -1 and nothing
    // is chosen.
    setCurrentIndex(findText(value));
  }
}

void DBComboBox::write(const QString& text) {
  std::string value = ss(text);
  // In an editable box this runs at each keystroke, and a refused text gives way at once to the
  // field's value.
  if (!link_.write([&](db::Field& f) { setTypedText(f, value); })) refresh();
}

// ---- DBLookupComboBox ----

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), link_([this] { refresh(); }) {
  connect(this, &QComboBox::activated, this, &DBLookupComboBox::userChose);
}

DBLookupComboBox::~DBLookupComboBox() {
  if (listSet_) listSet_->removeListener(this);
}

void DBLookupComboBox::setListSource(db::DataSource* source, const std::string& keyField,
                                     const std::string& listField) {
  if (listSet_) listSet_->removeListener(this);
  listSource_ = source;
  // The data set is taken from the source here only, so one given to the source later needs
  // another call.
  listSet_ = source ? source->dataSet : nullptr;
  if (listSet_) listSet_->addListener(this);
  keyField_ = keyField;
  listField_ = listField;
  reloadList();
}

// Forgetting the dying set keeps the destructor and setListSource from calling removeListener on
// it. The items stay usable, as texts and keys are copies.
void DBLookupComboBox::dataSetDestroyed(db::DataSet& set) {
  if (&set == listSet_) listSet_ = nullptr;
}

void DBLookupComboBox::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

// Fills the item texts and keys_ side by side, so that an item's index is also its key's index;
// the two must change together. An absent or closed set leaves both empty.
void DBLookupComboBox::reloadList() {
  if (loading_) return;
  // A notice that the walk itself sets off is dropped here and in refresh; the refresh at the end
  // makes up for it.
  loading_ = true;
  clear();
  keys_.clear();
  db::DataSet* set = listSet_;
  // A list set being edited is not walked (moving would post its edit); it is read again
  // when it notifies after the post.
  if (set && set->active() && set->state() == db::DataSetState::Browse) {
    db::Field* key = set->findField(keyField_);
    db::Field* shown = set->findField(listField_);
    if (key && shown) {
      // The list set's own controls and hooks must not see this walk through its rows.
      db::Bookmark here = set->bookmark();
      auto scroll = std::move(set->afterScroll);
      set->afterScroll = nullptr;
      set->disableControls();
      for (set->first(); !set->eof(); set->next()) {
        keys_.push_back(core::trim(key->asString()));
        addItem(qs(shown->displayText()));
      }
      if (here != 0) set->gotoBookmark(here);
      // The hook is given back only after the return to the old row, so it misses that jump too;
      // the controls wake last.
      set->afterScroll = std::move(scroll);
      set->enableControls();
    }
  }
  loading_ = false;
  refresh();
}

std::string DBLookupComboBox::keyValue() const {
  int i = currentIndex();
  return i >= 0 && i < int(keys_.size()) ? keys_[i] : std::string();
}

void DBLookupComboBox::refresh() {
  if (loading_) return;
  db::Field* f = link_.field();
  int found = -1;
  if (f) {
    std::string value = core::trim(f->asString());
    for (int i = 0; i < int(keys_.size()); ++i)
      if (keys_[i] == value) {
        found = i;
        break;
      }
  }
  setCurrentIndex(found);
}

void DBLookupComboBox::userChose(int index) {
  if (index < 0 || index >= int(keys_.size())) return;
  std::string key = keys_[index];
  if (!link_.write([&](db::Field& f) { f.setAsString(key); })) refresh();
}

// ---- DBMemo ----

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_([this] { refresh(); }) {
  // textChanged is sent for setPlainText as well, so the program's own changes of the text are
  // made with loading_ set.
  connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::changed);
}

void DBMemo::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

void DBMemo::refresh() {
  db::Field* f = link_.field();
  loading_ = true;
  setPlainText(f ? qs(f->asString()) : QString());
  loading_ = false;
}

void DBMemo::changed() {
  if (loading_) return;
  db::Field* f = link_.field();
  if (!f) return;
  QString text = toPlainText();
  if (isTextField(*f) && text.size() > f->width()) {
    // The field holds at most its width: the text is cut as typing past it would be.
    loading_ = true;
    text.truncate(f->width());
    setPlainText(text);
    // setPlainText puts the cursor at the start, where further typing would land before the text.
    moveCursor(QTextCursor::End);
    loading_ = false;
  }
  std::string value = ss(text);
  if (!link_.write([&](db::Field& fld) { fld.setAsString(value); })) refresh();
}

// ---- DBDateEdit ----

DBDateEdit::DBDateEdit(QWidget* parent)
    : QWidget(parent),
      link_([this] { refresh(); }),
      edit_(new QLineEdit(this)),
      button_(new QToolButton(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(edit_, 1);
  row->addWidget(button_);
  edit_->setMaxLength(10);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance("00-00-00000") + 12);
  QIcon icon = themeIcon(icons::kCalendar);
  if (icon.isNull()) {
    button_->setText("...");
  } else {
    button_->setIcon(icon);
  }
  button_->setToolTip("Kalendarz");
  // A click on the button leaves the focus in the box; losing it would send editingFinished, and
  // finished would drop a half-typed text.
  button_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit_);
  connect(edit_, &QLineEdit::textEdited, this, &DBDateEdit::edited);
  connect(edit_, &QLineEdit::editingFinished, this, &DBDateEdit::finished);
  connect(button_, &QToolButton::clicked, this, &DBDateEdit::openCalendar);
}

void DBDateEdit::bind(db::DataSource* source, const std::string& fieldName) {
  link_.bind(source, fieldName);
}

core::Date DBDateEdit::date() const {
  try {
    return core::Date::parse(ss(edit_->text()));
  } catch (const core::DateError&) {
    return {};
  }
}

void DBDateEdit::refresh() {
  db::Field* f = link_.field();
  pendingInvalid_ = false;
  edit_->setText(f ? qs(f->asString()) : QString());
}

bool DBDateEdit::writeText(const QString& text) {
  std::string value = core::trim(typedDateText(ss(text)));
  // Only a whole date (four-digit year) or an empty box is written; "31-12-20" is half-typed.
  static const QRegularExpression whole("^\\d{1,2}-\\d{1,2}-\\d{4}$");
  // Both checks come before the field is touched, and a throw refuses the text.
  return link_.write([&](db::Field& f) {
    if (!value.empty() && !whole.match(qs(value)).hasMatch())
      throw std::invalid_argument("half-typed date");
    // An empty text skips the pattern and clears a Date field. A field of another type gets the
    // date as toString writes it, so a typed "1-2-2024" is stored with both zeros, as 01-02-2024.
    core::Date d = core::Date::parse(value);  // throws on an impossible date
    if (f.type() == db::FieldType::Date) {
      if (d.isEmpty()) {
        f.clear();
      } else {
        f.setAsDate(d);
      }
    } else {
      f.setAsString(d.toString());
    }
  });
}

void DBDateEdit::edited(const QString& text) {
  if (!link_.field() || link_.readOnly) {
    refresh();
    return;
  }
  pendingInvalid_ = !writeText(text);
}

// Unlike DBEdit, this box does not keep a refused text once editing ends, so pendingInvalid_ is
// cleared here by refresh.
void DBDateEdit::finished() {
  // A refused text gives the field's date back; digits taken as a date show with their dashes.
  if (pendingInvalid_ || !edit_->text().contains('-')) refresh();
}

void DBDateEdit::openCalendar() {
  if (link_.readOnly) return;
  // Built at the first opening and then reused, so the calendar's signals are connected once.
  if (!popup_) {
    popup_ = new QWidget(this, Qt::Popup);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setGridVisible(true);
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { pickDate(fromQDate(d)); });
    connect(calendar_, &QCalendarWidget::activated, this,
            [this](const QDate& d) { pickDate(fromQDate(d)); });
  }
  core::Date current = date();
  calendar_->setSelectedDate(toQDate(current.isEmpty() ? core::Date::today() : current));
  popup_->adjustSize();
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  calendar_->setFocus();
}

bool DBDateEdit::calendarOpen() const {
  return popup_ && popup_->isVisible();
}

void DBDateEdit::pickDate(core::Date date) {
  if (popup_) popup_->hide();
  QString text = qs(date.toString());
  // setText does not send textEdited, so the date is written directly, and the box shows it only
  // if the write succeeded.
  if (writeText(text)) {
    edit_->setText(text);
    pendingInvalid_ = false;
  }
  edit_->setFocus();
}

}  // namespace ui
