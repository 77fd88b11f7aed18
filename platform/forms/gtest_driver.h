#pragma once
// The test driver for GoogleTest: every unexpected form or message box fails the running
// test. Include only from test code (it needs gtest).
#include <gtest/gtest.h>

#include "platform/forms/test_driver.h"

namespace ui {

class GTestDriver : public TestDriver {
 public:
  GTestDriver() {
    failure = [](const std::string& what) { ADD_FAILURE() << what; };
  }
};

}  // namespace ui
