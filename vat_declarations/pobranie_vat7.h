#pragma once
// The sums of a VAT-7 period taken from the month document tables and the VAT correction
// register, and the VAT-ZD entries of a declaration (the documents whose unpaid output VAT
// is corrected), shared by the fetch, the VAT-ZD sheets and the XML attachment.
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"
#include "vat_declarations/deklaracja_vat7.h"

// One row of the VAT correction register, as far as the declarations read it.
struct WierszKorektyVat {
  long long systemNr = 0;
  std::string rejestrSZ, dokZaplata, deklaraMc, deklaraKw, deklaraRk;
  std::string kontrahent, adres, nrNip, nrFaktury;
  core::Date wystawiono, platnosc;
  core::Currency n22, v22, n7, v7, n12, v12, n2, v2, n0k, n0e, nzw, nbr;
  core::Currency netto, vat;  // Kwota_NETT, Kwota_VATT
};

// Every row of the correction register file in record order. Rows read before a failure
// stay in `wiersze`; the failure is thrown (db::Error).
void wczytajKorektyVat(const std::string& sciezka, std::vector<WierszKorektyVat>& wiersze);

// One VAT-ZD entry: a document of the period with what remains of its base and VAT.
struct PozycjaVatZD {
  std::string kontrahent, adres, nrNip, nrFaktury;
  core::Date wystawiono, platnosc;
  core::Currency netto, vat;
};

struct ZestawienieVatZD {
  // The period has correction rows of the VAT-ZD kinds at all.
  bool saWiersze = false;
  std::vector<PozycjaVatZD> pozycje;
  // Totals of the entries, rounded to whole units half away from zero.
  core::Currency sumaNetto, sumaVat;
};

// The register kinds a VAT-ZD entry comes from: sales "S", intra-EU supply "D", reverse
// charge sales "A".
bool rodzajVatZD(const std::string& rejestrSZ);

// The entries of the declaration's period: each document ("DOKUMENT" row of the period and
// of a VAT-ZD kind) with the rows of the same SYSTEM_NR that follow it in number order; the
// document rows add, the payment rows of the same period subtract; a document whose VAT left
// is above zero is an entry, with the descriptive fields of its group's last row.
ZestawienieVatZD zestawienieVatZD(const std::vector<WierszKorektyVat>& wiersze,
                                  const TDeklaracjaVat7& d);

// Number of VAT-ZD sheets for a count of entries: one per eight, rounded up.
int liczbaZalacznikowZD(int pozycji);

// True for a company on the cash method (`MaPodatnik` "M" of KONFIG); false when KONFIG
// cannot be read. Opens and closes the table.
bool czyMetodaKasowa(db::Table& bKonfig);

// Fills the current declaration with the sums of its period: the month tables in
// `folderFirmy` and the correction register file `plikKorekt` (full path). The amounts typed
// in row 12 (services under art. 28b, which the register files among the imports of services)
// are taken out of row 11. Returns the messages of the tables that could not be read
// ("Błąd otwarcia:  " ...), the sums gathered before a failure standing, and the word that
// row 12 holds more than the imports of services fetched.
std::vector<std::string> pobierzKwotyVat7(TDeklaracjaVat7& d, const std::string& folderFirmy,
                                          const std::string& plikKorekt, bool metodaKasowa);
