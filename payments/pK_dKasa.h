#pragma once
// TWydruk_DokumentowKasowych: the cash voucher KP or KW of the current row of the cash and bank
// table, twice on one A4 page (the original at the top, the copy below).
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

// What a voucher prints, read from a row of the cash and bank table.
struct DowodKasowy {
  std::string rejestrSZ;  // "S" receipt KP, "Z" payment KW
  long long numer = 0;
  std::string opisNumeru;
  std::string data;  // WYSTAWIONO, "dd-MM-yyyy"
  std::array<std::string, 4> wystawca;
  std::string nazwa1, nazwa2, adres1, kodIMiasto;
  std::array<std::string, 6> tytulem;
  std::array<core::Currency, 6> kwoty;
  core::Currency razem;
};
DowodKasowy dowodKasowy(db::DataSet& bKasa);
// The title of one copy: "DOWÓD WPŁATY KP Nr 15/KP/2006  Oryginał".
std::string tytulDowoduKasowego(const DowodKasowy& d, bool kopia);

class TWydruk_DokumentowKasowych {
 public:
  explicit TWydruk_DokumentowKasowych(const DowodKasowy& dowod);
  rep::Report QuickRep4;
};

// Previews or prints the voucher of bKasa's current row as the user's settings say; a failure
// shows "Błąd w przygotowaniu wydruku "KP/KW"".
void drukujDowodKasowy(db::DataSet& bKasa);
