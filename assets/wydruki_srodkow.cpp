/*
 * Gives the asset and car printouts their common parts: a row source with a condition, page header
 * and footer, printing by the stored settings, and text helpers. WierszeZWarunkiem moves the real
 * cursor of the data set and passes over rows that fail the condition. Its field reads go through
 * an adapter over the same data set, so they return values of the row the cursor stands on. Other
 * code that moves that cursor during a print would therefore change what is printed.
 */
#include "assets/wydruki_srodkow.h"

#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/printout.h"

// Only a reference to the data set is kept, so it must outlive this object. An empty `warunek` is
// allowed and lets every row pass.
WierszeZWarunkiem::WierszeZWarunkiem(db::DataSet& zbior, std::function<bool(db::DataSet&)> warunek)
    : zbior_(zbior), warunek_(std::move(warunek)), wiersze_(rep::rowsOf(zbior)) {}

bool WierszeZWarunkiem::pasuje() {
  return !warunek_ || warunek_(zbior_);
}

// With rows 1 to 5 of which 2 and 4 pass, this stops on 2. If no row passes, the scan runs to the
// end and eof_ is set at once.
void WierszeZWarunkiem::first() {
  zbior_.first();
  while (!zbior_.eof() && !pasuje()) zbior_.next();
  eof_ = zbior_.eof();
}

void WierszeZWarunkiem::next() {
  if (eof_) return;
  // Remembered because the search may run off the end. In the example of rows 2 and 4, a call on
  // row 4 finds nothing, sets eof_ and returns to 4, so a footer printed afterwards still reads a
  // passing row.
  const db::Bookmark ostatni = zbior_.bookmark();
  zbior_.next();
  while (!zbior_.eof() && !pasuje()) zbior_.next();
  if (zbior_.eof()) {
    // The last passing row stays current, as on a data set.
    eof_ = true;
    zbior_.gotoBookmark(ostatni);
  }
}

// Going back always clears the end mark, even when the cursor finds no earlier passing row.
void WierszeZWarunkiem::prior() {
  eof_ = false;
  const db::Bookmark tu = zbior_.bookmark();
  zbior_.prior();
  while (!zbior_.bof() && !pasuje()) zbior_.prior();
  // From row 2 in the same example the search reaches row 1, which fails, so the cursor returns to
  // row 2.
  if (!pasuje()) zbior_.gotoBookmark(tu);
}

// A flag of its own is needed, because after the last row the cursor is put back on a passing row
// while the walk is already over.
bool WierszeZWarunkiem::eof() const {
  return eof_;
}

// Without a condition the data set's own answer is enough. Otherwise it scans up to the first
// passing row and then restores the cursor, so a call in mid-walk does not lose the place; eof_ is
// not touched.
bool WierszeZWarunkiem::isEmpty() {
  if (zbior_.isEmpty()) return true;
  if (!warunek_) return false;
  const db::Bookmark tu = zbior_.bookmark();
  bool pusty = true;
  for (zbior_.first(); !zbior_.eof(); zbior_.next())
    if (pasuje()) {
      pusty = false;
      break;
    }
  zbior_.gotoBookmark(tu);
  return pusty;
}

bool WierszeZWarunkiem::hasField(const std::string& f) {
  return wiersze_->hasField(f);
}
std::string WierszeZWarunkiem::text(const std::string& f) {
  return wiersze_->text(f);
}
std::string WierszeZWarunkiem::displayText(const std::string& f) {
  return wiersze_->displayText(f);
}
double WierszeZWarunkiem::number(const std::string& f) {
  return wiersze_->number(f);
}
core::Currency WierszeZWarunkiem::currency(const std::string& f) {
  return wiersze_->currency(f);
}

rep::Band& naglowekWydrukuSrodkow(rep::Report& r, const std::string& firma,
                                  const std::string& miasto, const std::string& tytul,
                                  const std::string& dataDruku, double wysokosc) {
  const rep::Font maly = rep::Font::points("Arial", 8);
  // The printable width between the margins. Right-hand items are placed from it, so they follow
  // the paper size and orientation.
  const double szer = r.paperWidthUnits(r.page.orientation) - rep::mm(r.page.leftMargin) -
                      rep::mm(r.page.rightMargin);
  rep::Band& b = r.addBand(rep::BandType::PageHeader, wysokosc);
  b.addLabel("UZYTKOWNIK", 0, 0, " Użytkownik : " + core::trim(firma) + "  " + core::trim(miasto),
             maly, szer - 200);
  b.addLabel("DATADRUKU", szer - 190, 0, "Data druku : " + dataDruku, maly, 190,
             rep::Alignment::Right);
  b.addLabel("TYTUL", 0, 16, tytul, rep::Font::points("Arial", 10).withBold(), szer,
             rep::Alignment::Center);
  rep::SystemData& strona = b.addSystemData("STRONA", szer - 120, 18,
                                            rep::SystemData::Kind::PageNumber, "Strona: ", maly);
  // Starting at szer - 120 with this width and right alignment, the page number ends exactly at
  // the right margin.
  strona.width = 120;
  strona.alignment = rep::Alignment::Right;
  return b;
}

void stopkaWydrukuSrodkow(rep::Report& r) {
  rep::Band& s = r.addBand(rep::BandType::PageFooter, 18);
  s.addLabel({}, 0, 4, "System zarządzania \"TOLMAR\"", rep::Font::points("Arial", 7));
}

bool drukujWgUstawien(rep::Report& raport, const std::string& blad, bool dwustronnie) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  // The argument can only switch duplex off; passing true leaves the user's own setting as it is.
  if (!dwustronnie) ustawienia.duplex = false;
  const bool ok = rep::printAsSettings(raport, ustawienia, blad);
  // The printer is remembered only after a successful print, so a failed one leaves the stored
  // choice alone.
  if (ok) zapamietajDrukarke(ustawienia, stan);
  return ok;
}

std::string kwotaLubZnak(core::Currency kwota, const std::string& zero) {
  if (kwota == core::Currency{}) return zero;
  return core::formatFloat("### ### ##0.00", kwota);
}

// Draws a frame of fixed height 500 and stacks the rows from gora + 118, each by its own height.
// Two rows of 16 with gora = 0 end at 150, and the closing line, whose position is returned, lies
// at 154. For that line to stay within the frame, the row heights may add up to 378 at most.
double kopiaDokumentuSrodka(rep::Band& b, double gora, const std::array<std::string, 4>& naglowek,
                            const std::string& tytul,
                            const std::vector<WierszDokumentuSrodka>& wiersze) {
  const rep::Font zwykly = rep::Font::points("Arial", 9);
  const rep::Font gruby = rep::Font::points("Arial", 9).withBold();
  const double szer = 718;
  b.addShape({}, rep::Shape::Kind::Rectangle, 0, gora, szer, 500);
  for (int i = 0; i < 4; ++i)
    b.addLabel("NAGLOWEK" + std::to_string(i + 1), 10, gora + 8 + i * 15,
               core::trimRight(naglowek[i]), zwykly, 400);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, gora + 72, szer, 1);
  b.addLabel("NUMER", 10, gora + 82, tytul, rep::Font::points("Arial", 11).withBold(), 520);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, gora + 108, szer, 1);
  double y = gora + 118;
  int n = 0;
  for (const WierszDokumentuSrodka& w : wiersze) {
    b.addLabel({}, 10, y, w.napis, zwykly, 220);
    // Values are named W1, W2 and so on in row order, so inserting a row renames those after it.
    b.addLabel("W" + std::to_string(++n), 232, y, w.wartosc, gruby, 476);
    y += w.wysokosc;
  }
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y + 4, szer, 1);
  return y + 4;
}

// Uses the field's display form, not its raw value, and cuts blanks on the right only.
std::string tekstPola(db::DataSet& zbior, const char* pole) {
  return core::trimRight(zbior.fieldByName(pole).displayText());
}
