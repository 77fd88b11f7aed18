#include "data/odtwarzanie_w_toku.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "data/blokada_firmy.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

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

struct KopiaZnacznika {
  std::string kopia, cel;
  std::uintmax_t rozmiar = 0;
};

std::vector<KopiaZnacznika> czytajZnacznik(const std::string& folderFirmy) {
  std::vector<KopiaZnacznika> kopie;
  const std::string sciezka = sciezkaZnacznika(folderFirmy);
  if (!core::fileExists(sciezka)) return kopie;
  std::string tresc;
  try {
    tresc = core::readFile(sciezka);
  } catch (const std::exception&) {
    return kopie;
  }
  for (const std::string& wiersz : core::split(tresc, '\n')) {
    const auto pola = core::split(wiersz, '\t');
    if (pola.size() != 3) continue;
    kopie.push_back({odczytSciezki(folderFirmy, pola[0]), odczytSciezki(folderFirmy, pola[1]),
                     std::strtoull(pola[2].c_str(), nullptr, 10)});
  }
  return kopie;
}

}  // namespace

KopieOdtwarzania kopieZnacznikaOdtwarzania(const std::string& folderFirmy) {
  KopieOdtwarzania kopie;
  for (const KopiaZnacznika& k : czytajZnacznik(folderFirmy)) kopie.emplace_back(k.kopia, k.cel);
  return kopie;
}

DokonczenieOdtwarzania dokonczOdtwarzanie(const std::string& folderFirmy) {
  DokonczenieOdtwarzania w;
  if (!core::fileExists(sciezkaZnacznika(folderFirmy))) return w;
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
  const std::vector<KopiaZnacznika> kopie = czytajZnacznik(folderFirmy);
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
      }
      if (naMiejscu) continue;
      w.komunikat = mieszane + " (brak kopii pliku  " + core::fileNameOf(cel) + " )" + ponownie;
      return w;
    }
    try {
      core::renameFile(kopia, cel);
    } catch (const std::exception&) {
      w.komunikat =
          mieszane + " (plik  " + core::fileNameOf(cel) + "  jest niedostępny)" + ponownie;
      return w;
    }
    if (core::folderOf(cel) != core::folderOf(sciezkaZnacznika(folderFirmy)))
      utrwalFolder(core::folderOf(cel));
  }
  try {
    usunZnacznikOdtwarzania(folderFirmy);
  } catch (const std::exception&) {
    // Finished: a mark left behind only repeats the renames of copies that are gone.
  }
  w.dokonczone = true;
  w.komunikat =
      "Przerwane odtwarzanie danych firmy z archiwum zostało dokończone: wszystkie tabele z "
      "archiwum są na swoich miejscach.";
  return w;
}
