/*
 * Finds documents entered twice by gathering one row per document into a work table indexed on a
 * key of NIP and number. Walking that index brings equal keys together, so one pass can count each
 * group and mark the rows that stand alone. A second pass copies the unmarked rows into
 * MIEPOMOC.DBF, which the browse reads. The phases must run in this order, since the copy relies
 * on the marks in System_Nr. A db::Error is kept in the result instead of being thrown on.
 */
#include "ledger/podwojne_dokumenty.h"

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"

// Separators do not count: "123-456-78-90" and "1234567890" both give "1234567890". Text without
// digits gives "", so documents without a NIP are compared by number alone.
std::string nipKlucza(const std::string& nrNip) {
  return core::left(tylkoCyfry(nrNip), 10);
}

std::string numerKlucza(const std::string& nrFaktury) {
  return core::left(kluczSortowania(nrFaktury, true, false), 20);
}

// With nip "123" and numer "FV1" the key is "123", seven blanks and "FV1".
std::string kluczPodwojnych(const std::string& nip, const std::string& numer) {
  // The NIP keeps its 10 places, so a number never runs into a NIP that is short or missing.
  return core::padRight(nip, 10) + numer;
}

namespace {

// INDEKS_NIP is 30 wide to hold the 10 of NrNip plus the 20 of Nr_Faktury; change the three widths
// together. System_Nr is not filled on append, as it serves as the mark set by the grouping pass.
void utworzPodwojne(const std::string& sciezka) {
  using F = db::FieldDef;
  db::createTable(sciezka,
                  {F::word("System_Nr"), F::word("System_Kpr"), F::word("Miesiac"),
                   F::character("NrNip", 10), F::character("Nr_Faktury", 20),
                   F::character("INDEKS_NIP", 30), F::date("Ksiegowano"), F::currency("KWOTA_BRUT"),
                   F::currency("KWOTA_SPRZ"), F::currency("KWOTA_ZAKU"), F::currency("KWOTA_WYDA")},
                  {{"InPodwojne", "INDEKS_NIP"}});
}

core::Currency kwotaPodwojneDokumenty(db::Table& t, const char* pole) {
  return t.fieldByName(pole).asCurrency();
}

}  // namespace

// If the work table cannot be built or grouped, bladPodwojnych is set and the copying phase is not
// reached. A failure while copying is caught separately, so it lands in bladPomocniczej instead.
WynikPodwojnych sprawdzPodwojneDokumenty(bool calyRok, db::Table& bMiesiac, db::Table& bPodwojne,
                                         db::Table& bPomoc, const std::string& folderFirmy,
                                         core::Period okresRoboczy,
                                         const std::function<void(const std::string&)>& tekst,
                                         const std::function<void()>& krok) {
  WynikPodwojnych wynik;
  // Calling an empty std::function throws, so both callbacks, which default to empty, are tested
  // first.
  auto pokaz = [&](const std::string& t) {
    if (tekst) tekst(t);
  };
  auto dalej = [&] {
    if (krok) krok();
  };
  const std::string roboczy = nazwaMiesiaca(1, okresRoboczy);
  const std::string rok = okresRoboczy.yearText();
  bPodwojne.close();
  bPodwojne.setFolder(folderFirmy);
  bPodwojne.setTableName("PODWOJNE.DBF");
  try {
    utworzPodwojne(bPodwojne.path());
    bPodwojne.setIndexDefs({{"InPodwojne", "INDEKS_NIP"}});
    bPodwojne.setIndexName("InPodwojne");
    OtwartaTabela podwojne(bPodwojne);
    const int od = calyRok ? 1 : okresRoboczy.month(), doM = calyRok ? 12 : okresRoboczy.month();
    for (int m = od; m <= doM; ++m) {
      dalej();
      bPomoc.close();
      bPomoc.setFolder(bMiesiac.folder());
      // The source rows may come in any order, because the InPodwojne index does the ordering.
      bPomoc.setIndexName("");
      bPomoc.setTableName(nazwaMiesiaca(1, m, rok));
      pokaz("Proszę czekać ...  " + bPomoc.tableName());
      // A month without a table is passed over and gets no entry in pominieteMiesiace.
      if (!bPomoc.exists()) continue;
      // A failure costs only the rest of this month: rows already posted stay in the work table
      // and take part in the comparison, and the loop goes on with the next month.
      try {
        OtwartaTabela zrodlo(bPomoc);
        for (zrodlo->first(); !zrodlo->eof(); zrodlo->next()) {
          const std::string nip = nipKlucza(bPomoc.fieldByName("NRNIP").asString());
          const std::string nr = numerKlucza(bPomoc.fieldByName("NR_FAKTURY").asString());
          podwojne->append();
          podwojne->fieldByName("System_Kpr")
              .setAsInteger(bPomoc.fieldByName("SYSTEM_KPR").asInteger());
          podwojne->fieldByName("Miesiac").setAsInteger(m);
          podwojne->fieldByName("NrNip").setAsString(nip);
          podwojne->fieldByName("Nr_Faktury").setAsString(nr);
          podwojne->fieldByName("INDEKS_NIP").setAsString(kluczPodwojnych(nip, nr));
          podwojne->fieldByName("Ksiegowano").setAsDate(bPomoc.fieldByName("KSIEGOWANO").asDate());
          podwojne->fieldByName("KWOTA_BRUT")
              .setAsCurrency(kwotaPodwojneDokumenty(bPomoc, "KWOTA_BRUT"));
          // The work table keeps one sum per kind of amount: PRZYCHOD1 of 100 and PRZYCHOD2 of 50
          // are stored as 150.
          podwojne->fieldByName("KWOTA_SPRZ")
              .setAsCurrency(kwotaPodwojneDokumenty(bPomoc, "PRZYCHOD1") +
                             kwotaPodwojneDokumenty(bPomoc, "PRZYCHOD2"));
          podwojne->fieldByName("KWOTA_ZAKU")
              .setAsCurrency(kwotaPodwojneDokumenty(bPomoc, "ZAKUP1") +
                             kwotaPodwojneDokumenty(bPomoc, "ZAKUP2"));
          podwojne->fieldByName("KWOTA_WYDA")
              .setAsCurrency(kwotaPodwojneDokumenty(bPomoc, "WYDATKI1") +
                             kwotaPodwojneDokumenty(bPomoc, "WYDATKI2") +
                             kwotaPodwojneDokumenty(bPomoc, "WYDATKI3"));
          podwojne->post();
        }
      } catch (const db::Error&) {
        wynik.pominieteMiesiace.push_back({m, std::current_exception()});
      }
    }
    pokaz("Sprawdzanie podwójnych ... ");
    dalej();
    // A key that occurs once is marked 1; the rows of a group keep 0.
    podwojne->first();
    // Each turn consumes one whole group. For keys A, A, B the first turn counts 2 and stops on B
    // without marking; the second counts 1, reaches the end and marks B.
    while (!podwojne->eof()) {
      const std::string klucz = podwojne->fieldByName("INDEKS_NIP").asString();
      // Taken before the inner loop, which leaves the cursor past the group.
      const auto pierwszy = podwojne->bookmark();
      int ile = 0;
      while (!podwojne->eof() && podwojne->fieldByName("INDEKS_NIP").asString() == klucz) {
        ++ile;
        podwojne->next();
      }
      if (ile == 1) {
        // At the end there is no next row to bookmark. The break is needed then, because going
        // back to the single row clears the end state and the outer loop would count that row
        // again without end.
        const bool koniec = podwojne->eof();
        const auto nastepny = koniec ? pierwszy : podwojne->bookmark();
        podwojne->gotoBookmark(pierwszy);
        podwojne->edit();
        podwojne->fieldByName("System_Nr").setAsInteger(1);
        podwojne->post();
        if (koniec) break;
        podwojne->gotoBookmark(nastepny);
      }
    }
    pokaz("Kopiowanie podwójnych ... ");
    dalej();
    try {
      // The destructor puts the month's table name back on a normal exit and on an exception
      // alike. It is declared before utworzBazeMiesiaca so that a failure there is covered too.
      struct Powrot {
        db::Table& t;
        std::string nazwa;
        ~Powrot() { t.setTableName(nazwa); }
      } powrot{bMiesiac, roboczy};
      utworzBazeMiesiaca(bMiesiac, "MIEPOMOC.DBF");
      bPomoc.close();
      bPomoc.setFolder(bMiesiac.folder());
      bPomoc.setTableName("MIEPOMOC.DBF");
      bPomoc.setIndexDefs({{"IWystawion", "KSIEGOWANO"}});
      bPomoc.setIndexName("");
      OtwartaTabela pomoc(bPomoc);
      dalej();
      // Still in key order, so the copies of one document are appended next to each other.
      for (podwojne->first(); !podwojne->eof(); podwojne->next()) {
        if (podwojne->fieldByName("System_Nr").asInteger() == 1) continue;
        // A row that cannot be written is cancelled and left out, and the copying continues with
        // the next one.
        try {
          pomoc->append();
          pomoc->fieldByName("SYSTEM_KPR")
              .setAsInteger(podwojne->fieldByName("System_Kpr").asInteger());
          // Rows of different months end up in one table, so ZDARZENIE carries the name of the
          // month each came from.
          pomoc->fieldByName("ZDARZENIE")
              .setAsString(nazwaMiesiaca(
                  2, static_cast<int>(podwojne->fieldByName("Miesiac").asInteger()), rok));
          pomoc->fieldByName("NRNIP").setAsString(podwojne->fieldByName("NrNip").asString());
          pomoc->fieldByName("NR_FAKTURY")
              .setAsString(podwojne->fieldByName("Nr_Faktury").asString());
          pomoc->fieldByName("KSIEGOWANO").setAsDate(podwojne->fieldByName("Ksiegowano").asDate());
          pomoc->fieldByName("KWOTA_BRUT")
              .setAsCurrency(kwotaPodwojneDokumenty(*podwojne, "KWOTA_BRUT"));
          pomoc->fieldByName("PRZYCHOD1")
              .setAsCurrency(kwotaPodwojneDokumenty(*podwojne, "KWOTA_SPRZ"));
          pomoc->fieldByName("ZAKUP1").setAsCurrency(
              kwotaPodwojneDokumenty(*podwojne, "KWOTA_ZAKU"));
          pomoc->fieldByName("WYDATKI3")
              .setAsCurrency(kwotaPodwojneDokumenty(*podwojne, "KWOTA_WYDA"));
          pomoc->post();
        } catch (const db::Error&) {
          pomoc->cancel();
        }
      }
    } catch (const db::Error&) {
      wynik.bladPomocniczej = std::current_exception();
    }
  } catch (const db::Error&) {
    wynik.bladPodwojnych = std::current_exception();
  }
  bPodwojne.close();
  dalej();
  return wynik;
}
