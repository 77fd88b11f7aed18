#pragma once
// TTabelaPrzelewu_Archiwum: the working year's transfer orders (PRZ<rok>, open with
// KONFDRUK): new orders of the four kinds, edit, repeat and delete, the overprint of the
// current order onto the bank's form and the export of a counterparty order to the account's
// bank file.
#include <QLabel>
#include <memory>

#include "platform/forms/field_link.h"
#include "platform/forms/grid_form_kit.h"

class TTabelaPrzelewu_Archiwum : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabelaPrzelewu_Archiwum(QWidget* parent = nullptr);
  ~TTabelaPrzelewu_Archiwum() override;

  QLabel* PanelPrzelewu = nullptr;

  // One handler for the four buttons of a new order, told apart by the button's name
  // ("KlawWlasny", "KlawKontrahent", "KlawPodatki", "KlawZus").
  void DefiniowanieNowegoPrzelewu(const std::string& przycisk);
  void KlawPoprawClick();
  void KlawPowtorzClick();
  void KlawPrzelewElektronicznyClick();
  // The overprint of the current order for the kinds the button prints ("P"/"K", "B", "Z").
  void KlawNadrukClick(char rodzaj);

 private:
  void pokazPrzelew();
  std::unique_ptr<ui::FieldLink> link_;
};

// The edit flow of an order kind: its form, the four tables it needs, the mode preset.
ui::EditFlow przeplywPrzelewu(char rodzaj, bool nowy);
