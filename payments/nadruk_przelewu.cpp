/*
 * Places the texts of a transfer order at fixed coordinates on an otherwise empty page, so that
 * they fall into the printed boxes of the form. The constructor prepares the report and its single
 * band, and the drawing methods then add labels to that band. Plain texts, amounts and character
 * boxes pass through one routine that draws both slips; the date draws its own pair because it
 * uses other fonts.
 */
#include "payments/nadruk_przelewu.h"

#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

constexpr double kWysokoscWiersza = 18;

rep::Font czcionka(double piksele) {
  return rep::Font::pixels("Arial", piksele);
}

std::string poleNadrukPrzelewu(db::DataSet& t, const char* nazwa) {
  return t.fieldByName(nazwa).asString();
}

}  // namespace

// The report of a pre-printed A4 sheet: no page margins, one band the size of the sheet.
static rep::Band& pasekNadruku(rep::Report& r) {
  r.title = "Przelew";
  r.page = rep::PageSetup{};
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = r.page.bottomMargin = 0;
  // No data set is attached here, so the page has to print without rows.
  r.printIfEmpty = true;
  // 1123 units of 1/96 inch are 297 mm, the height of A4.
  return r.addBand(rep::BandType::Title, 1123);
}

// The band is kept as a reference into the report, so the report must outlive this object.
NadrukPrzelewu::NadrukPrzelewu(rep::Report& r) : pasek_(pasekNadruku(r)) {}

void NadrukPrzelewu::tekst(const std::string& nazwa, double x, double y, double szerokosc,
                           const std::string& tresc) {
  // The second pass repeats the label 398 units lower, so y 318 becomes 716, and the suffix keeps
  // the two names apart.
  for (int odcinek = 0; odcinek < 2; ++odcinek) {
    rep::Label& l = pasek_.addLabel(nazwa + (odcinek ? "_2" : ""), x, y + odcinek * kDrugiOdcinek,
                                    tresc, czcionka(15), szerokosc);
    l.height = kWysokoscWiersza;
    l.autoSize = szerokosc <= 0;
  }
}

void NadrukPrzelewu::kratki(const std::string& nazwa, const std::vector<double>& xs, double y,
                            const std::string& tresc) {
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // Characters are counted from 1 and boxes from 0, hence i + 1. Characters beyond the last box
    // are not printed.
    const std::string znak = core::charAt(tresc, i + 1);
    if (znak.empty()) continue;  // a shorter value leaves the box empty
    tekst(nazwa + std::to_string(i + 1), xs[i], y, 18, znak);
  }
}

std::vector<double> NadrukPrzelewu::odstepy(double x0, double krok, int ile) {
  std::vector<double> xs;
  // For 266, 18 and 8 this gives 266, 284 and so on up to 392.
  for (int k = 0; k < ile; ++k) xs.push_back(x0 + krok * k);
  return xs;
}

void NadrukPrzelewu::kwota(double xZnaku, double x, double y, core::Currency k) {
  tekst("Znak", xZnaku, y, 10, "X");
  tekst("Kwota", x, y, 201, core::trim(core::formatFloat("### ### ##0.00", k)));
}

void NadrukPrzelewu::data(double y, const std::string& d) {
  for (int odcinek = 0; odcinek < 2; ++odcinek) {
    const std::string p = odcinek ? "_2" : "";
    const double yy = y + odcinek * kDrugiOdcinek;
    rep::Font kursywa = czcionka(11);
    kursywa.italic = true;
    // Caption and date are separate labels because only the caption is italic; the date starts 32
    // units to its right.
    pasek_.addLabel("DataNapis" + p, 235, yy, "Data: ", kursywa).autoSize = true;
    pasek_.addLabel("Data" + p, 267, yy, d, czcionka(11)).autoSize = true;
  }
}

std::string znaki(const std::string& tekst, std::size_t od, std::size_t ile) {
  return core::copy(tekst, od, ile);
}

void odbiorcaIPlatnik(NadrukPrzelewu& n, db::DataSet& t) {
  // Rows lie 32 units apart, and y 414 between the recipient's account and the payer's is left
  // free.
  n.tekst("OdbiorcaNazwa", 227, 318, 497,
          poleNadrukPrzelewu(t, "NAZWA1") + " " + poleNadrukPrzelewu(t, "NAZWA2"));
  n.tekst("OdbiorcaAdres", 227, 350, 497,
          poleNadrukPrzelewu(t, "KODPOCZ") + " " + poleNadrukPrzelewu(t, "ADRES2") + " " +
              poleNadrukPrzelewu(t, "ADRES1"));
  // The two check digit boxes are 16 units apart, not 18 like the sort code boxes, so their
  // positions are written out.
  n.kratki("OdbiorcaKontrolne", {228, 244}, 382, poleNadrukPrzelewu(t, "KONTO_2"));
  n.kratki("OdbiorcaRozliczeniowy", NadrukPrzelewu::odstepy(266, 18, 8), 382,
           poleNadrukPrzelewu(t, "KONTO_8"));
  n.tekst("OdbiorcaKonto", 417, 382, 309, poleNadrukPrzelewu(t, "KONTO"));
  n.kratki("PlatnikKontrolne", {228, 244}, 446, poleNadrukPrzelewu(t, "KONTO0"));
  n.kratki("PlatnikRozliczeniowy", NadrukPrzelewu::odstepy(266, 18, 8), 446,
           poleNadrukPrzelewu(t, "KONTO1"));
  n.tekst("PlatnikKonto", 417, 446, 309, poleNadrukPrzelewu(t, "KONTO2"));
  n.tekst("PlatnikNazwa", 227, 478, 497,
          poleNadrukPrzelewu(t, "DLUZNIK1") + " " + poleNadrukPrzelewu(t, "DLUZNIK2"));
  n.tekst("PlatnikNazwa2", 227, 510, 497,
          poleNadrukPrzelewu(t, "DLUZNIK3") + " " + poleNadrukPrzelewu(t, "DLUZNIK4"));
}
