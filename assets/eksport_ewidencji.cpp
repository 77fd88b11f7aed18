/*
 * Writes the asset register into an .xls sheet, one row per record the data set shows. One full
 * file name links the functions: plikEksportuEwidencji builds it, zapiszEwidencjeXls writes to it
 * and komunikatEksportuEwidencji reports it. The column order is held in two parallel arrays,
 * headings and fields, and in the column numbers that select the cell type, so moving a column
 * means changing all three.
 */
#include "assets/eksport_ewidencji.h"

#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// The long dash, byte 151 of Windows-1250.
const std::string kPauza = "\u2014";

// An empty date gives an empty cell.
std::string dataKomorki(db::DataSet& e, const char* pole) {
  const core::Date d = e.fieldByName(pole).asDate();
  return d.isEmpty() ? std::string() : d.toString();
}

}  // namespace

std::string plikEksportuEwidencji(const std::string& folder, const core::DateTime& chwila) {
  return nazwaPlikuXls(core::trim(folder), "EwidencjaŚrodkówTrwałych", chwila);
}

// zapiszArkusz opens and closes the file around the lambda, which writes only the contents; an
// exception thrown inside leaves through it.
void zapiszEwidencjeXls(db::DataSet& e, const std::string& plik, core::Date dzis) {
  zapiszArkusz(plik, [&](std::ostream& f) {
    // The three ranges cover columns 1 to 20 without a gap.
    xlsSzerokoscKolumny(f, 1, 1, 8);
    xlsSzerokoscKolumny(f, 2, 2, 40);
    xlsSzerokoscKolumny(f, 3, 20, 16);
    xlsTekst(f, 1, 1, "Data: " + dzis.toString());
    xlsTekst(f, 2, 1, "\" Ewidencja środków trwałych \"");
    xlsZnakPowtorzony(f, 3, 1, kPauza, 190);
    const char* const naglowki[] = {"Numer KŚT",
                                    "Nazwa środka trwałego",
                                    "Stawka [%]",
                                    "Nr ewidencyjny",
                                    "Nr seryjny",
                                    "Rodzaj",
                                    "Data nabycia",
                                    "Dokument nabycia",
                                    "Data przyjęcia",
                                    "Dokument przyjęcia",
                                    "Metoda",
                                    "Wartość początkowa",
                                    "Stawka [%]",
                                    "Kod",
                                    "Użytkownik",
                                    "Kod",
                                    "Lokalizacja",
                                    "Data likwidacji",
                                    "Dokument likwidacji",
                                    "Rejestr"};
    // Sheet columns count from 1 and the array from 0.
    for (int k = 0; k < 20; ++k) xlsTekst(f, 4, k + 1, naglowki[k]);
    xlsZnakPowtorzony(f, 5, 1, kPauza, 190);
    // Columns 3, 12 and 13 are numbers; 7, 9 and 18 dates; the rest texts.
    const char* const pola[] = {"Numer_KST",  "Nazwa_Sro",  "Stawka_KST", "NrEwidency",
                                "NrSeryjny",  "Rodzaj_Sro", "DatNabycia", "DokNabycia",
                                "DatPrzyjec", "DokPrzyjec", "Metoda_Amo", "WartoscAmo",
                                "Stawka_Amo", "Kod_Uzytko", "Uzytkownik", "Kod_Lokali",
                                "Lokalizaca", "DatLikwida", "DokLikwida", "TypRejestr"};
    // Rows 1 to 5 hold the date, title, rule, headings and rule. Three assets fill rows 6 to 8 and
    // the closing rule goes into row 9; with an empty register it goes into row 6.
    int wiersz = 6;
    // Keeps controls bound to the data set from following the walk through the records.
    e.disableControls();
    struct Wlacz {
      db::DataSet& e;
      // Being a destructor, this switches the controls back on even when a write throws.
      ~Wlacz() { e.enableControls(); }
    } wlacz{e};
    for (e.first(); !e.eof(); e.next(), ++wiersz) {
      for (int k = 0; k < 20; ++k) {
        const int kolumna = k + 1;
        if (kolumna == 3 || kolumna == 12 || kolumna == 13)
          xlsLiczba(f, wiersz, kolumna, e.fieldByName(pola[k]).asFloat(), 2);
        else if (kolumna == 7 || kolumna == 9 || kolumna == 18)
          xlsTekst(f, wiersz, kolumna, dataKomorki(e, pola[k]));
        else
          xlsTekst(f, wiersz, kolumna, core::trimRight(e.fieldByName(pola[k]).asString()));
      }
    }
    xlsZnakPowtorzony(f, wiersz, 1, kPauza, 190);
  });
}

std::string komunikatEksportuEwidencji(const std::string& plik) {
  // The last argument picks the feminine verb form, to agree with "Ewidencja".
  return komunikatZrzutu("Ewidencja środków trwałych", plik, true);
}
