/*
 * Offers the mounted volumes in an editable list, so a folder can be typed as well, and accepts a
 * choice only when a file can really be created there. KlawZatwierdzClick puts the text into the
 * shared state, probes it with folderZapisywalny and closes the form with mrOk, or shows an error
 * and stays open for another choice.
 */
#include "app/xO_sOpen.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "data/stan.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

bool folderZapisywalny(const std::string& folder) {
  // An empty path must be refused first, because QDir takes it for the current directory, which
  // exists.
  if (folder.empty() || !QDir(qs(folder)).exists()) return false;
  QTemporaryFile probny(QDir(qs(folder)).filePath(QStringLiteral("tolmar-XXXXXX.tmp")));
  // Opening creates the file on the disk, which shows more than permission flags do: a full or
  // write-protected medium can fail here too.
  return probny.open();  // removed when it goes out of scope
}

std::string komunikatBrakuNosnika(const std::string& naped) {
  return "W napędzie  " + naped +
         "  nie ma nośnika danych  lub nie ma możliwości zapisu !   Sprawdź ...";
}

TSzukaj_DyskNaped::TSzukaj_DyskNaped(QWidget* parent) : ui::Form(parent) {
  setCaption("Wybierz oznaczenie napędu :");
  auto* uklad = new QVBoxLayout(this);
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setEditable(true);
  // The current folder's volume first, then the others (removable media among them).
  const QStorageInfo biezacy(QDir::currentPath());
  DriveComboBox1->addItem(biezacy.rootPath());
  // Drives without a medium are not ready and are left out; the current volume is skipped because
  // it already stands first.
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && v.rootPath() != biezacy.rootPath())
      DriveComboBox1->addItem(v.rootPath());
  uklad->addWidget(DriveComboBox1);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
}

void TSzukaj_DyskNaped::KlawZatwierdzClick() {
  const std::string naped = ss(DriveComboBox1->currentText());
  MKsiega().napedTransmisji = naped;
  if (!folderZapisywalny(naped)) {
    ui::error(komunikatBrakuNosnika(naped));
    return;
  }
  setModalResult(ui::mrOk);
}
