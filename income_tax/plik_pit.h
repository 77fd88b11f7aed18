#pragma once
// The frame every income-tax e-declaration file shares (PIT-4R, PIT-8AR, PIT-11, PIT-11Z,
// PIT-40): the root with its namespaces, the header, the payer block, the taxpayer block of
// the person declarations, the closing lines, the folder, the file name and the value
// conventions. The declarations add their positions. Written with PlikXml, which escapes and
// recodes every value; a value that cannot be filed (an empty date) stops the file with a
// BladDanychXml naming it.
#include <string>

#include "data/plik_xml.h"
#include "kits/podmiot_xml.h"
#include "kits/wiersz_deklaracji.h"

enum class DeklaracjaPit { Pit4R, Pit8AR, Pit11, Pit11Z, Pit40 };

// The namespace of the shared definitions (the "etd:" elements).
std::string przestrzenEtd();

// The root start tag with the namespace of the form's schema (and of the shared definitions
// where the form declares it there).
void korzenPit(PlikXml& x, DeklaracjaPit rodzaj);
// "Naglowek": form code, variant, purpose, year and office code.
void naglowekPit(PlikXml& x, DeklaracjaPit rodzaj, const WierszDeklaracji& d);
// "Podmiot1" from the declaration's payer fields (not PIT-11Z, which has its own sources).
void podmiot1Pit(PlikXml& x, DeklaracjaPit rodzaj, const WierszDeklaracji& d);
// "Podmiot2" of the PIT-11 and the PIT-40.
void podmiot2Pit(PlikXml& x, DeklaracjaPit rodzaj, const WierszDeklaracji& d);
// The instruction line and the end of the root.
void zakonczeniePit(PlikXml& x);

// "1" first filing, "2" a correction (correction marked, first filing not).
std::string celZlozeniaPit(const WierszDeklaracji& d);
// The declaration's year: LpRok, or the year of Od_DataPit for PIT-11 and PIT-11Z.
std::string rokPit(DeklaracjaPit rodzaj, const WierszDeklaracji& d);
// True when the payer block takes the natural-person form: the natural-person mark alone,
// and a surname to write (a partnership marked so but holding only its full name is written
// as the payer it is).
bool platnikFizycznyPit(const WierszDeklaracji& d);
// A date as YYYY-MM-DD; an empty one throws BladDanychXml naming `opis`.
std::string dataPit(core::Date data, const std::string& opis);
// A mark or option field counts as set when its trimmed text is one character.
bool opcjaPit(const WierszDeklaracji& d, const std::string& pole);

// A part of a file name with the characters that would make it a path or change its
// extension dropped (path separators, colons, dots and the other characters no file name holds).
std::string czescNazwyPlikuPit(const std::string& tekst);
// "PIT11_rrrr_PESEL_NAZWISKO.XML" and the others.
std::string nazwaPlikuPit(DeklaracjaPit rodzaj, const WierszDeklaracji& d);

// The folder the files go into: the folder box of the grid when it holds 4 or more characters
// (it must exist), otherwise the default folder of the installation, created when missing.
struct FolderPit {
  bool ok = false;
  std::string folder;     // ending in "/"
  std::string komunikat;  // when not ok
};
FolderPit folderPlikowPit(const std::string& poleFolderu, const std::string& katalogFirmy);

// The questions before writing.
std::string pytaniePlikuPit(DeklaracjaPit rodzaj);

constexpr const char* kPouczeniePit =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym "
    "skarbowym.";
constexpr const char* kBrakKoduUrzeduPit = "Brak kodu urzędu skarbowego.  Wprowadź ...";
