#pragma once
// TOknoEdycjiAnksuDoUmowyOPrace: the annex's editor; a new annex starts from the contract
// date the documents table found (`parametrOkna`).
#include "personnel/lS_eDoku.h"

class TOknoEdycjiAnksuDoUmowyOPrace : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  explicit TOknoEdycjiAnksuDoUmowyOPrace(QWidget* rodzic = nullptr);

 protected:
  void wypelnijNowy(db::Table& dokument) override;
  bool validate() override;
};
