/*
 * Makes the stored surname sort key for persons the tests add.
 */
#include "firma_kadr.h"

#include "data/znaki.h"

namespace kadry_test {

std::string FirmaKadr::kluczNazwiska(const std::string& nazwisko) {
  return kluczSortowania(nazwisko, false, true);
}

}  // namespace kadry_test
