#include "platform/forms/application.h"

#include <QKeyEvent>

#include "platform/forms/messages.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = k->modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !k->text().isEmpty()) {
      // Alt with a letter is a window's shortcut, never typed text: when no enabled button
      // takes it (a "&Zatwierdź" not yet enabled), the text box with the focus would type the
      // letter. The key goes on without its text, so form keys still see it.
      QKeyEvent bezTekstu(k->type(), k->key(), mods, k->nativeScanCode(), k->nativeVirtualKey(),
                          k->nativeModifiers(), QString(), k->isAutoRepeat(), k->count());
      runHandler([&] { handled = QApplication::notify(receiver, &bezTekstu); });
      event->setAccepted(bezTekstu.isAccepted());
      return handled;
    }
  }
  runHandler([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace ui
