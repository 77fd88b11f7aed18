// The VAT register's road: every generated document entered as the user enters it in the
// register and saved by the register's save, unpaid sales corrected in the VAT correction
// register; the program's fetch, computation and file of the declaration compared with the
// oracle of the act, position by position.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "znane_bledy.h"

namespace vat_drogi {

TEST(WyroczniaVat, RejestrVat) {
  const std::string droga = "rejestr VAT";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: rejestr VAT");
  law::vat::Profil p;
  p.rodzaje = kRodzajeRejestru;
  p.kasowa = false;
  p.zleDlugi = true;
  p.korekty = true;
  p.rodzajRecznie = true;
  pokrycie.oczekujWszystkich(
      wierszeVat7Bez({"VAT-7 P_19, P_20 (a sale of the cash method paid later)"}), {droga}, {"*"});
  pokrycie.oczekujWszystkich({"*"}, {droga}, rodzajeFirmyMemorialowej());
  sprawdzDroge(droga, pokrycie, p, [](FolderFirmy& f, Przypadek& c) {
    for (const Dokument& d : c.dokumenty) wprowadzDoRejestru(f, c, d);
    return true;
  });
}

}  // namespace vat_drogi
