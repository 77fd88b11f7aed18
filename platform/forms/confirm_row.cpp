/*
 * Builds a row of two buttons pushed to the right by a stretch and wires their clicks. The form
 * owns the buttons, but the row has no parent yet, so the caller must put it into a layout.
 */
#include "platform/forms/confirm_row.h"

#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace ui {

QHBoxLayout* confirmCancelRow(Form* form, QPushButton*& confirm, QPushButton*& cancel,
                              std::function<void()> onConfirm, const std::string& confirmCaption,
                              const std::string& cancelCaption) {
  auto* row = new QHBoxLayout;
  confirm = new QPushButton(qs(confirmCaption), form);
  confirm->setIcon(themeIcon(icons::kOk));
  cancel = new QPushButton(qs(cancelCaption), form);
  cancel->setIcon(themeIcon(icons::kCancel));
  row->addStretch(1);
  row->addWidget(confirm);
  row->addWidget(cancel);
  // The handler is moved into the connection, which ends with the form.
  QObject::connect(confirm, &QPushButton::clicked, form,
                   [onConfirm = std::move(onConfirm)] { runHandler(onConfirm); });
  QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->setModalResult(mrCancel); });
  return row;
}

}  // namespace ui
