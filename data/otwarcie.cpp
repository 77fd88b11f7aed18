#include "data/otwarcie.h"

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/GBazyFak.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/GBazyUmo.h"
#include "data/GBazyZus.h"
#include "data/aktualizacja_w_toku.h"
#include "data/blokada_firmy.h"
#include "data/moduly.h"
#include "data/odtwarzanie_w_toku.h"
#include "data/plik_xml.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tabele_utracone.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

bool firmaGotowa = false;
bool bazyGlowne = false;
// The company folder whose journal this workstation prepared at its opening.
std::string folderDziennika;

void zwolnijDziennik() {
  if (!folderDziennika.empty()) db::releaseJournal(folderDziennika);
  folderDziennika.clear();
}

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

// A restore killed during its renames is finished before any table of the company is read
// (or the user is told that its tables are mixed); the opening goes on, so that the company
// can be restored again.
void dokonczPrzerwaneOdtwarzanie(const std::string& folder) {
  const DokonczenieOdtwarzania d = dokonczOdtwarzanie(folder);
  if (!d.komunikat.empty()) ui::info(d.komunikat);
  // So is a structure update killed while it put its rebuilt tables in place.
  const DokonczenieAktualizacji a = dokonczAktualizacje(folder);
  if (!a.komunikat.empty()) ui::info(a.komunikat);
}

// A company just opened: held by this workstation, the postings of programs killed on the way
// rolled back with the user told, and what dead writers left behind removed. Then the journal
// of this workstation's saves is made, so that the first save costs what the later ones do
// (a folder that takes no new file leaves it to the first save).
void przejmijOtwartaFirme(const std::string& folder) {
  trzymajFirme(folder);
  pokazZapisyWycofaneWTrakciePracy();
  for (const std::string& komunikat : wycofajPrzerwaneZapisy(folder)) ui::info(komunikat);
  usunPozostawionePliki(folder);
  if (folderDziennika != folder) zwolnijDziennik();
  if (db::prepareJournal(folder)) folderDziennika = folder;
}

}  // namespace

void utworzModulyDanych() {
  zwolnijModulyDanych();
  // Shared tables made again in place of lost ones are announced once the start has ended.
  struct Zapowiedz {
    ~Zapowiedz() {
      try {
        for (const std::string& komunikat : komunikatyOdtworzonychTabel()) ui::info(komunikat);
      } catch (...) {
        // Sound fallback: a message box that cannot be shown must not end the program on its
        // way out.
      }
    }
  } zapowiedz;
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
    if (!trybBiura() && !brakFirmy(katalogProgramu()))
      dokonczPrzerwaneOdtwarzanie(katalogProgramu());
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
    if (firmaGotowa) przejmijOtwartaFirme(katalogProgramu());
  } catch (const BladOtwarciaFirmy& blad) {
    otwieranie.wycofaj();
    stan.przywroc();
    zglos(blad);
    if (dostepBazDanych == 1 && !trybBiura()) wskazTabeleProgramuPoBledzie(blad);
  }
}

void zwolnijModulyDanych() {
  zwolnijDziennik();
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

namespace {

// A journal that is no save of this company: it was not carried out, and its own words are
// not shown.
std::string komunikatOdrzuconego(const db::RecoveredUnit& u) {
  const std::string nieWykonany =
      ".\nNie został wykonany i żadna tabela nie została zmieniona. Sprawdź, skąd pochodzi, i ";
  if (u.refusal == db::Refusal::Linked)
    return "Plik  " + u.journal +
           "  w folderze firmy ma drugą nazwę (dowiązanie), być może w folderze innej firmy" +
           nieWykonany + "usuń jego drugą nazwę ...";
  const std::string dlaczego = u.refusal == db::Refusal::OutsideFolder
                                   ? "wskazuje tabele spoza folderu firmy"
                                   : "jest dłuższy niż każdy zapis";
  return "Plik  " + u.journal + "  w folderze firmy nie jest zapisem tego programu: " + dlaczego +
         nieWykonany + "usuń go z folderu firmy ...";
}

// A save that could not be rolled back: later, when its tables are busy now; a damaged journal
// or table (or one missing) is named as every such file is, since no later opening mends it.
std::string komunikatNiewycofanego(const db::RecoveredUnit& u) {
  const std::string poczatek = "Przerwanego zapisu nie można ";
  if (!u.failedFile.empty()) {
    const db::Error blad(u.failedFile, u.problem, u.failure);
    if (ui::isLastingFailure(blad))
      return poczatek + "wycofać: " + u.description + ".\n" + ui::errorText(blad);
  }
  return poczatek + "teraz wycofać: " + u.description + ".\nOtwórz firmę ponownie za chwilę ...";
}

std::vector<std::string> komunikatyWycofanych(const std::vector<db::RecoveredUnit>& wycofane) {
  std::vector<std::string> komunikaty;
  for (const db::RecoveredUnit& u : wycofane)
    komunikaty.push_back(u.refusal != db::Refusal::None ? komunikatOdrzuconego(u)
                         : u.undone
                             ? "Przerwany zapis został wycofany w całości: " + u.description +
                                   ".\nSprawdź dane i wprowadź je ponownie ..."
                             : komunikatNiewycofanego(u));
  return komunikaty;
}

}  // namespace

std::vector<std::string> wycofajPrzerwaneZapisy(const std::string& folder) {
  return komunikatyWycofanych(db::recoverUnits(folder));
}

std::vector<std::string> zapisyWycofaneWTrakciePracy() {
  return komunikatyWycofanych(db::takeUnitsRecoveredAtWork());
}

void pokazZapisyWycofaneWTrakciePracy() {
  for (const std::string& komunikat : zapisyWycofaneWTrakciePracy()) ui::info(komunikat);
}

namespace {

bool konczySie(const std::string& n, const std::string& koniec) {
  return n.size() > koniec.size() &&
         n.compare(n.size() - koniec.size(), koniec.size(), koniec) == 0;
}

// A file is written under a hidden temporary name in its folder and then renamed.
bool ukrytyTymczasowy(const std::string& n) {
  return n.size() > 5 && n[0] == '.' && konczySie(n, ".tmp");
}

// The names in `folder` that `pozostawiony` picks, with the subfolders' names when asked.
std::vector<std::string> nazwyWFolderze(const std::string& folder,
                                        const std::function<bool(const std::string&)>& pozostawiony,
                                        std::vector<std::string>* podfoldery = nullptr) {
  std::vector<std::string> nazwy;
  if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* d = readdir(dir)) {
      const std::string n = d->d_name;
      if (n == "." || n == "..") continue;
      if (podfoldery && core::folderExists(core::joinPath(folder, n)))
        podfoldery->push_back(core::joinPath(folder, n));
      else if (pozostawiony(n))
        nazwy.push_back(n);
    }
    closedir(dir);
  }
  return nazwy;
}

void usunZFolderu(const std::string& folder, const std::vector<std::string>& nazwy,
                  const std::string& przedrostek, std::vector<std::string>& usuniete) {
  for (const std::string& n : nazwy) {
    const std::string sciezka = core::joinPath(folder, n);
    if (core::fileExists(sciezka) && std::remove(sciezka.c_str()) == 0)
      usuniete.push_back(przedrostek + n);
  }
}

// The hidden temporary files a declaration writer killed on the way left in the declaration
// folders of the program folder. In the office layout those folders are shared by every
// client firm, so a file is taken only when it has not changed for a while (a writer at work
// renames its file within moments).
void usunTymczasoweDeklaracji(std::vector<std::string>& usuniete) {
  const std::string korzen = folderGlownyPlikowXml();
  if (!core::folderExists(korzen)) return;
  const bool wspolne = trybBiura();
  const auto granica = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
  std::vector<std::string> foldery{korzen};
  const auto zadenPlik = [](const std::string&) { return false; };
  nazwyWFolderze(korzen, zadenPlik, &foldery);
  for (const std::string& f : foldery) {
    const auto dawny = [&](const std::string& n) {
      if (!ukrytyTymczasowy(n)) return false;
      if (!wspolne) return true;
      std::error_code blad;
      const auto zmiana = std::filesystem::last_write_time(core::joinPath(f, n), blad);
      return !blad && zmiana < granica;
    };
    const std::string folder = dodajUkosnik(f);
    usunZFolderu(folder, nazwyWFolderze(folder, dawny), folder.substr(korzen.size()), usuniete);
  }
}

}  // namespace

std::vector<std::string> usunPozostawionePliki(const std::string& folder) {
  std::vector<std::string> usuniete;
  FirmaNaWylacznosc wylacznie(folder, "usunięcie plików tymczasowych", false);
  if (!wylacznie.wzieta()) return usuniete;
  // The copies of a restore still to be finished are kept with its mark.
  std::vector<std::string> kopieOdtwarzania;
  for (const auto& [kopia, cel] : kopieZnacznikaOdtwarzania(folder))
    kopieOdtwarzania.push_back(core::fileNameOf(kopia));
  const auto pozostawiony = [&](const std::string& n) {
    if (std::find(kopieOdtwarzania.begin(), kopieOdtwarzania.end(), n) != kopieOdtwarzania.end())
      return false;
    // The month sort writes its new table as "~" + the table's name before the rename.
    const bool obokSortowania =
        n.size() > 5 && n[0] == '~' && core::equalsIgnoreCase(core::extensionOf(n), ".dbf");
    return konczySie(n, ".rejestracja") || ukrytyTymczasowy(n) || obokSortowania;
  };
  usunZFolderu(folder, nazwyWFolderze(folder, pozostawiony), "", usuniete);
  usunTymczasoweDeklaracji(usuniete);
  return usuniete;
}

bool otworzFirmeWFolderze(const std::string& folder) {
  if (brakFirmy(folder)) return false;
  firmaGotowa = false;
  ZapisStanu stan;
  OtwieranieFirmy otwieranie;
  try {
    dokonczPrzerwaneOdtwarzanie(folder);
    BazyKsiega->otworzFirme(folder);
    if (dostepBazDanych != 1) {
      otwieranie.wycofaj();
      stan.przywroc();
      return false;
    }
    ustawFoldery(folder);
    otwieranie.zatwierdz();
    firmaGotowa = true;
    przejmijOtwartaFirme(folder);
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
