#pragma once
// TSprawdzNumery: the window in which a user tests a PESEL, NIP, REGON, bank sort code or
// ISBN by hand. The tests themselves are the free functions of numery.h, which the edit
// forms call without this window; the class offers them too.
#include <array>

#include "app/numery.h"
#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TSprawdzNumery : public ui::Form {
  Q_OBJECT
 public:
  explicit TSprawdzNumery(QWidget* parent = nullptr);
  static bool CheckPesel(const std::string& c) { return ::CheckPesel(c); }
  static bool CheckNIP(const std::string& c) { return ::CheckNIP(c); }
  static bool CheckREGON(const std::string& c) { return ::CheckREGON(c); }
  static bool CheckKONTO(const std::string& c) { return ::CheckKONTO(c); }
  static bool CheckISBN(const std::string& c) { return ::CheckISBN(c); }

  // Rows Pesel, NIP, Regon, Konto, ISBN: Edit1..Edit5, BitBtn1..BitBtn5, Label1, 3, 5, 7, 9.
  std::array<QLineEdit*, 5> edycje{};
  std::array<QPushButton*, 5> przyciski{};
  std::array<QLabel*, 5> wyniki{};
  QPushButton* KlawExit = nullptr;
  void sprawdz(int wiersz);

 protected:
  void formActivate() override;
};
