#pragma once
// Stored forms of field values: the text a dBase field holds for a number, a date, a logical
// value, and back. Shared by the fields of every data set, the indexes and the expression
// language, so that all of them read a stored value the same way.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/value.h"

namespace db::codec {

// True when every byte is a blank (or the text is empty): a null field.
bool isBlank(std::string_view bytes);
// The stored text without leading and trailing blanks.
std::string_view trimmed(std::string_view bytes);

// A numeric field's value; nullopt for a blank or unreadable field.
std::optional<double> parseNumber(std::string_view bytes);
// Exact ten-thousandths of a numeric field's text (digits beyond the fourth decimal are
// rounded half away from zero); nullopt for a blank or unreadable field and for a value past
// the range of an amount (about 9.2 * 10^14).
std::optional<core::Currency> parseCurrency(std::string_view bytes);
// Right-aligned text of `width` characters with `decimals` decimals; nullopt when the value
// does not fit (or is not finite).
std::optional<std::string> formatNumber(double value, int width, int decimals);
std::optional<std::string> formatCurrency(core::Currency value, int width, int decimals);
std::optional<std::string> formatInteger(long long value, int width, int decimals);
// The text stored for a number that does not fit: the field filled with "*", which post()
// refuses.
std::string overflowText(int width);
bool isOverflow(std::string_view bytes);

// "yyyyMMdd"; the empty date for a blank or unreadable field.
core::Date parseDate(std::string_view bytes);
// nullopt for a blank or unknown mark.
std::optional<bool> parseLogical(std::string_view bytes);

// UTF-8 text stored in a character field of `width`: cut to `width` characters, converted to
// Windows-1250 and padded with blanks.
std::string encodeText(const std::string& utf8, int width);
// The UTF-8 text of a character field, trailing blanks removed.
std::string decodeText(std::string_view bytes);

// The stored bytes of `value` for the field `def`; throws db::Error (naming `source`) when the
// value cannot be turned into the field's type. A number too wide gives overflowText().
std::string encodeValue(const Value& value, const FieldDef& def, const std::string& source = {});
// The value of stored bytes: monostate for a blank field, std::string for C, double for N/F,
// core::Date for D, bool for L.
Value decodeValue(std::string_view bytes, const FieldDef& def);

}  // namespace db::codec
