#pragma once
// The e-declaration files of DEKPIT11: the PIT-11 information of one person, the collective
// PIT-11Z of every marked PIT-11, and the PIT-40 annual computation; the runs of the table's
// buttons with what they tell the user.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "income_tax/plik_pit.h"

namespace db {
class Table;
}

// The whole text of one file.
PlikXml plikPit11(const WierszDeklaracji& d);
PlikXml plikPit40(const WierszDeklaracji& d);
// The payer of the PIT-11Z: a natural person from the first owner's row, another payer from
// the payer record. `osoby` are the marked PIT-11 in table order, the first giving the year,
// purpose, payer kind and NIP.
struct PlatnikPit11Z {
  std::optional<PodatnikXml> wlasciciel;
  PlatnikXml dawca;
};
PlikXml plikPit11Z(const std::vector<WierszDeklaracji>& osoby, const PlatnikPit11Z& platnik);

// What a run wrote and what it tells the user, message by message.
struct WynikPlikowPit {
  std::vector<std::string> komunikaty;
  std::vector<std::string> zapisane;  // paths
  int nieudane = 0;
};

// The file of the current declaration row of `t`: without the tax office's code nothing is
// written; otherwise the folder is made, the file built by `tresc` and written under the
// frame's name, and the messages say what happened (`blad` first on failure, `tekstSukcesu` with
// the folder and the file name after it was written).
WynikPlikowPit zapiszWierszPit(db::Table& t, DeklaracjaPit rodzaj, const std::string& poleFolderu,
                               const std::string& katalogFirmy, const std::string& blad,
                               const std::string& tekstSukcesu,
                               const std::function<PlikXml(const WierszDeklaracji&)>& tresc);

// " PIT-11 (23)": the first PIT-11 at or after the current row. `zaznaczone`: every PIT-11
// marked "#" instead. `poleFolderu` is the grid's folder box; the company folder names the
// default folder of an office installation.
WynikPlikowPit zapiszPlikiPit11(db::Table& t, bool zaznaczone, const std::string& poleFolderu,
                                const std::string& katalogFirmy);
// The PIT-11Z of the marked PIT-11 (into the default folder).
WynikPlikowPit zapiszPlikPit11Z(db::Table& t, db::Table& bPodatnik, db::Table& bDawca,
                                const std::string& katalogFirmy);
// The PIT-40 of the current row (nothing unless it is a PIT-40).
WynikPlikowPit zapiszPlikPit40(db::Table& t, const std::string& poleFolderu,
                               const std::string& katalogFirmy);

constexpr const char* kBladPlikuPit11 = "Błąd przygotowania \"Informacji PIT-11\"";
constexpr const char* kBladPlikuPit40 = "Błąd przygotowania \"Informacji PIT-40\"";
