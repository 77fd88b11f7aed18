/*
 * Fills and recomputes one sickness entry in the stages its editing goes through: the last day
 * entered, the computation, a corrected amount, the accept. The stages pass their results on in
 * the entry's own fields and in StanZasilku, so their order matters: wypelnijPoDacieKonca sets the
 * day limit and day counts that obliczZasilek checks and multiplies, and obliczZasilek stages the
 * base dates that przyjmijZasilek writes. Rows are read, cases chosen and results stored here,
 * while much of the arithmetic lies in helpers working on plain values. Problems the user should
 * see come back as message texts.
 */
#include "absences/obliczanie_zasilku.h"

#include <cmath>

#include "absences/wpisy_urlopu.h"
#include "absences/wpisy_zasilku.h"
#include "data/kalendarz.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// A damaged date of an entry or a person throws as every other field of the computation does:
// taken for none it would decide the benefit's days and base unsaid.
core::Date data(db::DataSet& d, const std::string& pole) {
  return d.fieldByName(pole).asDate();
}

// Rounds to the nearest whole number instead of cutting, so a stored 32.6 gives 33.
int liczba(db::DataSet& d, const std::string& pole) {
  return static_cast<int>(std::llround(d.fieldByName(pole).asCurrency().toDouble()));
}

// The row of a dated table in force on `dzien`: the last row starting on or before it,
// searched from the end; the first row when none is. False on an empty table.
bool wierszNaDzien(db::Table& t, core::Date dzien) {
  // Relies on the rows standing in ascending order of DATAODDNIA, because the first match from the
  // end wins: with rows from 1 January and 1 July, 15 March passes over the July row and stops on
  // the January one. The cursor stays on the row found, and callers read their fields from there.
  if (t.isEmpty()) return false;
  for (t.last(); !t.bof(); t.prior())
    if (!(t.fieldByName("DATAODDNIA").asDate() > dzien)) return true;
  t.first();
  return true;
}

}  // namespace

bool pelnaKartaCzasu(db::DataSet& biorca, db::DataSet& dawca) {
  return tekstPrzyciety(biorca, "Czas_Pracy") == "T" && tekstPrzyciety(dawca, "Parametr_6") == "P";
}

// The age test looks at the entry's first day only, so an entry running over New Year keeps the
// limit of the year it began in.
int limitDniDlaWpisu(db::DataSet& wpis, db::DataSet& biorca, db::DataSet& dawca) {
  return limitDniPracodawcy(data(wpis, "DataOdDnia"), data(biorca, "DataUrodze"),
                            liczba(dawca, "DniL4Praco"), liczba(dawca, "DniL4Pra50"));
}

std::string wypelnijPoDacieKonca(db::DataSet& wpis, StanZasilku& stan, const ZrodlaZasilku& z) {
  db::DataSet& biorca = *z.biorca;
  db::DataSet& dawca = *z.dawca;
  // Stored before anything else because both the default codes below and the limit check in
  // obliczZasilek read it from the state.
  stan.limitDniPracodawcy = limitDniDlaWpisu(wpis, biorca, dawca);
  const core::Date od = data(wpis, "DataOdDnia"), doDnia = data(wpis, "DataDoDnia");
  // Both end days count, hence the added one: 3 to 7 March is 5 days.
  wpis.fieldByName("DniZasilek").setAsInteger(doDnia - od + 1);
  const int nr = static_cast<int>(biorca.fieldByName("NrPracowni").asInteger());
  if (pelnaKartaCzasu(biorca, dawca)) {
    db::Table karty;
    karty.setFolder(z.folderKart);
    karty.setTableName("CZAS" + std::to_string(od.year()) + ".DBF");
    int dni = 0;
    core::Currency godziny;
    const std::string blad = policzDniRoboczeWgKartyCzasu(karty, nr, dni, godziny, od, doDnia);
    // Leaving here keeps the days paid, the payroll month and the codes at their earlier values.
    if (!blad.empty()) return blad;
    wpis.fieldByName("DniZasRobo").setAsInteger(dni);
    wpis.fieldByName("GodZasRobo").setAsCurrency(godziny);
  } else if (z.robocze) {
    const std::string plan = tekstPrzyciety(biorca, "Kalendarz");
    // The second argument selects what is counted: 1 for days, 0 for hours.
    const core::Currency dni = policzDniRoboczeWgKalendarza(*z.robocze, 1, plan, od, doDnia);
    const core::Currency godziny = policzDniRoboczeWgKalendarza(*z.robocze, 0, plan, od, doDnia);
    // The working-time fraction exactly (1/3 is not cut to four decimals first).
    const long long c1 = core::strToIntDef(tekstPrzyciety(biorca, "WymPracyC1"), -1);
    const long long c2 = core::strToIntDef(tekstPrzyciety(biorca, "WymPracyC2"), -1);
    // Only the hours are scaled by the working-time fraction, not the days: 40 hours at 1/2 become
    // 20.00. A text that is no number turns into -1 and, like a zero denominator, leaves the hours
    // unscaled.
    const DokladnaKwota wymiarGodzin =
        c1 >= 0 && c2 > 0 ? kwotaRazy(godziny, c1, c2) : DokladnaKwota(godziny);
    wpis.fieldByName("DniZasRobo").setAsInteger(std::llround(dni.toDouble()));
    wpis.fieldByName("GodZasRobo").setAsCurrency(zaokraglijDoGroszy(wymiarGodzin));
  }
  // Starts equal to DniZasilek but is a field of its own: przeliczKwotyZasilku multiplies by this
  // one, the limit check uses the other.
  wpis.fieldByName("DniZasWypl").setAsInteger(doDnia - od + 1);
  // The entry is settled in the month of its last day: 28 January to 3 February belongs to
  // February.
  wpis.fieldByName("LpRok").setAsString(czescDaty('R', doDnia));
  wpis.fieldByName("LpMiesiac").setAsString(czescDaty('M', doDnia));
  // An edited entry keeps the codes it has; defaults are worked out for a new one only.
  if (stan.tryb == TrybZasilku::Nowy) {
    const bool tylkoUmowy =
        tekstPrzyciety(biorca, "WidocznyLp") == "_" && tekstPrzyciety(biorca, "WidocznyUz") == "X";
    const KodyNowegoZasilku k =
        kodyNowegoZasilku(tekstPrzyciety(wpis, "KodZasilku"), tylkoUmowy, od, stan.poprzedni,
                          stan.dniWykorzystane, stan.limitDniPracodawcy);
    if (k.zmienione) {
      if (k.kopiujPoprzedni) {
        wpis.fieldByName("ProcentZas").setAsCurrency(stan.poprzedni.procentZas);
        wpis.fieldByName("KodChoroby").setAsString(stan.poprzedni.kodChoroby);
      }
      wpis.fieldByName("KodZasilku").setAsString(k.kodZasilku);
      wpis.fieldByName("KodPrzerwy").setAsString(k.kodPrzerwy);
    }
  }
  return {};
}

// The order is fixed: limit check, base, amounts, then the ZUS and code 4 cases. Those last two
// replace amounts that przeliczKwotyZasilku has just written, so they cannot come before it.
KomunikatyZasilku obliczZasilek(db::DataSet& wpis, StanZasilku& stan, const ZrodlaZasilku& z) {
  KomunikatyZasilku m;
  db::DataSet& dawca = *z.dawca;
  db::DataSet& biorca = *z.biorca;
  const std::string kod = tekstPrzyciety(wpis, "KodZasilku");
  m.pierwszy = komunikatLimituDni(kod, stan.dniWykorzystane, stan.limitDniPracodawcy,
                                  liczba(wpis, "DniZasilek"), liczba(dawca, "DniL4Praco"));
  // Nothing has been written up to here, so an entry stopped by the limit stays as it was.
  if (!m.pierwszy.empty()) return m;

  const core::Date od = data(wpis, "DataOdDnia");
  const PoprzedniWpisZasilku& p = stan.poprzedni;
  const PrzejeciePodstawy przejecie = przejeciePodstawy(kod, od, p);
  if (przejecie != PrzejeciePodstawy::Brak) {
    wpis.fieldByName("KodChoroby").setAsString(p.kodChoroby);
    // przejeciePodstawy lets a code above 3 through only when it equals the previous entry's, so
    // what this really carries over is KodPrzerwy. Codes 0 to 3 stay as entered.
    if (kod > "3") {
      wpis.fieldByName("KodZasilku").setAsString(p.kodZasilku);
      wpis.fieldByName("KodPrzerwy").setAsString(p.kodPrzerwy);
    }
    wpis.fieldByName("LpSred6Mcy").setAsCurrency(p.lpSred6Mcy);
    if (przejecie == PrzejeciePodstawy::Kontynuacja) {
      const std::string& t = p.kodTytulu;
      // The title code is cut into pieces of 2, 2, 1 and 1 characters, so "011000" gives 01, 10, 0
      // and 0. The length test matters because substr throws when the start lies beyond the end; a
      // short code leaves the later fields empty.
      auto czesc = [&t](std::size_t od, std::size_t ile) {
        return od < t.size() ? core::trim(t.substr(od, ile)) : std::string();
      };
      wpis.fieldByName("Kod1Tytul1").setAsString(czesc(0, 2));
      wpis.fieldByName("Kod1Tytul2").setAsString(czesc(2, 2));
      wpis.fieldByName("Kod1Tytul3").setAsString(czesc(4, 1));
      wpis.fieldByName("Kod1Tytul4").setAsString(czesc(5, 1));
    }
    stan.dataOd6Mcy = p.dataOd6Mcy;
    stan.dataDo6Mcy = p.dataDo6Mcy;
    stan.podstawaUstalona = true;
  } else if (kod != "4") {
    // The months before the one in which the incapacity arose (art. 36 ust. 1 of the benefits
    // act): the month of the chain's first day, not the payroll month the entry is settled in.
    const core::Date poczatek = poczatekNiezdolnosci(stan.inneWpisy, od);
    // The chain's start is empty only when the entry has no first day; the payroll month then
    // stands in.
    const core::Period miesiacPoczatku =
        poczatek.isEmpty() ? core::Period::fromTexts(tekstPrzyciety(wpis, "LpRok"),
                                                     tekstPrzyciety(wpis, "LpMiesiac"))
                           : core::Period::monthOf(poczatek);
    // Without a valid month the average already in the entry stays, and the amounts below are
    // computed from it.
    if (miesiacPoczatku.isMonth()) {
      const core::Date d = miesiacPoczatku.firstDay();
      const UstawieniaZasilkowe u = ustawieniaZasilkowe(dawca, biorca);
      const auto [odRoku, doRoku] = lataPodstawyZasilku(d, u.mceZasilek);
      ListyZasilkuRokiem listy;
      RachunkiZasilkuRokiem rachunki;
      std::vector<UrlopDoPodstawy> urlopy;
      try {
        listy = czytajListyZasilku(z.folderList, u.nrPracowni, odRoku, doRoku);
        if (u.czyL4Umowy)
          rachunki = czytajRachunkiZasilku(z.folderUmow, u.nrPracowni, odRoku, doRoku);
        if (u.urlopZKartoteki && z.urlopy) urlopy = czytajUrlopyDoPodstawy(*z.urlopy, u.nrPracowni);
      } catch (const db::Error& e) {
        // The computation goes on with whatever was read before the failure, which is why the
        // message asks for the figures to be checked.
        m.pierwszy = "Błąd otwarcia:  " + e.file() + "  Sprawdź obliczenia ...";
      }
      // The staged end date goes in so that it survives when no payroll month qualifies.
      const PodstawaZasilku b =
          wypiszKwotyZeStarychListPlac(listy, rachunki, urlopy, d, u, stan.dataDo6Mcy);
      wpiszPodstaweZasilku(wpis, b);
      stan.dataOd6Mcy = b.dataOd6Mcy;
      stan.dataDo6Mcy = b.dataDo6Mcy;
      stan.podstawaUstalona = true;
    }
  }

  przeliczKwotyZasilku(wpis, false);
  const std::string kodPo = tekstPrzyciety(wpis, "KodZasilku");
  // Only codes above 0 are cleared; code 0 keeps its amounts even when the payer does not pay
  // benefits.
  if (tekstPrzyciety(dawca, "CzyWyplaca") == "N" && core::strToIntDef(kodPo, 0) > 0) {
    wpis.fieldByName("JedenDzien").setAsCurrency({});
    wpis.fieldByName("KL4Wyplaty").setAsCurrency({});
    m.drugi = "Zasiłek płatny przez ZUS!";
  } else {
    m.drugi = ostrzezeniePlacyMinimalnej(wpis, z);
    m.drugiZPlacyMinimalnej = true;
  }
  // Code 4 pays the fixed amount of the payer row, whatever the days, so it has no daily rate.
  if (kodPo == "4") {
    wpis.fieldByName("JedenDzien").setAsCurrency({});
    wpis.fieldByName("KL4Wyplaty").setAsCurrency(dawca.fieldByName("SWIADCENIE").asCurrency());
  }
  return m;
}

std::string ostrzezeniePlacyMinimalnej(db::DataSet& wpis, const ZrodlaZasilku& z) {
  if (!z.minimalna || !z.skala || !z.biorca) return {};
  db::DataSet& biorca = *z.biorca;
  const core::Date doDnia = data(wpis, "DataDoDnia");
  core::Currency kMinimalna;
  if (wierszNaDzien(*z.minimalna, doDnia))
    kMinimalna = z.minimalna->fieldByName("KMinimalna").asCurrency();
  // The person's own contribution rates take precedence over the scale row in force. With neither,
  // the rates sum to zero and the floor is the gross minimum wage.
  db::DataSet* stawki = tekstPrzyciety(biorca, "InneSklZus") == "X" ? &biorca : nullptr;
  if (!stawki && wierszNaDzien(*z.skala, doDnia)) stawki = z.skala;
  core::Currency r;
  if (stawki)
    for (const char* pole : {"PracEmeryt", "PracRentow", "PracChorob"})
      r += stawki->fieldByName(pole).asCurrency();
  const core::Currency prog = progPlacyMinimalnej(
      kMinimalna, r, tekstPrzyciety(biorca, "WymPracyC1"), tekstPrzyciety(biorca, "WymPracyC2"));
  if (wpis.fieldByName("LpSred6Mcy").asCurrency() >= prog) return {};
  return "Kwota \"średniej\" wg płacy minimalnej wynosi :  " +
         core::formatFloat("0.00", prog.toDouble()) + " zł.  Popraw ...";
}

void przeliczKwotyZasilku(db::DataSet& wpis, bool zDniowki) {
  const int dni = liczba(wpis, "DniZasWypl");
  // A daily rate typed by hand is kept and only the total follows it: 100.50 for 10 days gives
  // 1005.00. Otherwise both are derived from the average and the percent.
  if (zDniowki) {
    const core::Currency jeden = wpis.fieldByName("JedenDzien").asCurrency();
    wpis.fieldByName("KL4Wyplaty").setAsCurrency(jeden * dni);
    return;
  }
  const KwotyZasilku k = obliczKwotyZasilku(wpis.fieldByName("LpSred6Mcy").asCurrency(),
                                            wpis.fieldByName("ProcentZas").asCurrency(), dni);
  wpis.fieldByName("JedenDzien").setAsCurrency(k.jedenDzien);
  wpis.fieldByName("KL4Wyplaty").setAsCurrency(k.kl4Wyplaty);
}

std::string przyjmijZasilek(db::DataSet& wpis, const StanZasilku& stan, db::Table& poddoch) {
  if (stan.tryb == TrybZasilku::Nowy || stan.podstawaUstalona) {
    wpis.fieldByName("DataOd6Mcy").setAsDate(stan.dataOd6Mcy);
    wpis.fieldByName("DataDo6Mcy").setAsDate(stan.dataDo6Mcy);
  }
  wpis.fieldByName("Nazwisko_0")
      .setAsString(
          kluczNazwiskaUrlopu(tekstPrzyciety(wpis, "Nazwisko"),
                              static_cast<int>(wpis.fieldByName("NrPracowni").asInteger())));
  std::string blad;
  // The rate used when the table opens but has no row for the entry's payroll year.
  int stopa = 18;
  try {
    OtwartaTabela tabela(poddoch);
    const std::string rok = tekstPrzyciety(wpis, "LpRok");
    for (poddoch.first(); !poddoch.eof(); poddoch.next())
      if (core::trim(poddoch.fieldByName("ROK").asString()) == rok) {
        stopa = static_cast<int>(poddoch.fieldByName("STOPA1").asCurrency().toDouble());
        break;
      }
    wpis.fieldByName("KL4Przypis")
        .setAsCurrency(
            podatekZasilku(wpis.fieldByName("KL4Wyplaty").asCurrency(), stopa).kl4Przypis);
  } catch (const db::Error&) {
    // Reported: the message names PODDOCH; the tax at the scale rate keeps its value and the
    // advance and the net amount follow it.
    blad = "Błąd otwarcia:" + poddoch.tableName();
  }
  // Read back from the entry rather than taken from podatekZasilku, so that the advance and the
  // net amount are worked out the same way whether or not the tax table opened.
  const core::Currency przypis = wpis.fieldByName("KL4Przypis").asCurrency();
  const core::Currency zaliczka = zaokraglijDoDziesiatekGroszy(przypis);
  wpis.fieldByName("KL4Podatek").setAsCurrency(zaliczka);
  wpis.fieldByName("KL4Zasilek")
      .setAsCurrency(wpis.fieldByName("KL4Wyplaty").asCurrency() - zaliczka);
  return blad;
}

// Rests on two fields that przyjmijZasilek does not change, so the answer is the same before and
// after it.
bool zasilekPrzyjety(db::DataSet& wpis) {
  return wpisUrlopuPrzyjety(tekstPrzyciety(wpis, "KodZasilku"), tekstPrzyciety(wpis, "LpRok"));
}
