#pragma once
// TTrasyPrzejazdow_Szukaj: the route picker: a filter by a fragment of the text, " Nowy" entering a
// new entry that becomes the current one.
#include "assets/wzor_tabeli_aut.h"

class TTrasyPrzejazdow_Szukaj : public WyborTekstuAut {
  Q_OBJECT
 public:
  explicit TTrasyPrzejazdow_Szukaj(QWidget* rodzic = nullptr);
};
