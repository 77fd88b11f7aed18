#include "data/arkusz.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "data/pomocnicze.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

using Bajty = std::string;

void dopisz16(Bajty& b, unsigned wartosc) {
  b += static_cast<char>(wartosc & 0xFF);
  b += static_cast<char>((wartosc >> 8) & 0xFF);
}

void dopiszDouble(Bajty& b, double wartosc) {
  static_assert(sizeof(double) == 8);
  unsigned char bajty[8];
  std::memcpy(bajty, &wartosc, 8);  // little-endian hosts only, as the file format
  b.append(reinterpret_cast<const char*>(bajty), 8);
}

Bajty bajty(std::initializer_list<unsigned char> lista) {
  return Bajty(lista.begin(), lista.end());
}

void rekord(std::ostream& plik, unsigned typ, const Bajty& dane) {
  Bajty b;
  b.reserve(4 + dane.size());
  dopisz16(b, typ);
  dopisz16(b, static_cast<unsigned>(dane.size()));
  b += dane;
  plik.write(b.data(), static_cast<std::streamsize>(b.size()));
  if (!plik) throw core::FileError("", "Błąd zapisu arkusza");
}

// The prologue's format texts, the "ł" of "zł" written as its Windows-1250 byte.
const std::array<const char*, 37> kFormaty = {
    R"(General)",
    R"(0)",
    R"(0.00)",
    R"(#,##0)",
    R"(#,##0.00)",
    R"(#,##0\ "zł";\-#,##0\ "zł")",
    R"(#,##0\ "zł";[Red]\-#,##0\ "zł")",
    R"(#,##0.00\ "zł";\-#,##0.00\ "zł")",
    R"(#,##0.00\ "zł";[Red]\-#,##0.00\ "zł")",
    R"(0%)",
    R"(0.00%)",
    R"(0.00E+00)",
    R"(#" "?/?)",
    R"(#" "??/??)",
    R"(yyyy/mm/dd)",
    R"(dd/mmm/yy)",
    R"(dd/mmm)",
    R"(mmm/yy)",
    R"(h:mm\ AM/PM)",
    R"(h:mm:ss\ AM/PM)",
    R"(hh:mm)",
    R"(hh:mm:ss)",
    R"(yyyy/mm/dd\ hh:mm)",
    R"(d/m/yyyy;@)",
    R"(dd\.mm\.yyyy)",
    R"(0.000)",
    R"(# ##0.00)",
    R"(#,##0\ _z_ł;[Red]\-#,##0\ _z_ł)",
    R"(#,##0.00\ _z_ł;\-#,##0.00\ _z_ł)",
    R"(#,##0.00\ _z_ł;[Red]\-#,##0.00\ _z_ł)",
    R"(##0.0E+0)",
    R"(mm:ss)",
    R"(@)",
    R"(_-* #,##0\ "zł"_-;\-* #,##0\ "zł"_-;_-* "-"\ "zł"_-;_-@_-)",
    R"(_-* #,##0\ _z_ł_-;\-* #,##0\ _z_ł_-;_-* "-"\ _z_ł_-;_-@_-)",
    R"(_-* #,##0.00\ "zł"_-;\-* #,##0.00\ "zł"_-;_-* "-"??\ "zł"_-;_-@_-)",
    R"(_-* #,##0.00\ _z_ł_-;\-* #,##0.00\ _z_ł_-;_-* "-"??\ _z_ł_-;_-@_-)",
};

Bajty tekstFormatu(const char* format) {
  return core::replaceAll(format, "ł", "\xB3");
}

// Cell formats: font, format, type and protection, used attributes, the rest as in every
// record of the prologue.
Bajty xf(unsigned char czcionka, unsigned char format, unsigned char typ, unsigned char atrybuty,
         unsigned char wyrownanie, unsigned char rodzic) {
  return bajty({czcionka, format, typ, atrybuty, wyrownanie, rodzic, 0x00, 0xCE, 0, 0, 0, 0});
}

constexpr unsigned kXfSzerokosci = 15;
constexpr unsigned kXfTrzyMiejsca = 22;
constexpr unsigned kXfOgolny = 23;
constexpr unsigned kXfDwaMiejsca = 24;

Bajty komorka(int wiersz, int kolumna, unsigned xfKomorki) {
  Bajty b;
  dopisz16(b, static_cast<unsigned>(wiersz - 1));
  dopisz16(b, static_cast<unsigned>(kolumna - 1));
  dopisz16(b, xfKomorki);
  return b;
}

void etykieta(std::ostream& plik, int wiersz, int kolumna, const std::string& bajtyTekstu) {
  Bajty b = komorka(wiersz, kolumna, kXfOgolny);
  dopisz16(b, static_cast<unsigned>(bajtyTekstu.size()));
  b += bajtyTekstu;
  rekord(plik, 0x0204, b);
}

void liczba(std::ostream& plik, int wiersz, int kolumna, unsigned xfKomorki, double wartosc) {
  Bajty b = komorka(wiersz, kolumna, xfKomorki);
  dopiszDouble(b, wartosc);
  rekord(plik, 0x0203, b);
}

}  // namespace

void xlsNaglowek(std::ostream& plik) {
  const Bajty margines = bajty({0x5B, 0x34, 0xAE, 0xC9, 0x64, 0x32, 0xE9, 0x3F});
  const Bajty marginesPionowy = bajty({0x8A, 0x1D, 0x3C, 0xFC, 0xFD, 0x7E, 0xEF, 0x3F});
  rekord(plik, 0x0209, bajty({0x00, 0x00, 0x10, 0x00, 0xEC, 0x15}));              // BOF
  rekord(plik, 0x0042, bajty({0x54, 0x03}));                                      // CODEPAGE 852
  rekord(plik, 0x0042, bajty({0xE2, 0x04}));                                      // CODEPAGE 1250
  rekord(plik, 0x000D, bajty({0x01, 0x00}));                                      // CALCMODE
  rekord(plik, 0x000C, bajty({0x64, 0x00}));                                      // CALCCOUNT
  rekord(plik, 0x000F, bajty({0x01, 0x00}));                                      // REFMODE
  rekord(plik, 0x0011, bajty({0x00, 0x00}));                                      // ITERATION
  rekord(plik, 0x0010, bajty({0xFC, 0xA9, 0xF1, 0xD2, 0x4D, 0x62, 0x50, 0x3F}));  // DELTA
  rekord(plik, 0x005F, bajty({0x01, 0x00}));                                      // SAVERECALC
  rekord(plik, 0x000E, bajty({0x01, 0x00}));                                      // PRECISION
  rekord(plik, 0x0022, bajty({0x00, 0x00}));                                      // DATEMODE
  rekord(plik, 0x002A, bajty({0x00, 0x00}));                                      // PRINTHEADERS
  rekord(plik, 0x002B, bajty({0x00, 0x00}));                                      // PRINTGRIDLINES
  rekord(plik, 0x0082, bajty({0x01, 0x00}));                                      // GRIDSET
  rekord(plik, 0x0080, Bajty(8, '\0'));                                           // GUTS
  rekord(plik, 0x0225, bajty({0x00, 0x00, 0xFF, 0x00}));  // DEFAULTROWHEIGHT
  rekord(plik, 0x008C, bajty({0x30, 0x00, 0x30, 0x00}));  // COUNTRY
  rekord(plik, 0x008D, bajty({0x00, 0x00}));              // HIDEOBJ
  rekord(plik, 0x0081, bajty({0xC1, 0x04}));              // WSBOOL
  for (int i = 0; i < 4; ++i)                             // FONT, Arial 10
    rekord(plik, 0x0231,
           bajty({0xC8, 0x00, 0x00, 0x00, 0xFF, 0x7F, 0x05, 'A', 'r', 'i', 'a', 'l'}));
  rekord(plik, 0x0014, Bajty());              // HEADER
  rekord(plik, 0x0015, Bajty());              // FOOTER
  rekord(plik, 0x0083, bajty({0x00, 0x00}));  // HCENTER
  rekord(plik, 0x0084, bajty({0x00, 0x00}));  // VCENTER
  rekord(plik, 0x0026, margines);             // LEFTMARGIN
  rekord(plik, 0x0027, margines);             // RIGHTMARGIN
  rekord(plik, 0x0028, marginesPionowy);      // TOPMARGIN
  rekord(plik, 0x0029, marginesPionowy);      // BOTTOMMARGIN
  rekord(plik, 0x0040, bajty({0x00, 0x00}));  // BACKUP
  rekord(plik, 0x0056, bajty({0x17, 0x00}));  // BUILTINFMTCOUNT
  for (const char* format : kFormaty) {       // FORMAT
    const Bajty tekst = tekstFormatu(format);
    rekord(plik, 0x001E, static_cast<char>(tekst.size()) + tekst);
  }
  rekord(plik, 0x0019, bajty({0x00, 0x00}));  // WINDOWPROTECT
  // XF: style records of fonts 0, 1, 1, 2, 2 and ten of font 0, then the cell formats.
  rekord(plik, 0x0243, xf(0x00, 0x00, 0xF5, 0x03, 0xF0, 0xFF));
  for (unsigned char czcionka : {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
    rekord(plik, 0x0243, xf(czcionka, 0x00, 0xF5, 0xF7, 0xF0, 0xFF));
  rekord(plik, 0x0243, xf(0x00, 0x00, 0x01, 0x00, 0x00, 0x00));  // 15
  for (unsigned char format : {0x24, 0x22, 0x09, 0x23})          // 16 .. 19
    rekord(plik, 0x0243, xf(0x01, format, 0xF5, 0xFB, 0xF0, 0xFF));
  rekord(plik, 0x0243, xf(0x01, 0x1A, 0x01, 0x04, 0x00, 0x00));  // 20
  for (unsigned char format : {0x18, 0x19, 0x00, 0x02, 0x20})    // 21 .. 25
    rekord(plik, 0x0243, xf(0x00, format, 0x01, 0x04, 0x00, 0x00));
  rekord(plik, 0x0293, bajty({0x10, 0xA0, 0x03, 0xFF}));  // STYLE
  rekord(plik, 0x0055, bajty({0x0A, 0x00}));              // DEFCOLWIDTH
  rekord(
      plik, 0x007D,
      bajty({0x00, 0x00, 0x00, 0x00, 0x49, 0x0F, 0x0F, 0x00, 0x00, 0x00, 0x79, 0x20}));  // COLINFO
  rekord(plik, 0x0200,
         bajty({0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00}));  // DIMENSIONS
}

void xlsKoniec(std::ostream& plik) {
  rekord(plik, 0x000A, Bajty());
}

void xlsTekst(std::ostream& plik, int wiersz, int kolumna, const std::string& tekst) {
  etykieta(plik, wiersz, kolumna,
           core::fromUtf8(core::left(tekst, kDlugoscKrotkiegoTekstu), core::CodePage::Windows1250));
}

void xlsZnakPowtorzony(std::ostream& plik, int wiersz, int kolumna, const std::string& znak,
                       int ile) {
  const std::string bajt = core::fromUtf8(core::left(znak, 1), core::CodePage::Windows1250);
  const int razy = std::clamp(ile, 0, 255);
  std::string tekst;
  for (int i = 0; i < razy; ++i) tekst += bajt;
  etykieta(plik, wiersz, kolumna, tekst);
}

void xlsSzerokoscKolumny(std::ostream& plik, int pierwsza, int ostatnia, int szerokosc) {
  Bajty b;
  dopisz16(b, static_cast<unsigned>(pierwsza - 1));
  dopisz16(b, static_cast<unsigned>(ostatnia - 1));
  dopisz16(b, static_cast<unsigned>(szerokosc * 256 + 200));
  dopisz16(b, kXfSzerokosci);
  dopisz16(b, 0);
  b += bajty({0x79, 0x20});
  rekord(plik, 0x007D, b);
}

void xlsLiczbaCalkowita(std::ostream& plik, int wiersz, int kolumna, std::int32_t wartosc) {
  liczba(plik, wiersz, kolumna, kXfOgolny, static_cast<double>(wartosc));
}

void xlsLiczba(std::ostream& plik, int wiersz, int kolumna, double wartosc, int styl) {
  const unsigned xfKomorki = styl == 0 ? kXfOgolny : styl == 2 ? kXfDwaMiejsca : kXfTrzyMiejsca;
  liczba(plik, wiersz, kolumna, xfKomorki, wartosc);
}

std::string nazwaPlikuXls(const std::string& folder, const std::string& nazwa,
                          const core::DateTime& chwila) {
  const core::Date dzien = chwila.date();
  // A folder stored without its separator still gets one; no folder at all keeps the name
  // relative to the current folder rather than putting it at the root.
  const std::string przedrostek = core::trim(folder).empty() ? "" : dodajUkosnik(folder);
  return przedrostek + nazwa + "_" + czescDaty('D', dzien) + "-" + czescDaty('M', dzien) + "-" +
         czescDaty('R', dzien) + "_" + std::to_string(chwila.hour()) + "-" +
         std::to_string(chwila.minute()) + ".xls";
}
