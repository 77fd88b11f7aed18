#pragma once
// A fallback script of the test driver: what a modal form that no rule of its class takes does
// when shown, instead of failing as unexpected (a test that opens every form of a binary).
#include <functional>

#include "platform/forms/test_driver.h"

namespace ui {

void onEveryForm(TestDriver& driver, std::function<void(Form&)> script);

}  // namespace ui
