/*
 * Prints the yearly working-time card of one picked person or of everyone marked for it.
 * mCzasPracyClick asks for a date range, opens the tables, prepares once what the cards share, and
 * then for each person fills a KartaRoczna and has TCzasPracy_WydrukRok set it out on a page. The
 * page class adds up nothing itself: it takes texts and sums from the KartaRoczna and decides
 * their places and number formats. The person is the current row of bBiorca, so whatever moves
 * that cursor decides whose card is printed.
 */
#include "absences/lE_dCzas.h"

#include "absences/karty_czasu.h"
#include "app/aMKsiega.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

namespace {

// The widths add up across the page: 31 days of 21.5 after the captions put kSumy at 724.5, and
// nine total columns of 38 end the grid at 1066.5. A month takes four lines of 10.5, so twelve
// blocks of 42 run from 110 down to 614.
constexpr double kMiesiac = 0, kPodpis = 22, kDni = 58, kDzien = 21.5, kSumy = kDni + 31 * kDzien,
                 kSuma = 38, kGoraSiatki = 110, kWiersz = 10.5, kBlok = 4 * kWiersz;
const char* kRzymskie[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                             "VII", "VIII", "IX",  "X",  "XI", "XII"};

std::string godz(core::Currency v) {
  return godzinyNaWydruku(v);
}
// Day counts are written without decimals, unlike the hours.
std::string dni(core::Currency v) {
  return core::formatFloat("#0", v);
}

}  // namespace

TCzasPracy_WydrukRok::TCzasPracy_WydrukRok(db::DataSet& b, const KartaRoczna& k, int rok,
                                           const std::string& firma, const std::string& adres,
                                           bool nocneWDodatku) {
  rep::Report& r = QuickRep1;
  r.title = "Czas pracy";
  r.caption = "Ewidencja czasu pracy";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 10;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 8;
  r.page.rightMargin = 5;
  rep::Band& p = r.addBand(rep::BandType::Title, 740);
  const rep::Font a7 = rep::Font::points("Arial", 7), a8 = rep::Font::points("Arial", 8),
                  a9 = rep::Font::points("Arial", 9).withBold();
  rep::Font a7i = a7;
  a7i.withItalic();
  rep::Font a10b = rep::Font::points("Arial", 10).withBold();
  rep::Font t8 = rep::Font::points("Times New Roman", 8);
  rep::Font t8i = t8;
  t8i.withItalic();
  const double szerokosc = kSumy + 9 * kSuma;
  auto pole = [&](const char* n) { return core::trimRight(b.fieldByName(n).displayText()); };

  p.addLabel("QRNazwaFirmy", 0, 0, firma, a8, 500);
  p.addLabel("QRAdresFirmy", 0, 14, adres, a8, 500);
  p.addShape({}, rep::Shape::Kind::HorizontalLine, 0, 30, szerokosc, 0);
  p.addLabel("Tytul", 560, 2, "KARTA EWIDENCYJNA CZASU PRACY PRACOWNIKA", a9, 480,
             rep::Alignment::Center);
  const std::pair<const char*, std::string> osoba[] = {
      {"Nazwisko pracownika : ", pole("Nazwisko")},
      {"Imię : ", pole("PierwszeIm")},
      {"Okres zatrudnienia od : ", pole("Przyjecie")}};
  for (int i = 0; i < 3; ++i) {
    p.addLabel({}, 0, 38 + i * 14, osoba[i].first, t8i, 120, rep::Alignment::Right);
    p.addLabel(i == 0   ? "Nazwisko"
               : i == 1 ? "PierwszeIm"
                        : "Przyjecie",
               122, 38 + i * 14, osoba[i].second, t8, 200);
  }
  p.addLabel({}, 200, 66, "do : ", t8i, 40, rep::Alignment::Right);
  p.addLabel("Zwolnienie", 242, 66, pole("Zwolnienie"), t8, 100);
  p.addLabel({}, 420, 38, "Numer NIP : ", t8i, 90, rep::Alignment::Right);
  p.addLabel("BiorcaNIP", 512, 38, pole("BiorcaNIP"), t8, 150);
  p.addLabel({}, 420, 52, "Numer PESEL : ", t8i, 90, rep::Alignment::Right);
  p.addLabel("BiorcPESEL", 512, 52, pole("BiorcPESEL"), t8, 150);

  // The grid's header.
  const double gora = kGoraSiatki;
  p.addShape({}, rep::Shape::Kind::Rectangle, 0, gora - 14, szerokosc, 14 + 12 * kBlok);
  p.addShape({}, rep::Shape::Kind::Rectangle, kSumy, gora - 28, 9 * kSuma, 14);
  p.addLabel({}, kSumy, gora - 27, "Liczba godzin", a7, 6 * kSuma, rep::Alignment::Center);
  p.addLabel({}, kSumy + 6 * kSuma, gora - 27, "Liczba dni", a7, 3 * kSuma, rep::Alignment::Center);
  p.addLabel({}, kMiesiac, gora - 13, "M-c", a7, kPodpis, rep::Alignment::Center);
  for (int d = 1; d <= 31; ++d)
    p.addLabel({}, kDni + (d - 1) * kDzien, gora - 13, std::to_string(d), a7, kDzien,
               rep::Alignment::Center);
  // Columns 0 to 5 hold hours and 6 to 8 days, so "Inne" appears once for each. The order has to
  // match the column numbers passed to suma below.
  const char* naglowki[9] = {"Suma", "ng(1)", "ng(2)", "nocne", "Ur.pł.",
                             "Inne", "Wch",   "Zch",   "Inne"};
  for (int i = 0; i < 9; ++i)
    p.addLabel({}, kSumy + i * kSuma, gora - 13, naglowki[i], a7, kSuma, rep::Alignment::Center);
  p.addShape({}, rep::Shape::Kind::HorizontalLine, 0, gora, szerokosc, 0);

  auto suma = [&](const std::string& nazwa, int kolumna, double y, const std::string& tekst) {
    p.addLabel(nazwa, kSumy + kolumna * kSuma, y, tekst, a7, kSuma - 2, rep::Alignment::Right);
  };
  for (int m = 0; m < 12; ++m) {
    // The four lines of a block are weekday, plan, absence and work, at fixed steps from y0.
    // August (m = 7) starts at 110 + 7 * 42 = 404, and its work line lies at 435.5.
    const double y0 = gora + m * kBlok;
    const std::string mm = std::to_string(m + 1);
    if (m > 0) p.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y0, szerokosc, 0);
    p.addLabel("Miesiac_" + mm, kMiesiac, y0 + kWiersz, kRzymskie[m], a10b, kPodpis,
               rep::Alignment::Center);
    p.addLabel({}, kPodpis, y0 + kWiersz, "Plan", a7, kDni - kPodpis);
    p.addLabel({}, kPodpis, y0 + 2 * kWiersz, "Nieob.", a7, kDni - kPodpis);
    // Only the caption differs in August; the values on the line come from the same source as in
    // the other months.
    p.addLabel({}, kPodpis, y0 + 3 * kWiersz, m == 7 ? "Rz.c.p." : "Praca", a7, kDni - kPodpis);
    // Columns past the month's end stay empty and dni is not read for them; rok decides whether
    // February has 28 or 29.
    const int ileDni = core::Date::daysInMonth(rok, m + 1);
    for (int d = 1; d <= ileDni; ++d) {
      const KartaRoczna::Dzien& dz = k.dni[m][d - 1];
      const double x = kDni + (d - 1) * kDzien;
      const std::string id = "_" + mm + "_" + std::to_string(d);
      p.addLabel("Dzien" + id, x, y0, dz.skrotDnia, a7i, kDzien, rep::Alignment::Center);
      p.addLabel("Plan" + id, x, y0 + kWiersz, dz.tekstPlanu, a7, kDzien - 1,
                 rep::Alignment::Right);
      p.addLabel("Nieob" + id, x, y0 + 2 * kWiersz, dz.tekstNieobecnosci, a7, kDzien,
                 rep::Alignment::Center);
      p.addLabel("Praca" + id, x, y0 + 3 * kWiersz, dz.tekstPracy, a7, kDzien - 1,
                 rep::Alignment::Right);
    }
    // The first index is not the printed column: ng(1) in column 1 comes from s[2] and nocne in
    // column 3 from s[9]. Worked hours come from praca instead, because their total depends on the
    // night-hours setting.
    const auto& s = k.sumyMiesiecy;
    suma("Plan_" + mm, 0, y0 + kWiersz, godz(s[0][m]));
    suma("UrPl_" + mm, 4, y0 + 2 * kWiersz, godz(s[4][m]));
    suma("InneGodz_" + mm, 5, y0 + 2 * kWiersz, godz(s[5][m]));
    suma("Wch_" + mm, 6, y0 + 2 * kWiersz, dni(s[6][m]));
    suma("Zch_" + mm, 7, y0 + 2 * kWiersz, dni(s[7][m]));
    suma("InneDni_" + mm, 8, y0 + 2 * kWiersz, dni(s[8][m]));
    suma("Praca_" + mm, 0, y0 + 3 * kWiersz, godz(k.praca(m, nocneWDodatku)));
    suma("Ng1_" + mm, 1, y0 + 3 * kWiersz, godz(s[2][m]));
    suma("Ng2_" + mm, 2, y0 + 3 * kWiersz, godz(s[3][m]));
    suma("Nocne_" + mm, 3, y0 + 3 * kWiersz, godz(s[9][m]));
  }

  const double dol = gora + 12 * kBlok + 6;
  p.addLabel({}, 0, dol,
             "Uwaga: Na zestawieniu minuty są przeliczone do 100, czyli 30 minut = 0,5 godziny.",
             a7, 520);
  p.addLabel({}, 0, dol + 12, "Legenda: ", a7, 40);
  // Entries go four to a row: index 5 lands in the second column of the second row, at x 192. A
  // full row ends at 640, short of the totals box that starts at 684.5.
  for (std::size_t i = 0; i < kSymboleNieobecnosci.size(); ++i)
    p.addLabel(std::string("Legenda_") + kSymboleNieobecnosci[i].symbol, 42 + (i % 4) * 150,
               dol + 12 + (i / 4) * 11, kSymboleNieobecnosci[i].legenda, a7, 148);
  // The year's totals under the total columns.
  p.addShape({}, rep::Shape::Kind::Rectangle, kSumy - 40, dol, 9 * kSuma + 40, 28);
  p.addLabel({}, kSumy - 40, dol + 2, "Plan : ", a7, 40, rep::Alignment::Right);
  p.addLabel({}, kSumy - 40, dol + 15, "Praca : ", a7, 40, rep::Alignment::Right);
  // Index 12 is the year's slot behind the twelve months, read with the same first indexes as the
  // month rows.
  const auto& s = k.sumyMiesiecy;
  suma("Plan_Rok", 0, dol + 2, godz(s[0][12]));
  suma("UrPl_Rok", 4, dol + 2, godz(s[4][12]));
  suma("InneGodz_Rok", 5, dol + 2, godz(s[5][12]));
  suma("Wch_Rok", 6, dol + 2, dni(s[6][12]));
  suma("Zch_Rok", 7, dol + 2, dni(s[7][12]));
  suma("InneDni_Rok", 8, dol + 2, dni(s[8][12]));
  suma("Praca_Rok", 0, dol + 15, godz(k.praca(12, nocneWDodatku)));
  suma("Ng1_Rok", 1, dol + 15, godz(s[2][12]));
  suma("Ng2_Rok", 2, dol + 15, godz(s[3][12]));
  suma("Nocne_Rok", 3, dol + 15, godz(s[9][12]));
}

void mCzasPracyClick(bool wszyscy, TMKsiega* okno) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista || !BazyKsiega) return;
  const int rok = s.okresRoboczy.year();
  const int mies = s.okresRoboczy.month();
  if (!core::Date::isValid(rok, 1, 1)) return;
  {
    TSzukaj_ZakresDaty zakres;
    zakres.ustawDateOd(core::Date::fromYmd(rok, 1, 1));
    // The range offered ends with the working month, so May gives 1 January to 31 May. A month
    // outside 1 to 12 gives the whole year.
    zakres.ustawDateDo(
        ostatniDzienMiesiaca(core::Date::fromYmd(rok, mies >= 1 && mies <= 12 ? mies : 12, 1)));
    if (zakres.showModal() != ui::mrOk) return;
    try {
      // Both dates travel as one string, start first, and reach each card through
      // wypelnijKarteRoczna.
      s.parametrOkna = zakres.podajDateOd().toString() + zakres.podajDateDo().toString();
    } catch (const std::exception&) {
      // Sound fallback: the card falls back to the whole year.
      s.parametrOkna.clear();
    }
  }
  TBazyLista& b = *BazyLista;
  // Must be moved to the next table before each opening, because the catch block takes the name in
  // its message from here. After the last opening it stays on bCzasPracy.
  db::Table* otwierana = &b.bDawca;
  try {
    bool nocne = false;
    {
      OtwartaTabela dawca(b.bDawca);
      nocne = !dawca->isEmpty() && core::trim(dawca->fieldByName("NocDodatek").asString()) == "T";
    }
    otwierana = &BazyKsiega->bKonfig;
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    const std::string firma = core::trim(konfig->fieldByName("NaDokKpKw1").asString()) + " " +
                              core::trim(konfig->fieldByName("NaDokKpKw2").asString());
    const std::string adres = core::trim(konfig->fieldByName("NaDokKpKw3").asString()) + " " +
                              core::trim(konfig->fieldByName("NaDokKpKw4").asString());
    otwierana = &b.bBiorca;
    // A filter left over on the persons would keep people out of the run, so it is dropped before
    // the table is opened.
    b.bBiorca.setFiltered(false);
    b.bBiorca.setFilter("");
    OtwartaTabela osoby(b.bBiorca);
    otwierana = &b.bUrlopy;
    OtwartaTabela urlopy(b.bUrlopy);
    otwierana = &b.bZasilki;
    OtwartaTabela zasilki(b.bZasilki);
    otwierana = &b.bRobocze;
    OtwartaTabela kalendarz(b.bRobocze);
    otwierana = &b.bCzasPracy;
    b.bCzasPracy.setFiltered(false);
    OtwartaTabela karty(b.bCzasPracy);
    // These three are built after their tables are open and outside drukuj, so a run over many
    // persons prepares them once.
    const WpisyNieobecnosci wpisy(b.bUrlopy, b.bZasilki);
    const KartyRoku kartyRoku(b.bCzasPracy);
    const std::vector<DzienKalendarzaRoku> dniRoku = kalendarzRoku(b.bRobocze, rok);
    // Prints the card of the person bBiorca stands on at the moment of the call. The settings are
    // fetched anew for each card, and the printer is remembered only after a print that returned
    // true.
    auto drukuj = [&] {
      const KartaRoczna k =
          wypelnijKarteRoczna(b.bBiorca, dniRoku, wpisy, kartyRoku, rok, s.parametrOkna, nocne);
      TCzasPracy_WydrukRok wydruk(b.bBiorca, k, rok, firma, adres, nocne);
      rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
      if (rep::printAsSettings(wydruk.QuickRep1, ustawienia,
                               "Błąd w przygotowaniu wydruku \"Karta pracy\"!", nullptr,
                               urzadzeniaWydruku()))
        zapamietajDrukarke(ustawienia, s);
    };
    if (!wszyscy) {
      int wynik = ui::mrCancel;
      {
        TSzukaj_Pracownikow wybor;
        wybor.RadioGroup1Tag = 0;
        wynik = wybor.showModal();
      }
      if (wynik == ui::mrOk) drukuj();
    } else {
      ui::ProgressGroup* postep = okno ? okno->ProgressBar0 : nullptr;
      // The destructor hides the progress bar on every way out of this branch, including an
      // exception from a card halfway through. Without a main window it does nothing.
      struct Ukryj {
        TMKsiega* okno;
        ~Ukryj() {
          if (okno) okno->czyWidocznyProgressBar(false);
        }
      } ukryj{okno};
      if (okno) okno->czyWidocznyProgressBar(true);
      if (postep) {
        postep->setMaximum(b.bBiorca.recordCount());
        postep->setPosition(0);
      }
      for (b.bBiorca.first(); !b.bBiorca.eof(); b.bBiorca.next()) {
        // The step comes before the test because the maximum counts all records. With 40 persons
        // and 25 of them marked "X", the bar makes 40 steps and 25 cards are printed.
        if (postep) postep->stepIt();
        if (core::trim(b.bBiorca.fieldByName("WidocznyLP").asString()) == "X") drukuj();
      }
    }
    b.bBiorca.setFiltered(false);
    b.bBiorca.setFilter("");
  } catch (const db::Error& e) {
    b.bBiorca.setFiltered(false);
    b.bBiorca.setFilter("");
    ui::showFailure(e, "Błąd otwarcia:  " + otwierana->tableName());
  }
}
