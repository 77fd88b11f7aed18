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
          // Created by the folder setter through the auxiliary component.
          D(bDekVat27, "DEK_V27").aktywnyIndeks("IndexVAT").bezTworzenia(),
          D(bDekVat27C, "DEK_V27C").aktywnyIndeks("IndexKOD").bezTworzenia(),
          D(bDekVat27D, "DEK_V27D").aktywnyIndeks("IndexKOD").bezTworzenia(),
          {bPomoc},
      }) {}

TBazyRejestr::~TBazyRejestr() = default;

void TBazyRejestr::BazyRejestrCreate() {
  if (!trybBiura()) ustawFolderRejestrow(katalogProgramu());
}

void TBazyRejestr::ustawFolderRejestrow(const std::string& folder) {
  if (brakFirmy(folder)) return;
  tabele_.wskazTabeleFirmy(folder);

  // The VAT-27 tables are created through the auxiliary component, retrying while another
  // workstation holds the file; a failure marks the base tables unavailable and the opening
  // goes on.
  struct Vat27 {
    db::Table* komponent;
    const char* plik;
    const char* klucz;
    const char* indeks;
    bool pozycje;
  };
  const Vat27 tabele[] = {{&bDekVat27, "DEK_V27.dBF", "DEK_V27", "IndexVAT", false},
                          {&bDekVat27C, "DEK_V27C.dBF", "DEK_V27C", "IndexKOD", true},
                          {&bDekVat27D, "DEK_V27D.dBF", "DEK_V27D", "IndexKOD", true}};
  for (const Vat27& v : tabele) {
    wskazTabele(*v.komponent, folder, v.plik, v.klucz);
    v.komponent->setIndexName(v.indeks);
    if (!brakTabeli(folder, v.plik)) continue;
    const bool udane = v.pozycje ? utworzDekVat27Pozycje(bPomoc, folder, v.plik, ponawianie())
                                 : utworzDekVat27(bPomoc, folder, v.plik, ponawianie());
    if (!udane) dostepBazDanych = 0;
  }
}
