/*
 * Installs Qt's Polish texts through a translator parented to the application, so it lives exactly
 * as long as the texts are needed.
 */
#include "app/tlumaczenie.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool zaladujTlumaczenieQt(QCoreApplication& aplikacja) {
  auto* tlumacz = new QTranslator(&aplikacja);
  if (!tlumacz->load(QStringLiteral("qtbase_pl"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumacz;
    return false;
  }
  QCoreApplication::installTranslator(tlumacz);
  return true;
}
