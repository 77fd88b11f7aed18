#pragma once
// The data-aware grid: a table view over the rows of a data set, its current row kept in
// step with the data set's cursor both ways.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dbase/dataset.h"

namespace ui {

struct GridColumn {
  std::string field;
  std::string title;
  int width = 0;  // pixels; 0: fitted to the title and the field's width
  bool readOnly = false;
  // The text shown for the current row in place of the field's display text.
  std::function<std::string(db::DataSet&)> text = {};
  // The colour of the column's cells as 0xRRGGBB; 0 keeps the grid's own.
  unsigned color = 0;
};

// The rows of a data set as the grid shows them. It reads the rows once and then follows
// the data set's notifications; it never moves the cursor behind the data set's back except
// while reading the rows with the controls disabled.
class DataSetModel : public QAbstractTableModel, public db::DataSetListener {
  Q_OBJECT
 public:
  explicit DataSetModel(QObject* parent = nullptr);
  ~DataSetModel() override;

  void setDataSource(db::DataSource* source);
  db::DataSet* dataSet() const { return set_; }
  void setColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& columns() const { return columns_; }
  void setReadOnly(bool on) { readOnly_ = on; }
  bool readOnly() const { return readOnly_; }

  // Row of the data set's current record, -1 when none.
  int currentRow() const;
  // Moves the data set's cursor to a row (posting a pending edit first).
  void moveTo(int row);
  // Reads every row again.
  void reload();
  // Column whose field is the key of the table's active index (-1 when none).
  int markedColumn() const { return markedColumn_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Emitted when the data set's cursor moved to another row (or the rows changed).
  Q_SIGNAL void cursorMoved(int row);

 private:
  void dataSetChanged(db::DataSet&) override;
  void recordChanged(db::DataSet&, const db::Field*) override;
  void stateChanged(db::DataSet&) override;
  void dataSetDestroyed(db::DataSet&) override;
  void follow();
  std::vector<QString> currentTexts() const;
  void updateMarkedColumn();
  bool isNumeric(int column) const;

  db::DataSource* source_ = nullptr;
  db::DataSet* set_ = nullptr;
  std::vector<GridColumn> columns_;
  std::vector<db::Bookmark> rows_;
  std::unordered_map<db::Bookmark, int> rowOf_;
  std::vector<std::vector<QString>> texts_;
  std::vector<bool> numeric_;
  std::string signature_;
  int markedColumn_ = -1;
  bool readOnly_ = true;
  bool busy_ = false;
  bool editSeen_ = false;
};

class DBGrid : public QTableView {
  Q_OBJECT
 public:
  explicit DBGrid(QWidget* parent = nullptr);
  void setDataSource(db::DataSource* source);
  void setColumns(std::vector<GridColumn> columns);
  void setGridReadOnly(bool on);
  DataSetModel& gridModel() { return *model_; }
  db::DataSet* dataSet() const { return model_->dataSet(); }
  // Title of a column as shown (the active index's column is marked).
  std::string columnTitle(int column) const;
  int markedColumn() const { return model_->markedColumn(); }
  // Rows of one page: the grid's height / 20, rounded, from 0 to 255.
  int pageRows() const;

  // Key hooks: a letter or digit (given upper-cased), Enter, Backspace or Delete, and keys
  // given with addKey (F3, F4, F5, ...). A hook that is set consumes its key.
  std::function<void(const std::string& character)> onCharacter;
  std::function<void()> onEnter;
  // Enter on a row chooses it (a picker's grid): Enter in its form's search box then chooses
  // the row the search stands on, instead of only moving the focus here.
  bool enterChooses = false;
  std::function<void()> onDeleteCharacter;
  void addKey(int key, std::function<void()> action);
  bool hasKey(int key) const { return keys_.count(key) > 0; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void followCursor(int row);
  DataSetModel* model_;
  std::map<int, std::function<void()>> keys_;
  bool following_ = false;
};

// While it lives: the grid does not repaint and the data set's controls do not follow the
// cursor (a search walks through many rows); both resume, once, at the end.
class GridUpdateSuspender {
 public:
  explicit GridUpdateSuspender(DBGrid& grid);
  ~GridUpdateSuspender();
  GridUpdateSuspender(const GridUpdateSuspender&) = delete;
  GridUpdateSuspender& operator=(const GridUpdateSuspender&) = delete;

 private:
  DBGrid& grid_;
  db::DataSet* set_;
};

}  // namespace ui
