// The focus rules of the form kit hold in every form this folder registered for screenshots.
#include <gtest/gtest.h>

#include "platform/forms/gtest_form_rules.h"

namespace zasady_fokusu_test {

namespace {

TEST(FormKit, FocusRulesHoldInEveryRegisteredForm) {
  EXPECT_GE(ui::expectKitFocusRules(), 0);
}

}  // namespace

}  // namespace zasady_fokusu_test
