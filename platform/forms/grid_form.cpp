/*
 * Wires a form's DBGrid to three bars built on demand: navigation, incremental search and
 * commands. Typing, Enter or a character deletion in the grid goes through the callbacks set in
 * the constructor to the search box, and search() then walks the data set and hands the focus back
 * to the grid. Each command keeps one run closure, shared by its button and runCommand(), while a
 * shortcut key in the grid presses the button. Content search needs both searchBar() and a
 * matcher; until then search() returns without moving the cursor.
 */
#include "platform/forms/grid_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/core/text.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace ui {

namespace {

struct NavigationSpec {
  Navigation which;
  const char* name;
  const char* icon;
  const char* hint;
};

// Keep the rows in the order of the Navigation enum: navigationButton() uses the enum value as an
// index into the buttons created from this table.
const NavigationSpec kNavigation[] = {
    {Navigation::First, "KlawFirst", icons::kFirst, "Pierwszy"},
    {Navigation::PageBack, "KlawMoveFirst", icons::kPageBack, "Strona wstecz"},
    {Navigation::Prior, "KlawPrior", icons::kPrior, "Poprzedni"},
    {Navigation::Next, "KlawNext", icons::kNext, "Następny"},
    {Navigation::PageForward, "KlawMoveLast", icons::kPageForward, "Strona dalej"},
    {Navigation::Last, "KlawLast", icons::kLast, "Ostatni"},
};

// "Nowy", "- Nowy", "&Nowy PIT-4": the command that adds a row.
bool isNewCommandCaption(const std::string& caption) {
  // Dropping '&', '-' and blanks lets one prefix test cover the variants: "&Nowy PIT-4" becomes
  // "NowyPIT4", which begins with "Nowy". The test is case-sensitive.
  std::string plain;
  for (char c : caption)
    if (c != '&' && c != '-' && c != ' ') plain += c;
  return plain.rfind("Nowy", 0) == 0;
}

}  // namespace

GridFormPattern::GridFormPattern(Form& form, DBGrid& grid)
    : QObject(&form), form_(form), grid_(grid) {
  grid_.onCharacter = [this](const std::string& c) { typeIntoSearch(c); };
  // search() returns early on a blank box or without a matcher, and the focus then stays in the
  // box for typing. Otherwise search() moves it back to the grid.
  grid_.onEnter = [this] {
    if (!searchBox_) return;
    searchBox_->setFocus();
    search(false);
  };
  grid_.onDeleteCharacter = [this] { removeLastSearchCharacter(); };
}

db::DataSet* GridFormPattern::dataSet() const {
  return grid_.dataSet();
}

QWidget* GridFormPattern::navigationBar() {
  if (navigationBar_) return navigationBar_;
  navigationBar_ = new QWidget(&form_);
  auto* row = new QHBoxLayout(navigationBar_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  for (const auto& spec : kNavigation) {
    auto* button = new QToolButton(navigationBar_);
    button->setObjectName(spec.name);
    QIcon icon = themeIcon(spec.icon);
    // A theme without the icon still gives a usable button, labelled with its hint.
    if (icon.isNull()) {
      button->setText(QString::fromUtf8(spec.hint));
    } else {
      button->setIcon(icon);
    }
    button->setIconSize(QSize(22, 22));
    button->setToolTip(QString::fromUtf8(spec.hint));
    // Without a focus policy the buttons take no focus on a click and are skipped by Tab.
    button->setFocusPolicy(Qt::NoFocus);
    Navigation which = spec.which;
    connect(button, &QToolButton::clicked, this, [this, which] { navigate(which); });
    row->addWidget(button);
    navigationButtons_.push_back(button);
  }
  return navigationBar_;
}

QToolButton* GridFormPattern::navigationButton(Navigation which) {
  // Builds the bar if needed, since the button list is empty before that.
  navigationBar();
  return navigationButtons_.at(static_cast<int>(which));
}

int GridFormPattern::pageRows() const {
  return grid_.pageRows();
}

// Moves the cursor only on an active data set, but the grid gets the focus either way. A page is
// as many rows as the grid shows now: with 15 of them, PageBack moves by -15.
void GridFormPattern::navigate(Navigation which) {
  db::DataSet* set = dataSet();
  if (set && set->active()) {
    switch (which) {
      case Navigation::First:
        set->first();
        break;
      case Navigation::PageBack:
        set->moveBy(-pageRows());
        break;
      case Navigation::Prior:
        set->prior();
        break;
      case Navigation::Next:
        set->next();
        break;
      case Navigation::PageForward:
        set->moveBy(pageRows());
        break;
      case Navigation::Last:
        set->last();
        break;
    }
  }
  grid_.setFocus();
}

// The widgets are created once; a later call returns the same bar with the new caption, length and
// width.
QWidget* GridFormPattern::searchBar(const std::string& caption, int maxLength) {
  if (!searchBar_) {
    searchBar_ = new QWidget(&form_);
    auto* row = new QHBoxLayout(searchBar_);
    row->setContentsMargins(0, 0, 0, 0);
    searchCaption_ = new QLabel(searchBar_);
    searchBox_ = new QLineEdit(searchBar_);
    searchBox_->setObjectName("Edit1");
    searchBox_->installEventFilter(this);
    searchCaption_->setBuddy(searchBox_);
    row->addWidget(searchCaption_);
    row->addWidget(searchBox_, 1);
  }
  searchCaption_->setText(qs(caption));
  searchBox_->setMaxLength(maxLength);
  // Half the width of maxLength letters 'W', plus 16 pixels. With a 12-pixel 'W' and 20 characters
  // that is 240 / 2 + 16 = 136.
  searchBox_->setMinimumWidth(
      searchBox_->fontMetrics().horizontalAdvance(QString(maxLength, 'W')) / 2 + 16);
  return searchBar_;
}

bool GridFormPattern::eventFilter(QObject* watched, QEvent* event) {
  // Enter and Space search only where the box searches by content; a picker's box types them.
  if (watched == searchBox_ && matcher_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      search(true);
      return true;
    }
    if (key->key() == Qt::Key_Space) {
      // Consuming the key keeps the blank out of the search text.
      search(false);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void GridFormPattern::search(bool fromFirst) {
  db::DataSet* set = dataSet();
  if (!searchBox_ || !set || !set->active() || !matcher_) return;
  std::string text = ss(searchBox_->text());
  // Only the test for blanks trims; the matcher receives the text as typed.
  if (core::trim(text).empty()) return;
  bool found = false;
  {
    GridUpdateSuspender suspended(grid_);
    if (fromFirst) {
      set->first();
    } else if (!set->eof()) {
      set->next();
    }
    for (; !set->eof(); set->next()) {
      if (matcher_(*set, text)) {
        found = true;
        break;
      }
    }
  }
  // The message replaces the search text, and the cursor is left at the end of the table.
  if (!found) searchBox_->setText(kEndOfTable);
  grid_.setFocus();
}

void GridFormPattern::clearSearch() {
  if (searchBox_) searchBox_->clear();
}

void GridFormPattern::typeIntoSearch(const std::string& character) {
  if (!searchBox_) return;
  // Starts a new search text instead of extending the old one. The focus moves to the box, so the
  // following characters are typed there directly.
  searchBox_->setText(qs(character));
  searchBox_->setFocus();
  // Puts the cursor after the character with nothing selected, so the next key adds to it and
  // doesn't overwrite it.
  searchBox_->end(false);
}

void GridFormPattern::removeLastSearchCharacter() {
  if (!searchBox_) return;
  QString text = searchBox_->text();
  text.chop(1);
  searchBox_->setText(text);
  searchBox_->setFocus();
  searchBox_->end(false);
}

QPushButton* GridFormPattern::addCommand(const std::string& name, const std::string& caption,
                                         const std::string& iconName, std::function<void()> action,
                                         int key, bool needsRow) {
  // Called for its effect: it makes sure commandBar_ exists before the button takes it as parent.
  commandBar();
  auto* button = new QPushButton(qs(caption), commandBar_);
  button->setObjectName(qs(name));
  // In a dialog, an auto-default button could be pressed by Enter meant for another widget.
  button->setAutoDefault(false);
  if (!iconName.empty()) {
    QIcon icon = themeIcon(iconName);
    if (!icon.isNull()) button->setIcon(icon);
  }
  auto run = [this, action = std::move(action), needsRow] {
    db::DataSet* set = dataSet();
    // Checked at each press, because the table may become empty or closed after the command was
    // added.
    if (needsRow && (!set || !set->active() || set->isEmpty())) return;
    runHandler(action);
  };
  connect(button, &QPushButton::clicked, this, run);
  // An explicit key wins. A "- Nowy" command with key 0 gets F4 only if the grid has no F4 handler
  // yet, so the first such command keeps it.
  if (!key && isNewCommandCaption(caption) && !grid_.hasKey(Qt::Key_F4)) key = Qt::Key_F4;
  if (key) grid_.addKey(key, [button] { pressFromKeyboard(*button); });
  static_cast<QHBoxLayout*>(commandBar_->layout())->addWidget(button);
  commands_.push_back({name, button, run});
  return button;
}

std::vector<QPushButton*> GridFormPattern::commandButtons() const {
  std::vector<QPushButton*> buttons;
  for (const auto& command : commands_) buttons.push_back(command.button);
  return buttons;
}

QWidget* GridFormPattern::commandBar() {
  if (!commandBar_) {
    commandBar_ = new QWidget(&form_);
    auto* row = new QHBoxLayout(commandBar_);
    row->setContentsMargins(0, 0, 0, 0);
  }
  return commandBar_;
}

void GridFormPattern::runCommand(const std::string& name) {
  // The first command with the name runs, under the same row check as its button; an unknown name
  // does nothing.
  for (auto& command : commands_)
    if (command.name == name) {
      command.run();
      return;
    }
}

bool GridFormPattern::confirmDelete(const std::string& question, int defaultButton) {
  // An answer other than mrYes counts as a refusal.
  bool yes = ask(question, defaultButton, kTitleConfirm) == mrYes;
  grid_.setFocus();
  return yes;
}

}  // namespace ui
