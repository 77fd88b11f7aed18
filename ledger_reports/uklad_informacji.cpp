/*
 * Lays an information printout down from top to bottom: each method places its text at the running
 * height y_ and moves it on, so the order of calls is the order on the page. The counter n_ is
 * shared by headings, captions, amounts and rules, which keeps their generated names distinct.
 */
#include "ledger_reports/uklad_informacji.h"

#include <algorithm>

namespace {

const rep::Font kTekstUkladInformacji = rep::Font::points("Arial", 9);
const rep::Font kPogrubionyUkladInformacji = rep::Font::points("Arial", 9).withBold();
const rep::Font kTytulUkladInformacji = rep::Font::points("Arial", 12).withBold();
const rep::Font kFirma = rep::Font::points("Arial", 8);
constexpr double kWiersz = 17;

}  // namespace

void UkladInformacji::firma(const std::array<std::string, 4>& linie) {
  for (int i = 0; i < 4; ++i)
    b_.addLabel("Firma" + std::to_string(i + 1), 420, y_ + 14 * i, linie[i], kFirma, 300);
  y_ += 4 * 14 + 20;
}

void UkladInformacji::tytul(const std::string& tekst) {
  b_.addLabel("Tytul", 0, y_, tekst, kTytulUkladInformacji, 718, rep::Alignment::Center);
  y_ += 34;
}

void UkladInformacji::sekcja(const std::string& tekst) {
  b_.addLabel("Sekcja" + std::to_string(++n_), lewy_, y_, tekst, kPogrubionyUkladInformacji, 600);
  y_ += kWiersz + 2;
}

void UkladInformacji::naglowki(const Komorki& k) {
  for (const auto& [x, t] : k)
    b_.addLabel("Naglowek" + std::to_string(++n_), x, y_, t, kPogrubionyUkladInformacji, szer_,
                rep::Alignment::Right);
  y_ += kWiersz;
  regula();
}

void UkladInformacji::wiersz(const std::string& podpis, const Komorki& k, bool pogrubiony) {
  const rep::Font& f = pogrubiony ? kPogrubionyUkladInformacji : kTekstUkladInformacji;
  // The caption reaches to the first amount's box.
  double szerokosc = 700 - lewy_;
  // With the left edge at 20, boxes 180 wide and the first amount at 400, the caption gets 400 +
  // 180 - 20 - 8 - 90 = 462 units. It may enter the left half of the box because amounts stand at
  // its right.
  for (const auto& [x, t] : k) szerokosc = std::min(szerokosc, x + szer_ - lewy_ - 8 - szer_ / 2);
  if (!podpis.empty())
    b_.addLabel("Podpis" + std::to_string(++n_), lewy_, y_, podpis, f, std::max(300.0, szerokosc));
  for (const auto& [x, t] : k)
    b_.addLabel("Kwota" + std::to_string(++n_), x, y_, t, f, szer_, rep::Alignment::Right);
  y_ += kWiersz;
}

void UkladInformacji::akapit(const std::string& tekst) {
  // Rows without amounts keep the full caption width, the same width the text is wrapped to here.
  for (const std::string& l : rep::wrapText(kTekstUkladInformacji, tekst, 700 - lewy_))
    wiersz(l, {});
}

void UkladInformacji::suma(const Komorki& k, const std::string& podpis) {
  regula();
  wiersz(podpis, k, true);
}

void UkladInformacji::regula() {
  b_.addShape("Regula" + std::to_string(++n_), rep::Shape::Kind::HorizontalLine, lewy_, y_ + 1,
              700 - lewy_, 1);
  y_ += 4;
}
