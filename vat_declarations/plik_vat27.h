#pragma once
// The XML e-declaration file of one VAT-27 or VAT-27K statement.
#include <optional>
#include <string>
#include <vector>

#include "data/plik_xml.h"
#include "kits/podmiot_xml.h"
#include "platform/dbase/table.h"
#include "vat_declarations/informacja_vat27.h"

// A natural person's statement (`PODATNIK` "2").
bool osobaFizycznaVat27(const TNaglowekVat27& n);
// "VAT27_" + year + "_" + month or quarter: the office's folder of the period.
std::string podfolderBiuraVat27(const TNaglowekVat27& n);
// "DeklaracjaVAT27_2016-03_5260001246_FIRMA.XML": the NIP's digits only, the name key.
std::string nazwaPlikuVat27(const TNaglowekVat27& n);

PlikXml plikInformacjiVat27(const TNaglowekVat27& n, const std::vector<TPozycjaVat27>& c,
                            const std::vector<TPozycjaVat27>& d,
                            const std::optional<PodatnikXml>& podatnik, const PlatnikXml& platnik);

// The file is the form variant VAT-27 (1) / VAT-27K (1), which serves the periods up to
// December 2016 and the fourth quarter of 2016 (from 2017 the next variant applies).
bool okresPlikuVat27(const TNaglowekVat27& n);

// Reads the owner or the payer and writes the file; a period the variant does not serve, a tax
// office code that is not four characters and a natural person's owner row without first name,
// surname or birth date are refused.
WynikPlikuXml zapiszPlikVat27(const TNaglowekVat27& n, const std::vector<TPozycjaVat27>& c,
                              const std::vector<TPozycjaVat27>& d, db::Table& bPodatnik,
                              db::Table& bDawca);

constexpr const char* kPytanieVat27Xml =
    "Czy przygotować  \"Deklarację VAT-27\"  w postaci pliku XML ?\n"
    "( Vat27 - rrrr - mm/k - NIP - nazwa.XML )";
constexpr const char* kOkresPlikuVat27 =
    "Plik XML informacji VAT-27 (1) / VAT-27K (1) służy okresom do grudnia 2016 roku "
    "(VAT-27K: do IV kwartału 2016 roku).\n"
    "Informacji (ani jej korekty) za późniejszy okres nie można przygotować w postaci pliku XML.";
constexpr const char* kBladPlikuVat27 = "Błąd przygotowania \"Deklaracji VAT-27\"";
