#pragma once
// The engine's expression language for filters and WHERE clauses: comparisons of fields with
// quoted texts, numbers and 'dd-MM-yyyy' dates, and / or / not, parentheses, IS NULL.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/schema.h"
#include "platform/dbase/value.h"

namespace db {

// Raw bytes of field i of the record being tested, as stored (Windows-1250, padded).
using RawFieldReader = std::function<std::string_view(int)>;

class Expression {
 public:
  virtual ~Expression() = default;
  // Compiles `text` against the field layout; `params` supply values for ":name" / "?"
  // placeholders in order of appearance. Throws db::Error (naming `source`) on a malformed
  // text or an unknown field.
  static std::shared_ptr<const Expression> compile(const std::string& text,
                                                   const std::vector<FieldDef>& fields,
                                                   const std::string& source = {},
                                                   const std::vector<Value>& params = {});
  virtual bool matches(const RawFieldReader& record) const = 0;
};

}  // namespace db
