/*
 * Swaps the program's global folder, state and data modules for a test company's and back, and
 * fills asset cards through the global BazySrodki, so the helpers need a live FirmaSrodkow.
 */
#include "firma_srodkow.h"

#include "assets/operacje_srodka.h"
#include "data/GBazySro.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/kK_sKont.h"

// The old folder is read here, before the body replaces it.
FirmaSrodkow::FirmaSrodkow() : katalog_("srodki"), poprzedniKatalog_(katalogProgramu()) {
  program_ = katalog_.subfolder("program") + "/";
  ustawKatalogProgramu(program_);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  MKsiega().okresRoboczy = core::Period::month(2024, 3);
  {
    // The block destroys this table object before the modules are created over its file.
    db::Table konfig("bKonfig");
    konfig.setFolder(program_);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
  }
  utworzModulyDanych();
  MKsiega().czyFirmaOtwarta = true;
}

// Members are destroyed after this body, so the modules are released while the temporary folder
// still exists.
FirmaSrodkow::~FirmaSrodkow() {
  zwolnijKontrahent_Szukaj();
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  ustawKatalogProgramu(poprzedniKatalog_);
}

void wypelnijKarte(const KartaSrodka& k) {
  db::Table& e = BazySrodki->bSrTrEwidencja;
  e.fieldByName("Nazwa_Sro").setAsString(k.nazwa);
  e.fieldByName("NrEwidency").setAsString(k.nrEwidency);
  e.fieldByName("Numer_KST").setAsString(k.symbolKst);
  e.fieldByName("Rodzaj_Sro").setAsString(k.rodzaj);
  e.fieldByName("Metoda_Amo").setAsString(k.metoda);
  e.fieldByName("WartoscAmo").setAsCurrency(core::Currency::parse(k.wartosc));
  e.fieldByName("Stawka_Amo").setAsFloat(k.stawka);
  e.fieldByName("Stawka_KST").setAsFloat(k.stawkaKst);
  e.fieldByName("DatPrzyjec").setAsDate(k.przyjecie);
}

int wprowadzSrodek(const KartaSrodka& karta) {
  db::Table& e = BazySrodki->bSrTrEwidencja;
  // Must precede wypelnijKarte, which writes to this table's current row and neither adds nor
  // posts one.
  e.append();
  wypelnijKarte(karta);
  return dopiszSrodek(e, BazySrodki->bSrTrAmortyzacja);
}
