/*
 * Prints the sales statement, with the layout fixed in the constructor and the figures gathered at
 * the start of a run. QuickRep1BeforePrint walks the invoices to fill struktura_ and collects the
 * payments into zaplaty_; the column and label callbacks read both only while pages are being laid
 * out. SummaryBand1 places its labels by the column positions of kolumny_, so it must run after
 * that object exists. The callbacks capture this, so the object and the three datasets must
 * outlive the run.
 */
#include "invoicing/fA_dZest.h"

#include "invoicing/faktura_ksiegowanie.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/dataset.h"

namespace {

const char* const kMaskaDZest = "### ### ##0.00";

// The cast drops any fraction, so an invoice number prints as 15 and not as a decimal, and
// SYSTEM_NR gives a whole key for zaplaty_.
long long numer(rep::Rows& w, const char* pole) {
  return static_cast<long long>(w.number(pole));
}

}  // namespace

TArchiwumFaktur_WydrukZestawienia::TArchiwumFaktur_WydrukZestawienia(db::DataSet& faktury,
                                                                     db::DataSet& przelewy,
                                                                     db::DataSet& kasa,
                                                                     const Ustawienia& u)
    : faktury_(faktury), przelewy_(przelewy), kasa_(kasa), u_(u) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie faktur";
  r.printDate = u.dataWydruku;
  r.printIfEmpty = false;
  if (u.wysokosc1152) r.page.customHeight = 1152;
  r.setDataSet(faktury);
  // Refills the sums and payments before the rows are laid out; the callbacks set below find
  // nothing in zaplaty_ or struktura_ until this has run.
  r.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };

  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + u.firmaDruk, u.miastoDruk};
  ramka.printDate = u.dataWydruku;
  ramka.pageOfCount = false;
  rep::Band& naglowek = rep::addPageFrame(r, ramka);
  const double linia = rep::lineHeight(ramka.titleFont);
  const double szerokosc = r.paperWidthUnits(r.page.orientation) - rep::mm(r.page.leftMargin) -
                           rep::mm(r.page.rightMargin);
  naglowek.addLabel("QRLabelTytul", 0, naglowek.height, u.tytul, ramka.titleFont, szerokosc,
                    rep::Alignment::Center);
  naglowek.height += linia + 6;

  const auto kolumna = [](const char* napis, double szerokosc) {
    rep::Column c;
    c.caption = napis;
    c.width = szerokosc;
    return c;
  };
  rep::Column nr = kolumna(" Numer faktury ", 84);
  nr.text = [](rep::Rows& w) {
    return std::to_string(numer(w, "NRFAKTURY")) + w.text("OPISNUMERU");
  };
  rep::Column data = kolumna(u.tag == 1 ? "Data p.VAT" : "Wystawiono", 62);
  // Caption and field depend on the same tag test and must change together, or the heading would
  // name a different date than the one printed.
  data.field = u.tag == 1 ? "SPRZEDANO" : "WYSTAWIONO";
  data.under = rep::CellLine{"Termin", "PLATNOSC"};
  rep::Column zaplata = kolumna(" Zapłata ", 70);
  zaplata.alignment = rep::Alignment::Right;
  zaplata.text = [this](rep::Rows& w) {
    const auto z = zaplaty_.find(numer(w, "SYSTEM_NR"));
    return z == zaplaty_.end() ? std::string{} : z->second.data.toString();
  };
  rep::CellLine kwotaZaplaty;
  kwotaZaplaty.text = [this](rep::Rows& w) {
    const auto z = zaplaty_.find(numer(w, "SYSTEM_NR"));
    // The test for a missing entry comes first because end() must not be dereferenced. An invoice
    // without payments and one with a zero amount both leave this line blank.
    if (z == zaplaty_.end() || z->second.kwota.isZero()) return std::string{};
    return core::formatFloat(kMaskaDZest, z->second.kwota);
  };
  zaplata.under = kwotaZaplaty;
  rep::Column kontrahent = kolumna("Kontrahent", 196);
  kontrahent.text = [](rep::Rows& w) { return w.text("NAZWA1") + " " + w.text("NAZWA2"); };
  rep::CellLine adres;
  adres.text = [](rep::Rows& w) {
    return w.text("KODPOCZ") + " " + w.text("ADRES1") + " " + w.text("ADRES2");
  };
  kontrahent.under = adres;
  rep::Column nip = kolumna(" Nr NIP ", 74);
  nip.field = "NRNIP";
  // Amounts in złoty through the invoice's rate, as its month row holds them, so the sums agree
  // with the VAT register; under them a currency invoice's own amount with its currency.
  const auto kwota = [this, kolumna](const char* napis, const char* pole, double szerokosc) {
    rep::Column c = kolumna(napis, szerokosc);
    // Reads faktury_ itself and not the row passed in, so the dataset must stand on the invoice
    // being printed. The field name is kept as a bare pointer, which holds because the callers
    // pass literals.
    c.amount = [this, pole](rep::Rows&) { return kwotaWZlotych(faktury_, pole); };
    c.alignment = rep::Alignment::Right;
    c.mask = kMaskaDZest;
    c.summed = true;
    rep::CellLine waluta;
    waluta.text = [this, pole](rep::Rows&) {
      if (!czynnikWalutyFaktury(faktury_).waluta) return std::string{};
      return core::formatFloat(kMaskaDZest, faktury_.fieldByName(pole).asCurrency()) + " " +
             walutaFaktury(faktury_);
    };
    c.under = waluta;
    return c;
  };
  rep::ColumnStyle styl;
  styl.zeroText = u.znakKwotyZero;
  // SummaryBand1 refers to this list by position: 3 is the counterparty, 5 the net and 6 the VAT
  // amount. Inserting or moving a column means changing those numbers too.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{
          nr, data, zaplata, kontrahent, nip, kwota("Kwota netto ", "KWOTA_NBR", 78),
          kwota("Kwota vat ", "KWOTA_VBR", 72), kwota("Kwota brutto ", "KWOTA_BBR", 80)},
      styl);
  kolumny_->addPageSums({{rep::SumKind::Page, "Suma strony"},
                         {rep::SumKind::Carried, "Przeniesienie"},
                         {rep::SumKind::Running, "Razem"}});
  SummaryBand1();
}

void TArchiwumFaktur_WydrukZestawienia::QuickRep1BeforePrint() {
  // Every run starts from nothing, so printing from the preview gives the same sums.
  struktura_.wyczysc();
  for (faktury_.first(); !faktury_.eof(); faktury_.next()) struktura_.dodaj(faktury_);
  zaplaty_ = zaplatyFaktur(przelewy_, kasa_);
}

void TArchiwumFaktur_WydrukZestawienia::SummaryBand1() {
  const double wiersz = 14;
  // Eight rows of 14 units under a heading: the first starts at 24, the last at 24 + 7 * 14 = 122
  // and ends at 136, inside the band height of 142.
  rep::Band& b = QuickRep1.addBand(rep::BandType::Summary, 30 + 8 * wiersz);
  const rep::Font f = rep::Font::points("Arial", 8);
  const double netto = kolumny_->columnLeft(5), vat = kolumny_->columnLeft(6);
  const double opis = kolumny_->columnLeft(3);
  b.addLabel("QRLabelStruktura", opis, 6, " Informacja o stukturze sprzedaży ",
             rep::Font::points("Arial", 9).withBold());
  const auto kwota = [&](const std::string& nazwa, double left, double top,
                         std::function<core::Currency()> wartosc) {
    rep::Label& l = b.addLabel(nazwa, left, top, "", f, 74, rep::Alignment::Right);
    // The value is fetched at print time through a function, since the sums are not yet known when
    // the constructor builds the labels. Zero prints as blank.
    l.onPrint = [wartosc = std::move(wartosc)](rep::Printable&, rep::PrintState& s) {
      const core::Currency v = wartosc();
      s.text = v.isZero() ? std::string{} : core::formatFloat(kMaskaDZest, v);
    };
  };
  for (int i = 0; i < 4; ++i) {
    const double top = 24 + i * wiersz;
    rep::Label& napis = b.addLabel("QRLabelStawka" + std::to_string(i + 1), opis, top, "", f, 120);
    napis.onPrint = [this, i](rep::Printable&, rep::PrintState& s) {
      const StrukturaSprzedazy::Stawka& st = struktura_.stawki[i];
      // The first rate shows its label even without sales, while the other three need a net or VAT
      // amount. A rate of zero is left unlabelled in any row.
      const bool pokaz = i == 0 || !st.netto.isZero() || !st.vat.isZero();
      s.text = pokaz && !st.stawka.isZero() ? napisStawki(st.stawka) : std::string{};
    };
    kwota("QRLabelNetto" + std::to_string(i + 1), netto, top,
          [this, i] { return struktura_.stawki[i].netto; });
    kwota("QRLabelVat" + std::to_string(i + 1), vat, top,
          [this, i] { return struktura_.stawki[i].vat; });
  }
  // The order must match u_.symbole, because the same index picks the sum here and its symbol in
  // the label below.
  const std::array<core::Currency StrukturaSprzedazy::*, 4> sumy = {
      &StrukturaSprzedazy::zeroKraj, &StrukturaSprzedazy::zeroEksport,
      &StrukturaSprzedazy::zwolnione, &StrukturaSprzedazy::nieopodatkowane};
  for (int i = 0; i < 4; ++i) {
    // Continues under the four rate rows: i = 0 lands at 24 + 4 * 14 = 80.
    const double top = 24 + (4 + i) * wiersz;
    rep::Label& napis = b.addLabel("QRLabelSymbol" + std::to_string(i + 1), opis, top, "", f, 120);
    const auto suma = sumy[i];
    napis.onPrint = [this, i, suma](rep::Printable&, rep::PrintState& s) {
      s.text = (struktura_.*suma).isZero() ? std::string{} : u_.symbole[i];
    };
    kwota("QRLabelSuma" + std::to_string(i + 1), netto, top,
          [this, suma] { return struktura_.*suma; });
  }
}
