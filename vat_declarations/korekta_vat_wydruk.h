#pragma once
// TKorektaPodatkuVAT_Wydruk: the four lists of the VAT correction register (A4 landscape):
// receivables and payables of the chosen declaration period, and those not fully paid. The
// rate-slot columns follow the company's flags and symbols; documents print negative,
// payments positive.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "vat_declarations/konfiguracja_korekt.h"

class TabelaKorekty;

class TKorektaPodatkuVAT_Wydruk {
 public:
  TKorektaPodatkuVAT_Wydruk(db::DataSet& rejestr, const KolumnyVat& kolumny,
                            const std::string& tytul, bool nieZaplacone,
                            const std::vector<std::string>& naglowek,
                            const std::string& dataWydruku);
  rep::Report QuickRep1;
  rep::ColumnPrintout& kolumny() { return *kolumny_; }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The filter and title of a list ("KlawNaleznosci", "KlawZobowiazania", "KlawNieNaleznosci",
// "KlawNieZobowiazania") over the period filter in force.
std::string filtrKorektyVAT(const std::string& tryb, const std::string& filtrOkresu,
                            const std::string& maPodatnik);
std::string tytulKorektyVAT(const std::string& tryb, const std::string& okres,
                            const std::string& rok);

// The printout buttons of the VAT grid; the period lists do nothing while no period is chosen.
void drukujKorekteVAT(TabelaKorekty& tabela, const std::string& tryb);
