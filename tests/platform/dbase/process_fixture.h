#pragma once
// Real processes for the sharing tests: a child runs a body after fork(), pipes synchronise.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace dbtest {

struct Pipe {
  int fd[2];
  Pipe() { EXPECT_EQ(pipe(fd), 0); }
  ~Pipe() {
    close(fd[0]);
    close(fd[1]);
  }
  void signal() { EXPECT_EQ(write(fd[1], "x", 1), 1); }
  bool wait() {
    char c;
    return read(fd[0], &c, 1) == 1;
  }
};

// Runs `body` in a child process; its exit code is 0 when it returned normally, 1 when it
// threw.
inline pid_t spawn(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    int code = 0;
    try {
      body();
    } catch (...) {
      code = 1;
    }
    _exit(code);
  }
  return pid;
}

inline int exitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dbtest
