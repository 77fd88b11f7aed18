#pragma once
// Qt's own texts (standard buttons, context menus of edits, file and print dialogs) in Polish.
class QCoreApplication;

// Loads Qt's Polish translation (qtbase_pl.qm from Qt's translations folder, Debian package
// qt6-translations-l10n) into the application. False when it is not installed: Qt's texts
// then stay English and the program works on.
bool zaladujTlumaczenieQt(QCoreApplication& aplikacja);
