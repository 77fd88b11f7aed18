// The entry of the executables that link an oracle's objects with platform/core alone: they
// are never run, their link is the check that an oracle uses nothing of the program.
int main() {
  return 0;
}
