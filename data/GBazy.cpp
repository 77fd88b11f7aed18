#include "data/GBazy.h"

#include <memory>

#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

TBazyKsiega* BazyKsiega = nullptr;

namespace {

// The client-firm table's current layout has records of this length.
constexpr int kDlugoscRekorduBiura = 163;

std::string tekstPola(db::Table& t, const char* pole) {
  return t.fieldByName(pole).asString();
}

}  // namespace

using D = DeklaracjaTabeli;

TBazyKsiega::TBazyKsiega()
    : tabele_({
          // Program folder. The client-firm table is brought to its layout by the start.
          D(bBiuro, "BIURO").bezTworzenia(),
          {bKonfigDruki, "KONFDRUK"},
          {bOperator, "OPERATOR"},
          D(bDochodowy, "PODDOCH").zFormatami(),
          D(bUrzad, "URZAD").aktywnyIndeks("IURZAD"),
          {bStopyUstawowe, "STOPYUST"},
          {bStopyBudzetowe, "STOPYBUD"},
          {bKodKraju, "KODKRAJU"},
          {bKodSwiat, "KODSWIAT"},
          {bPomocVat, "POMOCVAT"},
          D(bDiety, "DIETYKRA").aktywnyIndeks("IodDnia"),
          // Company folder. The configuration is read first and never made by an opening.
          D(bKonfig, "KONFIG").bezTworzenia(),
          D(bMiesiac, "MIESIAC").zFormatami(),
          {bRok, "ROK"},
          D(bZdarzenia, "ZDARZEN").aktywnyIndeks("ZDARZEN"),
          D(bKontrahent, "KONTRAH").aktywnyIndeks("INDNAZWA0"),
          {bDokument, "DOKUMENT"},
          {bWewDowod, "WEWDOWOD"},
          {bRejestr, "REJESTR"},
          {bBazaBank, "BAZABANK"},
          {bPodatnik, "PODATNIK"},
          {bUbSkladki, "UBSKALA"},
          D(bUbDzialalnosc, "UBDZIAL").zFormatami(),
          D(bMetodaKasowa, "MKAS").zFormatami().wOkresieJako("MKas"),
          D(bKorektaPD, "K_PD").aktywnyIndeks("Ind_SYSTEM").zFormatami(),
          D(bKorektaVAT, "KVAT").aktywnyIndeks("Ind_SYSTEM").zFormatami(),
      }) {
  ustawFormatyKwot(bQueryPomoc, "MIESIAC");
  bQueryPomoc.requestLive = true;
}

TBazyKsiega::~TBazyKsiega() = default;

void TBazyKsiega::BazyKsiegaCreate() {
  const std::string& program = katalogProgramu();
  bBiuro.close();
  bBiuro.setFolder(program);
  bBiuro.setTableName("biuro.dbf");
  try {
    sprawdzTabeleInstalacji();
  } catch (const BladOtwarciaFirmy& blad) {
    zapamietajBladBazy(blad);
    dostepBazDanych = 0;
    return;
  }

  if (trybBiura()) {
    // The office layout keeps its client firms ("Klienci Biura/F1") and its declaration files
    // ("Klienci Biura roboczy") in the program folder, where the firms' paths lead.
    const std::string folder = dodajUkosnik(program);
    try {
      if (brakTabeli(program, "biuro.dbf")) core::createFolders(folder + "Klienci Biura");
      if (!core::folderExists(folder + "Klienci Biura roboczy"))
        core::createFolders(folder + "Klienci Biura roboczy");
    } catch (const core::FileError&) {
      // Sound fallback: only suggestions for new client folders; the program works without them.
    }
  }

  dostepBazDanych = 1;
  if (!brakTabeli(program, "biuro.dbf")) {
    uaktualnijBiuro();
  } else {
    utworzBiuro(bBiuro);
    if (dostepBazDanych == 0)
      zapamietajBladBazy(BladOtwarciaFirmy("biuro.dbf", "Nie udało się utworzyć tabeli."));
  }

  if (dostepBazDanych == 1) {
    wskazTabeleProgramu();
    if (dostepBazDanych == 1 && !trybBiura()) otworzFirme(program);
  }
}

void TBazyKsiega::uaktualnijBiuro() {
  const std::string& program = katalogProgramu();
  int dlugosc = 0;
  try {
    const OtwartaTabela biuro(bBiuro);
    dlugosc = bBiuro.recordSize();
  } catch (const db::Error& e) {
    // A table that cannot be read is never rebuilt from a guess at its layout. Only the
    // office layout needs it to start; the single company goes on without it.
    if (trybBiura()) {
      zapamietajBladBazy(BladOtwarciaFirmy("biuro.dbf", ui::errorText(e), ui::isLastingFailure(e)));
      dostepBazDanych = 0;
    }
    return;
  }
  if (dlugosc >= kDlugoscRekorduBiura) return;

  const std::string plik = core::resolveFile(program, "biuro.dbf");
  const std::string kopia = program + "biuro.dba";
  if (!kopiujBaze(plik, kopia)) return;
  bool udane = false;
  try {
    utworzBiuro(bBiuro);
    if (dostepBazDanych == 1) {
      bBiuro.setFolder(program);
      bBiuro.setTableName("biuro.dbf");
      bBazaPomoc.close();
      bBazaPomoc.setFolder(program);
      bBazaPomoc.setTableName("biuro.dba");
      bBazaPomoc.setIndexDefs({});
      bBazaPomoc.setIndexName("");
      const OtwartaTabela biuro(bBiuro);
      const OtwartaTabela stare(bBazaPomoc);
      db::batchMoveAppend(bBazaPomoc, bBiuro);
      udane = true;
    }
  } catch (const std::exception&) {
    // Reported: the table is put back from its copy and its failure kept for the start below.
    udane = false;
  }
  if (!udane) {
    kopiujBaze(kopia, core::resolveFile(program, "biuro.dbf"));
    zapamietajBladBazy(
        BladOtwarciaFirmy("biuro.dbf", "Nie udało się przenieść tabeli do bieżącego układu."));
    dostepBazDanych = 0;
  }
}

void TBazyKsiega::wskazTabeleProgramu() {
  try {
    tabele_.wskazTabeleProgramu();
  } catch (const BladOtwarciaFirmy& e) {
    zapamietajBladBazy(e);
    dostepBazDanych = 0;
  }
}

void TBazyKsiega::odczytajOkresOtwarty() {
  db::Table konfig("bKonfig");
  konfig.setFolder(bKonfig.folder());
  konfig.setTableName(bKonfig.tableName());
  const OtwartaTabela otwarta(konfig);
  konfig.first();
  StanProgramu& stan = MKsiega();
  stan.okresKonfiguracji =
      core::Period::fromTexts(tekstPola(konfig, "ROK"), tekstPola(konfig, "MIESIAC"));
}

void TBazyKsiega::otworzFirme(const std::string& folder) {
  if (brakFirmy(folder)) return;
  StanProgramu& stan = MKsiega();
  dostepBazDanych = 1;
  wskazTabeleDeklaracji(tabele_.deklaracja(bKonfig), folder, stan.okresRoboczy.yearText(), 1);
  // Failures name the file as the folder holds it.
  const std::string plik = core::fileNameOf(bKonfig.path());
  // The stored texts, for a message that names what the table holds.
  std::string rokTekst, miesiacTekst;
  {
    std::unique_ptr<OtwartaTabela> konfig;
    try {
      konfig = std::make_unique<OtwartaTabela>(bKonfig);
    } catch (const db::Error& e) {
      dostepBazDanych = 0;
      throw BladOtwarciaFirmy(plik, ui::errorText(e), ui::isLastingFailure(e));
    }
    // A configuration that opens but cannot be read (an older layout lacking a field) is an
    // error of this opening only: the base tables stay usable, so the structure update can
    // still bring the table to its current layout.
    try {
      rokTekst = tekstPola(bKonfig, "ROK");
      miesiacTekst = tekstPola(bKonfig, "MIESIAC");
      stan.okresKonfiguracji = core::Period::fromTexts(rokTekst, miesiacTekst);
      stan.okresRoboczy = stan.okresKonfiguracji;
      if (!trybBiura())
        for (int i = 0; i < 4; ++i)
          stan.nazwaFirmy[i] = tekstPola(bKonfig, ("NaDokKpKw" + std::to_string(i + 1)).c_str());
      stan.podgladWydruku = bKonfig.fieldByName("EKRAN_DRUK").asBoolean();
      stan.wydrukDwustronny = tekstPola(bKonfig, "CZYDUPLEKS") == "T";
      stan.znakKwotyZero = tekstPola(bKonfig, "KwotaZero");
      stan.wydrukCP = tekstPola(bKonfig, "Wydruk_C_P");
      stan.kreskaMiedzyPozycjami = tekstPola(bKonfig, "KreskaKPiR");
      stan.ukladWydrukuKsiegi = tekstPola(bKonfig, "WYDRUK_A3");
    } catch (const db::Error& e) {
      throw BladOtwarciaFirmy(plik, ui::errorText(e), ui::isLastingFailure(e));
    }
  }

  // A period the table cannot hold stays until it is mended: no retry is offered.
  if (stan.okresRoboczy.isEmpty())
    throw BladOtwarciaFirmy(plik,
                            (core::Period::fromTexts("2000", miesiacTekst).isEmpty()
                                 ? "Niepoprawny miesiąc roboczy \"" + miesiacTekst + "\""
                                 : "Niepoprawny rok roboczy \"" + rokTekst + "\"") +
                                " w tabeli  " + plik,
                            true);
  dopasujDatePodpowiadana(stan);
  tabele_.wskazTabeleFirmy(folder);
}
