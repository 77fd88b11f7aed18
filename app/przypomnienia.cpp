/*
 * Collects reminders by walking the source tables and passing each stored date to one shared
 * writer, Zapis. The writer alone decides whether a date falls into the period, while the walks
 * choose the fields, the name and the text. Rodzaj 1 takes one set of fields and returns; any
 * other value runs the yearly walks.
 */
#include "app/przypomnienia.h"

#include <functional>

#include "data/otwarta_tabela.h"
#include "platform/core/text.h"

core::Date rocznicaWRoku(core::Date data, core::Date rokDaty) {
  const int rok = rokDaty.year();
  if (core::Date::isValid(rok, data.month(), data.day()))
    return core::Date::fromYmd(rok, data.month(), data.day());
  // Only 29 February can be missing from a year, so one day less always exists: 29.02.2004 taken
  // to 2023 gives 28.02.2023.
  return core::Date::fromYmd(rok, data.month(), data.day() - 1);
}

namespace {

struct Zapis {
  db::Table& pomoc;
  int rodzaj;
  core::Date od, doDnia;

  // Writes the reminder when the date (or, for yearly dates, its anniversary) is in the period.
  void operator()(core::Date data, const std::string& kto, const std::string& tresc) const {
    if (data.isEmpty()) return;
    const core::Date kiedy = rodzaj == 2 ? rocznicaWRoku(data, doDnia) : data;
    // Both ends of the period count, so a date equal to od or doDnia is written.
    if (kiedy < od || kiedy > doDnia) return;
    try {
      pomoc.append();
      // The stored date is written, not the anniversary: a birthday of 12.05.1960 found for 2024
      // still shows 1960.
      pomoc.fieldByName("Ksiegowano").setAsDate(data);
      pomoc.fieldByName("Kontrahent").setAsString(core::left(kto, 60));
      pomoc.fieldByName("Adres").setAsString(tresc);
      pomoc.post();
    } catch (const db::Error&) {
      pomoc.cancel();
    }
  }
};

void przejdz(db::Table& zrodlo, const std::function<void(db::Table&)>& wiersz) {
  // The check comes before the opening, so a missing source adds no rows and the next walk still
  // runs.
  if (!zrodlo.exists()) return;
  OtwartaTabela t(zrodlo);
  for (zrodlo.first(); !zrodlo.eof(); zrodlo.next()) wiersz(zrodlo);
}

core::Date data(db::Table& t, const char* pole) {
  return t.fieldByName(pole).asDate();
}
std::string tekst(db::Table& t, const char* pole) {
  return t.fieldByName(pole).asString();
}

}  // namespace

void wypelnijPrzypomnienia(db::Table& pomoc, db::Table& bBiorca, db::Table& bKontrahent,
                           db::Table& bPodatnik, int rodzaj, core::Date od, core::Date doDnia) {
  const Zapis zapisz{pomoc, rodzaj, od, doDnia};
  const auto firma = [](db::Table& t) { return tekst(t, "Nazwa1") + " " + tekst(t, "Nazwa2"); };
  if (rodzaj == 1) {
    przejdz(bBiorca, [&](db::Table& t) {
      const std::string kto = tekst(t, "PierwszeIm") + " " + tekst(t, "Nazwisko");
      zapisz(data(t, "PRZYJECIE"), kto, "Data zatrudnienia pracownika");
      zapisz(data(t, "InformData"), kto, tekst(t, "InforTresc"));
      zapisz(data(t, "Infor2Data"), kto, tekst(t, "Info2Tresc"));
      zapisz(data(t, "BaNastepne"), kto, "Data następnego badania lekarskiego");
      zapisz(data(t, "ZWOLNIENIE"), kto, "Data zwolnienia pracownika");
    });
    przejdz(bKontrahent, [&](db::Table& t) {
      zapisz(data(t, "InformData"), firma(t), tekst(t, "InforTresc"));
      zapisz(data(t, "Infor2Data"), firma(t), tekst(t, "Info2Tresc"));
    });
    return;
  }
  przejdz(bBiorca, [&](db::Table& t) {
    const core::Date zwolnienie = data(t, "Zwolnienie");
    // Leaves out persons dismissed before the period's last day. With doDnia 31.03, a dismissal on
    // 30.03 is skipped, while one on 31.03 or an empty date stays.
    if (!zwolnienie.isEmpty() && zwolnienie < doDnia) return;
    zapisz(data(t, "DATAURODZE"), tekst(t, "PierwszeIm") + " " + tekst(t, "Nazwisko"),
           "Urodziny pracownika");
  });
  przejdz(bKontrahent, [&](db::Table& t) {
    zapisz(data(t, "Infor3Data"), firma(t), tekst(t, "Info3Tresc"));
    zapisz(data(t, "Infor4Data"), firma(t), tekst(t, "Info4Tresc"));
  });
  przejdz(bPodatnik, [&](db::Table& t) {
    zapisz(data(t, "P_Urodziny"), tekst(t, "P_Nazwis") + " " + tekst(t, "P_Imie1"),
           "Urodziny szefa");
  });
}
