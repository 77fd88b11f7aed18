#include "platform/forms/application.h"

#include "platform/forms/messages.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  runHandler([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace ui
