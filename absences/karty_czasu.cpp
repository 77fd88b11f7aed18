/*
 * Prepares a person's monthly time card from the calendar and the person's pay data, and keeps its
 * day cells consistent when they are edited. przygotujKarteCzasuPracy fills planned and worked
 * hours first, because the month's full-time hours found on the way are the divisor of the hourly
 * rates. After an edit, przeliczPraceDnia corrects one day, zsumujRodzine renews the total of a
 * column family and sprawdzDniKarty looks for impossible hours. Cells are addressed by a family
 * prefix and a two-digit suffix: 01 to 31 are days, 00 the total and 32 the rate. Changes stay in
 * the card's current record, which is not posted here.
 */
#include "absences/karty_czasu.h"

#include <cmath>

#include "data/kalendarz.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

std::string obcieteKartyCzasu(const std::string& s) {
  return core::trim(s);
}

core::Currency pole(db::DataSet& d, const std::string& nazwa) {
  return d.fieldByName(nazwa).asCurrency();
}

}  // namespace

// A period that is not a single month gets 31, the full number of day cells.
int liczbaDniMiesiaca(core::Period okres) {
  return okres.isMonth() ? core::Date::daysInMonth(okres.year(), okres.month()) : 31;
}

// Gives the two-digit suffix of the field names, 7 becoming "07". It holds for 0 to 99 only, as
// each digit is built as one character.
std::string dzienKarty(int dzien) {
  return std::string(1, static_cast<char>('0' + dzien / 10)) + static_cast<char>('0' + dzien % 10);
}

core::Currency wymiarCzasuPracy(const std::string& licznik, const std::string& mianownik) {
  const long long a = core::strToIntDef(obcieteKartyCzasu(licznik), -1);
  const long long b = core::strToIntDef(obcieteKartyCzasu(mianownik), -1);
  // Unreadable text becomes -1 and means full time, as does a zero denominator, which also rules
  // out division by zero. A numerator of 0 is accepted and gives 0. "1" and "2" give 0.5, "1" and
  // "3" give 0.3333.
  if (a < 0 || b <= 0) return core::Currency::fromUnits(1);
  return core::ExactAmount::ratio(core::Currency::fromUnits(1), a, b)
      .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
}

void przygotujKarteCzasuPracy(db::DataSet& karta, db::DataSet& biorca, db::DataSet& robocze,
                              db::DataSet& dawca, core::Currency dieta, core::Currency minimalna,
                              core::Period okres) {
  using core::Currency;
  const int n = liczbaDniMiesiaca(okres);
  karta.fieldByName("LpRok").setAsString(okres.yearText());
  karta.fieldByName("LpMiesiac").setAsString(okres.monthText());
  karta.fieldByName("NrPracowni").setAsInteger(biorca.fieldByName("NrPracowni").asInteger());
  karta.fieldByName("Nazwisko").setAsString(biorca.fieldByName("Nazwisko").asString());
  karta.fieldByName("PierwszeIm").setAsString(biorca.fieldByName("PierwszeIm").asString());

  const Currency f = wymiarCzasuPracy(biorca.fieldByName("WymPracyC1").asString(),
                                      biorca.fieldByName("WymPracyC2").asString());
  const bool uproszczona = obcieteKartyCzasu(dawca.fieldByName("Parametr_6").asString()) == "U";
  const std::string planPole =
      polePlanuKalendarza(obcieteKartyCzasu(biorca.fieldByName("Kalendarz").asString()));
  const core::Date przyjecie = biorca.fieldByName("Przyjecie").asDate();
  const core::Date zwolnienie = biorca.fieldByName("Zwolnienie").asDate();

  Currency h;  // the month's full-time hours, employed or not
  const bool jestMiesiac = okres.isMonth();
  const core::Date pierwszy = okres.firstDay();
  // Finds only the first day; the other rows are taken by position, so the calendar needs one row
  // per day in date order. Without that first row the day cells are not filled and h stays zero.
  if (jestMiesiac && robocze.locate("DzienWRoku", {pierwszy})) {
    Currency plan, praca;
    for (int d = 1; d <= n; ++d) {
      const core::Date data = pierwszy.addDays(d - 1);
      const std::string dd = dzienKarty(d);
      karta.fieldByName("Dzien_" + dd).setAsString(skrotDniaTygodnia(data));
      Currency godziny;
      if (!robocze.eof()) godziny = pole(robocze, planPole);
      // Added before the employment test and without the fraction, so someone hired in mid-month
      // gets rates based on the whole month.
      h += godziny;
      const bool zatrudniony =
          !(przyjecie > data) && (zwolnienie.isEmpty() || !(zwolnienie < data));
      if (zatrudniony) {
        const Currency p = core::ExactAmount::product(godziny, f)
                               .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
        if (p > Currency{}) {
          // A simplified card gets no hours in its day cells, but its totals below are still
          // written.
          if (!uproszczona) {
            karta.fieldByName("Plann_" + dd).setAsCurrency(p);
            karta.fieldByName("Praca_" + dd).setAsCurrency(p);
          }
          plan += p;
          praca += p;
        }
      }
      if (!robocze.eof()) robocze.next();
    }
    karta.fieldByName("Plann_00").setAsCurrency(plan);
    karta.fieldByName("Praca_00").setAsCurrency(praca);
  }

  karta.fieldByName("Deleg_32").setAsCurrency(dieta);
  // Multiplying by kScale over h.raw() divides by the hours themselves. A minimum of 4200 over 168
  // hours gives 25.00; a month without hours gives zero instead of a division by zero.
  const Currency stawkaMinimalna =
      h.isZero() ? Currency{} : zaokraglijDoGroszy(kwotaRazy(minimalna, Currency::kScale, h.raw()));

  Currency praca32 = pole(biorca, "Lista001M7"), godz1 = pole(biorca, "Lista002M7"),
           godz2 = pole(biorca, "Lista003M7");
  if (obcieteKartyCzasu(dawca.fieldByName("Parametr_4").asString()) == "T") {
    const Currency podstawa = pole(biorca, "Lista001M4");
    // Divides the base by the month's hours and by the fraction, rounding only at the end: 4200
    // over 168 hours at 0.5 gives 50.00. Without a positive base the rate from the person's record
    // stays.
    if (podstawa > Currency{})
      praca32 = (h.isZero() || f.isZero())
                    ? Currency{}
                    : zaokraglijDoGroszy(kwotaRazy(podstawa, Currency::kScale, h.raw())
                                             .scaled(Currency::kScale, f.raw()));
    // Derived from the rounded hourly rate, also when that came from the record: 50.00 gives 75.00
    // and 100.00.
    godz1 = zaokraglijDoGroszy(kwotaRazy(praca32, 3, 2));
    godz2 = zaokraglijDoGroszy(praca32 * 2);
  }
  karta.fieldByName("Praca_32").setAsCurrency(praca32);
  karta.fieldByName("Godz1_32").setAsCurrency(godz1);
  karta.fieldByName("Godz2_32").setAsCurrency(godz2);

  const Currency dodatekNocny = zaokraglijDoGroszy(kwotaRazy(stawkaMinimalna, 1, 5));
  const bool nocDodatek = obcieteKartyCzasu(dawca.fieldByName("NocDodatek").asString()) == "T";
  // The supplement is a fifth of the minimum hourly rate, 5.00 for 25.00. When night hours are not
  // a supplement they are left out of the worked hours, so their rate must hold the full pay,
  // 55.00 with a rate of 50.00.
  karta.fieldByName("Nocne_32").setAsCurrency(nocDodatek ? dodatekNocny : praca32 + dodatekNocny);

  karta.fieldByName("Dodatek_03")
      .setAsCurrency(zaokraglijDoGroszy(procentKwoty(
          pole(biorca, "Lista001M4"), core::Rate::fromAmount(pole(biorca, "Lista004M9")))));
  karta.fieldByName("Dodatek_04").setAsCurrency(pole(biorca, "Lista005M4"));
  karta.fieldByName("Dodatek_01").setAsCurrency(pole(biorca, "Rozne011M4"));
  karta.fieldByName("Dodatek_02").setAsCurrency(pole(biorca, "Rozne012M4"));
}

// Derives worked hours from the plan: with 8 planned, 3 at night and 1 absent, 4 remain, or 7 when
// night is paid as a supplement. In that second case a day without a plan keeps the hours entered.
// Days with a sickness symbol stay untouched. The total in Praca_00 is not renewed here.
void przeliczPraceDnia(db::DataSet& k, int dzien, bool nocDodatek) {
  const std::string dd = dzienKarty(dzien);
  if (symbolChorobowy(k.fieldByName("NieSb_" + dd).asString())) return;
  const core::Currency plan = pole(k, "Plann_" + dd);
  core::Currency praca = pole(k, "Praca_" + dd);
  if (!nocDodatek)
    praca = plan - pole(k, "Nocne_" + dd) - pole(k, "NieGd_" + dd);
  else if (!plan.isZero())
    praca = plan - pole(k, "NieGd_" + dd);
  if (praca < core::Currency{}) praca = {};
  k.fieldByName("Praca_" + dd).setAsCurrency(praca);
}

// Takes the prefix with its underscore, such as "Praca_". It adds all 31 cells whatever the
// month's length, so cells past its end count if they are filled.
void zsumujRodzine(db::DataSet& k, const std::string& rodzina) {
  core::Currency suma;
  for (int d = 1; d <= 31; ++d) suma += pole(k, rodzina + dzienKarty(d));
  k.fieldByName(rodzina + "00").setAsCurrency(suma);
}

std::string sprawdzDniKarty(db::DataSet& k, int liczbaDni) {
  const core::Currency zero, doba = core::Currency::fromUnits(24);
  // Both limits are allowed, so 0 and 24 pass.
  auto poza = [&](core::Currency v) { return v < zero || v > doba; };
  for (int d = 1; d <= liczbaDni; ++d) {
    const std::string dd = dzienKarty(d), nr = std::to_string(d);
    if (poza(pole(k, "Plann_" + dd)))
      return "W dniu " + nr + " została błędnie wprowadzona liczba planowanych godzin.";
    // The four kinds share one day and are tested as a sum: 12 worked, 8 overtime and 5 night
    // hours make 25 and are refused, though each alone would pass.
    if (poza(pole(k, "Praca_" + dd) + pole(k, "Godz1_" + dd) + pole(k, "Godz2_" + dd) +
             pole(k, "Nocne_" + dd)))
      return "W dniu " + nr +
             " została błędnie wprowadzona liczba przepracowanych godzin (dniówki, nadgodziny, "
             "nocne).";
    if (poza(pole(k, "NieGd_" + dd)))
      return "W dniu " + nr + " została błędnie wprowadzona liczba godzin nieobecności.";
  }
  return {};
}

// Always shows at least one decimal: 8 gives "8,0" and zero gives "0,0", the text that
// wypelnijKarteRoczna replaces by a dash.
std::string godzinyNaWydruku(core::Currency godziny) {
  return core::formatFloat("#0.0#", godziny);
}

// Shows up to four decimals, the precision to which the hours are rounded, and none for whole
// hours: 8 gives "8".
std::string godzinyProste(core::Currency godziny) {
  return core::formatFloat("0.####", godziny);
}
