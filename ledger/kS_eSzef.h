#pragma once
// TSzefWlascicielPodatnik_Edycja: the edit form of one owner (PODATNIK) on five tabs: the
// identification, the income sources of the PIT-5 with the monthly shares and the tax office,
// and the ZUS settings. The opener presets the modal result 6 (new owner: the form appends the
// row with its defaults) or 7 (change of the current row), opens the ZUS code tables for the
// form and posts on 1.
#include <array>
#include <memory>
#include <vector>

#include "platform/forms/edit_form.h"
#include "platform/forms/field_link.h"

class DBListaWartosci;
class QLabel;
class QToolButton;

class TSzefWlascicielPodatnik_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TSzefWlascicielPodatnik_Edycja(QWidget* parent = nullptr);

  int trybEdycji = 0;
  ui::DBEdit* eNazwisko;
  ui::DBEdit* eUrodziny;
  QToolButton* KlawKalendarz;
  ui::DBEdit* ePesel;
  ui::DBEdit* eNip;
  ui::DBEdit* eRegon;
  ui::DBLookupComboBox* lKraj;
  // NIP and REGON boxes of businesses 1..4.
  std::array<ui::DBEdit*, 4> eNipDzialalnosci{};
  std::array<ui::DBEdit*, 4> eRegonDzialalnosci{};
  // The January share box of each income source (business 1..4, rental 1, 2).
  std::array<ui::DBEdit*, 6> eStyczen{};
  // Each source's twelve share boxes, its share-mode list and the line saying what the mode
  // makes of the boxes.
  std::array<std::array<ui::DBEdit*, 12>, 6> eUdzialy{};
  std::array<DBListaWartosci*, 6> lTrybUdzialu{};
  std::array<QLabel*, 6> opisTrybuUdzialu{};
  QPushButton* KlawSzukaj;
  ui::DBCheckBox* cbCzyWlascic;
  ui::DBEdit* eNipWlascic;
  ui::DBCheckBox* cbInneSklZus;
  // The two bases and the eight rates of individual contributions.
  std::vector<ui::DBEdit*> eSkladniki;
  ui::DBLookupComboBox* lKodTytulu1;
  ui::DBLookupComboBox* lKodTytulu2;

  // What leaving a number box does (on a wrong number: the message).
  void ePeselExit();
  void eNipExit(ui::DBEdit* box);
  void eRegonExit(ui::DBEdit* box);
  void eNipWlascicExit();
  // Leaving a January share box of source `zrodlo` (0..5).
  void eStyczenExit(int zrodlo);
  // Another share mode chosen for source `zrodlo`: the twelve shares follow it at once, and
  // the boxes take only what the mode uses (none with "K", January with "P", all with "U").
  void lTrybUdzialuChange(int zrodlo);
  void KlawKalendarzClick();
  void KlawSzukajClick();
  void cbInneSklZusClick();
  void cbCzyWlascicClick();
  void lKodTytulu2Enter();
  // The country chosen in the country list (its index).
  void lKrajChange(int index);
  // The PIT-5 page shown: the business run in this company offered, in its blank boxes, from
  // the payer record, from a partnership typed on another partner's page, or from the owner's
  // own NIP and REGON when he is the company's only owner and not a partner.
  void stronaPit5Pokazana();
  // A share typed as a partner's takes back the owner's own NIP and REGON offered as the
  // business's.
  void wycofajWlasneDaneDzialalnosci();
  QWidget* stronaPit5 = nullptr;

 protected:
  void formActivate() override;
  void formClose() override;

 private:
  void ustawSkladniki(bool wlaczone);
  void ustawNipWlasciciela();
  void ustawPolaUdzialow(int zrodlo);
  // The share modes followed, however they change (the list, the record, another row).
  std::array<std::unique_ptr<ui::FieldLink>, 6> trybUdzialu_;
  bool aktywowany_ = false;
};
