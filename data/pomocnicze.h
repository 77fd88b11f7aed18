#pragma once
// Shared helper routines without state: period table names and captions, number texts,
// file and folder names, the block copy of a table file, money rounding, income tax by the
// scale and date helpers. Texts are UTF-8; routines that return a short text cut it at 255
// characters.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

// The longest text most helpers take and return.
constexpr std::size_t kDlugoscKrotkiegoTekstu = 255;

// How the helpers show a message (an OK box under the application title) and ask for a folder
// ("" when cancelled); the system's message box and folder dialog unless a test replaces them.
extern std::function<void(const std::string& tekst)> oknoKomunikatu;
extern std::function<std::string(const std::string& tytul)> oknoWyboruFolderu;

// --- Period names ---

// Kind 1: the month table's file name ("MAR2009.dBF"; month 13 the year table "ROK2009.dBF");
// kind 2: the caption ("STYCZEŃ 2009", "ROK 2009"); any other kind shifts the month by the kind
// and names that month's table, going back into the previous year below January
// (kind -1 of January 2009 is "GRU2008.dBF"). A month outside the table throws
// std::out_of_range; a year that is not a number, when it has to be decreased, throws
// std::invalid_argument.
std::string nazwaMiesiaca(int rodzaj, int miesiac, const std::string& rok);
// The same of a month period (an empty or quarter period throws std::out_of_range).
std::string nazwaMiesiaca(int rodzaj, core::Period miesiac);
// The three letters that begin month `miesiac`'s table name ("MAR"; 13 gives "ROK").
std::string skrotMiesiaca(int miesiac);

// What the user reads of a month table that a walk over several months passed over: the month
// and the `analiza` it was left out of, and with the failure that stopped its reading, that
// failure by its cause on the next line.
std::string pominietyMiesiac(int miesiac, const std::exception* blad = nullptr,
                             const std::string& analiza = "analizie dokumentów");
std::string pominietyMiesiac(int miesiac, const std::exception_ptr& blad,
                             const std::string& analiza);

// --- Number texts ---

// A whole number with leading zeros up to `cyfry` digits (7, 3 gives "007"); a longer number
// is written in full.
std::string liczbaZZerami(int liczba, int cyfry);
// The number's decimal text with the whole pad text put in front (width - length) times.
std::string dopelnijLiczbe(int liczba, int szerokosc, const std::string& wypelnienie);
// Only the digits "0".."9" of the text.
std::string tylkoCyfry(const std::string& tekst);
// Digits, the first "." or "," as ",", the first "-" in front of what came before it.
std::string normalizujLiczbe(const std::string& tekst);
// An amount for the character boxes of a printed declaration: layout '2' gives
// "       1 234,50" (15 characters), layout '5' gives " 12,30" (6 characters).
std::string kwotaDoKratek(char uklad, const std::string& tekst);
// The amount text of a declaration field: mode 'E' edit field, 'W' printed boxes,
// 'Z' stored value.
std::string formatujKwoteDeklaracji(char tryb, char uklad, const std::string& tekst);
// Every "," becomes "." (amounts in XML files).
std::string przecinekNaKropke(const std::string& tekst);
// An amount text with a decimal point or comma read as money; 0 when it cannot be read.
core::Currency tekstNaKwote(const std::string& tekst);
// The value in fixed notation with a decimal comma: first rounded to `cyfryZnaczace`
// significant digits, then to `miejscaPoPrzecinku` decimals, both half away from zero
// ("2,34500" for 2.3449996 with 5 decimals). The printed value is what the roundings and the
// amounts in words judge, not its floating-point approximation.
std::string tekstStaloprzecinkowy(double wartosc, int miejscaPoPrzecinku, int cyfryZnaczace);

// --- File and folder names ---

// The trimmed path with "/" appended unless it already ends with one ("" gives "/").
std::string dodajUkosnik(const std::string& sciezka);
// The export folder the company's configuration names (KONFIG Path4) as a prefix of file
// names: trimmed and ending with "/"; an empty setting stays empty, so the files are saved
// under bare names in the current folder, never in the file system's root.
std::string folderEksportu(const std::string& path4);
// False when the path holds a character no folder name may hold ("*", "?", the double quote,
// "<", ">", "|", and the backslash, which is no separator here); "/" and ":" are allowed.
bool poprawnaNazwaFolderu(const std::string& sciezka);
// The text without "\", ":", "/", "*", "?", the double quote, "<", ">", "|".
std::string usunZnakiPliku(const std::string& tekst);
// The folder dialog with the given title; the picked folder ends with "/", cancel gives "".
std::string wybierzFolder(const std::string& tytul);

// --- Table file copy ---

// Copies one file byte for byte. A missing source gives false silently; too little room on
// the target's file system, or a failure of either file, shows its message and gives false.
// The target is either the whole copy or left as it was.
bool kopiujBaze(const std::string& zrodlo, const std::string& cel);
// Copies each (source, target) pair so, the copies flushed together: each target whole on disk
// before the first takes its name. Gives how many took their names, in order (0 when a check
// of any pair failed).
std::size_t kopiujBazy(const std::vector<std::pair<std::string, std::string>>& kopie);

// --- Money rounding ---
//
// Every amount is worked out exactly (core::ExactAmount: amounts, rates and ratios, never a
// binary floating value) and rounded once, by the routine its rule names: half away from zero,
// the half judged on the value rounded to five decimals. docs/law/README.md ("Rounding") says
// where that judgement stays and where an act's single rounding holds instead.

// An amount worked out exactly before it is rounded (see core::ExactAmount).
using DokladnaKwota = core::ExactAmount;

// The input-VAT coefficient of the proportion licznik / mianownik: its percent rounded up to the
// next whole number (art. 90 ust. 4 of the VAT act), from the exact quotient (80,0001 % gives
// 81); nullopt when mianownik is 0. A percent typed into a coefficient box is licznik with
// mianownik 100.
std::optional<core::Currency> wspolczynnikProporcji(core::Currency licznik,
                                                    core::Currency mianownik);
// The coefficient of a year's turnover (art. 90 ust. 3): the share of the turnover with the right
// to deduct `zPrawem` in the whole `ogolem`, as wspolczynnikProporcji rounds it, within 0 .. 100;
// nullopt when the whole is not above 0 (a year without turnover, or whose corrections of earlier
// sales outweigh it, has no share). A turnover with the right not above 0 gives 0, one not below
// the whole (the exempt one corrected below 0) 100.
std::optional<core::Currency> wspolczynnikObrotu(core::Currency zPrawem, core::Currency ogolem);
// A rate in ten-thousandths of a percent (23 % gives 230 000, 0,5 % gives 5 000), for a ratio
// that has more factors than the rate.
std::int64_t stawkaDokladna(core::Rate procent);
// kwota × licznik / mianownik (mianownik not 0).
DokladnaKwota kwotaRazy(core::Currency kwota, std::int64_t licznik, std::int64_t mianownik);
// kwota × czesc / calosc: the part of an amount that falls on a share of a whole (calosc not 0).
DokladnaKwota czescKwoty(core::Currency kwota, core::Currency czesc, core::Currency calosc);
// kwota × procent / 100.
DokladnaKwota procentKwoty(core::Currency kwota, core::Rate procent);
// Within a gross amount at `procent`: the net brutto × 100 / (100 + procent) and the VAT
// brutto × procent / (100 + procent).
DokladnaKwota nettoZBrutto(core::Currency brutto, core::Rate procent);
DokladnaKwota podatekZBrutto(core::Currency brutto, core::Rate procent);
// The roundings to 0,01, 0,1 and 1 (half away from zero, judged on the value rounded to five
// decimals), and the whole units toward zero of the value rounded to five decimals; a zero
// denominator gives 0. A result past the range of an amount throws core::UserError with the
// text the user reads.
core::Currency zaokraglijDoGroszy(const DokladnaKwota& kwota);
core::Currency zaokraglijDoDziesiatekGroszy(const DokladnaKwota& kwota);
core::Currency zaokraglijDoZlotych(const DokladnaKwota& kwota);
core::Currency obetnijDoZlotych(const DokladnaKwota& kwota);
// What the user reads of a computed amount past the range of an amount.
inline const std::string kKwotaPozaZakresem =
    "Obliczona kwota nie mieści się w zakresie kwot programu (od -922 337 203 685 477,58 zł do "
    "922 337 203 685 477,58 zł).\nPopraw kwoty, z których jest liczona  ...";

// --- Dates ---

core::Date ostatniDzienMiesiaca(core::Date data);
// The 20th of the following month, moved past a Saturday or Sunday.
core::Date terminDo20Dnia(core::Date data);
// The birth date coded in the first six digits of a PESEL. Non-digits throw
// std::invalid_argument, an impossible date core::DateError.
core::Date dataUrodzeniaZPesel(const std::string& pesel);
// The month `ileWstecz` months before the date's month as "MMyyyy".
std::string okresWstecz(int ileWstecz, core::Date data);
// "Nd", "Pn", "Wt", "Śr", "Cz", "Pt", "So".
std::string skrotDniaTygodnia(core::Date data);
// "Niedziela" .. "Sobota".
std::string nazwaDniaTygodnia(core::Date data);
// 'D' day "05", 'M' month "03", 'R' year "2009", 'X' "200903"; the empty date gives blanks of
// the same width ('X' gives "").
std::string czescDaty(char rodzaj, core::Date data);
