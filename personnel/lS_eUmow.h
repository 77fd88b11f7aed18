#pragma once
// TOknoEdycjiUmowyOPrace: the employment contract's editor, two pages of the contract's
// points; a new contract starts from the person file and the payer settings.
#include "personnel/lS_eDoku.h"

class TOknoEdycjiUmowyOPrace : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  explicit TOknoEdycjiUmowyOPrace(QWidget* rodzic = nullptr);

 protected:
  void wypelnijNowy(db::Table& dokument) override;
  bool validate() override;
};
