#pragma once
// Starting the workstation program of the process tests (TOLMAR_STANOWISKO) in a child process
// and waiting for it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace stanowisko_test {

// Starts the workstation with `argumenty` after its executable; with `krokZakonczenia` above 0
// the engine ends it at that step of its postings, with `krokZatrzymania` above 0 it stops
// there (see zatrzymany). Returns its process.
inline pid_t uruchom(const std::vector<std::string>& argumenty, long krokZakonczenia = 0,
                     long krokZatrzymania = 0) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (krokZakonczenia > 0) setenv("TOLMAR_KILL_STEP", std::to_string(krokZakonczenia).c_str(), 1);
    if (krokZatrzymania > 0) setenv("TOLMAR_STOP_STEP", std::to_string(krokZatrzymania).c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(TOLMAR_STANOWISKO)};
    for (const std::string& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TOLMAR_STANOWISKO, argv.data());
    _exit(127);
  }
  return pid;
}

// The exit code of the process, -1 when it did not end by itself (killed).
inline int kodWyjscia(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits until the workstation stopped at its stop step; false when it ended instead. It goes on
// after kill(pid, SIGCONT).
inline bool zatrzymany(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WUNTRACED) != pid) return false;
  return WIFSTOPPED(status);
}

}  // namespace stanowisko_test
