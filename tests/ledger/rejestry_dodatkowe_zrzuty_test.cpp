// The forms and printouts of the additional registers (flat-rate information, margin goods and
// register, PCC register, per-diem rates) for the screenshot tool, over the sample company.
// Screenshots.WriteRegistered renders them (into TOLMAR_SCREENSHOTS when set).
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "fixtures/zrzuty.h"
#include "ledger/eP_dRycz.h"
#include "ledger/eP_iRycz.h"
#include "ledger/kJ_Diety.h"
#include "ledger/marza.h"
#include "ledger/rM_Rejestr.h"
#include "ledger/rM_Towar.h"
#include "ledger/rM_Wydruk.h"
#include "ledger/rP_Pcc.h"
#include "ledger/rP_Wydruk.h"
#include "platform/forms/screenshot.h"

namespace rejestry_dodatkowe_zrzuty_test {

namespace {

// Seeds sample rows into the ledger and register tables, registers thirteen screenshots of forms
// and printed pages over them, and checks a text expected in each one. A registration names a
// seeding function and, where needed, a step that prepares the form and a clean-up for tables left
// in editing. The seeders write to the shared BazyKsiega and BazyRejestr tables and serve several
// registrations, so they look for existing rows before adding their own. Tables already open are
// left as they are, which lets a seeder run again over the same tables.
void otworz(std::initializer_list<db::Table*> tabele) {
  for (db::Table* t : tabele)
    if (!t->active()) t->open();
}

// The month's revenue of three flat-rate classes and the owner's contributions of 2012.
void dodajRyczalt() {
  TBazyKsiega& b = *BazyKsiega;
  MKsiega().uprawnieniaOperatora = std::string(21, 'T');
  otworz({&b.bKonfig, &b.bMiesiac});
  // The first invoice number stands for the whole set: the three rows are added together, so
  // finding it means the loop must not run again. A second run without this test would double the
  // revenue.
  if (!b.bMiesiac.locate("NR_FAKTURY", {db::Value(std::string("R 1/03/2012"))})) {
    // Columns are the invoice number, TYPFAKTURY and the revenue, with a decimal comma. The sum is
    // 12 500 + 4 200,50 + 800 = 17 500,50, the text the test expects on the form.
    const char* wiersze[][3] = {
        {"R 1/03/2012", "1", "12500"}, {"R 2/03/2012", "3", "4200,5"}, {"R 3/03/2012", "5", "800"}};
    for (auto* w : wiersze) {
      b.bMiesiac.append();
      b.bMiesiac.fieldByName("NR_FAKTURY").setAsString(w[0]);
      b.bMiesiac.fieldByName("TYPFAKTURY").setAsString(w[1]);
      b.bMiesiac.fieldByName("PRZYCHOD1").setAsCurrency(core::Currency::parse(w[2]));
      b.bMiesiac.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, 10));
      b.bMiesiac.post();
    }
  }
  db::Table& u = b.bUbDzialalnosc;
  otworz({&u});
  // The contributions row is looked up by its start date, separately from the invoices, so either
  // part is added even when the other is already there.
  if (!u.locate("DATAODDNIA", {db::Value(core::Date::fromYmd(2012, 1, 1))})) {
    u.append();
    u.fieldByName("DATAODDNIA").setAsDate(core::Date::fromYmd(2012, 1, 1));
    u.fieldByName("SPOLECZNE").setAsCurrency(core::Currency::parse("716,99"));
    u.fieldByName("ZDROWOTNE").setAsCurrency(core::Currency::parse("232,85"));
    u.post();
  }
  // Closed even if it was open on entry, unlike the other tables here, so the form's calculation
  // starts with this table closed.
  u.close();
}

// Wraps the button's handler as the form's preparation step, so the screenshot shows calculated
// figures and not the form as first opened.
std::function<void(TZryczaltowanyPrzychod_Informacja&)> obliczony() {
  return [](TZryczaltowanyPrzychod_Informacja& f) { f.KlawObliczClick(); };
}

rep::Document stronaRyczaltu() {
  // The form is not shown here and serves only to calculate. Its handler has to run before
  // teksty() collects the results for the page.
  TZryczaltowanyPrzychod_Informacja f;
  f.KlawObliczClick();
  TekstyRyczaltu t = f.teksty();
  // Fixed company lines replace those gathered by the form, so the page heading does not depend on
  // the configuration data.
  t.firma = {"Firma Testowa", "Jan Nowak", "33-100 Tarnów", "ul. Krakowska 1"};
  TZryczaltowanyPrzychod_Wydruk w(t);
  return w.QuickRep1.prepare();
}

// The registrar is a namespace-scope object: its constructor runs during static initialisation,
// before the test bodies. The seeder is therefore passed as a function and not called here.
ui::ScreenshotRegistrar r1({"TZryczaltowanyPrzychod_Informacja",
                            probki::zrzutFormularza<TZryczaltowanyPrzychod_Informacja>(dodajRyczalt,
                                                                                       obliczony()),
                            {1000, 760}});
ui::ScreenshotRegistrar r2({"Wydruk_Ryczalt",
                            probki::zrzutStrony(dodajRyczalt, stronaRyczaltu),
                            {794, 1123}});

// Three goods items (one settled) and the documents of the first: two purchases and its sale.
void dodajMarze() {
  TBazyKsiega& b = *BazyKsiega;
  otworz({&b.bKonfig, &b.bZdarzenia, &b.bKontrahent});
  db::Table& t = BazyRejestr->bMarzaTabela;
  db::Table& r = BazyRejestr->bMarzaRejestr;
  otworz({&t, &r});
  // The items table alone decides: the register rows are added in the same run, so items present
  // mean documents present. The early return also skips first(), leaving both cursors where they
  // were.
  if (!t.isEmpty()) return;
  const char* towary[][5] = {{"A1", "Komoda dębowa, XIX w.", "H", "T", "z rynku wtórnego"},
                             {"B2", "Samochód osobowy Fiat 126p", "K", "N", "komis"},
                             {"C3", "Zegar ścienny", "H", "N", ""}};
  for (auto* w : towary) {
    t.append();
    // Pairs a field name with its column in towary. The first element has to be spelled std::pair,
    // because the type of the whole braced list is deduced from it.
    for (auto [pole, i] : {std::pair{"INDEXMARZA", 0},
                           {"OPIS_MARZA", 1},
                           {"RODZ_MARZA", 2},
                           {"STATUS", 3},
                           {"UWAGI", 4}})
      t.fieldByName(pole).setAsString(w[i]);
    t.post();
  }
  t.first();
  // Columns are REJESTR_SZ, REJESTR_KP, document number, counterparty, KWOTAMARZA and the purchase
  // cost passed to the margin calculation. The sale's cost of 1000 is the sum of the two
  // purchases, 600 + 400; the purchases themselves pass 0.
  const char* dokumenty[][6] = {{"Z", "2", "Umowa 1/2012", "Jan Kowalski", "600", "0"},
                                {"Z", "3", "Rachunek 17/2012", "Transport Nowak", "400", "0"},
                                {"S", "0", "FVM 1/03/2012", "Anna Wiśniewska", "1230", "1000"}};
  int nr = 301;
  for (auto* d : dokumenty) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(nr++);
    for (auto [pole, i] :
         {std::pair{"REJESTR_SZ", 0}, {"REJESTR_KP", 1}, {"NR_FAKTURY", 2}, {"KONTRAHENT", 3}})
      r.fieldByName(pole).setAsString(d[i]);
    // Ties the document to item A1; the kind H set next has to agree with RODZ_MARZA of that item.
    r.fieldByName("INDEXMARZA").setAsString("A1");
    r.fieldByName("RODZ_MARZA").setAsString("H");
    r.fieldByName("REJESTR_TN").setAsString("A");
    r.fieldByName("ADRES").setAsString("33-100 Tarnów ul. Wałowa 3");
    r.fieldByName("ZDARZENIE").setAsString(*d[0] == 'S' ? "Sprzedaż towaru" : "Zakup towaru");
    // nr was already incremented for SYSTEM_NR, so the first row, number 301, counts with 302: 5 +
    // 2 gives 7 March. The next two fall on 8 and 9 March, which keeps the sale after its
    // purchases.
    r.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, 5 + nr % 10));
    r.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, 5 + nr % 10));
    r.fieldByName("KWOTAMARZA").setAsCurrency(core::Currency::parse(d[4]));
    r.fieldByName("VATSYMBOL").setAsString("23%");
    r.fieldByName("VATSTAWKA").setAsFloat(23);
    // Has to come after KWOTAMARZA and the VAT fields are set, since the amount reaches the
    // calculation only through the row. For the sale the margin is 1230 - 1000 = 230; at 23%
    // included in it, VAT is 230 * 23 / 123 = 43,01 and the net margin 186,99.
    policzMarzeWiersza(r, core::Currency::parse(d[5]),
                       stawkiMarzy(b.bKonfig, core::Period::month(2012, 3)).etykiety);
    r.post();
  }
  r.first();
}

// Drops an unposted edit or append. A closed table or one in Browse has nothing to cancel and is
// skipped, so this can be called whatever state the form left behind.
void anuluj(db::Table& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

// Undoes the edit() made in preparing the sale form, so the sample row stays unchanged and the
// shared tables return to Browse for the other screenshots.
void sprzatnijMarze() {
  anuluj(BazyRejestr->bMarzaRejestr);
  anuluj(BazyRejestr->bMarzaTabela);
}

// Prints the register without choosing an item. The title can name the chest of drawers because
// the sample documents all carry index A1.
rep::Document stronaMarzy() {
  TMarza_Rejestr_Wydruk w(BazyRejestr->bMarzaRejestr, BazyKsiega->bKonfig,
                          " Rejestr Vat marża HANDEL  dla towaru:  \"Komoda dębowa, XIX w.\"",
                          "15-03-2012");
  return w.QuickRep1.prepare();
}

const QSize kEkran{1280, 1024};

ui::ScreenshotRegistrar r3({"TMarza_Towary_Tabela",
                            probki::zrzutFormularza<TMarza_Towary_Tabela>(dodajMarze), kEkran});
ui::ScreenshotRegistrar r4({"TMarza_Towary_Edycja",
                            probki::zrzutFormularza<TMarza_Towary_Edycja>(
                                dodajMarze, [](TMarza_Towary_Edycja& f) { f.przygotuj(6); }),
                            {560, 260}});
ui::ScreenshotRegistrar r5({"TMarza_Towary_Szukaj",
                            probki::zrzutFormularza<TMarza_Towary_Szukaj>(dodajMarze),
                            {900, 560}});
ui::ScreenshotRegistrar r6(
    {"TMarza_Rejestr_Tabela",
     probki::zrzutFormularza<TMarza_Rejestr_Tabela>(
         dodajMarze,
         [](TMarza_Rejestr_Tabela& f) {
           // The same title as in stronaMarzy, set by hand because the form is opened here
           // directly and not from a chosen item.
           f.setCaption(" Rejestr Vat marża HANDEL  dla towaru:  \"Komoda dębowa, XIX w.\"");
           f.ustawPrzyciski();
         }),
     kEkran});
ui::ScreenshotRegistrar r7({"TMarza_Rejestr_Edycja_Sprzedaz",
                            probki::zrzutFormularza<TMarza_Rejestr_Edycja>(
                                dodajMarze,
                                [](TMarza_Rejestr_Edycja& f) {
                                  db::Table& r = BazyRejestr->bMarzaRejestr;
                                  // The sale is the last of the sample documents by number and by
                                  // date, so last() reaches it. The row must be in editing before
                                  // the form is prepared.
                                  r.last();
                                  r.edit();
                                  // The purchase cost of the sale, the same 1000 that dodajMarze
                                  // used, put into the shared ledger state before przygotuj runs.
                                  // The test then expects the net margin 186,99 on the form.
                                  MKsiega().wartoscPrzekazana = core::Currency::parse("1000");
                                  f.przygotuj(7);
                                },
                                sprzatnijMarze),
                            {1000, 740}});
ui::ScreenshotRegistrar r8({"Wydruk_Marza",
                            probki::zrzutStrony(dodajMarze, stronaMarzy),
                            {1123, 794}});

// Three PCC documents of March 2012.
void dodajPcc() {
  TBazyKsiega& b = *BazyKsiega;
  // bDiety is opened for the per-diem forms, which share this seeder. No rows are added to it, so
  // those forms show what the table already holds.
  otworz({&b.bKonfig, &b.bZdarzenia, &b.bKontrahent, &b.bDiety});
  db::Table& r = BazyRejestr->bRejPcc;
  otworz({&r});
  if (!r.isEmpty()) return;
  // The last three columns are the taxable amount, the rate in percent and the tax, which is
  // stored as given and not calculated here. For example 1234,56 * 2% = 24,69 after rounding, and
  // 5000 * 0,5% = 25. The tax adds up to 24,69 + 300 + 25 = 349,69, expected on the printout.
  const char* dokumenty[][6] = {
      {"Umowa 1/2012", "Jan Kowalski", "33-100 Tarnów ul. Wałowa 3", "1234,56", "2", "24,69"},
      {"Umowa 2/2012", "Piotr Zieliński", "30-002 Kraków ul. Krótka 1", "15000", "2", "300"},
      {"Umowa pożyczki 3/2012", "Maria Nowak", "33-100 Tarnów ul. Lwowska 8", "5000", "0,5", "25"}};
  int nr = 401, dzien = 2;
  for (auto* d : dokumenty) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(nr++);
    r.fieldByName("REJESTR_KP").setAsString("K");
    for (auto [pole, i] : {std::pair{"NR_FAKTURY", 0}, {"KONTRAHENT", 1}, {"ADRES", 2}})
      r.fieldByName(pole).setAsString(d[i]);
    r.fieldByName("ZDARZENIE").setAsString("Zakup od osoby prywatnej");
    r.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, dzien));
    r.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, dzien));
    // Documents fall a week apart, on 2, 9 and 16 March, so they stay within the month named in
    // the printout's title.
    dzien += 7;
    r.fieldByName("ZAKUP1").setAsCurrency(core::Currency::parse(d[3]));
    r.fieldByName("STAWKAPCC").setAsCurrency(core::Currency::parse(d[4]));
    r.fieldByName("KWOTAPCC").setAsCurrency(core::Currency::parse(d[5]));
    r.post();
  }
  r.first();
}

rep::Document stronaPcc() {
  TPodatekCC_Wydruk w(BazyRejestr->bRejPcc, BazyKsiega->bKonfig,
                      "Rejestr podatku od czynności cywilnoprawnych za MARZEC 2012", "15-03-2012");
  return w.QuickRep1.prepare();
}

// Shared by the PCC and the per-diem edit forms. Each puts just one of these tables into editing,
// and anuluj passes over the other.
void sprzatnijPcc() {
  anuluj(BazyRejestr->bRejPcc);
  anuluj(BazyKsiega->bDiety);
}

ui::ScreenshotRegistrar r9({"TPodatekCC_Tabela",
                            probki::zrzutFormularza<TPodatekCC_Tabela>(dodajPcc), kEkran});
ui::ScreenshotRegistrar r10({"TPodatekCC_Edycja",
                             probki::zrzutFormularza<TPodatekCC_Edycja>(
                                 dodajPcc,
                                 [](TPodatekCC_Edycja&) {
                                   BazyRejestr->bRejPcc.first();
                                   BazyRejestr->bRejPcc.edit();
                                 },
                                 sprzatnijPcc),
                             {1000, 640}});
ui::ScreenshotRegistrar r11({"Wydruk_Pcc", probki::zrzutStrony(dodajPcc, stronaPcc), {1123, 794}});
ui::ScreenshotRegistrar r12({"TDietyKrajowe_Tabela",
                             probki::zrzutFormularza<TDietyKrajowe_Tabela>(dodajPcc),
                             {760, 520}});
ui::ScreenshotRegistrar r13({"TDietyKrajowe_Edycja",
                             probki::zrzutFormularza<TDietyKrajowe_Edycja>(
                                 dodajPcc,
                                 [](TDietyKrajowe_Edycja&) {
                                   BazyKsiega->bDiety.last();
                                   BazyKsiega->bDiety.edit();
                                 },
                                 sprzatnijPcc),
                             {720, 260}});

// The additional registers' forms and printouts are registered, each over its sample rows.
TEST(Screenshots, RejestryDodatkowe) {
  // The first list holds beginnings of registered names, so TMarza covers five forms at once. The
  // second pairs a full name with a text to be found in it; a change to the sample amounts has to
  // be carried over to the totals here.
  fixtures::sprawdzZrzuty({"TZryczaltowany", "Wydruk_Ryczalt", "TMarza", "Wydruk_Marza",
                           "TPodatekCC", "Wydruk_Pcc", "TDietyKrajowe"},
                          {{"TZryczaltowanyPrzychod_Informacja", "17 500,50 zł"},
                           {"Wydruk_Ryczalt", "1 060,00 zł"},
                           {"TMarza_Towary_Tabela", "Samochód osobowy Fiat 126p"},
                           {"TMarza_Towary_Edycja", "Nazwa towaru : "},
                           {"TMarza_Towary_Szukaj", "Zegar ścienny"},
                           {"TMarza_Rejestr_Tabela", "Rachunek 17/2012"},
                           {"TMarza_Rejestr_Edycja_Sprzedaz", "186,99"},
                           {"Wydruk_Marza", "Anna Wiśniewska"},
                           {"TPodatekCC_Tabela", "Piotr Zieliński"},
                           {"TPodatekCC_Edycja", "Umowa 1/2012"},
                           {"Wydruk_Pcc", "349,69"},
                           {"TDietyKrajowe_Tabela", "01-01-2007"},
                           {"TDietyKrajowe_Edycja", "45"}});
}

}  // namespace

}  // namespace rejestry_dodatkowe_zrzuty_test
