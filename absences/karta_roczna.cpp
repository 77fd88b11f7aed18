/*
 * Reads leave entries, sickness entries and time cards into maps keyed by person, one pass per
 * table, then builds a person's yearly card from memory. wypelnijKarteRoczna walks the year day by
 * day along one of two routes: it sums the person's cards, or it scales the calendar's hours by
 * the working-time fraction and lets leave and sickness entries replace the worked hours. Both
 * routes fill the same day texts and month columns, and the year column is added up from the
 * months at the end. The person table must already stand on the wanted row, since only its current
 * record is read.
 */
#include "absences/karta_roczna.h"

#include "absences/karty_czasu.h"
#include "data/kalendarz.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

namespace {

core::Date dataZTekstu(const std::string& s) {
  try {
    return core::Date::parse(s);
  } catch (const std::exception&) {
    // Sound fallback: a text that is no date marks no day of the card.
    return {};
  }
}

// Multiplies exactly and rounds once, to four decimals with halves away from zero: 8 hours at
// 0.3333 give 2.6664.
core::Currency razy(core::Currency a, core::Currency b) {
  return core::ExactAmount::product(a, b).round(core::kTenThousandth,
                                                core::Rounding::HalfAwayFromZero);
}

// The lookups return references, so a person without entries needs an object that outlives the
// call. These shared empty vectors serve that, and the const lookups add no key to the maps.
const std::vector<WpisyNieobecnosci::Urlop> kBezUrlopow;
const std::vector<WpisyNieobecnosci::Zasilek> kBezZasilkow;
const std::vector<KartyRoku::Karta> kBezKart;

}  // namespace

// Appends rows in the order the dataset delivers them. That order matters later, because
// wypelnijKarteRoczna stops at the first entry covering a day.
WpisyNieobecnosci::WpisyNieobecnosci(db::DataSet& u, db::DataSet& z) {
  u.disableControls();
  for (u.first(); !u.eof(); u.next())
    urlopy_[u.fieldByName("NrPracowni").asInteger()].push_back(
        {u.fieldByName("DataOdDnia").asDate(), u.fieldByName("DataDoDnia").asDate(),
         tekstPrzyciety(u, "CzyPlatny"), tekstPrzyciety(u, "KodUrlopu")});
  u.enableControls();
  z.disableControls();
  for (z.first(); !z.eof(); z.next())
    zasilki_[z.fieldByName("NrPracowni").asInteger()].push_back(
        {z.fieldByName("DataOdDnia").asDate(), z.fieldByName("DataDoDnia").asDate(),
         tekstPrzyciety(z, "KodZasilku")});
  z.enableControls();
}

const std::vector<WpisyNieobecnosci::Urlop>& WpisyNieobecnosci::urlopy(long long n) const {
  auto i = urlopy_.find(n);
  return i == urlopy_.end() ? kBezUrlopow : i->second;
}

const std::vector<WpisyNieobecnosci::Zasilek>& WpisyNieobecnosci::zasilki(long long n) const {
  auto i = zasilki_.find(n);
  return i == zasilki_.end() ? kBezZasilkow : i->second;
}

KartyRoku::KartyRoku(db::DataSet& k) {
  // The order here fixes the second index of godziny: 0 plan, 1 worked, 2 and 3 overtime, 4 night,
  // 5 absence. wypelnijKarteRoczna relies on these positions, so the two must change together.
  static const char* kRodziny[6] = {"Plann_", "Praca_", "Godz1_", "Godz2_", "Nocne_", "NieGd_"};
  k.disableControls();
  for (k.first(); !k.eof(); k.next()) {
    Karta karta;
    karta.miesiac = core::Period::monthFromText(tekstPrzyciety(k, "LpMiesiac"));
    for (int d = 1; d <= 31; ++d) {
      const std::string dd = dzienKarty(d);
      for (int r = 0; r < 6; ++r)
        karta.godziny[d][r] = k.fieldByName(kRodziny[r] + dd).asCurrency();
      karta.symbole[d] = core::trimRight(k.fieldByName("NieSb_" + dd).asString());
    }
    karty_[k.fieldByName("NrPracowni").asInteger()].push_back(std::move(karta));
  }
  k.enableControls();
}

const std::vector<KartyRoku::Karta>& KartyRoku::karty(long long n) const {
  auto i = karty_.find(n);
  return i == karty_.end() ? kBezKart : i->second;
}

std::vector<DzienKalendarzaRoku> kalendarzRoku(db::DataSet& r, int rok) {
  std::vector<DzienKalendarzaRoku> dni;
  // The year is checked first, so no date is built from an invalid one. The locate also places the
  // cursor on 1 January, where the loop below starts reading.
  if (!core::Date::isValid(rok, 1, 1) || !r.locate("DzienWRoku", {core::Date::fromYmd(rok, 1, 1)}))
    return dni;
  const int ile = core::Date::isLeapYear(rok) ? 366 : 365;
  // Takes at most one row for each day of the year and stops early when the table ends, so the
  // result can be shorter than the year.
  for (int i = 0; i < ile && !r.eof(); ++i, r.next()) {
    DzienKalendarzaRoku d;
    d.dzien = r.fieldByName("DzienWRoku").asDate();
    d.godziny[0] = r.fieldByName("LiczbaGodz").asCurrency();
    for (int p = 1; p <= 9; ++p)
      d.godziny[p] = r.fieldByName("LiczbaGod" + std::to_string(p)).asCurrency();
    dni.push_back(d);
  }
  return dni;
}

// Indexes are one less than the category numbers, so 1, 2 and 3 are categories 2, 3 and 4, and 9
// is the night hours. Column 12 gives the year once the card is filled.
core::Currency KartaRoczna::praca(int k, bool nocneWDodatku) const {
  core::Currency p = sumyMiesiecy[1][k] + sumyMiesiecy[2][k] + sumyMiesiecy[3][k];
  if (!nocneWDodatku) p += sumyMiesiecy[9][k];
  return p;
}

KartaRoczna wypelnijKarteRoczna(db::DataSet& b, const std::vector<DzienKalendarzaRoku>& kalendarz,
                                const WpisyNieobecnosci& wpisy, const KartyRoku& karty, int rok,
                                const std::string& okres, bool nocneWDodatku) {
  KartaRoczna w;
  // Each date takes ten characters, at positions 0 and 10. A text of 15 characters yields no end
  // date.
  core::Date poczatek = dataZTekstu(okres.size() >= 10 ? okres.substr(0, 10) : std::string());
  core::Date koniec = dataZTekstu(okres.size() >= 20 ? okres.substr(10, 10) : std::string());
  // One unreadable date discards both, so a readable start is never combined with a default end.
  if (poczatek.isEmpty() || koniec.isEmpty()) {
    poczatek = core::Date::fromYmd(rok, 1, 1);
    koniec = core::Date::fromYmd(rok, 12, 31);
  }
  const core::Currency f =
      wymiarCzasuPracy(tekstPrzyciety(b, "WymPracyC1"), tekstPrzyciety(b, "WymPracyC2"));
  w.wymiarCzasuPracy = f;
  const long long numer = b.fieldByName("NrPracowni").asInteger();
  const core::Date przyjecie = b.fieldByName("Przyjecie").asDate();
  const core::Date zwolnienie = b.fieldByName("Zwolnienie").asDate();
  const std::string plan = tekstPrzyciety(b, "Kalendarz");
  // Only a single digit 1 to 9 picks a numbered plan, "3" giving godziny[3]. Blank or longer text
  // falls back to the base plan at index 0.
  const int nrPlanu = (plan.size() == 1 && plan[0] >= '1' && plan[0] <= '9') ? plan[0] - '0' : 0;
  const bool zKart = tekstPrzyciety(b, "Czas_Pracy") == "T";
  // Both ends of the period count, as do the days of hiring and of dismissal. An empty dismissal
  // date means that employment goes on.
  auto liczony = [&](core::Date d) {
    return !(d < poczatek) && !(d > koniec) && !(przyjecie > d) &&
           (zwolnienie.isEmpty() || !(zwolnienie < d));
  };
  auto sumy = [&](int kategoria, int miesiac) -> core::Currency& {
    return w.sumyMiesiecy[kategoria - 1][miesiac - 1];
  };
  const core::Currency jeden = core::Currency::fromUnits(1);

  // An empty calendar leaves the days blank and the totals at zero on both routes.
  if (!kalendarz.empty()) {
    std::size_t wiersz = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= core::Date::daysInMonth(rok, m); ++d) {
        const core::Date data = core::Date::fromYmd(rok, m, d);
        KartaRoczna::Dzien& dz = w.dni[m - 1][d - 1];
        dz.skrotDnia = skrotDniaTygodnia(data);
        if (zKart) {
          if (!liczony(data)) continue;
          std::array<core::Currency, 6> s{};
          // A person may have several cards for one month. Their hours are added and their symbols
          // joined, so the category tests below see the joined text.
          for (const KartyRoku::Karta& k : karty.karty(numer)) {
            if (k.miesiac != m) continue;
            for (int r = 0; r < 6; ++r) s[r] += k.godziny[d][r];
            dz.tekstNieobecnosci += k.symbole[d];
          }
          sumy(1, m) += s[0];
          sumy(2, m) += s[1];
          sumy(3, m) += s[2];
          sumy(4, m) += s[3];
          sumy(10, m) += s[4];
          dz.tekstPlanu = s[0].isZero() ? "-  " : godzinyNaWydruku(s[0]);
          // Follows the same night-hours rule as KartaRoczna::praca, which keeps the printed days
          // in step with the worked total.
          const core::Currency praca =
              s[1] + s[2] + s[3] + (nocneWDodatku ? core::Currency{} : s[4]);
          dz.tekstPracy = praca.isZero() ? "-  " : godzinyNaWydruku(praca);
          const std::string& kod = dz.tekstNieobecnosci;
          // Categories 5 and 6 collect absence hours, while 7 to 9 count days, one per day.
          // Another symbol is shown on the day but enters no category.
          if (kod == "Utr" || kod == "Unz")
            sumy(5, m) += s[5];
          else if (kod == "Uok" || kod == "Uop" || kod == "Up")
            sumy(6, m) += s[5];
          else if (kod == "Wch")
            sumy(7, m) += jeden;
          else if (kod == "Zch")
            sumy(8, m) += jeden;
          else if (kod == "Zmc" || kod == "Zop" || kod == "Uwy")
            sumy(9, m) += jeden;
          continue;
        }
        // From the calendar: one row per day, moved on on every path.
        const DzienKalendarzaRoku* r = wiersz < kalendarz.size() ? &kalendarz[wiersz] : nullptr;
        ++wiersz;
        // Rows are matched by position and then checked by date, so the calendar needs an unbroken
        // row for each day. After a missing date the later rows run ahead and no longer match.
        if (!liczony(data) || !r || r->dzien != data) continue;
        const core::Currency h = razy(r->godziny[nrPlanu], f);
        dz.tekstPlanu = godzinyNaWydruku(h);
        sumy(1, m) += h;
        // The first covering entry in start-date order decides.
        for (const WpisyNieobecnosci::Urlop& u : wpisy.urlopy(numer)) {
          if (u.od > data || u.doDnia < data) continue;
          const std::string kod = symbolUrlopu(u.czyPlatny, u.kodUrlopu);
          dz.tekstNieobecnosci = kod;
          // Leave is charged by the base plan, not by the person's numbered plan: 8 base hours at
          // a fraction of 0.5 add 4.
          const core::Currency bazowe = razy(r->godziny[0], f);
          if (kod == "Utr" || kod == "Unz")
            sumy(5, m) += bazowe;
          else if (kod == "Uok" || kod == "Uop" || kod == "Up")
            sumy(6, m) += bazowe;
          break;
        }
        // Runs after the leaves, so on a day covered by both the sickness code replaces the leave
        // code in the text.
        for (const WpisyNieobecnosci::Zasilek& z : wpisy.zasilki(numer)) {
          if (z.od > data || z.doDnia < data) continue;
          const std::string kod = symbolZasilku(z.kodZasilku, "Zpo");
          dz.tekstNieobecnosci = kod;
          if (kod == "Wch")
            sumy(7, m) += jeden;
          else if (kod == "Zch")
            sumy(8, m) += jeden;
          else
            sumy(9, m) += jeden;
          break;
        }
        // Planned hours count as worked only when no absence code was set. A day with a code keeps
        // an empty worked text and adds nothing to category 2.
        if (core::trim(dz.tekstNieobecnosci).empty()) {
          dz.tekstPracy = dz.tekstPlanu;
          sumy(2, m) += h;
        }
        // Compares with the exact text that godzinyNaWydruku gives for zero, so a change of that
        // format must be repeated here.
        if (dz.tekstPlanu == "0,0") dz.tekstPlanu = "-  ";
        if (dz.tekstPracy == "0,0") dz.tekstPracy = "-  ";
      }
    }
  }
  for (auto& kategoria : w.sumyMiesiecy) {
    core::Currency rokSuma;
    for (int m = 0; m < 12; ++m) rokSuma += kategoria[m];
    kategoria[12] = rokSuma;
  }
  return w;
}
