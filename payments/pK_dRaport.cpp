/*
 * Lays out a cash or bank report as a column printout over the documents, with page sums in the
 * footer and a closing summary of turnover and balances. Receipts and payments come from the same
 * amount field and are split into two columns by the side of the document. The summary is laid out
 * in advance, but its figures are computed while printing, from the running column sums and the
 * opening balance. Its callbacks hold this object, which must therefore stay alive and in place
 * until printing ends.
 */
#include "payments/pK_dRaport.h"

#include "platform/core/numfmt.h"
#include "platform/reports/page.h"

namespace {

// These must follow the order of the column list in the constructor: line number 0, date 1,
// document number 2, description 3, then the amounts.
constexpr std::size_t kPrzychod = 4, kRozchod = 5;  // 0-based columns of the two amounts

std::string kwotaDRaport(core::Currency k) {
  return core::formatFloat("0.00", k);
}

rep::Column kolumnaKwoty(const char* tytul, const char* rodzaj) {
  rep::Column c;
  c.caption = tytul;
  c.width = 90;
  c.alignment = rep::Alignment::Right;
  c.mask = "0.00";
  c.summed = true;
  const std::string r = rodzaj;
  // A document on the other side yields zero, so it prints in its own column without changing this
  // sum. The side is captured as a string copy and does not rely on the caller's pointer.
  c.amount = [r](rep::Rows& w) {
    return w.text("REJESTR_SZ") == r ? w.currency("ZAPLATA0") : core::Currency();
  };
  return c;
}

}  // namespace

TWydruk_RaportuKasowegoBankowego::TWydruk_RaportuKasowegoBankowego(db::DataSet& dokumenty,
                                                                   const NaglowekRaportu& n,
                                                                   core::Currency stanPoprzedni)
    : stanPoprzedni_(stanPoprzedni) {
  using rep::mm;
  rep::Report& r = QuickRep1;
  r.title = "Raport kasowy";
  r.printIfEmpty = false;
  r.pageFooterOnLastPage = false;
  r.printDate = n.dataDruku;
  r.setDataSet(dokumenty);
  naglowekWydrukuPlatnosci(r, n.firma, n.miasto, n.tytul, n.dataDruku);

  rep::Column data;
  data.caption = "Data ";
  data.field = "WYSTAWIONO";
  data.width = 70;
  rep::Column numer;
  numer.caption = "Numer dokumentu";
  numer.text = [](rep::Rows& w) { return w.text("NRDOKUMENT") + w.text("OPISNUMERU"); };
  numer.width = 120;
  rep::Column tresc;
  tresc.caption = "Treść / Kontrahent";
  tresc.field = "ZDARZENIE1";
  // The counterparty's name goes on a second line of the same cell.
  tresc.under = rep::CellLine{"", "NAZWA1"};
  tresc.width = 260;
  rep::ColumnStyle styl;
  styl.sumMask = "0.00";
  // The printout is kept in a member because the summary reads its sums long after the constructor
  // has returned.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{rep::Column::lineNumber("Lp.", 30), data, numer, tresc,
                               kolumnaKwoty("Przychód", "S"), kolumnaKwoty("Rozchód", "Z")},
      styl);
  rep::Band& stopka = kolumny_->addPageSums({{rep::SumKind::Page, "Suma strony"},
                                             {rep::SumKind::Carried, "Przeniesienie"},
                                             {rep::SumKind::Running, "Razem"}});
  // The label is placed at the footer's present bottom edge, and only then is the band enlarged by
  // 4 mm to hold it; the other order would push the label lower.
  stopka.addLabel("QRLabelProdukt", 0, stopka.height, "System \"TOLMAR\"",
                  rep::Font::points("Arial", 6));
  stopka.height += mm(4);

  // The summary: turnover, the balance before, the balance now and the control sums.
  rep::Band& suma = r.addBand(rep::BandType::Summary, mm(30));
  // Positions are taken from the finished columns, so the summary amounts stand under their
  // columns even if widths change.
  const double lewa = kolumny_->columnLeft(kPrzychod), prawa = kolumny_->columnLeft(kRozchod);
  const double szer = kolumny_->columns()[kPrzychod].width;
  const rep::Font f = rep::Font::points("Arial", 8).withBold();
  auto wiersz = [&](const char* nazwa, double gora, const char* napis) {
    suma.addLabel(std::string(nazwa) + "Napis", kolumny_->columnLeft(3), gora, napis, f);
  };
  auto kwotaW = [&](const std::string& nazwa, double lewo, double gora,
                    std::function<core::Currency()> wartosc) {
    // The label starts empty, since the sums are complete only once the rows have been printed.
    // The function is captured by value because the parameter is gone by then.
    suma.addLabel(nazwa, lewo, gora, "", f, szer, rep::Alignment::Right).onPrint =
        [wartosc](rep::Printable&, rep::PrintState& s) { s.text = kwotaDRaport(wartosc()); };
  };
  wiersz("Obroty", mm(1), "Razem  obroty ");
  kwotaW("ObrotyPrzychod", lewa, mm(1), [this] { return obrotyPrzychod(); });
  kwotaW("ObrotyRozchod", prawa, mm(1), [this] { return obrotyRozchod(); });
  wiersz("Poprzedni", mm(7), "Stan  poprzedni ");
  kwotaW("StanPoprzedni", lewa, mm(7), [this] { return stanPoprzedni_; });
  wiersz("Obecny", mm(13), "Stan obecny ");
  // The present balance is centred across both amount columns, as it belongs to neither side.
  suma.addLabel("StanObecny", lewa, mm(13), "", f, prawa + szer - lewa, rep::Alignment::Center)
      .onPrint = [this](rep::Printable&, rep::PrintState& s) {
    s.text = kwotaDRaport(stanObecny());
  };
  wiersz("Kontrolna", mm(19), "Suma kontrolna");
  kwotaW("KontrolnaPrzychod", lewa, mm(19), [this] { return stanPoprzedni_ + obrotyPrzychod(); });
  // With 100 before, 50 received and 30 paid, the left control sum is 150; the right one equals it
  // when the present balance is 120.
  kwotaW("KontrolnaRozchod", prawa, mm(19), [this] { return obrotyRozchod() + stanObecny(); });
}

core::Currency TWydruk_RaportuKasowegoBankowego::obrotyPrzychod() const {
  // The running sum covers the rows from the start of the report, not just those of the last page.
  return kolumny_->sum(rep::SumKind::Running, kPrzychod);
}
core::Currency TWydruk_RaportuKasowegoBankowego::obrotyRozchod() const {
  return kolumny_->sum(rep::SumKind::Running, kRozchod);
}
