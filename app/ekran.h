#pragma once
// The screen the program needs and how the main window fits itself to the work area.

// False for a screen narrower than 1024 pixels: the program then shows its message and ends.
bool ekranWystarczajacy(int szerokoscEkranu);
inline constexpr const char* kKomunikatRozdzielczosci =
    "Ten program do poprawnej pracy potrzebuje rozdzielczości 1024 x 768";

// The scale factors of the work area: h = round(height / 768), w = round(width / 1024), halves
// to even; the status panels 0 and 1 are w times their designed widths 220 and 640.
struct DopasowanieOkna {
  int h = 1;
  int w = 1;
  int szerokoscPanelu0 = 220;
  int szerokoscPanelu1 = 640;
};
DopasowanieOkna dopasowanieOkna(int szerokosc, int wysokosc);

// How much each of the tool bars of a row is widened: round((panel width - sum of the bars'
// widths) / 5), halves to even.
int poszerzeniePaskow(int szerokoscPanelu, int sumaSzerokosciPaskow);
