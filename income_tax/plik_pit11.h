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

// Builds the file of one declaration row and writes it into `folder` (ending in "/"), named by
// the frame; on failure the messages say why (`blad` first) and false is returned. `nazwa`
// gets the file name.
bool zapiszDeklaracjePit(const WierszDeklaracji& d, DeklaracjaPit rodzaj, const std::string& folder,
                         const std::string& blad,
                         const std::function<PlikXml(const WierszDeklaracji&)>& tresc,
                         WynikPlikowPit& w, std::string& nazwa);
// The message after a file was written: `tekst`, the folder and the file name.
std::string komunikatZapisuPit(const std::string& tekst, const std::string& folder,
                               const std::string& plik);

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
