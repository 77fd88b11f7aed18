/*
 * Replaces Qt's default locale, which default-constructed QLocale objects and widgets created
 * later take.
 */
#include "platform/forms/polish_locale.h"

#include <QLocale>

namespace ui {

void usePolishLocale() {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

}  // namespace ui
