/*
 * Turns screen and window sizes into whole scale factors, panel widths and tool bar growth.
 */
#include "app/ekran.h"

#include <cmath>

namespace {
int zaokraglij(double x) {
  return int(std::nearbyint(x));
}  // the default mode: halves to even
}  // namespace

bool ekranWystarczajacy(int szerokoscEkranu) {
  return szerokoscEkranu >= 1024;
}

DopasowanieOkna dopasowanieOkna(int szerokosc, int wysokosc) {
  DopasowanieOkna d;
  d.h = zaokraglij(wysokosc / 768.0);
  // Width 1920 gives 1.875, so w is 2 and the panels become 440 and 1280.
  d.w = zaokraglij(szerokosc / 1024.0);
  d.szerokoscPanelu0 = d.w * 220;
  d.szerokoscPanelu1 = d.w * 640;
  return d;
}

int poszerzeniePaskow(int szerokoscPanelu, int sumaSzerokosciPaskow) {
  return zaokraglij((szerokoscPanelu - sumaSzerokosciPaskow) / 5.0);
}
