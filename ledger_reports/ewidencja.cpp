/*
 * Selects documents from the month tables into the work table MIEPOMOC.DBF, from which the
 * registers are then taken, and supplies the titles, settings and ledger query that go with them.
 * pobierzEwidencje is the centre: by the kind asked for it copies whole documents, sums them by
 * code or sums them by month. One month table object is pointed at file after file, so its name is
 * shared state that has to be put back at the end. Month tables that fail are listed in the result
 * instead of stopping the work.
 */
#include "ledger_reports/ewidencja.h"

#include "data/okres_vat.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/metoda_kasowa.h"
#include "ledger/szukanie_dokumentow.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"

// Asking for purchases, "Z", also takes in the kinds N, U, T and B, while asking for one of those
// gives that kind alone. The field is trimmed, `rodzaj` is compared as it comes.
bool wierszRejestru(const std::string& rodzaj, const std::string& rejestrSZ) {
  const std::string r = core::trim(rejestrSZ);
  if (rodzaj == "Z") return r == "Z" || r == "N" || r == "U" || r == "T" || r == "B";
  return r == rodzaj;
}

UstawieniaEwidencji czytajUstawieniaEwidencji(db::Table& bKonfig) {
  OtwartaTabela konfig(bKonfig);
  UstawieniaEwidencji u;
  u.kwartalnie = core::trim(konfig->fieldByName("DeklaVat7K").asString()) == "K";
  u.bezNiezaplaconych = metodaKasowaFirmy(bKonfig);
  return u;
}

namespace {

// kopiujDokumentDoEwidencji: the month row whole, except the five fields the registers leave
// empty.
void kopiujDokument(db::Table& bMiesiac, db::Table& pomoc) {
  // The row is copied first and the five fields cleared afterwards, since the copy would fill them
  // again. After an error the cancel ends the unfinished append, so that the next document can be
  // added.
  pomoc.append();
  try {
    wstawBazaMiesieczna(bMiesiac, pomoc);
    for (const char* p : {"ROZLICZVAT", "W_TYM_VAT", "DATAKOR_PD", "DATAKORVAT", "STATUSDOKU"})
      if (db::Field* f = pomoc.findField(p)) f->clear();
    pomoc.post();
  } catch (const db::Error&) {
    pomoc.cancel();
  }
}

// Reads one month table when it exists, for reading only (a month linked from another
// company's folder is read too); a table that fails is noted and skipped.
template <class F>
void czytajMiesiac(db::Table& bMiesiac, const std::string& plik, WynikEwidencji& w, F&& wiersz) {
  // Leaves the table object set to `plik`; the caller restores the name. A month without a file is
  // normal and is not noted. When reading fails midway, the rows already handed to `wiersz` keep
  // their effect.
  bMiesiac.setTableName(plik);
  if (!bMiesiac.exists()) return;
  try {
    OtwartaTabela m(bMiesiac, Dostep::DoOdczytu);
    for (m->first(); !m->eof(); m->next()) wiersz();
  } catch (const db::Error&) {
    w.nieotwarte.push_back(plik);
  }
}

const char* const kKwotyAnalizy[] = {"PRZYCHOD1", "PRZYCHOD2", "ZAKUP1",   "ZAKUP2",
                                     "WYDATKI1",  "WYDATKI2",  "WYDATKI3", "WYDATKI4"};

}  // namespace

// Kinds: "M" the month's documents with revenue, "C" one row per TYPREJESTR, "R" one row per month
// of the year, anything else a VAT register for the month or quarter. `krok` is optional and is
// called only for "R" and the VAT registers.
WynikEwidencji pobierzEwidencje(const std::string& rodzaj, db::Table& bMiesiac,
                                db::Table& bBazaPomoc, const UstawieniaEwidencji& ust,
                                core::Period okresRoboczy, const std::function<void()>& krok) {
  const std::string biezacy = nazwaMiesiaca(1, okresRoboczy);
  // Restores the working month's name on leaving the function by any path, an exception included.
  struct Powrot {
    db::Table& t;
    std::string nazwa;
    ~Powrot() { t.setTableName(nazwa); }
  } powrot{bMiesiac, biezacy};
  auto dalej = [&] {
    if (krok) krok();
  };
  WynikEwidencji w;
  utworzBazeMiesiaca(bMiesiac, "MIEPOMOC.DBF");
  // Closed before its folder and name change, and opened only when the index is chosen. Despite
  // its name, IWystawion orders rows by KSIEGOWANO, the booking date.
  bBazaPomoc.close();
  bBazaPomoc.setFolder(bMiesiac.folder());
  bBazaPomoc.setTableName("MIEPOMOC.DBF");
  bBazaPomoc.setIndexDefs({{"IWystawion", "KSIEGOWANO"}});
  bBazaPomoc.setIndexName("IWystawion");
  OtwartaTabela pomoc(bBazaPomoc);

  // The two revenue fields are tested one by one, not as a sum, so a document with 100 and -100 is
  // still copied.
  if (rodzaj == "M") {
    czytajMiesiac(bMiesiac, biezacy, w, [&] {
      if (!bMiesiac.fieldByName("PRZYCHOD1").asCurrency().isZero() ||
          !bMiesiac.fieldByName("PRZYCHOD2").asCurrency().isZero())
        kopiujDokument(bMiesiac, bBazaPomoc);
    });
  } else if (rodzaj == "C") {
    // Work rows are few (one per code): a plain scan from the first finds a code's row.
    bBazaPomoc.setIndexName("");
    czytajMiesiac(bMiesiac, biezacy, w, [&] {
      const std::string kod = tekstPrzyciety(bMiesiac, "TYPREJESTR");
      bool jest = false;
      for (pomoc->first(); !pomoc->eof(); pomoc->next())
        if (tekstPrzyciety(bBazaPomoc, "TYPREJESTR") == kod) {
          jest = true;
          break;
        }
      // A first document with a code opens its row, later ones add to it: 100 and 50 under one
      // code leave a single row of 150. TYPREJESTR must be written with the new row, or the scan
      // would not find it next time.
      try {
        if (jest) {
          pomoc->edit();
        } else {
          pomoc->append();
          pomoc->fieldByName("ZDARZENIE").setAsString(kod);
          pomoc->fieldByName("TYPREJESTR").setAsString(kod);
        }
        for (const char* p : kKwotyAnalizy)
          pomoc->fieldByName(p).setAsCurrency(pomoc->fieldByName(p).asCurrency() +
                                              bMiesiac.fieldByName(p).asCurrency());
        pomoc->post();
      } catch (const db::Error&) {
        pomoc->cancel();
      }
    });
  } else if (rodzaj == "R") {
    for (int m = 1; m <= 12; ++m) {
      dalej();
      const core::Period miesiac = core::Period::month(okresRoboczy.year(), m);
      const std::string plik = nazwaMiesiaca(1, miesiac);
      bMiesiac.setTableName(plik);
      // Tested here as well as in czytajMiesiac, so that a month without a table gets no row at
      // all; a month with a table but no documents gets a row of zeros.
      if (!bMiesiac.exists()) continue;
      core::Currency sumy[5];  // other, "2", "3", "4", "5"
      czytajMiesiac(bMiesiac, plik, w, [&] {
        const std::string typ = tekstPrzyciety(bMiesiac, "TYPFAKTURY");
        // "2" to "5" become indexes 1 to 4. Everything else, a blank or a longer text included,
        // falls into 0.
        const int g = typ.size() == 1 && typ[0] >= '2' && typ[0] <= '5' ? typ[0] - '1' : 0;
        sumy[g] += bMiesiac.fieldByName("PRZYCHOD1").asCurrency() +
                   bMiesiac.fieldByName("PRZYCHOD2").asCurrency();
      });
      try {
        // The month's last day serves as the booking date, which makes the index put the twelve
        // rows in calendar order.
        const core::Date koniec = miesiac.lastDay();
        pomoc->append();
        pomoc->fieldByName("TYPFAKTURY").setAsString("&");
        pomoc->fieldByName("SYSTEM_KPR").setAsInteger(m);
        pomoc->fieldByName("NR_FAKTURY").setAsString(nazwaMiesiaca(2, miesiac));
        pomoc->fieldByName("WYSTAWIONO").setAsDate(koniec);
        pomoc->fieldByName("KSIEGOWANO").setAsDate(koniec);
        // The fields merely carry the five sums in the order of `sumy`: type "2" lands in
        // PRZYCHOD2, type "5" in ZAKUP2.
        const char* pola[5] = {"PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3", "ZAKUP1", "ZAKUP2"};
        for (int i = 0; i < 5; ++i) pomoc->fieldByName(pola[i]).setAsCurrency(sumy[i]);
        pomoc->post();
      } catch (const db::Error&) {
        pomoc->cancel();
      }
    }
  } else {
    // The period may cover more than the working month, and each table in it has its own rule,
    // `m.wiersze`, on which rows belong. Tables marked Przeniesione are read without a progress
    // step.
    const core::Period okres = ust.kwartalnie ? okresRoboczy.quarterPeriod() : okresRoboczy;
    for (const MiesiacOkresuVat& m : miesiaceOkresuVat(okres)) {
      if (m.wiersze != WierszeOkresuVat::Przeniesione) dalej();
      czytajMiesiac(bMiesiac, m.plik, w, [&] {
        if (!wierszRejestru(rodzaj, bMiesiac.fieldByName("REJESTR_SZ").asString())) return;
        // The cash method leaves out an unpaid document of its own kinds only.
        if (ust.bezNiezaplaconych && tekstPrzyciety(bMiesiac, "STATUSDOKU") == "A" &&
            !rodzajPozaMetodaKasowa(tekstPrzyciety(bMiesiac, "REJESTR_SZ")))
          return;
        if (!wOkresieVat(m.wiersze, tekstPrzyciety(bMiesiac, "REJESTR_TN"))) return;
        kopiujDokument(bMiesiac, bBazaPomoc);
      });
    }
  }
  return w;
}

// A kind without a title of its own gets the general sales or purchase title. `kwartalnie` should
// be the setting used to collect the rows, or the title names another period than the register
// covers.
std::string tytulRejestru(bool sprzedaz, const std::string& rodzaj, bool kwartalnie,
                          core::Period okresRoboczy) {
  std::string t;
  if (sprzedaz) {
    t = rodzaj == "D"   ? "Rejestr VAT dostaw wewnątrzwspólnotowych za "
        : rodzaj == "A" ? "Rejestr VAT sprzedaży (odwrotne obciążenie) za "
                        : "Rejestr VAT sprzedaży (dostawy) ";
  } else {
    t = rodzaj == "N"   ? "Rejestr VAT nabycia wewnątrzwspólnotowego za"
        : rodzaj == "U" ? "Rejestr VAT importu usług za"
        : rodzaj == "T" ? "Rejestr VAT dostaw, dla których podatnikiem jest nabywca za"
        : rodzaj == "B" ? "Rejestr VAT zakupów (odwrotne obciążenie) za"
                        : "Rejestr VAT zakupów (nabycia)";
  }
  if (kwartalnie)
    return t + "  " + okresRoboczy.quarterPeriod().numberText() + " kwartał " +
           okresRoboczy.yearText();
  return t + "  " + nazwaMiesiaca(2, okresRoboczy);
}

// An empty table gives an empty text, while a value that is not exactly one character long, or a
// table that cannot be read, gives "O". Callers therefore have to allow for both.
std::string okresRozliczeniaPodatnika(db::Table& bPodatnik) {
  try {
    OtwartaTabela p(bPodatnik);
    if (p->isEmpty()) return "";
    p->first();
    const std::string w = core::trim(p->fieldByName("CZYLINIOWY").asString());
    return core::length(w) == 1 ? w : "O";
  } catch (const std::exception&) {
    return "O";
  }
}

// Returns the query in pieces, to be read in order. The condition is repeated after each Select
// because it binds to that one alone, while the final ORDER BY sorts the whole union. A quarter
// makes nine pieces: three Selects, three conditions, two UNION ALL and the ordering.
ZapytanieKsiegi zapytanieKsiegi(const std::string& folder, core::Period okresRoboczy,
                                bool kwartalnie) {
  const std::string ksiega = "where (Rejestr_KP=\"K\") or (Rejestr_KP=\"N\")";
  ZapytanieKsiegi z;
  if (!kwartalnie) {
    z.sql = {"Select * from " + db::quote(folder + nazwaMiesiaca(1, okresRoboczy)), ksiega};
    z.tytul = "Podatkowa księga przychodów i rozchodów  za " + nazwaMiesiaca(2, okresRoboczy);
  } else {
    const core::Period kwartal = okresRoboczy.quarterPeriod();
    const std::string rok = kwartal.yearText();
    for (int m = kwartal.firstMonth(); m <= kwartal.lastMonth(); ++m) {
      // Every posting of the quarter counts, also two that are equal in every field.
      if (m > kwartal.firstMonth()) z.sql.push_back(" UNION ALL ");
      z.sql.push_back("Select * from " + db::quote(folder + nazwaMiesiaca(1, m, rok)));
      z.sql.push_back(ksiega);
    }
    z.tytul = "Podatkowa księga przychodów i rozchodów  za  " + kwartal.numberText() + "  kwartał.";
  }
  z.sql.push_back("ORDER BY SYSTEM_KPR");
  return z;
}
