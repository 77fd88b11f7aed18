/*
 * Runs the declaration list. Its commands share the one table BazyRejestr->bDekVat7, so each of
 * them works on the row that table stands on or on the table as a whole. Creating, showing and
 * correcting go through an EditFlow from przeplyw, whose mode number tells the edit form what to
 * do. Printing and the XML file take the current row and hand it to the report or file code,
 * reading bKonfig on the way. A command that closes or filters the shared table has to reopen or
 * unfilter it before it ends, because the grid depends on it.
 */
#include "vat_declarations/dV7_gVat.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/kartoteki_formularze.h"
#include "kits/postep_glowny.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"
#include "vat_declarations/dV7_dV_0.h"
#include "vat_declarations/dV7_dVat.h"
#include "vat_declarations/dV7_dVzd.h"
#include "vat_declarations/dV7_eVat.h"
#include "vat_declarations/dV7_zVat.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/plik_vat7.h"
#include "vat_declarations/tabela_vat7.h"

namespace {

db::Table& tabela() {
  return BazyRejestr->bDekVat7;
}

ui::GridFormDescription opisDV7GVat() {
  ui::GridFormDescription d;
  d.caption =
      " Tabela definiowania i wydruku  DEKLARACJI  VAT-7, VAT-7K  DLA  PODATKU  OD  TOWARÓW  I  "
      "USŁUG.";
  d.source = &BazyRejestr->dsDekVat7;
  d.columns = {{"D_MIESIAC", "M", 30},
               {"D_KWARTAL", "K", 30},
               {"D_ROK", "Rok", 45},
               {"CELKOREKTA", "-", 20},
               {"D_NAZWA1", "Nazwa firmy", 200},
               {"DE4_VAT", "Kwota do wpłaty", 100},
               {"P_NIP", "Nr NIP", 100},
               {"DC9_VAT", "VAT należny", 100},
               {"DD11_PRZEN", "Z poprze.dek.", 100},
               {"DD43_VAT", "VAT naliczony", 100},
               {"DE9_VAT", "VAT następny m-c", 110}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// Leaves bKonfig as it found it: a table that was closed is closed again both after reading and
// after a failure, while one already open stays open for its other users. An empty settings table
// gives "", which ends as "M".
std::string rodzajZKonfiguracjiDV7GVat() {
  db::Table& k = BazyKsiega->bKonfig;
  const bool otwarta = k.active();
  try {
    if (!otwarta) k.open();
    const std::string r = k.isEmpty() ? "" : k.fieldByName("DeklaVat7K").asString();
    if (!otwarta) k.close();
    // The call has to stand in a free function: inside the form class the member rodzajDeklaracji
    // hides the function of the same name.
    return rodzajDeklaracji(r);
  } catch (const std::exception&) {
    // After the table is put back the error goes on to the constructor, so a form whose kind could
    // not be read is not created.
    if (!otwarta) k.close();
    throw;
  }
}

// " 03/2015" of the current row: month, quarter, "/", year.
std::string okresOpisu(db::DataSet& t) {
  return t.fieldByName("D_MIESIAC").asString() + t.fieldByName("D_KWARTAL").asString() + "/" +
         t.fieldByName("D_ROK").asString();
}

// Whether the new declaration of `okres` is the first one after the periods the XML file
// serves: the file cannot be written for it, and the declaration it continues (`poprzednia`
// standing on it; nullptr when none) could be written or was of the other kind, as when the
// company files quarterly from July 2016. Later ones are not told again.
bool plikNieDoNapisania(core::Period okres, db::DataSet* poprzednia) {
  // okresPlikuVat7 takes a whole declaration, so the bare period is put into a blank one to ask
  // about it.
  TDeklaracjaVat7 nowa;
  ustawOkresDeklaracji(nowa, okres);
  if (okresPlikuVat7(nowa) || okres.firstDay() < core::Date::fromYmd(2016, 7, 1)) return false;
  if (!poprzednia) return true;
  const TDeklaracjaVat7 d = TDeklaracjaVat7::zWiersza(*poprzednia);
  // With a file that serves January to June 2016, a new July after June gives true, because June
  // could be written. August after July gives false: July could not be written either and both are
  // monthly.
  return okresPlikuVat7(d) || d.okres().kind() != okres.kind();
}

// `okres` is the period of a new declaration (modes 6 and 10).
ui::EditFlow przeplyw(int tryb, const std::string& blad, core::Period okres = {}) {
  // Modes used here: 6 is a new declaration without a predecessor, 10 a new one that continues
  // another, 7 a correction in place and 9 viewing only. For 7 and 9 the period keeps its default
  // value.
  ui::EditFlow f;
  // The form is made only after this function has returned, so tryb and okres are captured by
  // value. References would point at arguments that no longer exist.
  f.makeForm = [tryb, okres] {
    auto form = std::make_unique<TDeklaracja_Vat7_Edycja>();
    form->okresNowej = okres;
    if (tryb == 9) form->tylkoPodglad();
    return form;
  };
  f.presetResult = tryb;
  f.formStartsRow = true;
  f.formFailureText = blad;
  return f;
}

QPushButton* przyciskDV7GVat(QWidget* rodzic, const char* nazwa, const std::string& napis,
                             const char* ikona, std::function<void()> akcja) {
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  // In a dialog Qt lets Enter press an auto-default button. With this off, Enter pressed elsewhere
  // in the window does not start a printout or an export.
  b->setAutoDefault(false);
  // The button is the context object as well as the sender, so the connection ends when the button
  // is destroyed.
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

}  // namespace

TDeklaracja_Vat7_Tabela::TDeklaracja_Vat7_Tabela(QWidget* parent)
    : ui::GridForm(opisDV7GVat(), parent) {
  setObjectName("TDeklaracja_Vat7_Tabela");
  // KlawNowyClick later hands this kind to the period chooser, and KlawPoprawClick checks the
  // current row against it.
  rodzajDeklaracji = rodzajZKonfiguracjiDV7GVat();
  db::DataSource* ds = &BazyRejestr->dsDekVat7;

  auto* boczny = new QWidget(this);
  auto* uklad = new QVBoxLayout(boczny);
  uklad->setContentsMargins(0, 0, 0, 0);
  PanelSzczegolow panel(boczny);
  panel.dodaj(" DEKLARACJA  VAT-7, VAT-7K  za ", ds, {{"D_MIESIAC", "D_KWARTAL", "D_ROK"}});
  panel.dodaj("złożenie  /  korekta", ds, {{"CELZLOZENI", "CELKOREKTA"}});
  panel.dodaj("Dane podatnika (identyfikacyjne / personalne)", ds,
              {{"D_NAZWA1"},
               {"D_NAZWA2"},
               {"P_KODPOCZ", "P_MIEJSCOW"},
               {"P_ULICA", "P_NRDOMU", "P_NRMIESZ"}});
  panel.dodaj("Kwota podatku podlegającego wpłacie do U.S.", ds, {{"DE4_VAT"}});
  panel.dodaj("Uwagi :", ds, {{"NOTATKI_1"}, {"NOTATKI_2"}, {"NOTATKI_3"}});
  panel.zakoncz();
  uklad->addWidget(panel.widget());

  // Capturing by reference holds because the lambda is called only within this constructor. The
  // button was created under boczny; adding it to the layout of g makes the group box its parent,
  // and Qt then deletes it with that box.
  auto grupa = [&](const std::string& tytul, QPushButton* b) {
    auto* g = new QGroupBox(ui::qs(tytul), boczny);
    auto* l = new QVBoxLayout(g);
    l->addWidget(b);
    uklad->addWidget(g);
  };
  DrukVat7 = przyciskDV7GVat(boczny, "DrukVat7", "  VAT-7  ( dwie strony, podgląd )",
                             ui::icons::kPrint, [this] { DrukVat7Click(); });
  klawVat7_s12 = przyciskDV7GVat(boczny, "klawVat7_s12", "  VAT-7  ( dwie strony, podgląd )",
                                 ui::icons::kPrint, [this] { klawVat7_s12Click(); });
  klawVat7_ZD = przyciskDV7GVat(boczny, "klawVat7_ZD", "  Vat-ZD    ( dwie  strony )  ",
                                ui::icons::kPrint, [this] { klawVat7_ZDClick(); });
  klawEVat = przyciskDV7GVat(boczny, "klawEVat", " E-Deklaracja VAT-7 (K)", ui::icons::kNew,
                             [this] { klawEVatClick(); });
  klawEVat->setToolTip(ui::qs("  DEKLARACJA  VAT-7, VAT-7K   w postaci pliku XML  "));
  grupa(" Wydruk  \" DEKLARACJI  VAT-7  lub  VAT-7K \" ", DrukVat7);
  grupa(" Wydruk na drukach z urzędu \"DEKLARACJI  VAT-7\" ", klawVat7_s12);
  grupa(" Wydruk zawiadomienia o skorygowaniu ... VAT - ZD ", klawVat7_ZD);
  grupa(" Przygotowanie \" Deklaracji VAT-7 (K) \" w pliku XML ", klawEVat);
  uklad->addStretch(1);
  setDetailPanel(boczny);

  KwSortuj = addCommand("KwSortuj", "Sortuj", ui::icons::kEdit, [this] { KwSortujClick(); });
  KlawNowy = addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawPokaz = addCommand("KlawPokaz", "Pokaż", ui::icons::kView, [this] { KlawPokazClick(); });
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć deklarację rozliczeniową za  " + okresOpisu(t) + " ?";
  });
  KlawPowtorz = addCommand("KlawPowtorz", "Korekta deklaracji", ui::icons::kNew,
                           [this] { KlawPowtorzClick(); });
  KlawDrukuj = addCommand(
      "KlawDrukuj", "Wydruk zestawienia", ui::icons::kPrint, [this] { KlawDrukujClick(); }, 0,
      false);
  KlawExit = addExitCommand();
}

// Asks for a period, checks it against the table and only then starts the entry. With ZPoprzedniej
// the check leaves the table on the declaration being continued, and plikNieDoNapisania reads that
// row, so nothing may move the table in between.
void TDeklaracja_Vat7_Tabela::KlawNowyClick() {
  core::Period okres;
  {
    // The block destroys the chooser before the table is checked and the messages appear;
    // cancelling leaves everything untouched.
    TWybierzDeklaracje_Vat7_Pit4 wybor(rodzajDeklaracji, this);
    if (wybor.showModal() != ui::mrOk) return;
    okres = wybor.wynik();
  }
  db::Table& t = tabela();
  NowaDeklaracja n = NowaDeklaracja::BezPoprzedniej;
  try {
    n = sprawdzNowaDeklaracjeVat7(t, okres);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (n == NowaDeklaracja::Istnieje) {
    ui::info(kDeklaracjaIstnieje);
    return;
  }
  // A missing predecessor is told but does not stop the entry, since a firm's first declaration
  // has none. Only an existing declaration or a database error ends the command.
  if (n == NowaDeklaracja::BezPoprzedniej) ui::info(kBrakPoprzedniejDeklaracji);
  if (plikNieDoNapisania(okres, n == NowaDeklaracja::ZPoprzedniej ? &t : nullptr))
    ui::info(kOkresNowejBezPliku);
  runNew(
      przeplyw(n == NowaDeklaracja::ZPoprzedniej ? 10 : 6, "Błąd: - wprowadzanie \"VAT7\"", okres));
}

void TDeklaracja_Vat7_Tabela::KlawPoprawClick() {
  db::Table& t = tabela();
  // The empty table is ruled out first, so moznaPoprawicWiersz is asked only when there is a row
  // to judge.
  if (t.isEmpty() || !moznaPoprawicWiersz(t, rodzajDeklaracji)) return;
  runEdit(przeplyw(7, "Błąd: - poprawianie \"VAT7\""));
}

void TDeklaracja_Vat7_Tabela::KlawPokazClick() {
  if (tabela().isEmpty()) return;
  runView(przeplyw(9, "Błąd: - pokaż \"VAT7\""));
}

void TDeklaracja_Vat7_Tabela::KlawPowtorzClick() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  if (!ui::askYes("Czy wprowadzić korektę deklaracji Vat-7 na podstawie deklaracji za  " +
                      okresOpisu(t) + " ?",
                  ui::mrYes))
    return;
  // No edit form opens here: the correction is made directly from the current row, with the
  // program's suggested date. The refresh below runs after a db::Error too, so the grid shows what
  // the table really holds.
  try {
    wprowadzKorekteDeklaracji(t, MKsiega().dataPodpowiadana);
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
  }
  t.refresh();
  grid()->setFocus();
}

void TDeklaracja_Vat7_Tabela::KwSortujClick() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  if (!ui::askYes("Czy wykonać uporządkowanie deklaracji Vat-7 według miesiąca i roku, którego "
                  "dotyczą ?",
                  ui::mrYes))
    return;
  // The controls are switched off before the table closes, so the grid does not follow the work.
  // Both handlers below swallow the error on purpose of the flow: open() and enableControls() must
  // still be reached, or the window would be left on a closed table.
  t.disableControls();
  t.close();
  try {
    PostepGlowny postep;
    // The callback receives step i of n. The maximum is set at the first step, because n is not
    // known here before the sorting starts.
    uporzadkujDeklaracjeVat7(t, MKsiega().okresKonfiguracji.year(), [&postep](int i, int n) {
      if (i == 1) postep.ustawMaksimum(n);
      postep.krok();
    });
  } catch (const db::Error& e) {
    ui::showError(e);
  } catch (const std::exception&) {
    ui::showWriteFailed(ui::tableFileName(t));
  }
  // Reopening has a try of its own: a db::Error is shown and the controls are still switched on
  // afterwards.
  try {
    t.open();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  t.enableControls();
  grid()->setFocus();
}

void TDeklaracja_Vat7_Tabela::klawEVatClick() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  const TDeklaracjaVat7 d = TDeklaracjaVat7::zWiersza(t);
  // A period the file cannot be written for is said at once, not after the question.
  if (!okresPlikuVat7(d)) {
    ui::info(kOkresPlikuVat7);
    return;
  }
  if (!ui::askYes(kPytanieVat7Xml, ui::mrNo)) return;
  // The value false is only a starting point. When the setting cannot be read the command ends
  // with a message, so no file is written on an assumed method.
  bool kasowa = false;
  try {
    kasowa = czyMetodaKasowa(BazyKsiega->bKonfig);
  } catch (const std::exception& e) {
    ui::info(odmowaBezMetodyKasowej(e, "Plik deklaracji nie został zapisany"));
    return;
  }
  const WynikPlikuVat7 w =
      zapiszPlikVat7(d, BazyKsiega->bPodatnik, BazyLista->bDawca, BazyKsiega->bKorektaVAT, kasowa);
  ui::info(w.komunikat);
}

namespace {

constexpr const char* kBladKonfiguracji =
    "Błąd otwarcia:  konfiguracja programu!    Powtórz za chwilę ...";

}  // namespace

void TDeklaracja_Vat7_Tabela::DrukVat7Click() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  // The guard comes before the settings are read and the report is built; when bKonfig cannot be
  // opened, nothing is printed.
  ui::TableGuard konfig({{&BazyKsiega->bKonfig, kBladKonfiguracji}});
  if (!konfig) return;
  rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
  TDeklaracja_Vat7_WydrukPoltax w(t);
  rep::printAsSettings(w.QuickRep1, u, rep::kPrintFailed, this, urzadzeniaWydruku());
  // The result of printAsSettings is not tested, so the printer in u is remembered also when it
  // reported no success.
  zapamietajDrukarke(u, MKsiega());
}

void TDeklaracja_Vat7_Tabela::klawVat7_s12Click() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  ui::TableGuard konfig({{&BazyKsiega->bKonfig, kBladKonfiguracji}});
  if (!konfig) return;
  rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
  TDeklaracja_Vat7_NadrukNaDruku w(t, BazyKsiega->bKonfigDruki);
  rep::printAsSettings(w.QuickRep1, u, rep::kPrintFailed, this, urzadzeniaWydruku());
  zapamietajDrukarke(u, MKsiega());
}

void TDeklaracja_Vat7_Tabela::klawVat7_ZDClick() {
  db::Table& t = tabela();
  // The notice is printed only for a declaration with Zalaczn_ZD above zero; nowaDeklaracjaVat7
  // clears that field, so a new declaration starts without one.
  if (t.isEmpty() || t.fieldByName("Zalaczn_ZD").asInteger() <= 0) return;
  ui::TableGuard konfig({{&BazyKsiega->bKonfig, kBladKonfiguracji}});
  if (!konfig) return;
  const TDeklaracjaVat7 d = TDeklaracjaVat7::zWiersza(t);
  std::vector<WierszKorektyVat> korekty;
  try {
    // A missing table of corrections is not an error: the list stays empty and the summary is made
    // from no corrections. A table that exists but cannot be read ends the command.
    if (BazyKsiega->bKorektaVAT.exists()) wczytajKorektyVat(BazyKsiega->bKorektaVAT, korekty);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladKonfiguracji);
    return;
  }
  bool kasowa = false;
  try {
    kasowa = czyMetodaKasowa(BazyKsiega->bKonfig);
  } catch (const std::exception& e) {
    ui::info(odmowaBezMetodyKasowej(e, "Załącznik VAT-ZD nie został wydrukowany"));
    return;
  }
  const ZestawienieVatZD z = zestawienieVatZD(korekty, d, kasowa);
  rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
  // Every sheet goes out as two jobs, so three sheets make six. Preview is turned off whatever the
  // settings say, which keeps these jobs from being shown one by one.
  u.preview = false;
  TDeklaracja_VatZD_WydrukPoltax w(t);
  for (const ArkuszVatZD& a : arkuszeVatZD(z)) {
    w.wypelnijArkusz(a, z);
    // Page 1 in portrait and page 2 in landscape, each a print job of its own.
    for (int strona = 1; strona <= 2; ++strona) {
      // Both ends of the range are the same page, so the job holds that page alone. The return
      // below ends the whole printout at the first job that gives false: if page 2 of the first
      // sheet fails, the second sheet is not started.
      w.QuickRep1.printer.fromPage = w.QuickRep1.printer.toPage = strona;
      if (!rep::printAsSettings(w.QuickRep1, u, rep::kPrintFailed, this, urzadzeniaWydruku()))
        return;
    }
  }
}

void TDeklaracja_Vat7_Tabela::KlawDrukujClick() {
  std::string rok;
  {
    // The chooser gets "B" instead of the form's own kind, and only the year of its result is
    // used, so the list takes monthly and quarterly declarations alike.
    TWybierzDeklaracje_Vat7_Pit4 wybor("B", this);
    if (wybor.showModal() != ui::mrOk) return;
    rok = wybor.wynik().yearText();
  }
  db::Table& t = tabela();
  // The filter is put on the shared table itself, so the controls are switched off first;
  // otherwise the grid would shrink to the chosen year during printing.
  t.disableControls();
  t.setFilter("D_ROK=" + db::quote(rok));
  t.setFiltered(true);
  {
    // Unlike the printouts of the form, this one goes on without the settings: the firm and the
    // town are then empty texts.
    ui::TableGuard konfig({{&BazyKsiega->bKonfig}}, false);
    try {
      const std::string firma =
          konfig ? BazyKsiega->bKonfig.fieldByName("FirmaDruk").asString() : std::string();
      const std::string miasto =
          konfig ? BazyKsiega->bKonfig.fieldByName("MiastoDruk").asString() : std::string();
      // The report lives inside the try block, so it is destroyed before the filter is taken off
      // the rows it reads.
      TDeklaracja_Vat7_Zestawienie w(t, firma, miasto, MKsiega().dataPodpowiadana.toString());
      rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
      rep::printAsSettings(w.QuickRep1, u, "Błąd wydruku: VAT-7", this, urzadzeniaWydruku());
      zapamietajDrukarke(u, MKsiega());
    } catch (const std::exception&) {
      ui::info("Błąd wydruku: VAT-7");
    }
  }
  // Reached also after a failed printout, because the handler above stops every std::exception.
  // Without these lines the grid would keep showing a single year. The table is then put on its
  // first row, not on the one selected before.
  t.setFiltered(false);
  t.setFilter("");
  t.first();
  t.enableControls();
  t.refresh();
  grid()->setFocus();
}
