/*
 * Lists unpaid documents in a grid with a detail panel, lets the user take a document out of the
 * list and prints what is left. Everything works on one shared work table, BazyKsiega->bBazaPomoc:
 * the form description binds the spare data source to it, the first show fills it through
 * zbudujAnalize, and the buttons and the printout then read the same rows. The table has to be
 * open before the form is shown, otherwise the list is not built. The actions move or depend on
 * the table's current row, so the printing code saves and restores it with bookmarks.
 */
#include "vat_declarations/analiza_platnosci.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/numfmt.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"
#include "vat_declarations/korekty.h"

using ui::qs;

namespace {

// The work table has no display formats of its own: amounts as the registers show them.
std::string kwotaWiersza(db::DataSet& t) {
  // Used by the grid column and by the detail label, so both show the amount in the same form.
  return core::formatFloat(",0.00;", t.fieldByName("PLATNOSC_K").asCurrency());
}

// Besides returning the description, this redirects the shared data source, so building a
// description has an effect outside the form.
ui::GridFormDescription opisAnalizy() {
  ui::GridFormDescription d;
  d.caption = "Analiza płatności dokumentów ( zestawienie niezapłaconych dokumentów )";
  // The spare data source shows the work table for the time of the form.
  BazyKsiega->dsBazaPomoc.dataSet = &BazyKsiega->bBazaPomoc;
  d.source = &BazyKsiega->dsBazaPomoc;
  d.columns = {{"DOKZAPLATA", "Rodzaj", 80},
               {"SYSTEM_KPR", "nr księgi", 60},
               {"REJESTR_SZ", "Rej.", 30},
               {"KSIEGOWANO", "Data księg.", 80},
               {"NR_FAKTURY", "Nr dokumentu", 120},
               {"PLATNOSC_K", "Kwota brutto", 90, false, kwotaWiersza},
               {"ZDARZENIE", "Zdarzenie", 160},
               {"KONTRAHENT", "Kontrahent", 200},
               {"WYSTAWIONO", "Wystawiono", 80},
               {"PLATNOSC", "Ter. płatności", 80},
               {"DATAKOR_PD", "Korekta PD", 80},
               {"DATAKORVAT", "Korekta VAT", 80},
               {"NR_WLASNY", "Nr własny", 120},
               {"ADRES", "Adres", 160},
               {"NRNIP", "NIP", 100},
               {"DEKLARA_MC", "Mc", 30},
               {"DEKLARA_KW", "Kw", 30},
               {"DEKLARA_RK", "Rok", 40},
               {"STATUS_NR1", "blokada", 50}};
  // The typed text is looked for in the four fields below, with zawieraTekst deciding whether a
  // field matches.
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = zawieraTekst;
  return d;
}

// Mask for the printed amounts and totals; the screen uses the format in kwotaWiersza instead.
const char* const kKwota = "### ### ##0.00";

}  // namespace

// Works on the current row of the list. The number is read up front because both the question and
// the failure message need it, and by the time of a failure the current row may have changed.
void wylaczZAnalizyPoPytaniu(db::Table& lista) {
  const std::string nr = lista.fieldByName("NR_FAKTURY").asString();
  if (!ui::askYes("Czy usunąć dokument numer \"" + nr +
                  "\" wraz ze zmianą statusu w bazie miesięcznej ?"))
    return;
  try {
    // The list is refreshed just when wylaczZAnalizy reports success; an exception ends in a
    // message and leaves the form usable.
    if (wylaczZAnalizy(lista, lista.folder())) lista.refresh();
  } catch (const std::exception&) {
    ui::info("Błąd szukania dokumentu  " + nr + "  w bazie miesięcznej");
  }
}

// The base is constructed from opisAnalizy first, so description().source is already set when the
// detail labels are bound. No rows are gathered here; that waits for the first show.
TKorektaPodatkuAnalizaPlatnosci_Tabela::TKorektaPodatkuAnalizaPlatnosci_Tabela(QWidget* rodzic)
    : ui::GridForm(opisAnalizy(), rodzic) {
  TabelaDokument = grid();
  auto* prawy = new QWidget(this);
  auto* uklad = new QVBoxLayout(prawy);
  uklad->setContentsMargins(0, 0, 0, 0);
  auto* szczegoly = new QWidget(prawy);
  auto* siatka = new QGridLayout(szczegoly);
  siatka->setContentsMargins(0, 0, 0, 0);
  int w = 0;
  for (auto [napis, pole] : {std::pair{"Kontrahent ", "KONTRAHENT"},
                             {"Adres ", "ADRES"},
                             {"Nr dokumentu ", "NR_FAKTURY"},
                             {"Data wystawienia ", "WYSTAWIONO"},
                             {"Termin / data zapłaty ", "PLATNOSC"},
                             {"Kwota do zapłaty ", "PLATNOSC_K"},
                             {"Data korekty PD ", "DATAKOR_PD"},
                             {"Data korekty VAT ", "DATAKORVAT"},
                             {"Deklaracja - miesiąc ", "DEKLARA_MC"},
                             {"Deklaracja - rok ", "DEKLARA_RK"}}) {
    auto* wartosc = new ui::DBLabel(szczegoly);
    // Compared as std::string because pole is a plain char pointer, and == on two pointers would
    // compare addresses, not text.
    if (std::string(pole) == "PLATNOSC_K") wartosc->textOf = kwotaWiersza;
    wartosc->bind(description().source, pole);
    wartosc->setMaximumWidth(250);
    siatka->addWidget(new QLabel(qs(napis), szczegoly), w, 0);
    // The caption and its value share row w; the increment here moves on to the next pair.
    siatka->addWidget(wartosc, w++, 1);
  }
  uklad->addWidget(szczegoly);
  // Makes one command button of the panel. The member function pointer akcja is captured by value
  // because the click comes long after this call has returned.
  const auto przycisk = [&](const char* nazwa, const char* napis, auto akcja) {
    auto* k = new QPushButton(qs(napis), prawy);
    k->setObjectName(nazwa);
    k->setStyleSheet("text-align: left; padding: 3px 6px;");
    connect(k, &QPushButton::clicked, this, [this, akcja] {
      (this->*akcja)();
      // Focus goes back to the grid after each command, so the keyboard keeps working on the list.
      TabelaDokument->setFocus();
    });
    uklad->addWidget(k);
    return k;
  };
  KlawStatus =
      przycisk("KlawStatus", "Usuń z tabeli i zmień staus dokumentu na  \"nie podlega analizie\"",
               &TKorektaPodatkuAnalizaPlatnosci_Tabela::KlawStatusClick);
  KlawNieDruk = przycisk("KlawNieDruk", " Wydruk niezapłaconych dokumentów ",
                         &TKorektaPodatkuAnalizaPlatnosci_Tabela::KlawNieDrukClick);
  uklad->addStretch(1);
  prawy->setFixedWidth(430);
  setDetailPanel(prawy);
  addExitCommand();
}

void TKorektaPodatkuAnalizaPlatnosci_Tabela::formShow() {
  ui::GridForm::formShow();
  FormShow();
}

void TKorektaPodatkuAnalizaPlatnosci_Tabela::FormShow() {
  if (zbudowana_) return;
  // Set before the table is checked and before the build, so the first show uses up the single
  // attempt: later shows return at once and keep the list as it stands, including rows the user
  // has removed.
  zbudowana_ = true;
  db::Table& lista = BazyKsiega->bBazaPomoc;
  if (!lista.active()) return;
  ParametryAnalizy p;
  p.folder = lista.folder();
  p.okres = MKsiega().okresRoboczy;
  // A Currency keeps its value multiplied by kScale, so a passed value of 17 is held as 17 *
  // kScale and the division gives 17 back.
  p.kontrahent = MKsiega().wartoscPrzekazana.raw() / core::Currency::kScale;
  WynikAnalizy w;
  try {
    // If this throws, w keeps its default value and the method goes on to set the row and the
    // focus.
    w = zbudujAnalize(lista, p);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd! Powtórz czynność ...");
  }
  // These problems do not stop the analysis: each is reported, one message per unopened file, and
  // the rows that were gathered stay on show.
  if (w.rejestrNieczytelny) ui::info("Błąd otwarcia:  bazy z korektami podatku.");
  for (const std::string& plik : w.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
  if (w.niezapisane > 0)
    ui::info("Nie zapisano w zestawieniu  " + std::to_string(w.niezapisane) +
             "  dokumentów.  Zestawienie jest niepełne ...");
  lista.first();
  TabelaDokument->setFocus();
}

void TKorektaPodatkuAnalizaPlatnosci_Tabela::KlawStatusClick() {
  db::Table& lista = BazyKsiega->bBazaPomoc;
  // The order of the tests matters: the field is read once the table is known to be open and to
  // have a row. A row with DEKLARA_RK filled, say "2015", is refused; one with it empty goes on to
  // the question.
  if (!lista.active() || lista.isEmpty() || !lista.fieldByName("DEKLARA_RK").asString().empty()) {
    ui::info(
        "Dokument znajduje się w \"Tabeli korekty podatku dochodowego\"!  Operacja jest "
        "niedozwolona ...");
    return;
  }
  wylaczZAnalizyPoPytaniu(lista);
}

void TKorektaPodatkuAnalizaPlatnosci_Tabela::KlawNieDrukClick() {
  db::Table& lista = BazyKsiega->bBazaPomoc;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  // Without the configuration table there is no company name or town for the page heading, so
  // nothing is printed.
  if (!tabele.open(konfig, "Baza konfiguracyjna jest niedostępna!   Powtórz za chwilę  ..."))
    return;
  StanProgramu& s = MKsiega();
  try {
    konfig.first();
    // Printing walks the same table the grid shows, so the user's row is remembered here and
    // restored afterwards.
    const db::Bookmark wiersz = lista.bookmark();
    TKorektaPodatkuAnalizaPlatnosci_Wydruk wydruk(lista, konfig.fieldByName("FIRMADRUK").asString(),
                                                  konfig.fieldByName("MIASTODRUK").asString(),
                                                  s.dataPodpowiadana.toString());
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
    // The printer settings are remembered only after printAsSettings returns true.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, "Błąd wydruku  \"Niezapłacone\"!",
                             nullptr, urzadzeniaWydruku()))
      zapamietajDrukarke(ustawienia, s);
    if (wiersz) lista.gotoBookmark(wiersz);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  \"Niezapłacone\"!");
  }
}

// Lays out the report over the list. The table is used by reference, also in the summary callback,
// so it must outlive this object.
TKorektaPodatkuAnalizaPlatnosci_Wydruk::TKorektaPodatkuAnalizaPlatnosci_Wydruk(
    db::DataSet& lista, const std::string& firmaDruk, const std::string& miastoDruk,
    const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Niezapłacone";
  r.printDate = dataWydruku;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(lista);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : ", firmaDruk, miastoDruk};
  ramka.title = "Zestawienie niezapłaconych dokumentów ";
  ramka.printDate = dataWydruku;
  rep::addPageFrame(r, ramka);
  // Builds a plain column; a non-empty podNaglowek adds a second header line.
  const auto kolumna = [](const std::string& naglowek, const std::string& pole, double szer,
                          const std::string& podNaglowek = {}) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szer;
    // A header's second line only: the cell prints nothing under the value.
    if (!podNaglowek.empty())
      c.under = rep::CellLine{podNaglowek, "", [](rep::Rows&) { return std::string(); }};
    return c;
  };
  rep::Column lp;
  lp.caption = "Lp.";
  lp.width = 24;
  lp.text = [](rep::Rows&) { return std::string(); };
  rep::Column kontrahent = kolumna("Kontrahent  ( firma, adres )", "KONTRAHENT", 230);
  // The opposite of kolumna's second line: no extra header text, but the address is printed
  // beneath the name.
  kontrahent.under = rep::CellLine{"", "ADRES"};
  rep::Column zaplaty = kolumna("Suma wszystkich ", "", 84, "zapłat ");
  zaplaty.field.clear();
  zaplaty.alignment = rep::Alignment::Right;
  // The paid sum comes from KWOTANETTO, and a zero is printed as a blank cell.
  zaplaty.text = [](rep::Rows& w) {
    const core::Currency k = w.currency("KWOTANETTO");
    return k.isZero() ? std::string() : core::formatFloat(kKwota, k);
  };
  rep::Column pozostalo = kolumna("Kwota pozostała ", "PLATNOSC_K", 90, "do zapłaty ");
  pozostalo.alignment = rep::Alignment::Right;
  pozostalo.mask = kKwota;
  // Columns print in this order. Their widths are 24 + 62 + 120 + 230 + 36 + 62 + 62 + 62 + 170 +
  // 84 + 90 = 1002, so weigh any widening against the landscape page. The member keeps the column
  // set alive after the constructor ends.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{
             lp, kolumna("Data", "KSIEGOWANO", 62, "księgowania"),
             kolumna("Nr dowodu księgowego", "NR_FAKTURY", 120), kontrahent,
             kolumna("Rodzaj", "REJESTR_SZ", 36), kolumna("Data", "DATAKOR_PD", 62, "korekty PD"),
             kolumna("Data", "DATAKORVAT", 62, "korekty VAT"),
             kolumna("Termin lub", "PLATNOSC", 62, "data zapłaty"),
             kolumna("Numer ostatniego dokumentu zapłaty ", "NR_WLASNY", 170), zaplaty, pozostalo});
  rep::Band& suma = r.addBand(rep::BandType::Summary, 40);
  rep::Label& naleznosci =
      suma.addLabel("Naleznosci", 0, 8, "", rep::Font::points("Arial", 8).withBold(), 280);
  // Starts at 300, clear of the first label, which begins at 0 and is 280 wide.
  rep::Label& zobowiazania =
      suma.addLabel("Zobowiazania", 300, 8, "", rep::Font::points("Arial", 8).withBold(), 280);
  // The rows printed are the rows listed: their totals by side.
  suma.beforePrint = [&lista, &naleznosci, &zobowiazania](rep::Band&, bool&) {
    const db::Bookmark wiersz = lista.bookmark();
    const SumyAnalizy sumy = sumyAnalizy(lista);
    if (wiersz) lista.gotoBookmark(wiersz);
    naleznosci.caption = "Należności :  " + core::formatFloat(kKwota, sumy.naleznosci);
    zobowiazania.caption = "Zobowiązania :  " + core::formatFloat(kKwota, sumy.zobowiazania);
  };
}
