/*
 * Lays out and prints the yearly depreciation table and the internal voucher for one month.
 * drukujDInfo opens KONFIG, reads the company heading from its first row, lets a callback build
 * the report and prints it by the user's settings. Amounts pass through kwotaInformacji, so the
 * table and the voucher show them alike. naglowekFirmy is also used by the car voucher, which is
 * why it takes the data set from its caller.
 */
#include "assets/sI_dInfo.h"

#include <memory>

#include "assets/tabela_miesiecy.h"
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

const rep::Font kZwyklyDInfo = rep::Font::points("Arial", 9);
const rep::Font kGrubyDInfo = rep::Font::points("Arial", 9).withBold();
const rep::Font kTytulDInfo = rep::Font::points("Arial", 13).withBold();

// Places the heading at the left edge in rows of 16, as NAGLOWEK1 to NAGLOWEK4. The voucher does
// not use it, because its heading is inset into a frame.
void naglowekNaStronie(rep::Band& b, const std::array<std::string, 4>& naglowek) {
  for (int i = 0; i < 4; ++i)
    b.addLabel("NAGLOWEK" + std::to_string(i + 1), 0, i * 16, core::trimRight(naglowek[i]),
               kZwyklyDInfo, 340);
}

// Prints as the user's settings say with KONFIG open; the report is built by `zbuduj`.
template <class Wydruk, class Zbuduj>
void drukujDInfo(const std::string& blad, Zbuduj zbuduj) {
  db::Table& konfig = BazyKsiega->bKonfig;
  // Keeps KONFIG open for the whole function, through building and printing.
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                               "  Powtórz operację za chwilę  ..."))
    return;
  StanProgramu& stan = MKsiega();
  // A local copy of the settings goes into the print; the program state is updated only at the
  // end, if at all.
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  std::unique_ptr<Wydruk> wydruk;
  // Covers moving to the first row and reading the heading as well as the layout, so a failure in
  // any of them gives the same message and no print.
  try {
    konfig.first();
    wydruk = zbuduj(naglowekFirmy(konfig));
  } catch (const std::exception&) {
    ui::info(blad);
    return;
  }
  // The printer is remembered only when printing reports success; otherwise the stored choice
  // stays as it was.
  if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
}

}  // namespace

// The mask asks for grouped thousands and two fixed decimals, so a zero amount still prints as a
// number rather than a blank.
std::string kwotaInformacji(core::Currency kwota) {
  return core::formatFloat(",0.00", kwota);
}

// Both indexes start at 0: t[0][0] is the first column of January, and t[11][5] the last column of
// December.
std::array<std::array<std::string, 6>, 12> tekstyInformacji(const InformacjaMiesieczna& info) {
  std::array<std::array<std::string, 6>, 12> t;
  for (int m = 0; m < 12; ++m)
    for (int k = 0; k < 6; ++k) t[m][k] = kwotaInformacji(info.wartosci[m][k]);
  return t;
}

// Reads NADOKKPKW1 to NADOKKPKW4 from the current row, so the caller must have the table open and
// positioned. The texts are returned untrimmed; the layouts trim them.
std::array<std::string, 4> naglowekFirmy(db::DataSet& konfig) {
  std::array<std::string, 4> n;
  for (int i = 0; i < 4; ++i)
    n[i] = konfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).asString();
  return n;
}

TWydrukSrodkiTrwale_InformacjaRoczna::TWydrukSrodkiTrwale_InformacjaRoczna(
    const std::array<std::array<std::string, 6>, 12>& teksty,
    const std::array<std::string, 4>& naglowek, const std::string& rok) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja ŚT";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 1000);
  naglowekNaStronie(b, naglowek);
  b.addLabel("TYTUL", 0, 90, " Informacja o amortyzacji środków trwałych ", kTytulDInfo, 718,
             rep::Alignment::Center);
  b.addLabel("ROK", 0, 116, " Rok bieżący : " + rok, kGrubyDInfo, 718, rep::Alignment::Center);
  // The columns end at 96 + 6 * 103 = 714, within the width of 718. The heading row takes 56 units
  // and the twelve months 12 * 34 = 408, so a frame starting at 160 ends at 624.
  const double lewa = 96, szer = 103, gora = 160, wiersz = 34;
  // The order must match the second index of teksty, because headings and amounts meet only
  // through the column number.
  const std::vector<std::vector<std::string>> kolumny = {
      {"Środki trwałe "},
      {"Wyposażenie "},
      {"Wartości ", "niematerialne ", "i prawne "},
      {"Iwestycje ", "w obcym ", "środku trwałym "},
      {"Amortyzacja ", "zaliczona ", "miesięcznie "},
      {"Amortyzacja ", "zaliczona ", "narastająco "}};
  b.addShape({}, rep::Shape::Kind::Rectangle, 0, gora, lewa + 6 * szer, 56 + 12 * wiersz);
  for (std::size_t k = 0; k < kolumny.size(); ++k) {
    const double x = lewa + static_cast<double>(k) * szer;
    b.addShape({}, rep::Shape::Kind::VerticalLine, x, gora, 1, 56 + 12 * wiersz);
    // At most three lines of 15 units, starting 4 below the frame, end at 49 and so fit the
    // heading height of 56.
    for (std::size_t l = 0; l < kolumny[k].size(); ++l)
      b.addLabel({}, x + 2, gora + 4 + static_cast<double>(l) * 15, kolumny[k][l],
                 rep::Font::points("Arial", 8).withBold(), szer - 4, rep::Alignment::Center);
  }
  // The first month starts at 160 + 56 = 216 and the twelfth at 216 + 11 * 34 = 590.
  for (int m = 0; m < 12; ++m) {
    const double y = gora + 56 + m * wiersz;
    b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y, lewa + 6 * szer, 1);
    b.addLabel("MIESIAC" + std::to_string(m + 1), 4, y + 10, nazwaMiesiacaWiersza(m + 1),
               kZwyklyDInfo, lewa - 8);
    // Label names give the month first and the column second, both from 1: K3_5 is March, fifth
    // column.
    for (int k = 0; k < 6; ++k)
      b.addLabel("K" + std::to_string(m + 1) + "_" + std::to_string(k + 1), lewa + k * szer + 2,
                 y + 10, teksty[m][k], kZwyklyDInfo, szer - 8, rep::Alignment::Right);
  }
  b.addLabel({}, 380, gora + 56 + 12 * wiersz + 60,
             " Data i podpis osoby sporządzającej zestawienie ", rep::Font::points("Arial", 8), 330,
             rep::Alignment::Center);
  // The line lies at 680, 4 units above its caption, and moves with the table because both are
  // derived from gora and wiersz.
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 380, gora + 56 + 12 * wiersz + 56, 330, 1);
}

TWydrukSrodkiTrwale_DowodWewnetrzny::TWydrukSrodkiTrwale_DowodWewnetrzny(
    const std::array<std::string, 4>& naglowek, const std::string& dataWystawienia,
    const std::string& numer, const std::string& okres, core::Currency kwota) {
  rep::Report& r = QuickRep1;
  r.title = "Dowód wewnętrzny ŚT";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 520);
  b.addShape({}, rep::Shape::Kind::Rectangle, 0, 0, 718, 500);
  // Same label names as in naglowekNaStronie, but shifted by 10 both ways to stay clear of the
  // frame.
  for (int i = 0; i < 4; ++i)
    b.addLabel("NAGLOWEK" + std::to_string(i + 1), 10, 10 + i * 16, core::trimRight(naglowek[i]),
               kZwyklyDInfo, 340);
  b.addLabel({}, 460, 10, "Data wystawienia:", kZwyklyDInfo, 110);
  b.addLabel("DATA", 574, 10, dataWystawienia, kGrubyDInfo, 130);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, 84, 718, 1);
  b.addLabel("NUMER", 0, 104, "Dowód wewnętrzny Nr " + numer, kTytulDInfo, 718,
             rep::Alignment::Center);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, 140, 718, 1);
  b.addLabel({}, 20, 170,
             "Amortyzacja środków trwałych, wartości niematerialnych i prawnych za okres : ",
             kZwyklyDInfo, 500);
  b.addLabel("OKRES", 520, 170, okres, kGrubyDInfo, 190);
  b.addLabel({}, 20, 200,
             "na  podstawie  prowadzonej  ewidencji  środków  trwałych  podlega  zaksięgowaniu ",
             kZwyklyDInfo, 680);
  b.addLabel({}, 20, 240, "w kwocie : ", kZwyklyDInfo, 90);
  // Formatted like the cells of the yearly table, so the voucher can be compared with it digit by
  // digit.
  b.addLabel("KWOTA", 110, 240, kwotaInformacji(kwota) + " zł", kGrubyDInfo, 200);
  b.addLabel({}, 20, 270, "Słownie :  ", kZwyklyDInfo, 90);
  rep::Label& slownie =
      b.addLabel("SLOWNIE", 110, 270, kwotaSlownie("", "", kwota.toDouble()), kGrubyDInfo, 590);
  // An amount in words can be longer than the 590 units of the label, so it has to wrap; there is
  // free space below down to the signature line at 440.
  slownie.wordWrap = true;
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 400, 440, 300, 1);
  b.addLabel({}, 400, 446, " Data i podpis osoby sporządzającej dowód  ",
             rep::Font::points("Arial", 8), 300, rep::Alignment::Center);
}

void drukujInformacjeRoczna(const InformacjaMiesieczna& info) {
  // The texts are ready before KONFIG is opened. The callback refers to them by reference, which
  // works because drukujDInfo calls it before returning.
  const auto teksty = tekstyInformacji(info);
  drukujDInfo<TWydrukSrodkiTrwale_InformacjaRoczna>(
      "Błąd w przygotowaniu wydruku \"Informacja ŚT\"!",
      [&](const std::array<std::string, 4>& naglowek) {
        return std::make_unique<TWydrukSrodkiTrwale_InformacjaRoczna>(
            teksty, naglowek, MKsiega().okresRoboczy.yearText());
      });
}

void drukujDowodWewnetrzny(const InformacjaMiesieczna& info, int miesiac) {
  const StanProgramu& s = MKsiega();
  drukujDInfo<TWydrukSrodkiTrwale_DowodWewnetrzny>(
      "Błąd w przygotowaniu wydruku \"Dowód wewnętrzny ŚT\"!",
      [&](const std::array<std::string, 4>& naglowek) {
        // The issue date comes from the working period alone, while the number, the period name
        // and the amount depend on miesiac. kMiesiecznie selects the depreciation of that month,
        // not the cumulative column, so vouchers of successive months do not count the same amount
        // twice.
        return std::make_unique<TWydrukSrodkiTrwale_DowodWewnetrzny>(
            naglowek, dataDowoduAmortyzacji(s.okresRoboczy).toString(),
            numerDowoduAmortyzacji(miesiac, s.okresRoboczy.yearText()),
            nazwaMiesiaca(2, miesiac, s.okresRoboczy.yearText()),
            info.wartosc(miesiac, InformacjaMiesieczna::kMiesiecznie));
      });
}
