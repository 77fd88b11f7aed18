#include "data/GBazy.h"

#include "data/moduly.h"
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

TBazyKsiega::TBazyKsiega() {
  // Design-time placeholders and default orders; the opening replaces the file names.
  bBiuro.setTableName("BIURO.DBF");
  bKonfigDruki.setTableName("KONFDRUK.DBF");
  bOperator.setTableName("OPERATOR.DBF");
  bDochodowy.setTableName("PODDOCH.DBF");
  bUrzad.setTableName("URZAD.DBF");
  bStopyUstawowe.setTableName("stopyUst.dbf");
  bStopyBudzetowe.setTableName("stopyBud.dbf");
  bKodKraju.setTableName("KODKRAJU.DBF");
  bKodSwiat.setTableName("KODSWIAT.DBF");
  bPomocVat.setTableName("POMOCVAT.DBF");
  bDiety.setTableName("DietyKra.dbf");
  bKonfig.setTableName("KONFIG.DBF");
  bMiesiac.setTableName("STY2012.dBF");
  bRok.setTableName("rok2005.dbf");
  bMetodaKasowa.setTableName("MeKasowa.dbf");
  bKorektaPD.setTableName("K_PD2014.DBF");
  bKorektaVAT.setTableName("KVAT2014.DBF");
  bZdarzenia.setTableName("ZDARZEN.DBF");
  bKontrahent.setTableName("KONTRAH.DBF");
  bDokument.setTableName("DOKUMENT.DBF");
  bWewDowod.setTableName("WEWDOWOD.DBF");
  bRejestr.setTableName("REJESTR.DBF");
  bBazaBank.setTableName("BAZABANK.DBF");
  bPodatnik.setTableName("PODATNIK.DBF");
  bUbSkladki.setTableName("UBSKALA.DBF");
  bUbDzialalnosc.setTableName("UBDZIAL.DBF");

  domyslnyIndeks(bUrzad, "URZAD", "IURZAD");
  domyslnyIndeks(bDiety, "DIETYKRA", "IodDnia");
  domyslnyIndeks(bKorektaPD, "K_PD", "Ind_SYSTEM");
  domyslnyIndeks(bKorektaVAT, "KVAT", "Ind_SYSTEM");
  domyslnyIndeks(bZdarzenia, "ZDARZEN", "ZDARZEN");
  domyslnyIndeks(bKontrahent, "KONTRAH", "INDNAZWA0");

  // Persistent field objects with their display and edit formats.
  ustawFormatyKwot(bMiesiac, "MIESIAC");
  ustawFormatyKwot(bQueryPomoc, "MIESIAC");
  ustawFormatyKwot(bDochodowy, "PODDOCH");
  ustawFormatyKwot(bUbDzialalnosc, "UBDZIAL");
  ustawFormatyKwot(bMetodaKasowa, "MKAS");
  ustawFormatyKwot(bKorektaPD, "K_PD");
  ustawFormatyKwot(bKorektaVAT, "KVAT");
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

  if (trybBiura() && brakTabeli(program, "biuro.dbf")) {
    // The office layout keeps its client firms beside the program folder.
    const std::string nadrzedny = dodajUkosnik(core::folderOf(core::trimRight(
        program.size() > 1 && program.back() == '/' ? program.substr(0, program.size() - 1)
                                                    : program)));
    try {
      core::createFolders(nadrzedny + "Klienci Biura");
      core::createFolders(nadrzedny + "Klienci Biura roboczy");
    } catch (const core::FileError&) {
      // Only suggestions for new client folders: the program works without them.
    }
  } else if (trybBiura()) {
    const std::string p = program.substr(0, program.size() - 1);
    const std::string roboczy = dodajUkosnik(core::folderOf(p)) + "Klienci Biura roboczy";
    if (!core::folderExists(roboczy)) {
      try {
        core::createFolders(roboczy);
      } catch (const core::FileError&) {
      }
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
    bBiuro.open();
    dlugosc = bBiuro.recordSize();
    bBiuro.close();
  } catch (const db::Error& e) {
    bBiuro.close();
    // A table that cannot be read is never rebuilt from a guess at its layout. Only the
    // office layout needs it to start; the single company goes on without it.
    if (trybBiura()) {
      zapamietajBladBazy(BladOtwarciaFirmy("biuro.dbf", ui::errorText(e)));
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
      bBiuro.open();
      bBazaPomoc.open();
      db::batchMoveAppend(bBazaPomoc, bBiuro);
      udane = true;
    }
  } catch (const std::exception&) {
    udane = false;
  }
  bBiuro.close();
  bBazaPomoc.close();
  if (!udane) {
    kopiujBaze(kopia, core::resolveFile(program, "biuro.dbf"));
    zapamietajBladBazy(
        BladOtwarciaFirmy("biuro.dbf", "Nie udało się przenieść tabeli do bieżącego układu."));
    dostepBazDanych = 0;
  }
}

void TBazyKsiega::wskazTabeleProgramu() {
  const std::string& p = katalogProgramu();
  try {
    wskazLubUtworz(bKonfigDruki, p, "konfDruk.dbf",
                   [](db::Table& t) { utworzKonfigDruki(t, true); });
    wskazLubUtworz(bOperator, p, "operator.dbf", [](db::Table& t) { utworzOperatorow(t); });
    wskazLubUtworz(bDochodowy, p, "podDoch.dbf", [](db::Table& t) { utworzSkalePodatku(t, true); });
    wskazLubUtworz(bUrzad, p, "urzad.dbf", [](db::Table& t) { utworzUrzedy(t); });
    wskazLubUtworz(bStopyUstawowe, p, "stopyUst.dbf", [](db::Table& t) { utworzStopyUstawowe(t); });
    wskazLubUtworz(bStopyBudzetowe, p, "stopyBud.dbf",
                   [](db::Table& t) { utworzStopyBudzetowe(t); });
    wskazLubUtworz(bKodKraju, p, "kodKraju.dbf", [](db::Table& t) { utworzKodyKrajow(t); });
    wskazLubUtworz(bKodSwiat, p, "kodSwiat.dbf", [](db::Table& t) { utworzKodySwiata(t); });
    wskazLubUtworz(bPomocVat, p, "pomocVat.dbf", [](db::Table& t) { utworzPomocVat(t); });
    wskazLubUtworz(bDiety, p, "DietyKra.dbf", [](db::Table& t) { utworzDiety(t, true); });
  } catch (const BladOtwarciaFirmy& e) {
    zapamietajBladBazy(e);
    dostepBazDanych = 0;
  }
}

void TBazyKsiega::otworzFirme(const std::string& folder) {
  if (brakTabeli(folder, "KONFIG.dBF")) return;
  StanProgramu& stan = MKsiega();
  dostepBazDanych = 1;
  wskazTabele(bKonfig, folder, "KONFIG.dBF", "KONFIG");
  try {
    bKonfig.open();
  } catch (const db::Error& e) {
    bKonfig.close();
    dostepBazDanych = 0;
    throw BladOtwarciaFirmy("KONFIG.dBF", ui::errorText(e));
  }
  // A configuration that opens but cannot be read (an older layout lacking a field) is an
  // error of this opening only: the base tables stay usable, so the structure update can
  // still bring the table to its current layout.
  try {
    stan.rokKonfiguracji = tekstPola(bKonfig, "ROK");
    stan.rokRoboczy = stan.rokKonfiguracji;
    stan.miesiacKonfiguracji = tekstPola(bKonfig, "MIESIAC");
    stan.miesiacRoboczy = stan.miesiacKonfiguracji;
    if (!trybBiura())
      for (int i = 0; i < 4; ++i)
        stan.nazwaFirmy[i] = tekstPola(bKonfig, ("NaDokKpKw" + std::to_string(i + 1)).c_str());
    stan.podgladWydruku = bKonfig.fieldByName("EKRAN_DRUK").asBoolean();
    stan.wydrukDwustronny = tekstPola(bKonfig, "CZYDUPLEKS") == "T";
    stan.znakKwotyZero = tekstPola(bKonfig, "KwotaZero");
    stan.wydrukCP = tekstPola(bKonfig, "Wydruk_C_P");
    stan.kreskaMiedzyPozycjami = tekstPola(bKonfig, "KreskaKPiR");
    stan.ukladWydrukuKsiegi = tekstPola(bKonfig, "WYDRUK_A3");
    bKonfig.close();
  } catch (const db::Error& e) {
    bKonfig.close();
    throw BladOtwarciaFirmy("KONFIG.dBF", ui::errorText(e));
  }

  const std::string& rok = stan.rokRoboczy;
  const int miesiac = static_cast<int>(core::strToIntDef(stan.miesiacRoboczy, 0));
  if (miesiac < 1 || miesiac > 12)
    throw BladOtwarciaFirmy("KONFIG.dBF",
                            "Niepoprawny miesiąc roboczy \"" + stan.miesiacRoboczy + "\"");
  for (int m = 1; m <= 12; ++m)
    wskazLubUtworz(
        bMiesiac, folder, nazwaMiesiaca(1, m, rok),
        [&](db::Table& t) { utworzBazeMiesiaca(t, nazwaMiesiaca(1, m, rok)); }, "MIESIAC");
  const std::string plikRoku = nazwaMiesiaca(1, 13, rok);
  wskazLubUtworz(
      bRok, folder, plikRoku,
      [&](db::Table& t) {
        utworzBazeMiesiaca(t, plikRoku);
        t.open();
        try {
          for (int i = 1; i <= 13; ++i) {
            t.append();
            t.fieldByName("SYSTEM_NR").setAsInteger(i);
            t.fieldByName("SYSTEM_KPR").setAsInteger(i);
            t.post();
          }
        } catch (...) {
          t.close();
          core::removeFile(t.path());
          throw;
        }
        t.close();
      },
      "MIESIAC");
  wskazTabele(bMiesiac, folder, nazwaMiesiaca(1, miesiac, rok), "MIESIAC");

  wskazLubUtworz(bZdarzenia, folder, "ZDARZEN.dBF", [](db::Table& t) { utworzZdarzenia(t); });
  wskazLubUtworz(bKontrahent, folder, "KONTRAH.dBF", [](db::Table& t) { utworzKontrahentow(t); });
  wskazLubUtworz(bDokument, folder, "DOKUMENT.dBF",
                 [](db::Table& t) { utworzRodzajeDokumentow(t); });
  wskazLubUtworz(bWewDowod, folder, "WEWDOWOD.dBF",
                 [](db::Table& t) { utworzDowodyWewnetrzne(t); });
  wskazLubUtworz(bRejestr, folder, "REJESTR.dBF", [](db::Table& t) { utworzRejestry(t); });
  wskazLubUtworz(bBazaBank, folder, "BAZABANK.dBF", [](db::Table& t) { utworzBazeBank(t); });
  wskazLubUtworz(bPodatnik, folder, "PODATNIK.dBF", [](db::Table& t) { utworzPodatnika(t); });
  wskazLubUtworz(bUbSkladki, folder, "UBSKALA.dBF", [](db::Table& t) { utworzSkladkiUb(t, true); });
  wskazLubUtworz(bUbDzialalnosc, folder, "UBDZIAL.dBF",
                 [](db::Table& t) { utworzDzialalnoscUb(t, true); });

  const std::string mkas = "MKAS" + rok + ".dBF";
  wskazLubUtworz(
      bMetodaKasowa, folder, mkas, [&](db::Table& t) { utworzMetodeKasowa(t, mkas); }, "MKAS");
  const std::string kpd = "K_PD" + rok + ".dBF";
  wskazLubUtworz(
      bKorektaPD, folder, kpd, [&](db::Table& t) { utworzKorektePD(t, kpd); }, "K_PD");
  bKorektaPD.setIndexName("Ind_SYSTEM");
  const std::string kvat = "KVAT" + rok + ".dBF";
  wskazLubUtworz(
      bKorektaVAT, folder, kvat, [&](db::Table& t) { utworzKorekteVAT(t, kvat); }, "KVAT");
  bKorektaVAT.setIndexName("Ind_SYSTEM");
}
