/*
 * Tells whether the invariant checks are compiled in, and ends the program when one fails.
 */
#include "platform/dbase/invariant.h"

#include <cstdio>
#include <cstdlib>

namespace db {

// Fixed by the flags this file was compiled with, not the caller's.
bool invariantsChecked() {
  return TOLMAR_INVARIANTS_CHECKED;
}

namespace detail {

void checkFailed(const char* what, const char* message, const char* condition, const char* file,
                 int line) {
  std::fprintf(stderr, "TOLMAR: %s broken: %s (%s, %s:%d)\n", what, message, condition, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace detail

}  // namespace db
