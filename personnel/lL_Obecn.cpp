/*
 * Prints the attendance list of the working month. The click handler asks for confirmation, reads
 * the visible persons and the four heading lines, gets the days off from the calendar and then
 * builds a single report. The month's grid in that report stays fixed; between print jobs only the
 * three name captions change. A database failure while reading is shown as a message and ends the
 * run before anything is printed. The day rows, weekday names and shading are derived from the
 * same month in the program state.
 */
#include "personnel/lL_Obecn.h"

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/zatrudnienie.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

TPracownik_WydrukListyObecnosci::TPracownik_WydrukListyObecnosci(
    core::Period okres, const std::array<std::string, 4>& n, const std::vector<int>& wolne,
    bool zKalendarza) {
  using F = FormularzUrzedowy;
  rep::Report& r = QuickRep1;
  r.title = "Lista obecności";
  r.printIfEmpty = true;
  rep::Band& b = r.addBand(rep::BandType::Title, 1040);
  F f(b);
  f.tekst({}, 0, 0, core::trim(n[0]), F::arial(11), 340);
  f.tekst({}, 0, 16, core::trim(n[2]), F::arial(11), 340);
  f.tekst({}, 360, 0, core::trim(n[1]), F::arial(11), 340);
  f.tekst({}, 360, 16, core::trim(n[3]), F::arial(11), 340);
  f.tekst({}, 0, 44, "LISTA OBECNOŚCI", F::arial(20, true), 718, rep::Alignment::Center);
  f.tekst({}, 0, 72, nazwaMiesiaca(2, okres), F::arial(13, true), 718, rep::Alignment::Center);
  // Three columns of 216 after a day column of 70 end at 70 + 3 * 216 = 718, the width given to
  // the centred titles. The row of day d starts at 134 + 29 * (d - 1), so day 31 ends at 1033 and
  // stays inside the band height of 1040.
  const double x0 = 70, szer = 216, y0 = 100, wys = 29;
  for (int k = 0; k < 3; ++k) {
    f.ramka(x0 + szer * k, y0, szer, 34);
    // The captions start empty; the print loop fills them through these pointers, so one report
    // serves the successive pages.
    Nazwiska[static_cast<std::size_t>(k)] =
        &f.tekst("Nazwisko" + std::to_string(k + 1), x0 + szer * k + 4, y0 + 9, "",
                 F::arial(13, true), szer - 8, rep::Alignment::Center);
  }
  const int dni = dniMiesiacaListy(okres.year(), okres.month());
  // A shorter month still gets 31 framed rows, but the rows past its last day carry no number and
  // no weekday.
  for (int d = 1; d <= 31; ++d) {
    const double y = y0 + 34 + wys * (d - 1);
    f.ramka(0, y, x0, wys);
    if (d <= dni) {
      f.tekst({}, 4, y + 7, std::to_string(d), F::arial(12, true), 26, rep::Alignment::Right);
      const std::string dzien =
          zKalendarza ? skrotDniaTygodnia(okres.firstDay().addDays(d - 1)) : std::to_string(d);
      f.tekst({}, 36, y + 7, dzien, F::arial(11), 32);
    }
    const bool wolny = std::find(wolne.begin(), wolne.end(), d) != wolne.end();
    for (int k = 0; k < 3; ++k) {
      f.ramka(x0 + szer * k, y, szer, wys, wolny);
      f.ramka(x0 + szer * k, y, 70, wys, wolny);
    }
  }
}

bool dniWolneMiesiaca(core::Period okres, std::vector<int>& wolne, bool& znaleziony) {
  db::Table& k = BazyLista->bRobocze;
  wolne.clear();
  znaleziony = false;
  try {
    k.open();
    const core::Date pierwszy = okres.firstDay();
    znaleziony = k.locate("DzienWRoku", {db::Value(pierwszy)});
    if (znaleziony) {
      // Rows are counted, not compared by date: the loop relies on the calendar holding
      // consecutive days in table order from the first one. A zero in the fourth row read puts 4
      // into the list; the table's end stops the count early.
      for (int d = 1; d <= dniMiesiacaListy(okres.year(), okres.month()) && !k.eof(); ++d) {
        if (k.fieldByName("LiczbaGodz").asCurrency().isZero()) wolne.push_back(d);
        k.next();
      }
    }
    k.close();
    return true;
  } catch (const db::Error& e) {
    k.close();
    ui::showFailure(e, "Błąd otwarcia:  kalendarz firmy!  Spróbuj ponownie ...");
    return false;
  }
}

void mWydrukListyObecnosciClick() {
  StanProgramu& stan = MKsiega();
  if (!stan.czyFirmaOtwarta) return;
  if (!ui::askYes(
          "Czy wydrukować listę obecności za miesiąc " + nazwaMiesiaca(2, stan.okresRoboczy) + " ?",
          ui::mrNo))
    return;
  TBazyLista& b = *BazyLista;
  db::Query& q = b.bQueryPomoc;
  std::vector<OsobaListyObecnosci> osoby;
  std::array<std::string, 4> naglowek;
  const std::string niedostepna =
      "Baza danych z pracownikami jest niedostępna!   Powtórz za chwilę  ...";
  try {
    q.close();
    q.clearSql();
    q.addSql("SELECT Nazwisko,PierwszeIm,KodListaOb " +
             db::sqlFrom(core::joinPath(b.bBiorca.folder(), b.bBiorca.tableName())));
    q.addSql("WHERE ( WIDOCZNYLP='X' )");
    q.addSql("ORDER BY KodListaOb");
    q.prepare();
    q.open();
    for (q.first(); !q.eof(); q.next())
      osoby.push_back({q.fieldByName("Nazwisko").asString(), q.fieldByName("PierwszeIm").asString(),
                       q.fieldByName("KodListaOb").asString()});
    q.close();
    q.unprepare();
    db::Table& konfig = BazyKsiega->bKonfig;
    konfig.open();
    // NaDokKpKw1 to NaDokKpKw4 land in entries 0 to 3; the page prints 0 and 2 on the left, 1 and
    // 3 on the right.
    for (int i = 0; i < 4; ++i)
      naglowek[static_cast<std::size_t>(i)] =
          konfig.fieldByName("NaDokKpKw" + std::to_string(i + 1)).asString();
    konfig.close();
  } catch (const db::Error& e) {
    q.close();
    BazyKsiega->bKonfig.close();
    ui::showFailure(e, niedostepna);
    return;
  }
  if (osoby.empty()) return;
  std::vector<int> wolne;
  bool zKalendarza = false;
  if (!dniWolneMiesiaca(stan.okresRoboczy, wolne, zKalendarza)) return;
  try {
    TPracownik_WydrukListyObecnosci w(stan.okresRoboczy, naglowek, wolne, zKalendarza);
    rep::UserPrintSettings u = ustawieniaWydruku(stan);
    u.preview = false;
    for (const auto& strona : stronyListyObecnosci(osoby)) {
      for (std::size_t k = 0; k < 3; ++k) w.Nazwiska[k]->caption = strona[k];
      // A false result ends the loop, so the remaining pages are not sent to the printer.
      if (!rep::printAsSettings(w.QuickRep1, u, "Błąd wydruku  \"Lista obecności\"!", nullptr,
                                urzadzeniaWydruku()))
        break;
    }
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  \"Lista obecności\"!");
  }
}
