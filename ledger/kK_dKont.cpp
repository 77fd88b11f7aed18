#include "ledger/kK_dKont.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printing.h"

namespace {

rep::Font czcionka(double rozmiar, bool pogrubiona = false) {
  rep::Font f = rep::Font::points("Arial", rozmiar);
  f.bold = pogrubiona;
  return f;
}

// Columns of the line, in millimetres from the left margin.
constexpr double kLp = 0, kSkrot = 12, kNazwa = 45, kAdres = 150, kNip = 245, kKoniec = 277;

}  // namespace

TKontrahent_Wydruk::TKontrahent_Wydruk(db::DataSet& kontrahenci, const std::string& firmaDruk,
                                       const std::string& miastoDruk,
                                       const std::string& dataWydruku) {
  using rep::mm;
  rep::Report& r = QuickRep1;
  r.title = "Wydruk katalogu kontrahentów.";
  r.page.orientation = rep::Orientation::Landscape;
  r.printDate = dataWydruku;
  r.setDataSet(kontrahenci);

  rep::Band& naglowek = r.addBand(rep::BandType::PageHeader, mm(24));
  naglowek.addLabel("QRLabelTytul", 0, 0, "Wydruk katalogu kontrahentów", czcionka(12, true));
  naglowek.addLabel("QRLabelUzytkownik", 0, mm(7), " Użytkownik : " + firmaDruk + "  " + miastoDruk,
                    czcionka(9));
  naglowek.addSystemData("QRSysDataData", mm(200), 0, rep::SystemData::Kind::Date, "", czcionka(9));
  naglowek.addSystemData("QRSysDataStrona", mm(240), 0, rep::SystemData::Kind::PageNumber,
                         "Strona: ", czcionka(9));
  const rep::Font kolumna = czcionka(9, true);
  naglowek.addLabel("QRLabelKontrahent", mm(kSkrot), mm(17), "Kontrahent", kolumna);
  naglowek.addLabel("QRLabelAdres", mm(kAdres), mm(17), "Adres", kolumna);
  naglowek.addLabel("QRLabelNip", mm(kNip), mm(17), "Nr NIP", kolumna);
  naglowek.addRule(mm(23));

  rep::Band& wiersz = r.addBand(rep::BandType::Detail, mm(5));
  const rep::Font tekst = czcionka(8);
  auto& lp = wiersz.addExpression("QRExprLp", mm(kLp), 0, mm(kSkrot - kLp - 2), "COUNT", tekst);
  lp.function = rep::Expression::Function::Count;
  lp.mask = "0";
  wiersz.addField("QRDBTextNazwa0", mm(kSkrot), 0, mm(kNazwa - kSkrot - 1), "NAZWA0", tekst);
  auto& nazwa = wiersz.addLabel("QRLabelNazwa", mm(kNazwa), 0, "", tekst, mm(kAdres - kNazwa - 1));
  auto& adres =
      wiersz.addLabel("QRLabelAdresKontr", mm(kAdres), 0, "", tekst, mm(kNip - kAdres - 1));
  wiersz.addField("QRDBTextNip", mm(kNip), 0, mm(kKoniec - kNip), "NRNIP", tekst);
  db::DataSet* k = &kontrahenci;
  nazwa.onPrint = [k](rep::Printable&, rep::PrintState& s) {
    s.text = k->fieldByName("NAZWA1").asString() + " " + k->fieldByName("NAZWA2").asString();
  };
  adres.onPrint = [k](rep::Printable&, rep::PrintState& s) {
    s.text = k->fieldByName("KODPOCZ").asString() + " " + k->fieldByName("ADRES2").asString() +
             " " + k->fieldByName("ADRES1").asString();
  };
}

void drukujKatalogKontrahentow() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig))) return;
  StanProgramu& stan = MKsiega();
  try {
    TKontrahent_Wydruk wydruk(BazyKsiega->bKontrahent, konfig.fieldByName("FIRMADRUK").asString(),
                              konfig.fieldByName("MIASTODRUK").asString(),
                              stan.dataPodpowiadana.toString());
    wydruk.QuickRep1.printer.printerIndex = stan.indeksDrukarki;
    wydruk.QuickRep1.printer.duplex = stan.wydrukDwustronny;
    if (stan.podgladWydruku)
      rep::previewReport(wydruk.QuickRep1, stan.indeksDrukarki);
    else
      rep::printReport(wydruk.QuickRep1);
  } catch (const std::exception&) {
    ui::info("Błąd w przygotowaniu wydruku \"Kontrahenci\"!");
  }
}
