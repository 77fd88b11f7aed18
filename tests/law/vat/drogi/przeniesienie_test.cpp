// The month transfer's road: every generated document entered in the sending installation's VAT
// register and saved by its save, each month's table sent to the drive and fetched by the
// receiving installation into its own month (its own counterparty cards, its own numbers). The
// receiver's fetch, computation and file of the declaration compared with the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <filesystem>

#include "data/pomocnicze.h"
#include "firma_programu.h"
#include "maintenance/yT_kTran.h"
#include "platform/core/files.h"
#include "znane_bledy.h"

namespace vat_drogi {

TEST(WyroczniaVat, PrzeniesienieMiesiaca) {
  const std::string droga = "przeniesienie miesiąca";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: przeniesienie miesiąca");
  law::vat::Profil p;
  p.rodzaje = kRodzajeRejestru;
  p.kasowa = false;
  p.korekty = true;
  p.rodzajRecznie = true;
  pokrycie.oczekujWszystkich(
      wierszeVat7Bez(
          {"VAT-7 P_19, P_20 (a sale of the cash method paid later)", "VAT-7 P_67 and the VAT-ZD"}),
      {droga}, {"*"});
  pokrycie.oczekujWszystkich({"*"}, {droga}, rodzajeFirmyMemorialowej());
  FolderFirmy nadawca;
  sprawdzDroge(droga, pokrycie, p, [&nadawca](FolderFirmy& f, Przypadek& c) {
    nadawca.oproznij();
    for (const Dokument& d : c.dokumenty) {
      wprowadzDoRejestru(nadawca, c, d);
      f.karta(d);  // the receiver keeps cards of the same counterparties
    }
    const std::string naped = nadawca.folder() + "naped/";
    std::filesystem::create_directories(naped);
    // Every month the sender holds, from the earliest a document of the case reaches.
    const core::Date koniec = core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1);
    core::Date od = koniec;
    for (const Dokument& d : c.dokumenty)
      od = std::min({od, d.wystawiono.firstDayOfMonth(), d.dostawa.firstDayOfMonth()});
    for (core::Date m = od; m <= koniec; m = m.addMonths(1)) {
      const core::Period miesiac = core::Period::monthOf(m);
      if (!wyslijMiesiac(nadawca.folder(), naped, miesiac)) continue;
      f.przygotuj(m);
      Postep postep;
      pobierzMiesiac(f.folder(), naped, miesiac, postep);
    }
    return true;
  });
}

}  // namespace vat_drogi
