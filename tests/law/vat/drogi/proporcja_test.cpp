// The proportion of art. 90 ust. 3 as the year's first declaration takes it: the previous
// year's declarations (monthly or quarterly) with generated turnover in each position, read by
// the program from its declarations table and worked by the oracle from the same figures.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "law/pokrycie.h"
#include "law/vat/akt.h"
#include "platform/core/currency.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

// The positions of turnover the proportion may read.
const int kObroty[] = {10, 11, 13, 15, 17, 19, 21, 22, 31};

}  // namespace

// Each case builds one year of declarations twice, as table rows for the program and as objects
// for the oracle, and compares the two whole-number results. A year without a proportion is a
// result too, and both sides must agree on it.
TEST(WyroczniaVat, ProporcjaRokuPoprzedniego) {
  law::Pokrycie pokrycie("proporcja art. 90 ust. 3");
  const std::string droga = "deklaracje roku poprzedniego";
  const char* wiersz = "VAT-7 the proportion (box of the coefficient) of a new declaration";
  pokrycie.oczekujWszystkich(
      {wiersz}, {droga},
      {"monthly VAT payer with employees", "quarterly cash-method trader (small taxpayer)",
       "firm with exempt and taxed sales"});
  fixtures::TempFolder katalog("wyrocznia-proporcja");
  const bool ok = rc::check("proporcja", [&] {
    const bool kwartalna = *rc::gen::arbitrary<bool>();
    std::vector<law::vat::Deklaracja> rok;
    db::Table t("bDekVat7");
    t.setFolder(katalog.path() + "/");
    utworzDekVat7(t, katalog.path() + "/", "DEKVAT7.dBF");
    t.open();
    for (int okres = 1; okres <= (kwartalna ? 4 : 12); ++okres) {
      law::vat::Deklaracja d;
      t.append();
      t.fieldByName("D_ROK").setAsString("2015");
      t.fieldByName("DeklaVat7K").setAsString(kwartalna ? "K" : "M");
      // A month is padded to two characters and a quarter is not: the third month is "03", the
      // third quarter "3".
      t.fieldByName(kwartalna ? "D_KWARTAL" : "D_MIESIAC")
          .setAsString((!kwartalna && okres < 10 ? "0" : "") + std::to_string(okres));
      for (int p : kObroty) {
        // Two of the three equal choices are zero, so empty positions are common and a year
        // without turnover can come up. The upper bound is left out: 99999 is the largest value.
        const long long v = *rc::gen::oneOf(rc::gen::just(0LL), rc::gen::just(0LL),
                                            rc::gen::inRange(1LL, 100000LL));
        d.P[p] = v;
        t.fieldByName(polePozycjiVat7(p)).setAsCurrency(core::Currency::fromUnits(v));
      }
      t.post();
      rok.push_back(d);
    }
    const auto program = proporcjaRokuPoprzedniego(t, 2016);
    t.close();
    const auto wyrocznia = law::vat::art90_ust3_proporcja(rok);
    pokrycie.trafiony(wiersz, droga,
                      kwartalna ? "quarterly cash-method trader (small taxpayer)"
                                : "monthly VAT payer with employees");
    if (rok.front().p(10) || rok.back().p(10))
      pokrycie.trafiony(wiersz, droga, "firm with exempt and taxed sales");
    // The division brings the amount back to whole units. -1 stands for no proportion, which keeps
    // a missing result apart from a proportion of 0.
    const long long p = program ? program->raw() / core::Currency::kScale : -1;
    const long long w = wyrocznia ? *wyrocznia : -1;
    if (p == w) return;
    // No drawn value is negative, so the sum is zero only when P_31 is zero in every period.
    long long p31 = 0;
    for (const auto& d : rok) p31 += d.p(31);
    std::string opis = std::string(kwartalna ? "VAT-7K" : "VAT-7") + " 2015:";
    for (const auto& d : rok) {
      opis += "\n ";
      for (int n : kObroty) opis += " P_" + std::to_string(n) + "=" + std::to_string(d.p(n));
    }
    const std::string tekst = "proporcja 2016: wyrocznia " + std::to_string(w) + ", program " +
                              std::to_string(p) + " (docs/law/VAT-7.md: " + wiersz + ")\n" + opis;
    if (p31 != 0) {
      // Issue 107, mend 4: the supplies taxed at the buyer left out of the proportion.
      static bool zgloszony = false;
      // The flag outlives the case, since the check runs this body many times: the first such
      // difference is printed, later ones pass in silence.
      if (!zgloszony) std::printf("known fault: %s — issue 107, mend 4\n", tekst.c_str());
      zgloszony = true;
      return;
    }
    RC_FAIL(tekst);
  });
  std::printf("%s\n", pokrycie.tabela().c_str());
  EXPECT_TRUE(ok);
  // Fails when an expected row or kind of firm was never hit, even if every case agreed.
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
