// The information forms and their printouts for the screenshot tool, over the ledger's sample
// company of March 2012 with a few documents of February and March and its year table.
// Screenshots.WriteRegistered renders them (into TOLMAR_SCREENSHOTS when set).
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_przykladowa.h"
#include "fixtures/zrzuty.h"
#include "ledger_reports/eM_dMcKs.h"
#include "ledger_reports/eM_dMcRe.h"
#include "ledger_reports/eM_iMies.h"
#include "ledger_reports/eR_dRocz.h"
#include "ledger_reports/eR_iRocz.h"
#include "ledger_reports/eT_dStru.h"
#include "ledger_reports/eT_iStru.h"
#include "ledger_reports/eU_dKore.h"
#include "ledger_reports/eU_dStru.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/eU_iStru.h"
#include "data/GBazyRej.h"
#include "ledger_reports/eW_dRycz.h"
#include "ledger_reports/eW_dUpro.h"
#include "ledger_reports/ewidencja.h"
#include "platform/core/files.h"
#include "platform/forms/screenshot.h"

namespace {

using Pola = std::vector<std::pair<const char*, const char*>>;

// Creates the month table `plik` with the given rows, unless it already has some. It borrows the
// shared bMiesiac, so both ways out leave that table closed and named for March 2012, which the
// forms and printouts below rely on.
void tabela(const std::string& plik, const std::vector<Pola>& wiersze) {
  db::Table& t = BazyKsiega->bMiesiac;
  t.close();
  t.setTableName(plik);
  if (core::fileExistsIgnoreCase(t.folder(), plik)) {
    t.open();
    // Several screenshots run the same preparation; a table that already has rows is left alone,
    // so that the documents are not added twice.
    const bool wypelniona = !t.isEmpty();
    t.close();
    if (wypelniona) {
      t.setTableName(nazwaMiesiaca(1, 3, "2012"));
      return;
    }
  }
  // Reached when the table is missing or empty; in both cases it is created anew before the rows
  // are appended.
  utworzBazeMiesiaca(t, plik);
  t.open();
  for (const Pola& w : wiersze) {
    t.append();
    for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
    t.post();
  }
  t.close();
  t.setTableName(nazwaMiesiaca(1, 3, "2012"));
}

// The documents of February and March 2012 and the year table with its stock row.
void dokumenty() {
  MKsiega().uprawnieniaOperatora = std::string(21, 'T');
  BazyKsiega->bMiesiac.close();
  tabela("LUT2012.dBF", {{{"REJESTR_SZ", "S"}, {"REJESTR_TN", "N"}, {"KWOTA_N22", "1200"},
                          {"KWOTA_V22", "276"}}});
  // The amounts of the sale agree with each other: 12 500 + 3 200 = 15 700 net in PRZYCHOD1, and
  // with the tax of 2 875 and 256 the gross is 18 831. The checks at the end of the file look for
  // these sums, so a change here must be carried over there.
  tabela("MAR2012.dBF",
         {{{"REJESTR_SZ", "S"}, {"REJESTR_TN", "A"}, {"REJESTR_KP", "K"}, {"TYPREJESTR", "HAN"},
           {"KWOTA_N22", "12500"}, {"KWOTA_V22", "2875"}, {"KWOTA_N7", "3200"},
           {"KWOTA_V7", "256"}, {"PRZYCHOD1", "15700"}, {"KWOTA_BRUT", "18831"},
           {"NR_FAKTURY", "FV 12/03/2012"}, {"KONTRAHENT", "Hurtownia \"Pod Lipami\""}},
          {{"REJESTR_SZ", "Z"}, {"REJESTR_TN", "A"}, {"REJESTR_KP", "K"}, {"TYPOPISVAT", "T"},
           {"KWOTA_N22", "8000"}, {"KWOTA_V22", "1840"}, {"ZAKUP1", "8000"},
           {"NR_FAKTURY", "F/0345/12"}, {"KONTRAHENT", "Drukarnia Tarnowska"}},
          {{"REJESTR_SZ", "N"}, {"REJESTR_TN", "A"}, {"KWOTA_N22", "2000"},
           {"KWOTA_V22", "460"}, {"TYPOPISVAT", "O"}},
          {{"REJESTR_SZ", "D"}, {"REJESTR_TN", "A"}, {"KWOTA_N0E", "4100"}},
          {{"REJESTR_SZ", "_"}, {"REJESTR_KP", "K"}, {"WYDATKI2", "3500"},
           {"NR_FAKTURY", "LP 3/2012"}, {"ZDARZENIE", "Wynagrodzenia"}}});
  // The year table as the company opened it, its rows written in place.
  db::Table& r = BazyKsiega->bRok;
  OtwartaTabela rok(r);
  uzupelnijRok(r);
  r.first();
  // Income in the first row means that the year was filled by an earlier call, and the rows are
  // left as they are.
  if (!r.fieldByName("PRZYCHOD1").asCurrency().isZero()) return;
  const char* przychody[] = {"14200", "13800", "15700"};
  const char* zakupy[] = {"7900", "9100", "8000"};
  // Rows are addressed by position: 0 to 2 are January to March and 12 is the stock row. For the
  // rows between them `w` is empty and the record is posted unchanged. The loop ends early if the
  // table has fewer rows.
  for (int m = 0; m < 13 && !r.eof(); ++m, r.next()) {
    Pola w;
    // March repeats the sums of the documents above (15 700, 8 000 and 3 500), so the monthly and
    // the yearly forms agree. The income of the three months is 14 200 + 13 800 + 15 700 = 43 700.
    if (m < 3) w = {{"PRZYCHOD1", przychody[m]}, {"ZAKUP1", zakupy[m]}, {"WYDATKI2", "3500"}};
    if (m == 12) w = {{"WYDATKI3", "12000"}, {"PRZYCHOD2", "15000"}};
    r.edit();
    for (const auto& [p, v] : w) r.fieldByName(p).setAsString(v);
    r.post();
  }
}

std::array<std::string, 4> firma() {
  return {"Firma Testowa", "Jan Nowak", "33-100 Tarnów", "ul. Krakowska 1"};
}

// The form only supplies the data for the report. Both are destroyed on return, so the prepared
// document is returned by value.
rep::Document stronaRejestru() {
  TBazaMiesiac_Informacja f;
  TBazaMiesiac_Wydruk_McRejestr w(f, firma());
  return w.QuickRep1.prepare();
}

rep::Document stronaKsiegi() {
  TBazaMiesiac_Informacja f;
  NarastajacoKsiegi n;
  {
    // The year table is needed only for the sums up to March, so it is held open just for this
    // block and not during the printing.
    OtwartaTabela rok(BazyKsiega->bRok);
    n = sumujNarastajaco(BazyKsiega->bRok, 3);
  }
  TBazaMiesiac_Wydruk_McKsiega w(f, firma(), n);
  return w.QuickRep1.prepare();
}

// The yearly information over the year table, which the command holds open meanwhile.
std::shared_ptr<QWidget> rocznaInformacja() {
  // The table stays open after the return because the form works on it; whoever calls this must
  // call zamknijRok once the form is gone.
  db::Table& r = BazyKsiega->bRok;
  if (!r.active()) r.open();
  return std::make_shared<TBazaRoczna_Informacja>();
}
void zamknijRok() {
  // Drops an edit still pending on the current row, so that taking a screenshot does not change
  // the sample data.
  BazyKsiega->bRok.cancel();
  BazyKsiega->bRok.close();
}

rep::Document stronaRoczna() {
  // The cast is valid because rocznaInformacja makes exactly this type and only returns it as a
  // QWidget.
  auto f = std::static_pointer_cast<TBazaRoczna_Informacja>(rocznaInformacja());
  TBazaRoczna_Wydruk w(*f, firma());
  rep::Document d = w.QuickRep1.prepare();
  // The form is released before the year table under it is closed; the page has already been
  // prepared by then.
  f.reset();
  zamknijRok();
  return d;
}

// The registrars are built at program start, before any company exists, so they get the functions
// themselves and not their results: the preparation, the maker of the widget and, where tables
// stay open, the clean-up.
ui::ScreenshotRegistrar r4({"TBazaRoczna_Informacja",
                            probki::zrzut(dokumenty, rocznaInformacja, zamknijRok), {1000, 740}});
// 1123 x 794 is an A4 page lying on its side at 96 dots per inch (297 mm / 25.4 x 96 = 1122.5);
// the upright printouts use 794 x 1123.
ui::ScreenshotRegistrar r5({"Wydruk_InformacjaRoczna", probki::zrzutStrony(dokumenty, stronaRoczna),
                            {1123, 794}});

// The documents and three monthly VAT-7 declarations of 2012.
void deklaracje() {
  dokumenty();
  db::Table& d = BazyRejestr->bDekVat7;
  OtwartaTabela t(d);
  // As with the documents, existing declarations are kept, so a repeated preparation does not
  // double the months.
  if (!d.isEmpty()) return;
  const char* miesiace[] = {"01", "02", "03"};
  for (const char* mc : miesiace) {
    d.append();
    // The sales give the coefficient (12 500 + 3 200) / (12 500 + 3 200 + 1 800) = 89,71 %, the
    // same in each month. The tax fits the 80 % in DD4_NETTO: 1 200 + 800 x 80 % = 1 840 and 2 300
    // + 460 x 80 % = 2 668.
    for (const auto& [p, v] : Pola{{"D_ROK", "2012"}, {"D_MIESIAC", mc}, {"DC6_NETTO", "12500"},
                                   {"DC5_NETTO", "3200"}, {"DC1_NETTO", "1800"},
                                   {"DD31_VAT", "1200"}, {"DD32_VAT", "800"}, {"MD1_VAT", "1840"},
                                   {"DD33_VAT", "2300"}, {"DD34_VAT", "460"}, {"MD2_VAT", "2668"},
                                   {"DD4_NETTO", "80"}})
      d.fieldByName(p).setAsString(v);
    d.post();
  }
}

// Leaves the month table open for the form, to be closed by zamknijMiesiac. The calculation is
// started here because nobody presses the button in a screenshot.
std::shared_ptr<QWidget> struktura() {
  db::Table& m = BazyKsiega->bMiesiac;
  if (!m.active()) m.open();
  auto f = std::make_shared<TStrukturaSprzedazy_Informacja>();
  f->KlawObliczClick();
  return f;
}
void zamknijMiesiac() {
  BazyKsiega->bMiesiac.close();
}
rep::Document stronaStruktury() {
  auto f = std::static_pointer_cast<TStrukturaSprzedazy_Informacja>(struktura());
  TStrukturySprzedazy_Wydruk w(*f, firma());
  rep::Document d = w.QuickRep1.prepare();
  // The same order as for the yearly page: first the document, then the form, and the table last.
  f.reset();
  zamknijMiesiac();
  return d;
}
rep::Document stronaWspolczynnika() {
  TInformacjaVat7_WskaznikStrukturySprzedazy f;
  TWydrukInfoVat7_WskaznikStrukturySprzedazy w(f, firma());
  return w.QuickRep1.prepare();
}
// Shared by the screenshot of the form and by its printout, so both show the same case. The exit
// handler has to run between entering the coefficient and calculating. With 75 % the monthly tax
// becomes 1 200 + 800 x 75 % = 1 800.
std::function<void(TInformacjaVat7_KorektaPodatkuNaliczonego&)> korektaObliczona() {
  return [](TInformacjaVat7_KorektaPodatkuNaliczonego& f) {
    f.MaskEdit2->setText("75");
    f.MaskEdit2Exit();
    f.KlawObliczClick();
  };
}
rep::Document stronaKorekty() {
  TInformacjaVat7_KorektaPodatkuNaliczonego f;
  korektaObliczona()(f);
  TWydrukInfoVat7_KorektaPodatkuNaliczonego w(f, firma());
  return w.QuickRep1.prepare();
}

rep::Document stronaRyczaltu() {
  TBazyKsiega& b = *BazyKsiega;
  // Collects the March documents into the auxiliary table, which the report then reads as
  // MIEPOMOC.DBF; this has to come before that table is opened below.
  pobierzEwidencje("M", b.bMiesiac, b.bBazaPomoc, {}, core::Period::month(2012, 3));
  db::Table& p = b.bBazaPomoc;
  // The index name is cleared before the table name changes, so that an index chosen for another
  // table is not applied to this one.
  p.setIndexName("");
  p.setTableName("MIEPOMOC.DBF");
  OtwartaTabela t(p);
  UstawieniaRyczaltu u;
  u.tytul = "Ewidencja przychodów zryczałtowanych za MARZEC 2012";
  u.dataWydruku = "31-03-2012";
  u.firmaDruk = "Firma Testowa Jan Nowak";
  u.miastoDruk = "Tarnów";
  // The rates are in percent. The whole income of March falls under the first one: 15 700 x 3 % =
  // 471, the amount checked at the end of the file.
  u.stawki = [] { return std::optional<std::array<double, 5>>({3, 5.5, 8.5, 17, 20}); };
  TWydrukPrzychodowZryczaltowanych w(p, u);
  return w.QuickRep1.prepare();
}

rep::Document stronaUproszczonej() {
  db::Table& m = BazyKsiega->bMiesiac;
  // Opens the month table under the name left by `tabela`, which is March 2012, and holds it open
  // while the page is prepared.
  OtwartaTabela t(m);
  UstawieniaUproszczonej u;
  u.tytul = "Uproszczona ewidencja przychodów, kosztów za MARZEC 2012";
  u.dataWydruku = "31-03-2012";
  u.firma = firma();
  // Sums of January and February, in whole złoty: income 14 200 + 13 800 = 28 000 and costs 7 900
  // + 9 100 + 2 x 3 500 = 24 000. The third amount and the gross sale of March give 33 210 + 18
  // 831 = 52 041 on the printout.
  u.poprzednieMiesiace = [] {
    return KwotyUproszczone{core::Currency::fromUnits(28000), core::Currency::fromUnits(24000),
                            core::Currency::fromUnits(33210)};
  };
  TWydrukUproszczonaEwidencja w(m, u);
  return w.QuickRep1.prepare();
}

ui::ScreenshotRegistrar r12({"Wydruk_EwidencjaRyczaltu",
                             probki::zrzutStrony(dokumenty, stronaRyczaltu), {794, 1123}});
ui::ScreenshotRegistrar r13({"Wydruk_UproszczonaEwidencja",
                             probki::zrzutStrony(dokumenty, stronaUproszczonej), {1123, 794}});

ui::ScreenshotRegistrar r6({"TStrukturaSprzedazy_Informacja",
                            probki::zrzut(dokumenty, struktura, zamknijMiesiac), {1000, 420}});
ui::ScreenshotRegistrar r7({"Wydruk_StrukturaSprzedazy",
                            probki::zrzutStrony(dokumenty, stronaStruktury), {794, 1123}});
ui::ScreenshotRegistrar r8(
    {"TInformacjaVat7_WskaznikStrukturySprzedazy",
     probki::zrzutFormularza<TInformacjaVat7_WskaznikStrukturySprzedazy>(deklaracje), {1010, 740}});
ui::ScreenshotRegistrar r9({"Wydruk_WskaznikStrukturySprzedazy",
                            probki::zrzutStrony(deklaracje, stronaWspolczynnika), {794, 1123}});
// The second argument is run on the finished form, so the picture shows calculated figures and not
// an empty sheet.
ui::ScreenshotRegistrar r10(
    {"TInformacjaVat7_KorektaPodatkuNaliczonego",
     probki::zrzutFormularza<TInformacjaVat7_KorektaPodatkuNaliczonego>(deklaracje,
                                                                        korektaObliczona()),
     {1010, 660}});
ui::ScreenshotRegistrar r11({"Wydruk_KorektaPodatkuNaliczonego",
                             probki::zrzutStrony(deklaracje, stronaKorekty), {794, 1123}});

ui::ScreenshotRegistrar r1({"TBazaMiesiac_Informacja",
                            probki::zrzutFormularza<TBazaMiesiac_Informacja>(dokumenty),
                            {1022, 740}});
ui::ScreenshotRegistrar r2({"Wydruk_InformacjaMiesieczna_Rejestr",
                            probki::zrzutStrony(dokumenty, stronaRejestru), {794, 1123}});
ui::ScreenshotRegistrar r3({"Wydruk_InformacjaMiesieczna_Ksiega",
                            probki::zrzutStrony(dokumenty, stronaKsiegi), {794, 1123}});

TEST(ZrzutyInformacji, FormularzeIWydrukiPokazujaDanePrzykladowe) {
  // The first list names the screenshots to check, and a shortened name covers several of them:
  // "TInformacjaVat7" stands for both VAT forms. The second gives a text that the named screenshot
  // must show, mostly a sum worked out from the sample data above, so new sample amounts need new
  // texts here.
  fixtures::sprawdzZrzuty({"TBazaMiesiac_Informacja", "Wydruk_InformacjaMiesieczna",
                           "TBazaRoczna_Informacja", "Wydruk_InformacjaRoczna",
                           "TStrukturaSprzedazy", "Wydruk_StrukturaSprzedazy", "TInformacjaVat7",
                           "Wydruk_WskaznikStruktury", "Wydruk_KorektaPodatku",
                           "Wydruk_EwidencjaRyczaltu", "Wydruk_UproszczonaEwidencja"},
                          {{"TBazaMiesiac_Informacja", "15 700,00"},
                           {"Wydruk_InformacjaMiesieczna_Rejestr", "4 100,00"},
                           {"Wydruk_InformacjaMiesieczna_Ksiega", "43 700,00 zł"},
                           {"TBazaRoczna_Informacja", "43 700,00"},
                           {"Wydruk_InformacjaRoczna", "12 000,00 zł"},
                           {"TStrukturaSprzedazy_Informacja", "100,000000"},
                           {"Wydruk_StrukturaSprzedazy", "18 831,00 zł"},
                           {"TInformacjaVat7_WskaznikStrukturySprzedazy", "89,71"},
                           {"Wydruk_WskaznikStrukturySprzedazy", "89,71 %"},
                           {"TInformacjaVat7_KorektaPodatkuNaliczonego", "1 800"},
                           {"Wydruk_KorektaPodatkuNaliczonego", "75,00 %"},
                           {"Wydruk_EwidencjaRyczaltu", "471,00"},
                           {"Wydruk_UproszczonaEwidencja", "52 041,00"}});
}

}  // namespace
