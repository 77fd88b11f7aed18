#pragma once
// The named labels of an information form: created once, found by name, read as text by the
// form's printout and its tests.
#include <QLabel>
#include <map>
#include <string>

#include "platform/forms/qt_text.h"

class EtykietyFormularza {
 public:
  // An amount is right-aligned in a framed box of `szerokosc` pixels.
  QLabel* nowa(const std::string& nazwa, QWidget* rodzic, bool kwota = true, int szerokosc = 86) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(ui::qs(nazwa));
    if (kwota) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setFixedWidth(szerokosc);
      l->setFrameShape(QFrame::StyledPanel);
    }
    etykiety_[nazwa] = l;
    return l;
  }
  QLabel* operator()(const std::string& nazwa) const {
    auto it = etykiety_.find(nazwa);
    return it == etykiety_.end() ? nullptr : it->second;
  }
  std::string tekst(const std::string& nazwa) const {
    const QLabel* l = (*this)(nazwa);
    return l ? ui::ss(l->text()) : std::string();
  }
  void ustaw(const std::string& nazwa, const std::string& tekst) const {
    if (QLabel* l = (*this)(nazwa)) l->setText(ui::qs(tekst));
  }

 private:
  std::map<std::string, QLabel*> etykiety_;
};

class QLineEdit;
namespace core {
class Currency;
}
// Leaving an amount box: an empty box is 0, a number with the decimal comma its value; any
// other text shows "Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...", puts the
// focus back and leaves `kwota` as it was (false).
bool wyjscieZKwoty(QLineEdit* pole, core::Currency& kwota);
