#pragma once
// The program's application object. Qt cannot carry an exception out of an event handler,
// so a failure that a handler lets out is shown as a message here and the event loop goes on.
#include <QApplication>

namespace ui {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
