// The accounting office's road: two client firms of the office side by side, each in its own
// folder, their generated documents entered in turn, one of one firm, then one of the other, as
// an operator switching between the firms enters them in the VAT register; then each firm's
// fetch, computation and file compared with the oracle for that firm alone.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "firma_programu.h"
#include "znane_bledy.h"

namespace vat_drogi {

TEST(WyroczniaVat, BiuroDwieFirmy) {
  const std::string droga = "biuro rachunkowe";
  const char* biuro = "accounting office with client firms";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: biuro rachunkowe, dwie firmy klientów");
  law::vat::Profil p;
  p.rodzaje = kRodzajeRejestru;
  p.kasowa = false;
  p.zleDlugi = true;
  p.korekty = true;
  p.rodzajRecznie = true;
  pokrycie.oczekujWszystkich({"VAT-7 P_19, P_20", "VAT-7 P_21", "VAT-7 P_42, P_43 / P_44, P_45",
                              "VAT-7 P_67 and the VAT-ZD", "VAT-UE part C: P_Dc"},
                             {droga}, {"*"});
  pokrycie.oczekujWszystkich(
      {"*"}, {droga},
      {biuro, "monthly VAT payer with employees", "firm trading in the EU",
       "owner paying his own ZUS", "partnership or company (not a natural person)"});
  FolderFirmy a, b;
  const auto generator = law::vat::przypadek(p);
  const bool ok = rc::check(droga, [&] {
    const Przypadek ca = *generator, cb = *generator;
    a.oproznij();
    b.oproznij();
    for (std::size_t i = 0; i < std::max(ca.dokumenty.size(), cb.dokumenty.size()); ++i) {
      if (i < ca.dokumenty.size()) wprowadzDoRejestru(a, ca, ca.dokumenty[i]);
      if (i < cb.dokumenty.size()) wprowadzDoRejestru(b, cb, cb.dokumenty[i]);
    }
    std::string bledy;
    for (const auto& [f, c] : {std::pair<FolderFirmy*, const Przypadek*>{&a, &ca}, {&b, &cb}}) {
      pokrycie.trafiony("*", droga, biuro);
      bledy += porownaj(droga, *c, programu(*f, *c), znaneBledy(), pokrycie);
    }
    if (!bledy.empty()) RC_FAIL(bledy);
  });
  std::printf("%s\n", pokrycie.tabela().c_str());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
