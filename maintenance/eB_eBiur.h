#pragma once
// TTabelaKlientowBiura_Edycja: registers a new client firm (its folder, its BIURO row and its
// KONFIG.DBF) or changes a firm's names and, for the administrator, who sees it. In the
// single-company installation it serves once, for the first installation.
#include <array>
#include <string>

#include "platform/forms/edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class TTabelaKlientowBiura_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  // `nowy`: a new firm; otherwise the current row of BIURO.DBF.
  explicit TTabelaKlientowBiura_Edycja(bool nowy, QWidget* parent = nullptr);
  bool nowy() const { return nowy_; }

  QWidget* Panel4 = nullptr;
  QLineEdit* Edit1 = nullptr;
  std::array<QLineEdit*, 4> nazwy{};  // Edit2 .. Edit5
  QWidget* Panel7 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QWidget* Panel8 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  std::array<QLineEdit*, 4> E{};  // E1 .. E4

 protected:
  void formShow() override;
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  bool KlawDobrzeClick();
  bool nowy_;
};
