#include "law/vat/generatory.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace law::vat {

namespace {

// An amount in grosze whose end is often 49, 50 or 51 groszy, so that the positions round both
// ways.
Grosze kwota(int maxZl) {
  const int zl = *rc::gen::inRange(1, maxZl + 1);
  const int gr = *rc::gen::oneOf(rc::gen::element(0, 49, 50, 51), rc::gen::inRange(0, 100));
  return static_cast<Grosze>(zl) * 100 + gr;
}

Grosze podatek(Grosze netto, Symbol s) {
  const Grosze x = netto * procent(s);
  return x >= 0 ? (x + 50) / 100 : -((-x + 50) / 100);
}

// A line with its tax as the invoice charges it: the rate's tax of the line, or now and then
// a grosz off it, as a seller types a tax worked out another way.
Linia linia(Symbol s) {
  Linia l{s, kwota(20000), 0};
  l.vat = podatek(l.netto, s);
  if (procent(s) > 0 && *rc::gen::inRange(0, 8) == 0) l.vat += *rc::gen::element(-1, 1);
  return l;
}

// What the n-th case of a generator takes from each walked dimension of `ile` values.
int krok(int n, int ile) {
  return ile > 0 ? n % ile : 0;
}

std::string nazwaOkresu(core::Period o) {
  char t[16];
  if (o.isQuarter())
    std::snprintf(t, sizeof t, "%d-K%d", o.year(), (o.firstMonth() + 2) / 3);
  else
    std::snprintf(t, sizeof t, "%d-%02d", o.year(), o.firstMonth());
  return t;
}

// The periods a road's firms file for in the years of the profile: the months of a monthly
// firm, the quarters of a quarterly one or of one on the cash method.
std::vector<core::Period> okresyProfilu(const Profil& p) {
  std::vector<core::Period> o;
  for (int r : p.lata) {
    if (p.memorialowa)
      for (int m = 1; m <= 12; ++m) o.push_back(core::Period::month(r, m));
    for (int q = 1; q <= 4; ++q) o.push_back(core::Period::quarter(r, q));
  }
  return o;
}

std::vector<Symbol> symboleSprzedazy(const Profil& p) {
  std::vector<Symbol> s = {Symbol::s23, Symbol::s8, Symbol::s5, Symbol::s0};
  if (p.wszystkieSymbole) s.push_back(Symbol::zw);
  if (p.wszystkieSymbole && !p.bezNp) s.push_back(Symbol::np);
  return s;
}

// The ways a document reaches its payments on the cash method.
enum Zaplaty { kBrak, kCalosc, kCzesci, kPoOkresie, kIleZaplat };
const char* const kNazwyZaplat[] = {"zapłata: brak", "zapłata: całość w okresie",
                                    "zapłata: w częściach", "zapłata: po okresie"};

const char* kontrahentDokumentu(const Dokument& d) {
  if (d.kraj == "PL")
    return d.podatnikVat ? "kontrahent: podatnik VAT w kraju"
                         : "kontrahent: w kraju, nie podatnik VAT";
  if (panstwoUE(d.kraj))
    return d.nrUE.empty() ? "kontrahent: z UE bez numeru VAT" : "kontrahent: z UE z numerem VAT";
  return "kontrahent: spoza UE";
}

core::Date dzien(core::Date od, int dni) {
  return od.addDays(*rc::gen::inRange(0, dni));
}

// A supply date around the period: from the month before it to the month after it.
core::Date dataDostawy(core::Period okres) {
  const core::Date od = core::Date::fromYmd(okres.year(), okres.firstMonth(), 1).addMonths(-1);
  const core::Date doo = core::Date::fromYmd(okres.year(), okres.lastMonth(), 1).addMonths(2);
  return dzien(od, doo - od);
}

const char* const kKrajeUE[] = {"DE", "CZ", "FR"};

// The n-th case's document `id`: the first takes its kind from the walk of the kinds, the
// second is a sale that takes its symbol, its buyer and its payments from theirs.
Dokument dokument(const Profil& p, const Firma& f, core::Period okres, int id, int n, int okresy) {
  Dokument d;
  d.id = id;
  const bool pierwsze = id <= 2;
  const bool sprzedazWDrodze =
      std::find(p.rodzaje.begin(), p.rodzaje.end(), Rodzaj::Sprzedaz) != p.rodzaje.end();
  // The walk of the kinds moves on by one with each walk of the periods, so that no period is
  // reached only with a kind a road refuses.
  d.rodzaj = id == 1                      ? p.rodzaje[krok(n + n / okresy, p.rodzaje.size())]
             : id == 2 && sprzedazWDrodze ? Rodzaj::Sprzedaz
                                          : *rc::gen::elementOf(p.rodzaje);
  const bool wymuszona = id == 2 && d.rodzaj == Rodzaj::Sprzedaz;
  // The first two documents are supplied within the period, so that the values they walk reach
  // its declaration; the others around it.
  const core::Date start = core::Date::fromYmd(okres.year(), okres.firstMonth(), 1);
  const core::Date koniec =
      core::Date::fromYmd(okres.year(), okres.lastMonth(), 1).lastDayOfMonth();
  d.dostawa = pierwsze ? dzien(start, koniec - start + 1) : dataDostawy(okres);
  d.wystawiono = d.dostawa.addDays(*rc::gen::inRange(-3, 21));
  const int kupiec = *rc::gen::inRange(1, 4);
  d.kontrahent = kupiec * 10;
  switch (d.rodzaj) {
    case Rodzaj::Sprzedaz: {
      const std::vector<Symbol> symbole = symboleSprzedazy(p);
      const int ile = *rc::gen::inRange(1, 4);
      if (wymuszona) {
        // The walked symbol (with "oo" after the others), now and then in three lines of one
        // rate whose taxes, each rounded, do not make the rate's tax of their sum.
        const int k = krok(n, symbole.size() + (p.bezOo ? 0 : 1));
        const Symbol s = k < static_cast<int>(symbole.size()) ? symbole[k] : Symbol::oo;
        if (procent(s) > 0 && krok(n, 3) == 0) {
          // At the half złoty: the net ends in 49 groszy and its tax is typed a grosz above
          // the rate's, so that a base worked back from the gross would round to the złoty
          // above. The case's only line of the symbol.
          const Grosze netto = static_cast<Grosze>(*rc::gen::inRange(1, 2000)) * 100 + 49;
          d.linie.push_back({s, netto, podatek(netto, s) + 1});
        } else if (procent(s) > 0 && *rc::gen::inRange(0, 3) == 0) {
          const Grosze netto = *rc::gen::element<Grosze>(33333, 33350, 12345);
          for (int i = 0; i < 3; ++i) d.linie.push_back({s, netto, podatek(netto, s)});
        } else {
          d.linie.push_back(linia(s));
        }
      } else if (!p.bezOo && *rc::gen::inRange(0, 6) == 0) {
        // A supply taxed at the buyer: wholly "oo", or beside the other symbols.
        d.linie.push_back(linia(Symbol::oo));
        if (p.ooObokInnych && *rc::gen::arbitrary<bool>())
          for (Symbol s : symbole) d.linie.push_back(linia(s));
      } else if (*rc::gen::inRange(0, 8) == 0) {
        for (Symbol s : symbole) d.linie.push_back(linia(s));  // every symbol in one document
      } else {
        for (int i = 0; i < ile; ++i) d.linie.push_back(linia(*rc::gen::elementOf(symbole)));
      }
      // A supply taxed at the buyer needs a buyer registered as a VAT payer (art. 17 ust. 1
      // pkt 7 lit. c).
      d.podatnikVat = d.linie.front().symbol == Symbol::oo ||
                      (wymuszona ? krok(n / 4, 2) == 0 : *rc::gen::inRange(0, 4) != 0);
      if (!d.podatnikVat) d.kontrahent += 1;  // a card of its own, no VAT payer
      if (f.kasowa && !wymuszona && *rc::gen::inRange(0, 3) == 0) {
        // Supplied half a year before the period: the 180th day may fall in it, on the day
        // before the period's last, on it, or on the day after it.
        d.dostawa = *rc::gen::arbitrary<bool>() ? koniec.addDays(-180 + *rc::gen::inRange(-1, 2))
                                                : start.addDays(-*rc::gen::inRange(90, 200));
        d.wystawiono = d.dostawa;
      }
      if (p.zaliczki && !f.kasowa && !wymuszona && *rc::gen::inRange(0, 5) == 0) {
        // An advance of the whole price received before the supply, invoiced when received
        // or up to the 15th of the next month (art. 106i ust. 2).
        std::erase_if(d.linie, [](const Linia& l) { return l.symbol == Symbol::oo; });
        if (d.linie.empty()) d.linie.push_back(linia(Symbol::s23));
        d.zaliczka = d.dostawa.addDays(-*rc::gen::element(1, 1, 5, 30, 60));
        d.wystawiono = std::min(d.zaliczka->addDays(*rc::gen::inRange(0, 20)),
                                d.zaliczka->firstDayOfMonth().addMonths(1).addDays(14));
        d.podatnikVat = true;
        d.kontrahent = kupiec * 10;
      } else if (p.marza && !f.kasowa && !wymuszona && *rc::gen::inRange(0, 5) == 0) {
        // Used goods bought from a person not charging VAT and sold by the margin scheme: the
        // purchase price below, at and above the price of the sale.
        const Grosze cena = kwota(5000);
        d.linie = {{Symbol::s23, cena, podatek(cena, Symbol::s23)}};
        const Grosze brutto = d.brutto();
        d.nabycie = *rc::gen::oneOf(rc::gen::element(brutto - 1, brutto, brutto + 1),
                                    rc::gen::inRange<Grosze>(1, brutto));
      }
      break;
    }
    case Rodzaj::Eksport:
      d.kraj = "US";
      d.kontrahent = 200 + kupiec;
      d.linie.push_back(linia(Symbol::s0));
      break;
    case Rodzaj::Wdt:
    case Rodzaj::UslugaUE:
    case Rodzaj::Wnt: {
      d.kraj = kKrajeUE[kupiec - 1];
      // Two cards of one buyer: the same number under two card numbers.
      d.kontrahent = 100 + kupiec * 10 + *rc::gen::inRange(0, 2);
      d.nrUE = std::to_string(123456780 + kupiec);
      // The first document's buyer has his number in the first walk of the periods and has
      // none in the second, so that no period is reached only by cases a road refuses.
      if (d.rodzaj == Rodzaj::Wdt &&
          (id == 1 ? krok(n / okresy, 2) == 1 : *rc::gen::inRange(0, 5) == 0)) {
        d.nrUE.clear();
        d.kontrahent += 5;  // a card of its own, without the number
      }
      // The invoice of an intra-EU supply or acquisition issued up to, on or after the 15th
      // day of the month after the supply (art. 20 ust. 1 and 5).
      const core::Date pietnasty = d.dostawa.firstDayOfMonth().addMonths(1).addDays(14);
      if (d.rodzaj == Rodzaj::Wdt)
        d.wystawiono = *rc::gen::oneOf(rc::gen::just(pietnasty.addDays(*rc::gen::inRange(-1, 2))),
                                       rc::gen::just(d.dostawa.addDays(*rc::gen::inRange(0, 50))));
      if (d.rodzaj == Rodzaj::Wnt) {
        d.wystawiono = *rc::gen::oneOf(rc::gen::just(pietnasty.addDays(*rc::gen::inRange(-1, 2))),
                                       rc::gen::just(d.dostawa.addDays(*rc::gen::inRange(0, 10))));
        d.linie.push_back(linia(*rc::gen::element(Symbol::s23, Symbol::s8, Symbol::s5)));
      } else {
        d.linie.push_back(linia(d.rodzaj == Rodzaj::Wdt ? Symbol::s0 : Symbol::np));
      }
      break;
    }
    case Rodzaj::ImportUslug:
      d.kraj = *rc::gen::arbitrary<bool>() ? "DE" : "US";
      d.kontrahent = d.kraj == "DE" ? 50 : 60;
      d.nrUE = d.kraj == "DE" ? "987654321" : "";
      d.dostawa = d.wystawiono;
      d.linie.push_back(linia(*rc::gen::element(Symbol::s23, Symbol::s8)));
      break;
    case Rodzaj::ZakupOdwrotny:
      d.dostawa = d.wystawiono;
      d.linie.push_back(linia(Symbol::s23));
      break;
    case Rodzaj::Zakup:
      d.dostawa = d.wystawiono;
      d.linie.push_back(linia(*rc::gen::element(Symbol::s23, Symbol::s8, Symbol::s5)));
      d.srodekTrwaly = !p.bezSrodkow && *rc::gen::inRange(0, 4) == 0;
      d.mieszany = !p.bezSrodkow && *rc::gen::inRange(0, 3) == 0;
      if (d.srodekTrwaly && *rc::gen::inRange(0, 3) == 0) {
        // An asset at the limit of the yearly correction (art. 91 ust. 2): 15 000 zł of
        // initial value, a grosz below or above it.
        const Grosze netto = 1500000 + *rc::gen::inRange(-1, 2);
        d.linie = {{Symbol::s23, netto, podatek(netto, Symbol::s23)}};
      }
      break;
  }
  if (f.kasowa) {
    // None, the whole within the period or after it, or in parts; some around the 180th day.
    // The sale at the half złoty is paid whole within the period.
    const bool kraniec = wymuszona && krok(n, 3) == 0 && procent(d.linie.front().symbol) > 0;
    const int sposob = kraniec     ? kCalosc
                       : wymuszona ? krok(n, kIleZaplat)
                                   : *rc::gen::inRange(0, kIleZaplat + 2);
    auto dzienZaplaty = [&] {
      return d.dostawa.addDays(*rc::gen::oneOf(rc::gen::inRange(0, 30), rc::gen::inRange(0, 120),
                                               rc::gen::element(179, 180, 181)));
    };
    if (wymuszona && !d.podatnikVat && sposob == kBrak) {
      // Unpaid by a buyer who is no VAT payer, supplied so that its 180th day is the period's
      // first: the day before falls in the period before.
      d.dostawa = d.wystawiono = start.addDays(-180);
    } else if (kraniec) {
      d.zaplaty.push_back({dzien(d.dostawa, koniec - d.dostawa + 1), d.brutto()});
    } else if (sposob == kCzesci) {
      // Two or three parts, the last of the rest; each on a day of its own from the supply.
      const int ile = *rc::gen::inRange(2, 4);
      Grosze reszta = d.brutto();
      core::Date dzien = d.dostawa;
      for (int i = 0; i < ile && reszta > 0; ++i) {
        const Grosze k =
            i + 1 == ile || reszta < 2
                ? reszta
                : *rc::gen::oneOf(rc::gen::just(reszta / ile), rc::gen::inRange<Grosze>(1, reszta));
        dzien = dzien.addDays(*rc::gen::inRange(0, 80));
        d.zaplaty.push_back({dzien, k});
        reszta -= k;
      }
    } else if (sposob == kPoOkresie) {
      d.zaplaty.push_back(
          {std::max(d.dostawa, koniec).addDays(*rc::gen::inRange(1, 40)), d.brutto()});
    } else if (sposob != kBrak) {
      const core::Date z = dzienZaplaty();
      d.zaplaty.push_back({sposob == kCalosc && z > koniec ? koniec : z, d.brutto()});
      if (sposob == kCalosc && d.zaplaty.back().data < d.dostawa) d.zaplaty.back().data = d.dostawa;
    }
  } else if (p.zleDlugi && !pierwsze &&
             (d.rodzaj == Rodzaj::Sprzedaz || d.rodzaj == Rodzaj::Eksport ||
              d.rodzaj == Rodzaj::Wdt) &&
             *rc::gen::inRange(0, 4) == 0) {
    // The user enters in the register only the debts of buyers he can correct or believes he
    // can: a domestic buyer registered as a VAT payer, an export, an intra-EU supply.
    if (!d.podatnikVat && d.kraj == "PL") d.kontrahent -= 1;
    d.podatnikVat = true;
    // An unpaid sale of half a year before, corrected in the period (art. 89a ust. 1a: 150 days
    // after its term).
    d.dostawa = d.wystawiono = start.addDays(-*rc::gen::inRange(160, 200));
    d.zlyDlug = dzien(start, okres.isQuarter() ? 85 : 25);
  }
  return d;
}

}  // namespace

rc::Gen<Przypadek> przypadek(const Profil& p) {
  const std::vector<core::Period> okresy = okresyProfilu(p);
  // The walk: the number of the case the generator makes next. It is a value of its own that
  // does not shrink, and the same for the same random source, so that a case replayed or shrunk
  // (RapidCheck draws its values again from their sources) keeps its number.
  auto numery = std::make_shared<std::map<rc::Random, int>>();
  const rc::Gen<int> numer([numery](const rc::Random& r, int) {
    const auto it = numery->try_emplace(r, static_cast<int>(numery->size())).first;
    return rc::shrinkable::just(it->second);
  });
  return rc::gen::exec([p, okresy, numer] {
    const int n = *numer;
    Przypadek c;
    Firma& f = c.firma;
    c.okres = okresy[krok(n, okresy.size())];
    const bool kwartal = c.okres.isQuarter();
    // Art. 99 ust. 3: a small taxpayer on the cash method files for quarters.
    f.kasowa = p.kasowa && kwartal && (!p.memorialowa || *rc::gen::arbitrary<bool>());
    f.kwartalna = kwartal;
    f.osobaFizyczna = *rc::gen::arbitrary<bool>();
    f.proporcja = *rc::gen::oneOf(rc::gen::just(100), rc::gen::inRange(1, 100));
    const int kw = (c.okres.firstMonth() + 2) / 3;
    if (p.zmianaOkresu && !kwartal && kw < 4 && *rc::gen::inRange(0, 3) == 0)
      // Monthly up to a later quarter of the year, quarterly from it.
      f.kwartalnaOd = *rc::gen::inRange(kw + 1, 5);
    c.zapisStawek = *rc::gen::element(0, 0, 1, 2);
    const int ile = *rc::gen::inRange(2, 9);
    for (int i = 1; i <= ile; ++i)
      c.dokumenty.push_back(dokument(p, f, c.okres, i, n, okresy.size()));
    // The first year of the books: the period's own now and then (nothing before it then, but
    // the two first documents, which keep the books a year longer), else a year before.
    const core::Date start = core::Date::fromYmd(c.okres.year(), 1, 1);
    auto przed = [&](const Dokument& d) { return d.dostawa < start || d.wystawiono < start; };
    f.rokKsiag = c.okres.year() - *rc::gen::element(0, 1, 1, 2);
    if (f.rokKsiag == c.okres.year()) {
      if (std::any_of(c.dokumenty.begin(), c.dokumenty.begin() + 2, przed))
        f.rokKsiag -= 1;
      else
        std::erase_if(c.dokumenty, przed);
    }
    if (c.dokumenty.size() >= 2 && c.dokumenty[1].rodzaj == Rodzaj::Sprzedaz &&
        c.dokumenty[1].linie.size() == 1) {
      const Linia& l = c.dokumenty[1].linie.front();
      if (krok(n, 3) == 0 && procent(l.symbol) > 0 && l.netto % 100 == 49) {
        // The sale at the half złoty alone in its box: the other sales' lines of its symbol
        // are at another rate.
        const Symbol inny = l.symbol == Symbol::s23 ? Symbol::s8 : Symbol::s23;
        for (std::size_t i = 0; i < c.dokumenty.size(); ++i) {
          Dokument& d = c.dokumenty[i];
          if (i == 1 || !law::vat::sprzedaz(d.rodzaj)) continue;
          if (l.symbol == Symbol::s23) d.nabycie.reset();  // the margin falls in P_19 too
          for (Linia& m : d.linie)
            if (m.symbol == l.symbol) m = {inny, m.netto, podatek(m.netto, inny)};
        }
      }
      if (l.symbol == Symbol::oo) {
        // A second supply at the buyer to the same buyer, his NIP written another way.
        Dokument b = c.dokumenty[1];
        b.id = c.dokumenty.back().id + 1;
        b.linie = {linia(Symbol::oo)};
        b.zaplaty.clear();
        c.dokumenty.push_back(b);
      }
    }
    for (const Dokument& d : c.dokumenty) {
      Wpis w;
      w.zapisNip = d.id == 2 ? krok(n, 3)
                   : d.id > 2 && d.kontrahent == c.dokumenty[1].kontrahent && d.linie.size() == 1 &&
                           d.linie.front().symbol == Symbol::oo &&
                           c.dokumenty[1].linie.front().symbol == Symbol::oo
                       ? krok(n + 1, 3)
                       : *rc::gen::inRange(0, 3);
      w.rodzajD = p.rodzajRecznie && d.rodzaj == Rodzaj::Wdt && d.nrUE.empty() &&
                  (d.id == 1 ? krok(n / p.rodzaje.size(), 2) == 1 : *rc::gen::arbitrary<bool>());
      w.przycisk180 = d.id == 2 ? krok(n / 8, 2) == 0 : *rc::gen::arbitrary<bool>();
      c.wpisy[d.id] = w;
    }
    if (p.korekty && !c.dokumenty.empty() && *rc::gen::inRange(0, 3) == 0) {
      const Dokument& o = c.dokumenty.front();
      const bool oo = std::any_of(o.linie.begin(), o.linie.end(),
                                  [](const Linia& l) { return l.symbol == Symbol::oo; });
      if (o.rodzaj == Rodzaj::Sprzedaz && !o.zlyDlug && !oo && !o.zaliczka && !o.nabycie) {
        Dokument k = o;
        k.id = c.dokumenty.back().id + 1;  // numbers stay unique
        k.koryguje = o.id;
        k.zaplaty.clear();
        k.wystawiono = o.wystawiono.addDays(*rc::gen::inRange(1, 40));
        for (Linia& l : k.linie) l.netto = -l.netto / 2, l.vat = -l.vat / 2;
        c.wpisy[k.id] = c.wpisy[o.id];
        c.dokumenty.push_back(k);
      }
    }
    return c;
  });
}

const char* nazwaZapisuNip(int zapis) {
  return zapis == 1 ? "NIP z kreskami" : zapis == 2 ? "NIP z przedrostkiem PL" : "NIP cyframi";
}

const Wpis& Przypadek::wpis(const Dokument& d) const {
  static const Wpis zwykly;
  auto it = wpisy.find(d.id);
  return it == wpisy.end() ? zwykly : it->second;
}

std::vector<std::string> wartosci(const Przypadek& c) {
  std::vector<std::string> w = {"okres " + nazwaOkresu(c.okres)};
  const core::Date koniec =
      core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1).lastDayOfMonth();
  for (const Dokument& d : c.dokumenty) {
    w.push_back(std::string("dokument: ") + nazwa(d.rodzaj));
    w.push_back(kontrahentDokumentu(d));
    if (d.rodzaj == Rodzaj::Sprzedaz)
      for (const Linia& l : d.linie) w.push_back(std::string("symbol ") + nazwa(l.symbol));
    if (d.kraj == "PL") w.push_back(nazwaZapisuNip(c.wpis(d).zapisNip));
    if (d.zaliczka) w.push_back("faktura zaliczkowa");
    if (c.wpis(d).rodzajD) w.push_back("rodzaj rejestru D wybrany ręcznie bez numeru VAT");
    if (d.rodzaj == Rodzaj::Sprzedaz && d.linie.size() == 1 && procent(d.linie[0].symbol) > 0 &&
        d.linie[0].netto % 100 == 49 &&
        d.linie[0].vat == podatek(d.linie[0].netto, d.linie[0].symbol) + 1)
      w.push_back("granica: pół złotego z podatkiem wpisanym o grosz wyżej");
    if (d.nabycie) w.push_back("sprzedaż w procedurze marży");
    if (c.firma.kasowa && (d.rodzaj == Rodzaj::Sprzedaz || d.rodzaj == Rodzaj::Zakup)) {
      const bool czesci = d.zaplaty.size() > 1;
      w.push_back(d.zaplaty.empty()                 ? kNazwyZaplat[kBrak]
                  : czesci                          ? kNazwyZaplat[kCzesci]
                  : d.zaplaty.front().data > koniec ? kNazwyZaplat[kPoOkresie]
                                                    : kNazwyZaplat[kCalosc]);
    }
  }
  return w;
}

std::vector<std::string> wszystkieWartosci(const Profil& p) {
  std::set<std::string> w;
  for (core::Period o : okresyProfilu(p)) w.insert("okres " + nazwaOkresu(o));
  for (Rodzaj r : p.rodzaje) w.insert(std::string("dokument: ") + nazwa(r));
  for (Symbol s : symboleSprzedazy(p)) w.insert(std::string("symbol ") + nazwa(s));
  if (!p.bezOo) w.insert("symbol oo");
  w.insert({"kontrahent: podatnik VAT w kraju", "kontrahent: w kraju, nie podatnik VAT"});
  for (int z = 0; z < 3; ++z) w.insert(nazwaZapisuNip(z));
  for (Rodzaj r : p.rodzaje) {
    if (r == Rodzaj::Wdt)
      w.insert({"kontrahent: z UE z numerem VAT", "kontrahent: z UE bez numeru VAT"});
    if (r == Rodzaj::Wnt || r == Rodzaj::UslugaUE) w.insert("kontrahent: z UE z numerem VAT");
    if (r == Rodzaj::Eksport || r == Rodzaj::ImportUslug) w.insert("kontrahent: spoza UE");
  }
  if (p.kasowa)
    for (const char* z : kNazwyZaplat) w.insert(z);
  if (p.zaliczki) w.insert("faktura zaliczkowa");
  if (p.rodzajRecznie && std::count(p.rodzaje.begin(), p.rodzaje.end(), Rodzaj::Wdt))
    w.insert("rodzaj rejestru D wybrany ręcznie bez numeru VAT");
  w.insert("granica: pół złotego z podatkiem wpisanym o grosz wyżej");
  if (p.marza) w.insert("sprzedaż w procedurze marży");
  return {w.begin(), w.end()};
}

std::string opis(const Przypadek& p) {
  std::ostringstream o;
  o << "firma: " << opis(p.firma) << "; okres " << p.okres.compactText() << "; stawki w źródłach "
    << (p.zapisStawek == 0   ? "\"23\""
        : p.zapisStawek == 1 ? "\"23%\""
                             : "\"23 %\"")
    << "\n";
  for (const Dokument& d : p.dokumenty) {
    const Wpis& w = p.wpis(d);
    o << "  " << opis(d) << " {" << nazwaZapisuNip(w.zapisNip) << (w.rodzajD ? ", rodzaj D" : "")
      << (w.przycisk180 ? ", przycisk 180" : "") << "}\n";
  }
  return o.str();
}

const std::vector<std::string>& wszystkieRodzajeFirmy() {
  static const std::vector<std::string> r = {"monthly VAT payer with employees",
                                             "quarterly cash-method trader (small taxpayer)",
                                             "firm with exempt and taxed sales",
                                             "firm trading in the EU",
                                             "owner paying his own ZUS",
                                             "partnership or company (not a natural person)",
                                             "a firm starting in the year the program serves last"};
  return r;
}

std::vector<std::string> rodzajeFirmy(const Przypadek& p) {
  const auto& r = wszystkieRodzajeFirmy();
  std::vector<std::string> w;
  if (!p.firma.kwartalna) w.push_back(r[0]);
  if (p.firma.kasowa) w.push_back(r[1]);
  bool zw = false, ue = false;
  for (const Dokument& d : p.dokumenty) {
    for (const Linia& l : d.linie) zw = zw || l.symbol == Symbol::zw;
    ue = ue || d.rodzaj == Rodzaj::Wdt || d.rodzaj == Rodzaj::Wnt || d.rodzaj == Rodzaj::UslugaUE ||
         d.rodzaj == Rodzaj::ImportUslug;
  }
  if (zw && p.firma.proporcja < 100) w.push_back(r[2]);
  if (ue) w.push_back(r[3]);
  w.push_back(p.firma.osobaFizyczna ? r[4] : r[5]);
  if (p.firma.rokKsiag == 2016) w.push_back(r[6]);
  if (std::any_of(p.dokumenty.begin(), p.dokumenty.end(),
                  [](const Dokument& d) { return d.srodekTrwaly; }))
    w.push_back(kFirmaZeSrodkami);
  if (p.firma.kwartalnaOd) w.push_back(kFirmaZeZmiana);
  return w;
}

}  // namespace law::vat
