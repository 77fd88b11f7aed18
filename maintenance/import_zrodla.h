#pragma once
// Readers of the text files other vendors' sales systems export (EDI++, Symfonia, CDN Klasyka,
// Super Apteka 2000). Each reads the file's bytes whole and checks them before anything is
// registered: lines and fields are bounded, amounts and dates must read, binary bytes are
// refused. A refusal throws BladZrodla naming the line. No tables, no windows.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

// A source refused while reading: `pozycja` is the 1-based line (or record) where it failed.
class BladZrodla : public std::runtime_error {
 public:
  BladZrodla(int pozycja, const std::string& opis) : std::runtime_error(opis), pozycja_(pozycja) {}
  int pozycja() const { return pozycja_; }

 private:
  int pozycja_;
};

// Bounds of what a source may hold.
inline constexpr std::size_t kNajwiekszyZbiorImportu = 64u << 20;  // bytes
inline constexpr std::size_t kNajdluzszyWiersz = 4096;             // characters of one line
inline constexpr std::size_t kNajdluzszyRekord = 16384;            // a record over several lines
inline constexpr std::size_t kNajdluzszePole = 255;                // characters of one field
// The month row's document number and NIP fields.
inline constexpr std::size_t kDlugoscNumeru = 20;
inline constexpr std::size_t kDlugoscNip = 13;
// The largest amount a source may hold; anything beyond it is a garbled figure.
inline constexpr long long kNajwiekszaKwota = 100000000000LL;  // zł

// The file's lines as texts (every byte the character it stands for in Windows-1250), line
// breaks CR LF or LF; the text after the last break is a line only when it is not empty.
// A single DOS end-of-file byte (0x1A) closing the file is not part of it. Refuses a file
// over the size bound, a line over `najdluzszy`, control bytes other than the tab, and a file
// written in UTF-8 (its letters would be read as other letters of the code page); with
// `uciecDo` each line is then cut to that many characters (the formats whose lines are read
// as short texts).
std::vector<std::string> wierszeZrodla(std::string_view bajty,
                                       std::size_t najdluzszy = kNajdluzszyWiersz,
                                       std::size_t uciecDo = 0);

// Fields separated by the commas outside double quotes; a double quote toggles quoting and is
// dropped. Each field is cut to kNajdluzszePole characters, as the formats define them.
std::vector<std::string> poleRekordu(const std::string& rekord, int linia);
// A record whose double quotes do not pair (a quoted field cut off) is refused.
void sprawdzCudzyslowy(const std::string& rekord, int linia);

// A document number longer than the month row's field is refused: stored cut, it would never
// be recognised again.
void sprawdzNumer(const std::string& numer, int linia);
// The NIP as the month row stores it: as given when it fits, otherwise without its spaces,
// dots and dashes (every letter and digit kept: a foreign VAT number holds letters); refused
// when even that does not fit.
std::string nipDoZapisu(const std::string& nip, int linia);

// An intra-EU supply needs its buyer's VAT number (art. 42 ust. 1 pkt 1 of the VAT act: 0 % only
// with it): a `nip` without a letter or digit is refused naming the line.
void sprawdzNumerVatNabywcyUE(const std::string& nip, int linia);

// The VAT number of another EU state as a source, a month row or a card writes it, reduced to
// its letters and digits in capitals with the country code in front: "DE 123-456-789" and, with
// `kodKraju` DE (a card's country), "123456789" are both "DE123456789". Empty for a number
// without a country code of two letters, or with Poland's (a Polish NIP is matched by its ten
// digits).
std::string numerVatUE(const std::string& nip, const std::string& kodKraju = "");

// An amount of a source: blank is 0; otherwise a sign, digits and one decimal point or comma,
// read exactly, not beyond kNajwiekszaKwota; anything else is refused naming the line and
// what it is.
core::Currency kwotaZrodla(const std::string& tekst, int linia, const char* co);
// A date from its parts: all blank is the empty date; otherwise it must be a real day.
core::Date dataZrodla(const std::string& rok, const std::string& miesiac, const std::string& dzien,
                      int linia, const char* co);
// The amount rounded to whole grosze, a half to the even grosz.
core::Currency doGroszyParzyscie(core::Currency kwota);

// --- EDI++ (Subiekt GT) ---

struct DokumentEdi {
  int linia = 0;                    // the "[NAGLOWEK]" line
  std::string rodzaj;               // FS KFS PA ZW FZ KFZ VPZ
  std::vector<std::string> pola;    // the header record's fields (index 0 is field 1)
  std::vector<std::string> stawki;  // the VAT lines, as read
  std::vector<int> linieStawek;
};
struct ZrodloEdi {
  bool kodowanie852 = false;
  std::vector<DokumentEdi> dokumenty;  // of the seven kinds only
};
// The header fields the reader uses: a header record with fewer is cut short.
inline constexpr std::size_t kPolNaglowkaEdi = 51;
// A VAT section ends at an empty line, the end of the file, or a line starting with "["
// (so a section missing its empty line does not swallow the next "[NAGLOWEK]"). A file cut
// short is refused: a "[NAGLOWEK]" without its record or its "[ZAWARTOSC]", a header record
// whose quotes do not pair or with fewer than kPolNaglowkaEdi fields, a VAT line without its
// net and VAT, a VAT table whose nets do not make the header's net value (field 28).
ZrodloEdi czytajEdi(std::string_view bajty);
// Field n (from 1) of the record, "" past its end.
const std::string& poleEdi(const DokumentEdi& d, std::size_t n);

// --- Symfonia "Faktura i Kasa Start", export 3.0 ---

struct PozycjaSymfonia {
  core::Currency netto, vat;  // rounded to grosze
  std::string stawka;
  int linia = 0;  // the "Pozycja dokumentu{" line
};
struct DokumentSymfonia {
  int linia = 0;
  std::string kod, typ, khnazwa, ulica, khmiasto, khkodpocz, khnip, kodObcy;
  core::Date data, datasp;
  std::vector<PozycjaSymfonia> pozycje;
};
// A block or position reaching the end of the file unclosed is refused.
std::vector<DokumentSymfonia> czytajSymfonie(std::string_view bajty);

// --- CDN Klasyka, COMMA text ---

struct DokumentCdn {
  int linia = 0;
  std::vector<std::string> pola;  // index 0 is field 1; lines with a blank field 2 are kept
  core::Date wystawiono, sprzedano;
};
struct ZrodloCdn {
  int wierszy = 0;                     // every line of the file
  std::vector<DokumentCdn> dokumenty;  // lines whose field 2 is not blank
};
// The fields of a document record of the COMMA standard the import reads (the last is 53).
inline constexpr std::size_t kPolCdn = 53;
// Every document line has at least kPolCdn fields and as many as the first document line, its
// quotes pair, and the last line ends with its line break; an amount split by a thousands
// separator outside quotes over two read amount fields ("1" then "200.00"), which an exempt or
// 0 % amount shows by no tax, is refused too; the file is refused naming the line.
ZrodloCdn czytajCdn(std::string_view bajty);
const std::string& poleCdn(const DokumentCdn& d, std::size_t n);
// How far a rate's tax may stand from its net times the rate: the act rounds the tax of a
// rate's net total to the grosz (under half a grosz off), a tax worked out from the gross
// total stands under a grosz off; the second grosz allows a net itself rounded from the gross.
inline constexpr core::Currency kOdchylkaPodatku = core::Currency::fromRaw(200);  // 0,02 zł
// Each rate slot's tax (fields 32, 31, 52, 53) against its net (29, 28, 50, 51) at the slot's
// rate of the working period (`stawki`, percent, slots 22, 7, 12, 2): a tax further than
// kOdchylkaPodatku from it is refused naming the line. An amount with a thousands separator
// outside quotes ("12,345.00") splits in two and moves every later field of the line, so its
// nets meet taxes of other slots or none, whatever the line's field count.
void sprawdzPodatekCdn(const DokumentCdn& d, const std::array<double, 4>& stawki);

// --- Super Apteka 2000 ---

struct KontrahentApteki {
  std::string nazwa, miejscowosc, nip, kodpocz, ulica;
};
struct RejestrApteki {
  core::Currency netto, vat;
  std::string stawka;
  int linia = 0;  // the "Rejestr{" line
};
struct DokumentApteki {
  int linia = 0;
  std::string symbol, nazwa, opis, khkod;
  core::Date wystawiono, sprzedano, termin;
  std::vector<RejestrApteki> rejestry;
};
// The file's blocks in their order: a contractor block comes before the documents that
// name its contractor. A block or register reaching the end of the file unclosed is refused.
struct BlokApteki {
  bool kontrahent = false;
  KontrahentApteki k;
  DokumentApteki d;
};
std::vector<BlokApteki> czytajApteke(std::string_view bajty);
