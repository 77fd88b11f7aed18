/*
 * Asks for the number of an additional payroll list and leaves the answer in `parametrOkna`, the
 * shared program state. formActivate presets "000", validate replaces it once the input is
 * accepted, and the cancel button restores it, so "000" stands for no list chosen.
 */
#include "payroll/lL_wDoda.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

// Tells two failures apart: "12a" or a lone sign clears `liczba`, while "0" or "-5" sets it and
// still returns an empty text. A valid " 7 " is trimmed, padded to three places and followed by
// the name.
std::string parametrListyDodatkowej(const std::string& numer, const std::string& nazwa,
                                    bool& liczba) {
  const std::string t = core::trim(numer);
  liczba = !t.empty();
  std::size_t i = (t.size() > 1 && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i == t.size()) liczba = false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') liczba = false;
  if (!liczba) return {};
  const long n = std::strtol(t.c_str(), nullptr, 10);
  if (n <= 0) return {};
  return dopelnijLiczbe(static_cast<int>(n), 3, "0") + nazwa;
}

TWybor_Dodatkowej_ListyPlac::TWybor_Dodatkowej_ListyPlac(QWidget* rodzic)
    : ui::EditForm({}, rodzic) {
  EditNumer = new QLineEdit(this);
  EditNumer->setMaxLength(3);
  EditNumer->setFixedWidth(60);
  addRow("Numer dodatkowej listy w ramach bieżącego miesiąca :", EditNumer);
  EditNazwa = new QLineEdit(this);
  EditNazwa->setMaxLength(20);
  LabelNazwa =
      addRow("Nazwa listy dodatkowej ( dla nowej listy, grupy pracowników ) : ", EditNazwa);
  KlawZatwierdz->setText(qs(" &Zatwierdź"));
  KlawRezygnuj->setText(qs(" &Rezygnuj"));
  connect(KlawRezygnuj, &QPushButton::clicked, this, [] { MKsiega().parametrOkna = "000"; });
  pokazNazwe(false);
  setFirstFocus(EditNumer);
  resize(620, 160);
}

// The caption and its field are switched together; the constructor starts with both hidden.
void TWybor_Dodatkowej_ListyPlac::pokazNazwe(bool tak) {
  LabelNazwa->setVisible(tak);
  EditNazwa->setVisible(tak);
}

void TWybor_Dodatkowej_ListyPlac::formActivate() {
  const StanProgramu& s = MKsiega();
  setWindowTitle(qs(" Lista płac za  " + s.okresRoboczy.monthText() + " / " +
                    s.okresRoboczy.yearText() + ".  Wprowadź warunek :"));
  MKsiega().parametrOkna = "000";
  EditNumer->setText("1");
  ui::EditForm::formActivate();
}

bool TWybor_Dodatkowej_ListyPlac::validate() {
  bool liczba = false;
  const std::string numer = ss(EditNumer->text());
  const std::string p = parametrListyDodatkowej(numer, ss(EditNazwa->text()), liczba);
  // Text that is no whole number gets a message. A number of zero or less only returns the focus
  // to the field, and `parametrOkna` stays unchanged in both cases.
  if (!liczba)
    return refuse(
        "Wprowadzony tekst  \"" + core::trim(numer) + "\"  nie jest liczbą całkowitą!  Powtórz ...",
        EditNumer);
  if (p.empty()) {
    EditNumer->setFocus();
    return false;
  }
  MKsiega().parametrOkna = p;
  return true;
}
