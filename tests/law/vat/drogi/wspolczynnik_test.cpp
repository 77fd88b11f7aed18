// The coefficient's road: a year of generated documents entered in the VAT register and saved
// by its save, the program's declaration of every period of the year fetched, computed and kept
// in its declarations table as the user keeps it; then the coefficient screen's routines (the
// declared sales of the table, the recorded sales of the registers) and the routine of the
// year's art. 91 correction, compared with the oracle: the proportion of art. 90 ust. 3 from the
// year's turnover, and the correction of the input tax deducted by the preliminary proportion.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <sstream>

#include "data/tworzenie_ksiegowosc.h"
#include "firma_programu.h"
#include "ledger_reports/struktura_sprzedazy.h"
#include "platform/core/currency.h"
#include "platform/core/files.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/pobranie_vat7.h"

namespace vat_drogi {

namespace {

using law::vat::Grosze;

// Every period of the year `rok` the firm files for: its months, its quarters, or its months up
// to the quarter it files VAT-7K from and the quarters from it.
std::vector<core::Period> okresyRoku(const law::vat::Firma& f, int rok) {
  std::vector<core::Period> o;
  const int odKwartalu = f.kwartalna ? 1 : f.kwartalnaOd ? f.kwartalnaOd : 5;
  for (int m = 1; m < 3 * (odKwartalu - 1) + 1; ++m) o.push_back(core::Period::month(rok, m));
  for (int q = odKwartalu; q <= 4; ++q) o.push_back(core::Period::quarter(rok, q));
  return o;
}

long long zl(core::Currency c) {
  return law::vat::art63_par1(c.raw() / 100);
}

// The positions of the turnover with the right to deduct (art. 90 ust. 3).
const int kZPrawem[] = {13, 15, 17, 19, 21, 22, 31};

}  // namespace

TEST(WyroczniaVat, WspolczynnikIKorektaRoczna) {
  const std::string droga = "współczynnik i korekta roczna";
  const char* proporcja = "VAT-7 the proportion (box of the coefficient) of a new declaration";
  const char* korekta = "VAT-7 P_46, P_47";
  const char* srodka = "VAT-7 P_46 (MD3_Vat), the yearly correction of a fixed asset";
  law::Pokrycie pokrycie("współczynnik struktury sprzedaży i korekta art. 91");
  pokrycie.oczekujWszystkich({proporcja, korekta, srodka}, {droga}, {"*"});
  pokrycie.oczekujWszystkich(
      {"*"}, {droga},
      {"monthly VAT payer with employees", "firm with exempt and taxed sales",
       "firm trading in the EU", "owner paying his own ZUS",
       "partnership or company (not a natural person)", law::vat::kFirmaZeSrodkami,
       law::vat::kFirmaZeZmiana});
  law::vat::Profil profil;
  // Every kind the register holds, sales and purchases in the country more often: the turnover
  // of the proportion and the tax it corrects.
  profil.rodzaje = kRodzajeRejestru;
  for (law::vat::Rodzaj r : {law::vat::Rodzaj::Sprzedaz, law::vat::Rodzaj::Zakup,
                             law::vat::Rodzaj::Zakup, law::vat::Rodzaj::Zakup})
    profil.rodzaje.push_back(r);
  profil.kasowa = false;
  profil.korekty = true;
  profil.zmianaOkresu = true;
  FolderFirmy f;
  const auto generator = law::vat::przypadek(profil);
  const bool ok = rc::check(droga, [&] {
    Przypadek c = *generator;
    // An asset above 15 000 zł is corrected in fifths from the asset register, which this road
    // does not hold: such a purchase is taken as another one.
    // Half the purchases serve both kinds of sales, so that the correction has a base.
    for (Dokument& d : c.dokumenty) {
      if (d.srodekTrwaly && d.netto() > 1500000) d.srodekTrwaly = false;
      if (d.rodzaj == law::vat::Rodzaj::Zakup && *rc::gen::arbitrary<bool>()) d.mieszany = true;
    }
    f.oproznij();
    for (const Dokument& d : c.dokumenty) wprowadzDoRejestru(f, c, d);
    const std::vector<core::Period> okresy = okresyRoku(c.firma, c.okres.year());
    db::Table dek("bDekVat7");
    dek.setFolder(f.folder());
    utworzDekVat7(dek, f.folder(), "DEKVAT7.dBF");
    dek.open();
    std::vector<law::vat::Deklaracja> wyrocznia;
    Grosze opodatkowana = 0, ogolem = 0;  // the oracle's exact turnover of the year
    for (const core::Period& okres : okresy) {
      TDeklaracjaVat7 d = nowaDeklaracjaVat7(okres, nullptr, core::Date{}, "L");
      d.ustawKwote("DD4_Netto", core::Currency::fromUnits(c.firma.proporcja));
      TabeleFolderuVat7 tabele(f.folder(), f.plikKorekt());
      pobierzKwotyVat7(d, tabele.tabele(), false);
      obliczDeklaracjeVat7(d, "L");
      dek.append();
      d.zapisz(dek);
      dek.post();
      wyrocznia.push_back(law::vat::deklaracja(c.firma, c.dokumenty, okres));
      for (int n : kZPrawem) opodatkowana += wyrocznia.back().grosze[n];
      ogolem += wyrocznia.back().grosze[10];
    }
    ogolem += opodatkowana;
    // The coefficient screen: the declared sales of the year, and the recorded ones beside them.
    MiesiaceWskaznika m{};
    czytajDeklaracjeWskaznika(dek, c.okres, m);
    db::Table pomoc("bBazaPomoc");
    czytajEwidencjeWskaznika(pomoc, f.folder(), c.okres, m);
    core::Currency t, w, te, we;
    for (int i = 1; i <= 12; ++i) {
      t += m[i].deklarowanaOpodatkowana, w += m[i].deklarowanaOgolem;
      te += m[i].ewidencjaOpodatkowana, we += m[i].ewidencjaOgolem;
    }
    const auto wsp = wspolczynnikStruktury(t, w, {}, {});
    const std::optional<int> oczekiwany = law::vat::art90_ust3_proporcja(wyrocznia);
    std::ostringstream b;
    const long long program = wsp ? zl(wsp->wspolczynnik) : -1;
    if (program != oczekiwany.value_or(-1))
      b << "współczynnik z deklaracji: wyrocznia " << oczekiwany.value_or(-1) << ", program "
        << program << "\n";
    if (te.raw() / 100 != opodatkowana || we.raw() / 100 != ogolem)
      b << "sprzedaż z ewidencji (grosze): opodatkowana wyrocznia " << opodatkowana << ", program "
        << te.raw() / 100 << "; ogółem wyrocznia " << ogolem << ", program " << we.raw() / 100
        << "\n";
    law::vat::Trafienia tr;
    if (oczekiwany) {
      tr.push_back(proporcja);
      const law::vat::Korekta91 o =
          law::vat::art91_ust1(c.firma, c.dokumenty, okresy, *oczekiwany, &tr);
      const KorektaNaliczonego k =
          obliczKorekte(czytajDeklaracjeKorekty(dek, c.okres), static_cast<double>(program));
      if (zl(k.korektaSrodkow) != o.srodkiTrwale || zl(k.korektaPozostalych) != o.pozostale)
        b << "korekta art. 91 przy współczynniku " << *oczekiwany << ": środki trwałe wyrocznia "
          << o.srodkiTrwale << ", program " << zl(k.korektaSrodkow) << "; pozostałe wyrocznia "
          << o.pozostale << ", program " << zl(k.korektaPozostalych) << "\n";
    }
    dek.close();
    core::removeFile(f.folder() + "DEKVAT7.dBF");
    for (const std::string& r : std::set<std::string>(tr.begin(), tr.end()))
      pokrycie.trafiony(r, droga, "*");
    for (const std::string& r : law::vat::rodzajeFirmy(c)) pokrycie.trafiony("*", droga, r);
    if (!b.str().empty())
      RC_FAIL("droga " + droga + "\n" + law::vat::opis(c) + b.str() +
              "(wiersze docs/law/VAT-7.md: " + proporcja + "; " + korekta + "; " + srodka + ")\n");
  });
  std::printf("%s\n", pokrycie.tabela().c_str());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace vat_drogi
