#pragma once
// The XML e-declaration file of one VAT-UE statement or VAT-UEK correction.
#include <optional>
#include <string>

#include "data/plik_xml.h"
#include "kits/podmiot_xml.h"
#include "platform/dbase/table.h"
#include "vat_declarations/informacja_vatue.h"

// A taxpayer who is not a natural person unless only `D_Rodzaj2` is marked.
bool osobaFizycznaVatUE(const TInformacjaVatUE& d);
// "VAT_" + year + "_" + month or quarter: the office's folder of the period.
std::string podfolderBiuraVatUE(const TInformacjaVatUE& d);
// "VATUE_2015_03_5260001246_FIRMAAES2SP.XML" ("VATUEK_" for a correction): the parts from
// stored fields reduced to digits and the name key.
std::string nazwaPlikuVatUE(const TInformacjaVatUE& d);

// The whole file text: the filled positions of a statement, or the correction pairs whose
// "Było" position is filled. An amount that is not whole złoty is refused (BladDanychXml
// naming its position).
PlikXml plikInformacjiVatUE(const TInformacjaVatUE& d, const std::optional<PodatnikXml>& podatnik,
                            const PlatnikXml& platnik);

// The file is the form variant VAT-UE (3) / VAT-UEK (3), which serves the periods up to
// December 2016 and the fourth quarter of 2016 (from 2017 the next variant applies): true for a
// statement (or its correction) of such a period.
bool okresPlikuVatUE(const TInformacjaVatUE& d);

// Reads the owner (bPodatnik) or the payer (bDawca) and writes the file into the folder of the
// declaration files; a period the variant does not serve is refused with kOkresPlikuVatUE, a
// natural person's owner row without first name, surname or birth date as the VAT-7 file is.
WynikPlikuXml zapiszPlikVatUE(const TInformacjaVatUE& d, db::Table& bPodatnik, db::Table& bDawca);

constexpr const char* kPytanieVatUEXml =
    "Czy przygotować  \"Deklarację VAT-UE(K)\"  w postaci pliku XML ?\n"
    "( VATUE - rrrr - mm/k - NIP - nazwa.XML )";
constexpr const char* kOkresPlikuVatUE =
    "Plik XML informacji VAT-UE (3) / VAT-UEK (3) służy okresom do grudnia 2016 roku "
    "(informacja kwartalna: do IV kwartału 2016 roku).\n"
    "Informacji (ani jej korekty) za późniejszy okres nie można przygotować w postaci pliku XML.";
constexpr const char* kBladPlikuVatUE = "Błąd przygotowania \"Deklaracji VAT-UE\"";
constexpr const char* kBladPlikuVatUEK = "Błąd przygotowania \"Deklaracji VAT-UEK\"";
