/*
 * Works out a person's monthly pay from the hours and rates on the person record, and issues
 * contracts in one run for the persons marked "#". The month's abbreviation completes the field
 * names, so the helpers share one naming scheme. wystawUmowyZListy reads the stored UmowaK0 amount
 * and does not recompute it, so ObliczWynagrodzenie has to run after a change of hours or rates.
 * The run does not call bladDatWystawienia either; the caller checks the dates first. During a run
 * with bills the list of the year's bills grows with each one posted, and the next computation
 * receives it.
 */
#include "contracts/umowy_z_listy.h"

#include "contracts/dokumenty_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_eUmow.h"
#include "data/kwota_pola.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"

namespace umowy {

using core::Currency;

namespace {

// A missing or null field counts as zero, so a person without rates gives a zero amount and not an
// error.
Currency kwotaZListy(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asCurrency() : Currency();
}
long long calkowita(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asInteger() : 0;
}

// Cancels only a row that is being inserted or edited; a table already back in Browse is left
// alone.
void anulujZListy(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

std::string skrotMiesiacaUmowy(int miesiac) {
  static const char* const skroty[] = {"STY", "LUT", "MAR", "KWI", "MAJ", "CZE",
                                       "LIP", "SIE", "WRZ", "PAZ", "LIS", "GRU"};
  return miesiac >= 1 && miesiac <= 12 ? skroty[miesiac - 1] : "";
}

// For month 3 the fields are UmowaG1MAR, UmowaK1MAR, UmowaG2MAR, UmowaK2MAR and UmowaK0MAR. The
// amount is the stored one, not a product worked out here.
GodzinyMiesiaca godzinyMiesiaca(db::DataSet& b, int miesiac) {
  const std::string m = skrotMiesiacaUmowy(miesiac);
  GodzinyMiesiaca g;
  g.godziny1 = calkowita(b, "UmowaG1" + m);
  g.stawka1 = kwotaZListy(b, "UmowaK1" + m);
  g.godziny2 = calkowita(b, "UmowaG2" + m);
  g.stawka2 = kwotaZListy(b, "UmowaK2" + m);
  g.kwota = kwotaZListy(b, "UmowaK0" + m);
  return g;
}

// Rounds once, after both products are added: 160 x 25.50 + 20 x 30.00 gives 4680.00.
Currency wynagrodzenieMiesiaca(const GodzinyMiesiaca& g) {
  return zaokraglijDoGroszy(g.stawka1 * g.godziny1 + g.stawka2 * g.godziny2);
}

// The hours decide whether a pair is written; a pair with hours and a zero rate still appears.
std::string OpisGodzinUmowy(const GodzinyMiesiaca& g) {
  std::string opis;
  if (g.godziny1 > 0)
    opis = "Liczba godzin " + std::to_string(g.godziny1) + " x stawka " +
           core::formatFloat("0.00", g.stawka1) + " zł/godz.";
  if (g.godziny2 > 0)
    opis += " , liczba godzin " + std::to_string(g.godziny2) + " x stawka " +
            core::formatFloat("0.00", g.stawka2) + " zł/godz.";
  return opis;
}

void ObliczWynagrodzenie(db::DataSet& b) {
  for (int m = 1; m <= 12; ++m) {
    const std::string s = skrotMiesiacaUmowy(m);
    // Rates are rounded before the amount is computed, because godzinyMiesiaca reads them back
    // from the record. A rate of 25.504 becomes 25.50, so 100 hours give 2550.00 and not 2550.40.
    // A null rate is written as zero.
    for (const char* para : {"UmowaK1", "UmowaK2"}) {
      db::Field& f = b.fieldByName(para + s);
      f.setAsCurrency(f.isNull() ? Currency() : kwotaPolaWGroszach(f));
    }
    b.fieldByName("UmowaK0" + s).setAsCurrency(wynagrodzenieMiesiaca(godzinyMiesiaca(b, m)));
  }
}

void zaznaczWszystkieOsoby(db::DataSet& b, bool zaznacz) {
  if (!b.active() || b.isEmpty()) return;
  const auto znacznik = b.bookmark();
  // Controls stay disabled during the walk and are enabled again on both the normal and the error
  // path; a way out that skips this would leave the grid frozen.
  b.disableControls();
  try {
    for (b.first(); !b.eof(); b.next()) {
      try {
        b.edit();
        b.fieldByName("ZnakPomoc").setAsString(zaznacz ? "#" : " ");
        b.post();
      } catch (const db::Error&) {
        // Sound fallback: the mark shows in the grid, so a row left unmarked is seen.
        anulujZListy(b);
      }
    }
    b.gotoBookmark(znacznik);
  } catch (...) {
    b.enableControls();
    throw;
  }
  b.enableControls();
}

std::string bladDatWystawienia(const UstawieniaWystawiania& u) {
  if (!u.zRachunkiem) return "";
  // Equal dates pass: contract, bill and payout may all fall on one day, while a payout one day
  // before either of the others is refused.
  if (u.data3 < u.data1 || u.data3 < u.data2)
    return "Data wypłaty rachunku nie może być wcześniejsza od daty umowy ani od daty "
           "wystawienia rachunku!  Sprawdź daty ...";
  return "";
}

WynikWystawiania wystawUmowyZListy(db::Table& b, db::Table& u, db::DataSet* konfig,
                                   const UstawieniaWystawiania& ust, const TabeleStawek& st,
                                   const std::string& folderFirmy) {
  WynikWystawiania wynik;
  if (!b.active() || b.isEmpty()) return wynik;
  // The serial goes on from the highest one in the table and rises only after a successful post,
  // so a failed document uses up no serial.
  long long numer = najwiekszyNumerReczny(u) + 1;
  std::vector<WczesniejszyRachunek> wczesniejsze;
  DaneDoRachunku daneRoku;
  // The payout date sets the year, so a December bill paid in January is computed among the bills
  // of the new year.
  const int rok = ust.data3.year();
  if (ust.zRachunkiem) wczesniejsze = rachunkiRokuDlaSerii(folderFirmy, rok, u);
  // Entries from this index on are the bills added by this run; the check at the end needs the
  // boundary to tell them from the earlier ones.
  const std::size_t przedSeria = wczesniejsze.size();
  const auto znacznik = b.bookmark();
  b.disableControls();
  u.disableControls();
  try {
    for (b.first(); !b.eof(); b.next()) {
      if (tekstPrzycietyJesliJest(b, "ZnakPomoc") != "#") continue;
      bool zapisany = false;
      try {
        u.append();
        u.fieldByName("LpTypListy").setAsString(ust.zRachunkiem ? "UZ" : "U1");
        u.fieldByName("UmCzyUmowa").setAsString(ust.zRachunkiem ? "S" : "U");
        // The contractor's identity, name and address as every new contract takes them.
        wypelnijNowaUmowe(u, ust.zRachunkiem ? "UZ" : "U1", b, ust.data1);
        // Written again after wypelnijNowaUmowe, so the type and the document mark hold whatever
        // that call put in the row.
        u.fieldByName("LpTypListy").setAsString(ust.zRachunkiem ? "UZ" : "U1");
        u.fieldByName("UmCzyUmowa").setAsString(ust.zRachunkiem ? "S" : "U");
        for (const char* p : {"KodKasyNfz", "Kod_Stanow"})
          if (db::Field* f = u.findField(p)) f->setAsString("");
        // The counter is raised only in the record of konfig; nothing here posts it, so that is
        // left to the caller. A number that numerUmowyDozwolony refuses leaves the contract
        // without one and the counter unchanged.
        if (konfig) {
          const long long nr = konfig->fieldByName("UmDokument").asInteger();
          if (numerUmowyDozwolony(nr)) {
            u.fieldByName("UmNrUmowy").setAsInteger(nr);
            u.fieldByName("UmNrUmOpis").setAsString(konfig->fieldByName("UmOpisNr").asString());
            konfig->fieldByName("UmDokument").setAsInteger(nr + 1);
          }
        }
        u.fieldByName("LpNrReczny").setAsString(std::to_string(numer));
        const bool ubezpieczony = tekstPrzycietyJesliJest(b, "EMERYTALNE") == "X" ||
                                  tekstPrzycietyJesliJest(b, "RENTOWE") == "X";
        if (ust.zRachunkiem) {
          u.fieldByName("DataRachun").setAsDate(ust.data2);
          u.fieldByName("DataWypla").setAsDate(ust.data3);
          ustawOkresRachunku(u);
          u.fieldByName("DatPodatek").setAsDate(terminDo20Dnia(ust.data3));
          // The period is the whole month of the bill date: a bill of 17 May covers 1 to 31 May.
          // The hours below come from the same month, not from the payout month.
          const core::Date poczatek = core::Date::fromYmd(ust.data2.year(), ust.data2.month(), 1);
          u.fieldByName("Od_KiedyUM").setAsDate(poczatek);
          u.fieldByName("Do_KiedyUM").setAsDate(ostatniDzienMiesiaca(poczatek));
          u.fieldByName("KodUmTresc").setAsString(ust.kodPierwszy);
          u.fieldByName("TrescOpis1").setAsString(ust.opisPierwszy);
          const GodzinyMiesiaca g = godzinyMiesiaca(b, ust.data2.month());
          u.fieldByName("TrescOpis2").setAsString(OpisGodzinUmowy(g));
          u.fieldByName("KwotaUmowy").setAsCurrency(g.kwota);
          u.fieldByName("KwotaBruto").setAsCurrency(g.kwota);
          u.fieldByName("CzySpolecz").setAsString(ubezpieczony ? "T" : "N");
          u.fieldByName("CzyZdrowot").setAsString("T");
          u.fieldByName("CzyPodatek").setAsString("T");
          rozdzielKwoteBrutto(u);
          // The rate tables are dereferenced here, so a run with bills needs all four pointers
          // set.
          const DaneDoRachunku dane =
              daneZTabel(*st.poddoch, *st.ubskala, *st.minima, b, *st.dawca);
          przeliczRachunek(u, dane, wczesniejsze, kRachunekNowy);
        } else {
          // For a contract alone, dates 2 and 3 are the start and end of the contract.
          u.fieldByName("Od_KiedyUM").setAsDate(ust.data2);
          u.fieldByName("Do_KiedyUM").setAsDate(ust.data3);
          u.fieldByName("KodUmTresc").setAsString(ust.kodUmTresc);
          u.fieldByName("TrescOpis1").setAsString(ust.trescOpis1);
          u.fieldByName("TrescOpis2").setAsString(ust.trescOpis2);
          u.fieldByName("CzySpolecz").setAsString(ubezpieczony && ust.spoleczne ? "T" : "N");
          u.fieldByName("CzyZdrowot").setAsString(ust.zdrowotne ? "T" : "N");
          u.fieldByName("CzyPodatek").setAsString(ust.podatek ? "T" : "N");
        }
        // These values are read while the row is still being entered; miejsceWiersza is asked only
        // after the post, when the row has its place in the table.
        const core::Date data = dataRachunku(rachunekZWiersza(u));
        const Currency podstawa = u.fieldByName("PodSkEmRen").asCurrency();
        const Currency koszty = u.fieldByName("LpKoszty").asCurrency();
        const int nrPracowni = static_cast<int>(u.fieldByName("NrPracowni").asInteger());
        u.post();
        if (ust.zRachunkiem)
          wczesniejsze.push_back({nrPracowni, data, podstawa, "UZ", koszty, miejsceWiersza(u)});
        ++numer;
        ++wynik.wystawione;
        zapisany = true;
      } catch (const db::Error&) {
        // Reported: the person is named among those left without a bill.
        anulujZListy(u);
      }
      if (!zapisany) {
        wynik.pozostawione.push_back(tekstPrzycietyJesliJest(b, "Nazwisko") + " " +
                                     tekstPrzycietyJesliJest(b, "PierwszeIm"));
        continue;
      }
      // A contract alone leaves the mark on the person; only a posted bill removes it.
      if (!ust.zRachunkiem) continue;
      try {
        b.edit();
        b.fieldByName("ZnakPomoc").setAsString(" ");
        b.post();
      } catch (const db::Error&) {
        // Sound fallback: the mark shows in the grid, so a row left marked is seen.
        anulujZListy(b);
      }
    }
    // The bills of the run stand among the contractors' bills of the year: those whose limits
    // they changed are named.
    if (ust.zRachunkiem)
      wynik.doPrzeliczenia =
          rachunkiDoPrzeliczeniaPoSerii(folderFirmy, rok, wczesniejsze, przedSeria, *st.poddoch,
                                        *st.ubskala, *st.minima, b, *st.dawca, u.tableName());
    b.gotoBookmark(znacznik);
  } catch (...) {
    // Errors other than db::Error end the run: the unfinished document is cancelled, while those
    // already posted stay.
    anulujZListy(u);
    b.enableControls();
    u.enableControls();
    throw;
  }
  b.enableControls();
  u.enableControls();
  return wynik;
}

}  // namespace umowy
