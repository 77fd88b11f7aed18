#pragma once
// TOknoEdycjiOswiadczeniePit12: the PIT-12 statement's editor (see lS_ePit2).
#include "personnel/lS_ePit2.h"

class TOknoEdycjiOswiadczeniePit12 : public TOknoEdycjiOswiadczenia {
  Q_OBJECT
 public:
  explicit TOknoEdycjiOswiadczeniePit12(QWidget* rodzic = nullptr)
      : TOknoEdycjiOswiadczenia(true, rodzic) {}
};
