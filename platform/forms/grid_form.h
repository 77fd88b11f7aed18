#pragma once
// The pattern every grid form shares: six navigation buttons, the command buttons (new,
// edit, delete, print, ...), the incremental search box that shows " KONIEC TABELI" when
// nothing further matches, and the confirmation before a deletion. A grid form owns one and
// places its bars in its own layout.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/modal_result.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace ui {

class DBGrid;
class Form;

enum class Navigation { First, PageBack, Prior, Next, PageForward, Last };

class GridFormPattern : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kEndOfTable = " KONIEC TABELI";

  GridFormPattern(Form& form, DBGrid& grid);

  // The bar of the six navigation buttons (KlawFirst, KlawMoveFirst, KlawPrior, KlawNext,
  // KlawMoveLast, KlawLast), created on first use.
  QWidget* navigationBar();
  QToolButton* navigationButton(Navigation which);
  void navigate(Navigation which);
  // Rows of a page, from the grid's height.
  int pageRows() const;

  // The search bar: the caption and the box (at most `maxLength` characters).
  QWidget* searchBar(const std::string& caption, int maxLength = 20);
  QLineEdit* searchBox() const { return searchBox_; }
  // Whether the data set's current row matches the search text.
  using Matcher = std::function<bool(db::DataSet&, const std::string& text)>;
  void setMatcher(Matcher matcher) { matcher_ = std::move(matcher); }
  // From the first row (Enter) or from the row after the current one (space); nothing while
  // the box holds only blanks. Without a match the box shows " KONIEC TABELI".
  void search(bool fromFirst);
  void clearSearch();

  // A command button on the command bar; `key` (F3, F4, ...) presses it from the grid; a
  // command that needs a row does nothing while the data set is empty. A "Nowy" command
  // given no key takes F4 unless an earlier key of the grid holds it.
  QPushButton* addCommand(const std::string& name, const std::string& caption,
                          const std::string& iconName, std::function<void()> action, int key = 0,
                          bool needsRow = true);
  // The command buttons, in the order added.
  std::vector<QPushButton*> commandButtons() const;
  QWidget* commandBar();
  // Runs a command as its button does.
  void runCommand(const std::string& name);

  // The question before a deletion ("Potwierdzenie", Yes/No, with the default the form's
  // command gives); true on Yes.
  bool confirmDelete(const std::string& question, int defaultButton);

  DBGrid& grid() { return grid_; }
  db::DataSet* dataSet() const;

 private:
  void typeIntoSearch(const std::string& character);
  void removeLastSearchCharacter();
  bool eventFilter(QObject* watched, QEvent* event) override;

  Form& form_;
  DBGrid& grid_;
  QWidget* navigationBar_ = nullptr;
  std::vector<QToolButton*> navigationButtons_;
  QWidget* searchBar_ = nullptr;
  QLabel* searchCaption_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QWidget* commandBar_ = nullptr;
  struct Command {
    std::string name;
    QPushButton* button;
    std::function<void()> run;
  };
  std::vector<Command> commands_;
  Matcher matcher_;
};

}  // namespace ui
