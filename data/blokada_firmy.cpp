#include "data/blokada_firmy.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/dbase/table_file.h"

namespace {

// Beside the tables; a lock on it is the workstation's hold, its bytes are never read.
constexpr const char* kPlikBlokady = "FIRMA.LCK";
// The exclusive hold waits this long for a workstation that is just closing the company.
constexpr int kProby = 10;
constexpr auto kOdstep = std::chrono::milliseconds(50);

struct Trzymanie {
  std::string folder;
  int fd = -1;
};
Trzymanie trzymana;

// The folder with its slash; an empty one stays empty (the current folder), never the root.
std::string zUkosnikiemBlokadaFirmy(const std::string& folder) {
  if (!folder.empty() && folder.back() != '/') return folder + "/";
  return folder;
}

int otworzPlikBlokady(const std::string& folder) {
  return ::open((folder + kPlikBlokady).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

bool ustawBlokade(int fd, short typ) {
  return db::setLock(fd, typ, 0, 0, false);
}

}  // namespace

void trzymajFirme(const std::string& folder) {
  const std::string f = zUkosnikiemBlokadaFirmy(folder);
  if (trzymana.fd >= 0 && trzymana.folder == f) return;
  zwolnijFirme();
  const int fd = otworzPlikBlokady(f);
  if (fd < 0) return;
  // Another workstation removing leftovers at its opening holds the company alone for a
  // moment: the hold waits for it as the exclusive hold waits. While a maintenance command
  // holds it alone for longer, the company is opened without the hold.
  for (int i = 0; i < kProby && !ustawBlokade(fd, F_RDLCK); ++i)
    std::this_thread::sleep_for(kOdstep);
  trzymana = {f, fd};
}

void zwolnijFirme() {
  // Closing, not unlocking: a child process sharing the open keeps its parent's hold.
  if (trzymana.fd >= 0) ::close(trzymana.fd);
  trzymana = {};
}

FirmaNaWylacznosc::FirmaNaWylacznosc(const std::string& folder, const std::string& operacja,
                                     bool czekaj) {
  const std::string f = zUkosnikiemBlokadaFirmy(folder);
  if (trzymana.fd >= 0 && trzymana.folder == f) {
    fd_ = trzymana.fd;
  } else {
    fd_ = otworzPlikBlokady(f);
    wlasny_ = true;
  }
  // A folder without a lock file cannot be shared either: the command goes on as before.
  if (fd_ < 0) {
    wzieta_ = true;
    return;
  }
  for (int i = 0; i < (czekaj ? kProby : 1) && !wzieta_; ++i) {
    if (i > 0) std::this_thread::sleep_for(kOdstep);
    wzieta_ = ustawBlokade(fd_, F_WRLCK);
  }
  if (!wzieta_)
    komunikat_ = "Firma jest otwarta na innym stanowisku: " + operacja +
                 " wymaga wyłącznego dostępu do firmy.\n"
                 "Zamknij firmę na pozostałych stanowiskach i spróbuj ponownie.";
}

FirmaNaWylacznosc::~FirmaNaWylacznosc() {
  if (fd_ < 0) return;
  if (wlasny_)
    ::close(fd_);
  else if (wzieta_)
    ustawBlokade(fd_, F_RDLCK);
}
