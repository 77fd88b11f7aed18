/*
 * Builds the page header shared by payroll printouts and fills its texts and those of the summary
 * band. The header is added once per report; title and date are then set by label name before a
 * run, while company name and town are fetched by callbacks during printing.
 * ustawNaglowekWydrukuPlac therefore needs a report that dodajNaglowekWydrukuPlac has already
 * prepared, and the label names used in both must match.
 */
#include "payroll/naglowek_wydrukow_plac.h"

#include "data/pola_wiersza.h"
#include "data/znaki.h"
#include "payroll/komorki_listy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

}  // namespace

void dodajNaglowekWydrukuPlac(rep::Report& raport, db::DataSet& bKonfig, double szerokosc,
                              double prawaTytulu) {
  rep::Band& b = raport.addBand(rep::BandType::PageHeader, 36);
  rep::Font kursywa = rep::Font::points("Arial", 8);
  kursywa.italic = true;
  b.addLabel({}, 0, 2, " Użytkownik : ", kursywa, 70).height = 14;
  rep::Label& firma =
      b.addLabel("QRLabelFirma", 70, 2, {}, rep::Font::points("Times New Roman", 8), 300);
  firma.height = 14;
  // The callback keeps a reference to bKonfig, so the dataset must outlive every run of the
  // report.
  firma.onPrint = [&bKonfig](rep::Printable&, rep::PrintState& s) {
    s.text = tekstPrzycietyWiersza(bKonfig, "FIRMADRUK");
  };
  // The last 64 units are kept for the date and page number. With szerokosc 700, prawa is 636: the
  // town spans 386 to 636, the date 638 to 698, and the page number ends at 698 too.
  const double prawa = szerokosc - 64;
  rep::Label& miasto =
      b.addLabel("QRLabelMiasto", prawa - 250, 2, {}, rep::Font::points("Times New Roman", 8), 250,
                 rep::Alignment::Right);
  miasto.height = 14;
  miasto.onPrint = [&bKonfig](rep::Printable&, rep::PrintState& s) {
    s.text = tekstPrzycietyWiersza(bKonfig, "MIASTODRUK");
  };
  b.addLabel("QRLabelData", prawa + 2, 2, {}, rep::Font::points("Times New Roman", 8), 60,
             rep::Alignment::Right)
      .height = 14;
  rep::Label& tytul = b.addLabel("QRLabelTytul", 1, 18, {}, rep::Font::points("Arial", 9),
                                 prawaTytulu - 1, rep::Alignment::Center);
  tytul.height = 16;
  tytul.wordWrap = true;
  tytul.autoStretch = true;
  // A long title wraps and its label grows, so the band has to grow with it.
  b.stretch = true;
  b.addLabel({}, prawa + 2, 18, "Strona:", rep::Font::points("Arial", 8), 36).height = 14;
  rep::SystemData& nr =
      b.addSystemData("QRSysData1", prawa + 38, 18, rep::SystemData::Kind::PageNumber, {},
                      rep::Font::points("Arial", 8));
  nr.width = 24;
  nr.height = 14;
}

void ustawNaglowekWydrukuPlac(rep::Report& raport, const std::string& tytul,
                              const std::string& dataWydruku) {
  rep::Band& b = *raport.band(rep::BandType::PageHeader);
  b.get<rep::Label>("QRLabelTytul").caption = tytul;
  b.get<rep::Label>("QRLabelData").caption = dataWydruku;
  raport.printDate = dataWydruku;
}

int czytajRozmiarCzcionkiKwot(db::DataSet& bKonfig, bool pozioma) {
  // Stays empty when the field cannot be read; rozmiarCzcionkiKwot then picks the size, just as it
  // does for a stored text.
  std::string ustawienie;
  try {
    ustawienie = bKonfig.fieldByName(pozioma ? "WyFont_A3L" : "WyFont_A3P").asString();
  } catch (const std::exception&) {
    // Sound fallback: an unreadable setting gives the default size.
  }
  return rozmiarCzcionkiKwot(ustawienie, pozioma);
}

// Amounts are formatted here, but the payout date arrives as ready text and is only trimmed, so
// its format is the caller's choice.
void ustawPodsumowanieWyplaty(rep::Band& b, core::Currency gotowka, core::Currency brutto,
                              core::Currency narzut, const std::string& dataWyplaty) {
  b.get<rep::Label>("QRLabelGotowka").caption = core::currencyToStr(gotowka);
  b.get<rep::Label>("QRLabelSlownie").caption =
      core::trimRight(kwotaSlownie("", "", gotowka.toDouble()));
  b.get<rep::Label>("QRLabelBrutto").caption = core::currencyToStr(brutto);
  b.get<rep::Label>("QRLabelNarzut").caption = core::currencyToStr(narzut);
  b.get<rep::Label>("QRLabelDataWyplaty").caption = core::trim(dataWyplaty);
}
