#pragma once
// TOProgramie: the About window, and TStartEkran, the elliptic start picture.
#include "platform/forms/form.h"
#include "platform/forms/main_window_parts.h"

class TOProgramie : public ui::Form {
  Q_OBJECT
 public:
  explicit TOProgramie(QWidget* parent = nullptr);
};

class TStartEkran : public ui::StartPicture {
  Q_OBJECT
 public:
  explicit TStartEkran(QWidget* parent = nullptr);

 protected:
  // 520 x 241 pixels showing as the ellipse inscribed in (2, 2) .. (518, 238).
  void resizeEvent(QResizeEvent* event) override;
};
