/*
 * Builds the header band of a payment printout: the report kit lays out its page frame with the
 * company lines and print date, and the title is then added as a centred line of its own at the
 * bottom of that band.
 */
#include "kits/naglowek_wydruku.h"

#include "platform/reports/columns.h"
#include "platform/reports/page.h"

rep::Band& naglowekWydrukuPlatnosci(rep::Report& r, const std::string& firma,
                                    const std::string& miasto, const std::string& tytul,
                                    const std::string& dataDruku) {
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + firma, miasto};
  ramka.printDate = dataDruku;
  ramka.pageOfCount = false;
  rep::Band& b = rep::addPageFrame(r, ramka);
  const double szerokosc = r.paperWidthUnits(r.page.orientation) - rep::mm(r.page.leftMargin) -
                           rep::mm(r.page.rightMargin);
  // The title starts 4 units above the frame's bottom edge, and the band is then resized to end 6
  // units below the title's line.
  const double gora = b.height - 4;
  b.addLabel("TYTUL", 0, gora, tytul, ramka.titleFont, szerokosc, rep::Alignment::Center);
  b.height = gora + rep::lineHeight(ramka.titleFont) + 6;
  return b;
}
