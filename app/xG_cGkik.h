#pragma once
// TKolkoKrzyzyk: the five-in-a-row game window, 361 board buttons over GraPiecWRzedzie.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "app/gra_piec.h"
#include "platform/forms/form.h"

class TKolkoKrzyzyk : public ui::Form {
  Q_OBJECT
 public:
  explicit TKolkoKrzyzyk(QWidget* parent = nullptr);

  void nowaGraClick();
  // A click on the board button named "S" + row + "B" + column.
  void WybranoPrzycisk(QToolButton* przycisk);
  QToolButton* przyciskPola(int x, int y) const {
    return pola_[std::size_t(y - 1)][std::size_t(x - 1)];
  }
  const GraPiecWRzedzie& gra() const { return gra_; }

  QLabel* Label2;
  QPushButton* KlawZatwierdz;
  QPushButton* SpeedButton1;

 protected:
  void formActivate() override;
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  void PrzyciskCaption(int x, int y, const QColor& kolor, const QString& tekst);
  void pokazPlansze();

  GraPiecWRzedzie gra_;
  std::array<std::array<QToolButton*, GraPiecWRzedzie::kRozmiar>, GraPiecWRzedzie::kRozmiar>
      pola_{};
  bool siatka_ = false;
};
