#pragma once
// The XML e-declaration file of one VAT-7 or VAT-7K declaration with its VAT-ZD attachment.
#include <optional>
#include <string>

#include "data/plik_xml.h"
#include "kits/podmiot_xml.h"
#include "platform/dbase/table.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/pobranie_vat7.h"

// "VAT_" + year + "_" + month or quarter: the office's folder of the period.
std::string podfolderBiuraVat7(const TDeklaracjaVat7& d);
// "VAT7_2015_03_5260001246_FIRMAAES2SP.XML": the parts from stored fields reduced to digits
// and the name key, so that no stored text can lead the file elsewhere.
std::string nazwaPlikuVat7(const TDeklaracjaVat7& d);

// The whole file text. `podatnik` is nullopt when the owner's row was not found; the
// attachment is written when P_67 says "1" and the declaration counts a VAT-ZD sheet or more. The
// positions the form requires are written with 0 when blank, the others only with a value; an
// amount that is not whole złoty is refused (BladDanychXml naming its position).
PlikXml plikDeklaracjiVat7(const TDeklaracjaVat7& d, const std::optional<PodatnikXml>& podatnik,
                           const PlatnikXml& platnik, const ZestawienieVatZD& zd);

using WynikPlikuVat7 = WynikPlikuXml;

// The file is the form variant VAT-7 (16) / VAT-7K (10), which serves the settlements from
// January to June 2016 and of the first two quarters of 2016 (from July 2016 and from the third
// quarter the next variants apply): true for a declaration (or its correction) of such a period.
bool okresPlikuVat7(const TDeklaracjaVat7& d);

// Reads the owner (bPodatnik), the payer (bDawca) and the correction register (bKorektaVAT),
// then writes the file into the folder of the declaration files; a declaration of a period
// the variant does not serve is refused with kOkresPlikuVat7. A table that cannot be read
// stops the writing with its message: no file without its name or its VAT-ZD is reported
// as saved. The VAT-ZD of a company on the cash method (`metodaKasowa`) names no document.
WynikPlikuVat7 zapiszPlikVat7(const TDeklaracjaVat7& d, db::Table& bPodatnik, db::Table& bDawca,
                              db::Table& bKorektaVAT, bool metodaKasowa = false);

constexpr const char* kPytanieVat7Xml =
    "Czy przygotować  \"Deklarację VAT-7\"  w postaci pliku XML ?\n"
    "( VAT7 - rrrr - mm/k - NIP - nazwa.XML )";
constexpr const char* kOkresPlikuVat7 =
    "Plik XML deklaracji VAT-7 (16) / VAT-7K (10) służy okresom od stycznia do czerwca 2016 roku "
    "(VAT-7K: I i II kwartał 2016 roku).\n"
    "Deklaracji (ani jej korekty) za inny okres nie można przygotować w postaci pliku XML.";
constexpr const char* kBladPlikuVat7 = "Błąd przygotowania \"Deklaracji VAT-7\"";
