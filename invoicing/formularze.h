#pragma once
// What the invoicing forms share: a modal edit form of one page with its confirm row, rows
// of a caption and a control, and buttons.
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"

namespace db {
class DataSource;
}

class QLabel;

// A push button with a caption that runs `akcja` when clicked.
QPushButton* przycisk(QWidget* rodzic, const std::string& napis, std::function<void()> akcja);

// A form of one tab page holding a grid of rows, and the row of "&Zatwierdź" / "&Rezygnuj".
class FormularzStrony : public ui::Form {
  Q_OBJECT
 public:
  FormularzStrony(const std::string& tytul, const std::string& strona, QWidget* parent = nullptr);
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QGridLayout* uklad = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // A caption and a bound one-line edit in the next row (max > 0 limits the length).
  ui::DBEdit* wiersz(const std::string& napis, db::DataSource* zrodlo, const std::string& pole,
                     int max = 0);
  // A caption and any control in the next row.
  void wiersz(const std::string& napis, QWidget* kontrolka);
  int nastepnyWiersz() const { return uklad->rowCount(); }

 protected:
  // "&Zatwierdź": closes with OK unless a check refuses (returns false).
  virtual bool zatwierdz() { return true; }
  void KlawZatwierdzClick();
};
