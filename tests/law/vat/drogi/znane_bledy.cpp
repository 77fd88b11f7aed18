#include "znane_bledy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace vat_drogi {

std::vector<ZnanyBlad> wszystkie();

// The list is emptied as the mends of issue 107 land. TOLMAR_ZNANE_BLEDY=0 in the environment
// sets it aside, TOLMAR_ZNANE_BLEDY="mend 8" the entries of that point, so that a run fails on
// them and shrinks their case.
const std::vector<ZnanyBlad>& znaneBledy() {
  static const std::vector<ZnanyBlad> z = [] {
    std::vector<ZnanyBlad> w = wszystkie();
    const char* e = std::getenv("TOLMAR_ZNANE_BLEDY");
    if (!e) return w;
    // A comma-separated list of points ("mend 1,mend 8"); "mend 1" is not "mend 10".
    std::vector<std::string> bez;
    for (std::string t = e; !t.empty();) {
      const std::size_t k = t.find(',');
      bez.push_back(t.substr(0, k));
      t = k == std::string::npos ? "" : t.substr(k + 1);
    }
    auto wymieniony = [&](const std::string& punkt) {
      for (const std::string& p : bez) {
        if (p == "0") return true;
        const std::size_t i = punkt.find(p);
        if (i != std::string::npos &&
            (i + p.size() == punkt.size() ||
             !std::isdigit(static_cast<unsigned char>(punkt[i + p.size()]))))
          return true;
      }
      return false;
    };
    std::erase_if(w, [&](const ZnanyBlad& z) { return wymieniony(z.punkt); });
    return w;
  }();
  return z;
}

std::vector<ZnanyBlad> wszystkie() {
  return {};
}

}  // namespace vat_drogi
