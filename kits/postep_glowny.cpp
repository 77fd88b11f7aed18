/*
 * Drives the main window's progress group for the lifetime of one object, looking the window up
 * again in each call and doing nothing when there is none.
 */
#include "kits/postep_glowny.h"

#include <QApplication>

#include "app/aMKsiega.h"
#include "platform/forms/main_window_parts.h"

namespace {
ui::ProgressGroup* grupa() {
  TMKsiega* okno = oknoGlowne();
  return okno ? okno->ProgressBar0 : nullptr;
}
}  // namespace

PostepGlowny::PostepGlowny(int maksimum, bool zTekstem) {
  if (TMKsiega* okno = oknoGlowne()) {
    okno->czyWidocznyProgressBar(true);
    // Text left by an earlier scan is cleared unless the caller wants text shown.
    if (!zTekstem) tekst("");
    ustawMaksimum(maksimum);
    okno->repaint();
  }
}

PostepGlowny::~PostepGlowny() {
  if (TMKsiega* okno = oknoGlowne()) okno->czyWidocznyProgressBar(false);
}

void PostepGlowny::ustawMaksimum(int maksimum) {
  if (ui::ProgressGroup* g = grupa()) {
    g->setMaximum(maksimum);
    g->setPosition(0);
  }
}

void PostepGlowny::krok() {
  if (ui::ProgressGroup* g = grupa()) {
    g->stepIt();
    // Lets the window repaint during the scan while clicks and keys wait, so no other command can
    // start in the middle of it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void PostepGlowny::tekst(const std::string& t) {
  if (ui::ProgressGroup* g = grupa()) g->setText(t);
}
