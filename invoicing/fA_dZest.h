#pragma once
// TArchiwumFaktur_WydrukZestawienia: the sales statement, A4 portrait: one line per invoice of
// the period (from the archive headers' query), with what was paid against it, page sums
// carried from page to page and, at the end, the structure of the sales by VAT rate and by
// the zero-rate, exempt and not-taxed symbols.
#include <map>
#include <memory>
#include <string>

#include "invoicing/archiwum_faktur.h"
#include "platform/reports/columns.h"

class TArchiwumFaktur_WydrukZestawienia {
 public:
  struct Ustawienia {
    std::string tytul;  // parametrOkna
    std::string firmaDruk, miastoDruk, dataWydruku;
    // Symbol0K, Symbol0E, SymbolZW, SymbolBR of KONFIG.
    std::array<std::string, 4> symbole;
    std::string znakKwotyZero;
    bool wysokosc1152 = false;  // wydrukCP "C"
    int tag = 0;                // 1: by the date of delivery
  };
  // The rows, the transfer orders and the cash and bank documents stay open while it runs.
  TArchiwumFaktur_WydrukZestawienia(db::DataSet& faktury, db::DataSet& przelewy, db::DataSet& kasa,
                                    const Ustawienia& ustawienia);
  rep::Report QuickRep1;
  rep::Document przygotuj() { return QuickRep1.prepare(); }

  // The sums of the run laid out last.
  const StrukturaSprzedazy& struktura() const { return struktura_; }

 private:
  void QuickRep1BeforePrint();
  void SummaryBand1();
  db::DataSet& faktury_;
  db::DataSet& przelewy_;
  db::DataSet& kasa_;
  Ustawienia u_;
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  StrukturaSprzedazy struktura_;
  std::map<long long, ZaplataFaktury> zaplaty_;
};
