#include "data/otwarcie.h"

#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/blokada_firmy.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

bool firmaGotowa = false;
bool bazyGlowne = false;

// The working period and settings an opening writes, restored when it fails.
class ZapisStanu {
 public:
  ZapisStanu() : kopia_(MKsiega()) {}
  void przywroc() { static_cast<StanProgramu&>(MKsiega()) = kopia_; }

 private:
  StanProgramu kopia_;
};

void ustawFoldery(const std::string& folder) {
  BazyFaktura->ustawFolderFaktur(folder);
  BazyPlatnosci->ustawFolderPlatnosci(folder);
  BazyAuto->ustawFolderAuto(folder);
  BazySrodki->ustawFolderSrodkow(folder);
  BazyLista->ustawFolderListPlac(folder);
  BazyUmowy->ustawFolderUmow(folder);
  BazyZus->ustawFolderZus(folder);
  BazyRejestr->ustawFolderRejestrow(folder);
}

// After a company failed to open at start-up, the program-folder tables of the modules whose
// creation events did not run are still pointed at and created, as every start does.
void wskazTabeleProgramuPoBledzie(const BladOtwarciaFirmy& pierwszy) {
  try {
    BazyAuto->wskazTabeleProgramu();
    BazySrodki->wskazTabeleProgramu();
    BazyLista->wskazTabeleProgramu();
    BazyZus->ustawFolderZus(katalogProgramu());
  } catch (const BladOtwarciaFirmy& blad) {
    // The same table failing again was reported already.
    if (blad.plik() != pierwszy.plik()) pokazBladOtwarcia(blad);
  }
}

void zglos(const BladOtwarciaFirmy& blad) {
  // A KONFIG.DBF that cannot be opened is reported by whoever asked for the company.
  if (dostepBazDanych == 0)
    zapamietajBladBazy(blad);
  else
    pokazBladOtwarcia(blad);
}

}  // namespace

void utworzModulyDanych() {
  zwolnijModulyDanych();
  BazyKsiega = new TBazyKsiega;
  BazyFaktura = new TBazyFaktura;
  BazyPlatnosci = new TBazyPlatnosci;
  BazyAuto = new TBazyAuto;
  BazySrodki = new TBazySrodki;
  BazyLista = new TBazyLista;
  BazyUmowy = new TBazyUmowy;
  BazyZus = new TBazyZus;
  BazyRejestr = new TBazyRejestr;

  firmaGotowa = false;
  bazyGlowne = false;
  ZapisStanu stan;
  OtwieranieFirmy otwieranie;
  try {
    BazyKsiega->BazyKsiegaCreate();
    bazyGlowne = dostepBazDanych != 0;
    if (dostepBazDanych == 0) return;
    BazyFaktura->BazyFakturaCreate();
    BazyPlatnosci->BazyPlatnosciCreate();
    BazyAuto->BazyAutoCreate();
    BazySrodki->BazySrodkiCreate();
    BazyLista->BazyListaCreate();
    BazyUmowy->BazyUmowyCreate();
    BazyZus->BazyZusCreate();
    BazyRejestr->BazyRejestrCreate();
    otwieranie.zatwierdz();
    firmaGotowa = !trybBiura() && !brakFirmy(katalogProgramu());
    if (firmaGotowa) trzymajFirme(katalogProgramu());
  } catch (const BladOtwarciaFirmy& blad) {
    otwieranie.wycofaj();
    stan.przywroc();
    zglos(blad);
    if (dostepBazDanych == 1 && !trybBiura()) wskazTabeleProgramuPoBledzie(blad);
  }
}

void zwolnijModulyDanych() {
  zwolnijFirme();
  delete BazyRejestr;
  BazyRejestr = nullptr;
  delete BazyZus;
  BazyZus = nullptr;
  delete BazyUmowy;
  BazyUmowy = nullptr;
  delete BazyLista;
  BazyLista = nullptr;
  delete BazySrodki;
  BazySrodki = nullptr;
  delete BazyAuto;
  BazyAuto = nullptr;
  delete BazyPlatnosci;
  BazyPlatnosci = nullptr;
  delete BazyFaktura;
  BazyFaktura = nullptr;
  delete BazyKsiega;
  BazyKsiega = nullptr;
  firmaGotowa = false;
}

std::vector<std::string> wycofajPrzerwaneZapisy(const std::string& folder) {
  std::vector<std::string> komunikaty;
  for (const db::RecoveredUnit& u : db::recoverUnits(folder))
    komunikaty.push_back(
        u.undone ? "Przerwany zapis został wycofany w całości: " + u.description +
                       ".\nSprawdź dane i wprowadź je ponownie ..."
                 : "Przerwanego zapisu nie można teraz wycofać: " + u.description +
                       ".\nOtwórz firmę ponownie za chwilę ...");
  return komunikaty;
}

bool otworzFirmeWFolderze(const std::string& folder) {
  if (brakFirmy(folder)) return false;
  firmaGotowa = false;
  ZapisStanu stan;
  OtwieranieFirmy otwieranie;
  try {
    BazyKsiega->otworzFirme(folder);
    if (dostepBazDanych != 1) {
      otwieranie.wycofaj();
      stan.przywroc();
      return false;
    }
    ustawFoldery(folder);
    otwieranie.zatwierdz();
    firmaGotowa = true;
    trzymajFirme(folder);
    for (const std::string& komunikat : wycofajPrzerwaneZapisy(folder)) ui::info(komunikat);
    return true;
  } catch (const BladOtwarciaFirmy& blad) {
    otwieranie.wycofaj();
    stan.przywroc();
    zglos(blad);
    return false;
  }
}

bool czyFirmaGotowa() {
  return firmaGotowa;
}

bool bazyGlowneDostepne() {
  return bazyGlowne;
}
