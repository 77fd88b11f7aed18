#include "income_tax/d11_dZes.h"

#include "platform/core/text.h"

TWydrukDekPit11_Zestawienie::TWydrukDekPit11_Zestawienie(db::DataSet& deklaracje,
                                                         const std::string& firmaDruk,
                                                         const std::string& rok) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie Pit-11, Pit-40";
  r.caption = "Zestawienie PIT-11/8B, PIT-40.";
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = 10;
  r.page.bottomMargin = 15;
  r.printIfEmpty = false;
  r.setDataSet(deklaracje);

  rep::Band& h = r.addBand(rep::BandType::PageHeader, 50);
  h.addLabel({}, 0, 0, " Użytkownik : " + firmaDruk, rep::Font::points("Arial", 8), 400);
  h.addLabel("Tytul", 0, 16, "Zestawienie informacji Pit-11, Pit-40 za " + rok + " rok.",
             rep::Font::points("Arial", 12).withBold(), 600);
  h.addSystemData("Strona", 620, 0, rep::SystemData::Kind::PageNumber,
                  "Strona:", rep::Font::points("Arial", 8));

  auto tekst = [](std::string caption, double width, std::function<std::string(rep::Rows&)> f) {
    rep::Column c = rep::textColumn(std::move(caption), width, std::move(f));
    return c;
  };
  auto pole = [](const char* p) {
    return [p](rep::Rows& w) { return core::trim(w.displayText(p)); };
  };
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{
          rep::Column::lineNumber("Lp.", 26),
          tekst("Nazwisko, imię", 150,
                [](rep::Rows& w) {
                  return core::trim(w.text("Nazwisko")) + " " + core::trim(w.text("PierwszeIm"));
                }),
          tekst("Adres", 190,
                [](rep::Rows& w) {
                  return core::trim(w.text("BiorKodPoc")) + " " + core::trim(w.text("BiorMiejsc")) +
                         ", " + core::trim(w.text("BiorcUlica")) + " " +
                         core::trim(w.text("BiorNrDomu")) + "/" + core::trim(w.text("BiorcLokal"));
                }),
          tekst("NIP", 80, pole("BiorcaNIP")), tekst("Urodzony", 64, pole("DataUrodze")),
          tekst("Symbol", 46, pole("SymbolDruk")), tekst("Od dnia", 64, pole("Od_DataPit")),
          tekst("Do dnia", 64, pole("Do_DataPit"))});
}
