/*
 * Picks the wording of a table failure through failureText, and can show it in an info box.
 */
#include "platform/forms/table_failure.h"

#include "platform/forms/messages.h"

namespace ui {

std::string tableFailureText(const std::exception& failure, const std::string& fixedText) {
  return failureText(failure, fixedText);
}

void showTableFailure(const std::exception& failure, const std::string& fixedText) {
  info(tableFailureText(failure, fixedText));
}

}  // namespace ui
