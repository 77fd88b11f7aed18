// The oracle's own cases, worked by hand from the act: each rule on a case whose figure is known
// without the oracle.
#include <gtest/gtest.h>

#include "law/vat/akt.h"

namespace vat_drogi {

namespace {

using law::vat::Dokument;
using law::vat::Firma;
using law::vat::Rodzaj;
using law::vat::Symbol;

core::Date dzien(int r, int m, int d) {
  return core::Date::fromYmd(r, m, d);
}

Dokument dok(Rodzaj r, Symbol s, long long netto, long long vat, core::Date wyst, core::Date dost) {
  Dokument d;
  d.rodzaj = r;
  d.linie = {{s, netto, vat}};
  d.wystawiono = wyst;
  d.dostawa = dost;
  return d;
}

}  // namespace

TEST(WyroczniaVat, PrzypadkiUstawy) {
  const Firma memorialowa;
  Firma kasowa;
  kasowa.kasowa = kasowa.kwartalna = true;
  const core::Period styczen = core::Period::month(2016, 1),
                     grudzien = core::Period::month(2015, 12);
  // Art. 20 ust. 5: an acquisition supplied and invoiced on 1 December is December's.
  Dokument wnt = dok(Rodzaj::Wnt, Symbol::s8, 150, 12, dzien(2015, 12, 1), dzien(2015, 12, 1));
  wnt.kraj = "DE", wnt.nrUE = "123456781";
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {wnt}, styczen).p(23), 0);
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {wnt}, grudzien).p(23), 2);
  // Art. 20 ust. 1: supplied 28 December, invoiced 20 January: the 15th of January.
  Dokument wdt = dok(Rodzaj::Wdt, Symbol::s0, 100000, 0, dzien(2016, 1, 20), dzien(2015, 12, 28));
  wdt.kraj = "DE", wdt.nrUE = "1";
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {wdt}, styczen).p(21), 1000);
  // Art. 42 ust. 1 pkt 1: without the buyer's number, no intra-EU supply and no VAT-UE.
  wdt.nrUE.clear();
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {wdt}, styczen).p(21), 0);
  EXPECT_TRUE(law::vat::deklaracja(memorialowa, {wdt}, styczen).ueC.empty());
  // Art. 19a ust. 1: a December supply invoiced in January is December's.
  const Dokument grudniowa =
      dok(Rodzaj::Sprzedaz, Symbol::s23, 100050, 23012, dzien(2016, 1, 5), dzien(2015, 12, 30));
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {grudniowa}, grudzien).p(19), 1001);  // 1 000,50
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {grudniowa}, styczen).p(19), 0);
  // Art. 21 ust. 1 pkt 2: unpaid, to a buyer who is no VAT payer: on the 180th day from the
  // supply of 2 October 2015, 30 March 2016 (the first quarter), not the 181st.
  Dokument kas =
      dok(Rodzaj::Sprzedaz, Symbol::s23, 10000, 2300, dzien(2015, 10, 2), dzien(2015, 10, 2));
  kas.podatnikVat = false;
  EXPECT_EQ(kas.dostawa.addDays(180), dzien(2016, 3, 30));
  EXPECT_EQ(law::vat::deklaracja(kasowa, {kas}, core::Period::quarter(2016, 1)).p(20), 23);
  kas.zaplaty = {{dzien(2016, 3, 31), 12300}};  // the 181st day: the 180th counts
  EXPECT_EQ(law::vat::deklaracja(kasowa, {kas}, core::Period::quarter(2016, 1)).p(20), 23);
  // Art. 21 ust. 6: the supply taxed at the buyer is not waiting for its payment.
  Dokument oo = dok(Rodzaj::Sprzedaz, Symbol::oo, 500000, 0, dzien(2016, 2, 1), dzien(2016, 2, 1));
  EXPECT_EQ(law::vat::deklaracja(kasowa, {oo}, core::Period::quarter(2016, 1)).p(31), 5000);
  // Art. 89a ust. 1: an unpaid export is not corrected; a domestic sale is, by its tax.
  Dokument eksport =
      dok(Rodzaj::Eksport, Symbol::s0, 100000, 0, dzien(2015, 7, 1), dzien(2015, 7, 1));
  eksport.zlyDlug = dzien(2016, 1, 10);
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {eksport}, styczen).p(22), 0);
  EXPECT_TRUE(law::vat::deklaracja(memorialowa, {eksport}, styczen).zd.empty());
  Dokument dlug =
      dok(Rodzaj::Sprzedaz, Symbol::s23, 100000, 23000, dzien(2015, 7, 1), dzien(2015, 7, 1));
  dlug.zlyDlug = dzien(2016, 1, 10);
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {dlug}, styczen).p(20), -230);
  EXPECT_EQ(law::vat::deklaracja(memorialowa, {dlug}, styczen).zd.size(), 1u);
  // Art. 90 ust. 2: 1 000 zł of mixed-use tax at 87 %: 870 zł.
  Dokument mieszany =
      dok(Rodzaj::Zakup, Symbol::s23, 434783, 100000, dzien(2016, 1, 4), dzien(2016, 1, 4));
  mieszany.mieszany = true;
  Firma z87;
  z87.proporcja = 87;
  EXPECT_EQ(law::vat::deklaracja(z87, {mieszany}, styczen).p(45), 870);
  // 197,81 zł at 23 %: 45,4963 zł, rounded once to 45 (not through 45,50 to 46).
  Dokument srodek =
      dok(Rodzaj::Zakup, Symbol::s23, 86003, 19781, dzien(2016, 1, 4), dzien(2016, 1, 4));
  srodek.srodekTrwaly = srodek.mieszany = true;
  Firma z23;
  z23.proporcja = 23;
  EXPECT_EQ(law::vat::deklaracja(z23, {srodek}, styczen).p(43), 45);
  // Art. 91 ust. 1: the year's proportion 87 % against the preliminary 23 %: 197,81 × 87 % =
  // 172,0947, so 172 - 45 = 127 zł more of the asset's tax; 1 000 × (87 - 23) % = 640 of the rest.
  mieszany.wystawiono = mieszany.dostawa = dzien(2016, 2, 1);
  const law::vat::Korekta91 k91 =
      law::vat::art91_ust1(z23, {srodek, mieszany}, {styczen, core::Period::month(2016, 2)}, 87);
  EXPECT_EQ(k91.srodkiTrwale, 127);
  EXPECT_EQ(k91.pozostale, 640);
  // Art. 90 ust. 3 and 4: 1 000 taxed, 300 at the buyer, 100 exempt: 1 300 / 1 400 = 92,86 %: 93.
  law::vat::Deklaracja rok;
  rok.P = {{19, 1000}, {31, 300}, {10, 100}, {11, 5000}};
  EXPECT_EQ(law::vat::art90_ust3_proporcja({rok}), 93);
}

}  // namespace vat_drogi
