#include "platform/dbase/open_wait.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"

namespace db {

void openWaitingForLock(Table& t) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(TableFile::kLockWaitMs);
  // Polling, as the record locks wait, so that a holder that never lets go is given up on.
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    try {
      t.open();
      return;
    } catch (const Error& e) {
      // A missing or unreadable file is refused at once; only a held one is waited for.
      struct stat st;
      const bool held =
          e.kind() == ErrorKind::Open && ::stat(t.path().c_str(), &st) == 0 && S_ISREG(st.st_mode);
      if (!held || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
}

}  // namespace db
