/*
 * Lays out and prints the three documents of the car settlement. Each drukuj... function passes a
 * builder to the drukuj template, which opens KONFIG, runs the builder and sends the finished
 * report to drukujWgUstawien. The report classes only place labels and lines at fixed coordinates;
 * amounts come ready from RozliczenieMiesiecy or as finished texts. The vehicle data is read from
 * the current row of bPojazd, so the cursor has to stand on the settled car.
 */
#include "assets/sI_dAuto.h"

#include <memory>

#include "assets/sI_dInfo.h"
#include "assets/wydruki_aut.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

const rep::Font kZwykly = rep::Font::points("Arial", 9);
const rep::Font kGruby = rep::Font::points("Arial", 9).withBold();
const rep::Font kTytul = rep::Font::points("Arial", 12).withBold();

// Draws the signature line at height gora with the caption 4 units below. It spans 440 to 710,
// inside the 718 units used as the page width.
void podpis(rep::Band& b, double gora, const std::string& tekst) {
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 440, gora, 270, 1);
  b.addLabel({}, 440, gora + 4, tekst, rep::Font::points("Arial", 7), 270, rep::Alignment::Center);
}

// Opens KONFIG for the print, builds the report and prints it as the settings say.
template <class R, class F>
void drukuj(const std::string& blad, F buduj) {
  db::Table& konfig = BazyKsiega->bKonfig;
  // Holds KONFIG open until the function returns, so it is still open during the preview or print
  // at the end.
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                               "  Powtórz operację za chwilę  ..."))
    return;
  // Builders read the current row, so the cursor is put on the first one before they run.
  konfig.first();
  std::unique_ptr<R> raport;
  // Only building is guarded here: a missing field, for example, ends in the fixed message and
  // nothing is printed. Printing gets the same message text as an argument.
  try {
    raport = buduj(konfig);
  } catch (const std::exception&) {
    ui::info(blad);
    return;
  }
  drukujWgUstawien(raport->QuickRep1, blad);
}

}  // namespace

TWydrukAutoInformacja::TWydrukAutoInformacja(
    const std::array<std::array<std::string, 6>, 12>& teksty, db::DataSet& pojazd,
    const std::string& rok) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 900);
  // blokPojazdu returns the height where its block ends, and everything below is placed relative
  // to it, so a taller block pushes the table down.
  double y = blokPojazdu(b, 0, pojazd) + 20;
  b.addLabel({}, 0, y,
             " Informacja o kosztach eksploatacji pojazdu używanego w działalności gospodarczej ",
             kTytul, 718, rep::Alignment::Center);
  b.addLabel({}, 0, y + 26, " Rok bieżący : " + rok, kGruby, 718, rep::Alignment::Center);
  y += 64;
  // Three caption lines for each column, with an empty string where fewer are needed. The order
  // must match the second index of teksty, since headings and amounts are paired by position
  // alone.
  const char* const naglowki[6][3] = {
      {"Wartość  ", "przejazdów ", "miesięcznie "}, {"Wartość  ", "przejazdów ", "narastająco "},
      {"Kwota wydatków ", "miesięcznie ", ""},      {"Kwota wydatków ", "narastająco ", ""},
      {"Koszty ", "zaliczone ", "miesięcznie "},    {"Koszty ", "zaliczone ", "narastająco "}};
  // Six columns of 104 starting at 90 end at 714, just inside the width of 718; widening a column
  // pushes the last one off the page.
  const double lewa = 90, szer = 104;
  for (int k = 0; k < 6; ++k)
    for (int w = 0; w < 3; ++w)
      b.addLabel({}, lewa + k * szer, y + w * 13, naglowki[k][w], rep::Font::points("Arial", 8),
                 szer - 4, rep::Alignment::Center);
  y += 46;
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y - 4, 718, 1);
  // The month index runs from 0 in teksty, while nazwaMiesiacaWiersza takes 1 to 12, hence the
  // added one.
  for (int m = 0; m < 12; ++m) {
    b.addLabel({}, 0, y + m * 22, nazwaMiesiacaWiersza(m + 1), kZwykly, 88);
    // Columns 4 and 5, the costs counted for the month and cumulatively, are set in bold.
    for (int k = 0; k < 6; ++k)
      b.addLabel({}, lewa + k * szer, y + m * 22, teksty[m][k], k >= 4 ? kGruby : kZwykly, szer - 4,
                 rep::Alignment::Right);
  }
  // Twelve rows of 22 take 264 units; the signature goes 70 below them.
  podpis(b, y + 12 * 22 + 70, " Data i podpis osoby sporządzającej zestawienie ");
}

// Takes the month as 1 to 12. The cumulative arrays are read at m and m - 1, so they need elements
// 0 to 12, with element 0 as the state before January. For March, m = 3, position 2 reads element
// 2 and position 3 reads element 3. Nothing is added or subtracted here: the sum promised in
// position 3 and the amount in position 7 must already agree in the data.
std::array<std::pair<std::string, core::Currency>, 7> pozycjeRozliczenia(
    const RozliczenieMiesiecy& r, int m) {
  return {
      {{"1. Kwota wydatków faktycznie poniesionych w bieżącym miesiącu : ", r.koszty[m]},
       {"2. Kwota wydatków faktycznie poniesionych w poprzednich miesiącach : ",
        r.kosztyNarastajaco[m - 1]},
       {"3. Kwota wydatków poniesionych od początku roku (poz.1 + poz.2) : ",
        r.kosztyNarastajaco[m]},
       {"4. Kwota wynikająca z ewidencji przebiegu od początku roku : ", r.przejazdyNarastajaco[m]},
       {"5. Limit wydatków jakie mogą być zaliczone w ciężar kosztów od początku roku : ",
        r.zaliczoneNarastajaco[m]},
       {"6. Kwota wydatków zaliczonych w ciężar kosztów w poprzednich miesiącach : ",
        r.zaliczoneNarastajaco[m - 1]},
       {"7. Kwota wydatków do zaliczenia w ciężar kosztów bieżącego miesiąca : ", r.zaliczone[m]}}};
}

TWydrukAutoRozliczenie::TWydrukAutoRozliczenie(const RozliczenieMiesiecy& r, int miesiac,
                                               db::DataSet& pojazd, const std::string& rok) {
  rep::Report& q = QuickRep1;
  q.title = "Rozliczenie pojazdu";
  q.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = q.addBand(rep::BandType::Title, 700);
  double y = blokPojazdu(b, 0, pojazd) + 20;
  b.addLabel({}, 0, y,
             " Rozliczenie kosztów eksploatacji pojazdu używanego do działalności gospodarczej ",
             kTytul, 718, rep::Alignment::Center);
  b.addLabel({}, 0, y + 26, " Miesiąc bieżący : " + nazwaMiesiaca(2, miesiac, rok), kGruby, 718,
             rep::Alignment::Center);
  y += 70;
  // Counts rows for both the height and the label names, which run from POZ1 to POZ7.
  int i = 0;
  for (const auto& [tekst, kwota] : pozycjeRozliczenia(r, miesiac)) {
    b.addLabel({}, 0, y + i * 30, tekst, kZwykly, 580);
    b.addLabel("POZ" + std::to_string(i + 1), 584, y + i * 30, kwota.toString(), kGruby, 130,
               rep::Alignment::Right);
    ++i;
  }
  // The 7 repeats the number of positions; adding one to pozycjeRozliczenia means changing it here
  // too, or the signature moves closer to the last row.
  podpis(b, y + 7 * 30 + 70, " Data i podpis osoby sporządzającej zestawienie ");
}

// Builds the voucher inside a frame with fixed positions. It places the owner and vehicle data
// itself instead of calling blokPojazdu, so nothing below shifts with the content.
TWydrukAutoDowod::TWydrukAutoDowod(const std::array<std::string, 4>& naglowek,
                                   const std::string& dataWystawienia, const std::string& numer,
                                   const std::string& okres, core::Currency kwota,
                                   db::DataSet& pojazd) {
  rep::Report& r = QuickRep1;
  r.title = "Dowód wewnętrzny";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 560);
  b.addShape({}, rep::Shape::Kind::Rectangle, 0, 0, 718, 540);
  // Padding at the end of the company's heading lines is cut off before they are placed.
  for (int i = 0; i < 4; ++i)
    b.addLabel({}, 10, 10 + i * 16, core::trimRight(naglowek[i]), kZwykly, 340);
  b.addLabel({}, 460, 10, "Data wystawienia:", kZwykly, 110);
  b.addLabel("DATA", 574, 10, dataWystawienia, kGruby, 130);
  b.addLabel({}, 10, 90, "Właściciel : " + tekstPola(pojazd, "WLASCICIEL"), kGruby, 440);
  b.addLabel({}, 10, 106, tekstPola(pojazd, "ADRESWLASC"), kZwykly, 440);
  b.addLabel({}, 460, 90, "Nr rejestracyjny pojazdu: " + tekstPola(pojazd, "P_NUMER"), kZwykly,
             250);
  b.addLabel({}, 460, 106, "Pojemność silnika: " + tekstPola(pojazd, "POJEMNOSC") + " cm³", kZwykly,
             250);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, 130, 718, 1);
  b.addLabel("NUMER", 0, 150, "Dowód wewnętrzny Nr " + numer, kTytul, 718, rep::Alignment::Center);
  b.addLabel({}, 20, 200, "Koszty eksploatacji pojazdu za okres :", kZwykly, 260);
  b.addLabel("OKRES", 284, 200, okres, kGruby, 300);
  b.addLabel({}, 20, 226,
             "na podstawie prowadzonej ewidencji przebiegu pojazdu i kosztów jego eksploatacji "
             "podlegają zaksięgowaniu ",
             kZwykly, 690);
  b.addLabel({}, 20, 262, "w kwocie : ", kZwykly, 80);
  b.addLabel("KWOTA", 104, 262, kwota.toString(), kGruby, 200);
  b.addLabel({}, 20, 290, "Słownie :  ", kZwykly, 80);
  // The words are made from the same amount as the digits above, so the two cannot come from
  // different months.
  b.addLabel("SLOWNIE", 104, 290, kwotaSlownie("", "", kwota.toDouble()), kZwykly, 600);
  podpis(b, 480, " Data i podpis osoby sporządzającej dowód  ");
}

void drukujInformacjeAuta(const std::array<std::array<std::string, 6>, 12>& teksty) {
  // The builder ignores the KONFIG row, because this page has no company heading. Capturing by
  // reference is sound, as drukuj runs the builder before it returns.
  drukuj<TWydrukAutoInformacja>("Błąd w przygotowaniu wydruku \"Informacja\"!", [&](db::DataSet&) {
    return std::make_unique<TWydrukAutoInformacja>(teksty, BazyAuto->bPojazd,
                                                   MKsiega().okresRoboczy.yearText());
  });
}

void drukujRozliczenieAuta(const RozliczenieMiesiecy& r, int miesiac) {
  drukuj<TWydrukAutoRozliczenie>(
      "Błąd w przygotowaniu wydruku \"Rozliczenie pojazdu\"!", [&](db::DataSet&) {
        // The month is passed on unchanged, so the 1 to 12 range required by pozycjeRozliczenia
        // applies to the caller.
        return std::make_unique<TWydrukAutoRozliczenie>(r, miesiac, BazyAuto->bPojazd,
                                                        MKsiega().okresRoboczy.yearText());
      });
}

void drukujDowodAuta(const RozliczenieMiesiecy& r, int miesiac) {
  const StanProgramu& s = MKsiega();
  drukuj<TWydrukAutoDowod>(
      "Błąd w przygotowaniu wydruku \"Dowód wewnętrzny\"!", [&](db::DataSet& konfig) {
        // The date follows the working period, while number, period name and amount follow the
        // chosen month, so the date does not depend on miesiac. The amount is zaliczone[miesiac],
        // the same figure as position 7 of the settlement. The number also takes parametrOkna,
        // which must still hold the value set for this car.
        return std::make_unique<TWydrukAutoDowod>(
            naglowekFirmy(konfig), dataDowoduAmortyzacji(s.okresRoboczy).toString(),
            numerDowoduPojazdu(miesiac, s.parametrOkna),
            nazwaMiesiaca(2, miesiac, s.okresRoboczy.yearText()), r.zaliczone[miesiac],
            BazyAuto->bPojazd);
      });
}
