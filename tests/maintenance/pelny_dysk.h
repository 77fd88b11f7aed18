#pragma once
// A full disk for a child process of a test: no file it writes may grow past a size, so a
// write beyond fails as on a disk with no room left (the signal the system sends then is
// ignored, as a program on a full disk gets none).
#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace testy {

inline void pelnyDyskPo(std::uintmax_t bajtow) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit granica{static_cast<rlim_t>(bajtow), static_cast<rlim_t>(bajtow)};
  setrlimit(RLIMIT_FSIZE, &granica);
}

}  // namespace testy
