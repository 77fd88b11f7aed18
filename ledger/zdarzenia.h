#pragma once
// Typical entries (ZDARZEN.DBF): the defaults of a new entry, which lookups of the edit form a
// VAT register enables, and the consistency rule that accepts an entry. Plain routines.
#include <string>

#include "platform/dbase/dataset.h"

// The settings of one typical entry as the edit form holds them.
struct ZdarzenieGospodarcze {
  std::string zdarzenie;
  std::string rejestrSZ = "_";
  std::string rejestrKP = "_";
  std::string typFaktury;
  std::string typRejestr;
  std::string typOpisVat;
  std::string pozycjaKP = "__";
  std::string rejestrTN = "A";
  std::string vatKoszty = "2";
};

// Reads and writes the entry's fields on the table's current row (write: the row is in edit or
// insert state).
ZdarzenieGospodarcze odczytajZdarzenie(db::DataSet& zdarzenia);
void zapiszZdarzenie(db::DataSet& zdarzenia, const ZdarzenieGospodarcze& z);
// A new row's defaults: no VAT register, no ledger, no net column, this month, 100 % VAT.
void ustawDomyslneZdarzenie(db::DataSet& zdarzenia);

// The display mode a VAT register gives the edit form: 0 a sale (S, D, A), 2 no register (_),
// 1 every other register (a purchase).
int trybRejestruZdarzenia(const std::string& rejestrSZ);
// Which controls of the edit form mode `tryb` enables.
struct WidocznoscZdarzenia {
  bool typDokumentu = false;
  bool opisVat = false;
  bool nastepnyMiesiac = false;
  bool udzialVat = false;
};
WidocznoscZdarzenia widocznoscZdarzenia(int tryb);

// The consistency rule of "&Zatwierdź": true when the entry is accepted. An accepted entry
// may have fields cleared as the rule says (VAT description, document kind, net column).
bool sprawdzZdarzenie(ZdarzenieGospodarcze& z);
inline const std::string kBladZdarzenia =
    "Błędnie zdefiniowane warunki wyświetlania okna!  Sprawdź ...";
