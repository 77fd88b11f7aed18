#pragma once
// Opening a table that another program may hold for a moment (the whole file taken
// exclusively, or this open exclusive while others have it open), waiting for it as a write
// waits for a lock instead of refusing at once.
#include "platform/dbase/table.h"

namespace db {

// t.open(), tried again while the file is there but held by another program, for at most
// TableFile::kLockWaitMs; then the open's own db::Error.
void openWaitingForLock(Table& t);

}  // namespace db
