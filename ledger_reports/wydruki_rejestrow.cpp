/*
 * Builds the portrait and landscape printouts of the VAT registers and of the ledger. The
 * WydrukRejestru constructor prepares page, frame and font size; a derived class then assembles
 * its columns and passes them to zbuduj, which creates `kit`, so totals and label lookups have to
 * come after that call. A portrait printout consists of a description part and an amounts part
 * laid side by side, and header, row and footer heights are therefore worked out alike for both.
 * Amounts are read from the current row by field name when the report runs.
 */
#include "ledger_reports/wydruki_rejestrow.h"

#include <algorithm>
#include <cmath>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/dokument_miesiaca.h"
#include "platform/core/text.h"

const char* const WydrukRejestru::kStopka = "System \"TOLMAR\"";

namespace {

const char* const kMaskaWydrukiRejestrow = "### ### ##0.00";
// What the amounts parts' summaries hold under their totals line: the two sums of a sales
// register, and those with the three purchase groups of a purchase register.
constexpr double kWysokoscSumSprzedazy = 30;
// The last purchase sum starts 5 × 14 = 70 units below the totals line and is 12 high, so it ends
// at 82. The second sales sum ends at 16 + 12 = 28 of its 30. A further line needs more room here,
// and the description part follows through the same constant.
constexpr double kWysokoscSumZakupow = 86;
// Caption lines of the portrait ledger parts' headers ("Zakup towarów" over three more lines).
constexpr std::size_t kLinieNaglowkaKsiegi = 4;

core::Currency suma(rep::Rows& r, std::initializer_list<const char*> pola) {
  core::Currency s;
  for (const char* p : pola) s += r.currency(p);
  return s;
}

// `pole` may be empty when the caller sets `amount` instead. Marking the column as summed is what
// brings it into the page sums and totals.
rep::Column kwotaWydrukiRejestrow(const std::string& naglowek, const std::string& pole,
                                  double szerokosc) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  c.alignment = rep::Alignment::Right;
  c.mask = kMaskaWydrukiRejestrow;
  c.summed = true;
  return c;
}

rep::Column tekstowa(const std::string& naglowek, const std::string& pole, double szerokosc) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  return c;
}

// "Lp." over "Nr": the running number, the entry number under it when Nr_Rejestr is "T".
rep::Column lpINumer(bool nrRejestr, double szerokosc) {
  rep::Column c = rep::Column::lineNumber("Lp.", szerokosc);
  // The second line is created even when the number is not wanted, with an empty caption and
  // hidden.
  c.under = rep::CellLine{nrRejestr ? "Nr" : "", "SYSTEM_KPR"};
  c.under->visible = nrRejestr;
  return c;
}

// The nine amount columns of the sales (or purchase) registers.
std::vector<rep::Column> kolumnyKwotRejestru(const UstawieniaRejestru& u, bool zakupy, double w) {
  // Rates switched off stay in the list as invisible columns, so both kinds of register always
  // return nine columns and the caller can rely on the width: 9 × 75 = 675 beside a 38 wide "Lp."
  // in portrait.
  const auto& s = u.symbole;
  const auto& on = u.wlaczone;
  std::vector<rep::Column> k;
  auto slot = [&](const std::string& netto, const std::string& vat, int i) {
    rep::Column n = kwotaWydrukiRejestrow("Kwota " + s[i], netto, w),
                v = kwotaWydrukiRejestrow("Vat " + s[i], vat, w);
    n.visible = v.visible = on[i];
    k.push_back(n);
    k.push_back(v);
  };
  slot("KWOTA_N22", "KWOTA_V22", 0);
  slot("KWOTA_N7", "KWOTA_V7", 1);
  // The third and fourth rates share columns, one above the other: the first pass makes the net
  // column and the second the tax column.
  for (int vatowa = 0; vatowa < 2; ++vatowa) {
    const std::string przed = vatowa ? "Vat " : "Kwota ";
    rep::Column c =
        kwotaWydrukiRejestrow(on[2] ? przed + s[2] : "", vatowa ? "KWOTA_V12" : "KWOTA_N12", w);
    c.under = rep::CellLine{on[3] ? przed + s[3] : "", vatowa ? "KWOTA_V2" : "KWOTA_N2"};
    c.visible = on[2];
    c.under->visible = on[3];
    // The column may be hidden by the third rate while the fourth is in use, so the sums follow
    // either of them.
    c.sumsVisible = on[2] || on[3];
    k.push_back(c);
  }
  rep::Column k0 = kwotaWydrukiRejestrow("Kwota 0%Kraj", "KWOTA_N0K", w);
  k0.visible = on[4];
  k.push_back(k0);
  if (!zakupy) {
    rep::Column e = kwotaWydrukiRejestrow("Kwota 0%Eks.", "KWOTA_N0E", w);
    e.visible = on[5];
    k.push_back(e);
    rep::Column zw = kwotaWydrukiRejestrow(on[6] ? "Kwota zwoln." : "", "KWOTA_NZW", w);
    zw.under = rep::CellLine{on[7] ? "Nie podlega" : "", "KWOTA_NBR"};
    zw.visible = on[6];
    zw.under->visible = on[7];
    zw.sumsVisible = on[6] || on[7];
    k.push_back(zw);
  } else {
    // In a purchase register the exempt and the not-subject lines are shown or hidden together,
    // unlike in the sales register, where each has its own switch.
    const bool jest = on[6] || on[7];
    rep::Column zw = kwotaWydrukiRejestrow(jest ? "Kw.zwolniona" : "", "KWOTA_NZW", w);
    zw.under = rep::CellLine{"Kw.nie podlega", "KWOTA_NBR"};
    zw.visible = jest;
    zw.under->visible = jest;
    zw.sumsVisible = jest;
    k.push_back(zw);
    rep::Column brutto = kwotaWydrukiRejestrow("Brutto", "", w);
    brutto.field.clear();
    // The gross has no field of its own and is added up from the row. Amounts of rates whose
    // columns are hidden are included as well.
    brutto.amount = [](rep::Rows& r) {
      return suma(r, {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7", "KWOTA_N12", "KWOTA_V12",
                      "KWOTA_N2", "KWOTA_V2", "KWOTA_N0K", "KWOTA_NZW", "KWOTA_NBR"});
    };
    k.push_back(brutto);
  }
  return k;
}

// A summed amount of the summary band with its caption in front.
rep::Expression& sumaPodsumowania(rep::Band& b, const std::string& nazwa, double lewa,
                                  double gora) {
  // The band owns the expression. The reference is returned so that the caller can add the caption
  // and the function that supplies each row's value.
  auto& e = b.add<rep::Expression>(nazwa);
  e.left = lewa;
  e.top = gora;
  e.width = 240;
  e.height = 12;
  e.font = rep::Font::points("Arial", 7);
  e.alignment = rep::Alignment::Right;
  e.function = rep::Expression::Function::Sum;
  e.mask = kMaskaWydrukiRejestrow;
  return e;
}

// Header captions over several lines ("\n" breaks them), at least `najmniej`: the header band,
// its frames and the column numbers under the captions move down to make room.
void naglowekWieloliniowy(rep::ColumnPrintout& kit, std::size_t najmniej) {
  std::size_t linie = najmniej;
  for (const rep::Column& c : kit.columns())
    linie = std::max<std::size_t>(linie, std::count(c.caption.begin(), c.caption.end(), '\n') + 1);
  if (linie == 1) return;
  rep::Band& b = kit.columnHeader();
  const double dodatek = static_cast<double>(linie - 1) * rep::lineHeight(kit.style().header) + 2;
  for (auto& p : b.printables) {
    // The kit's name prefixes tell the parts apart: captions (H_) grow to the full number of
    // lines, second lines (H2_) move down and frames (HR_) are stretched.
    if (p->name.rfind("H_", 0) == 0) {
      if (auto* l = dynamic_cast<rep::Label*>(p.get())) l->wordWrap = true;
      p->height = static_cast<double>(linie) * rep::lineHeight(kit.style().header);
    } else if (p->name.rfind("H2_", 0) == 0) {
      p->top += dodatek;
    } else if (p->name.rfind("HR_", 0) == 0) {
      p->height += dodatek;
    }
  }
  b.height += dodatek;
}

// A named function and not a lambda, because numeryTylkoWNaglowku recognises the column-number
// lines by this address.
std::string bezTresci(rep::Rows&) {
  return {};
}

// A second header line with the ledger's column number and nothing under it in the rows.
void numerKolumny(rep::Column& c, const std::string& numer) {
  c.under = rep::CellLine{numer, ""};
  c.under->text = bezTresci;
}

// The column numbers stand in the header only: their lines in the rows print nothing.
void numeryTylkoWNaglowku(rep::ColumnPrintout& kit) {
  rep::Band& d = kit.detail();
  for (std::size_t i = 0; i < kit.columns().size(); ++i) {
    const rep::Column& c = kit.columns()[i];
    if (!c.under) continue;
    // The result is null when the function object holds something else, such as a lambda, so
    // second lines with content of their own, like the address or the year, are left alone.
    auto* const* f = c.under->text.target<std::string (*)(rep::Rows&)>();
    if (!f || *f != &bezTresci) continue;
    // The kit numbers its cells from 1, so column index 0 is "D2_1".
    if (rep::Printable* p = d.find("D2_" + std::to_string(i + 1))) {
      p->enabled = false;
      p->onPrint = nullptr;
    }
  }
}

// Room the rule under every row takes at the bottom of the row.
constexpr double kMiejsceKreski = 3;

// The row height of every printout: 20 units as designed (23 with the rule under rows), so the
// description part and the amounts part of a portrait printout hold the same rows on a page.
// Only an amount font too big for an amount over a second line in 20 units makes the rows
// taller, those of both parts alike (two lines may share the blank above and below letters).
double wysokoscWiersza(double rozmiarKwot, bool kreska) {
  const double dwieLinie = rep::lineHeight(rep::Font::points("Arial", rozmiarKwot)) +
                           rep::lineHeight(rep::Font::points("Arial", 6));
  // If the two fonts need 23,4 units, the row becomes 24 - 2 = 22, or 25 with the rule; anything
  // smaller stays at 20 or 23.
  return std::max(20.0, std::ceil(dwieLinie) - 2) + (kreska ? kMiejsceKreski : 0);
}

// The detail band at `wysokosc`: the first lines stand at its top, so the rows of two parts laid
// side by side line up, and the second lines end at its bottom (above the rule).
void ustawWysokoscWierszy(rep::ColumnPrintout& kit, double wysokosc, bool kreska) {
  rep::Band& d = kit.detail();
  const double linie = wysokosc - (kreska ? kMiejsceKreski : 0);
  d.height = wysokosc;
  for (const auto& p : d.printables) {
    auto* l = dynamic_cast<rep::Label*>(p.get());
    if (!l) continue;
    // Each second line is placed by the height of its own font, so different fonts still end on
    // one level. The lower bound keeps a tall font from starting above the band.
    if (l->name.rfind("D2_", 0) == 0)
      l->top = std::max(0.0, linie - rep::lineHeight(l->font));
    else if (l->name.rfind("D_", 0) == 0)
      l->top = 0;
  }
  // The rule exists only when it was asked for, hence the test.
  if (rep::Printable* k = d.find("KRESKA")) k->top = wysokosc - 1;
}

}  // namespace

int rozmiarCzcionki(const std::string& ustawienie, int domyslny) {
  try {
    std::size_t koniec = 0;
    const int n = std::stoi(core::trim(ustawienie), &koniec);
    // std::stoi stops at the first character that is not a digit, so "8x" would pass as 8 without
    // comparing the consumed length. Values outside 7 to 12 give the default, as do empty or
    // oversized texts, for which std::stoi throws.
    if (koniec == core::trim(ustawienie).size() && n >= 7 && n <= 12) return n;
  } catch (const std::exception&) {
  }
  return domyslny;
}

// Gathers what the printouts need from the configuration row and the program state, so the
// printout classes work from this structure alone. `ksiega` decides which pair of font settings is
// read, the ledger's or the registers'.
UstawieniaRejestru czytajUstawieniaRejestru(db::DataSet& k, const StanProgramu& stan, bool ksiega) {
  UstawieniaRejestru u;
  u.tytul = stan.parametrOkna;
  u.dataWydruku = stan.dataPodpowiadana.toString();
  u.firmaDruk = tekstPrzycietyJesliJest(k, "FirmaDruk");
  u.miastoDruk = tekstPrzycietyJesliJest(k, "MiastoDruk");
  for (int i = 0; i < 4; ++i)
    u.naDokumencie[i] = tekstPrzycietyJesliJest(k, ("NaDokKpKw" + std::to_string(i + 1)).c_str());
  // Symbols and switches of the rates are those of the working period, so the captions change with
  // the month being printed.
  const StawkiVat st = stawkiOkresu(k, stan.okresRoboczy);
  for (int i = 0; i < 4; ++i) u.symbole[i] = st.symbole[i];
  u.wlaczone = st.wlaczone;
  u.nrRejestr = tekstPrzycietyJesliJest(k, "Nr_Rejestr") == "T";
  u.czcionkaPionowa = tekstPrzycietyJesliJest(k, ksiega ? "WyFont_K_P" : "WyFont_R_P");
  u.czcionkaPozioma = tekstPrzycietyJesliJest(k, ksiega ? "WyFont_K_L" : "WyFont_R_L");
  u.znakZero = stan.znakKwotyZero;
  u.kreska = stan.kreskaMiedzyPozycjami == "T";
  u.papierCiagly = stan.wydrukCP == "C";
  return u;
}

void WydrukRejestru::dodajStopkeProduktu(rep::Report& report) {
  rep::Band* stopka = report.band(rep::BandType::PageFooter);
  // The old height is taken before the band grows: a footer 40 high becomes 54, with the rule at
  // 41 and the text at 43. A new footer is 14 high and starts from 0.
  const double gora = stopka ? stopka->height : 0;
  if (!stopka)
    stopka = &report.addBand(rep::BandType::PageFooter, 14);
  else
    stopka->height += 14;
  stopka->addRule(gora + 1);
  stopka->addLabel("PRODUKT", 0, gora + 3, kStopka, rep::Font::points("Arial", 6).withItalic());
}

// Prepares the report without any columns; these differ between the printouts and come with
// zbuduj, which each derived constructor has to call before it uses `kit`.
WydrukRejestru::WydrukRejestru(db::DataSet& wiersze, const UstawieniaRejestru& u, bool poziomy,
                               bool opisowy)
    : u_(u), poziomy_(poziomy), opisowy_(opisowy) {
  // Landscape falls back to a 7 point font and portrait to 8 when the setting is unusable.
  rozmiar_ =
      poziomy ? rozmiarCzcionki(u.czcionkaPozioma, 7) : rozmiarCzcionki(u.czcionkaPionowa, 8);
  report.page.orientation = poziomy ? rep::Orientation::Landscape : rep::Orientation::Portrait;
  // The fixed page height for continuous paper is applied in portrait only.
  if (!poziomy && u.papierCiagly) report.page.customHeight = 1152;
  report.setDataSet(wiersze);
  report.title = u.tytul;
  rep::PageFrame ramka;
  ramka.companyLines = poziomy
                           ? std::vector<std::string>(u.naDokumencie.begin(), u.naDokumencie.end())
                           : std::vector<std::string>{" Użytkownik : " + u.firmaDruk, u.miastoDruk};
  ramka.title = u.tytul;
  ramka.printDate = u.dataWydruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(report, ramka);
}

// The order of steps matters: the header, row and rule adjustments change elements that exist once
// the kit is constructed, and the footer is settled last, after the page sums have been added.
void WydrukRejestru::zbuduj(std::vector<rep::Column> kolumny, bool sumy,
                            std::size_t linieNaglowka) {
  rep::ColumnStyle styl;
  styl.zeroText = u_.znakZero;
  styl.ruleUnderRows = u_.kreska;
  styl.amount = rep::Font::points("Arial", rozmiar_);
  // Landscape puts descriptions and amounts on one line, so everything but the amounts, whose size
  // is a setting, gets a smaller font.
  if (poziomy_) {
    styl.header = rep::Font::points("Arial", 6);
    styl.cell = rep::Font::points("Arial", 7);
    styl.small = rep::Font::points("Arial", 6);
  }
  kit = std::make_unique<rep::ColumnPrintout>(report, std::move(kolumny), styl);
  naglowekWieloliniowy(*kit, linieNaglowka);
  numeryTylkoWNaglowku(*kit);
  ustawWysokoscWierszy(*kit, wysokoscWiersza(rozmiar_, u_.kreska), u_.kreska);
  if (sumy) {
    if (poziomy_)
      kit->addPageSums({{rep::SumKind::Page, "Suma "},
                        {rep::SumKind::Carried, "Przeniesienie "},
                        {rep::SumKind::Running, "Razem "}});
    else
      kit->addPageSums();
  }
  // Placed at the bottom of whatever footer stands by now, so it has to follow the page sums. A
  // portrait amounts part does not get this line.
  if (opisowy_ || poziomy_) dodajStopkeProduktu(report);
  if (!poziomy_) {
    // Both portrait parts keep the room of the amounts part's footer (a rule and three rows of
    // sums), so their pages end at the same row.
    rep::Band* stopka = report.band(rep::BandType::PageFooter);
    const double wysokosc = 3 + 3 * kit->lineHeight();
    if (!stopka) stopka = &report.addBand(rep::BandType::PageFooter, wysokosc);
    // The height is only ever raised, so a footer that already needs more keeps it.
    stopka->height = std::max(stopka->height, wysokosc);
  }
}

TWydrukRejestr_Opis::TWydrukRejestr_Opis(db::DataSet& wiersze, const UstawieniaRejestru& u)
    : WydrukRejestru(wiersze, u, false, true) {
  // The kind of register is read from the title: the five characters at position 13 must be
  // "zakup". Rewording the title would turn a purchase printout to the sales captions and to the
  // smaller summary room.
  const bool zakup = core::copy(u.tytul, 13, 5) == "zakup";
  rep::Column wyst = tekstowa("Data", "WYSTAWIONO", 62);
  wyst.under = rep::CellLine{"wystawienia", ""};
  // The second line serves the header alone, so its cell returns an empty text in every row.
  wyst.under->text = [](rep::Rows&) { return std::string(); };
  rep::Column sprz = tekstowa("Data", "SPRZEDANO", 62);
  sprz.under = rep::CellLine{zakup ? "wpływu" : "sprzedaży", ""};
  sprz.under->text = [](rep::Rows&) { return std::string(); };
  rep::Column kontr = tekstowa("Kontrahent", "KONTRAHENT", 210);
  kontr.under = rep::CellLine{"", "ADRES"};
  // The widths add up to 34 + 62 + 62 + 100 + 210 + 78 + 168 = 714, close to the 713 of the
  // amounts part. There are no amounts here, hence no page sums.
  zbuduj({lpINumer(u.nrRejestr, 34), wyst, sprz, tekstowa("Numer dowodu", "NR_FAKTURY", 100), kontr,
          tekstowa("Numer NIP", "NRNIP", 78), tekstowa("Opis zdarzenia", "ZDARZENIE", 168)},
         false);
  // The room of the amounts part's summary, kept with the last row as there, so both parts
  // break at the same rows and end on the same sheet.
  rep::Band& podsumowanie = report.addBand(
      rep::BandType::Summary,
      kit->lineHeight() + 4 + (zakup ? kWysokoscSumZakupow : kWysokoscSumSprzedazy));
  podsumowanie.keepWithLastRow = true;
}

namespace {

// The description columns that open a landscape register line.
std::vector<rep::Column> opisPoziomy(const UstawieniaRejestru& u, bool zakupy) {
  // Two fields are stacked in each of the date, contractor and NIP columns, which keeps the
  // description to 432 units and leaves room for nine amounts of 68.
  rep::Column daty = tekstowa(zakupy ? "D.wystawienia" : "d.wystawienia", "WYSTAWIONO", 56);
  daty.under = rep::CellLine{zakupy ? "D.wpływu" : "d.sprzedaży", "SPRZEDANO"};
  rep::Column kontr = tekstowa("Kontrahent", "KONTRAHENT", 160);
  kontr.under = rep::CellLine{"", "ADRES"};
  rep::Column nip = tekstowa("Numer NIP", "NRNIP", 110);
  nip.under = rep::CellLine{"Opis zdarzenia", "ZDARZENIE"};
  return {lpINumer(u.nrRejestr, 28), daty, tekstowa("Nr dowodu", "NR_FAKTURY", 78), kontr, nip};
}

std::vector<rep::Column> razem(std::vector<rep::Column> a, std::vector<rep::Column> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TWydrukRejestr_Spr::TWydrukRejestr_Spr(db::DataSet& wiersze, const UstawieniaRejestru& u,
                                       bool poziomy)
    : WydrukRejestru(wiersze, u, poziomy, false) {
  // Narrower amounts in landscape, where the description columns share the line.
  auto kwoty = kolumnyKwotRejestru(u, false, poziomy ? 68 : 75);
  if (poziomy)
    zbuduj(razem(opisPoziomy(u, false), kwoty), true);
  else
    zbuduj(razem({rep::Column::lineNumber("Lp.", 38)}, kwoty), true);
  // The totals band is created by the kit and then enlarged; the height it had before marks where
  // the two extra sums begin.
  rep::Band& podsumowanie = kit->addTotals("Razem");
  const double gora = podsumowanie.height;
  podsumowanie.height += kWysokoscSumSprzedazy;
  // Matches the summary of the description part. In landscape there is no second part to keep
  // level with.
  podsumowanie.keepWithLastRow = !poziomy;
  auto& n = sumaPodsumowania(podsumowanie, "RAZEM_NETTO", 300, gora + 2);
  n.function = rep::Expression::Function::Sum;
  n.mask = kMaskaWydrukiRejestrow;
  n.caption = " Razem kwota netto : ";
  // The net sum leaves out KWOTA_NBR, although the register prints it under the exempt amount.
  n.valueOf = [](rep::Rows& r) {
    return suma(r, {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2", "KWOTA_N0K", "KWOTA_N0E",
                    "KWOTA_NZW"});
  };
  auto& v = sumaPodsumowania(podsumowanie, "RAZEM_VAT", 300, gora + 16);
  v.function = rep::Expression::Function::Sum;
  v.mask = kMaskaWydrukiRejestrow;
  v.caption = " Razem kwota Vat : ";
  v.valueOf = [](rep::Rows& r) {
    return suma(r, {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"});
  };
}

namespace {

// Purchase group of a row's TypOpisVat: 0 taxed, 1 taxed and exempt, 2 no deduction, -1 none.
int grupaZakupu(const std::string& opis) {
  // The letters have to agree with those listed in the captions of TWydrukRejestr_Zak. An empty
  // mark counts as taxed; an unknown letter gives -1, so the row enters none of the three groups
  // but still counts in the overall sums.
  const std::string o = core::trim(opis);
  if (o.empty() || o == "T" || o == "Z" || o == "A" || o == "C") return 0;
  if (o == "O" || o == "P" || o == "B" || o == "D") return 1;
  if (o == "N" || o == "S" || o == "V") return 2;
  return -1;
}

}  // namespace

TWydrukRejestr_Zak::TWydrukRejestr_Zak(db::DataSet& wiersze, const UstawieniaRejestru& u,
                                       bool poziomy)
    : WydrukRejestru(wiersze, u, poziomy, false) {
  auto kwoty = kolumnyKwotRejestru(u, true, poziomy ? 68 : 75);
  // The purchase letter in front of the gross amount.
  rep::Column litera = tekstowa("", "TYPOPISVAT", 10);
  // The letter's 10 units are taken from the gross column, so the line keeps its width: 75 becomes
  // 10 + 65.
  kwoty.back().width -= 10;
  // Inserted before the last element, which leaves the gross amount at the end.
  kwoty.insert(kwoty.end() - 1, litera);
  if (poziomy)
    zbuduj(razem(opisPoziomy(u, true), kwoty), true);
  else
    zbuduj(razem({rep::Column::lineNumber("Lp.", 38)}, kwoty), true);
  rep::Band& podsumowanie = kit->addTotals("Razem");
  double gora = podsumowanie.height;
  podsumowanie.height += kWysokoscSumZakupow;
  podsumowanie.keepWithLastRow = !poziomy;
  // Captures `gora` by reference, so each call places its sum at the height reached so far. The
  // lambda is used only within this constructor.
  auto dodaj = [&](const std::string& nazwa, const std::string& napis, double lewa,
                   std::function<core::Currency(rep::Rows&)> wartosc) {
    auto& e = sumaPodsumowania(podsumowanie, nazwa, lewa, gora);
    e.function = rep::Expression::Function::Sum;
    e.mask = kMaskaWydrukiRejestrow;
    e.caption = napis;
    e.valueOf = std::move(wartosc);
  };
  auto netto = [](rep::Rows& r) {
    return suma(r, {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2", "KWOTA_N0K", "KWOTA_NZW"});
  };
  auto vat = [](rep::Rows& r) {
    return suma(r, {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"});
  };
  dodaj("RAZEM_NETTO", " Razem kwota netto : ", 300, netto);
  gora += 14;
  dodaj("RAZEM_VAT", " Razem kwota Vat : ", 300, vat);
  gora += 14;
  podsumowanie.addLabel("W_TYM", 0, gora, "w tym : ", rep::Font::points("Arial", 7));
  const char* napisy[3] = {" zakupy do sprzedaży opodatkowanej ozn.: T, Z, A, C. ",
                           " zakupy do sprzedaży opodatkowanej i zwolnionej ozn.: O, P, B, D. ",
                           " zakupy, za które nie przysługuje odliczenie podatku ozn.: N, S, V. "};
  for (int g = 0; g < 3; ++g) {
    gora += 14;
    podsumowanie.addLabel("GRUPA" + std::to_string(g + 1), 0, gora, napisy[g],
                          rep::Font::points("Arial", 7));
    // The function is stored in the report and runs after this constructor has ended, so the group
    // number and the summing lambda are captured by value.
    dodaj("GRUPA" + std::to_string(g + 1) + "_NETTO", "", 380, [g, netto](rep::Rows& r) {
      if (grupaZakupu(r.text("TYPOPISVAT")) != g) return core::Currency();
      // Rows of other groups return zero and leave the sum unchanged. KWOTA_NBR is added for the
      // group without deduction and is not part of the overall net sum above.
      return netto(r) + (g == 2 ? r.currency("KWOTA_NBR") : core::Currency());
    });
    dodaj("GRUPA" + std::to_string(g + 1) + "_VAT", "", 500, [g, vat](rep::Rows& r) {
      return grupaZakupu(r.text("TYPOPISVAT")) == g ? vat(r) : core::Currency();
    });
  }
}

TWydrukKsiega2007_Opis::TWydrukKsiega2007_Opis(db::DataSet& wiersze, const UstawieniaRejestru& u)
    : WydrukRejestru(wiersze, u, false, true) {
  rep::Column lp = tekstowa("Lp.", "SYSTEM_KPR", 34);
  numerKolumny(lp, " 1 ");
  rep::Column data = tekstowa("Data\nzdarzenia\ngospodarczego", "KSIEGOWANO", 80);
  numerKolumny(data, " 2 ");
  rep::Column nr = tekstowa("Nr dowodu księgowego", "NR_FAKTURY", 100);
  numerKolumny(nr, " 3 ");
  rep::Column kontr = tekstowa("Kontrahent  ( firma, adres )", "KONTRAHENT", 204);
  // Contractor and address share one column, so the header shows both numbers. This second line
  // has a field and therefore also prints in the rows.
  kontr.under = rep::CellLine{" 4 , 5 ", "ADRES"};
  rep::Column opis = tekstowa("Opis zdarzenia", "ZDARZENIE", 170);
  numerKolumny(opis, " 6 ");
  rep::Column uwagi = tekstowa("Uwagi", "UWAGI", 100);
  numerKolumny(uwagi, " 16 ");
  rep::Column status;
  status.width = 14;
  // Marks rows whose status is "A"; any other status prints nothing.
  status.text = [](rep::Rows& r) {
    return core::trim(r.text("STATUSDOKU")) == "A" ? std::string("A") : std::string();
  };
  // As many caption lines as the amounts part has, so the rows of both start at one height.
  zbuduj({lp, data, nr, kontr, opis, uwagi, status}, false, kLinieNaglowkaKsiegi);
  // The status is the seventh column, so its cell is named "D_7". Adding or moving a column before
  // it means changing this name.
  if (auto* a = dynamic_cast<rep::Label*>(kit->detail().find("D_7"))) a->font.bold = true;
}

// Portrait gives the amounts alone, with the description in the other part; landscape puts both on
// one line. With `tag` 1 the first column shows the register type in place of the entry number.
TWydrukKsiega2007_Kwoty::TWydrukKsiega2007_Kwoty(db::DataSet& wiersze, const UstawieniaRejestru& u,
                                                 int tag, bool poziomy)
    : WydrukRejestru(wiersze, u, poziomy, false) {
  const double w = poziomy ? 66 : 80;
  // Makes a summed amount column whose value comes from a function, with the ledger's column
  // number in the header. The field stays empty.
  auto policzona = [&](const std::string& naglowek, const std::string& numer,
                       std::function<core::Currency(rep::Rows&)> f) {
    rep::Column c = kwotaWydrukiRejestrow(naglowek, "", w);
    c.amount = std::move(f);
    numerKolumny(c, numer);
    return c;
  };
  auto pole = [&](const std::string& naglowek, const std::string& numer, const char* p) {
    // Keeps the pointer to the field name until printing, so the name has to be a string literal
    // or live as long as the report.
    return policzona(naglowek, numer, [p](rep::Rows& r) { return r.currency(p); });
  };
  std::vector<rep::Column> k;
  rep::Column lp = tekstowa("Lp.", "", poziomy ? 28 : 40);
  lp.text = [tag](rep::Rows& r) {
    return tag == 1 ? r.text("TYPREJESTR")
                    : std::to_string(static_cast<long long>(r.number("SYSTEM_KPR")));
  };
  numerKolumny(lp, " 1 ");
  k.push_back(lp);
  if (poziomy) {
    rep::Column data = tekstowa("Data\nzdarzenia", "", 40);
    // Day and month go on the first line and the year under them, which lets the date fit into 40
    // units. A date that cannot be read leaves both lines empty.
    data.text = [](rep::Rows& r) {
      const core::Date d = core::Date::parse(r.text("KSIEGOWANO"));
      return d.isEmpty() ? std::string() : czescDaty('D', d) + "-" + czescDaty('M', d);
    };
    data.under = rep::CellLine{" 2 ", ""};
    // The header shows the column number here while the rows show the year, so this line has a
    // function of its own and is not switched off with the other numbers.
    data.under->text = [](rep::Rows& r) {
      const core::Date d = core::Date::parse(r.text("KSIEGOWANO"));
      return d.isEmpty() ? std::string() : czescDaty('R', d);
    };
    // Wide enough for a payroll voucher's number ("NARZUTY 01/2015").
    rep::Column nr = tekstowa("Nr dowodu \nksięgowego", "NR_FAKTURY", 90);
    numerKolumny(nr, " 3 ");
    rep::Column kontr = tekstowa("Kontrahent  ( firma, adres )", "KONTRAHENT", 134);
    kontr.under = rep::CellLine{" 4 , 5 ", "ADRES"};
    rep::Column opis = tekstowa("Opis zdarzenia\ngospodarczego", "ZDARZENIE", 120);
    numerKolumny(opis, " 6 ");
    rep::Column uwagi = tekstowa("Uwagi", "UWAGI", 60);
    numerKolumny(uwagi, " 16 ");
    k.insert(k.end(), {data, nr, kontr, opis, uwagi});
  }
  k.push_back(pole("Przychód\nsprzedane\ntowary,usługi", " 7 ", "PRZYCHOD1"));
  k.push_back(pole("Przychód\npozostałe\nprzychody", " 8 ", "PRZYCHOD2"));
  k.push_back(policzona("razem", " 9 ", [](rep::Rows& r) {
    return suma(r, {"PRZYCHOD1", "PRZYCHOD2"});
  }));
  k.push_back(pole("Zakup towarów\nhandlowych\ni materiałów\nwg cen zakupu", " 10 ", "ZAKUP1"));
  k.push_back(pole("Koszty\nuboczne\nzakupu", " 11 ", "ZAKUP2"));
  k.push_back(pole("Wydatki (koszty)\nwynagrodzenia\nw gotówce", " 12 ", "WYDATKI2"));
  k.push_back(policzona("Wydatki (koszty)\npozostałe\nwydatki", " 13 ", [](rep::Rows& r) {
    return suma(r, {"WYDATKI3", "WYDATKI4"});
  }));
  // Adds all four expense fields, including WYDATKI1, which has no column of its own. With 5, 10,
  // 20 and 30, column 12 shows 10, column 13 shows 50 and column 14 shows 65.
  k.push_back(policzona("razem", " 14 ", [](rep::Rows& r) {
    return suma(r, {"WYDATKI1", "WYDATKI2", "WYDATKI3", "WYDATKI4"});
  }));
  rep::Column c15 = tekstowa("", "", poziomy ? 30 : 40);
  // Column 15 stays blank in every row but keeps its place and number in the form.
  c15.text = [](rep::Rows&) { return std::string(); };
  numerKolumny(c15, " 15 ");
  k.push_back(c15);
  // In portrait the status mark belongs to the description part.
  if (poziomy) {
    rep::Column status;
    status.width = 12;
    status.text = [](rep::Rows& r) {
      return core::trim(r.text("STATUSDOKU")) == "A" ? std::string("A") : std::string();
    };
    k.push_back(status);
  }
  // The name is taken before the columns are moved into zbuduj, after which the size of `k` could
  // not be relied on. In landscape there are 16 columns, so it is "D_16".
  const std::string status = "D_" + std::to_string(k.size());
  // Landscape asks for one header line at least, but the longest caption has four and sets the
  // height. Portrait asks for four outright, as the description part does.
  zbuduj(std::move(k), true, poziomy ? 1 : kLinieNaglowkaKsiegi);
  if (poziomy)
    if (auto* a = dynamic_cast<rep::Label*>(kit->detail().find(status))) a->font.bold = true;
  kit->addTotals(poziomy ? "Razem " : "Razem");
}
