#pragma once
// The confirm and cancel buttons the shell's dialogs share: " &Zatwierdź" and " &Rezygnuj"
// at the right of a row; cancel closes with mrCancel, confirm runs the dialog's check.
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

inline QHBoxLayout* klawiszeZatwierdzRezygnuj(ui::Form* form, QPushButton*& zatwierdz,
                                              QPushButton*& rezygnuj,
                                              std::function<void()> poZatwierdzeniu,
                                              const std::string& napisZatwierdz = " &Zatwierdź",
                                              const std::string& napisRezygnuj = " &Rezygnuj") {
  auto* wiersz = new QHBoxLayout;
  zatwierdz = new QPushButton(ui::qs(napisZatwierdz), form);
  zatwierdz->setIcon(ui::themeIcon(ui::icons::kOk));
  rezygnuj = new QPushButton(ui::qs(napisRezygnuj), form);
  rezygnuj->setIcon(ui::themeIcon(ui::icons::kCancel));
  wiersz->addStretch(1);
  wiersz->addWidget(zatwierdz);
  wiersz->addWidget(rezygnuj);
  QObject::connect(zatwierdz, &QPushButton::clicked, form, std::move(poZatwierdzeniu));
  QObject::connect(rezygnuj, &QPushButton::clicked, form,
                   [form] { form->setModalResult(ui::mrCancel); });
  return wiersz;
}
