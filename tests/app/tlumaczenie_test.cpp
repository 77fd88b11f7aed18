// Qt's own texts in Polish once the translation is loaded.
#include "app/tlumaczenie.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

TEST(TlumaczenieQt, StandardoweTekstyPoPolsku) {
  // An assertion stops the test here, since without the Polish file the comparisons below would
  // fail too.
  ASSERT_TRUE(zaladujTlumaczenieQt(*QCoreApplication::instance()))
      << "qtbase_pl.qm missing in "
      << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
      << " (package qt6-translations-l10n)";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Wklej"));
  // The application object outlives this test, so the translators found among its children are
  // taken out again and later tests meet Qt's untranslated texts.
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
    QCoreApplication::removeTranslator(t);
}

}  // namespace
