#pragma once
// TKopiujFirme_DyskNaped: one company's tables with the month and year tables of one year
// copied between its folder and a folder on another drive (a folder the user picks). The
// direction comes from wartoscPrzekazana: 1 send a client firm, 2 fetch it, 3 external
// archive, 4 external restore.
#include <string>

#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The client firm's folder on the program's side and on the medium side (`naped`), from its
// PathBiuro as biuro::sciezkaFirmy reads it ("" when the row names no safe folder); the copy
// of a single company on the medium.
std::string folderSerwera(const std::string& pathBiuro);
std::string folderNosnika(const std::string& naped, const std::string& pathBiuro);
inline const char* const kKopiaSystemu = "Kopia SYSTEM TOLMAR";

class TKopiujFirme_DyskNaped : public ui::Form {
  Q_OBJECT
 public:
  explicit TKopiujFirme_DyskNaped(QWidget* parent = nullptr);
  QLineEdit* Edit1 = nullptr;
  QComboBox* DriveComboBox1 = nullptr;
  QPushButton* KlawFolder = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* SpeedButton1 = nullptr;

  // Fills the form from the direction and the working year (as it is shown).
  void wypelnij();
  void DriveComboBox1Change();
  void KlawZatwierdzClick();
  int kierunek() const { return kierunek_; }

 protected:
  void formShow() override;

 private:
  std::string naped() const;
  int kierunek_ = 3;
  std::string pathBiuro_;
};
