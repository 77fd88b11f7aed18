#pragma once
// Conversions between the program's UTF-8 texts and Qt's strings.
#include <QString>
#include <string>

namespace ui {

inline QString qs(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline std::string ss(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace ui
