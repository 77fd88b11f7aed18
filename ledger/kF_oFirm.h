#pragma once
// TKonfiguracja_NazwaFirmy: the company's headings and the settings of printing, ledger and
// registers (KONFIG.DBF), and the settings shared by all companies (KONFDRUK.DBF). The caller
// opens both records exclusively and posts or cancels them.
#include "platform/forms/form.h"

class QPushButton;
class QTabWidget;

class TKonfiguracja_NazwaFirmy : public ui::Form {
  Q_OBJECT
 public:
  explicit TKonfiguracja_NazwaFirmy(QWidget* parent = nullptr);
  QTabWidget* Strony = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

 protected:
  void formActivate() override;
};
