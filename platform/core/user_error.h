#pragma once
// A failure whose text is written for the user (in Polish): a message box shows it as it is.
// Any other exception that reaches a message box is a fault of the program, and its what()
// (an English line of a library or of the code) never reaches the user.
#include <stdexcept>

namespace core {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace core
