#pragma once
// The sums of a VAT-7 period taken from the month document tables and the VAT correction
// register, and the VAT-ZD entries of a declaration (the documents whose unpaid output VAT
// is corrected), shared by the fetch, the VAT-ZD sheets and the XML attachment.
#include <optional>
#include <string>
#include <vector>

#include "data/okres_vat.h"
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
  core::Currency netto, vat;           // Kwota_NETT, Kwota_VATT
  std::string dokumentMc, dokumentRk;  // the month table a document row came from
  // The purchase kind (TypOpisVat) of the document, read from its month row; a payment row
  // takes its document's. Unknown when the month row is not found.
  std::optional<std::string> typOpisVat;
};

// The tables a VAT-7 fetch, its file and its VAT-ZD read, passed closed by the caller: each is
// opened shared for the reading and closed again.
struct TabeleVat7 {
  // The component the month tables are read through in turn (the period's, and those of the
  // corrected purchases); its folder is the company's.
  db::Table& bMiesiac;
  // The counterparty cards (KONTRAH); a missing file names no supplier of another EU state.
  db::Table& bKontrahent;
  // The VAT correction register of the declaration's year, read in record order whatever its
  // index and filter (both set back); a missing file holds no row.
  db::Table& bKorektaVAT;
};

// Components of their own on the files of a company folder, for a caller without the data
// module: the month tables of `folderFirmy`, its KONTRAH.dBF and the correction register file
// `plikKorekt` (full path).
class TabeleFolderuVat7 {
 public:
  TabeleFolderuVat7(const std::string& folderFirmy, const std::string& plikKorekt);
  TabeleVat7 tabele() { return {miesiac_, kontrahent_, korekta_}; }

 private:
  TabelaMiesiecy miesiac_;
  db::Table kontrahent_{"bKontrahent"}, korekta_{"bKorektaVAT"};
};

// Every row of the correction register in record order (opened for the reading and closed
// again, its index and filter set back). Rows read before a failure stay in `wiersze`; the
// failure is thrown (db::Error).
void wczytajKorektyVat(db::Table& bKorektaVAT, std::vector<WierszKorektyVat>& wiersze);

// Gives the purchase rows of the register ("Z", "N", "U", "T", "B") the purchase kind of their
// document: the TypOpisVat of the month row (DokumentMC / DokumentRK, read through `bMiesiac` in
// its folder) with the document's SYSTEM_NR. A month table that is missing leaves its
// documents' kind unknown; one that cannot be read is thrown.
void rodzajeZakupowKorekt(db::Table& bMiesiac, std::vector<WierszKorektyVat>& wiersze);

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
// is above zero is an entry, with the descriptive fields of its group's last row. A company on
// the cash method corrects nothing: its document rows wait for payment, they are no correction.
ZestawienieVatZD zestawienieVatZD(const std::vector<WierszKorektyVat>& wiersze,
                                  const TDeklaracjaVat7& d, bool metodaKasowa);

// The same of the rows of the correction register `bKorektaVAT` (none when its file is missing);
// a failure to read it is thrown.
ZestawienieVatZD zestawienieVatZD(db::Table& bKorektaVAT, const TDeklaracjaVat7& d,
                                  bool metodaKasowa);

// Number of VAT-ZD sheets for a count of entries: one per eight, rounded up.
int liczbaZalacznikowZD(int pozycji);

// True for a company on the cash method (`MaPodatnik` "M" of KONFIG). Opens and closes the
// table (one held open is read where it stands); a KONFIG that cannot be read is thrown, never
// taken for a company outside the method.
bool czyMetodaKasowa(db::Table& bKonfig);
// The refusal of `coOdmowiono` ("Deklaracja nie została pobrana") when KONFIG failed: the
// failure as the user reads it, then what was refused and why.
std::string odmowaBezMetodyKasowej(const std::exception& blad, const std::string& coOdmowiono);

// The purchase side of the correction register: on the cash method (art. 86 ust. 10e) a payment
// of a purchase is deducted in its period, in the group of its kind (a mixed-use purchase by
// the period's coefficient, through groups 2 and 4); otherwise a document row corrects under
// art. 89b ust. 1 the tax that was deducted (in full, by the declaration's coefficient for a
// mixed-use kind, nothing for a kind without deduction), and a later payment restores that
// same amount under art. 89b ust. 4 in group 1 (fixed assets) or 3, marking the increase.
// A document of unknown kind counts as a purchase deducted in full in group 3.
//
// Fills the current declaration with the sums of its period: the month tables and the correction
// register of `t`. An import of services from a supplier whose card (KONTRAH) names another EU
// state is a service of art. 28b, in row 12; what the user has typed in row 12 beyond it is taken
// out of row 11. Returns the messages of the tables that could not be read
// ("Błąd otwarcia:  " ...), the sums gathered before a failure standing, and the word that
// row 12 holds more than the imports of services fetched.
std::vector<std::string> pobierzKwotyVat7(TDeklaracjaVat7& d, const TabeleVat7& t,
                                          bool metodaKasowa);
