// The document editor fits a 1024 x 768 screen: shown over the work area of such a screen,
// every panel lies inside the window and nothing is squeezed below its smallest size.
#include <gtest/gtest.h>

#include <QFrame>
#include <QRect>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "ledger/eM_eMies.h"
#include "platform/forms/gtest_driver.h"

namespace {

TEST(EdytorDokumentu, MiesciSieNaEkranie1024x768) {
  probki::FirmaPrzykladowa firma("edytor-ekran");
  MKsiega().uprawnieniaOperatora = std::string(21, 'T');  // every panel shown
  BazyKsiega->bMiesiac.open();
  BazyKsiega->bMiesiac.append();
  TBazaMiesiac_Edycja e;
  // The work area of a 1024 x 768 screen less a task bar, and the window's frame and title.
  const QSize obszar(1024 - 8, 768 - 30 - 34);
  EXPECT_LE(e.minimumSizeHint().width(), obszar.width());
  EXPECT_LE(e.minimumSizeHint().height(), obszar.height());
  EXPECT_LE(e.width(), obszar.width());
  EXPECT_LE(e.height(), obszar.height());
  e.show();
  const QRect okno = e.rect();
  for (QFrame* p : {e.Panel1, e.Panel2, e.Panel3, e.Panel4, e.Panel7, e.Panel8}) {
    ASSERT_TRUE(p->isVisible());
    const QRect r(p->mapTo(&e, QPoint(0, 0)), p->size());
    EXPECT_TRUE(okno.contains(r)) << p->objectName().toStdString();
    EXPECT_GE(p->width(), p->minimumSizeHint().width());
    EXPECT_GE(p->height(), p->minimumSizeHint().height());
  }
  e.hide();
  BazyKsiega->bMiesiac.cancel();
  BazyKsiega->bMiesiac.close();
}

}  // namespace
