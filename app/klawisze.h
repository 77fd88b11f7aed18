#pragma once
// The shell's name for the shared confirm / cancel row of platform/forms.
#include "platform/forms/confirm_row.h"

inline QHBoxLayout* klawiszeZatwierdzRezygnuj(
    ui::Form* form, QPushButton*& zatwierdz, QPushButton*& rezygnuj,
    std::function<void()> poZatwierdzeniu, const std::string& napisZatwierdz = ui::kConfirmCaption,
    const std::string& napisRezygnuj = ui::kCancelCaption) {
  return ui::confirmCancelRow(form, zatwierdz, rezygnuj, std::move(poZatwierdzeniu), napisZatwierdz,
                              napisRezygnuj);
}
