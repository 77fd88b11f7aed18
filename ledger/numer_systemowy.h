#pragma once
// The system number of a new document, taken from the company configuration's System_Nr.
#include <cstdint>

#include "platform/core/user_error.h"
#include "platform/dbase/table.h"

// A counter of the company configuration that cannot be raised any more: what() says so to
// the user.
class LicznikWyczerpany : public core::UserError {
 public:
  using core::UserError::UserError;
};

// Takes the configuration counter for one document and raises it by 1, under the lock of the
// configuration record held only for the increment, so two workstations never get the same
// number. `bKonfig` must be open on its record. Returns the number the document carries.
// Throws db::Error when the record cannot be locked or written, and LicznikWyczerpany when
// the counter would pass 65535 (the field is a Word); the counter is then left as it was.
std::uint16_t nastepnyNumerSystemowy(db::Table& bKonfig);
