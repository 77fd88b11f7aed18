/*
 * Prints a list of people with two health contribution amounts each, one computed and one
 * collected. The constructor builds the bands and attaches callbacks, which fetch their texts at
 * print time from the current row, the payer's table or the program state. The row number and both
 * totals live in the object: the report's start callback resets them, detail rows advance them,
 * and the page footer and summary read them. The datasets must therefore outlive printing, not
 * just construction.
 */
#include "payroll_reports/lL_dSNfz.h"

#include "data/stan.h"
#include "payroll/komorki_listy.h"
#include "payroll/naglowek_wydrukow_plac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/fonts.h"

namespace {

// The returned reference lets the caller attach onPrint in the same expression; a label filled by
// a callback is created with empty text. The fixed height of 14 fits both the 16-unit line step of
// the title and the two lines of a detail row (y 2 to 16 and 16 to 30).
rep::Label& etykieta(rep::Band& b, const std::string& nazwa, double x, double y, double w,
                     const std::string& tekst, rep::Font f,
                     rep::Alignment a = rep::Alignment::Left) {
  rep::Label& l = b.addLabel(nazwa, x, y, tekst, std::move(f), w, a);
  l.height = 14;
  return l;
}

// The last amount column starts at 662 and is 54 wide, so it ends exactly at 716. Change this
// width and the column positions together.
constexpr double kSzerokosc = 716;

}  // namespace

TWydrukSkladekNfzListaPlac::TWydrukSkladekNfzListaPlac(db::DataSet& wiersze, db::DataSet& bKonfig,
                                                       db::DataSet& bDawca)
    : dawca_(bDawca) {
  rep::Report& r = QuickRep1;
  r.setDataSet(wiersze);
  r.title = "Nfz";
  r.caption = "Zestawienie obniżonych składek na ubezpieczenie zdrowotne";
  r.printIfEmpty = false;
  r.page.topMargin = 10;
  r.page.bottomMargin = 15;
  r.page.leftMargin = 10;
  r.page.rightMargin = 10;
  dodajNaglowekWydrukuPlac(r, bKonfig, kSzerokosc, kSzerokosc - 70);

  const rep::Font podpis = rep::Font::points("Arial", 7);
  const rep::Font tekst = rep::Font::points("Times New Roman", 8);
  rep::Font duzy = tekst;
  duzy.size = 9;
  rep::Font kursywa = tekst;
  kursywa.italic = true;
  // The callback keeps the bare pointer rather than a copy of the field name, so pass string
  // literals, which live as long as the program.
  auto w = [this](const char* p) {
    return [this, p](rep::Printable&, rep::PrintState& s) { s.text = dawca(p); };
  };

  rep::Band& tyt = r.addBand(rep::BandType::Title, 86);
  tyt.addRule(0);
  const char* podpisy[5] = {" Odbiorca zestawienia :", "Nazwa płatnika : ", "Adres płatnika : ",
                            "Kod, nazwa gminy : ", "NIP płatnika : "};
  // The captions land at y 4, 20, 36, 52 and 68. The value labels below repeat these numbers by
  // hand, so a new step or order has to be applied in both places.
  for (int i = 0; i < 5; ++i)
    etykieta(tyt, {}, 0, 4 + 16.0 * i, 140, podpisy[i], kursywa, rep::Alignment::Right);
  etykieta(tyt, "KodKasyNfz", 142, 4, 40, {}, duzy).onPrint = w("KodKasyNfz");
  etykieta(tyt, "NazKasyNfz", 186, 4, 400, {}, duzy).onPrint = w("NazKasyNfz");
  etykieta(tyt, "NazwaPelna", 142, 20, 560, {}, duzy).onPrint = w("NazwaPelna");
  etykieta(tyt, "AdresPlatnika", 142, 36, 560, {}, tekst).onPrint = [this](rep::Printable&,
                                                                           rep::PrintState& s) {
    // The flat number decides whether the separator appears: house 12 with flat 5 gives "12 / 5",
    // and without a flat just "12".
    const std::string lokal = core::trim(dawca("DawcaLokal"));
    s.text = dawca("DawcaKodPo") + " " + dawca("DawcMiejsc") + "  " + dawca("DawcaUlica") + " " +
             dawca("DawcNrDomu") + (lokal.empty() ? "" : " / " + dawca("DawcaLokal"));
  };
  etykieta(tyt, "KodGminy", 142, 52, 60, {}, tekst).onPrint = w("KodGminy");
  etykieta(tyt, "DawcaGmina", 206, 52, 300, {}, tekst).onPrint = w("DawcaGmina");
  etykieta(tyt, "DawcaNIP", 142, 68, 110, {}, tekst).onPrint = w("DawcaNIP");
  etykieta(tyt, {}, 300, 68, 100, "Regon płatnika : ", kursywa, rep::Alignment::Right);
  etykieta(tyt, "DawcaREGON", 402, 68, 110, {}, tekst).onPrint = w("DawcaREGON");

  rep::Band& kol = r.addBand(rep::BandType::ColumnHeader, 36);
  kol.addRule(0);
  kol.addRule(35);
  const rep::Font arial8 = rep::Font::points("Arial", 8);
  // The x positions here match those of the detail cells. PESEL and NIP share the upper line with
  // the identity document below them, just as in the row.
  etykieta(kol, {}, 24, 10, 130, "Nazwisko i imię ", arial8);
  etykieta(kol, {}, 160, 10, 200, "Adres zamieszkania pracownika", arial8);
  etykieta(kol, {}, 380, 3, 60, "PESEL", podpis);
  etykieta(kol, {}, 450, 3, 60, "NIP", podpis);
  kol.addShape({}, rep::Shape::Kind::HorizontalLine, 380, 17, 150, 0);
  etykieta(kol, {}, 380, 19, 150, "Dowód tożsamości  seria, numer ", podpis);
  etykieta(kol, {}, 535, 3, 70, "Kod gminy", podpis);
  etykieta(kol, {}, 535, 19, 70, "Nazwa gminy", podpis);
  etykieta(kol, {}, 606, 3, 54, "Składka ", podpis, rep::Alignment::Right);
  etykieta(kol, {}, 606, 19, 54, "obliczona ", podpis, rep::Alignment::Right);
  etykieta(kol, {}, 662, 3, 54, "Składka ", podpis, rep::Alignment::Right);
  etykieta(kol, {}, 662, 19, 54, "pobrana ", podpis, rep::Alignment::Right);

  rep::Band& det = r.addBand(rep::BandType::Detail, 32);
  // Counting happens before the row's labels print, so the first row shows 1 after the reset to 0.
  det.beforePrint = [this](rep::Band&, bool&) { ++numer_; };
  // Amounts are added once the row has printed, so a page footer covers the rows down to the last
  // one above it. Rows of 10.00 and 20.00 on page one and 5.00 on page two give footers of 30.00
  // and 35.00.
  det.afterPrint = [this](rep::Band&) {
    sumaObliczona += QuickRep1.rows()->currency("PRACZDRZUS");
    sumaPobrana += QuickRep1.rows()->currency("ROZNE007M4");
  };
  // Makes a callback for a cell that shows one field. The name is held as a string copy, and the
  // row is looked up at print time, when the report stands on the record being printed.
  auto pole = [this](std::string p) {
    return [this, p](rep::Printable&, rep::PrintState& s) {
      s.text = core::trimRight(QuickRep1.rows()->text(p));
    };
  };
  // Gives the text itself instead of a callback, for cells that join several fields. Those
  // callbacks capture it by value because this local is gone when the constructor returns.
  auto tekstWiersza = [this](const char* p) { return core::trimRight(QuickRep1.rows()->text(p)); };
  etykieta(det, "QRLabelLp", 0, 2, 22, {}, rep::Font::points("Times New Roman", 7)).onPrint =
      [this](rep::Printable&, rep::PrintState& s) { s.text = std::to_string(numer_); };
  etykieta(det, "Nazwisko", 24, 2, 134, {}, tekst).onPrint = pole("NAZWISKO");
  etykieta(det, "PierwszeIm", 24, 16, 134, {}, tekst).onPrint = pole("PIERWSZEIM");
  etykieta(det, "Miejscowosc", 160, 2, 218, {}, tekst).onPrint =
      [tekstWiersza](rep::Printable&, rep::PrintState& s) {
        s.text = tekstWiersza("BIORKODPOC") + " " + tekstWiersza("BIORMIEJSC");
      };
  etykieta(det, "Ulica", 160, 16, 218, {}, tekst).onPrint = [tekstWiersza](rep::Printable&,
                                                                           rep::PrintState& s) {
    s.text = tekstWiersza("BIORCULICA") + " " + tekstWiersza("BIORNRDOMU") + " /" +
             tekstWiersza("BIORCLOKAL");
  };
  etykieta(det, "BiorcPESEL", 380, 2, 68, {}, tekst).onPrint = pole("BIORCPESEL");
  etykieta(det, "BiorcaNIP", 450, 2, 84, {}, tekst).onPrint = pole("BIORCANIP");
  etykieta(det, "Dokument", 380, 16, 154, {}, tekst).onPrint = [tekstWiersza](rep::Printable&,
                                                                              rep::PrintState& s) {
    // A document kind of "0" counts as no kind, and the outer trim then removes the joining space:
    // "0" with "ABC 123" prints "ABC 123".
    const std::string rodzaj = tekstWiersza("RODZAJDOKU");
    s.text =
        core::trim((rodzaj == "0" ? std::string() : rodzaj) + " " + tekstWiersza("SERIANUMER"));
  };
  etykieta(det, "KodGminyOsoby", 535, 2, 70, {}, tekst).onPrint = pole("KODGMINY");
  // A long municipality name ("Łódź-Śródmieście") prints smaller rather than cut.
  etykieta(det, "BiorcGmina", 535, 16, 70, {}, tekst).onPrint =
      [gmina = pole("BIORCGMINA")](rep::Printable& p, rep::PrintState& s) {
        // This call must come first, since it puts into the print state the text that the next
        // line measures against the box width.
        gmina(p, s);
        s.font = rep::fittingFont(s.font, s.text, s.box.width);
      };
  etykieta(det, "QRLabel31", 606, 2, 54, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text = tekstKwotyListy(QuickRep1.rows()->currency("PRACZDRZUS"), MKsiega().znakKwotyZero);
      };
  etykieta(det, "QRLabel34", 662, 2, 54, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text = tekstKwotyListy(QuickRep1.rows()->currency("ROZNE007M4"), MKsiega().znakKwotyZero);
      };
  det.addRule(31);

  rep::Band& sum = r.addBand(rep::BandType::Summary, 50);
  sum.addRule(0);
  etykieta(sum, {}, 24, 4, 80, " Razem : ", kursywa);
  // The summary formats through currencyToStr without the zero setting, while the page footer
  // passes znakKwotyZero, so a total of zero may look different in the two places.
  etykieta(sum, "QRLabel116", 560, 4, 100, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) { s.text = core::currencyToStr(sumaObliczona); };
  etykieta(sum, "QRLabel117", 660, 4, 56, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) { s.text = core::currencyToStr(sumaPobrana); };
  etykieta(sum, {}, 24, 28, 500,
           " Sporządził (podpis i pieczęć) :  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ",
           kursywa);

  rep::Band& stopka = r.addBand(rep::BandType::PageFooter, 20);
  stopka.addRule(0);
  etykieta(stopka, {}, 24, 3, 80, " Narastająco :", kursywa);
  etykieta(stopka, "QRLabel6", 576, 3, 84, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text = tekstKwotyListy(sumaObliczona, MKsiega().znakKwotyZero);
      };
  etykieta(stopka, "QRLabel12", 660, 3, 56, {}, tekst, rep::Alignment::Right).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text = tekstKwotyListy(sumaPobrana, MKsiega().znakKwotyZero);
      };

  // Without this reset a second run of the same object would go on from the old values: a total of
  // 30.00 would come out as 60.00, and numbering would continue after the last row.
  r.beforePrint = [this](rep::Report&) {
    const StanProgramu& s = MKsiega();
    ustawNaglowekWydrukuPlac(QuickRep1, s.parametrOkna, s.dataPodpowiadana.toString());
    sumaObliczona = sumaPobrana = {};
    numer_ = 0;
  };
}

// A closed or empty payer's table yields empty text, so its cells print blank instead of reading a
// field with no record behind it. Trailing spaces are cut, which lets callers join fields with
// their own separators.
std::string TWydrukSkladekNfzListaPlac::dawca(const char* pole) const {
  db::DataSet& d = dawca_;
  if (!d.active() || d.isEmpty()) return {};
  return core::trimRight(d.fieldByName(pole).asString());
}
