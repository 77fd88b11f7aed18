/*
 * Builds push buttons and lets a date box's button open a modal calendar that writes the chosen
 * date into a dataset field, leaving the row unposted.
 */
#include "invoicing/formularze.h"

#include <QToolButton>

#include "app/xK_sKale.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/modal_result.h"
#include "platform/forms/qt_text.h"

QPushButton* przycisk(QWidget* rodzic, const std::string& napis, std::function<void()> akcja) {
  auto* b = new QPushButton(ui::qs(napis), rodzic);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

bool wybierzDateKalendarzem(db::DataSet& tabela, const std::string& pole) {
  core::Date wybrana;
  if (pokazKalendarz(tabela.fieldByName(pole).asDate(), wybrana) != ui::mrOk) return false;
  // A row already being edited or inserted keeps its pending changes; only a browsing dataset
  // needs the switch before the field is set.
  if (tabela.state() == db::DataSetState::Browse) tabela.edit();
  tabela.fieldByName(pole).setAsDate(wybrana);
  return true;
}

void kalendarzWspolny(ui::DBDateEdit* data, db::DataSet& tabela, const std::string& pole) {
  // The box's own popup gives way to the shared dialog.
  QObject::disconnect(data->button(), &QToolButton::clicked, data, nullptr);
  data->button()->setToolTip(ui::qs("Kalendarz"));
  // The dataset is captured by reference, so it must outlive the date box; the field name is
  // copied.
  QObject::connect(data->button(), &QToolButton::clicked, data, [data, &tabela, pole] {
    if (tabela.active()) wybierzDateKalendarzem(tabela, pole);
    data->edit()->setFocus();
  });
}
