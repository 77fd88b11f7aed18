#pragma once
#include <functional>
#include <string>

namespace rep {
class Report;
}

// Where the statement, the analysis and the archive's reprints go: previewed or printed as the
// user's settings say (tests put their own in place). Shows `blad` and returns false when printing
// fails.
extern std::function<bool(rep::Report&, const std::string& blad)> wydrukArchiwumFaktur;
