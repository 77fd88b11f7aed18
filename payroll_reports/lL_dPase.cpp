/*
 * Adds three address labels to the detail band that the base class has built, and fills them
 * before each slip by looking up the row's person number in the person table. The lookup moves
 * that table's current record, so other code must not rely on its position while the slips print.
 */
#include "payroll_reports/lL_dPase.h"

#include "data/pola_wiersza.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

TWydruk_PaskowPracowniczychAdres::TWydruk_PaskowPracowniczychAdres(db::DataSet& wiersze,
                                                                   db::DataSet& bDawca,
                                                                   db::DataSet& bBiorca)
    : TWydruk_PaskowPracowniczych(wiersze, bDawca, true), biorca_(bBiorca) {
  rep::Band& det = *QuickRep1.band(rep::BandType::Detail);
  const rep::Font f = rep::Font::points("Arial", 10);
  const double tops[3] = {240.8, 249.2, 255.6};
  for (int i = 0; i < 3; ++i) {
    rep::Label& l = det.addLabel("QRLabelAdres" + std::to_string(i + 1), rep::mm(116.9),
                                 rep::mm(tops[i]), {}, f, rep::mm(73));
    l.height = rep::mm(4.6);
  }
  // Set after the base constructor, which creates the band and its labels.
  det.beforePrint = [this](rep::Band&, bool&) { QRBand3BeforePrint(); };
}

void TWydruk_PaskowPracowniczychAdres::QRBand3BeforePrint() {
  rep::Band& det = *QuickRep1.band(rep::BandType::Detail);
  std::string linie[3];
  const long long numer = static_cast<long long>(QuickRep1.rows()->number("NrPracowni"));
  db::DataSet& b = biorca_;
  auto pole = [&b](const char* n) { return tekstPrzycietyZPrawej(b, n); };
  for (b.first(); !b.eof(); b.next()) {
    if (b.fieldByName("NrPracowni").asInteger() != numer) continue;
    linie[0] = pole("Nazwisko") + " " + pole("PierwszeIm");
    linie[1] = pole("BiorcUlica") + " " + pole("BiorNrDomu");
    // The flat number is added only when there is one: street Lipowa, house 5, flat 3 gives
    // "Lipowa 5/3".
    const std::string lokal = core::trim(pole("BiorcLokal"));
    if (!lokal.empty()) linie[1] += "/" + lokal;
    linie[2] = pole("BiorKodPoc") + " " + pole("BiorMiejsc");
    break;
  }
  // All three captions are rewritten for every slip, so a person who is not found gets empty lines
  // and not the previous address.
  for (int i = 0; i < 3; ++i)
    det.get<rep::Label>("QRLabelAdres" + std::to_string(i + 1)).caption = linie[i];
}
