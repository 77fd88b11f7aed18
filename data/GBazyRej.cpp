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

TBazyRejestr::TBazyRejestr() {
  bDekPit5.setTableName("PIT52006.DBF");
  bDekVat7.setTableName("DEKVAT7");
  bRejPcc.setTableName("RPCC2004");
  domyslnyIndeks(bRejPcc, "RPCC", "IWYSTAWION");
  bMarzaTabela.setTableName("MARZATAB.DBF");
  domyslnyIndeks(bMarzaTabela, "MARZATAB", "IMarzIndex");
  bMarzaRejestr.setTableName("MARZAREJ.DBF");
  ustawFormatyKwot(bDekPit5, "PIT5");
  ustawFormatyKwot(bDekVat7, "DEKVAT7");
  ustawFormatyKwot(bMarzaRejestr, "MARZAREJ");
}

TBazyRejestr::~TBazyRejestr() = default;

void TBazyRejestr::BazyRejestrCreate() {
  if (!trybBiura()) ustawFolderRejestrow(katalogProgramu());
}

void TBazyRejestr::ustawFolderRejestrow(const std::string& folder) {
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  const std::string pit5 = "PIT5" + rok + ".dBF";
  wskazLubUtworz(
      bDekPit5, folder, pit5, [&](db::Table& t) { utworzDekPit5(t, folder, pit5); }, "PIT5");
  wskazLubUtworz(
      bDekVat7, folder, "DEKVAT7.dBF",
      [&](db::Table& t) { utworzDekVat7(t, folder, "DEKVAT7.dBF"); }, "DEKVAT7");
  const std::string pcc = "RPCC" + rok + ".dBF";
  wskazLubUtworz(
      bRejPcc, folder, pcc, [&](db::Table& t) { utworzRejestrPcc(t, folder, pcc); }, "RPCC");
  wskazLubUtworz(
      bMarzaTabela, folder, "MARZATAB.dBF",
      [&](db::Table& t) { utworzMarzaTabele(t, folder, "MARZATAB.dBF"); }, "MARZATAB");
  wskazLubUtworz(
      bMarzaRejestr, folder, "MARZAREJ.dBF",
      [&](db::Table& t) { utworzMarzaRejestr(t, folder, "MARZAREJ.dBF"); }, "MARZAREJ");
  wskazLubUtworz(
      bDekVatUE, folder, "DEKVATUE.dBF",
      [&](db::Table& t) { utworzDekVatUE(t, folder, "DEKVATUE.dBF"); }, "DEKVATUE");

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
