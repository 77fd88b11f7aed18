#include "data/odtwarzanie_w_toku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "data/blokada_firmy.h"
#include "data/katalog.h"
#include "data/moduly.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

namespace {

constexpr const char* kNaglowek = "TOLMAR odtworzenie danych";

std::string zUkosnikiem(const std::string& folder) {
  if (!folder.empty() && folder.back() != '/') return folder + "/";
  return folder;
}

// A file of the company folder is listed by its name, so another workstation that reaches
// the folder by another path finds it too; any other by its full path.
std::string zapisSciezki(const std::string& folderFirmy, const std::string& sciezka) {
  const std::string f = zUkosnikiem(folderFirmy);
  if (!f.empty() && sciezka.rfind(f, 0) == 0 && sciezka.find('/', f.size()) == std::string::npos)
    return sciezka.substr(f.size());
  return sciezka;
}

std::string odczytSciezki(const std::string& folderFirmy, const std::string& zapis) {
  if (!zapis.empty() && zapis[0] == '/') return zapis;
  return zUkosnikiem(folderFirmy) + zapis;
}

// Makes the folder's entries (a rename, a new or removed file) durable.
void utrwalFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string sciezkaZnacznika(const std::string& folderFirmy) {
  return zUkosnikiem(folderFirmy) + kZnacznikOdtwarzania;
}

}  // namespace

std::string kopiaOdtwarzania(const std::string& cel) {
  return core::joinPath(core::folderOf(cel), "." + core::fileNameOf(cel) + ".odtworzenie.tmp");
}

void zapiszZnacznikOdtwarzania(const std::string& folderFirmy, const KopieOdtwarzania& kopie) {
  std::string tresc = std::string(kNaglowek) + "\n";
  // With each copy its size, by which a target the copy was renamed to is told from one that
  // still holds the data before the restore.
  for (const auto& [kopia, cel] : kopie)
    tresc += zapisSciezki(folderFirmy, kopia) + "\t" + zapisSciezki(folderFirmy, cel) + "\t" +
             std::to_string(core::fileSize(kopia)) + "\n";
  // writeFile flushes the file before it takes its name; the folder makes that name durable.
  core::writeFile(sciezkaZnacznika(folderFirmy), tresc);
  utrwalFolder(folderFirmy);
}

void usunZnacznikOdtwarzania(const std::string& folderFirmy) {
  // The renames are made durable before the mark that vouches for them goes.
  utrwalFolder(folderFirmy);
  core::removeFile(sciezkaZnacznika(folderFirmy));
  utrwalFolder(folderFirmy);
}

namespace {

constexpr std::uintmax_t kNajwiekszyZnacznik = 1 << 20;  // a restore lists some 250 files

struct KopiaZnacznika {
  std::string kopia, cel;
  std::uintmax_t rozmiar = 0;
};

// A mark as read: its copies, or the line (or what of the mark) for which it is refused.
struct OdczytZnacznika {
  std::vector<KopiaZnacznika> kopie;
  std::string odrzucony;
};

// True when the two paths name one folder (by device and inode).
bool tenSamFolder(const std::string& a, const std::string& b) {
  struct stat x, y;
  return ::stat(a.empty() ? "." : a.c_str(), &x) == 0 &&
         ::stat(b.empty() ? "." : b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
         x.st_ino == y.st_ino;
}

// A file's name alone: no folder, no "." or "..", not hidden.
bool samaNazwa(const std::string& n) {
  return !n.empty() && n[0] != '.' && n.find('/') == std::string::npos &&
         n.find('\0') == std::string::npos;
}

// True when a restore or a company copy puts back `nazwa`, a table file or its index of a
// folder holding the tables of kind `folder`. The operators with their rights and the office's
// client firms are never put back; "Um_Dielo.dBF" is no table of the catalogue but is copied
// when present.
bool tabelaOdtwarzana(const std::string& nazwa, FolderTabeli folder) {
  const std::string rozszerzenie = core::upper(core::extensionOf(nazwa));
  if (rozszerzenie != ".DBF" && rozszerzenie != ".MDX") return false;
  const std::string tabela = core::changeExtension(nazwa, ".dbf");
  if (core::equalsIgnoreCase(tabela, "Um_Dielo.dbf")) return folder == FolderTabeli::Firmy;
  const OpisTabeli* opis = opisDlaPliku(tabela);
  return opis && opis->folder == folder && !core::equalsIgnoreCase(opis->nazwa, "OPERATOR") &&
         !core::equalsIgnoreCase(opis->nazwa, "BIURO");
}

// True when `sciezka`, where it is, is a regular file of one link (not a link itself).
bool plikJedenLink(const std::string& sciezka) {
  struct stat st;
  if (::lstat(sciezka.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// Where the company folder lies: the program folder itself (the single-company layout), and
// whether the installation keeps client firms (the office layout).
struct UkladFolderu {
  bool wProgramie = false;
  bool biuro = false;
};

// The line (copy, target, size) of the mark of `folderFirmy` as paths, or false when it names
// anything a restore of that folder does not rename (see dokonczOdtwarzanie).
bool kopiaOdtwarzana(const std::string& folderFirmy, const UkladFolderu& uklad,
                     const std::vector<std::string>& pola, KopiaZnacznika& k) {
  if (pola.size() != 3 || pola[2].empty() ||
      pola[2].find_first_not_of("0123456789") != std::string::npos || pola[2].size() > 15)
    return false;
  const std::string& cel = pola[1];
  std::string folder = folderFirmy, nazwa = cel;
  FolderTabeli rodzaj = FolderTabeli::Firmy;
  if (cel.find('/') != std::string::npos) {
    // The program folder's shared tables, written by their full path where the company folder
    // is another one: only outside the office layout, never from a client firm's folder.
    folder = core::folderOf(cel);
    nazwa = core::fileNameOf(cel);
    if (uklad.wProgramie || uklad.biuro || folder.empty() || folder[0] != '/' ||
        !tenSamFolder(folder, katalogProgramu()))
      return false;
    rodzaj = FolderTabeli::Programu;
  }
  if (!samaNazwa(nazwa) || pola[0] != kopiaOdtwarzania(cel)) return false;
  if (!tabelaOdtwarzana(nazwa, rodzaj) &&
      !(uklad.wProgramie && tabelaOdtwarzana(nazwa, FolderTabeli::Programu)))
    return false;
  k.kopia = odczytSciezki(folderFirmy, pola[0]);
  k.cel = odczytSciezki(folderFirmy, cel);
  k.rozmiar = std::strtoull(pola[2].c_str(), nullptr, 10);
  // A rename moves the copy's file under the table's name: a link there would put another
  // firm's file (or any file) in place of the table.
  return plikJedenLink(k.kopia) && plikJedenLink(k.cel);
}

OdczytZnacznika czytajZnacznik(const std::string& folderFirmy) {
  OdczytZnacznika odczyt;
  const std::string sciezka = sciezkaZnacznika(folderFirmy);
  struct stat st;
  if (::lstat(sciezka.c_str(), &st) != 0) return odczyt;
  // Neither a link nor a device or a pipe is read, nor more than a restore writes.
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      static_cast<std::uintmax_t>(st.st_size) > kNajwiekszyZnacznik) {
    odczyt.odrzucony = kZnacznikOdtwarzania;
    return odczyt;
  }
  std::string tresc;
  try {
    tresc = core::readFile(sciezka);
  } catch (const std::exception&) {
    // Reported: a mark that cannot be read is refused by name, as a damaged one is; taken
    // for none it would open the firm over a restore cut half-way.
    odczyt.odrzucony = kZnacznikOdtwarzania;
    return odczyt;
  }
  UkladFolderu uklad;
  uklad.wProgramie = tenSamFolder(folderFirmy, katalogProgramu());
  uklad.biuro = trybBiura();
  bool naglowek = true;
  for (const std::string& wiersz : core::split(tresc, '\n')) {
    if (std::exchange(naglowek, false) && wiersz == kNaglowek) continue;
    if (wiersz.empty()) continue;
    KopiaZnacznika k;
    if (!kopiaOdtwarzana(folderFirmy, uklad, core::split(wiersz, '\t'), k)) {
      odczyt.odrzucony = wiersz;
      odczyt.kopie.clear();
      return odczyt;
    }
    odczyt.kopie.push_back(std::move(k));
  }
  return odczyt;
}

// What the user reads of a refused line: control characters as blanks, at most 200 characters.
std::string pokazanyWiersz(std::string wiersz) {
  for (char& c : wiersz)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return wiersz.size() > 200 ? wiersz.substr(0, 200) + " ..." : wiersz;
}

}  // namespace

KopieOdtwarzania kopieZnacznikaOdtwarzania(const std::string& folderFirmy) {
  KopieOdtwarzania kopie;
  for (const KopiaZnacznika& k : czytajZnacznik(folderFirmy).kopie)
    kopie.emplace_back(k.kopia, k.cel);
  return kopie;
}

DokonczenieOdtwarzania dokonczOdtwarzanie(const std::string& folderFirmy) {
  DokonczenieOdtwarzania w;
  // Whatever stands under the mark's name (a link, a pipe) is a mark, to be judged.
  struct stat st;
  if (::lstat(sciezkaZnacznika(folderFirmy).c_str(), &st) != 0) return w;
  w.znacznik = true;
  const std::string mieszane =
      "Odtwarzanie danych firmy z archiwum zostało przerwane i nie dało się go dokończyć";
  const std::string ponownie =
      ".\nTabele firmy pochodzą częściowo z archiwum, a częściowo sprzed odtwarzania: odtwórz "
      "dane z archiwum ponownie.";
  FirmaNaWylacznosc wylacznie(folderFirmy, "dokończenie odtwarzania danych z archiwum");
  if (!wylacznie.wzieta()) {
    w.komunikat =
        "Przerwane odtwarzanie danych firmy z archiwum nie może teraz zostać dokończone: firma "
        "jest otwarta na innym stanowisku.\nOtwórz firmę ponownie za chwilę ...";
    return w;
  }
  const OdczytZnacznika odczyt = czytajZnacznik(folderFirmy);
  if (!odczyt.odrzucony.empty()) {
    w.komunikat = "Znacznik przerwanego odtwarzania danych  " + std::string(kZnacznikOdtwarzania) +
                  "  w folderze firmy wskazuje plik, którego odtwarzanie danych tej firmy nie "
                  "zmienia:\n" +
                  pokazanyWiersz(odczyt.odrzucony) +
                  "\nŻaden plik nie został przeniesiony. Jeżeli odtwarzanie danych z archiwum "
                  "zostało przerwane, odtwórz dane z archiwum ponownie.";
    return w;
  }
  const std::vector<KopiaZnacznika>& kopie = odczyt.kopie;
  if (kopie.empty()) {
    w.komunikat = mieszane + " (jego znacznik  " + std::string(kZnacznikOdtwarzania) +
                  "  jest nieczytelny)" + ponownie;
    return w;
  }
  // The renames went in the listed order: a copy that is gone was put in place already.
  for (const auto& [kopia, cel, rozmiar] : kopie) {
    if (!core::fileExists(kopia)) {
      bool naMiejscu = false;
      try {
        naMiejscu = core::fileExists(cel) && core::fileSize(cel) == rozmiar;
      } catch (const std::exception&) {
        // Reported: a copy not readable in place is named below as missing.
      }
      if (naMiejscu) continue;
      w.komunikat = mieszane + " (brak kopii pliku  " + core::fileNameOf(cel) + " )" + ponownie;
      return w;
    }
    try {
      // Each copy was flushed when it was made, before the mark that lists it was written.
      core::renameFile(kopia, cel);
    } catch (const std::exception& e) {
      w.komunikat = mieszane + " (plik  " + core::fileNameOf(cel) +
                    "  nie został wstawiony na miejsce: " + ui::failureText(e, {}) + ")" + ponownie;
      return w;
    }
    if (core::folderOf(cel) != core::folderOf(sciezkaZnacznika(folderFirmy)))
      utrwalFolder(core::folderOf(cel));
  }
  try {
    usunZnacznikOdtwarzania(folderFirmy);
  } catch (const std::exception&) {
    // Sound fallback: finished; a mark left behind only repeats renames of copies now gone.
  }
  w.dokonczone = true;
  w.komunikat =
      "Przerwane odtwarzanie danych firmy z archiwum zostało dokończone: wszystkie tabele z "
      "archiwum są na swoich miejscach.";
  return w;
}
