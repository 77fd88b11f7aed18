/*
 * Prints the VAT correction register as four lists: receivables or payables, either for the chosen
 * declaration period or for what is still unpaid. drukujKorekteVAT puts a filter from
 * filtrKorektyVAT on the grid's own register and builds a landscape report over it, with columns
 * shaped by the company's KONFIG settings. The period lists extend the filter already on the
 * register, while the unpaid lists drop it and select by a mark. The register is shared with the
 * grid, so its period choice is cleared when printing is over.
 */
#include "vat_declarations/korekta_vat_wydruk.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"
#include "vat_declarations/korekta_wydruk.h"
#include "vat_declarations/korekty.h"
#include "vat_declarations/tabela_korekty.h"

namespace {

// The outer brackets are needed because these lists are joined to other conditions with "and",
// which binds tighter than "or". Rows with the underscore code belong to neither side and are not
// printed. X, P and B appear in these filters although the row editor does not offer them.
const char* const kNaleznosci = "((Rejestr_SZ='S') or (Rejestr_SZ='X') or (Rejestr_SZ='D'))";
const char* const kZobowiazania =
    "((Rejestr_SZ='Z') or (Rejestr_SZ='P') or (Rejestr_SZ='N') or (Rejestr_SZ='U') or "
    "(Rejestr_SZ='T'))";
// The period lists of payables also take the purchases under reverse charge.
const char* const kZobowiazaniaOkresu =
    "((Rejestr_SZ='Z') or (Rejestr_SZ='P') or (Rejestr_SZ='N') or (Rejestr_SZ='U') or "
    "(Rejestr_SZ='T') or (Rejestr_SZ='B'))";

// An unused column stays in the vector, without caption and not visible, so the column order does
// not depend on the company's settings.
rep::Column kwota(const std::string& naglowek, const std::string& pole, bool widoczna) {
  rep::Column c;
  c.caption = widoczna ? naglowek : "";
  c.amount = [pole](rep::Rows& w) { return kwotaKorektyZeZnakiem(w, w.currency(pole)); };
  c.visible = widoczna;
  c.width = 70;
  c.alignment = rep::Alignment::Right;
  c.mask = "### ### ##0.00";
  c.summed = true;
  return c;
}

// Two amounts in one column, the second under the first; their total is shared.
rep::Column kwotaPodwojna(const std::string& gora, const std::string& poleGora, bool gornaWidoczna,
                          const std::string& dol, const std::string& poleDol, bool dolnaWidoczna) {
  rep::Column c = kwota(gora, poleGora, gornaWidoczna);
  rep::CellLine d;
  d.caption = dolnaWidoczna ? dol : "";
  d.amount = [poleDol](rep::Rows& w) { return kwotaKorektyZeZnakiem(w, w.currency(poleDol)); };
  d.visible = dolnaWidoczna;
  c.under = d;
  // The shared total is shown as soon as one of the two amounts is in use.
  c.sumsVisible = gornaWidoczna || dolnaWidoczna;
  return c;
}

}  // namespace

// The unpaid modes return the bare register condition and ignore both the period and maPodatnik.
// For the period modes filtrOkresu must not be empty, or the expression would begin with "and";
// drukujKorekteVAT therefore returns early when no period is chosen.
std::string filtrKorektyVAT(const std::string& tryb, const std::string& filtrOkresu,
                            const std::string& maPodatnik) {
  if (tryb == "KlawNieNaleznosci") return kNaleznosci;
  if (tryb == "KlawNieZobowiazania") return kZobowiazania;
  std::string f = filtrOkresu + " and " +
                  (tryb == "KlawNaleznosci" ? std::string(kNaleznosci) : kZobowiazaniaOkresu);
  // A cash-method company lists only the payments of the period.
  if (maPodatnik == "M") f += " and (DokZaplata='ZAPŁATA')";
  return f;
}

// The unpaid titles name no period because those lists cover the whole register. The last one also
// serves any mode not matched above.
std::string tytulKorektyVAT(const std::string& tryb, const std::string& okres,
                            const std::string& rok) {
  if (tryb == "KlawNaleznosci")
    return "Zestawienie dokumentów korygujących \"DEKLARACJĘ VAT\" ( należności ) za okres  " +
           okres + " / " + rok;
  if (tryb == "KlawZobowiazania")
    return "Zestawienie dokumentów korygujących \"DEKLARACJĘ VAT\" ( zobowiązania ) za okres  " +
           okres + " / " + rok;
  if (tryb == "KlawNieNaleznosci") return "Zestawienie niezapłaconych dokumentów  ( należności )";
  return "Zestawienie niezapłaconych dokumentów  ( zobowiązania )";
}

// The report reads directly from rejestr, so the filter must be set before printing and stay until
// it ends. kolumny_ is built over QuickRep1, which ties the printout to the lifetime of this
// object.
TKorektaPodatkuVAT_Wydruk::TKorektaPodatkuVAT_Wydruk(db::DataSet& rejestr, const KolumnyVat& k,
                                                     const std::string& tytul, bool nieZaplacone,
                                                     const std::vector<std::string>& naglowek,
                                                     const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Korekta VAT";
  r.printDate = dataWydruku;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(rejestr);
  rep::PageFrame ramka;
  ramka.companyLines = naglowek;
  ramka.title = tytul;
  ramka.printDate = dataWydruku;
  ramka.titleFont = rep::Font::points("Arial", 9).withBold();
  rep::addPageFrame(r, ramka);

  rep::Column lp = rep::Column::lineNumber("Lp.", 28);
  lp.under = rep::CellLine{"", "SYSTEM_KPR"};
  rep::Column data;
  data.caption = "Data";
  data.width = 60;
  // Payments are dated by the day of payment, documents by their entry in the ledger.
  data.text = [](rep::Rows& w) {
    return w.displayText(wierszZaplatyKorekty(w) ? "PLATNOSC" : "KSIEGOWANO");
  };
  data.under = rep::CellLine{"wystawienia"};
  rep::Column dowod;
  dowod.caption = "Nr dowodu ";
  dowod.field = "NR_FAKTURY";
  dowod.width = 90;
  rep::CellLine nrZaplaty;
  nrZaplaty.caption = "Nr zapłaty ";
  nrZaplaty.text = [](rep::Rows& w) {
    return wierszZaplatyKorekty(w) ? w.text("NR_WLASNY") : std::string();
  };
  dowod.under = nrZaplaty;
  rep::Column kontrahent;
  kontrahent.caption = "Kontrahent";
  kontrahent.field = "KONTRAHENT";
  kontrahent.width = 170;
  kontrahent.under = rep::CellLine{"", "ADRES"};
  rep::Column rodzaj;
  rodzaj.caption = "Rodzaj dokumentu";
  rodzaj.field = "DOKZAPLATA";
  rodzaj.width = 76;
  rodzaj.under = rep::CellLine{"Data korekty VAT", "DATAKORVAT"};

  const auto& s = k.symbole;
  const auto& u = k.uzywane;
  // Slots 12 and 2 share one column for net and one for VAT, and ZW shares a column with BR. The
  // indexes of s and u must match the field beside them: position 3 belongs to KWOTA_N2 and
  // KWOTA_V2.
  std::vector<rep::Column> kolumny{
      lp,
      data,
      dowod,
      kontrahent,
      rodzaj,
      kwota("Kwota " + s[0], "KWOTA_N22", u[0]),
      kwota("Vat " + s[0], "KWOTA_V22", u[0]),
      kwota("Kwota " + s[1], "KWOTA_N7", u[1]),
      kwota("Vat " + s[1], "KWOTA_V7", u[1]),
      kwotaPodwojna("Kwota " + s[2], "KWOTA_N12", u[2], "Kwota " + s[3], "KWOTA_N2", u[3]),
      kwotaPodwojna("Vat " + s[2], "KWOTA_V12", u[2], "Vat " + s[3], "KWOTA_V2", u[3]),
      kwota("Kwota " + s[4], "KWOTA_N0K", u[4]),
      kwota("Kwota " + s[5], "KWOTA_N0E", u[5]),
      kwotaPodwojna("Kwota " + s[6], "KWOTA_NZW", u[6], "Kwota " + s[7], "KWOTA_NBR", u[7])};
  rep::ColumnStyle styl;
  // The size from KONFIG, 7 to 12 points, applies to the amounts alone.
  styl.amount = rep::Font::points("Arial", k.rozmiarCzcionki);
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(kolumny), styl);
  dodajSumyKorektyZPodpisem(*kolumny_, nieZaplacone);
}

void drukujKorekteVAT(TabelaKorekty& tabela, const std::string& tryb) {
  const bool nieZaplacone = tryb == "KlawNieNaleznosci" || tryb == "KlawNieZobowiazania";
  // A period list needs a chosen month or quarter, and without one nothing happens. The unpaid
  // lists work without a choice.
  if (!nieZaplacone && tabela.wybranyOkres() < 0) return;
  db::Table& rejestr = tabela.rejestr();
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Baza konfiguracyjna jest niedostępna!   Powtórz za chwilę  ...")) {
    tabela.ustawOkres(-1);
    return;
  }
  StanProgramu& s = MKsiega();
  const KolumnyVat k = kolumnyVat(BazyKsiega->bKonfig, s.okresRoboczy);
  // Taken before the period is reset, because the titles of the period lists print it.
  const std::string okres = tabela.tekstOkresu();
  try {
    std::string filtr;
    if (nieZaplacone) {
      // The period is cleared first, then the register is narrowed to receivables or payables, and
      // only then are the unpaid documents marked. The mark condition is added last: set before
      // the marking, it would select by marks not yet renewed.
      tabela.ustawOkres(-1);
      filtr = filtrKorektyVAT(tryb, "", k.maPodatnik);
      rejestr.setFilter(filtr);
      rejestr.setFiltered(true);
      oznaczNiezaplaconeDoWydruku(rejestr, false);
      filtr += " and (STATUS_NR2='A')";
    } else {
      // The period condition is taken from the filter the grid has already set, so ustawOkres(-1)
      // must not be called on this path before this line.
      filtr = filtrKorektyVAT(tryb, rejestr.filter(), k.maPodatnik);
    }
    rejestr.setFilter(filtr);
    rejestr.setFiltered(true);
    rejestr.first();
    konfig.first();
    std::vector<std::string> naglowek;
    // Four KONFIG fields supply the company lines of the page header, read from the record that
    // konfig.first() has just selected.
    for (const char* pole : {"NADOKKPKW1", "NADOKKPKW2", "NADOKKPKW3", "NADOKKPKW4"})
      naglowek.push_back(konfig.fieldByName(pole).asString());
    TKorektaPodatkuVAT_Wydruk wydruk(rejestr, k,
                                     tytulKorektyVAT(tryb, okres, s.okresRoboczy.yearText()),
                                     nieZaplacone, naglowek, s.dataPodpowiadana.toString());
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
    // A false result leaves the remembered printer as it was.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, "Błąd wydruku  \"Korekta VAT\"!",
                             nullptr, urzadzeniaWydruku()))
      zapamietajDrukarke(ustawienia, s);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  \"Korekta VAT\"!");
  }
  // Placed after the catch, so the grid also returns to all documents when printing has failed.
  rejestr.first();
  tabela.ustawOkres(-1);
}
