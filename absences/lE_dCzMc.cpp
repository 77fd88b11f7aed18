/*
 * Prints the current time card as one landscape page. drukujKarteMiesiaca is the way in: it checks
 * that a card is there, reads the payer's night-hours setting, opens the configuration for the
 * heading lines, builds the report and hands it to printAsSettings. The constructor puts every
 * text on one band at fixed coordinates and does not move the card's cursor. Day cells come from
 * columns 01 to 31, while the totals are taken from column 00 as stored and are not added up
 * again.
 */
#include "absences/lE_dCzMc.h"

#include "absences/karty_czasu.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

// Columns of the day table (left edges in layout units).
constexpr double kNr = 0, kDzienDCzMc = 36, kPlan = 80, kPraca = 150, kNg1 = 220, kNg2 = 290,
                 kNocne = 360, kDeleg = 430, kSymbol = 510, kNieGd = 580, kSumaDCzMc = 660;
// Day 1 is written at 121, day 31 at 601 and the totals row at 617. The frame reaches 32 rows
// below kGora, to 632, so it just takes in the totals.
constexpr double kSzer = 66, kGora = 120, kWierszDCzMc = 16;

}  // namespace

TCzasPracy_WydrukMiesiac::TCzasPracy_WydrukMiesiac(db::DataSet& k, db::DataSet& konfig, int rodzaj,
                                                   bool nocDodatek) {
  rep::Report& r = QuickRep1;
  r.title = "Czas pracy";
  r.caption = "Ewidencja czasu pracy";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 15;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 5;
  r.page.rightMargin = 10;
  rep::Band& b = r.addBand(rep::BandType::Title, 740);
  const rep::Font f13 = rep::Font::pixels("Arial", 13),
                  f12 = rep::Font::pixels("Arial", 12).withBold();
  const rep::Font f11 = rep::Font::pixels("Arial", 11), f9 = rep::Font::pixels("Arial", 9);
  rep::Font f11i = f11;
  f11i.withItalic();
  rep::Font t11 = rep::Font::pixels("Times New Roman", 11);
  rep::Font t11i = t11;
  t11i.withItalic();
  // With the configuration table closed the four heading labels are empty and no field is read.
  auto tekst = [&](const char* pole) {
    return konfig.active() ? core::trimRight(konfig.fieldByName(pole).asString()) : std::string();
  };
  b.addLabel("NaDokKpKw1", 0, 0, tekst("NaDokKpKw1"), f13, 500);
  b.addLabel("NaDokKpKw2", 510, 0, tekst("NaDokKpKw2"), f13, 500);
  b.addLabel("NaDokKpKw3", 0, 18, tekst("NaDokKpKw3"), f13, 500);
  b.addLabel("NaDokKpKw4", 510, 18, tekst("NaDokKpKw4"), f13, 500);
  b.addLabel("Tytul", 0, 48, "KARTA EWIDENCYJNA CZASU PRACY PRACOWNIKA", f12, 760,
             rep::Alignment::Center);
  b.addLabel({}, 0, 74, "Nazwisko pracownika : ", t11i, 150, rep::Alignment::Right);
  b.addLabel("NAZWISKO", 152, 74, core::trimRight(k.fieldByName("NAZWISKO").asString()), t11, 250);
  b.addLabel({}, 400, 74, "Imię : ", t11i, 60, rep::Alignment::Right);
  b.addLabel("PIERWSZEIM", 462, 74, core::trimRight(k.fieldByName("PIERWSZEIM").asString()), t11,
             200);

  // Headings.
  b.addShape({}, rep::Shape::Kind::Rectangle, kNr, kGora - 34, kSumaDCzMc + kSzer,
             34 + 32 * kWierszDCzMc);
  b.addLabel({}, kPlan, kGora - 32, "CZAS PRACY W GODZINACH", f11i, kDeleg - kPlan,
             rep::Alignment::Center);
  b.addLabel({}, kSymbol - 20, kGora - 32, "CZAS NIEOBECNOŚCI W PRACY ", f11i,
             kSumaDCzMc - kSymbol + 40, rep::Alignment::Center);
  const std::pair<double, const char*> naglowki[] = {{kPlan, "planowane"}, {kPraca, "praca"},
                                                     {kNg1, "ng (1)"},     {kNg2, "ng (2)"},
                                                     {kNocne, "nocne"},    {kDeleg, "Delegacja"}};
  for (const auto& [x, n] : naglowki)
    b.addLabel({}, x, kGora - 16, n, f11i, kSzer - 6, rep::Alignment::Center);
  b.addShape({}, rep::Shape::Kind::HorizontalLine, kNr, kGora, kSumaDCzMc + kSzer, 0);

  // Any rodzaj other than 1 prints the plan alone; the headings of the execution columns are still
  // drawn, above empty cells.
  const bool wykonanie = rodzaj == 1;
  // Zero hours leave a day cell blank, while the totals pass zawsze and print zero as "0,0".
  auto godziny = [&](const std::string& pole, bool zawsze = false) {
    const core::Currency v = k.fieldByName(pole).asCurrency();
    return (zawsze || !v.isZero()) ? godzinyNaWydruku(v) : std::string();
  };
  auto komorka = [&](const std::string& nazwa, double x, double y, const std::string& t,
                     rep::Alignment a = rep::Alignment::Right) {
    b.addLabel(nazwa, x, y, t, f11, kSzer - 6, a);
  };
  for (int d = 1; d <= 31; ++d) {
    const std::string dd = dzienKarty(d);
    const double y = kGora + (d - 1) * kWierszDCzMc + 1;
    const std::string dzien = core::trim(k.fieldByName("Dzien_" + dd).asString());
    const bool jest = !dzien.empty();
    // Rows 1 to 28 are numbered on every card, 29 to 31 only when the card holds a weekday for
    // them. With Dzien_31 empty, row 31 stays in the frame without a number.
    b.addLabel("Nr_" + dd, kNr, y, (d < 29 || jest) ? std::to_string(d) : std::string(), f11, 28,
               rep::Alignment::Right);
    b.addLabel("Dzien_" + dd, kDzienDCzMc, y, dzien, f11, 40, rep::Alignment::Center);
    // An empty weekday means the month has no such day, so its hour fields are not read. The
    // totals row does not depend on this.
    if (!jest) continue;
    komorka("Plann_" + dd, kPlan, y, godziny("Plann_" + dd));
    if (!wykonanie) continue;
    komorka("Praca_" + dd, kPraca, y, godziny("Praca_" + dd));
    komorka("Godz1_" + dd, kNg1, y, godziny("Godz1_" + dd));
    komorka("Godz2_" + dd, kNg2, y, godziny("Godz2_" + dd));
    komorka("Nocne_" + dd, kNocne, y, godziny("Nocne_" + dd));
    komorka("Deleg_" + dd, kDeleg, y, godziny("Deleg_" + dd));
    komorka("NieSb_" + dd, kSymbol, y, core::trim(k.fieldByName("NieSb_" + dd).asString()),
            rep::Alignment::Center);
    // Absence hours use the field's own display text instead of godziny, so a null is blank but a
    // stored zero is not suppressed here.
    db::Field& nieGd = k.fieldByName("NieGd_" + dd);
    komorka("NieGd_" + dd, kNieGd, y, nieGd.isNull() ? std::string() : nieGd.displayText());
  }
  const double yRazem = kGora + 31 * kWierszDCzMc + 1;
  b.addShape({}, rep::Shape::Kind::HorizontalLine, kNr, yRazem - 1, kSumaDCzMc + kSzer, 0);
  b.addLabel({}, kDzienDCzMc, yRazem, "Razem", f11i, 44);
  komorka("Plann_00", kPlan, yRazem, godziny("Plann_00", true));
  if (wykonanie) {
    komorka("Praca_00", kPraca, yRazem, godziny("Praca_00", true));
    komorka("Godz1_00", kNg1, yRazem, godziny("Godz1_00", true));
    komorka("Godz2_00", kNg2, yRazem, godziny("Godz2_00", true));
    komorka("Nocne_00", kNocne, yRazem, godziny("Nocne_00", true));
    komorka("Deleg_00", kDeleg, yRazem, godziny("Deleg_00", true));
    // Night hours already inside the worked hours are not counted a second time.
    core::Currency suma =
        k.fieldByName("Praca_00").asCurrency() + k.fieldByName("Godz1_00").asCurrency() +
        k.fieldByName("Godz2_00").asCurrency() + k.fieldByName("NieGd_00").asCurrency();
    // Without the "T" setting the night hours stand apart and join the grand total. For 150
    // worked, 10 overtime, 8 absence and 12 night hours SumaGodzin is 180; with the setting it is
    // 168.
    if (!nocDodatek) suma += k.fieldByName("Nocne_00").asCurrency();
    komorka("SumaGodzin", kSumaDCzMc, yRazem, godzinyNaWydruku(suma));
  }

  const double yUwaga = yRazem + kWierszDCzMc + 8;
  b.addLabel({}, 0, yUwaga,
             "Uwaga: Na zestawieniu minuty są przeliczone do 100, czyli 30 minut = 0,5 godziny.",
             f9, 700);
  b.addLabel({}, 0, yUwaga + 14, "Legenda: ", f9, 60);
  // Five columns: 2, 3, 2, 3 and 3 captions.
  const int wKolumnie[5] = {2, 3, 2, 3, 3};
  int i = 0;
  for (int kol = 0; kol < 5; ++kol)
    for (int w = 0; w < wKolumnie[kol]; ++w, ++i)
      b.addLabel(std::string("Legenda_") + kSymboleNieobecnosci[i].symbol, 60 + kol * 190,
                 yUwaga + 14 + w * 12, kSymboleNieobecnosci[i].legenda, f9, 188);
}

void drukujKarteMiesiaca(int rodzaj) {
  StanProgramu& stan = MKsiega();
  db::Table& karta = BazyLista->bCzasPracy;
  if (!karta.active() || karta.isEmpty()) return;
  // Stays false when the payer table is empty or cannot be opened; the night hours are then added
  // to SumaGodzin.
  bool nocDodatek = false;
  try {
    OtwartaTabela dawca(BazyLista->bDawca);
    nocDodatek =
        !dawca->isEmpty() && core::trim(dawca->fieldByName("NocDodatek").asString()) == "T";
  } catch (const db::Error&) {
    // Sound fallback: only whether the night column is shown; the card's hours stand.
  }
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    stan.wartoscPrzekazana = core::Currency::fromUnits(rodzaj);
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
    // Failures in laying out or printing are reported here, while a failure to open the
    // configuration goes to the outer handler, where rodzaj picks the wording. The printer is
    // remembered only after printAsSettings returns true.
    try {
      TCzasPracy_WydrukMiesiac wydruk(karta, *konfig, rodzaj, nocDodatek);
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia,
                               "Błąd w przygotowaniu wydruku \"Karta pracy\"!", nullptr,
                               urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, stan);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu wydruku \"Karta pracy\"!");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, rodzaj == 0
                           ? "Baza  danych  ( z konfiguracją programu )  jest  niedostępna!    "
                             "Powtórz  za  chwilę  ..."
                           : "Baza  danych  ( z konfiguracją programu )  jest  niedostępna!    "
                             "Powtórz  operację  za  chwilę  ...");
  }
}
