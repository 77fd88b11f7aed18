/*
 * Builds a framed pair of radio buttons, in a row or a column, and returns the frame with the
 * button group that makes the two exclusive.
 */
#include "platform/forms/print_target.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/forms/qt_text.h"

namespace ui {

PrintTargetChoice makePrintTargetChoice(QWidget* owner, Qt::Orientation orientation) {
  PrintTargetChoice c;
  c.box = new QGroupBox(owner);
  auto* layout = new QBoxLayout(
      orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, c.box);
  if (orientation == Qt::Horizontal) layout->setContentsMargins(4, 0, 4, 0);
  c.group = new QButtonGroup(owner);
  const char* captions[2] = {"drukarka", "plik graficzny"};
  const char* names[2] = {"drukarka", "plikGraficzny"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(qs(captions[i]), c.box);
    r->setObjectName(names[i]);
    // The loop index becomes the id, so both arrays must keep the order that checkedId() reports.
    c.group->addButton(r, i);
    layout->addWidget(r);
  }
  c.group->button(0)->setChecked(true);
  return c;
}

}  // namespace ui
