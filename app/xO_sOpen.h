#pragma once
// TSzukaj_DyskNaped: the writable drive (a mounted volume or folder) of the document
// transfer; on OK its path is in napedTransmisji.
#include <string>

#include "platform/forms/form.h"

class QComboBox;
class QPushButton;

// True when a file can be created in the folder; the probe is a fresh temporary file of a
// unique name, removed at once, so no file of the user's is touched.
bool folderZapisywalny(const std::string& folder);
std::string komunikatBrakuNosnika(const std::string& naped);

class TSzukaj_DyskNaped : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_DyskNaped(QWidget* parent = nullptr);
  QComboBox* DriveComboBox1 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void KlawZatwierdzClick();
};
