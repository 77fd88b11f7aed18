#include "invoicing/formularze.h"

#include <QToolButton>
#include <memory>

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
  // The dialog is created at start-up; a command run without it (tests) makes one for the call.
  std::unique_ptr<TSzukaj_Kalendarz> wlasny;
  TSzukaj_Kalendarz* kalendarz = Szukaj_Kalendarz;
  if (!kalendarz) {
    wlasny = std::make_unique<TSzukaj_Kalendarz>();
    kalendarz = wlasny.get();
  }
  kalendarz->ustawDate(tabela.fieldByName(pole).asDate());
  if (kalendarz->showModal() != ui::mrOk) return false;
  if (tabela.state() == db::DataSetState::Browse) tabela.edit();
  tabela.fieldByName(pole).setAsDate(kalendarz->podajDate());
  return true;
}

void kalendarzWspolny(ui::DBDateEdit* data, db::DataSet& tabela, const std::string& pole) {
  // The box's own popup gives way to the shared dialog.
  QObject::disconnect(data->button(), &QToolButton::clicked, data, nullptr);
  data->button()->setToolTip(ui::qs("Kalendarz"));
  QObject::connect(data->button(), &QToolButton::clicked, data, [data, &tabela, pole] {
    if (tabela.active()) wybierzDateKalendarzem(tabela, pole);
    data->edit()->setFocus();
  });
}
