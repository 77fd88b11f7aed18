/*
 * Shows the PIT-5 declarations of one year in a grid and runs the commands on them: new, edit,
 * delete, bank transfer and print. New and edit gather their values first, from the taxpayer card
 * and other declarations, and then hand an EditFlow to the base form, which opens the edit window.
 * Transfer and print work from a copy of the current row. The table component is global and
 * outlives the form, so rokTabeli_ holds the year it points at, and the working year is put back
 * when the form closes.
 */
#include "income_tax/dP5_gPit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/deklaracje_tabel.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "income_tax/dP5_dPit.h"
#include "income_tax/dP5_deklaracja.h"
#include "income_tax/dP5_eDek.h"
#include "income_tax/dP5_oWyb.h"
#include "income_tax/dP5_przelew.h"
#include "kits/kartoteki_formularze.h"
#include "kits/urzadzenia_wydruku.h"
#include "ledger/kB_sBank.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"

namespace {

db::Table& tabelaDP5GPit() {
  return BazyRejestr->bDekPit5;
}

ui::GridFormDescription opisDP5GPit() {
  ui::GridFormDescription d;
  // pokazRok builds its title from this text too, always from a fresh copy, so year suffixes do
  // not pile up.
  d.caption =
      " ::..  Tabela z informacjami  PIT-5 ,  PIT-5L  na zaliczkę na podatek dochodowy  ..::";
  d.source = &BazyRejestr->dsDekPit5;
  d.columns = {{"D_MIESIAC", "M-c", 35},
               {"D_ROK", "Rok", 45},
               {"P_Nazwis", "Nazwisko", 150},
               {"P_Imie1", "Imię", 100},
               {"DJ5Podatek", "Zal.na podatek", 100},
               {"DJ4ZalSuma", "Podatek od pocz.roku", 120},
               {"P_NIP", "Nr NIP", 105},
               {"DE1Skladki", "U.społeczne", 95},
               {"DI1_Podst2", "Podstawa", 95},
               {"DJ1Podatek", "Podatek", 95},
               {"DJ2Zdrowot", "U.zdrowotne", 95}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const std::string& napis,
                      const char* ikona, const std::string& podpowiedz) {
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  // Qt makes push buttons in a dialog auto-default, and Enter could then press this one.
  b->setAutoDefault(false);
  if (!podpowiedz.empty()) b->setToolTip(ui::qs(podpowiedz));
  return b;
}

std::unique_ptr<ui::Form> formularzEdycji() {
  return std::make_unique<TDeklaracja_Pit5_Edycja>();
}

constexpr const char* kNiedostepnaPit5 =
    "Baza danych z deklaracjami PIT-5 jest niedostępna!  Powtórz za chwilę ...";

// The year-named declaration of the component, by which it is pointed at another year.
const DeklaracjaTabeli* deklaracjaPit5() {
  // Matches by the address of the component, not by a table name. Null means the component is not
  // among the period tables, and callers must then leave the year as it is.
  for (const DeklaracjaTabeli* d : tabeleOkresu())
    if (d->komponent == &tabelaDP5GPit()) return d;
  return nullptr;
}

// Points the component at the table of `rok`, opened again when it was open.
void wskazRokPit5(const DeklaracjaTabeli& d, int rok) {
  db::Table& t = *d.komponent;
  // Both the open state and the folder are read before close(), because the reopening at the end
  // depends on the first and the new year keeps the second.
  const bool otwarta = t.active();
  const std::string folder = t.folder();
  t.close();
  wskazTabeleDeklaracji(d, folder, std::to_string(rok), 12);
  // A table that was closed stays closed. If opening throws, the component is already pointed at
  // the new year, so the caller has to catch and point it back.
  if (otwarta) t.open();
}

}  // namespace

// Fills the detail panel, the print and transfer bar and the command buttons. rokTabeli_ starts as
// the working year without pointing the table there, so the table must already be at that year
// when the form is created.
TDeklaracja_Pit5_Tabela::TDeklaracja_Pit5_Tabela(QWidget* parent)
    : ui::GridForm(opisDP5GPit(), parent) {
  setObjectName("TDeklaracja_Pit5_Tabela");
  rokTabeli_ = MKsiega().okresRoboczy.year();
  db::DataSource* ds = &BazyRejestr->dsDekPit5;
  PanelSzczegolow panel(this);
  panel.dodaj("Deklaracja za  ", ds, {{"D_MIESIAC", "D_ROK"}});
  panel.dodajTekst("miesiąc ( 2 znaki ),  kwartał  ( 1 znak )");
  panel.dodaj("Nazwisko, imię podatnika ", ds, {{"P_Nazwis", "P_Imie1"}});
  // The inner lists are the lines of the address: postcode with town, then street, house and flat.
  panel.dodaj("Adres zamieszkania ", ds,
              {{"P_KodPocz", "P_Miejscow"}, {"P_Ulica", "P_NrDomu", "P_NrMiesz"}});
  panel.dodaj("Należna zaliczka na podatek dochodowy ", ds, {{"DJ5Podatek"}});
  panel.dodaj("Uwagi :", ds, {{"Notatki_1"}, {"Notatki_2"}, {"Notatki_3"}});
  panel.zakoncz();
  setDetailPanel(panel.widget());

  auto* pasek = new QWidget(this);
  auto* uklad = new QHBoxLayout(pasek);
  uklad->setContentsMargins(0, 0, 0, 0);
  klawPit5_0 = przycisk(pasek, "klawPit5_0", "PIT-5  informacja", ui::icons::kPrint,
                        "  Uproszczony wydruk  DEKLARACJI  PIT-5,  PIT-5L  ");
  KlawPrzelew =
      przycisk(pasek, "KlawPrzelew", " przelew bankowy", ui::icons::kNew,
               "  Przygotowanie polecenia przelewu na podstawie  DEKLARACJI  wskazanej w tabeli  ");
  connect(klawPit5_0, &QPushButton::clicked, this, [this] { klawPit5_0Click(); });
  connect(KlawPrzelew, &QPushButton::clicked, this, [this] { KlawPrzelewClick(); });
  // Radio buttons with the same parent exclude one another, so the group box makes these two a
  // pair of their own.
  auto* grupa = new QGroupBox(pasek);
  grupa->setObjectName("drukCzyGrafika");
  auto* g = new QHBoxLayout(grupa);
  drukarka = new QRadioButton(ui::qs("drukarka"), grupa);
  plikGraficzny = new QRadioButton(ui::qs("plik graficzny"), grupa);
  // One of the two must start checked; klawPit5_0Click tests only plikGraficzny and takes the
  // printer otherwise.
  drukarka->setChecked(true);
  g->addWidget(drukarka);
  g->addWidget(plikGraficzny);
  uklad->addWidget(klawPit5_0);
  uklad->addWidget(grupa);
  uklad->addWidget(KlawPrzelew);
  uklad->addStretch(1);
  addBar(pasek);

  KlawNowy = addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  // The text is built from the row passed in when the question is asked; month 03 of 2024 gives
  // "03/2024 ?".
  KlawUsun = addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć deklarację podatkową za  " + t.fieldByName("D_MIESIAC").asString() + "/" +
           t.fieldByName("D_ROK").asString() + " ?";
  });
  KlawExit = addExitCommand();
}

TDeklaracja_Pit5_Tabela::~TDeklaracja_Pit5_Tabela() {
  const DeklaracjaTabeli* d = deklaracjaPit5();
  // Nothing to undo when the table is still at the working year. After a December 2023 entry made
  // while working in 2024, rokTabeli_ is 2023 and the table goes back to 2024.
  if (!d || rokTabeli_ == MKsiega().okresRoboczy.year()) return;
  // An exception leaving a destructor would end the program, so it is stopped here.
  try {
    wskazRokPit5(*d, MKsiega().okresRoboczy.year());
  } catch (const std::exception&) {
    // Sound fallback: the command closes the table after the form; the next opening points it anew.
  }
}

// Returns true only when the table stands at the requested year. On failure the user has already
// seen the message, so the caller just leaves.
bool TDeklaracja_Pit5_Tabela::pokazRok(int rok) {
  const DeklaracjaTabeli* d = deklaracjaPit5();
  // Without a year-named declaration the table cannot be moved, so only the year already shown
  // counts as success.
  if (rok == rokTabeli_ || !d) return rok == rokTabeli_;
  try {
    wskazRokPit5(*d, rok);
  } catch (const std::exception& e) {
    ui::showFailure(e, kNiedostepnaPit5);
    try {
      // rokTabeli_ still holds the previous year, since it changes only after a successful switch,
      // and so it serves as the way back.
      wskazRokPit5(*d, rokTabeli_);
    } catch (const std::exception&) {
      // Reported: by the failure shown above; the table stays closed until the command ends.
    }
    return false;
  }
  rokTabeli_ = rok;
  // Stands outside the try block, so a failure here goes to the caller, with rokTabeli_ already
  // matching the table.
  tabelaDP5GPit().last();
  const std::string tytul = opisDP5GPit().caption;
  setCaption(rok == MKsiega().okresRoboczy.year() ? tytul
                                                  : tytul + "  -  rok " + std::to_string(rok));
  return true;
}

// Asks for the taxpayer and period, moves the grid to that year, computes the new declaration and
// only then starts the append.
void TDeklaracja_Pit5_Tabela::KlawNowyClick() {
  MKsiega().parametrOkna.clear();
  db::Table& podatnik = BazyKsiega->bPodatnik;
  ui::TableGuard tabele({{&podatnik, "Błąd otwarcia:  " + ui::tableFileName(podatnik) +
                                         "   Powtórz za chwilę  ..."}});
  if (!tabele) return;
  // Declared outside the try block because fillNewRow holds a reference to it and runs inside
  // runNew; it must live until that call returns.
  NowaDeklaracjaPit5 nowa;
  try {
    std::string nip;
    core::Period okres;
    {
      // The window lives only in this block; the tax number and period are copied out before it is
      // destroyed.
      TDeklaracja_Pit5_OknoWyboru okno(this);
      if (okno.showModal() != ui::mrOk) return;
      nip = okno.nip();
      okres = okno.okres();
    }
    // The December (fourth-quarter) advance of the year before goes into that year's table.
    if (!pokazRok(okres.year())) return;
    const int rok = okres.year();
    // The window leaves the owner card on the taxpayer; the scans below move only the
    // declarations.
    nowa = nowaDeklaracjaPit5(tabelaDP5GPit(), podatnik, nip, okres,
                              [&](int miesiac, std::vector<std::string>& komunikaty) {
                                // Supplies the owner's contributions for one month on request, for
                                // the year chosen in the window rather than the working year.
                                return skladkiWlascicielaMiesiaca(
                                    BazyKsiega->bUbDzialalnosc, podatnik, rok, miesiac, komunikaty);
                              });
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu \"Szukaj podatnika\"");
    return;
  }
  // A declaration already present is never appended again; the grid stays on the year just chosen.
  if (nowa.istnieje) {
    ui::info(kDeklaracjaIstnieje);
    return;
  }
  for (const std::string& k : nowa.komunikaty) ui::info(k);
  // The row is appended only once its values are ready, and the kit cancels it whenever it is
  // not posted.
  ui::EditFlow f;
  f.makeForm = formularzEdycji;
  f.fillNewRow = [&nowa](db::DataSet& t) { nowa.wiersz.doWiersza(t); };
  f.formFailureText = "Błąd: - wprowadzanie \"PIT5\"";
  runNew(f);
}

// Puts the taxpayer card on the row's owner, looks for the earlier declaration whose figures carry
// over, and opens the row for editing with them filled in.
void TDeklaracja_Pit5_Tabela::KlawPoprawClick() {
  db::Table& t = tabelaDP5GPit();
  if (t.isEmpty()) return;
  db::Table& podatnik = BazyKsiega->bPodatnik;
  const std::string bladOtwarcia = "Błąd otwarcia:  " + ui::tableFileName(podatnik);
  ui::TableGuard tabele({{&podatnik, bladOtwarcia}});
  if (!tabele) return;
  try {
    // A copy, because the search for the earlier declaration below moves the table off this row.
    const TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
    bool jest = false;
    // The loop steps once more after a match, so it ends one row past the card found. It stops at
    // the first card with this number.
    for (podatnik.first(); !podatnik.eof() && !jest; podatnik.next())
      jest = podatnik.fieldByName("P_NIP").asString() == d.tekst("P_NIP");
    if (!jest) return;
    // Steps back onto the match. If the match was the last row, next() had nowhere to go and
    // prior() lands one row too early; the check below then moves forward again. The card must be
    // right because CzyLiniowy is read from it.
    podatnik.prior();
    if (podatnik.fieldByName("P_NIP").asString() != d.tekst("P_NIP")) podatnik.next();
    const db::Bookmark biezacy = t.bookmark();
    std::optional<TDeklaracjaPit5> poprzednia;
    if (const auto klucz = kluczPoprzedniejKorekty(d.tekst("P_NIP"), d.tekst("D_MIESIAC"),
                                                   podatnik.fieldByName("CzyLiniowy").asString()))
      poprzednia = znajdzDeklaracje(t, *klucz);
    // Must come before edit(), or the edit would open on whatever row the search stopped at.
    t.gotoBookmark(biezacy);
    // The row has to be in edit state before the earlier figures are written into it.
    t.edit();
    if (poprzednia) przeniesZPoprzedniej(t, *poprzednia);
  } catch (const std::exception& e) {
    // A failure before edit() leaves the table browsing with nothing to cancel; one after it would
    // leave the row stuck in edit.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showFailure(e, bladOtwarcia);
    return;
  }
  ui::EditFlow f;
  f.makeForm = formularzEdycji;
  f.formStartsRow = true;
  f.formFailureText = "Błąd: - poprawianie \"PIT5\"";
  runEdit(f);
}

// Writes a transfer order for the declaration in the current row, after the user confirms and the
// paying account is settled.
void TDeklaracja_Pit5_Tabela::KlawPrzelewClick() {
  db::Table& t = tabelaDP5GPit();
  if (t.isEmpty()) return;
  const TDeklaracjaPit5 d = TDeklaracjaPit5::zWiersza(t);
  if (!ui::askYes(pytaniePrzelewuPit5(d), ui::mrNo)) return;
  TBazyKsiega& k = *BazyKsiega;
  db::Table& przelewy = BazyPlatnosci->bPrzelewy;
  {
    ui::TableGuard bank({{&k.bBazaBank, "Błąd otwarcia:  " + ui::tableFileName(k.bBazaBank)}});
    if (!bank) return;
    try {
      // A single account is taken without asking. With none or several, for example 3, the
      // selection window opens, and cancelling it ends the command before any order is written.
      if (k.bBazaBank.recordCount() != 1) {
        TFirmoweKontaBankowe_Szukaj wybor(this);
        if (wybor.showModal() != ui::mrOk) return;
      }
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(k.bBazaBank));
      return;
    }
    const std::string blad = "Błąd otwarcia:  " + ui::tableFileName(przelewy);
    // Opened only once the account is known, while the outer guard still holds the bank table
    // whose current row is the paying account.
    ui::TableGuard tabele({{&k.bUrzad, blad}, {&k.bPodatnik, blad}, {&przelewy, blad}});
    if (tabele) {
      try {
        switch (zapiszPrzelewPit5(d, k.bPodatnik, k.bUrzad, k.bBazaBank, przelewy,
                                  MKsiega().dataPodpowiadana)) {
          case WynikPrzelewuPit5::BrakPodatnika:
            ui::info(kBrakPodatnika);
            break;
          case WynikPrzelewuPit5::BrakUrzedu:
            ui::info(kBrakUrzedu);
            break;
          // Success passes without a message; only the missing taxpayer or tax office is reported.
          case WynikPrzelewuPit5::Zapisany:
            break;
        }
      } catch (const db::Error& e) {
        // A failed order is said, never dropped silently.
        ui::showRowError(e, przelewy);
      } catch (const std::exception&) {
        // The handler for db::Error must stand first to give its row-level message; other failures
        // get this general one with the file name.
        ui::showWriteFailed(ui::tableFileName(przelewy));
      }
    }
  }
  // Also reached after a failed opening or write, so the keyboard returns to the list; the early
  // returns above skip it.
  grid()->setFocus();
}

// Prints the current declaration or saves it as pictures, depending on the radio buttons.
void TDeklaracja_Pit5_Tabela::klawPit5_0Click() {
  db::Table& t = tabelaDP5GPit();
  if (t.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele(
      {{&konfig, "Błąd otwarcia:  (konfiguracja systemu)!   Powtórz za chwilę ..."}});
  if (!tabele) return;
  try {
    // Built from a copy of the row, so the report does not depend on the table cursor.
    TDeklaracja_Pit5_Wydruk0 wydruk(TDeklaracjaPit5::zWiersza(t));
    rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
    if (!plikGraficzny->isChecked()) {
      // The printer is remembered only when printing reports success, so a failed or abandoned
      // print leaves the stored choice alone.
      if (rep::printAsSettings(wydruk.QuickRep1, u, kBladWydrukuPit5, this, urzadzeniaWydruku()))
        zapamietajDrukarke(u, MKsiega());
    } else {
      const std::string nazwa = plikGraficznyPit5(konfig.fieldByName("PATH4").asString());
      // An empty result means no picture was written, and the message naming the file is then left
      // out.
      if (!rep::savePictures(wydruk.QuickRep1, u, nazwa, true, kBladWydrukuPit5).empty())
        ui::info("Deklaracja PIT5 została zapisana w pliku:\n\"" + nazwa + "\"");
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, kBladWydrukuPit5);
  }
}
