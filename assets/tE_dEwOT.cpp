#include "assets/tE_dEwOT.h"

#include <memory>

#include "assets/sI_dInfo.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

std::string pole(db::DataSet& s, const char* nazwa) {
  return core::trimRight(s.fieldByName(nazwa).displayText());
}

// One framed copy at `gora`.
void kopia(rep::Band& b, double gora, db::DataSet& s, const std::array<std::string, 4>& naglowek) {
  const rep::Font zwykly = rep::Font::points("Arial", 9);
  const rep::Font gruby = rep::Font::points("Arial", 9).withBold();
  const double szer = 718;
  b.addShape({}, rep::Shape::Kind::Rectangle, 0, gora, szer, 500);
  for (int i = 0; i < 4; ++i)
    b.addLabel("NAGLOWEK" + std::to_string(i + 1), 10, gora + 8 + i * 15,
               core::trimRight(naglowek[i]), zwykly, 400);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, gora + 72, szer, 1);
  b.addLabel("NUMER", 10, gora + 82, "PRZYJĘCIE ŚRODKA TRWAŁEGO nr : " + pole(s, "DokPrzyjec"),
             rep::Font::points("Arial", 11).withBold(), 520);
  b.addLabel("DATA", 540, gora + 84, "data :  " + pole(s, "DatPrzyjec"), gruby, 170);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, gora + 108, szer, 1);
  const std::pair<const char*, std::string> wiersze[] = {
      {" Nazwa : ", pole(s, "Nazwa_Sro")},
      {" Numer KŚT : ", pole(s, "Numer_KST")},
      {" Charakterystyka : ", pole(s, "NrEwidency")},
      {"", pole(s, "NrSeryjny")},
      {" Dostawca : ", pole(s, "Kontrahent")},
      {"", pole(s, "Adres")},
      {" Dowód dostawy (nr i data) : ", pole(s, "DokNabycia") + "   " + pole(s, "DatNabycia")},
      {" Wartość nabycia : ",
       core::trim(core::formatFloat("### ### ##0.00", s.fieldByName("WartoscAmo").asCurrency())) +
           " zł "},
      {" Miejsce użytkowania (użytkownik) : ", pole(s, "Uzytkownik")},
      {"", pole(s, "Lokalizaca")}};
  double y = gora + 118;
  int n = 0;
  for (const auto& [napis, wartosc] : wiersze) {
    b.addLabel({}, 10, y, napis, zwykly, 220);
    b.addLabel("W" + std::to_string(++n), 232, y, wartosc, gruby, 476);
    y += 22;
  }
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y + 4, szer, 1);
  b.addLabel({}, 10, y + 12, " Uwagi i podpisy : ", zwykly, 300);
}

}  // namespace

TEwidencjaSrodkowTrwalych_OTWydruk::TEwidencjaSrodkowTrwalych_OTWydruk(
    db::DataSet& srodek, const std::array<std::string, 4>& naglowek) {
  rep::Report& r = QuickRep1;
  r.title = "OT";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 1030);
  kopia(b, 0, srodek, naglowek);
  kopia(b, 525, srodek, naglowek);
}

void drukujDokumentOT() {
  if (!ui::askYes("Czy wydrukować \"Przyjęcie Środka Trwałego OT\" ?", ui::mrNo)) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  const std::string blad = "Błąd w przygotowaniu wydruku \"OT\"!";
  try {
    konfig.first();
    TEwidencjaSrodkowTrwalych_OTWydruk w(BazySrodki->bSrTrEwidencja, naglowekFirmy(konfig));
    drukujWgUstawien(w.QuickRep1, blad, false);
  } catch (const std::exception&) {
    ui::info(blad);
  }
}
