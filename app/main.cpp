#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("System\"TOLMAR\""));
  QMainWindow window;
  window.setWindowTitle(app.applicationName());
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
