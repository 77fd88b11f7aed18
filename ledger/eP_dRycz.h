#pragma once
// TZryczaltowanyPrzychod_Wydruk: one A4 page with the flat-rate information as the form
// shows it (every value is copied as text from the form).
#include <array>
#include <string>

#include "platform/reports/report.h"

struct TekstyRyczaltu {
  std::array<std::string, 4> firma;  // NADOKKPKW1 .. NADOKKPKW4
  std::string okres;
  std::array<std::string, 5> stawki, przychody, udzialy, odliczenia, podstawy, podatki;
  std::string przychodRazem, udzialRazem, odliczenieRazem, podstawaRazem, podatekRazem;
  std::string spoleczne, inne, zdrowotne, doZaplaty;
};

class TZryczaltowanyPrzychod_Wydruk {
 public:
  explicit TZryczaltowanyPrzychod_Wydruk(const TekstyRyczaltu& teksty);
  rep::Report QuickRep1;
};
