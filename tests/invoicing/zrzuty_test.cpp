// Pictures to look at: the issuing form and the goods picker as registered forms (rendered by
// Screenshots.WriteRegistered), and the first page of every invoice kind. With
// TOLMAR_SCREENSHOTS set to a folder the PNGs go there.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <type_traits>

#include "firma_faktur.h"
#include "fixtures/zrzuty.h"
#include "invoicing/fF_dFakd.h"
#include "invoicing/fF_dFakt.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/fF_kKonf.h"
#include "invoicing/fM_eMaga.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/fP_gForm.h"
#include "invoicing/fU_gUwag.h"
#include "invoicing/faktura_tabele.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace faktury_test::zrzuty_test {
namespace {

// A company with an invoice of three lines, its tables open as the issuing form has them.
struct FakturaDoZrzutu {
  // Members are destroyed after the destructor body has run, so this folder outlives the tables
  // opened in it.
  fixtures::TempFolder katalog{"faktury-zrzut"};
  // Read before the constructor body opens the test company, so the destructor can put the same
  // program folder back.
  std::string poprzedni = katalogProgramu();
  // The order matters: settings and bank first, then the header, then the lines, whose VAT symbol
  // comes from the settings, then the totals over the posted lines, and last the goods cards. The
  // tables stay open when it returns, because the forms and printouts built afterwards work on
  // them.
  explicit FakturaDoZrzutu(const std::string& rodzaj = "FAKTURA VAT") {
    const std::string folder = katalog.subfolder("program") + "/";
    otworzFirmeTestowa(folder);
    // A plain one-colour bitmap stands in the program folder as FAKTURA0.BMP, so the pictures need
    // no graphic from outside the test.
    QImage obraz(720, 110, QImage::Format_RGB32);
    obraz.fill(QColor(200, 210, 230));
    obraz.save(QString::fromStdString(folder + "FAKTURA0.BMP"), "BMP");
    db::Table& k = BazyKsiega->bKonfig;
    k.open();
    k.edit();
    const char* firma[] = {"Przedsiębiorstwo Handlowe", "\"ALFA\" s.c.",     "ul. Długa 5",
                           "00-950 Warszawa",           "NIP 525-000-00-00", "tel. 22 000 00 00"};
    // The fields are numbered from 1, so firma[0] goes to NaFaktura1 and firma[5] to NaFaktura6;
    // the seventh is set on its own below.
    for (int i = 0; i < 6; ++i)
      k.fieldByName("NaFaktura" + std::to_string(i + 1)).setAsString(firma[i]);
    k.fieldByName("NaFaktura7").setAsString("Warszawa");
    k.fieldByName("Uprawniona").setAsString("Anna Nowak");
    k.fieldByName("StFaktura1").setAsString("Dziękujemy za zakupy.");
    k.post();
    BazyKsiega->bBazaBank.open();
    BazyKsiega->bBazaBank.append();
    BazyKsiega->bBazaBank.fieldByName("NazwaBanku").setAsString("Bank Polski");
    BazyKsiega->bBazaBank.fieldByName("Konto0").setAsString("12");
    BazyKsiega->bBazaBank.fieldByName("Konto1").setAsString("10201010");
    BazyKsiega->bBazaBank.fieldByName("Konto2").setAsString("0000123456789012");
    BazyKsiega->bBazaBank.post();
    // bKonfig and bBazaBank are already open from the steps above, so they are left out of this
    // list.
    for (db::Table* t : {&BazyFaktura->bFakNaglowek, &BazyFaktura->bFakPozycje,
                         &BazyKsiega->bDokument, &BazyFaktura->bPlatnosci, &BazyFaktura->bMagazyn,
                         &BazyKsiega->bRejestr, &BazyFaktura->bDoZaplaty, &BazyFaktura->bUwagi})
      t->open();
    db::Table& n = BazyFaktura->bFakNaglowek;
    n.first();
    n.edit();
    // One header serves every kind: the correction fields such as DoFaktury and TytKorekty are
    // filled even for a plain invoice, and only TypFaktury varies. Values go in as text, with a
    // decimal comma and day-month-year dates. The rodzaj pointer stays valid because the string
    // outlives the constructor call.
    const std::pair<const char*, const char*> pola[] = {
        {"TypFaktury", rodzaj.c_str()}, {"NrFaktury", "12"},
        {"OpisNumeru", "/FV/2012"},     {"Nazwa1", "Jan Kowal"},
        {"Nazwa2", "Zakład Usługowy"},  {"KodPocz", "30-001"},
        {"Adres1", "Kraków"},           {"Adres2", "ul. Krótka 2"},
        {"NrNip", "676-000-00-00"},     {"Wystawiono", "16-01-2012"},
        {"Sprzedano", "16-01-2012"},    {"Platnosc", "23-01-2012"},
        {"FormaPlatn", "przelew"},      {"NazwaBanku", "Bank Polski"},
        {"OrygiKopia", "ORYGINAŁ"},     {"FDoZaplaty", "Kwota do zapłaty :"},
        {"DoFaktury", "7/FV/2012"},     {"FaktZDnia", "10-01-2012"},
        {"TytKorekty", "zwrot towaru"}, {"Nazwa1X", "PFRON"},
        {"KwNabywca", "300"},           {"KwZaliczka", "100"},
        {"OpNabywca", "150"},           {"KwFinanse", "46,48"}};
    for (const auto& [p, w] : pola) n.fieldByName(p).setAsString(w);
    n.post();
    // Kept in a named string because linie stores its c_str(); a pointer into a temporary would
    // dangle before the loops read it.
    const std::string zwolnione = k.fieldByName("SymbolZW").asString();
    // Of the kinds used below, "FAKTURA VAT KORYGUJĄCA" matches the first fragment and "INVOICE
    // CORRECTION" the second. For these two the first line gets FakturaKor -1 instead of 1, so a
    // correction has both a reversed line and ordinary ones.
    const bool korekta =
        rodzaj.find("KORYG") != std::string::npos || rodzaj.find("CORRECTION") != std::string::npos;
    // The same rows feed the invoice lines and the goods cards, so names, prices and rates agree
    // in both. Price times quantity gives 200, 31,25 and 80, at three different rates, with a
    // fractional quantity in the second row.
    const struct {
      const char* towar;
      const char* cena;
      const char* ilosc;
      const char* stawka;
      const char* symbol;
      int kor;
    } linie[] = {{"Farba biała olejna", "100", "2", "23", "23%", korekta ? -1 : 1},
                 {"Pędzel", "12,50", "2,5", "8", "8%", 1},
                 {"Usługa malowania", "80", "1", "0", zwolnione.c_str(), 1}};
    for (const auto& l : linie) {
      db::Table& p = BazyFaktura->bFakPozycje;
      p.append();
      p.fieldByName("Towar").setAsString(l.towar);
      p.fieldByName("CenaSprz").setAsString(l.cena);
      p.fieldByName("IloscTowar").setAsString(l.ilosc);
      p.fieldByName("VatStawka").setAsString(l.stawka);
      p.fieldByName("VatSymbol").setAsString(l.symbol);
      p.fieldByName("FakturaKor").setAsInteger(l.kor);
      p.fieldByName("Jednostka").setAsString("szt.");
      // The line is stored before przeliczPozycje works on it, and the second post stores what the
      // recalculation wrote.
      p.post();
      przeliczPozycje(p, false);
      p.post();
    }
    // The header is put into edit around obliczFaktura so that the totals can be written to it;
    // all three lines have to be posted by then.
    n.edit();
    obliczFaktura();
    n.post();
    db::Table& m = BazyFaktura->bMagazyn;
    for (const auto& l : linie) {
      m.append();
      m.fieldByName("Towar").setAsString(l.towar);
      m.fieldByName("IndexTowar").setAsString(core::upper(l.towar));
      m.fieldByName("Jednostka").setAsString("szt.");
      m.fieldByName("CenaSprz0").setAsString(l.cena);
      m.fieldByName("CenaZakupu").setAsString("1234,5");
      m.fieldByName("VatStawka").setAsString(l.stawka);
      m.fieldByName("VatSymbol").setAsString(l.symbol);
      m.post();
    }
    // Appending leaves the cursor on the last card. Moving back makes "Farba biała olejna" the
    // current one, which the TMagazyn_Edycja picture is expected to show.
    m.first();
  }
  // The data modules go first, while their folder still exists; then the global program state and
  // folder are reset, so the next sample or test doesn't inherit them.
  ~FakturaDoZrzutu() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
};

// Builds a fresh sample company and a form over it, and returns a widget that keeps both alive.
// Works for forms that can be built without arguments.
template <class F>
std::shared_ptr<QWidget> zrzut() {
  // Member order is essential: the invoice is built before the form and destroyed after it, so the
  // form has open tables for its whole life.
  struct Calosc {
    FakturaDoZrzutu faktura;
    F formularz;
  };
  auto c = std::make_shared<Calosc>();
  c->formularz.show();
  // The issuing form alone gets its totals computed after it is shown; the other forms have no
  // such step here.
  if constexpr (std::is_same_v<F, TFaktura_Edycja>) c->formularz.obliczFaktura();
  // The pointer shares ownership of the whole Calosc but points at the form inside it. The form is
  // a member, so it must not be deleted alone; releasing the last copy destroys form and company
  // together.
  return std::shared_ptr<QWidget>(c, &c->formularz);
}

// The same arrangement as zrzut for a form whose constructor takes a flag, here false; a
// default-built member would not fit it.
template <class F>
std::shared_ptr<QWidget> zrzutUwag() {
  struct Calosc {
    FakturaDoZrzutu faktura;
    F formularz{false};
  };
  auto c = std::make_shared<Calosc>();
  c->formularz.show();
  return std::shared_ptr<QWidget>(c, &c->formularz);
}

// The constant exists to run this lambda during static initialisation, so the forms are registered
// before the tests start. Only function pointers are stored; no company is opened until a picture
// is asked for.
const bool zarejestrowane = [] {
  for (ui::ScreenshotEntry e : std::vector<ui::ScreenshotEntry>{
           {"TFaktura_Edycja", zrzut<TFaktura_Edycja>, {1024, 768}},
           {"TFaktura_Edycja_Popraw", zrzut<TFaktura_Edycja_Popraw>, {760, 260}},
           {"TFaktura_Edycja_Rabat", zrzut<TFaktura_Edycja_Rabat>, {640, 260}},
           {"TFaktura_Edycja_Korekta", zrzut<TFaktura_Edycja_Korekta>, {760, 320}},
           {"TFaktura_Edycja_Uwagi", zrzut<TFaktura_Edycja_Uwagi>, {700, 240}},
           {"TMagazyn_Szukaj", zrzut<TMagazyn_Szukaj>, {1000, 600}},
           {"TMagazyn_Tabela", zrzut<TMagazyn_Tabela>, {1000, 600}},
           {"TMagazyn_Edycja", zrzut<TMagazyn_Edycja>, {1100, 400}},
           {"TKonfiguracja_WystawianiaFaktur_KpKw",
            zrzut<TKonfiguracja_WystawianiaFaktur_KpKw>,
            {900, 700}},
           {"TFormaPlatnosci_Tabela", zrzut<TFormaPlatnosci_Tabela>, {640, 480}},
           {"TFormaPlatnosci_Edycja", zrzut<TFormaPlatnosci_Edycja>, {400, 160}},
           {"TKwotaDoZaplaty_Tabela", zrzut<TKwotaDoZaplaty_Tabela>, {640, 480}},
           {"TKwotaDoZaplaty_Edycja", zrzut<TKwotaDoZaplaty_Edycja>, {400, 160}},
           {"TUwagiDoFaktury_Tabela", zrzut<TUwagiDoFaktury_Tabela>, {700, 480}},
           {"TUwagiDoFaktury_Edycja", zrzutUwag<TUwagiDoFaktury_Edycja>, {700, 240}},
           {"TUwagiDoFaktury_Szukaj", zrzut<TUwagiDoFaktury_Szukaj>, {620, 420}},
       })
    ui::registerScreenshot(std::move(e));
  return true;
}();

// An unset variable and an empty one both fall back to the temporary folder. The caller owns that
// folder, so it lasts while the pictures are written.
std::string folderZrzutow(fixtures::TempFolder& temp) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  return cel && *cel ? cel : temp.path();
}

// The issuing form, its line dialogs, the goods picker and the invoice settings are
// registered, each over the sample invoice of three lines.
TEST(Screenshots, FormularzeFaktur) {
  // Each pair names a form and a text expected on it, mostly from the sample: "7/FV/2012" is the
  // header's DoFaktury, and "Usługa malowania" is the third line.
  fixtures::sprawdzZrzuty({"TFaktura_Edycja", "TMagazyn_", "TKonfiguracja_WystawianiaFaktur",
                           "TFormaPlatnosci_", "TKwotaDoZaplaty_", "TUwagiDoFaktury_"},
                          {{"TFaktura_Edycja", "Farba biała olejna"},
                           {"TFaktura_Edycja_Popraw", "Usługa malowania"},
                           {"TFaktura_Edycja_Rabat", "Wprowadź procent udzielanego rabatu"},
                           {"TFaktura_Edycja_Korekta", "7/FV/2012"},
                           {"TFaktura_Edycja_Uwagi", "Wprowadź uwagi do wystawianej faktury"},
                           {"TMagazyn_Szukaj", "Pędzel"},
                           {"TMagazyn_Tabela", "Usługa malowania"},
                           {"TMagazyn_Edycja", "Farba biała olejna"},
                           {"TKonfiguracja_WystawianiaFaktur_KpKw", "Dziękujemy za zakupy."},
                           {"TFormaPlatnosci_Tabela", "przelew"},
                           {"TFormaPlatnosci_Edycja", "gotówka"},
                           {"TKwotaDoZaplaty_Tabela", "Kwota zapłacona :"},
                           {"TKwotaDoZaplaty_Edycja", "Kwota do zapłaty :"},
                           {"TUwagiDoFaktury_Tabela", "Treść pierwszej linii uwag"},
                           {"TUwagiDoFaktury_Edycja", " Symbol dowodu : "},
                           {"TUwagiDoFaktury_Szukaj", " Wprowadź początkowy fragment :"}});
}

TEST(Screenshots, PierwszeStronyRodzajowFaktur) {
  fixtures::TempFolder temp("faktury-png");
  const std::string folder = folderZrzutow(temp);
  // The letter only names the file, as in Faktura_K.png; the text goes to the sample as TypFaktury
  // and decides whether the first line is reversed.
  const std::pair<const char*, const char*> rodzaje[] = {{"F", "FAKTURA VAT"},
                                                         {"K", "FAKTURA VAT KORYGUJĄCA"},
                                                         {"W", "FAKTURA VAT WEWNĘTRZNA"},
                                                         {"D", "SPRZEDAŻ DETALICZNA"},
                                                         {"V", "FAKTURA VAT MARŻA"},
                                                         {"R", "RACHUNEK NR"},
                                                         {"M", "FAKTURA VAT - MP"},
                                                         {"I", "INVOICE"},
                                                         {"J", "INVOICE CORRECTION"},
                                                         {"Y", "PROFORMA INVOICE"},
                                                         {"X", "ADVANCE PAYMENT INVOICE"}};
  for (const auto& [litera, rodzaj] : rodzaje) {
    // The sample lives in global data modules, so only one may exist at a time. Each pass destroys
    // its own, after the printout declared below it, before the next is built.
    FakturaDoZrzutu f(rodzaj);
    TFaktura_Wydruk w;
    const rep::Document d = w.przygotuj();
    // Stops the test here because pages[0] below is not bounds-checked; the later printouts use
    // at(0), which throws instead.
    ASSERT_GE(d.pageCount(), 1) << rodzaj;
    // Checks that the page could be rendered and saved; how it looks is left to the eye.
    EXPECT_TRUE(rep::renderPage(d.pages[0])
                    .save(QString::fromStdString(folder + "/Faktura_" + litera + ".png")));
  }
  // The default kind again, shared by the subsidy printout and the duplicate below.
  FakturaDoZrzutu f;
  TFaktura_Wydruk_Dofinansowanie w;
  const rep::Document d = w.przygotuj();
  EXPECT_TRUE(rep::renderPage(d.pages.at(0))
                  .save(QString::fromStdString(folder + "/Faktura_Dofinansowanie.png")));
  // A dated duplicate with a long item name before the others.
  db::Table& p = BazyFaktura->bFakPozycje;
  // Only the name changes, so the line's amounts and the totals need no recalculation.
  p.first();
  p.edit();
  p.fieldByName("Towar").setAsString(
      "Remont mieszkania (budownictwo mieszkaniowe objęte społecznym programem mieszkaniowym) "
      "wraz z materiałami");
  p.post();
  db::Table& n = BazyFaktura->bFakNaglowek;
  n.edit();
  // The mark is an X followed directly by the duplicate's date, replacing "ORYGINAŁ".
  n.fieldByName("OrygiKopia").setAsString("X15-01-2026");
  n.post();
  // A new printout is prepared after both edits are posted, so it is built from the changed
  // records.
  TFaktura_Wydruk duplikat;
  const rep::Document dd = duplikat.przygotuj();
  EXPECT_TRUE(rep::renderPage(dd.pages.at(0))
                  .save(QString::fromStdString(folder + "/Faktura_Duplikat.png")));
}

}  // namespace
}  // namespace faktury_test::zrzuty_test
