// The VAT register's road: every generated document entered as the user enters it in the
// register and saved by the register's save, unpaid sales corrected in the VAT correction
// register; the program's fetch, computation and file of the declaration compared with the
// oracle of the act, position by position.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

using law::vat::Rodzaj;

// The month table the user posts a document in: its issue month, with its VAT in that month
// ("A") or the next ("N"); a supply further from the invoice goes into the month of its VAT.
void wprowadz(FolderFirmy& f, const Przypadek& c, const Dokument& d) {
  f.karta(d);
  auto w = wierszRejestru(d);
  if (d.zlyDlug) {
    // The unpaid sale entered in the correction register in the period of its correction.
    const core::Date z = *d.zlyDlug;
    w.erase("TYPFAKTURY");
    w.erase("SPRZEDANO");
    w.erase("REJESTR_KP");
    w["SYSTEM_NR"] = std::to_string(1000 + d.id);
    w["DOKZAPLATA"] = "DOKUMENT";
    w["DEKLARA_MC"] = (z.month() < 10 ? "0" : "") + std::to_string(z.month());
    w["DEKLARA_KW"] = std::to_string((z.month() + 2) / 3);
    w["DEKLARA_RK"] = std::to_string(z.year());
    w.erase("NRKONTRAH");
    w["KONTRAHENT"] = "KONTRAHENT " + std::to_string(d.kontrahent);
    w["NRNIP"] = "5260001210";
    w["KWOTA_NETT"] = [&] {
      law::vat::Grosze g = d.netto();
      return std::to_string(g / 100) + "," + std::to_string(g % 100 / 10) + std::to_string(g % 10);
    }();
    w["KWOTA_VATT"] = [&] {
      law::vat::Grosze g = d.vat();
      return std::to_string(g / 100) + "," + std::to_string(g % 100 / 10) + std::to_string(g % 10);
    }();
    f.korekta(w);
    return;
  }
  const core::Date vat = *law::vat::obowiazek(c.firma, d);
  const core::Date wyst = d.wystawiono;
  const core::Period mw = core::Period::monthOf(wyst), mv = core::Period::monthOf(vat);
  if (mv == mw) {
    w["REJESTR_TN"] = "A";
    f.zaksieguj(wyst, w);
  } else if (mv == core::Period::monthOf(wyst.firstDayOfMonth().addMonths(1))) {
    w["REJESTR_TN"] = "N";
    f.zaksieguj(wyst, w);
  } else {
    w["REJESTR_TN"] = "A";
    f.zaksieguj(vat, w);
  }
}

}  // namespace

TEST(WyroczniaVat, RejestrVat) {
  const std::string droga = "rejestr VAT";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: rejestr VAT");
  law::vat::Profil p;
  p.rodzaje = {Rodzaj::Sprzedaz, Rodzaj::Eksport, Rodzaj::Wdt,         Rodzaj::UslugaUE,
               Rodzaj::Zakup,    Rodzaj::Wnt,     Rodzaj::ImportUslug, Rodzaj::ZakupOdwrotny};
  p.kasowa = false;
  p.zleDlugi = true;
  p.korekty = true;
  std::vector<std::string> wiersze = wierszeVat7();
  std::erase(wiersze, "VAT-7 P_19, P_20 (a sale of the cash method paid later)");
  pokrycie.oczekujWszystkich(wiersze, {droga}, {"*"});
  std::vector<std::string> rodzaje;
  for (const std::string& r : law::vat::wszystkieRodzajeFirmy())
    if (r != "quarterly cash-method trader (small taxpayer)") rodzaje.push_back(r);
  pokrycie.oczekujWszystkich({"*"}, {droga}, rodzaje);
  FolderFirmy f;
  const bool ok = rc::check("rejestr VAT", [&] {
    const Przypadek c = *law::vat::przypadek(p);
    f.oproznij();
    for (const Dokument& d : c.dokumenty) wprowadz(f, c, d);
    const Wynik w = programu(f, c);
    const std::string b = porownaj(droga, c, w, znaneBledy(), pokrycie);
    if (!b.empty()) RC_FAIL(b);
  });
  std::printf("%s\n", pokrycie.tabela().c_str());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
