#pragma once
// The choice every printing form offers beside its print button: the printer ("drukarka",
// id 0, chosen at first) or picture files of the pages ("plik graficzny", id 1).
#include <Qt>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace ui {

struct PrintTargetChoice {
  QGroupBox* box = nullptr;       // holds the two radio buttons; the caller places it
  QButtonGroup* group = nullptr;  // checkedId() 1 for picture files
};

// The buttons are named "drukarka" and "plikGraficzny"; the group belongs to `owner`.
PrintTargetChoice makePrintTargetChoice(QWidget* owner, Qt::Orientation orientation);

}  // namespace ui
