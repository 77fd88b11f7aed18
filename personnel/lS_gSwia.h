#pragma once
// TSwiadectwoUmowyAneksy: the HR documents of one person (LPSWIADE filtered to the person
// chosen in LPBIORCA): new documents of each kind, correction, deletion, printing or saving
// as pictures. mUmowaAneksyClick is its menu command; mWszystkieDokumentyClick prints the
// documents of all persons issued in a date range (the summary, lS_dSwia).
#include <memory>
#include <string>

#include "platform/forms/grid_form_kit.h"

class QButtonGroup;
class QPushButton;
class TOknoEdycjiDokumentu;

class TSwiadectwoUmowyAneksy : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSwiadectwoUmowyAneksy(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr,
              *BitBtn11 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
  // 0 "drukarka", 1 "plik graficzny".
  QButtonGroup* drukCzyGrafika = nullptr;

  // A new document of the kind ("UMOWA", "PIT-2", ...), as its button does.
  void nowyDokument(const std::string& rodzaj);
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawDrukClick();

 protected:
  void formActivate() override;

 private:
  bool pokazEdytor(const std::string& rodzaj, bool nowy);
};

// The editor of a kind; nullptr for none of the seven.
std::unique_ptr<TOknoEdycjiDokumentu> edytorDokumentu(const std::string& rodzaj);

void mUmowaAneksyClick();
void mWszystkieDokumentyClick(int tag);
