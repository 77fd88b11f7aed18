/*
 * Prints the acceptance document OT for the asset on which the register stands. drukujDokumentOT
 * asks for confirmation, opens the configuration for the company heading and builds the report,
 * whose constructor draws two identical copies into one title band. All values come straight from
 * the register row, so nothing is computed here and the operation rows are not read.
 */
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

// One framed copy at `gora`.
void kopiaDEwOT(rep::Band& b, double gora, db::DataSet& s,
                const std::array<std::string, 4>& naglowek) {
  // The rows with an empty caption continue the one above: the serial number under the
  // description, the address under the supplier, the location under the user. The returned
  // position is where the remarks line starts from.
  const double dol = kopiaDokumentuSrodka(
      b, gora, naglowek, "PRZYJĘCIE ŚRODKA TRWAŁEGO nr : " + tekstPola(s, "DokPrzyjec"),
      {{" Nazwa : ", tekstPola(s, "Nazwa_Sro")},
       {" Numer KŚT : ", tekstPola(s, "Numer_KST")},
       {" Charakterystyka : ", tekstPola(s, "NrEwidency")},
       {"", tekstPola(s, "NrSeryjny")},
       {" Dostawca : ", tekstPola(s, "Kontrahent")},
       {"", tekstPola(s, "Adres")},
       {" Dowód dostawy (nr i data) : ",
        tekstPola(s, "DokNabycia") + "   " + tekstPola(s, "DatNabycia")},
       {" Wartość nabycia : ",
        core::trim(core::formatFloat("### ### ##0.00", s.fieldByName("WartoscAmo").asCurrency())) +
            " zł "},
       {" Miejsce użytkowania (użytkownik) : ", tekstPola(s, "Uzytkownik")},
       {"", tekstPola(s, "Lokalizaca")}});
  // Placed from gora, not from dol, so the date keeps its height in the heading whatever rows
  // follow.
  b.addLabel("DATA", 540, gora + 84, "data :  " + tekstPola(s, "DatPrzyjec"),
             rep::Font::points("Arial", 9).withBold(), 170);
  b.addLabel({}, 10, dol + 8, " Uwagi i podpisy : ", rep::Font::points("Arial", 9), 300);
}

}  // namespace

TEwidencjaSrodkowTrwalych_OTWydruk::TEwidencjaSrodkowTrwalych_OTWydruk(
    db::DataSet& srodek, const std::array<std::string, 4>& naglowek) {
  rep::Report& r = QuickRep1;
  r.title = "OT";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 1030);
  kopiaDEwOT(b, 0, srodek, naglowek);
  // The second copy repeats the first 525 units lower; both must fit in the band's height of 1030.
  kopiaDEwOT(b, 525, srodek, naglowek);
}

void drukujDokumentOT() {
  if (!ui::askYes("Czy wydrukować \"Przyjęcie Środka Trwałego OT\" ?", ui::mrNo)) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  const std::string blad = "Błąd w przygotowaniu wydruku \"OT\"!";
  try {
    // The heading is read from the first configuration row, so the table must stand there before
    // naglowekFirmy is called.
    konfig.first();
    TEwidencjaSrodkowTrwalych_OTWydruk w(BazySrodki->bSrTrEwidencja, naglowekFirmy(konfig));
    drukujWgUstawien(w.QuickRep1, blad, false);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}
