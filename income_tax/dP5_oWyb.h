#pragma once
// TDeklaracja_Pit5_OknoWyboru: the taxpayer and the month or quarter of a new PIT-5
// declaration. Out on OK: `nip()`, the taxpayer's 13-character NIP, and `okres()`, the month
// or quarter of the working year or of the year before it (whose last advance falls due in
// January); PODATNIK.DBF (open) stands on the taxpayer.
#include <string>

#include "platform/core/period.h"
#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TDeklaracja_Pit5_OknoWyboru : public ui::Form {
  Q_OBJECT
 public:
  explicit TDeklaracja_Pit5_OknoWyboru(QWidget* parent = nullptr);
  QComboBox* ComboBox1 = nullptr;    // taxpayer
  QComboBox* ComboBox2 = nullptr;    // month
  QComboBox* ComboBox3 = nullptr;    // quarter
  QComboBox* ComboBoxRok = nullptr;  // the working year or the one before
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void ComboBox1Change();
  void coMaBycWidoczne(const std::string& czyLiniowy);
  void KlawZatwierdzClick();
  const std::string& nip() const { return nip_; }
  core::Period okres() const { return okres_; }

 protected:
  void formActivate() override;

 private:
  // Puts PODATNIK.DBF on the taxpayer of the box's line; false when none.
  bool znajdzPodatnika();
  void ustawOkres();
  std::string nip_;
  core::Period okres_;
};
