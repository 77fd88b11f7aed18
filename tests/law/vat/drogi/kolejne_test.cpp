// The road of declarations one after another: the generated documents entered in the VAT register
// and saved by its save, then the declarations of a run of periods (the period before the case's,
// its own and the one after; a quarterly firm turning to months from a January files January and
// February after its fourth quarter), each made by the program after the one before as its
// declarations table keeps it (the excess carried, the coefficient, the header), with a refund
// typed now and then. Each declaration compared with the oracle's, whose P_41 is its own P_59 of
// the period before.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "data/tworzenie_ksiegowosc.h"
#include "firma_programu.h"
#include "platform/core/files.h"
#include "vat_declarations/tabela_vat7.h"
#include "znane_bledy.h"

namespace vat_drogi {

namespace {

const char* const kKoniecRoku = "przejście: koniec roku";
const char* const kNaMiesiace = "przejście: z kwartałów na miesiące";
const char* const kZwrot = "zwrot wpisany";

// The run of periods around the case's: the one before, its own and the one after, of the
// firm's kind; a quarterly firm turning to months in January goes on with January and February.
std::vector<core::Period> okresyKolejne(core::Period okres, bool naMiesiace) {
  std::vector<core::Period> o = {okres.next(-1), okres};
  if (naMiesiace) {
    o.push_back(core::Period::month(okres.year() + 1, 1));
    o.push_back(core::Period::month(okres.year() + 1, 2));
  } else {
    o.push_back(okres.next());
  }
  return o;
}

}  // namespace

TEST(WyroczniaVat, KolejneDeklaracje) {
  const std::string droga = "kolejne deklaracje";
  law::Pokrycie pokrycie("VAT-7 / VAT-7K: kolejne deklaracje");
  law::vat::Profil p;
  p.rodzaje = kRodzajeRejestru;
  p.kasowa = false;
  p.korekty = true;
  p.rodzajRecznie = true;
  pokrycie.oczekujWszystkich({"VAT-7 P_41 (the excess carried from the declaration before)",
                              "VAT-7 P_55 .. P_59 (a refund asked for)", "VAT-7 P_39, P_40",
                              "VAT-7 P_49", kKoniecRoku, kNaMiesiace, kZwrot},
                             {droga}, {"*"});
  oczekujWartosci(pokrycie, droga, p);
  FolderFirmy f;
  const auto generator = law::vat::przypadek(p);
  std::string pierwszy;
  const bool ok = rc::check(droga, [&] {
    const Przypadek c = *generator;
    // A quarterly firm files months from the January after its fourth quarter now and then.
    const bool naMiesiace =
        c.okres.isQuarter() && c.okres.lastMonth() == 12 && *rc::gen::arbitrary<bool>();
    f.oproznij();
    for (const Dokument& d : c.dokumenty) wprowadzDoRejestru(f, c, d);
    db::Table dek("bDekVat7");
    dek.setFolder(f.folder());
    utworzDekVat7(dek, f.folder(), "DEKVAT7.dBF");
    dek.open();
    std::string bledy;
    long long nadwyzka = 0;
    const std::vector<core::Period> okresy = okresyKolejne(c.okres, naMiesiace);
    for (const core::Period& okres : okresy) {
      Przypadek k = c;
      k.okres = okres;
      k.firma.kwartalna = okres.isQuarter();
      k.firma.kwartalnaOd = 0;
      k.nadwyzka = nadwyzka;
      k.zwrot = *rc::gen::element(0LL, 0LL, 0LL, 1LL, 500LL, 20000LL);
      if (k.zwrot) pokrycie.trafiony(kZwrot, droga, "*");
      std::optional<TDeklaracjaVat7> poprzednia;
      if (sprawdzNowaDeklaracjeVat7(dek, okres) == NowaDeklaracja::ZPoprzedniej)
        poprzednia = TDeklaracjaVat7::zWiersza(dek);
      const Wynik w = programu(f, k, poprzednia ? &*poprzednia : nullptr);
      bledy += porownaj(droga, k, w, znaneBledy(), pokrycie);
      dek.append();
      w.d.zapisz(dek);
      dek.post();
      nadwyzka =
          law::vat::deklaracja(k.firma, k.dokumenty, okres, nadwyzka, nullptr, k.zwrot).p(59);
    }
    dek.close();
    core::removeFile(f.folder() + "DEKVAT7.dBF");
    if (okresy.front().year() != okresy.back().year()) pokrycie.trafiony(kKoniecRoku, droga, "*");
    if (naMiesiace) pokrycie.trafiony(kNaMiesiace, droga, "*");
    if (!bledy.empty() && pierwszy.empty()) pierwszy = bledy;
    if (!bledy.empty()) RC_FAIL(bledy);
  });
  std::printf("%s\n", pokrycie.tabela().c_str());
  if (!pierwszy.empty()) std::printf("pierwszy przypadek, który zawiódł:\n%s", pierwszy.c_str());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
