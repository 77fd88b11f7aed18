// The power-failure model of model_zasilania.h: the flushes of this test program pass through
// it on their way to the system.
#include "model_zasilania.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/files.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// A model of the disk after a power failure, kept on the disk so that a child process writes
// it: of each file of the company folder the content it had at its last flush (by its inode,
// whatever name it had then), and of the folder the names (with their inodes) it had at its
// last flush; nothing written after. After every flush the folder the disk would hold at that
// moment is kept whole as one cut ("ciecie-N/").
std::string obserwowany;  // the company folder (its real path), empty when none
std::string dysk;         // where the model is kept

std::map<std::string, std::string> nazwyNaDysku() {
  std::map<std::string, std::string> nazwy;
  std::ifstream plik(dysk + "/nazwy");
  std::string nazwa, inode;
  while (std::getline(plik, nazwa, '\t') && std::getline(plik, inode)) nazwy[nazwa] = inode;
  return nazwy;
}

void zapiszNazwy() {
  std::ofstream plik(dysk + "/nazwy.nowe");
  for (const auto& e : fs::directory_iterator(obserwowany)) {
    struct stat st;
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
      plik << e.path().filename().string() << '\t' << st.st_ino << '\n';
  }
  plik.close();
  fs::rename(dysk + "/nazwy.nowe", dysk + "/nazwy");
}

void zapiszTresc(const std::string& inode, const std::string& bajty) {
  std::ofstream(dysk + "/i" + inode, std::ios::binary)
      .write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// The folder as the disk holds it now: each name with its content at its last flush (a name
// whose content never reached the disk is an empty file).
void zapiszCiecie() {
  int n = 0;
  while (fs::exists(dysk + "/ciecie-" + std::to_string(n))) ++n;
  const std::string ciecie = dysk + "/ciecie-" + std::to_string(n) + "/";
  fs::create_directory(ciecie);
  for (const auto& [nazwa, inode] : nazwyNaDysku()) {
    const std::string tresc = dysk + "/i" + inode;
    if (fs::exists(tresc))
      fs::copy_file(tresc, ciecie + nazwa);
    else
      std::ofstream{ciecie + nazwa};
  }
}

void utrwaloneWModelu(int fd) {
  if (obserwowany.empty()) return;
  char link[4096];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(self.c_str(), link, sizeof link);
  if (n <= 0) return;
  const std::string sciezka(link, static_cast<size_t>(n));
  struct stat st;
  if (fstat(fd, &st) != 0) return;
  if (sciezka == obserwowany) {
    zapiszNazwy();
  } else if (fs::path(sciezka).parent_path() == fs::path(obserwowany) && S_ISREG(st.st_mode)) {
    std::string bajty(static_cast<size_t>(st.st_size), '\0');
    if (pread(fd, bajty.data(), bajty.size(), 0) != static_cast<ssize_t>(bajty.size())) return;
    zapiszTresc(std::to_string(st.st_ino), bajty);
  } else {
    return;
  }
  zapiszCiecie();
}

}  // namespace

void zacznijModelZasilania(const std::string& folder, const std::string& miejsce) {
  obserwowany = fs::canonical(folder).string();
  dysk = miejsce;
  for (const auto& e : fs::directory_iterator(obserwowany)) {
    struct stat st;
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
      zapiszTresc(std::to_string(st.st_ino), core::readFile(e.path().string()));
  }
  zapiszNazwy();
}

void zakonczModelZasilania() {
  obserwowany.clear();
}

}  // namespace testy

extern "C" int fdatasync(int fd) {
  testy::utrwaloneWModelu(fd);
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
  testy::utrwaloneWModelu(fd);
  return static_cast<int>(syscall(SYS_fsync, fd));
}
