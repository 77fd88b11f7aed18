/*
 * Swaps a group of rebuilt tables into a company folder so that an interrupted swap can be
 * finished later, with a text mark serving as a redo log. przygotujFolderAktualizacji readies the
 * hidden folder, the caller builds tables there, and wstawPrzebudowaneTabele writes the mark,
 * renames the files and drops the mark. dokonczAktualizacje reads a leftover mark and does the
 * renames still outstanding. Recovery rests on the order: tables flushed, mark written, renames,
 * mark removed. What passes from one run to the next is kept in the folder itself.
 */
#include "data/aktualizacja_w_toku.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <optional>

#include "data/blokada_firmy.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/unit_of_work.h"

namespace {

// Compared exactly with the first line of a mark, so a changed text would make marks left by
// earlier runs be refused.
constexpr const char* kNaglowekAktualizacji = "TOLMAR aktualizacja struktur";
// A step puts at most the thirteen tables of a month family in place; a name is short.
constexpr std::size_t kNajwiecejTabelAktualizacji = 13;
// Counts the extension too, which leaves 28 characters before ".dbf".
constexpr std::size_t kNajdluzszaNazwaAktualizacji = 32;
// Thirteen lines of 32 name bytes, a tab, 12 digits and a newline take 598 bytes; the heading with
// its newline adds 29, and 627 fits.
constexpr std::size_t kNajdluzszyZnacznikAktualizacji = 1024;

// An empty folder stays empty, so the paths remain relative to the current folder; adding "/"
// would move them to the root.
std::string zUkosnikiemAktualizacji(const std::string& folder) {
  if (!folder.empty() && folder.back() != '/') return folder + "/";
  return folder;
}

std::string folderTabelAktualizacji(const std::string& folder) {
  return zUkosnikiemAktualizacji(folder) + kFolderAktualizacji + "/";
}

std::string sciezkaZnacznikaAktualizacji(const std::string& folder) {
  return zUkosnikiemAktualizacji(folder) + kZnacznikAktualizacji;
}

// Flushes a file, or a folder's entries, to the disk.
void utrwalAktualizacje(const std::string& sciezka, bool folder) {
  // open() fails on an empty path, hence "." for the current folder.
  const int fd = ::open(sciezka.empty() ? "." : sciezka.c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0));
  if (fd < 0) throw core::FileError(sciezka, "cannot open to flush");
  // The result is kept so that the descriptor is closed before a failure is thrown.
  const bool zapisany = ::fsync(fd) == 0;
  ::close(fd);
  if (!zapisany) throw core::FileError(sciezka, "cannot flush");
}

enum class RodzajPlikuAktualizacji { Brak, Plik, Folder, Inny };
// lstat looks at a link itself, so a link comes out as Inny and not as what it points to. A failed
// lstat counts as Brak whatever its cause.
RodzajPlikuAktualizacji rodzajPlikuAktualizacji(const std::string& sciezka) {
  struct stat info {};
  if (::lstat(sciezka.c_str(), &info) != 0) return RodzajPlikuAktualizacji::Brak;
  if (S_ISREG(info.st_mode)) return RodzajPlikuAktualizacji::Plik;
  if (S_ISDIR(info.st_mode)) return RodzajPlikuAktualizacji::Folder;
  return RodzajPlikuAktualizacji::Inny;
}

// A table's bare name as an update writes it: letters, digits, "_", "~" or "-", then ".dbf" in
// any letter case; nothing that reaches another folder.
bool nazwaTabeliAktualizacji(const std::string& n) {
  // Five is one character plus ".dbf".
  if (n.size() < 5 || n.size() > kNajdluzszaNazwaAktualizacji) return false;
  if (!core::equalsIgnoreCase(n.substr(n.size() - 4), ".dbf")) return false;
  // Stops before the extension, whose dot would fail the test: in "UMMC.dbf" only the first four
  // characters are checked.
  for (std::size_t i = 0; i + 4 < n.size(); ++i) {
    // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    const unsigned char z = static_cast<unsigned char>(n[i]);
    if (!std::isalnum(z) && z != '_' && z != '~' && z != '-') return false;
  }
  return true;
}

struct WpisAktualizacji {
  std::string tabela;
  std::uintmax_t rozmiar = 0;
};

// The mark read in bounded pieces; "" in `blad` when it is one the update wrote, else what is
// wrong with it, for the message.
std::vector<WpisAktualizacji> czytajZnacznikAktualizacji(const std::string& folder,
                                                         std::string& blad) {
  std::vector<WpisAktualizacji> wpisy;
  const std::string sciezka = sciezkaZnacznikaAktualizacji(folder);
  if (rodzajPlikuAktualizacji(sciezka) != RodzajPlikuAktualizacji::Plik) {
    blad = "nie jest zwykłym plikiem";
    return {};
  }
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    blad = "jest nieczytelny";
    return {};
  }
  std::string tresc;
  char kawalek[256];
  for (;;) {
    const ssize_t n = ::read(fd, kawalek, sizeof kawalek);
    if (n <= 0) break;
    tresc.append(kawalek, static_cast<std::size_t>(n));
    // Checked after each piece of up to 256 bytes, so at most 1280 bytes are ever held, however
    // long the file is.
    if (tresc.size() > kNajdluzszyZnacznikAktualizacji) break;
  }
  ::close(fd);
  if (tresc.size() > kNajdluzszyZnacznikAktualizacji) {
    blad = "jest dłuższy niż każdy znacznik aktualizacji";
    return {};
  }
  const std::vector<std::string> wiersze = core::split(tresc, '\n');
  if (wiersze.empty() || wiersze[0] != kNaglowekAktualizacji) {
    blad = "nie ma nagłówka znacznika aktualizacji";
    return {};
  }
  for (std::size_t i = 1; i < wiersze.size(); ++i) {
    // Passes over blank pieces, such as one after the closing newline.
    if (wiersze[i].empty()) continue;
    const auto pola = core::split(wiersze[i], '\t');
    // Digits only and at most 12 of them, so std::stoull below can neither throw nor overflow 64
    // bits.
    const bool rozmiar = pola.size() == 2 && !pola[1].empty() && pola[1].size() <= 12 &&
                         pola[1].find_first_not_of("0123456789") == std::string::npos;
    // With thirteen entries already taken, a fourteenth line is refused even when well formed.
    if (!rozmiar || !nazwaTabeliAktualizacji(pola[0]) ||
        wpisy.size() == kNajwiecejTabelAktualizacji) {
      blad = "wskazuje  " + core::left(wiersze[i], kNajdluzszaNazwaAktualizacji) +
             "  zamiast tabeli firmy";
      return {};
    }
    wpisy.push_back({pola[0], std::stoull(pola[1])});
  }
  // A bare heading is refused too; otherwise the caller would report a finished update without
  // having moved a table.
  if (wpisy.empty()) blad = "nie wskazuje żadnej tabeli";
  return wpisy;
}

}  // namespace

// Deletes built files without looking for a mark, so a pending mark must be settled with
// dokonczAktualizacje first, or the tables it lists would be lost.
std::string przygotujFolderAktualizacji(const std::string& folder) {
  const std::string ukryty = folderTabelAktualizacji(folder);
  // The slash is cut off because lstat on a path ending in "/" follows a link and would report its
  // target as a folder.
  const std::string bezUkosnika = ukryty.substr(0, ukryty.size() - 1);
  switch (rodzajPlikuAktualizacji(bezUkosnika)) {
    case RodzajPlikuAktualizacji::Brak:
      core::createFolders(bezUkosnika);
      break;
    case RodzajPlikuAktualizacji::Folder:
      break;
    default:
      throw core::FileError(bezUkosnika, "is not a folder of its own");
  }
  // What a run cut short before its mark left goes: the tables in place are the whole ones.
  if (DIR* d = ::opendir(bezUkosnika.c_str())) {
    // Names are gathered first and removed after the walk, since changing a folder during readdir
    // makes its results unspecified. The folder test also leaves out "." and "..".
    std::vector<std::string> nazwy;
    while (const dirent* e = ::readdir(d))
      if (rodzajPlikuAktualizacji(ukryty + e->d_name) != RodzajPlikuAktualizacji::Folder)
        nazwy.push_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : nazwy) core::removeFile(ukryty + n);
  }
  return ukryty;
}

void wstawPrzebudowaneTabele(const std::string& folder, const std::vector<std::string>& tabele) {
  const std::string ukryty = folderTabelAktualizacji(folder);
  std::string tresc = std::string(kNaglowekAktualizacji) + "\n";
  // A creator may spell the name in another letter case; the folder's spelling stays.
  std::vector<std::string> zbudowane;
  // zbudowane[i] stays paired with tabele[i] for the renames below. Each mark line is the name, a
  // tab and the size in bytes, for instance UMMC.dbf, a tab and 2048.
  for (const std::string& t : tabele) {
    zbudowane.push_back(core::resolveFile(ukryty, t));
    utrwalAktualizacje(zbudowane.back(), false);
    tresc += t + "\t" + std::to_string(core::fileSize(zbudowane.back())) + "\n";
  }
  // The hidden folder's entries go to disk before the mark, so that the mark does not outlive the
  // files it names.
  utrwalAktualizacje(ukryty, true);
  // The turning point: before it an interruption leaves the old tables in force, after it the swap
  // is to be completed.
  core::writeFile(sciezkaZnacznikaAktualizacji(folder), tresc);
  // The mark's entry must be on disk before the first rename; a power loss could otherwise leave
  // some tables swapped and no record of the rest.
  utrwalAktualizacje(zUkosnikiemAktualizacji(folder), true);
  for (std::size_t i = 0; i < tabele.size(); ++i) {
    db::killStepOutsideUnit();
    core::renameFile(zbudowane[i], core::resolveFile(folder, tabele[i]));
  }
  // The renames must be on disk before the mark goes, as nothing could finish them afterwards.
  utrwalAktualizacje(zUkosnikiemAktualizacji(folder), true);
  db::killStepOutsideUnit();
  core::removeFile(sciezkaZnacznikaAktualizacji(folder));
  utrwalAktualizacje(zUkosnikiemAktualizacji(folder), true);
}

// Can be repeated: a table already moved is recognised and skipped, so a run that stops halfway is
// continued by the next call. Without a mark the result keeps its defaults.
DokonczenieAktualizacji dokonczAktualizacje(const std::string& folder, bool wylacznieTrzymana) {
  DokonczenieAktualizacji w;
  if (rodzajPlikuAktualizacji(sciezkaZnacznikaAktualizacji(folder)) ==
      RodzajPlikuAktualizacji::Brak)
    return w;
  w.znacznik = true;
  const std::string ponownie = ".\nWykonaj aktualizację struktur baz danych ponownie.";
  // Lives to the end of the function, so a hold taken here covers the checks and the renames and
  // ends on each return path.
  std::optional<FirmaNaWylacznosc> wylacznie;
  if (!wylacznieTrzymana) wylacznie.emplace(folder, "dokończenie aktualizacji struktur baz danych");
  if (wylacznie && !wylacznie->wzieta()) {
    w.komunikat =
        "Przerwana aktualizacja struktur baz danych nie może teraz zostać dokończona: firma jest "
        "otwarta na innym stanowisku.\nOtwórz firmę ponownie za chwilę ...";
    return w;
  }
  std::string blad;
  const std::vector<WpisAktualizacji> wpisy = czytajZnacznikAktualizacji(folder, blad);
  const std::string ukryty = folderTabelAktualizacji(folder);
  if (blad.empty() &&
      rodzajPlikuAktualizacji(ukryty.substr(0, ukryty.size() - 1)) == RodzajPlikuAktualizacji::Inny)
    blad = "wskazuje folder  " + std::string(kFolderAktualizacji) + " , który nie jest folderem";
  // All entries are checked before the first rename, so a refusal leaves the company's tables
  // untouched.
  for (const WpisAktualizacji& p : wpisy)
    if (blad.empty() && rodzajPlikuAktualizacji(core::resolveFile(ukryty, p.tabela)) ==
                            RodzajPlikuAktualizacji::Inny)
      blad = "wskazuje  " + p.tabela + " , który nie jest plikiem tabeli";
  if (!blad.empty()) {
    w.komunikat =
        "Plik  " + std::string(kZnacznikAktualizacji) +
        "  w folderze firmy nie jest znacznikiem aktualizacji struktur tego programu: " + blad +
        ".\nŻadna tabela nie została zmieniona; usuń go z folderu firmy" + ponownie;
    return w;
  }
  const std::string nieDokonczona =
      "Przerwanej aktualizacji struktur baz danych nie dało się dokończyć (";
  for (const WpisAktualizacji& p : wpisy) {
    const std::string cel = core::resolveFile(folder, p.tabela);
    const std::string zbudowana = core::resolveFile(ukryty, p.tabela);
    // A missing built file means either that its rename was done or that it was lost, and the size
    // decides. If the mark says 4096 and the table in place has 4096 bytes, it is skipped; with
    // 4000 it is reported as missing.
    if (rodzajPlikuAktualizacji(zbudowana) == RodzajPlikuAktualizacji::Brak) {
      bool naMiejscu = false;
      try {
        naMiejscu = rodzajPlikuAktualizacji(cel) == RodzajPlikuAktualizacji::Plik &&
                    core::fileSize(cel) == p.rozmiar;
      } catch (const std::exception&) {
        // Reported: a table not readable in place is named below as missing.
      }
      if (naMiejscu) continue;
      w.komunikat = nieDokonczona + "brak przebudowanej tabeli  " + p.tabela + " )" + ponownie;
      return w;
    }
    try {
      // Each built table was flushed before the mark that lists it was written.
      core::renameFile(zbudowana, cel);
    } catch (const std::exception&) {
      // Reported: the message below names the table. No lock stops a rename here (the company is
      // held exclusively): what fails is the folder's right or medium, which a retry alone does not
      // mend.
      w.komunikat = nieDokonczona + "przebudowana tabela  " + p.tabela +
                    "  nie mogła zająć swojego miejsca w folderze firmy; sprawdź, czy folder nie "
                    "jest tylko do odczytu i czy masz w nim prawo zapisu)" +
                    ponownie;
      return w;
    }
  }
  try {
    // Same order as in wstawPrzebudowaneTabele: the renames reach the disk before the mark is
    // removed.
    utrwalAktualizacje(zUkosnikiemAktualizacji(folder), true);
    core::removeFile(sciezkaZnacznikaAktualizacji(folder));
    utrwalAktualizacje(zUkosnikiemAktualizacji(folder), true);
  } catch (const std::exception&) {
    // Sound fallback: finished; a mark left behind only repeats renames of tables in place.
  }
  w.dokonczone = true;
  w.komunikat =
      "Przerwana aktualizacja struktur baz danych została dokończona: przebudowane tabele są na "
      "swoich miejscach.";
  return w;
}
