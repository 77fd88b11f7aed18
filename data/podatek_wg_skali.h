#pragma once
// Income tax by the scale of the shared table PODDOCH.DBF.
#include <optional>
#include <string>

#include "platform/core/currency.h"

// The tax of a base by the two brackets of the scale: `stopa1` percent of the base up to `prog`
// and `stopa2` percent of what lies above it, each part to the ten-thousandth (half away from
// zero). Neither rounded to grosze nor lessened by the tax-reducing amount: the year's tax and
// the month's advance both start from it.
core::Currency podatekWgProgow(core::Currency podstawa, core::Currency prog, long long stopa1,
                               long long stopa2);

// The tax of the year's row of PODDOCH.DBF in `katalogProgramu` ("" for the executable's
// folder): forms "L" and "N" at the flat rate, every other form by the two brackets. Not
// rounded and not limited to zero. A missing year or an unreadable table shows its message
// and gives 0.
core::Currency podatekWgSkali(const std::string& rok, const std::string& forma,
                              core::Currency podstawa, const std::string& katalogProgramu = "");

// The most the employment costs of a tax year may come to: twelve of the year's monthly amounts
// of PODDOCH.DBF in `katalogProgramu` (PrKosztyNo, or PrKosztyPo for the increased costs of a
// person living elsewhere). None without the year's row; throws db::Error when the table cannot
// be read.
std::optional<core::Currency> rocznyLimitKosztowPracy(const std::string& rok, bool podwyzszone,
                                                      const std::string& katalogProgramu = "");

// Where a year missing from PODDOCH.DBF is filled in, said after "no such year".
inline const std::string kGdzieSkalaPodatku =
    "Wprowadź ten rok w  Tabela → \"Tabela  stawek podatku dochodowego\" (przycisk \"Powtórz\" "
    "dopisuje nowy rok na podstawie ostatniego).";
