/*
 * Prints the liquidation document LT for the asset on which the register stands. After a
 * confirmation, drukujDokumentLT opens the configuration for the heading, reads the asset's
 * operation rows through a table object of its own and lets kwotyLikwidacji turn the last row into
 * three amounts. The report's constructor then draws the same copy twice into one title band. The
 * amounts are ready before the report is built; if reading them fails, the message is shown and
 * the document still prints, with those amounts blank.
 */
#include "assets/tE_dEwLT.h"

#include <charconv>

#include "assets/sI_dInfo.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

void kopia(rep::Band& b, double gora, db::DataSet& s, const std::array<std::string, 4>& naglowek,
           const KwotyLT& k) {
  // The signature block below is placed relative to the returned position, not to the top of the
  // copy, so a change in the rows passed here moves it as well.
  const double dol = kopiaDokumentuSrodka(
      b, gora, naglowek, "LIKWIDACJA ŚRODKA TRWAŁEGO nr : " + tekstPola(s, "DokPrzyjec"),
      {{" Nazwa : ", tekstPola(s, "Nazwa_Sro")},
       {" Numer KŚT : ", tekstPola(s, "Numer_KST")},
       {" Charakterystyka : ", tekstPola(s, "NrEwidency")},
       {"", tekstPola(s, "NrSeryjny")},
       {" Przyczyna likwidacji : ", "", 44},
       {" Numer i data likwidacji : ",
        tekstPola(s, "DokLikwida") + "   " + tekstPola(s, "DatLikwida")},
       {" Wartość początkowa : ", k.wartosc + " zł "},
       {" Wartość umorzenia : ", k.umorzenie + " zł "},
       {" Wartość w dniu likwidacji : ", k.wartoscLikwidacji + " zł "}});
  const rep::Font zwykly = rep::Font::points("Arial", 9);
  const rep::Font gruby = rep::Font::points("Arial", 9).withBold();
  const double polowa = 359;
  // The dividing line runs from dol to gora + 500. The first copy thus ends at 500 and leaves 25
  // units free before the second, which starts at 525.
  b.addShape({}, rep::Shape::Kind::VerticalLine, polowa, dol, 1, gora + 500 - dol);
  b.addLabel({}, 10, dol + 8, " Komisja likwidacyjna  ", gruby, 340);
  b.addLabel({}, 10, dol + 30, " Data i podpisy : ", zwykly, 340);
  b.addLabel({}, polowa + 10, dol + 8, " Akceptacja decyzji komisji likwidacyjnej ", gruby, 340);
  b.addLabel({}, polowa + 10, dol + 30, " Data i podpisy : ", zwykly, 340);
}

}  // namespace

std::string liczbaBezZer(double wartosc) {
  char bufor[64];
  // Four fixed decimals, independent of the locale: 1108.3 gives "1108.3000", which is cut to
  // "1108.3" and leaves as "1108,3". The cutting of zeros stops at the point, so 1500 keeps its
  // own zeros and only then loses the point.
  const auto wynik =
      std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, 4);
  std::string t(bufor, wynik.ptr);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  // A tiny negative such as -0.00001 rounds to "-0.0000" and is cut to "-0"; the sign is dropped
  // here.
  if (t == "-0") t = "0";
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

KwotyLT kwotyLikwidacji(db::DataSet& operacje) {
  KwotyLT k;
  if (operacje.isEmpty()) return k;
  // Only the last row in the current order decides, so the caller must have set the range and the
  // index before.
  operacje.last();
  if (operacje.fieldByName("Status").asString() != "S") return k;
  const core::Currency w = operacje.fieldByName("AktWartosc").asCurrency();
  const core::Currency u = operacje.fieldByName("AktUmorzen").asCurrency();
  k.wartosc = liczbaBezZer(w.toDouble());
  k.umorzenie = liczbaBezZer(u.toDouble());
  // The difference is taken in Currency and converted afterwards, so no binary rounding enters the
  // subtraction.
  k.wartoscLikwidacji = liczbaBezZer((w - u).toDouble());
  return k;
}

TEwidencjaSrodkowTrwalych_LTWydruk::TEwidencjaSrodkowTrwalych_LTWydruk(
    db::DataSet& srodek, const std::array<std::string, 4>& naglowek, const KwotyLT& kwoty) {
  rep::Report& r = QuickRep1;
  r.title = "LT";
  r.page.orientation = rep::Orientation::Portrait;
  rep::Band& b = r.addBand(rep::BandType::Title, 1030);
  kopia(b, 0, srodek, naglowek, kwoty);
  kopia(b, 525, srodek, naglowek, kwoty);
}

void drukujDokumentLT() {
  if (!ui::askYes("Czy wydrukować \"Likwidację środka trwałego LT\" ?", ui::mrNo)) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  KwotyLT kwoty;
  {
    // The asset's own rows, in the order of the operation table's index on System_Sro.
    db::Table operacje("bSrTrAmortyzacja");
    db::Table& a = BazySrodki->bSrTrAmortyzacja;
    // A second object on the same file, with the folder, name and indexes copied from the shared
    // table: the index and range set below leave the shared table's position and order alone.
    operacje.setFolder(a.folder());
    operacje.setTableName(a.tableName());
    operacje.setIndexDefs(a.indexDefs());
    try {
      operacje.open();
      operacje.setIndexName("ISystemSro");
      const db::Value numer = static_cast<double>(e.fieldByName("System_Sro").asInteger());
      // Equal lower and upper bounds keep just the rows of this asset's number.
      operacje.setRange(numer, numer);
      kwoty = kwotyLikwidacji(operacje);
      operacje.close();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(a) + "  Powtórz za chwilę  ...");
      kwoty = {};
    }
  }
  const std::string blad = "Błąd w przygotowaniu wydruku \"LT\"!";
  try {
    konfig.first();
    TEwidencjaSrodkowTrwalych_LTWydruk w(e, naglowekFirmy(konfig), kwoty);
    drukujWgUstawien(w.QuickRep1, blad, false);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}
