#pragma once
// The company settings the correction registers read from KONFIG: read through a component
// of their own on the file of the caller's KONFIG component (its folder and name), so that one
// stays as it is, and closed again at once.
#include <array>
#include <functional>
#include <string>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

// Runs `czytaj` on the company's configuration record; false (and nothing run) when KONFIG
// cannot be opened.
bool czytajKonfiguracje(const db::Table& bKonfig, const std::function<void(db::Table&)>& czytaj);
// The same for a setting that decides a figure: a KONFIG that cannot be read passes its failure
// on.
void czytajKonfiguracjeLubPrzekaz(const db::Table& bKonfig,
                                  const std::function<void(db::Table&)>& czytaj);

// The VAT columns of the working period: the symbols of the four rate slots (old or new set)
// and of the four other columns, the slots' rates and which of the eight columns the company
// uses ("T" in TAKNIE..), in the order 22, 7, 12, 2, 0K, 0E, ZW, BR.
struct KolumnyVat {
  std::array<std::string, 8> symbole{"22%",     "7%",         "12%",       "2%",
                                     "0% kraj", "0% eksport", "zwolnione", "nie podlega"};
  std::array<double, 4> stawki{};
  std::array<bool, 8> uzywane{true, true, true, true, true, true, true, true};
  std::string maPodatnik;
  int rozmiarCzcionki = 7;
  bool odczytana = false;           // false: KONFIG could not be read, the defaults stand
  std::string plik = "KONFIG.dBF";  // the file the settings were read from
};
// "Błąd otwarcia:  KONFIG.dBF  Powtórz za chwilę  ..." (the file read) when the settings could
// not be read.
void pokazBladKonfiguracji(const KolumnyVat& kolumny);
// The settings of the company of `bKonfig` for the period `okres` (the defaults when KONFIG
// cannot be read).
KolumnyVat kolumnyVat(const db::Table& bKonfig, core::Period okres);
