// The backup set, the backup beside the tables with its restore, and the company copy to or
// from another folder.
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "data/katalog.h"
#include "data/moduly.h"
#include "data/pomocnicze.h"
#include "maintenance/konserwacja.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

struct WierszZestawu {
  const char* tabela;  // "{rok}" for the year
  const char* indeks;  // "" for none
  Folder folder;
  bool przywracany;
  int kopiaFirmy;  // 0 never, 1 always, 2 directions 3 and 4
  bool duzeMdk;
};

// The rows after the configuration table and the month tables, in the order of copying.
const WierszZestawu kWiersze[] = {
    {"zdarzen.dBF", "zdarzen.MDX", Folder::Firmy, true, 1, false},
    {"platnosc.dBF", "", Folder::Firmy, true, 1, false},
    {"kontrah.dBF", "kontrah.MDX", Folder::Firmy, true, 1, false},
    {"dokument.dBF", "", Folder::Firmy, true, 1, false},
    {"wewDowod.dBF", "", Folder::Firmy, true, 1, false},
    {"rejestr.dBF", "", Folder::Firmy, true, 1, false},
    {"pomocVat.dBF", "", Folder::Programu, true, 2, false},
    {"bazaBank.dBF", "", Folder::Firmy, true, 1, false},
    {"magazyn.dBF", "magazyn.MDX", Folder::Firmy, true, 1, false},
    {"FAKNAG.dBF", "", Folder::Firmy, true, 1, false},
    {"FAKPOZ.dBF", "", Folder::Firmy, true, 1, false},
    {"FAKN{rok}.dBF", "FAKN{rok}.MDX", Folder::Firmy, true, 1, false},
    {"FAKP{rok}.dBF", "FAKP{rok}.MDX", Folder::Firmy, true, 1, false},
    {"fakUwagi.dBF", "", Folder::Firmy, true, 1, false},
    {"Kas{rok}.dBF", "Kas{rok}.MDX", Folder::Firmy, true, 1, false},
    {"Prz{rok}.dBF", "Prz{rok}.MDX", Folder::Firmy, true, 1, false},
    {"Roz{rok}.dBF", "Roz{rok}.MDX", Folder::Firmy, true, 1, false},
    {"podatnik.dBF", "", Folder::Firmy, true, 1, false},
    {"podDoch.dBF", "", Folder::Programu, true, 2, false},
    {"stopyUst.dBF", "", Folder::Programu, true, 2, false},
    {"stopyBud.dBF", "", Folder::Programu, true, 2, false},
    {"ubSkala.dBF", "", Folder::Firmy, true, 1, false},
    {"ubDzial.dBF", "", Folder::Firmy, true, 1, false},
    {"Ryczalt.dBF", "", Folder::Programu, true, 2, false},
    {"Pit5{rok}.dBF", "", Folder::Firmy, true, 1, false},
    {"DekVat7.dBF", "", Folder::Firmy, true, 1, false},
    {"DekVatUE.dBF", "", Folder::Firmy, true, 1, false},
    {"Pojazd.dBF", "", Folder::Firmy, true, 1, false},
    {"Trasa.dBF", "", Folder::Firmy, true, 1, false},
    {"Cele.dBF", "", Folder::Firmy, true, 1, false},
    {"Prze{rok}.dBF", "Prze{rok}.MDX", Folder::Firmy, true, 1, false},
    {"Kosz{rok}.dBF", "Kosz{rok}.MDX", Folder::Firmy, true, 1, false},
    {"Biuro.dBF", "", Folder::Programu, false, 0, false},
    {"konfDruk.dBF", "", Folder::Programu, false, 2, false},
    {"Operator.dBF", "", Folder::Programu, false, 0, false},
    {"SrTrAmor.dBF", "SrTrAmor.MDX", Folder::Firmy, true, 1, false},
    {"SrTrEwid.dBF", "SrTrEwid.MDX", Folder::Firmy, true, 1, false},
    {"SrTrKart.dBF", "SrTrKart.MDX", Folder::Programu, true, 2, false},
    {"SrTrLoka.dBF", "", Folder::Firmy, true, 1, false},
    {"SrTrUzyt.dBF", "", Folder::Firmy, true, 1, false},
    {"MKas{rok}.dBF", "", Folder::Firmy, true, 1, false},
    {"Urzad.dBF", "Urzad.MDX", Folder::Programu, true, 2, false},
    {"RPCC{rok}.dBF", "RPCC{rok}.MDX", Folder::Firmy, true, 1, false},
    {"MARZATAB.dBF", "MARZATAB.MDX", Folder::Firmy, true, 1, false},
    {"MARZAREJ.dBF", "", Folder::Firmy, true, 1, false},
    {"UrlopKod.dBF", "", Folder::Programu, true, 2, false},
    {"LpMinima.dBF", "LpMinima.MDX", Folder::Programu, true, 2, false},
    {"GminaKod.dBF", "GminaKod.MDX", Folder::Programu, true, 2, false},
    {"ZasilKod.dBF", "", Folder::Programu, true, 2, false},
    {"LpDawca.dBF", "", Folder::Firmy, true, 1, false},
    {"LpBiorca.dBF", "LpBiorca.MDX", Folder::Firmy, true, 1, false},
    {"LpKomOrg.dBF", "", Folder::Firmy, true, 1, false},
    {"LpStanow.dBF", "", Folder::Firmy, true, 1, false},
    {"LpDniRob.dBF", "", Folder::Firmy, true, 1, false},
    {"LpMc{rok}.dBF", "", Folder::Firmy, true, 1, false},
    {"LpUrlopy.dBF", "LpUrlopy.MDX", Folder::Firmy, true, 1, false},
    {"LpZasilk.dBF", "LpZasilk.MDX", Folder::Firmy, true, 1, false},
    {"LpSwiade.dBF", "LpSwiade.MDX", Folder::Firmy, true, 1, false},
    {"DekPit4.dBF", "", Folder::Firmy, true, 1, false},
    {"DekPit11.dBF", "", Folder::Firmy, true, 1, false},
    {"LpInform.dBF", "", Folder::Firmy, true, 1, false},
    {"KodTresc.dBF", "", Folder::Firmy, true, 1, false},
    {"UmMc{rok}.dBF", "UmMc{rok}.MDX", Folder::Firmy, true, 1, false},
    {"UmZlec{1-18}", "", Folder::Firmy, true, 1, false},
    {"UmZlec{19-21}", "", Folder::Firmy, true, 0, false},
    {"Czas{rok}.dBF", "", Folder::Firmy, true, 1, false},
    {"Um_Kilka.dBF", "Um_Kilka.mdx", Folder::Firmy, true, 1, false},
    {"Um_Dielo.dBF", "Um_Dielo.mdx", Folder::Firmy, true, 0, false},
    {"K_PD{rok}.dBF", "K_PD{rok}.MDX", Folder::Firmy, true, 1, true},
    {"KVAT{rok}.dBF", "KVAT{rok}.MDX", Folder::Firmy, true, 1, true},
    {"LPIN{rok}.dBF", "LPIN{rok}.MDX", Folder::Firmy, true, 0, true},
    {"DEK_V27.dBF", "DEK_V27.MDX", Folder::Firmy, true, 0, true},
    {"DEK_V27C.dBF", "DEK_V27C.MDX", Folder::Firmy, true, 0, true},
    {"DEK_V27D.dBF", "DEK_V27D.MDX", Folder::Firmy, true, 0, true},
    {"LPSZKOLE.dBF", "LPSZKOLE.MDX", Folder::Firmy, true, 0, true},
    {"KODSZKOL.dBF", "", Folder::Firmy, true, 0, false},
};

std::string rokWNazwie(const std::string& wzor, const std::string& rok) {
  return core::replaceAll(wzor, "{rok}", rok);
}

void dodaj(std::vector<PlikZestawu>& zestaw, const WierszZestawu& w, const std::string& tabela,
           const std::string& rok) {
  PlikZestawu p;
  p.plik = rokWNazwie(tabela, rok);
  p.folder = w.folder;
  p.przywracany = w.przywracany;
  p.kopiaFirmy = w.kopiaFirmy;
  zestaw.push_back(p);
  if (*w.indeks) {
    p.plik = rokWNazwie(w.indeks, rok);
    p.indeks = true;
    p.duzeMdk = w.duzeMdk;
    zestaw.push_back(p);
  }
}

// The existing file of a name in a folder (letter case ignored), or the name as given.
std::string wFolderze(const std::string& folder, const std::string& plik) {
  return core::resolveFile(folder, plik);
}

// The backup copy of a file of the set in `folder`, named after the file as it is spelt there.
std::string kopiaWFolderze(const std::string& folder, const PlikZestawu& p) {
  PlikZestawu plik = p;
  plik.plik = core::fileNameOf(wFolderze(folder, p.plik));
  return wFolderze(folder, nazwaKopii(plik));
}

bool folderZapisywalny(const std::string& folder) {
  if (!core::folderExists(folder)) return false;
  std::string wzor = folder + ".tolmar-XXXXXX";
  const int fd = mkstemp(wzor.data());
  if (fd < 0) return false;
  close(fd);
  core::removeFile(wzor);
  return true;
}

bool maSegmentWyzej(const std::string& sciezka) {
  for (const std::string& s : core::split(sciezka, '/'))
    if (core::trim(s) == "..") return true;
  return false;
}

std::string folderPliku(const PlikZestawu& p, const std::string& folderFirmy) {
  return p.folder == Folder::Programu ? katalogProgramu() : folderFirmy;
}

void zapiszRokArchiwum(const std::string& folder, const std::string& rok) {
  try {
    core::writeFile(wFolderze(folder, kPlikRokuArchiwum), rok + "\n");
  } catch (const std::exception&) {
    // Without the record the restore takes the working year, as for an older backup.
  }
}

// Safety copies of the files of `zestaw` that exist in `folder` under their backup names.
void kopieBezpieczenstwa(const std::vector<PlikZestawu>& zestaw, const std::string& folder,
                         Postep& postep) {
  for (const PlikZestawu& p : zestaw) {
    if (core::fileExistsIgnoreCase(folder, p.plik))
      kopiujBaze(wFolderze(folder, p.plik), kopiaWFolderze(folder, p));
    postep.krok();
  }
}

// The progress bar of a backup or restore of the copy set: 124 steps, hidden in every case.
struct PostepZestawu {
  explicit PostepZestawu(Postep& p) : postep(p) { postep.pokaz(124, 1); }
  ~PostepZestawu() { postep.ukryj(); }
  PostepZestawu(const PostepZestawu&) = delete;
  PostepZestawu& operator=(const PostepZestawu&) = delete;
  // One file of the set done: KONFIG puts the bar at 2, a month's table counts only where its
  // file was there, every other file counts.
  void krok(const PlikZestawu& p, bool jest) {
    if (p.plik == "konfig.dBF")
      postep.ustaw(2);
    else if (!p.tabelaMiesiaca || jest)
      postep.krok();
  }
  Postep& postep;
};

}  // namespace

std::vector<PlikZestawu> zestawKopii(const std::string& rok) {
  std::vector<PlikZestawu> zestaw;
  PlikZestawu konfig;
  konfig.plik = "konfig.dBF";
  zestaw.push_back(konfig);
  for (int m = 1; m <= 13; ++m) {
    PlikZestawu p;
    p.plik = nazwaMiesiaca(1, m, rok);
    p.tabelaMiesiaca = true;
    zestaw.push_back(p);
  }
  for (const WierszZestawu& w : kWiersze) {
    const std::string tabela = w.tabela;
    if (tabela == "UmZlec{1-18}" || tabela == "UmZlec{19-21}") {
      const int od = tabela == "UmZlec{1-18}" ? 1 : 19, doNr = od == 1 ? 18 : 21;
      for (int n = od; n <= doNr; ++n) dodaj(zestaw, w, "UmZlec" + std::to_string(n) + ".dBF", rok);
    } else {
      dodaj(zestaw, w, tabela, rok);
    }
  }
  return zestaw;
}

std::string nazwaKopii(const PlikZestawu& p) {
  if (p.tabelaMiesiaca) return core::left(p.plik, 10) + "k";
  const std::string rdzen = p.plik.substr(0, p.plik.size() - 4);
  if (p.indeks) return rdzen + (p.duzeMdk ? ".MDK" : ".mdk");
  return rdzen + ".dBK";
}

int archiwizujBazy(const std::string& folderFirmy, const std::string& rok, Postep& postep) {
  PostepZestawu pasek(postep);
  int skopiowane = 0;
  for (const PlikZestawu& p : zestawKopii(rok)) {
    const std::string folder = folderPliku(p, folderFirmy);
    const bool jest = core::fileExistsIgnoreCase(folder, p.plik);
    if (jest && kopiujBaze(wFolderze(folder, p.plik), kopiaWFolderze(folder, p))) ++skopiowane;
    pasek.krok(p, jest);
  }
  zapiszRokArchiwum(folderFirmy, rok);
  return skopiowane;
}

StanArchiwum stanArchiwum(const std::string& folderFirmy, const std::string& rokRoboczy) {
  StanArchiwum s;
  s.data = core::trim(dataPliku(wFolderze(folderFirmy, "konfig.dbk")));
  s.rok = rokRoboczy;
  if (s.data.empty()) return s;
  try {
    if (core::fileExistsIgnoreCase(folderFirmy, kPlikRokuArchiwum)) {
      const std::string rok = core::trim(core::readFile(wFolderze(folderFirmy, kPlikRokuArchiwum)));
      if (rok.size() == 4 && rok.find_first_not_of("0123456789") == std::string::npos) s.rok = rok;
    }
  } catch (const std::exception&) {
  }
  return s;
}

int odtworzBazy(const std::string& folderFirmy, const std::string& rok, Postep& postep) {
  PostepZestawu pasek(postep);
  int skopiowane = 0;
  for (const PlikZestawu& p : zestawKopii(rok)) {
    const std::string folder = folderPliku(p, folderFirmy);
    const std::string kopia = nazwaKopii(p);
    const bool jest = core::fileExistsIgnoreCase(folder, kopia);
    if (p.przywracany && jest && kopiujBaze(wFolderze(folder, kopia), wFolderze(folder, p.plik)))
      ++skopiowane;
    pasek.krok(p, jest);
  }
  return skopiowane;
}

std::string przygotujKopieFirmy(const KopiaFirmy& k, bool& ostrzezenie) {
  ostrzezenie = false;
  const std::string rok = core::trim(k.rok);
  if (rok.size() != 4 || rok.find_first_not_of("0123456789") != std::string::npos || rok < "2000" ||
      rok > "2050")
    return "Błąd w określeniu roku do kopiowania dokumentów !";
  if (core::upper(k.zrodlo) == core::upper(k.cel))
    return "Błąd:  - nie wolno kopiować pliku na ten sam plik !";
  const std::string zrodlo = dodajUkosnik(k.zrodlo), cel = dodajUkosnik(k.cel);
  for (const std::string& f : {zrodlo, cel})
    if (maSegmentWyzej(f) || !poprawnaNazwaFolderu(f))
      return "Nieprawidłowa nazwa folderu  " + f + "  !  Sprawdź ...";
  if (!core::fileExistsIgnoreCase(zrodlo, "KONFIG.DBF"))
    return "Brak dokumentów do kopiowania:  " + zrodlo;
  if (core::fileExistsIgnoreCase(cel, "KONFIG.DBF")) return {};
  if (k.kierunek == 2 || k.kierunek == 4)
    return "Błąd:  - nie można zakładać katalogów na SERWERZE !";
  const std::string bladFolderu =
      "Błąd w trakcie zakładania folderu  " + cel + " na dokumenty!  Sprawdź ...";
  if (core::folderExists(cel)) {
    if (!folderZapisywalny(cel)) return bladFolderu;
    ostrzezenie = true;
    return {};
  }
  try {
    core::createFolders(cel);
  } catch (const std::exception&) {
    return bladFolderu;
  }
  return folderZapisywalny(cel) ? std::string() : bladFolderu;
}

int maksimumKopiiFirmy(int kierunek) {
  switch (kierunek) {
    case 1:
      return 102;
    case 2:
      return 204;
    case 3:
      return 118;
    default:
      return 236;
  }
}

void kopiujFirme(const KopiaFirmy& k, Postep& postep) {
  const std::string zrodlo = dodajUkosnik(k.zrodlo), cel = dodajUkosnik(k.cel);
  const std::string rok = core::trim(k.rok);
  postep.pokaz(maksimumKopiiFirmy(k.kierunek), 1);
  struct Ukryj {
    Postep& p;
    ~Ukryj() { p.ukryj(); }
  } ukryj{postep};
  // Company rows first, then (external archive and restore) the shared tables.
  std::vector<PlikZestawu> zestaw;
  for (const PlikZestawu& p : zestawKopii(rok))
    if (p.kopiaFirmy == 1) zestaw.push_back(p);
  if (k.kierunek >= 3)
    for (const PlikZestawu& p : zestawKopii(rok))
      if (p.kopiaFirmy == 2) zestaw.push_back(p);
  if (k.kierunek == 2 || k.kierunek == 4) {
    std::vector<PlikZestawu> bezpieczne;
    for (const PlikZestawu& p : zestaw)
      if (p.folder == Folder::Firmy || k.kierunek == 4) bezpieczne.push_back(p);
    kopieBezpieczenstwa(bezpieczne, cel, postep);
    zapiszRokArchiwum(cel, rok);
  }
  for (const PlikZestawu& p : zestaw) {
    if (core::fileExistsIgnoreCase(zrodlo, p.plik)) {
      const std::string plik = wFolderze(zrodlo, p.plik);
      const std::string docelowy = core::fileExistsIgnoreCase(cel, p.plik)
                                       ? wFolderze(cel, p.plik)
                                       : cel + core::fileNameOf(plik);
      kopiujBaze(plik, docelowy);
      postep.krok();
    } else if (!p.tabelaMiesiaca) {
      postep.krok();
    }
  }
}
