#pragma once
// The owner's eight contribution amounts of a UBDZIAL row with the captions the amounts forms
// give them, in the forms' order.
namespace zus {

struct PoleKwoty {
  const char* pole;
  const char* napis;
};

inline constexpr PoleKwoty kKwotyWlasciciela[] = {
    {"Emerytalne", "Ubezpieczenie emerytalne : "},
    {"Rentowe", "Ubezpieczenie rentowe : "},
    {"Chorobowe", "Ubezpieczenie chorobowe : "},
    {"Wypadkowe", "Ubezpieczenie wypadkowe : "},
    {"Zdrowotne", "Ubezpieczenie zdrowotne (odliczane) : "},
    {"ZdrDlaZus", "Ubezpieczenie zdrowotne : "},
    {"FunPracy", "Fundusz pracy : "},
    {"FunGwSwPra", "Fundusz gwarantowanych świadczeń pracowniczych : "},
};

}  // namespace zus
