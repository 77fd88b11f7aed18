/*
 * Shows the records of a data set as rows of a table view and keeps the view's current row and the
 * set's cursor on the same record. The model reads the bookmark and cell texts of the records in
 * one pass, so painting never has to move the cursor. Notifications from the set lead to a full
 * reread or to the refresh of one row, and cursorMoved then tells the grid which row to select. In
 * the other direction a selection made in the grid goes through moveTo, which posts a pending edit
 * before it moves. busy_ and following_ keep the two directions from setting each other off.
 */
#include "platform/forms/db_grid.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/forms/typed_text.h"

namespace ui {

namespace {

// What decides the order and the rows shown: when it changes the rows are read again.
std::string viewSignature(db::DataSet& set) {
  // A filter that is switched off counts as no filter, so changing its text then causes no reread.
  // With filter "A" and index "B" the result is "A\nB".
  std::string signature = set.filtered() ? set.filter() : std::string();
  if (auto* table = dynamic_cast<db::Table*>(&set)) signature += "\n" + table->indexName();
  return signature;
}

}  // namespace

// ---- DataSetModel ----

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// set_ is null once dataSetDestroyed has run, so a destroyed set is not called here.
DataSetModel::~DataSetModel() {
  if (set_) set_->removeListener(this);
}

void DataSetModel::setDataSource(db::DataSource* source) {
  if (set_) set_->removeListener(this);
  source_ = source;
  set_ = source ? source->dataSet : nullptr;
  if (set_) set_->addListener(this);
  reload();
}

// The stored texts are laid out one per column, so new columns need all rows read again.
void DataSetModel::setColumns(std::vector<GridColumn> columns) {
  columns_ = std::move(columns);
  reload();
}

// set_ is cleared before the reset begins, so that nothing the views ask for during it reaches the
// dying set.
void DataSetModel::dataSetDestroyed(db::DataSet& set) {
  if (&set != set_) return;
  set_ = nullptr;
  beginResetModel();
  rows_.clear();
  rowOf_.clear();
  texts_.clear();
  endResetModel();
}

// Reads the record under the cursor, so set_ must not be null and must stand on the wanted row. A
// column's own text function wins over its field, and an unknown field gives an empty text, so
// positions always match columns_.
std::vector<QString> DataSetModel::currentTexts() const {
  std::vector<QString> texts;
  texts.reserve(columns_.size());
  for (const auto& column : columns_) {
    db::Field* f = set_->findField(column.field);
    texts.push_back(column.text ? qs(column.text(*set_)) : f ? qs(f->displayText()) : QString());
  }
  return texts;
}

bool DataSetModel::isNumeric(int column) const {
  return column < int(numeric_.size()) && numeric_[column];
}

// Finds the column whose field the active index sorts by. It stays -1 for a set that is no table,
// a closed table or an empty index name. If two columns show that field, the last one is marked.
void DataSetModel::updateMarkedColumn() {
  markedColumn_ = -1;
  auto* table = dynamic_cast<db::Table*>(set_);
  if (!table || !table->active() || table->indexName().empty()) return;
  for (const auto& index : table->indexDefs()) {
    if (!core::equalsIgnoreCase(index.name, table->indexName())) continue;
    for (int c = 0; c < int(columns_.size()); ++c)
      if (core::equalsIgnoreCase(columns_[c].field, index.field)) markedColumn_ = c;
  }
}

// Rows are read only from an active set in Browse state; otherwise the model ends up empty. busy_
// turns away the calls that the cursor's own movement here would cause.
void DataSetModel::reload() {
  if (busy_) return;
  beginResetModel();
  rows_.clear();
  rowOf_.clear();
  texts_.clear();
  numeric_.assign(columns_.size(), false);
  if (set_ && set_->active() && set_->state() == db::DataSetState::Browse) {
    for (int c = 0; c < int(columns_.size()); ++c) {
      db::Field* f = set_->findField(columns_[c].field);
      numeric_[c] = f && (f->type() == db::FieldType::Numeric || f->type() == db::FieldType::Float);
    }
    signature_ = viewSignature(*set_);
    editSeen_ = false;
    busy_ = true;
    db::Bookmark here = set_->bookmark();
    // Reading the rows is not a scroll of the user's: the data set's hooks and its other
    // controls do not see it.
    auto scroll = std::move(set_->afterScroll);
    // A moved-from hook may still hold its target, so it is cleared explicitly.
    set_->afterScroll = nullptr;
    set_->disableControls();
    try {
      for (set_->first(); !set_->eof(); set_->next()) {
        // The size is taken before the push, so the third record read maps to row 2.
        rowOf_[set_->bookmark()] = int(rows_.size());
        rows_.push_back(set_->bookmark());
        texts_.push_back(currentTexts());
      }
      if (here != 0) set_->gotoBookmark(here);
    } catch (const db::Error& e) {
      // What was suspended is restored before the failure is shown. Rows read up to the error stay
      // in the model.
      set_->afterScroll = std::move(scroll);
      set_->enableControls();
      busy_ = false;
      endResetModel();
      // The retry text only for a table another workstation holds; damage or a full disk is
      // named as it is.
      showFailure(e, openFailedText(tableFileName(*set_)));
      return;
    }
    set_->afterScroll = std::move(scroll);
    set_->enableControls();
    busy_ = false;
  }
  updateMarkedColumn();
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, 0, std::max(0, int(columns_.size()) - 1));
  // Sent after the reset has ended, because a reset makes the view lose its current index and the
  // grid must select the row again.
  emit cursorMoved(currentRow());
}

// Gives -1 also when the cursor stands on a record that was not among those last read.
int DataSetModel::currentRow() const {
  if (!set_ || !set_->active()) return -1;
  auto it = rowOf_.find(set_->bookmark());
  return it == rowOf_.end() ? -1 : it->second;
}

// Chooses between a full reread and the refresh of one row. During an edit or insert it only notes
// the fact, so the first call back in Browse state rereads everything.
void DataSetModel::follow() {
  if (busy_ || !set_) return;
  if (!set_->active()) {
    if (!rows_.empty()) reload();
    return;
  }
  if (set_->state() != db::DataSetState::Browse) {
    editSeen_ = true;
    return;
  }
  int row = currentRow();
  // After an edit the row may have moved in the index order, so the rows are read again.
  bool sameRows = !editSeen_ && int(rows_.size()) == set_->recordCount() &&
                  (row >= 0 || rows_.empty()) && signature_ == viewSignature(*set_);
  if (!sameRows) {
    reload();
    return;
  }
  if (row >= 0) {
    auto texts = currentTexts();
    // Comparing first avoids a repaint on plain cursor moves, yet still picks up values that
    // changed without an edit being noted.
    if (texts != texts_[row]) {
      texts_[row] = std::move(texts);
      emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
    }
  }
  emit cursorMoved(row);
}

void DataSetModel::dataSetChanged(db::DataSet&) {
  follow();
}

void DataSetModel::recordChanged(db::DataSet&, const db::Field*) {
  if (busy_ || !set_ || !set_->active()) return;
  if (set_->state() != db::DataSetState::Browse) editSeen_ = true;
  // A record being inserted has no row yet; it appears with the reread that editSeen_ brings
  // about.
  if (set_->state() == db::DataSetState::Insert) return;
  int row = currentRow();
  if (row < 0) return;
  texts_[row] = currentTexts();
  emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

void DataSetModel::stateChanged(db::DataSet&) {
  // A post, a cancel or a close tells the rows through dataSetChanged once the cursor
  // stands where it will stay; here we only note that an edit began.
  if (set_ &&
      (set_->state() == db::DataSetState::Edit || set_->state() == db::DataSetState::Insert))
    editSeen_ = true;
}

void DataSetModel::moveTo(int row) {
  if (!set_ || !set_->active() || row < 0 || row >= int(rows_.size())) return;
  // Staying on the same row leaves a running edit open, so several cells of one record can be
  // changed before it is posted.
  if (row == currentRow()) return;
  if (set_->state() == db::DataSetState::Edit || set_->state() == db::DataSetState::Insert) {
    // Leaving an edited row posts it, as a grid does.
    try {
      set_->post();
    } catch (const db::Error&) {
      // A refused post drops the edit, and the move still goes ahead.
      set_->cancel();
      info(writeFailedText(tableFileName(*set_)));
    }
  }
  set_->gotoBookmark(rows_[row]);
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  // Checked against texts_, not rows_: a read that failed while fetching a record's texts leaves
  // rows_ one longer.
  if (!index.isValid() || index.row() >= int(texts_.size())) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return texts_[index.row()][index.column()];
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignVCenter |
                               (isNumeric(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
  // A colour of 0 means the view's own text colour.
  if (role == Qt::ForegroundRole && columns_[index.column()].color)
    return QColor::fromRgb(columns_[index.column()].color);
  return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size())) return {};
  bool marked = section == markedColumn_;
  if (role == Qt::DisplayRole)
    return qs(columns_[section].title) + (marked ? QString::fromUtf8(" ▼") : QString());
  if (role == Qt::FontRole && marked) {
    QFont font;
    font.setBold(true);
    return font;
  }
  if (role == Qt::ForegroundRole && marked) return QColor(0x0B, 0x1E, 0x80);
  return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && !readOnly_ && !columns_[index.column()].readOnly) f |= Qt::ItemIsEditable;
  return f;
}

// Fields belong to the current record, so the cursor moves to the row first. The value stays in
// the record buffer until a later move or another caller posts it, and the redraw is left to
// recordChanged.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !set_) return false;
  moveTo(index.row());
  db::Field* f = set_->findField(columns_[index.column()].field);
  if (!f) return false;
  try {
    if (set_->state() == db::DataSetState::Browse) set_->edit();
    setTypedText(*f, ss(value.toString()));
  } catch (const db::Error&) {
    return false;
  } catch (const std::invalid_argument&) {
    return false;
  }
  return true;
}

// ---- DBGrid ----

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // pageRows divides by this same height, so the two must change together.
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setFixedWidth(14);
  horizontalHeader()->setHighlightSections(false);
  setAlternatingRowColors(true);
  setWordWrap(false);
  connect(model_, &DataSetModel::cursorMoved, this, &DBGrid::followCursor);
}

void DBGrid::setDataSource(db::DataSource* source) {
  model_->setDataSource(source);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
  QFontMetrics metrics(font());
  // Handed over as a copy, since the widths below are still worked out from columns.
  model_->setColumns(columns);
  // A column's title reads in full also as the title of the order the grid is sorted by:
  // in bold, with its mark.
  QFont markedFont = horizontalHeader()->font();
  markedFont.setBold(true);
  const QFontMetrics header(markedFont);
  for (int c = 0; c < int(columns.size()); ++c) {
    int width = columns[c].width;
    int title = 0;
    const QStringList lines = qs(columns[c].title).split('\n');
    for (const QString& line : lines)
      title = std::max(title, header.horizontalAdvance(line.trimmed() + QString::fromUtf8(" ▼")));
    // Without a given width the field decides, at most 40 characters, or 10 when the set is closed
    // or lacks the field. A field 60 wide with 7-pixel characters gives 40 * 7 + 12 = 292, unless
    // the title needs more.
    if (width <= 0) {
      int chars = 10;
      if (db::DataSet* set = model_->dataSet(); set && set->active())
        if (db::Field* f = set->findField(columns[c].field)) chars = std::min(f->width(), 40);
      width = std::max(title, metrics.averageCharWidth() * chars) + 12;
    } else if (!qs(columns[c].title).trimmed().isEmpty()) {
      // A width the form gives never cuts the column's title: the header reads in full.
      width = std::max(width, title + 16);
    }
    setColumnWidth(c, width);
  }
}

void DBGrid::setGridReadOnly(bool on) {
  model_->setReadOnly(on);
  setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
}

std::string DBGrid::columnTitle(int column) const {
  return ss(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

// A height of 250 gives 12.5 and so 12 rows, while 270 gives 13.5 and so 14.
int DBGrid::pageRows() const {
  // Whole rows as a 20-pixel row counts them; rounding to even on .5 as the system rounds.
  int rows = int(std::nearbyint(height() / 20.0));
  return std::clamp(rows, 0, 255);
}

void DBGrid::addKey(int key, std::function<void()> action) {
  keys_[key] = std::move(action);
}

// Keys set by addKey come first and so hide the handlers below for the same key. Shift counts as
// plain; Ctrl or Alt combinations and keys during cell editing go to the table view.
void DBGrid::keyPressEvent(QKeyEvent* event) {
  bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (state() != QAbstractItemView::EditingState && plain) {
    if (auto it = keys_.find(event->key()); it != keys_.end()) {
      it->second();
      return;
    }
    int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && onEnter) {
      onEnter();
      return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && onDeleteCharacter) {
      onDeleteCharacter();
      return;
    }
    QString text = event->text();
    // Only a read-only grid hands characters on, since in an editable one typing opens the cell
    // editor.
    if (text.size() == 1 && text[0].isLetterOrNumber() && onCharacter && model_->readOnly()) {
      onCharacter(ss(text.toUpper()));
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Without the following_ check, a selection set by followCursor would be sent back to the data
  // set as a move.
  if (following_ || !current.isValid()) return;
  if (current.row() != model_->currentRow()) model_->moveTo(current.row());
}

void DBGrid::followCursor(int row) {
  following_ = true;
  if (row < 0) {
    selectionModel()->clearCurrentIndex();
    clearSelection();
  } else {
    // The user's column is kept, so following the cursor changes only the row.
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    QModelIndex target = model_->index(row, std::max(0, column));
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (updatesEnabled()) scrollTo(target);
  }
  following_ = false;
}

// The set is remembered, so the same one is enabled again even if the grid gets another source
// meanwhile. Both the grid and the set must outlive this object.
GridUpdateSuspender::GridUpdateSuspender(DBGrid& grid) : grid_(grid), set_(grid.dataSet()) {
  grid_.setUpdatesEnabled(false);
  if (set_) set_->disableControls();
}

GridUpdateSuspender::~GridUpdateSuspender() {
  // Controls come back before painting does, so whatever the set reports at this point reaches the
  // model before the grid is drawn.
  if (set_) set_->enableControls();
  grid_.setUpdatesEnabled(true);
}

}  // namespace ui
