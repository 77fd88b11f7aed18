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
};

inline constexpr const char* kBladWydrukuPit5 = "Błąd wydruku:  \"PIT5\"";
