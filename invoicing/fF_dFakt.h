#pragma once
// TFaktura_Wydruk: the A4 printout of one invoice of any kind, the working invoice (when
// FAKNAG.DBF is open) or the archive's current invoice. Positions are pixels of a 96-dpi page
// within their band; the header spreads down by KONFIG NAGLOWEK and closes up by 100 pixels
// without the header picture faktura0.bmp.
#include <string>
#include <vector>

#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TFaktura_Wydruk {
 public:
  TFaktura_Wydruk();
  TFaktura_Wydruk(const TFaktura_Wydruk&) = delete;
  TFaktura_Wydruk& operator=(const TFaktura_Wydruk&) = delete;

  rep::Report QuickRep1;
  int Tag = 0;
  // The kind letter of the invoice printed: K V J I X Y R F.
  char literaRodzaju = 'F';
  // Header spread (NAGLOWEK) and the shift without the header picture, fixed at the start.
  int k = 0;
  int s = 0;

  // Lays out the pages (runs the report's start as a preview or print does).
  rep::Document przygotuj() { return QuickRep1.prepare(); }

 private:
  struct Polozenie {
    rep::Printable* element;
    double podstawa;
    int mnoznik;
  };
  void QuickRep1BeforePrint();
  void QRBand1BeforePrint();
  void QRBand4BeforePrint();
  rep::Label& tytul(const std::string& nazwa, double left, double podstawa, int mnoznik,
                    const std::string& tekst, rep::Font font, double prawaKrawedz = 0);

  db::DataSet* naglowek_ = nullptr;
  db::DataSet* pozycje_ = nullptr;
  rep::Band* QRBand1 = nullptr;  // title
  rep::Band* QRBand2 = nullptr;  // column header
  rep::Band* QRBand3 = nullptr;  // detail
  rep::Band* QRBand4 = nullptr;  // summary
  rep::Band* QRBand5 = nullptr;  // page footer
  std::vector<Polozenie> polozenia_;
  int lp_ = 0;
};
