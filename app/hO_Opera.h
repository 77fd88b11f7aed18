#pragma once
// TOknoEdycjiOperator: the administrator sets which operators are active, their names and
// their rights. KONFDRUK.DBF holds the active flags, OPERATOR.DBF names and rights.
#include <array>
#include <map>
#include <optional>

#include "data/otwarta_tabela.h"
#include "platform/forms/form.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class MagazynHasel;
namespace ui {
class DBCheckBox;
class DBEdit;
}  // namespace ui

class TOknoEdycjiOperator : public ui::Form {
  Q_OBJECT
 public:
  explicit TOknoEdycjiOperator(MagazynHasel& magazyn, QWidget* parent = nullptr);
  ~TOknoEdycjiOperator() override;
  QTabWidget* zakladki = nullptr;
  std::array<QCheckBox*, 16> CheckBox{};  // CheckBox1 .. CheckBox16: active flags
  std::array<ui::DBEdit*, 16> nazwiska{};
  // The check box of right k (1..20) of operator n (1..16).
  ui::DBCheckBox* prawo(int n, int k) const;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void KlawDobrzeClick();

 protected:
  void formActivate() override;
  void formClose() override;

 private:
  void zamknijTabele();
  MagazynHasel& magazyn_;
  std::map<std::pair<int, int>, ui::DBCheckBox*> prawa_;
  // KONFDRUK.DBF and OPERATOR.DBF, open while the form is shown.
  std::optional<OtwartaTabela> druk_, oper_;
};
