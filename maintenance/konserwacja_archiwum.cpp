// The backup set, the backup beside the tables with its restore, and the company copy to or
// from another folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/blokada_firmy.h"
#include "data/katalog.h"
#include "data/moduly.h"
#include "data/odtwarzanie_w_toku.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tabele_firmy.h"
#include "data/tabele_utracone.h"
#include "maintenance/konserwacja.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

struct WierszZestawu {
  const char* tabela;  // "{rok}" for the year
  const char* indeks;  // "" for none
  Folder folder;
  bool przywracany;
  int kopiaFirmy;  // 0 never, 1 always, 2 directions 3 and 4
  bool duzeMdk;
};

// The rows after the configuration table and the month tables, in the order of copying; the
// company tables the data modules declare beyond them follow (zestawKopii).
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
    {"RodzPoj.dBF", "", Folder::Firmy, true, 1, false},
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
    {"UmZlec{19-21}", "", Folder::Firmy, true, 1, false},
    {"Czas{rok}.dBF", "", Folder::Firmy, true, 1, false},
    {"Um_Kilka.dBF", "Um_Kilka.mdx", Folder::Firmy, true, 1, false},
    {"Um_Dielo.dBF", "Um_Dielo.mdx", Folder::Firmy, true, 1, false},
    {"K_PD{rok}.dBF", "K_PD{rok}.MDX", Folder::Firmy, true, 1, true},
    {"KVAT{rok}.dBF", "KVAT{rok}.MDX", Folder::Firmy, true, 1, true},
    {"LPIN{rok}.dBF", "LPIN{rok}.MDX", Folder::Firmy, true, 1, true},
    {"DEK_V27.dBF", "DEK_V27.MDX", Folder::Firmy, true, 1, true},
    {"DEK_V27C.dBF", "DEK_V27C.MDX", Folder::Firmy, true, 1, true},
    {"DEK_V27D.dBF", "DEK_V27D.MDX", Folder::Firmy, true, 1, true},
    {"LPSZKOLE.dBF", "LPSZKOLE.MDX", Folder::Firmy, true, 1, true},
    {"KODSZKOL.dBF", "", Folder::Firmy, true, 1, false},
};

std::string rokWNazwie(const std::string& wzor, const std::string& rok) {
  return core::replaceAll(wzor, "{rok}", rok);
}

void dodajKonserwacjaArchiwum(std::vector<PlikZestawu>& zestaw, const WierszZestawu& w,
                              const std::string& tabela, const std::string& rok) {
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

// A name that is no regular file of its own (a link to another file, a folder): a copy does not
// follow it.
bool dowiazanie(const std::string& sciezka) {
  struct stat info {};
  return ::lstat(sciezka.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::string lista(const std::vector<std::string>& nazwy) {
  std::string tekst;
  for (const std::string& n : nazwy) tekst += (tekst.empty() ? "" : ", ") + n;
  return tekst;
}

// The messages the copies of one run give (kopiujBaze), gathered while the object lives and
// given as one text naming every file: a full disk would otherwise show one box per file.
class KomunikatyKopii {
 public:
  KomunikatyKopii() : poprzednie_(oknoKomunikatu) {
    oknoKomunikatu = [this](const std::string& t) { teksty_.push_back(t); };
  }
  ~KomunikatyKopii() { oknoKomunikatu = poprzednie_; }
  KomunikatyKopii(const KomunikatyKopii&) = delete;
  KomunikatyKopii& operator=(const KomunikatyKopii&) = delete;
  // "" when no copy failed, else the heading and one line per failed copy.
  std::string tekst() const {
    std::string t;
    for (const std::string& k : teksty_) t += "\n   " + k;
    return t.empty() ? t : "Nie wszystkie pliki zostały skopiowane:" + t;
  }
  // Shows the gathered text in one message, as a copy shows its own.
  void pokaz() {
    const std::string t = tekst();
    oknoKomunikatu = poprzednie_;
    if (!t.empty() && oknoKomunikatu) oknoKomunikatu(t);
    teksty_.clear();
  }

 private:
  std::function<void(const std::string&)> poprzednie_;
  std::vector<std::string> teksty_;
};

// The company in `folder` held alone for `operacja`, or OdmowaKopii saying who has it.
void wezFirme(std::optional<FirmaNaWylacznosc>& wylacznie, const std::string& folder,
              const std::string& operacja) {
  wylacznie.emplace(folder, operacja);
  if (!wylacznie->wzieta()) throw OdmowaKopii(wylacznie->komunikat());
}

bool folderZapisywalny(const std::string& folder) {
  if (!core::folderExists(folder)) return false;
  std::string wzor = folder + ".tolmar-XXXXXX.tmp";
  const int fd = mkstemps(wzor.data(), 4);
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

// --- The mark of a set ---
//
// A set of copies (the backup beside the tables, a company copied to another folder) carries
// a mark in its folder: the year of the set on the first line, then "NIEKOMPLETNY" from the
// first copy on and "KOMPLETNY" once the last file is in place. After "KOMPLETNY" the backup
// beside the tables lists each copy of the company folder with its size. A mark with the year
// alone, or none, comes from an earlier version, which wrote no such line.

constexpr const char* kWToku = "NIEKOMPLETNY";
constexpr const char* kKompletny = "KOMPLETNY";
// The mark of a company copied to another folder (its tables under their own names).
constexpr const char* kPlikKopiiFirmy = "KOPIA.ROK";
// A mark lists a few hundred copies at most.
constexpr std::uintmax_t kNajdluzszyZnacznikZestawu = 256 * 1024;

struct Znacznik {
  enum Stan { Brak, WToku, Kompletny };
  Stan stan = Brak;
  std::string rok;
  std::vector<std::pair<std::string, std::uintmax_t>> pliki;  // copy name, size
};

Znacznik czytajZnacznik(const std::string& folder, const char* nazwa) {
  Znacznik z;
  if (!core::fileExistsIgnoreCase(folder, nazwa)) return z;
  std::string tresc;
  try {
    // A mark comes from the folder (a copy brought from outside too): one longer than any set
    // writes vouches for nothing and is not read.
    const std::string sciezka = wFolderze(folder, nazwa);
    if (core::fileSize(sciezka) > kNajdluzszyZnacznikZestawu) throw std::length_error(sciezka);
    tresc = core::readFile(sciezka);
  } catch (const std::exception&) {
    z.stan = Znacznik::WToku;  // a mark that cannot be read does not vouch for the set
    return z;
  }
  const std::vector<std::string> wiersze = core::split(tresc, '\n');
  if (!wiersze.empty()) z.rok = core::trim(wiersze[0]);
  if (wiersze.size() < 2 || core::trim(wiersze[1]).empty()) return z;
  if (core::trim(wiersze[1]) != kKompletny) {
    z.stan = Znacznik::WToku;
    return z;
  }
  z.stan = Znacznik::Kompletny;
  for (std::size_t i = 2; i < wiersze.size(); ++i) {
    const std::string w = core::trim(wiersze[i]);
    const auto tab = w.rfind('\t');
    if (w.empty() || tab == std::string::npos) continue;
    z.pliki.emplace_back(w.substr(0, tab), std::strtoull(w.c_str() + tab + 1, nullptr, 10));
  }
  return z;
}

// Marks the set in `folder` as begun: until it is marked whole, its restore is refused. When
// the mark cannot be written, the earlier one goes, so that it vouches for nothing.
void zacznijZestaw(const std::string& folder, const char* nazwa, const std::string& rok) {
  const std::string sciezka = wFolderze(folder, nazwa);
  try {
    core::writeFile(sciezka, rok + "\n" + kWToku + "\n");
  } catch (const std::exception&) {
    try {
      core::removeFile(sciezka);
    } catch (const std::exception&) {
    }
  }
}

// Marks the set whole, with the listed copies and their sizes. A mark that cannot be written
// leaves the set begun, so it is refused.
void zakonczZestaw(const std::string& folder, const char* nazwa, const std::string& rok,
                   const std::vector<std::string>& kopie) {
  std::string tresc = rok + "\n" + kKompletny + "\n";
  try {
    for (const std::string& k : kopie)
      tresc += core::fileNameOf(k) + "\t" + std::to_string(core::fileSize(k)) + "\n";
    core::writeFile(wFolderze(folder, nazwa), tresc);
  } catch (const std::exception&) {
  }
}

// Whether a table file holds every record its header counts.
bool tabelaCala(const std::string& sciezka) {
  try {
    return core::fileSize(sciezka) >= 12 && !tabelaUcieta(sciezka);
  } catch (const std::exception&) {
    return false;
  }
}

// What keeps the set in `folder` from being restored: "" when it is whole. A set of an
// earlier version (no mark of its end) is taken as whole when every table of `tabele` there
// holds what its header counts, as is one marked whole without the sizes of its copies.
// `przerwany` and `niepelny` are the messages, the second followed by the file's name.
std::string bladZestawu(const std::string& folder, const char* nazwa,
                        const std::vector<std::string>& tabele, const std::string& przerwany,
                        const std::string& niepelny, const std::string& dalej) {
  const Znacznik z = czytajZnacznik(folder, nazwa);
  if (z.stan == Znacznik::WToku) return przerwany + dalej;
  // A whole mark of an earlier version lists no sizes: its tables are judged as an unmarked
  // set's are.
  if (z.stan == Znacznik::Kompletny && !z.pliki.empty()) {
    for (const auto& [plik, rozmiar] : z.pliki) {
      bool cala = false;
      try {
        cala = core::fileExistsIgnoreCase(folder, plik) &&
               core::fileSize(wFolderze(folder, plik)) == rozmiar;
      } catch (const std::exception&) {
      }
      if (!cala) return niepelny + plik + "  jest niepełny lub go brak." + dalej;
    }
    return {};
  }
  for (const std::string& t : tabele)
    if (core::fileExistsIgnoreCase(folder, t) && !tabelaCala(wFolderze(folder, t)))
      return niepelny + core::fileNameOf(wFolderze(folder, t)) + "  jest niepełny." + dalej;
  return {};
}

const char* const kDaneBezZmian =
    "\nOdtworzenie danych z tej kopii nie jest możliwe; dane firmy nie zostały zmienione.";

// The company-folder copies of the backup set of year `rok` that are tables.
std::vector<std::string> tabeleArchiwum(const std::string& rok) {
  std::vector<std::string> tabele;
  for (const PlikZestawu& p : zestawKopii(rok))
    if (p.folder == Folder::Firmy && !p.indeks) tabele.push_back(nazwaKopii(p));
  return tabele;
}

// Files copied over their targets together: each is first copied beside its target under a
// hidden temporary name, and once every copy is there they are renamed into place one after
// the other. A program killed while copying leaves the targets as they were (the temporary
// files go at the next opening of the company); one killed during the renames leaves the mark
// of a restore in progress in the company folder, and the next opening finishes the renames.
class KopiaRazem {
 public:
  explicit KopiaRazem(std::string folderFirmy) : folderFirmy_(std::move(folderFirmy)) {}
  ~KopiaRazem() {
    for (const auto& [tymczasowy, cel] : gotowe_) usun(tymczasowy);
  }
  // False when the copy failed (kopiujBaze has said why).
  bool dodaj(const std::string& zrodlo, const std::string& cel) {
    const std::string tymczasowy = kopiaOdtwarzania(cel);
    if (!kopiujBaze(zrodlo, tymczasowy)) return false;
    gotowe_.emplace_back(tymczasowy, cel);
    return true;
  }
  // The number of files put in place; one that cannot be renamed is named and passed over.
  int wstaw() {
    if (gotowe_.empty()) return 0;
    try {
      zapiszZnacznikOdtwarzania(folderFirmy_, gotowe_);
    } catch (const std::exception&) {
      // Without the mark a kill could leave a mix nobody knows of: nothing is put in place.
      ui::info(ui::writeFailedText(kZnacznikOdtwarzania));
      return 0;
    }
    int wstawione = 0;
    for (const auto& [tymczasowy, cel] : gotowe_) {
      try {
        db::killStepOutsideUnit();
        // Each copy was flushed when it was made (kopiujBaze).
        core::renameFile(tymczasowy, cel);
        ++wstawione;
      } catch (const std::exception& e) {
        usun(tymczasowy);
        ui::info("Baza danych \"" + cel +
                 "\"  nie została zastąpiona swoją kopią:  " + ui::failureText(e, {}));
      }
    }
    gotowe_.clear();
    try {
      usunZnacznikOdtwarzania(folderFirmy_);
    } catch (const std::exception&) {
      // A mark left standing only makes the next opening repeat renames already made.
    }
    return wstawione;
  }

 private:
  static void usun(const std::string& plik) {
    try {
      core::removeFile(plik);
    } catch (const std::exception&) {
    }
  }
  std::string folderFirmy_;
  std::vector<std::pair<std::string, std::string>> gotowe_;  // temporary, target
};

// Safety copies of the files of `zestaw` that exist in `folder` under their backup names: a
// backup beside the tables of year `rok`, marked whole when every copy was made. False when
// one was not made.
bool kopieBezpieczenstwa(const std::vector<PlikZestawu>& zestaw, const std::string& folder,
                         const std::string& rok, Postep& postep) {
  zacznijZestaw(folder, kPlikRokuArchiwum, rok);
  std::vector<std::string> kopie;
  bool wszystkie = true;
  for (const PlikZestawu& p : zestaw) {
    if (core::fileExistsIgnoreCase(folder, p.plik)) {
      const std::string kopia = kopiaWFolderze(folder, p);
      if (kopiujBaze(wFolderze(folder, p.plik), kopia))
        kopie.push_back(kopia);
      else
        wszystkie = false;
    }
    postep.krok();
  }
  if (wszystkie) zakonczZestaw(folder, kPlikRokuArchiwum, rok, kopie);
  return wszystkie;
}

// The progress bar of a backup or restore of the copy set, hidden in every case: at least 124
// steps, more when the firm has more tables, so that the bar never wraps around.
struct PostepZestawu {
  PostepZestawu(Postep& p, std::size_t pliki) : postep(p) {
    postep.pokaz(std::max(124, static_cast<int>(pliki) + 1), 1);
  }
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
      for (int n = od; n <= doNr; ++n)
        dodajKonserwacjaArchiwum(zestaw, w, "UmZlec" + std::to_string(n) + ".dBF", rok);
    } else {
      dodajKonserwacjaArchiwum(zestaw, w, tabela, rok);
    }
  }
  // Every other table the company has travels too, after the rows, each with its index file.
  auto wZestawie = [&](const std::string& plik) {
    for (const PlikZestawu& p : zestaw)
      if (core::equalsIgnoreCase(p.plik, plik)) return true;
    return false;
  };
  for (const OpisTabeli* opis : tabeleFirmy()) {
    std::vector<std::string> pliki;
    if (nazewnictwoTabeli(*opis) == NazewnictwoTabeli::Miesieczne)
      for (int m = 1; m <= 12; ++m) pliki.push_back(plikTabeli(*opis, rok, m));
    else
      pliki.push_back(plikTabeli(*opis, rok));
    for (const std::string& plik : pliki) {
      if (wZestawie(plik)) continue;
      PlikZestawu p;
      p.plik = plik;
      zestaw.push_back(p);
      if (opis->indeksy.empty()) continue;
      p.plik = core::fileNameOf(core::changeExtension(plik, ".MDX"));
      p.indeks = true;
      zestaw.push_back(p);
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
  // A colleague's save between two copies would tear the set: nobody else has the company.
  std::optional<FirmaNaWylacznosc> wylacznie;
  wezFirme(wylacznie, folderFirmy, "archiwizacja baz danych");
  const std::vector<PlikZestawu> zestaw = zestawKopii(rok);
  PostepZestawu pasek(postep, zestaw.size());
  zacznijZestaw(folderFirmy, kPlikRokuArchiwum, rok);
  KomunikatyKopii komunikaty;
  int skopiowane = 0;
  bool wszystkie = true;
  std::vector<std::string> kopieFirmy;  // the copies the mark lists
  for (const PlikZestawu& p : zestaw) {
    const std::string folder = folderPliku(p, folderFirmy);
    const bool jest = core::fileExistsIgnoreCase(folder, p.plik);
    if (jest) {
      const std::string kopia = kopiaWFolderze(folder, p);
      if (kopiujBaze(wFolderze(folder, p.plik), kopia)) {
        ++skopiowane;
        if (p.folder == Folder::Firmy) kopieFirmy.push_back(kopia);
      } else {
        wszystkie = false;
      }
    }
    pasek.krok(p, jest);
  }
  // A file that could not be copied leaves an older copy in the set: it is not whole.
  if (wszystkie) zakonczZestaw(folderFirmy, kPlikRokuArchiwum, rok, kopieFirmy);
  komunikaty.pokaz();
  return skopiowane;
}

std::string bladArchiwum(const std::string& folderFirmy, const std::string& rok) {
  return bladZestawu(folderFirmy, kPlikRokuArchiwum, tabeleArchiwum(rok),
                     "Archiwum baz danych jest niekompletne: jego sporządzanie zostało przerwane "
                     "albo nie wszystkie pliki zostały skopiowane.",
                     "Archiwum baz danych jest niekompletne: plik  ", kDaneBezZmian);
}

StanArchiwum stanArchiwum(const std::string& folderFirmy, const std::string& rokRoboczy) {
  StanArchiwum s;
  s.data = core::trim(dataPliku(wFolderze(folderFirmy, "konfig.dbk")));
  s.rok = rokRoboczy;
  if (s.data.empty()) return s;
  const std::string rok = czytajZnacznik(folderFirmy, kPlikRokuArchiwum).rok;
  if (rok.size() == 4 && rok.find_first_not_of("0123456789") == std::string::npos) s.rok = rok;
  s.blad = bladArchiwum(folderFirmy, s.rok);
  return s;
}

int odtworzBazy(const std::string& folderFirmy, const std::string& rok, Postep& postep) {
  const std::string blad = bladArchiwum(folderFirmy, rok);
  if (!blad.empty()) throw NiekompletnyZestaw(blad);
  // A whole set lists its copies of the company folder: a copy it does not list is left from
  // an older set and would bring back another generation.
  const Znacznik znacznik = czytajZnacznik(folderFirmy, kPlikRokuArchiwum);
  auto wZnaczniku = [&](const std::string& kopia) {
    for (const auto& [plik, rozmiar] : znacznik.pliki)
      if (core::equalsIgnoreCase(plik, kopia)) return true;
    return false;
  };
  auto zZestawu = [&](const PlikZestawu& p, const std::string& kopia) {
    return p.folder != Folder::Firmy || znacznik.pliki.empty() || wZnaczniku(kopia);
  };
  // The print settings stay as the installation has them, unless the set lists their copy:
  // the safety copies of an external restore, which replaced them with the archive's.
  auto przywracany = [&](const PlikZestawu& p, const std::string& kopia) {
    return p.przywracany || (p.kopiaFirmy == 2 && wZnaczniku(kopia));
  };
  const std::vector<PlikZestawu> zestaw = zestawKopii(rok);
  PostepZestawu pasek(postep, zestaw.size());
  KopiaRazem kopia(folderFirmy);
  KomunikatyKopii komunikaty;
  bool wszystkie = true;
  // A client firm's backup never puts the office's shared tables back: they serve every
  // client firm, and the mark of a client folder may name only that folder's own tables.
  const bool wspolneTez = !trybBiura();
  for (const PlikZestawu& p : zestaw) {
    const std::string folder = folderPliku(p, folderFirmy);
    const std::string nazwa = nazwaKopii(p);
    const bool jest = core::fileExistsIgnoreCase(folder, nazwa);
    const std::string kopiaPliku = core::fileNameOf(wFolderze(folder, nazwa));
    if ((wspolneTez || p.folder == Folder::Firmy) && jest && przywracany(p, kopiaPliku) &&
        zZestawu(p, kopiaPliku))
      wszystkie &= kopia.dodaj(wFolderze(folder, nazwa), wFolderze(folder, p.plik));
    pasek.krok(p, jest);
  }
  // A copy that could not be made beside its table would leave that table of the other
  // generation: nothing is put in place.
  if (!wszystkie)
    throw OdmowaKopii(
        "Nie wszystkie kopie z archiwum dało się przygotować do odtworzenia.\nOdtworzenie "
        "danych nie zostało wykonane; dane firmy nie zostały zmienione.\n" +
        komunikaty.tekst());
  komunikaty.pokaz();
  return kopia.wstaw();
}

namespace {

// The files of a company copy in their order: the company rows, then (external archive and
// restore) the shared tables.
std::vector<PlikZestawu> zestawKopiiFirmy(int kierunek, const std::string& rok) {
  std::vector<PlikZestawu> zestaw;
  for (const PlikZestawu& p : zestawKopii(rok))
    if (p.kopiaFirmy == 1) zestaw.push_back(p);
  if (kierunek >= 3)
    for (const PlikZestawu& p : zestawKopii(rok))
      if (p.kopiaFirmy == 2) zestaw.push_back(p);
  return zestaw;
}

// What keeps the copy in `zrodlo` from being taken over a company's tables: "" when whole.
std::string bladKopiiFirmy(const std::string& zrodlo, const std::vector<PlikZestawu>& zestaw) {
  std::vector<std::string> tabele;
  for (const PlikZestawu& p : zestaw)
    if (!p.indeks) tabele.push_back(p.plik);
  const std::string kopia = "Kopia danych w folderze  " + zrodlo + "  jest niekompletna: ";
  return bladZestawu(zrodlo, kPlikKopiiFirmy, tabele,
                     kopia +
                         "jej sporządzanie zostało przerwane albo nie wszystkie pliki zostały "
                         "skopiowane.",
                     kopia + "plik  ", kDaneBezZmian);
}

}  // namespace

namespace {

// The name of the firm whose configuration is in `folder` (its first two name lines), "" when
// it cannot be read.
std::string nazwaFirmyWFolderze(const std::string& folder) {
  try {
    db::Table konfig("bKonfig");
    konfig.setFolder(folder);
    konfig.setTableName(core::fileNameOf(wFolderze(folder, "KONFIG.DBF")));
    konfig.setReadOnly(true);
    OtwartaTabela otwarta(konfig);
    if (konfig.isEmpty()) return {};
    konfig.first();
    std::string nazwa;
    for (const char* pole : {"NaDokKpKw1", "NaDokKpKw2"}) {
      const std::string linia =
          konfig.fieldExists(pole) ? core::trim(konfig.fieldByName(pole).asString()) : "";
      if (!linia.empty()) nazwa += (nazwa.empty() ? "" : " ") + linia;
    }
    return nazwa;
  } catch (const std::exception&) {
    return {};
  }
}

// "" when the copy in `zrodlo` was made for year `rok`, else why it is not taken: a copy of
// one year fetched for another would replace the firm's tables of the year without a year
// and keep its own month and year-named tables of the other, a firm of two generations. A
// copy whose mark names no year (an earlier version) is taken for any year.
std::string bladRokuKopii(const std::string& zrodlo, const std::string& rok) {
  const Znacznik z = czytajZnacznik(zrodlo, kPlikKopiiFirmy);
  if (z.rok.empty() || z.rok == rok) return {};
  return "Kopia danych w folderze  " + zrodlo + "  została sporządzona za rok  " + z.rok +
         " , a do pobrania wpisano rok  " + rok + " .\nWpisz rok  " + z.rok +
         "  i powtórz ...  Dane firmy nie zostały zmienione.";
}

// The question to ask before the firm in `zrodlo` replaces the firm in `cel`, "" when both
// configurations name the same firm.
std::string pytanieOInnaFirme(const std::string& zrodlo, const std::string& cel) {
  const std::string kopii = nazwaFirmyWFolderze(zrodlo), biezacej = nazwaFirmyWFolderze(cel);
  if (core::upper(kopii) == core::upper(biezacej)) return {};
  auto nazwa = [](const std::string& n) {
    return n.empty() ? std::string("(bez nazwy)") : "\"" + n + "\"";
  };
  return "Kopia danych w folderze  " + zrodlo + "  zawiera dane firmy  " + nazwa(kopii) +
         " , a nie firmy  " + nazwa(biezacej) + " .\nPobranie zastąpi wszystkie dane firmy  " +
         nazwa(biezacej) + "  danymi firmy  " + nazwa(kopii) + " .\n\nCzy kontynuować ?";
}

}  // namespace

std::string przygotujKopieFirmy(const KopiaFirmy& k, bool& ostrzezenie, std::string* pytanie) {
  ostrzezenie = false;
  if (pytanie) pytanie->clear();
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
  if (core::fileExistsIgnoreCase(cel, "KONFIG.DBF")) {
    if (k.kierunek == 2 || k.kierunek == 4) {
      std::string blad = bladRokuKopii(zrodlo, rok);
      if (blad.empty()) blad = bladKopiiFirmy(zrodlo, zestawKopiiFirmy(k.kierunek, rok));
      if (blad.empty() && pytanie) *pytanie = pytanieOInnaFirme(zrodlo, cel);
      return blad;
    }
    if (pytanie) {
      const std::string nazwa = nazwaFirmyWFolderze(cel);
      *pytanie = "Folder  " + cel + "  zawiera dane firmy" +
                 (nazwa.empty() ? std::string() : "  \"" + nazwa + "\"") +
                 " .\nKopia zastąpi je w całości.  Czy kontynuować ?";
    }
    return {};
  }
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

WynikKopiiFirmy kopiujFirme(const KopiaFirmy& k, Postep& postep) {
  const std::string zrodlo = dodajUkosnik(k.zrodlo), cel = dodajUkosnik(k.cel);
  const std::string rok = core::trim(k.rok);
  const bool doFirmy = k.kierunek == 2 || k.kierunek == 4;  // over a company's live tables
  const std::vector<PlikZestawu> zestaw = zestawKopiiFirmy(k.kierunek, rok);
  // The company read from or written over is held alone: a colleague's save between two
  // copies would tear the set, and a table replaced under a colleague would lose his save.
  std::optional<FirmaNaWylacznosc> wylacznie, wylacznieCelu;
  const std::string trzymany = doFirmy ? cel : zrodlo;
  if (core::fileExistsIgnoreCase(trzymany, "KONFIG.DBF"))
    wezFirme(wylacznie, trzymany, "kopiowanie firmy");
  // A folder sent into that holds a firm is held alone too: a colleague working in it would
  // lose his saves and be left with a firm made of two.
  if (!doFirmy && core::fileExistsIgnoreCase(cel, "KONFIG.DBF"))
    wezFirme(wylacznieCelu, cel, "kopiowanie firmy");
  if (doFirmy) {
    // The firm comes whole or not at all: a company table the source lacks, or holds only as
    // a link, would leave the receiving firm's own rows beside the others (a file no function
    // reads, as Um_Dielo, is no part of it).
    std::vector<std::string> dowiazania, brakujace;
    for (const PlikZestawu& p : zestaw) {
      if (core::fileExistsIgnoreCase(zrodlo, p.plik)) {
        if (dowiazanie(wFolderze(zrodlo, p.plik)))
          dowiazania.push_back(core::fileNameOf(wFolderze(zrodlo, p.plik)));
      } else if (p.folder == Folder::Firmy && !p.indeks && opisDlaPliku(p.plik) &&
                 core::fileExistsIgnoreCase(cel, p.plik)) {
        brakujace.push_back(core::fileNameOf(wFolderze(cel, p.plik)));
      }
    }
    const std::string kopia = "Kopia danych w folderze  " + zrodlo + "  ";
    if (!dowiazania.empty())
      throw NiekompletnyZestaw(kopia + "zamiast tabel zawiera dowiązania do innych plików:  " +
                               lista(dowiazania) + kDaneBezZmian);
    if (!brakujace.empty())
      throw NiekompletnyZestaw(kopia + "nie zawiera tabel, które ma firma:  " + lista(brakujace) +
                               kDaneBezZmian);
    std::string blad = bladRokuKopii(zrodlo, rok);
    if (blad.empty()) blad = bladKopiiFirmy(zrodlo, zestaw);
    if (!blad.empty()) throw NiekompletnyZestaw(blad);
  }
  // The bar steps once per file of the set, twice over a company (its safety copy first).
  const int kroki = static_cast<int>(zestaw.size()) * (doFirmy ? 2 : 1) + 1;
  postep.pokaz(std::max(maksimumKopiiFirmy(k.kierunek), kroki), 1);
  struct Ukryj {
    Postep& p;
    ~Ukryj() { p.ukryj(); }
  } ukryj{postep};
  KomunikatyKopii komunikaty;
  if (doFirmy) {
    std::vector<PlikZestawu> bezpieczne;
    for (const PlikZestawu& p : zestaw)
      if (p.folder == Folder::Firmy || k.kierunek == 4) bezpieczne.push_back(p);
    if (!kopieBezpieczenstwa(bezpieczne, cel, rok, postep))
      throw OdmowaKopii(
          "Kopie bezpieczeństwa tabel firmy nie zostały sporządzone.\nPobranie danych nie "
          "zostało wykonane; dane firmy nie zostały zmienione.\n" +
          komunikaty.tekst());
  } else {
    zacznijZestaw(cel, kPlikKopiiFirmy, rok);
  }
  WynikKopiiFirmy wynik;
  KopiaRazem razem(cel);
  bool wszystkie = true;
  std::vector<std::string> wyslane;  // the copies the mark of a sent copy lists
  for (const PlikZestawu& p : zestaw) {
    if (core::fileExistsIgnoreCase(zrodlo, p.plik)) {
      const std::string plik = wFolderze(zrodlo, p.plik);
      const std::string docelowy = core::fileExistsIgnoreCase(cel, p.plik)
                                       ? wFolderze(cel, p.plik)
                                       : cel + core::fileNameOf(plik);
      if (dowiazanie(plik)) {
        wynik.pominiete.push_back(core::fileNameOf(plik));
        wszystkie = false;
      } else if (doFirmy ? razem.dodaj(plik, docelowy) : kopiujBaze(plik, docelowy)) {
        wynik.skopiowane.push_back(core::fileNameOf(plik));
        if (!doFirmy) wyslane.push_back(docelowy);
      } else {
        wszystkie = false;
      }
      postep.krok();
    } else if (!p.tabelaMiesiaca) {
      postep.krok();
    }
  }
  if (!doFirmy) {
    // A copy that passed a file over is not whole: no fetch takes it over a company. A whole
    // one lists each file with its size, so that a file cut short on the medium afterwards
    // refuses the fetch.
    if (wszystkie) zakonczZestaw(cel, kPlikKopiiFirmy, rok, wyslane);
    komunikaty.pokaz();
    return wynik;
  }
  if (!wszystkie)
    throw OdmowaKopii(
        "Nie wszystkie tabele firmy zostały skopiowane.\nPobranie danych nie zostało "
        "wykonane; dane firmy nie zostały zmienione.\n" +
        komunikaty.tekst());
  komunikaty.pokaz();
  razem.wstaw();
  return wynik;
}

std::string opisKopiiFirmy(const WynikKopiiFirmy& w) {
  std::string tekst = "Skopiowane pliki firmy:  " + std::to_string(w.skopiowane.size()) + ".";
  if (!w.pominiete.empty())
    tekst +=
        "\nPominięte pliki (dowiązania do innych plików nie są kopiowane):  " + lista(w.pominiete) +
        ".\nKopia nie jest kompletna: nie można z niej pobrać danych firmy.";
  return tekst;
}
