#include "data/GBazyRej.h"

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/forms/messages.h"

TBazyRejestr* BazyRejestr = nullptr;

namespace {

// The VAT-27 creators wait between their attempts and show their one failure message.
PonawianieTworzenia ponawianie() {
  PonawianieTworzenia p;
  p.pokazBlad = [](const std::string& komunikat) { ui::error(komunikat); };
  return p;
}

// The VAT-27 tables are created through the auxiliary component, retrying while another
// workstation holds the file; a failure marks the base tables unavailable and the opening
// goes on.
TworcaTabeli przezPomoc(db::Table& bPomoc, bool pozycje) {
  return [&bPomoc, pozycje](db::Table& t, const std::string& plik) {
    const bool udane = pozycje ? utworzDekVat27Pozycje(bPomoc, t.folder(), plik, ponawianie())
                               : utworzDekVat27(bPomoc, t.folder(), plik, ponawianie());
    if (!udane) dostepBazDanych = 0;
  };
}

}  // namespace

using D = DeklaracjaTabeli;

TBazyRejestr::TBazyRejestr()
    : tabele_({
          D(bDekPit5, "PIT5").zFormatami().wOkresieJako("Pit5"),
          D(bDekVat7, "DEKVAT7").zFormatami(),
          D(bRejPcc, "RPCC").aktywnyIndeks("IWYSTAWION"),
          D(bMarzaTabela, "MARZATAB").aktywnyIndeks("IMarzIndex"),
          D(bMarzaRejestr, "MARZAREJ").zFormatami(),
          {bDekVatUE, "DEKVATUE"},
          D(bDekVat27, "DEK_V27")
              .aktywnyIndeks("IndexVAT")
              .tworzonaPrzez(przezPomoc(bPomoc, false)),
          D(bDekVat27C, "DEK_V27C")
              .aktywnyIndeks("IndexKOD")
              .tworzonaPrzez(przezPomoc(bPomoc, true)),
          D(bDekVat27D, "DEK_V27D")
              .aktywnyIndeks("IndexKOD")
              .tworzonaPrzez(przezPomoc(bPomoc, true)),
          {bPomoc},
      }) {}

TBazyRejestr::~TBazyRejestr() = default;

void TBazyRejestr::BazyRejestrCreate() {
  if (!trybBiura()) ustawFolderRejestrow(katalogProgramu());
}

void TBazyRejestr::ustawFolderRejestrow(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
