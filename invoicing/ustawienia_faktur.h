#pragma once
// The checks of the invoicing settings before they are saved, and of a new remark's symbol.
#include <optional>
#include <string>

namespace db {
class DataSet;
}

// The first setting that cannot be saved: its message and the name of the control to focus.
struct BladUstawien {
  std::string komunikat;
  std::string kontrolka;
};
// Reads NETTOBRUTO, DZIENCZYMC, NAGLOWEK, DZIEWALUTY, Fak_Platno and Fak_Ksiega of the
// current KONFIG record.
std::optional<BladUstawien> sprawdzUstawieniaFaktur(db::DataSet& konfig);

// A new remark's symbol: not empty after trimming and not the trimmed symbol of any row.
bool symbolUwagiPoprawny(db::DataSet& uwagi, const std::string& symbol);
