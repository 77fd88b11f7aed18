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

namespace db {
class Table;
}

// Whether one of KONFIG's seller lines NAFAKTURA1..6 (current record) names the seller's NIP.
bool sprzedawcaMaNip(db::DataSet& konfig);

// The firm's NIP as the program knows it: the payer settings (LPDAWCA), else the last VAT-7
// declaration, else the only owner of PODATNIK; "" when none holds one. Each table is opened
// for the look-up and closed again; one that cannot be read is passed over.
std::string znanyNipFirmy(db::Table& bDawca, db::Table& bDekVat7, db::Table& bPodatnik);

// When the seller lines hold no NIP, writes "NIP: " + `nip` into the first empty line after
// the last one used and posts KONFIG's record (open, browsing); true when it was written.
bool uzupelnijNipSprzedawcy(db::Table& konfig, const std::string& nip);

inline const std::string kPytanieBrakNipuSprzedawcy =
    "Nagłówek faktury (dane sprzedawcy) nie zawiera numeru NIP sprzedawcy, który faktura "
    "musi podawać.\nNIP wpisuje się w  Faktura → \"Konfiguracja wystawiania faktur\" "
    "(nagłówek faktury).\nCzy mimo to zarejestrować fakturę ?";
