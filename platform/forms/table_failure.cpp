#include "platform/forms/table_failure.h"

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"

namespace ui {

std::string tableFailureText(const std::exception& failure, const std::string& fixedText) {
  if (dynamic_cast<const db::Error*>(&failure) || dynamic_cast<const core::FileError*>(&failure))
    return failureText(failure, fixedText);
  const std::string text = failure.what();
  return text.empty() ? "Nieoczekiwany błąd programu." : text;
}

void showTableFailure(const std::exception& failure, const std::string& fixedText) {
  info(tableFailureText(failure, fixedText));
}

}  // namespace ui
