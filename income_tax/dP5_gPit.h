#pragma once
// TDeklaracja_Pit5_Tabela: the year's PIT-5 / PIT-5L declarations (PIT5<rok>.dBF through
// BazyRejestr->dsDekPit5) with the new declaration from the previous period, the correction,
// the deletion, the simplified printout to the printer or a picture file and the transfer order.
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/grid_form_kit.h"

class TDeklaracja_Pit5_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDeklaracja_Pit5_Tabela(QWidget* parent = nullptr);
  // Points the table back at the working year's declarations when it shows another year's.
  ~TDeklaracja_Pit5_Tabela() override;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawExit = nullptr;
  QPushButton* klawPit5_0 = nullptr;
  QPushButton* KlawPrzelew = nullptr;
  // drukCzyGrafika: "drukarka" (item 0) or "plik graficzny" (item 1).
  QRadioButton* drukarka = nullptr;
  QRadioButton* plikGraficzny = nullptr;

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPrzelewClick();
  void klawPit5_0Click();
  // The year whose PIT5<rok>.dBF the table shows.
  int rokTabeli() const { return rokTabeli_; }

 private:
  // Shows the declarations of `rok` (its table made when the company never had one); false
  // with the failure said when its table cannot be opened, the table then left as it was.
  bool pokazRok(int rok);
  int rokTabeli_ = 0;
};

inline constexpr const char* kBladWydrukuPit5 = "Błąd wydruku:  \"PIT5\"";
