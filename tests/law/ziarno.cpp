// The suite's seed and bound of the generated cases of an oracle's roads, unless the run names
// its own (scripts/wyrocznie, or RC_PARAMS repeating a failure). Set here rather than in the
// tests' environment, which a list of variables does not reach whole.
#include <cstdlib>

namespace {

const bool kZiarno = [] {
  setenv("RC_PARAMS", TOLMAR_LAW_RC_PARAMS, 0);
  return true;
}();

}  // namespace
