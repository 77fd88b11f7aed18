#pragma once
// The checks of the unit of work's invariants (numbered in unit_of_work.h) and of its tables of
// states, at the points they govern, as cheap as a comparison each. They are compiled into a
// debug build and into a build with TOLMAR_CHECK_INVARIANTS (the one the tests run in, see
// CMakeLists.txt), and out of every other one, which pays nothing for them: the condition is
// not even evaluated. A check that fails ends the program at once, naming what it broke: going
// on would write what the invariant is there to prevent. A check holds only what the code
// itself keeps, never what another program or the disk may do (those are failures, db::Error).
#if !defined(NDEBUG) || defined(TOLMAR_CHECK_INVARIANTS)
#define TOLMAR_INVARIANTS_CHECKED 1
#define TOLMAR_CHECK(what, condition, message) \
  ((condition) ? (void)0 : ::db::detail::checkFailed(what, message, #condition, __FILE__, __LINE__))
#else
#define TOLMAR_INVARIANTS_CHECKED 0
#define TOLMAR_CHECK(what, condition, message) ((void)sizeof((condition) ? 1 : 0))
#endif
// Invariant `number` of the unit of work holds here.
#define TOLMAR_INVARIANT(number, condition, message) \
  TOLMAR_CHECK("invariant " #number, condition, message)

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace db {

// True when this build of the engine checks the invariants.
bool invariantsChecked();

namespace detail {

// True when `moves`, the transitions of a table of states, lists the move from `from` to `to`.
template <class State, std::size_t N>
constexpr bool moveListed(const std::pair<State, State> (&moves)[N], State from, State to) {
  return std::find(std::begin(moves), std::end(moves), std::pair{from, to}) != std::end(moves);
}

// Writes "TOLMAR: <what> broken: <message> (<condition>, <file>:<line>)" to the standard error
// and aborts.
[[noreturn]] void checkFailed(const char* what, const char* message, const char* condition,
                              const char* file, int line);

}  // namespace detail

}  // namespace db
