/*
 * Pairs each creator with the name of its catalogue entry and hands both to utworzTabele. Small
 * helpers cover the ways a table gets its place: from what the component already carries, from a
 * file name argument, or from folder and file together. The VAT-27 pair goes through a retry loop
 * that ends in a message and a false result once its attempts run out. Two creators touch program
 * state: utworzKonfig reads the working period of MKsiega(), which must be set beforehand, and
 * utworzBiuro clears dostepBazDanych on failure.
 */
#include "data/tworzenie_ksiegowosc.h"

#include <chrono>
#include <thread>

#include "data/katalog.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace {

// No file name is passed, so the component must carry its own before the call. `zDanymi` defaults
// to true: creators that do not offer the choice ask for the seed rows.
void utworzKsiegowosc(db::Table& komponent, const char* nazwa, bool zDanymi = true) {
  utworzTabele(komponent, opisTabeli(nazwa), zDanymi);
}

// `nazwa` picks the layout and `plik` the file, so several files, such as those of different
// periods, can share one catalogue entry.
void utworzPod(db::Table& komponent, const char* nazwa, const std::string& plik) {
  utworzTabele(komponent, opisTabeli(nazwa), plik);
}

// The declaration creators name folder and file themselves and read the new file in file
// order.
void utworzDeklaracje(db::Table& komponent, const char* nazwa, const std::string& folder,
                      const std::string& plik) {
  // The component may still be open on another table, so it is closed before it is pointed
  // elsewhere. The old index name is dropped because the new table need not have an index of that
  // name.
  komponent.close();
  komponent.setFolder(folder);
  komponent.setIndexName("");
  utworzPod(komponent, nazwa, plik);
}

// Any std::exception leads to another attempt, not only a file held elsewhere, so a lasting error
// such as a missing folder is reported only after the full wait. Without `czekaj` the calling
// thread sleeps and is blocked meanwhile.
bool utworzPonawiajac(db::Table& bPomoc, const char* nazwa, const std::string& folder,
                      const std::string& plik, const PonawianieTworzenia& ponawianie) {
  constexpr int kOdstep = 200;
  constexpr int kLimit = 5000;
  bPomoc.close();
  bPomoc.setFolder(folder);
  bPomoc.setIndexName("");
  // `czekano` adds up the planned pauses, not the time the attempts take: it runs 0, 200, ...
  // 4800, which makes 25 passes. The pause also follows the last failure, so the message comes
  // after about 5 seconds or more.
  for (int czekano = 0; czekano < kLimit; czekano += kOdstep) {
    try {
      utworzPod(bPomoc, nazwa, plik);
      return true;
    } catch (const std::exception&) {
      // Reported: tried again for a while, then the "CreateTable" message below names the table.
      if (ponawianie.czekaj)
        ponawianie.czekaj(kOdstep);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(kOdstep));
    }
  }
  const std::string komunikat = "Błąd \"CreateTable\":  " + plik;
  if (ponawianie.pokazBlad)
    ponawianie.pokazBlad(komunikat);
  else
    ui::info(komunikat);
  return false;
}

}  // namespace

void utworzKonfig(db::Table& bKonfig, bool zDanymi) {
  // A copy of the catalogue entry, so the month and year added below do not stay in the catalogue
  // for the next creation.
  OpisTabeli opis = opisTabeli("KONFIG");
  // The period is added to each start row of the entry as text; an entry without start rows gets
  // none.
  for (WierszStartowy& wiersz : opis.wiersze) {
    wiersz.push_back({"Miesiac", MKsiega().okresRoboczy.monthText()});
    wiersz.push_back({"Rok", MKsiega().okresRoboczy.yearText()});
  }
  utworzTabele(bKonfig, opis, zDanymi);
}

void utworzKonfigDruki(db::Table& bKonfigDruki, bool zDanymi) {
  utworzKsiegowosc(bKonfigDruki, "KONFDRUK", zDanymi);
}

void utworzOperatorow(db::Table& bOperator) {
  utworzKsiegowosc(bOperator, "OPERATOR");
}

// The caller sees no exception and must look at dostepBazDanych afterwards. Success does not set
// the flag back to 1, so an earlier failure stays visible.
void utworzBiuro(db::Table& bBiuro) {
  try {
    utworzKsiegowosc(bBiuro, "BIURO");
  } catch (const std::exception&) {
    // Reported: the start-up says the database is unusable.
    dostepBazDanych = 0;
  }
}

// The whole of `plik` is compared, ignoring case: "miepomoc.dbf" takes the MIEPOMOC layout, while
// the same name with a folder in front would take MIESIAC.
void utworzBazeMiesiaca(db::Table& bMiesiac, const std::string& plik) {
  const char* nazwa = "MIESIAC";
  if (core::equalsIgnoreCase(plik, "MIEPOMOC.DBF")) nazwa = "MIEPOMOC";
  if (core::equalsIgnoreCase(plik, "MIENUMER.DBF")) nazwa = "MIENUMER";
  utworzPod(bMiesiac, nazwa, plik);
}

void utworzMetodeKasowa(db::Table& bMetodaKasowa, const std::string& plik) {
  utworzPod(bMetodaKasowa, "MKAS", plik);
}

void utworzKorektePD(db::Table& bKorektaPD, const std::string& plik) {
  utworzPod(bKorektaPD, "K_PD", plik);
}

void utworzKorekteVAT(db::Table& bKorektaVAT, const std::string& plik) {
  utworzPod(bKorektaVAT, "KVAT", plik);
}

void utworzZdarzenia(db::Table& bZdarzenia) {
  utworzKsiegowosc(bZdarzenia, "ZDARZEN");
}
void utworzKontrahentow(db::Table& bKontrahent) {
  utworzKsiegowosc(bKontrahent, "KONTRAH");
}
void utworzBazeBank(db::Table& bBazaBank) {
  utworzKsiegowosc(bBazaBank, "BAZABANK");
}
void utworzRodzajeDokumentow(db::Table& bDokument) {
  utworzKsiegowosc(bDokument, "DOKUMENT");
}
void utworzDowodyWewnetrzne(db::Table& bWewDowod) {
  utworzKsiegowosc(bWewDowod, "WEWDOWOD");
}
void utworzRejestry(db::Table& bRejestr) {
  utworzKsiegowosc(bRejestr, "REJESTR");
}
void utworzPomocVat(db::Table& bPomocVat) {
  utworzKsiegowosc(bPomocVat, "POMOCVAT");
}
void utworzPodatnika(db::Table& bPodatnik) {
  utworzKsiegowosc(bPodatnik, "PODATNIK");
}

void utworzUrzedy(db::Table& bUrzad) {
  utworzKsiegowosc(bUrzad, "URZAD");
}
// `zDanymi` is passed on for the caller to decide; false asks for the table without its seed rows.
void utworzSkalePodatku(db::Table& bDochodowy, bool zDanymi) {
  utworzKsiegowosc(bDochodowy, "PODDOCH", zDanymi);
}
void utworzStopyUstawowe(db::Table& bStopyUstawowe) {
  utworzKsiegowosc(bStopyUstawowe, "STOPYUST");
}
void utworzStopyBudzetowe(db::Table& bStopyBudzetowe) {
  utworzKsiegowosc(bStopyBudzetowe, "STOPYBUD");
}
void utworzKodyKrajow(db::Table& bKodKraju) {
  utworzKsiegowosc(bKodKraju, "KODKRAJU");
}
void utworzKodySwiata(db::Table& bKodSwiat) {
  utworzKsiegowosc(bKodSwiat, "KODSWIAT");
}
void utworzSkladkiUb(db::Table& bUbSkladki, bool zDanymi) {
  utworzKsiegowosc(bUbSkladki, "UBSKALA", zDanymi);
}
void utworzDzialalnoscUb(db::Table& bUbDzialalnosc, bool zDanymi) {
  utworzKsiegowosc(bUbDzialalnosc, "UBDZIAL", zDanymi);
}
void utworzDiety(db::Table& bDiety, bool zDanymi) {
  utworzKsiegowosc(bDiety, "DIETYKRA", zDanymi);
}

void utworzMagazyn(db::Table& bMagazyn) {
  utworzKsiegowosc(bMagazyn, "MAGAZYN");
}
void utworzPlatnosci(db::Table& bPlatnosci) {
  utworzKsiegowosc(bPlatnosci, "PLATNOSC");
}

// The file name alone decides between the working invoice and an archive. A misspelt working name
// raises no error here but creates the archive layout under that name.
void utworzFakNaglowek(db::Table& bFakNaglowek, const std::string& plik) {
  utworzPod(bFakNaglowek, core::equalsIgnoreCase(plik, "FAKNAG.DBF") ? "FAKNAG" : "FAKN", plik);
}

// Uses the same rule as utworzFakNaglowek, so the header and line files of one invoice set must
// both carry working names or both archive names.
void utworzFakPozycje(db::Table& bFakPozycje, const std::string& plik) {
  utworzPod(bFakPozycje, core::equalsIgnoreCase(plik, "FAKPOZ.DBF") ? "FAKPOZ" : "FAKP", plik);
}

void utworzRozrachunki(db::Table& bRozrachunki, const std::string& plik) {
  utworzPod(bRozrachunki, "ROZ", plik);
}

void utworzUwagi(db::Table& bUwagi) {
  utworzKsiegowosc(bUwagi, "FAKUWAGI");
}
void utworzDoZaplaty(db::Table& bDoZaplaty) {
  utworzKsiegowosc(bDoZaplaty, "FAKZAPLA");
}

void utworzDokumentyPlatnosci(db::Table& bPrzelewy, const std::string& plik) {
  utworzPod(bPrzelewy, "KAS", plik);
}

void utworzLpPrzelew(db::Table& bLpPrzelew) {
  utworzKsiegowosc(bLpPrzelew, "LPRZELEW");
}

// This creator and those below it that take a folder reset their component through
// utworzDeklaracje, so one component can serve several tables in turn; whatever it had open before
// is closed.
void utworzDekPit5(db::Table& bDekPit5, const std::string& folder, const std::string& plik) {
  utworzDeklaracje(bDekPit5, "PIT5", folder, plik);
}
void utworzDekVat7(db::Table& bDekVat7, const std::string& folder, const std::string& plik) {
  utworzDeklaracje(bDekVat7, "DEKVAT7", folder, plik);
}
void utworzRejestrPcc(db::Table& bRejPcc, const std::string& folder, const std::string& plik) {
  utworzDeklaracje(bRejPcc, "RPCC", folder, plik);
}
void utworzMarzaTabele(db::Table& bMarzaTabela, const std::string& folder,
                       const std::string& plik) {
  utworzDeklaracje(bMarzaTabela, "MARZATAB", folder, plik);
}
void utworzMarzaRejestr(db::Table& bMarzaRejestr, const std::string& folder,
                        const std::string& plik) {
  utworzDeklaracje(bMarzaRejestr, "MARZAREJ", folder, plik);
}
void utworzDekVatUE(db::Table& bDekVatUE, const std::string& folder, const std::string& plik) {
  utworzDeklaracje(bDekVatUE, "DEKVATUE", folder, plik);
}
void utworzZestawienieVatUE(db::Table& bBazaPomoc, const std::string& folder) {
  utworzDeklaracje(bBazaPomoc, "VAT_UE", folder, "VAT_UE.DBF");
}

// A creation that keeps failing comes back as false, not as an exception, so the result has to be
// checked before the table is used.
bool utworzDekVat27(db::Table& bPomoc, const std::string& folder, const std::string& plik,
                    const PonawianieTworzenia& ponawianie) {
  return utworzPonawiajac(bPomoc, "DEK_V27", folder, plik, ponawianie);
}

// Runs its own full series of attempts and does not look at whether utworzDekVat27 succeeded; a
// caller needing both tables checks both results. If they share `bPomoc`, this call leaves it
// pointed at the second table.
bool utworzDekVat27Pozycje(db::Table& bPomoc, const std::string& folder, const std::string& plik,
                           const PonawianieTworzenia& ponawianie) {
  return utworzPonawiajac(bPomoc, "DEK_V27C", folder, plik, ponawianie);
}
