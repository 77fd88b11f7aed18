#include "law/vat/generatory.h"

#include <algorithm>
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

Linia linia(Symbol s) {
  Linia l{s, kwota(20000), 0};
  l.vat = podatek(l.netto, s);
  return l;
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

Dokument dokument(const Profil& p, const Firma& f, core::Period okres, int id) {
  Dokument d;
  d.id = id;
  d.rodzaj = *rc::gen::elementOf(p.rodzaje);
  d.dostawa = dataDostawy(okres);
  d.wystawiono = d.dostawa.addDays(*rc::gen::inRange(-3, 21));
  const int kupiec = *rc::gen::inRange(1, 4);
  d.kontrahent = kupiec * 10;
  switch (d.rodzaj) {
    case Rodzaj::Sprzedaz: {
      std::vector<Symbol> symbole = {Symbol::s23, Symbol::s8, Symbol::s5, Symbol::s0};
      if (p.wszystkieSymbole) symbole.push_back(Symbol::zw);
      if (p.wszystkieSymbole && !p.bezNp) symbole.push_back(Symbol::np);
      const int ile = *rc::gen::inRange(1, 4);
      if (!p.bezOo && *rc::gen::inRange(0, 6) == 0) {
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
      d.podatnikVat = d.linie.front().symbol == Symbol::oo || *rc::gen::inRange(0, 4) != 0;
      if (f.kasowa && *rc::gen::inRange(0, 3) == 0) {
        // Supplied half a year before the period: the 180th day may fall in it.
        const core::Date start = core::Date::fromYmd(okres.year(), okres.firstMonth(), 1);
        d.dostawa = start.addDays(-*rc::gen::inRange(90, 200));
        d.wystawiono = d.dostawa;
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
      if (d.rodzaj == Rodzaj::Wdt && *rc::gen::inRange(0, 5) == 0) {
        d.nrUE.clear();
        d.kontrahent += 5;  // a card of its own, without the number
      }
      if (d.rodzaj == Rodzaj::Wdt) d.wystawiono = d.dostawa.addDays(*rc::gen::inRange(0, 50));
      if (d.rodzaj == Rodzaj::Wnt) {
        d.wystawiono = d.dostawa.addDays(*rc::gen::inRange(0, 10));
        d.linie.push_back(linia(*rc::gen::element(Symbol::s23, Symbol::s8, Symbol::s5)));
      } else {
        d.linie.push_back(linia(d.rodzaj == Rodzaj::Wdt ? Symbol::s0 : Symbol::np));
      }
      break;
    }
    case Rodzaj::ImportUslug:
      d.kraj = *rc::gen::element(std::string("DE"), std::string("US"));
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
      break;
  }
  if (f.kasowa) {
    // One payment of the whole, or none; some around the 180th day.
    if (*rc::gen::inRange(0, 3) != 0) {
      const int po = *rc::gen::oneOf(rc::gen::inRange(0, 30), rc::gen::inRange(0, 120),
                                     rc::gen::element(179, 180, 181));
      d.zaplaty.push_back({d.dostawa.addDays(po), d.brutto()});
    }
  } else if (p.zleDlugi &&
             (d.rodzaj == Rodzaj::Sprzedaz || d.rodzaj == Rodzaj::Eksport ||
              d.rodzaj == Rodzaj::Wdt) &&
             *rc::gen::inRange(0, 4) == 0) {
    // The user enters in the register only the debts of buyers he can correct or believes he
    // can: a domestic buyer registered as a VAT payer, an export, an intra-EU supply.
    d.podatnikVat = true;
    // An unpaid sale of half a year before, corrected in the period (art. 89a ust. 1a: 150 days
    // after its term).
    const core::Date start = core::Date::fromYmd(okres.year(), okres.firstMonth(), 1);
    d.dostawa = d.wystawiono = start.addDays(-*rc::gen::inRange(160, 200));
    d.zlyDlug = dzien(start, okres.isQuarter() ? 85 : 25);
  }
  return d;
}

}  // namespace

rc::Gen<Przypadek> przypadek(const Profil& p) {
  return rc::gen::exec([p] {
    Przypadek c;
    Firma& f = c.firma;
    f.kasowa = p.kasowa && (!p.memorialowa || *rc::gen::arbitrary<bool>());
    // Art. 99 ust. 3: a small taxpayer on the cash method files for quarters.
    f.kwartalna = f.kasowa || *rc::gen::inRange(0, 3) == 0;
    f.osobaFizyczna = *rc::gen::arbitrary<bool>();
    f.proporcja = *rc::gen::oneOf(rc::gen::just(100), rc::gen::inRange(1, 100));
    f.rokKsiag = *rc::gen::element(2014, 2015, 2016);
    // The periods the form's variant serves; January most often, for the December before.
    if (p.zmianaOkresu && !f.kasowa && *rc::gen::inRange(0, 3) == 0) {
      // Monthly up to a quarter of the year, quarterly from it: the period one of its months.
      f.kwartalna = false;
      f.kwartalnaOd = *rc::gen::inRange(2, 5);
    }
    if (f.kwartalna)
      c.okres = core::Period::quarter(2016, *rc::gen::inRange(1, 3));
    else if (f.kwartalnaOd)
      c.okres = core::Period::month(2016, *rc::gen::inRange(1, 4));
    else
      c.okres =
          core::Period::month(2016, *rc::gen::oneOf(rc::gen::just(1), rc::gen::inRange(1, 7)));
    c.zapisStawek = *rc::gen::element(0, 0, 1, 2);
    const int ile = *rc::gen::inRange(1, 9);
    for (int i = 1; i <= ile; ++i) c.dokumenty.push_back(dokument(p, f, c.okres, i));
    if (f.rokKsiag == 2016) {
      // Books from 2016: nothing before the year.
      const core::Date start = core::Date::fromYmd(2016, 1, 1);
      c.dokumenty.erase(std::remove_if(c.dokumenty.begin(), c.dokumenty.end(),
                                       [&](const Dokument& d) {
                                         return d.dostawa < start || d.wystawiono < start;
                                       }),
                        c.dokumenty.end());
    }
    if (p.korekty && !c.dokumenty.empty() && *rc::gen::inRange(0, 3) == 0) {
      const Dokument& o = c.dokumenty.front();
      const bool oo = std::any_of(o.linie.begin(), o.linie.end(),
                                  [](const Linia& l) { return l.symbol == Symbol::oo; });
      if (o.rodzaj == Rodzaj::Sprzedaz && !o.zlyDlug && !oo) {
        Dokument k = o;
        k.id = c.dokumenty.back().id + 1;  // numbers stay unique
        k.koryguje = o.id;
        k.zaplaty.clear();
        k.wystawiono = o.wystawiono.addDays(*rc::gen::inRange(1, 40));
        for (Linia& l : k.linie) l.netto = -l.netto / 2, l.vat = -l.vat / 2;
        c.dokumenty.push_back(k);
      }
    }
    return c;
  });
}

std::string opis(const Przypadek& p) {
  std::ostringstream o;
  o << "firma: " << opis(p.firma) << "; okres " << p.okres.compactText() << "; stawki w źródłach "
    << (p.zapisStawek == 0   ? "\"23\""
        : p.zapisStawek == 1 ? "\"23%\""
                             : "\"23 %\"")
    << "\n";
  for (const Dokument& d : p.dokumenty) o << "  " << opis(d) << "\n";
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
