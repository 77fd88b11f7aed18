#pragma once
// The confirm and cancel buttons the dialogs share: " &Zatwierdź" and " &Rezygnuj" at the
// right of a row; cancel closes with mrCancel, confirm runs the dialog's own check.
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>
#include <string>

namespace ui {

class Form;

inline const std::string kConfirmCaption = " &Zatwierdź";
inline const std::string kCancelCaption = " &Rezygnuj";

QHBoxLayout* confirmCancelRow(Form* form, QPushButton*& confirm, QPushButton*& cancel,
                              std::function<void()> onConfirm,
                              const std::string& confirmCaption = kConfirmCaption,
                              const std::string& cancelCaption = kCancelCaption);

}  // namespace ui
