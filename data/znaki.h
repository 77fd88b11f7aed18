#pragma once
// Code pages of the outside files, search keys and amounts in words.
#include <string>

// Recodes the Polish letters of a text by mode:
//   0 none; 2 Windows-1250 to Mazovia; 3 Mazovia to Windows-1250; 4 Windows-1250 to
//   ISO-8859-2; 5 plain letters without diacritics; 6 Windows-1250 to code page 852;
//   7 code page 852 to Windows-1250; 8 UTF-8 for XML (& < > " ' escaped, not cut);
//   every other mode gives "".
// Texts are UTF-8 in the program, and a single-byte text of another code page travels as
// the characters its bytes stand for in Windows-1250, so that the table layer writes exactly
// those bytes: mode 2 turns "ą" into the character of byte 86 in Windows-1250. The five bytes
// Windows-1250 leaves without a character (81, 83, 88, 90, 98) stand for U+0081 .. U+0098.
std::string konwertujPolskieZnaki(const std::string& tekst, int tryb);

// The upper-case search key: Latin letters as capitals, Polish letters as their base capital
// (two-letter form: base capital + small letter, "Ł" gives "Ll", "ż" "Zy", "ź" "Zz"), digits
// only when kept, everything else dropped.
std::string kluczSortowania(const std::string& tekst, bool zCyframi, bool dwuliterowy);

// True when the key of `szukany` occurs in the key of `tekst` (digits kept, one-letter form).
bool zawieraTekst(const std::string& szukany, const std::string& tekst);

// The amount in words, each word followed by one blank: Polish, or English for language "A".
// A currency of three characters (trimmed) replaces the złoty words by itself with a blank on
// each side and drops the grosz words. 0 gives "zero"; an amount of 10^12 or more (after
// rounding to grosze) cannot be spelled and gives "".
std::string kwotaSlownie(const std::string& waluta, const std::string& jezyk, double kwota);
