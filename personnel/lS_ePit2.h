#pragma once
// TOknoEdycjiOswiadczeniePit2 (and, in lS_ePt12, the PIT-12 editor built on the same rows):
// the taxpayer's identification and address, the payer; the PESEL box, when left, checks
// the number and sets the birth date coded in it.
#include "personnel/lS_eDoku.h"

class TOknoEdycjiOswiadczenia : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  TOknoEdycjiOswiadczenia(bool pit12, QWidget* rodzic);
  // The check made when the focus leaves the PESEL box; false after the message.
  bool sprawdzPesel();

 protected:
  void wypelnijNowy(db::Table& dokument) override;
  bool validate() override;

 private:
  void kwotaZl(const std::string& pole);
  bool pit12_;
};

class TOknoEdycjiOswiadczeniePit2 : public TOknoEdycjiOswiadczenia {
  Q_OBJECT
 public:
  explicit TOknoEdycjiOswiadczeniePit2(QWidget* rodzic = nullptr)
      : TOknoEdycjiOswiadczenia(false, rodzic) {}
};
