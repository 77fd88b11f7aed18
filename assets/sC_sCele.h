#pragma once
// TCelePrzejazu_Szukaj: the hint text picker: a filter by a fragment of the text, " Nowy" entering
// a new entry that becomes the current one.
#include "assets/wzor_tabeli_aut.h"

class TCelePrzejazu_Szukaj : public WyborTekstuAut {
  Q_OBJECT
 public:
  explicit TCelePrzejazu_Szukaj(QWidget* rodzic = nullptr);
};
