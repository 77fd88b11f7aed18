#pragma once
// TKonfiguracja_DeklaracjiPodatkowych_Przelewow: the margins with which the system prints onto
// pre-printed paper (the VAT-7 form, the transfer-order forms and, kept for the same use, the
// VAT-UE, PIT-11, PIT-40 and PIT-4R forms) and the two VAT-7 switches: the single record of
// KONFDRUK.DBF, open in bKonfigDruki. The caller shows the tabs of its menu item, posts the
// record on mrOk and cancels it otherwise.
#include <QCheckBox>
#include <QTabWidget>
#include <string>
#include <vector>

#include "platform/forms/edit_form.h"

class TKonfiguracja_DeklaracjiPodatkowych_Przelewow : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKonfiguracja_DeklaracjiPodatkowych_Przelewow(QWidget* parent = nullptr);

  QWidget* TabSheet1 = nullptr;  // "  Deklaracja   VAT-7,  VAT-7K  "
  QWidget* TabSheet2 = nullptr;  // "  Deklaracja   PIT-11,  PIT-40  "
  QWidget* TabSheet3 = nullptr;  // "  Polecenia przelewu  "
  QWidget* TabSheet4 = nullptr;  // "  Deklaracja   PIT-4R  "

  // Shows only the given tabs (in their order on the form) and makes `aktywna` current.
  void pokazZakladki(const std::vector<QWidget*>& widoczne, QWidget* aktywna);
  bool zakladkaWidoczna(QWidget* zakladka) const;
  // The margin box of a field ("PP_MarTop").
  ui::DBEdit* margines(const std::string& pole) const;

 protected:
  void formActivate() override;

 private:
  QWidget* blok(const std::string& tytul, const std::string& uwaga,
                const std::vector<std::string>& strony);
  ui::DBCheckBox* znacznik(const std::string& opis, const std::string& pole,
                           const std::string& zaznaczony, const std::string& odznaczony);
  std::vector<std::pair<std::string, ui::DBEdit*>> marginesy_;
  bool aktywowany_ = false;
};

// The range a margin may take: the printouts use it as one unsigned byte.
bool marginesPoprawny(const std::string& tekst);
inline const std::string kBladMarginesu =
    "Wartość marginesu należy wprowadzić w zakresie od 0 do 255 pikseli.  Sprawdź ...";
