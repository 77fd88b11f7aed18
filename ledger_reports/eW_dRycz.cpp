/*
 * Assembles the flat-rate register as a report and leaves the rest to callbacks that work while it
 * prints. At the start of a run the rates are fetched into `stawki_` and written into the column
 * heads; the rows then supply five amounts each; the summary band finally takes the totals from
 * `kit` and computes shares and tax with the same `stawki_`. The result stays in `podsumowanie_`
 * until the next run.
 */
#include "ledger_reports/eW_dRycz.h"

#include "ledger_reports/wydruki_rejestrow.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

namespace {

const char* const kBrakStawek = "Brak tabeli z podatkiem dochodowym dla przeglądanego roku!";

// One decimal place is kept even for a whole rate, so the heads of all five columns look alike.
std::string glowkaStawki(double s) {
  return core::trim("Kwota " + core::formatFloat("0.0", s) + " %");
}

}  // namespace

// The callbacks set here hold `this` and a reference to `wiersze`, so both the object and the data
// set must stay alive, and the object in its place, for as long as the report can be run.
TWydrukPrzychodowZryczaltowanych::TWydrukPrzychodowZryczaltowanych(db::DataSet& wiersze,
                                                                   const UstawieniaRyczaltu& u)
    : u_(u) {
  rep::Report& r = QuickRep1;
  r.title = u.tytul;
  r.caption = "Ewidencja przychodów zryczałtowanych.";
  r.printDate = u.dataWydruku;
  if (u.papierCiagly) r.page.customHeight = 1152;
  r.setDataSet(wiersze);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + u.firmaDruk, u.miastoDruk};
  ramka.title = u.tytul;
  ramka.printDate = u.dataWydruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);

  std::vector<rep::Column> k;
  rep::Column lp = rep::Column::lineNumber("Lp.", 34);
  // With `nrRejestr` off, the second line loses its heading and its flag is false; with it on, the
  // ledger number stands under the running one.
  lp.under = rep::CellLine{u.nrRejestr ? "Numer" : "", "SYSTEM_KPR", {}, {}, u.nrRejestr};
  k.push_back(lp);
  k.push_back({.caption = "Data", .field = "WYSTAWIONO",
               .under = rep::CellLine{"wystawienia"}, .width = 62});
  k.push_back({.caption = "Data", .field = "KSIEGOWANO",
               .under = rep::CellLine{"przychodu"}, .width = 62});
  k.push_back({.caption = "Numer dowodu", .field = "NR_FAKTURY", .width = 120});
  // Four columns precede these, so amount n is column 4 + n, from 4 to 8; the sums and positions
  // below rely on that. "Kwota" is a provisional head, replaced at each run.
  for (int n = 0; n < 5; ++n)
    k.push_back({.caption = "Kwota",
                 .amount = [n, &wiersze](rep::Rows&) { return kwotyRyczaltu(wiersze)[n]; },
                 .width = 90,
                 .alignment = rep::Alignment::Right,
                 .mask = "### ### ##0.00",
                 .summed = true});
  rep::ColumnStyle styl;
  styl.zeroText = u.znakZero;
  // The columns are moved into `kit`, which from here on answers for their positions and sums; it
  // has to exist before the summary labels are placed.
  kit = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
  kit->addPageSums({{rep::SumKind::Page, "Suma strony "},
                                        {rep::SumKind::Carried, "Przeniesienie "},
                                        {rep::SumKind::Running, "Razem "}});
  WydrukRejestru::dodajStopkeProduktu(r);

  // The summary: shares, taxes and their sum under the five columns.
  rep::Band& podsum = r.addBand(rep::BandType::Summary, 70);
  const rep::Font f = rep::Font::points("Arial", 8);
  const rep::Font fb = rep::Font::points("Arial", 8).withBold();
  podsum.addLabel("NUdzialy", 0, 6, " Udział procentowy poszczególnych kwot w przychodzie : ", f);
  podsum.addLabel("NPodatki", 0, 24, " Kwota zryczałtowanego podatku w stawkach : ", f);
  podsum.addLabel("NSuma", 0, 46, "Kwota zryczałtowanego podatku (bez odliczeń) : ", fb);
  for (int n = 0; n < 5; ++n) {
    const double x = kit->columnLeft(4 + n);
    podsum.addLabel("Udzial" + std::to_string(n + 1), x, 6, "", f, 88, rep::Alignment::Right);
    podsum.addLabel("Podatek" + std::to_string(n + 1), x, 24, "", f, 88, rep::Alignment::Right);
  }
  // Starts 60 to the left and is 148 wide, so it ends at 88, flush with the right edge of the last
  // tax label.
  podsum.addLabel("SumaPodatku", kit->columnLeft(8) - 60, 46, "", fb, 148, rep::Alignment::Right);
  podsum.beforePrint = [this, &podsum](rep::Band&, bool&) {
    std::array<core::Currency, 5> razem{};
    // The totals are complete only once the rows have been printed, hence the reading here and not
    // in the constructor.
    for (int n = 0; n < 5; ++n) razem[n] = kit->sum(rep::SumKind::Total, 4 + n);
    podsumowanie_ = podsumujRyczalt(razem, stawki_);
    for (int n = 0; n < 5; ++n) {
      podsum.get<rep::Label>("Udzial" + std::to_string(n + 1)).caption =
          core::formatFloat("0.00", podsumowanie_.udzialy[n]) + " %";
      podsum.get<rep::Label>("Podatek" + std::to_string(n + 1)).caption =
          core::formatFloat("### ### ##0.00", podsumowanie_.podatki[n]);
    }
    podsum.get<rep::Label>("SumaPodatku").caption =
        core::formatFloat("### ### ##0.00", podsumowanie_.sumaPodatku) + " zł ";
  };

  // At every run: the rates of the year and their column heads.
  r.beforePrint = [this](rep::Report&) {
    // A callback that was never set counts the same as a year without rates.
    const std::optional<std::array<double, 5>> s = u_.stawki ? u_.stawki() : std::nullopt;
    if (!s) {
      ui::info(kBrakStawek);
      return;
    }
    stawki_ = *s;
    // Head names count from 1 while columns count from 0: column 4 has the head "H_5" and column 8
    // "H_9".
    for (int n = 0; n < 5; ++n)
      kit->columnHeader().get<rep::Label>("H_" + std::to_string(5 + n)).caption =
          glowkaStawki(stawki_[n]);
  };
}
