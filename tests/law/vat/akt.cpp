#include "law/vat/akt.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace law::vat {

const char* nazwa(Symbol s) {
  switch (s) {
    case Symbol::s23:
      return "23";
    case Symbol::s8:
      return "8";
    case Symbol::s5:
      return "5";
    case Symbol::s0:
      return "0";
    case Symbol::zw:
      return "zw";
    case Symbol::np:
      return "np";
    case Symbol::oo:
      return "oo";
  }
  return "?";
}

int procent(Symbol s) {
  switch (s) {
    case Symbol::s23:
      return 23;
    case Symbol::s8:
      return 8;
    case Symbol::s5:
      return 5;
    default:
      return 0;
  }
}

const char* nazwa(Rodzaj r) {
  switch (r) {
    case Rodzaj::Sprzedaz:
      return "sprzedaż";
    case Rodzaj::Eksport:
      return "eksport";
    case Rodzaj::Wdt:
      return "WDT";
    case Rodzaj::UslugaUE:
      return "usługa UE";
    case Rodzaj::Zakup:
      return "zakup";
    case Rodzaj::Wnt:
      return "WNT";
    case Rodzaj::ImportUslug:
      return "import usług";
    case Rodzaj::ZakupOdwrotny:
      return "zakup, podatnikiem nabywca";
  }
  return "?";
}

bool sprzedaz(Rodzaj r) {
  return r == Rodzaj::Sprzedaz || r == Rodzaj::Eksport || r == Rodzaj::Wdt || r == Rodzaj::UslugaUE;
}

Grosze Dokument::netto() const {
  Grosze s = 0;
  for (const Linia& l : linie) s += l.netto;
  return s;
}
Grosze Dokument::vat() const {
  Grosze s = 0;
  for (const Linia& l : linie) s += l.vat;
  return s;
}

long long Deklaracja::p(int n) const {
  auto it = P.find(n);
  return it == P.end() ? 0 : it->second;
}

// Art. 63 § 1 Ordynacji podatkowej: the bases and the tax in whole złoty, an end of less than
// 50 groszy dropped, of 50 groszy and more raised. Row "P_42 .. P_45 (the deduction by the
// proportion)" and the note on whole złoty above the table of docs/law/VAT-7.md.
long long art63_par1(Grosze g) {
  return g >= 0 ? (g + 50) / 100 : -((-g + 50) / 100);
}

namespace {

const std::set<std::string> kPanstwaUE = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL",
                                          "ES", "FI", "FR", "GB", "HR", "HU", "IE", "IT", "LT",
                                          "LU", "LV", "MT", "NL", "PT", "RO", "SE", "SI", "SK"};

bool zUE(const Dokument& d) {
  return panstwoUE(d.kraj);
}

void traf(Trafienia* t, const char* wiersz) {
  if (t) t->push_back(wiersz);
}

// A quotient of exact integers rounded half away from zero.
long long podziel(long long a, long long b) {
  const bool ujemny = (a < 0) != (b < 0);
  const long long x = a < 0 ? -a : a, y = b < 0 ? -b : b;
  const long long q = (x + y / 2) / y;
  return ujemny ? -q : q;
}

}  // namespace

bool panstwoUE(const std::string& kraj) {
  return kPanstwaUE.count(kraj) > 0;
}

// Art. 42 ust. 1 pkt 1: the intra-EU supply is taxed at 0 % when the buyer gave the supplier, in
// the supplier's invoice, his VAT number given by a state other than Poland, with its country
// code. Without it, no intra-EU supply (docs/law/VAT-7.md row "P_21").
bool art42_ust1_pkt1(const Dokument& d) {
  return d.rodzaj == Rodzaj::Wdt && zUE(d) && !d.nrUE.empty();
}

namespace {

// Art. 19a ust. 1: the tax falls due with the supply of the goods or the performance of the
// service; art. 29a ust. 13 (a correction lowering the base settled when the buyer's receipt is
// confirmed, taken as its issue) and art. 29a ust. 17 (one raising it, for a cause arising later,
// in its own period). Row "P_10 .. P_20, P_31 (the period of every sale)".
core::Date art19a_ust1(const Dokument& d) {
  if (d.koryguje) return d.wystawiono;
  return d.dostawa.isEmpty() ? d.wystawiono : d.dostawa;
}

// Art. 19a ust. 8: a payment received before the supply makes the tax of the amount received
// fall due when it is received (the invoice of the advance, art. 106b ust. 1 pkt 4, names that
// day). Row "P_10 .. P_20 (an advance received before the supply)".
std::optional<core::Date> art19a_ust8(const Dokument& d) {
  if (d.koryguje || !d.zaliczka || d.rodzaj != Rodzaj::Sprzedaz) return std::nullopt;
  const core::Date dostawa = d.dostawa.isEmpty() ? d.wystawiono : d.dostawa;
  if (!(*d.zaliczka < dostawa)) return std::nullopt;
  return *d.zaliczka;
}

// Art. 20 ust. 1: the tax of an intra-EU supply falls due with the invoice's issue, at the latest
// on the 15th day of the month after the supply; an invoice before the supply: the supply.
// Art. 20 ust. 5 the same of an intra-EU acquisition. Row "P_21 (the period of an intra-EU
// supply)", "P_23, P_24".
core::Date art20_ust1(const Dokument& d) {
  if (d.koryguje) return d.wystawiono;
  const core::Date najpozniej = d.dostawa.firstDayOfMonth().addMonths(1).addDays(14);
  if (d.wystawiono < d.dostawa) return d.dostawa;
  return std::min(d.wystawiono, najpozniej);
}

// Art. 86 ust. 10 and 10b pkt 1: the input tax of a purchase is deducted in the period its tax
// fell due at the supplier, not before the invoice is received (taken as its issue day).
// Row "P_42 .. P_45 (purchases brought in from other systems)".
core::Date art86_ust10(const Dokument& d) {
  if (d.koryguje) return d.wystawiono;
  return std::max(d.wystawiono, d.dostawa.isEmpty() ? d.wystawiono : d.dostawa);
}

// Art. 21 ust. 6: the cash method does not reach the intra-EU supply and acquisition, the
// import of services, the supplies for which the buyer is the taxpayer (and the services for
// which the recipient is, the services of art. 28b to EU taxpayers). Rows "P_21", "P_23, P_24".
bool art21_ust6_poza(const Dokument& d) {
  if (d.rodzaj == Rodzaj::Sprzedaz && !d.linie.empty() &&
      std::all_of(d.linie.begin(), d.linie.end(),
                  [](const Linia& l) { return l.symbol == Symbol::oo; }))
    return true;
  return art42_ust1_pkt1(d) || d.rodzaj == Rodzaj::Wnt || d.rodzaj == Rodzaj::ImportUslug ||
         d.rodzaj == Rodzaj::ZakupOdwrotny || d.rodzaj == Rodzaj::UslugaUE;
}

}  // namespace

// Art. 21 ust. 1 pkt 1 and 2: a small taxpayer on the cash method owes the tax of his supply on
// the day he receives the payment, whole or in part; for a buyer who is no VAT taxpayer at the
// latest on the 180th day from the supply. Art. 86 ust. 10e: his purchase's input tax is
// deducted in the period he paid it. Rows "P_19, P_20 (a sale of the cash method paid later)".
core::Date art21_ust1_pkt2(const Dokument& d) {
  return (d.dostawa.isEmpty() ? d.wystawiono : d.dostawa).addDays(180);
}

std::vector<CzescKasowa> art21_ust1(const Dokument& d) {
  std::vector<CzescKasowa> c;
  Grosze zaplacono = 0;
  const core::Date dzien180 = art21_ust1_pkt2(d);
  const bool granica = sprzedaz(d.rodzaj) && !d.podatnikVat;
  for (const Zaplata& z : d.zaplaty) {
    if (granica && z.data > dzien180) break;
    c.push_back({z.data, z.kwota});
    zaplacono += z.kwota;
  }
  if (granica && zaplacono < d.brutto()) c.push_back({dzien180, d.brutto() - zaplacono});
  return c;
}

std::optional<core::Date> obowiazek(const Firma& f, const Dokument& d) {
  if (d.rodzaj == Rodzaj::Wnt || art42_ust1_pkt1(d)) return art20_ust1(d);
  if (f.kasowa && !art21_ust6_poza(d)) return std::nullopt;
  if (const auto z = art19a_ust8(d)) return z;
  if (!sprzedaz(d.rodzaj)) {
    if (d.rodzaj == Rodzaj::Zakup) return art86_ust10(d);
    return art19a_ust1(d);
  }
  return art19a_ust1(d);
}

namespace {

// The sums of the period in grosze; the mixed-use input tax apart (art. 90 ust. 2).
struct Sumy {
  std::map<int, Grosze> P;
  // Input tax: [fixed asset][mixed] net and tax, grosze.
  Grosze netto[2][2] = {}, vat[2][2] = {};
};

// The tax due of one line of a sale, into its position. Art. 41 ust. 1, 2, 2a with art. 146a
// (23, 8, 5 %), art. 41 ust. 4 and art. 83 (0 %), art. 43 (exempt), art. 22 and 28b (outside the
// country), art. 17 ust. 1 pkt 7 and 8 (the buyer is the taxpayer). Rows "P_10", "P_11", "P_13",
// "P_15, P_16", "P_17, P_18", "P_19, P_20 (every kind of sales document)", "P_31".
void art41_linia(Sumy& s, const Linia& l, Trafienia* t) {
  switch (l.symbol) {
    case Symbol::s23:
      s.P[19] += l.netto, s.P[20] += l.vat;
      traf(t, "VAT-7 P_19, P_20");
      break;
    case Symbol::s8:
      s.P[17] += l.netto, s.P[18] += l.vat;
      traf(t, "VAT-7 P_17, P_18");
      break;
    case Symbol::s5:
      s.P[15] += l.netto, s.P[16] += l.vat;
      traf(t, "VAT-7 P_15, P_16");
      break;
    case Symbol::s0:
      s.P[13] += l.netto;
      traf(t, "VAT-7 P_13");
      break;
    case Symbol::zw:
      s.P[10] += l.netto;
      traf(t, "VAT-7 P_10");
      break;
    case Symbol::np:
      s.P[11] += l.netto;
      traf(t, "VAT-7 P_11");
      break;
    case Symbol::oo:
      s.P[31] += l.netto;
      traf(t, "VAT-7 P_31");
      break;
  }
}

// The share of a document that one payment carries: the part of the gross paid from `od` up to
// `do_` of the whole `brutto` (brutto 0: the whole document). Each amount's share is the share
// of the payments up to this one less the share of those before it, so that the parts of a
// document paid in parts add up to its base and tax (art. 29a ust. 1, art. 21 ust. 1 pkt 1).
struct Udzial {
  Grosze od = 0, do_ = 0, brutto = 0;
  Grosze operator()(Grosze g) const {
    return brutto == 0 ? g : podziel(g * do_, brutto) - podziel(g * od, brutto);
  }
};

}  // namespace

// Art. 120 ust. 4 and 1 pkt 4: the base of a margin sale is the margin (the price received less
// the price the goods were bought for) less the tax in it; the tax is the margin's part at the
// rate of art. 41 ust. 1 (23/123). A sale below the purchase has no margin. Row "P_19, P_20 (a
// margin sale)".
Linia art120_ust4(const Dokument& d) {
  const Grosze marza = std::max<Grosze>(0, d.brutto() - d.nabycie.value_or(0));
  const Grosze podstawa = podziel(marza * 100, 123);
  return {Symbol::s23, podstawa, marza - podstawa};
}

namespace {

void dodaj(Sumy& s, const Firma& f, const Dokument& d, const Udzial& czesc, Trafienia* t) {
  switch (d.rodzaj) {
    case Rodzaj::Sprzedaz:
      if (d.nabycie) {
        Linia l = art120_ust4(d);
        l.netto = czesc(l.netto), l.vat = czesc(l.vat);
        art41_linia(s, l, t);
        traf(t, "VAT-7 P_19, P_20 (a margin sale)");
        return;
      }
      for (Linia l : d.linie) {
        l.netto = czesc(l.netto), l.vat = czesc(l.vat);
        art41_linia(s, l, t);
      }
      return;
    case Rodzaj::Eksport:
      // Art. 41 ust. 4 and 6, art. 2 pkt 8: the export of goods at 0 %. Row "P_22".
      for (const Linia& l : d.linie) s.P[22] += czesc(l.netto);
      traf(t, "VAT-7 P_22");
      return;
    case Rodzaj::Wdt:
      if (art42_ust1_pkt1(d)) {
        // Art. 13 ust. 1 and art. 42 ust. 1: the intra-EU supply at 0 %. Row "P_21".
        for (const Linia& l : d.linie) s.P[21] += czesc(l.netto);
        traf(t, "VAT-7 P_21");
      } else {
        // Without the buyer's number the supply is one in the country; the invoice's 0 %
        // stands where it was charged (the tax at the goods' rate is the seller's correction).
        for (const Linia& l : d.linie) s.P[13] += czesc(l.netto);
        traf(t, "VAT-7 P_13");
      }
      return;
    case Rodzaj::UslugaUE:
      // Art. 28b with art. 100 ust. 1 pkt 4: a service to an EU taxpayer is supplied abroad
      // (P_11), and of that the services listed by the VAT-UE's part E (P_12). Row "P_12".
      for (const Linia& l : d.linie) {
        s.P[11] += czesc(l.netto);
        s.P[12] += czesc(l.netto);
      }
      traf(t, "VAT-7 P_12");
      return;
    case Rodzaj::Wnt:
      // Art. 9 ust. 1, art. 20 ust. 5: the acquisition's base and the tax the buyer owes.
      // Row "P_23, P_24".
      s.P[23] += d.netto(), s.P[24] += d.vat();
      traf(t, "VAT-7 P_23, P_24");
      break;
    case Rodzaj::ImportUslug: {
      // Art. 17 ust. 1 pkt 4 with art. 28b: the service bought from a taxpayer of another EU
      // state (P_29, P_30) or from anyone else abroad (P_27, P_28). Row "P_27, P_28 / P_29, P_30".
      const int p = zUE(d) ? 29 : 27;
      s.P[p] += d.netto(), s.P[p + 1] += d.vat();
      traf(t, "VAT-7 P_27, P_28 / P_29, P_30");
      break;
    }
    case Rodzaj::ZakupOdwrotny:
      // Art. 17 ust. 1 pkt 7 and 8: the buyer owes the tax. Row "P_34, P_35".
      s.P[34] += d.netto(), s.P[35] += d.vat();
      traf(t, "VAT-7 P_34, P_35");
      break;
    case Rodzaj::Zakup:
      break;
  }
  (void)f;
}

// Art. 86 ust. 1, 2 pkt 1 lit. a, pkt 4 (the tax self-assessed of an acquisition, an import of
// services or a purchase at the buyer, art. 86 ust. 10b pkt 2 and 3: in the period it is due)
// and art. 90 ust. 2 (the mixed-use tax by the proportion). Rows "P_42, P_43 / P_44, P_45",
// "P_42 .. P_45 with the proportion".
void art86_odliczenie(Sumy& s, const Dokument& d, const Udzial& czesc, Trafienia* t) {
  Grosze netto = 0, vat = 0;
  for (const Linia& l : d.linie)
    if (procent(l.symbol) > 0) netto += l.netto, vat += l.vat;
  netto = czesc(netto), vat = czesc(vat);
  s.netto[d.srodekTrwaly][d.mieszany] += netto;
  s.vat[d.srodekTrwaly][d.mieszany] += vat;
  traf(t, d.mieszany ? "VAT-7 P_42 .. P_45 with the proportion" : "VAT-7 P_42, P_43 / P_44, P_45");
}

bool wOkresie(core::Date data, core::Period okres) {
  return okres.contains(data);
}

// Art. 89a ust. 1, 1a and 2: the seller "może skorygować podstawę opodatkowania oraz podatek
// należny" of an unpaid supply in the country to a buyer registered there as an active VAT
// taxpayer (ust. 2 pkt 1): the base together with the tax charged on it. Exempt, 0 % (an
// intra-EU supply without the buyer's number too, whose buyer is registered in another state),
// export, abroad and intra-EU amounts bear no tax to correct and stay. Not on the cash method:
// the tax of an unpaid sale never fell due. Rows "P_67 and the VAT-ZD", "VAT-ZD P_BB .. P_BG",
// "P_13", "P_22".
std::optional<PozycjaZD> art89a_ust1(const Firma& f, const Dokument& d, core::Period okres) {
  if (f.kasowa || !d.zlyDlug || !wOkresie(*d.zlyDlug, okres)) return std::nullopt;
  if (d.rodzaj != Rodzaj::Sprzedaz || !d.podatnikVat || d.kraj != "PL" || !d.zaplaty.empty())
    return std::nullopt;
  PozycjaZD p{d.id, 0, 0};
  for (const Linia& l : d.linie)
    if (procent(l.symbol) > 0) p.netto += l.netto, p.vat += l.vat;
  if (p.vat <= 0) return std::nullopt;
  return p;
}

}  // namespace

Deklaracja deklaracja(const Firma& f, const std::vector<Dokument>& dokumenty, core::Period okres,
                      long long poprzedniaNadwyzka, Trafienia* t, long long zwrot) {
  Sumy s;
  Deklaracja dek;
  std::map<std::pair<std::string, std::string>, Grosze> ueC, ueD, ueE;
  std::map<std::string, Grosze> v27C;
  // On the cash method the lines taxed at the buyer of a mixed document keep the general tax
  // point (art. 21 ust. 6): they are taken as a document of their own.
  std::vector<Dokument> wszystkie;
  for (const Dokument& d : dokumenty) {
    const bool oo = std::any_of(d.linie.begin(), d.linie.end(),
                                [](const Linia& l) { return l.symbol == Symbol::oo; });
    if (!f.kasowa || d.rodzaj != Rodzaj::Sprzedaz || !oo || art21_ust6_poza(d)) {
      wszystkie.push_back(d);
      continue;
    }
    Dokument a = d, b = d;
    a.linie.clear(), b.linie.clear();
    for (const Linia& l : d.linie) (l.symbol == Symbol::oo ? a : b).linie.push_back(l);
    a.zaplaty.clear();
    wszystkie.push_back(a);
    wszystkie.push_back(b);
  }
  for (const Dokument& d : wszystkie) {
    std::vector<Udzial> czesci;  // shares of the document in the period
    if (const auto data = obowiazek(f, d)) {
      if (wOkresie(*data, okres)) czesci.push_back({});
      if (art19a_ust8(d) && !czesci.empty())
        traf(t, "VAT-7 P_10 .. P_20 (an advance received before the supply)");
    } else {
      Grosze zaplacono = 0;
      for (const CzescKasowa& c : art21_ust1(d)) {
        if (wOkresie(c.data, okres))
          czesci.push_back({zaplacono, zaplacono + c.brutto, d.brutto()});
        zaplacono += c.brutto;
      }
      if (!czesci.empty()) traf(t, "VAT-7 P_19, P_20 (a sale of the cash method paid later)");
    }
    for (const Udzial& u : czesci) {
      dodaj(s, f, d, u, t);
      if (!sprzedaz(d.rodzaj)) art86_odliczenie(s, d, u, t);
    }
    if (czesci.empty()) {
      // Cash-method purchases and sales without a payment in the period reach no box.
    } else if (d.rodzaj == Rodzaj::Wdt && art42_ust1_pkt1(d)) {
      ueC[{d.kraj, d.nrUE}] += d.netto();
      traf(t, "VAT-UE part C: P_Dc");
    } else if (d.rodzaj == Rodzaj::Wnt) {
      ueD[{d.kraj, d.nrUE}] += d.netto();
      traf(t, "VAT-UE part D: P_Na .. P_Nd");
    } else if (d.rodzaj == Rodzaj::UslugaUE) {
      ueE[{d.kraj, d.nrUE}] += d.netto();
      traf(t, "VAT-UE part E: P_Ua .. P_Uc");
    }
    // Art. 101a ust. 1: the supplier lists his supplies taxed at the buyer by buyer, in the
    // period of their tax point (the oo lines; the program's register does not tell goods of
    // annex 11 from services of annex 14: all go to part C). Row "P_C4 (part C, column d)".
    if (d.rodzaj == Rodzaj::Sprzedaz && !czesci.empty())
      for (const Linia& l : d.linie)
        if (l.symbol == Symbol::oo) {
          v27C[std::to_string(d.kontrahent)] += l.netto;
          traf(t, "VAT-27 P_C4 (part C, column d)");
        }
    if (auto zd = art89a_ust1(f, d, okres)) {
      // The correction lowers the positions of the taxed lines by their base and tax.
      for (Linia l : d.linie)
        if (procent(l.symbol) > 0) {
          l.netto = -l.netto, l.vat = -l.vat;
          art41_linia(s, l, nullptr);
        }
      dek.zd.push_back(*zd);
      traf(t, "VAT-7 P_67 and the VAT-ZD");
    }
  }
  for (const auto& [poz, g] : s.P) dek.P[poz] = art63_par1(g);
  dek.grosze = s.P;
  // Art. 90 ust. 2: the tax of the purchases used for both kinds of sales deducted in the part
  // the proportion gives, exact until the position is rounded. Row "P_42 .. P_45 (the deduction
  // by the proportion)".
  for (int st = 0; st < 2; ++st) {
    const int pn = st ? 42 : 44;
    // In hundredths of a grosz, rounded once, to the złoty.
    dek.P[pn] = podziel(s.netto[st][0] * 100 + s.netto[st][1] * f.proporcja, 10000);
    dek.P[pn + 1] = podziel(s.vat[st][0] * 100 + s.vat[st][1] * f.proporcja, 10000);
  }
  // Art. 99 ust. 12 with the form's explanations: the totals of the bases (P_12 and P_14 are
  // "of which" positions) and of the tax due. Row "P_39, P_40".
  long long p39 = 0, p40 = 0;
  for (int n : {10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 32, 34}) p39 += dek.p(n);
  for (int n : {16, 18, 20, 24, 26, 28, 30, 33, 35, 36, 37}) p40 += dek.p(n);
  dek.P[39] = p39;
  dek.P[40] = p40 - dek.p(38);
  traf(t, "VAT-7 P_39, P_40");
  // Art. 87 ust. 1: the excess carried, the input tax in total, and the tax to pay or the
  // excess to carry on. Rows "P_41", "P_49", "P_52", "P_54", "P_59".
  dek.P[41] = poprzedniaNadwyzka;
  const long long p49 = dek.p(41) + dek.p(43) + dek.p(45) + dek.p(46) + dek.p(47) + dek.p(48);
  dek.P[49] = p49;
  dek.P[52] = std::max(0LL, dek.p(40) - p49);
  dek.P[54] = std::max(0LL, p49 - dek.p(40));
  // Art. 87 ust. 1, 2 and 5a: the part of the excess the taxpayer asks back, at most the excess,
  // in the term he names (60 days: P_57); the rest is carried. Rows "P_55 .. P_58", "P_59".
  dek.P[55] = std::min(zwrot, dek.p(54));
  dek.P[57] = zwrot ? zwrot : 0;
  dek.P[59] = dek.p(54) - dek.p(55);
  if (dek.p(55)) traf(t, "VAT-7 P_55 .. P_59 (a refund asked for)");
  if (poprzedniaNadwyzka) traf(t, "VAT-7 P_41 (the excess carried from the declaration before)");
  traf(t, "VAT-7 P_49");
  auto ue = [](const std::map<std::pair<std::string, std::string>, Grosze>& m,
               std::vector<PozycjaUE>& v) {
    for (const auto& [k, g] : m) v.push_back({k.first, k.second, art63_par1(g)});
  };
  ue(ueC, dek.ueC);
  ue(ueD, dek.ueD);
  ue(ueE, dek.ueE);
  for (const auto& [nip, g] : v27C) dek.vat27C.push_back({nip, art63_par1(g)});
  return dek;
}

// Art. 90 ust. 3 and 4: the proportion is the share of the year's turnover with the right to
// deduct in the whole turnover with and without it, from the previous year, rounded up to the
// whole percent. The right to deduct: the taxed supplies in the country (P_13 .. P_19), the
// intra-EU supply and the export (P_21, P_22) and the supplies taxed at the buyer (P_31, art. 86
// ust. 1: the supplier deducts as for any taxed supply); exempt (P_10) without it; supplies
// abroad (P_11) stay out (art. 90 ust. 5-6 and the row). Row "the proportion (box of the
// coefficient) of a new declaration".
std::optional<int> art90_ust3_proporcja(const std::vector<Deklaracja>& rok) {
  long long z = 0, w = 0;
  for (const Deklaracja& d : rok) {
    for (int n : {13, 15, 17, 19, 21, 22, 31}) z += d.p(n);
    w += d.p(10);
  }
  // A year without turnover, or one whose corrections outweigh it, has no share of it; the
  // share lies between none and the whole.
  if (z + w <= 0) return std::nullopt;
  if (z <= 0) return 0;
  if (w <= 0) return 100;
  return static_cast<int>((z * 100 + (z + w) - 1) / (z + w));
}

// Art. 91 ust. 1: after the year the taxpayer corrects the input tax deducted under art. 90
// ust. 2 and 4 (by the preliminary proportion) by the proportion of the year the deduction was
// made in, in the declaration for the first period of the next year; ust. 2: an asset of an
// initial value above 15 000 zł in five yearly parts, one up to it and the other purchases at
// once, by the whole difference. Each period's deduction is recomputed as its declaration
// computes it (art. 90 ust. 2, art. 63 § 1 of the Ordynacja), and the corrections of the periods
// are summed. Rows "P_46, P_47", "P_46 (MD3_Vat), the yearly correction of a fixed asset".
Korekta91 art91_ust1(const Firma& f, const std::vector<Dokument>& dokumenty,
                     const std::vector<core::Period>& okresy, int proporcjaRoku, Trafienia* t) {
  for (const Dokument& d : dokumenty)
    if (d.srodekTrwaly && d.netto() > 1500000)
      throw std::invalid_argument("środek trwały ponad 15 000 zł: korekta w częściach");
  Firma koncowa = f;
  koncowa.proporcja = proporcjaRoku;
  Korekta91 k;
  for (const core::Period& okres : okresy) {
    const Deklaracja przed = deklaracja(f, dokumenty, okres);
    const Deklaracja po = deklaracja(koncowa, dokumenty, okres);
    k.srodkiTrwale += po.p(43) - przed.p(43);
    k.pozostale += po.p(45) - przed.p(45);
  }
  for (const Dokument& d : dokumenty)
    if (d.mieszany)
      traf(t, d.srodekTrwaly ? "VAT-7 P_46 (MD3_Vat), the yearly correction of a fixed asset"
                             : "VAT-7 P_46, P_47");
  return k;
}

std::string opis(const Dokument& d) {
  std::ostringstream o;
  o << "dok " << d.id << " " << nazwa(d.rodzaj) << " wyst. " << d.wystawiono.toString() << " dost. "
    << d.dostawa.toString() << " kontrahent " << d.kontrahent << " " << d.kraj
    << (d.nrUE.empty() ? "" : " " + d.nrUE) << (d.podatnikVat ? "" : " (nie podatnik VAT)");
  if (d.koryguje) o << " koryguje " << d.koryguje;
  if (d.srodekTrwaly) o << " środek trwały";
  if (d.mieszany) o << " mieszany";
  if (d.zlyDlug) o << " zły dług " << d.zlyDlug->toString();
  o << " [";
  for (const Linia& l : d.linie)
    o << " " << nazwa(l.symbol) << ":" << l.netto / 100.0 << "/" << l.vat / 100.0;
  o << " ]";
  for (const Zaplata& z : d.zaplaty) o << " zapł. " << z.data.toString() << " " << z.kwota / 100.0;
  if (d.zaliczka) o << " zaliczka " << d.zaliczka->toString();
  if (d.nabycie) o << " marża, nabyto za " << *d.nabycie / 100.0;
  return o.str();
}

std::string opis(const Firma& f) {
  std::ostringstream o;
  o << (f.kasowa ? "metoda kasowa" : "memoriałowa") << ", " << (f.kwartalna ? "VAT-7K" : "VAT-7")
    << ", " << (f.osobaFizyczna ? "osoba fizyczna" : "nie osoba fizyczna") << ", proporcja "
    << f.proporcja << " %, księgi od " << f.rokKsiag;
  if (f.kwartalnaOd) o << ", VAT-7K od " << f.kwartalnaOd << ". kwartału";
  return o.str();
}

}  // namespace law::vat
