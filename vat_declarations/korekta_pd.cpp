/*
 * Builds the income-tax correction grid and its row editor on top of the shared correction
 * classes, which do most of the work from the description returned by opisPD. The constructor adds
 * the buttons for this tax; the four print buttons pass a mode name to drukujKorektePD. The entry
 * into the ledger is made by wpiszDekretKorygujacy, and this code prepares the tables for it,
 * reports the result and puts the shared components back. KONFIG and the year table are shared
 * through BazyKsiega, so their open state has to be the same after the entry as before it.
 */
#include "vat_declarations/korekta_pd.h"

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "vat_declarations/analiza_platnosci.h"
#include "vat_declarations/korekta_pd_wydruk.h"

namespace {

// The shared document columns come first and the income-tax amounts are appended after them, so a
// change in kolumnyDokumentuKorekty also shows in this grid.
std::vector<ui::GridColumn> kolumnyPD() {
  std::vector<ui::GridColumn> c = kolumnyDokumentuKorekty("DATAKOR_PD", "Korekta PD");
  c.insert(c.end(), {{"ZAKUP1", "Zakup towarów", 90},
                     {"ZAKUP2", "Koszty uboczne", 90},
                     {"WYDATKI2", "Wynagrodzenia", 90},
                     {"WYDATKI3", "Pozostałe wydatki", 90},
                     {"ADRES", "Adres", 160},
                     {"NRNIP", "NIP", 100},
                     {"STATUS_NR1", "blokada", 50}});
  return c;
}

// The item "1-12" stands first in the period list, so position 0 is the whole year and a month's
// position equals its number: "3" is at position 3. The calls of ustawOkres(0) in this class rely
// on that order. The editor is given as a factory, so building the description creates no form.
OpisTabeliKorekty opisPD() {
  OpisTabeliKorekty o{RodzajKorekty::PodatekDochodowy,
                      "Tabela zawiera dokumenty korekty podatku dochodowego",
                      kolumnyPD(),
                      "  Wybierz numer  DEKLARACJI PIT,  dla której w tabeli mają być widoczne "
                      "dokumenty korygujące  ",
                      {"1-12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                      true,
                      "Błąd w przygotowaniu \"Korekta PD\"!",
                      [] { return std::make_unique<TKorektaPodatkuDochodowego_Popraw>(); },
                      panelDokumentuKorekty("DATAKOR_PD", "Data korekty PD ")};
  o.panel.insert(o.panel.end(), {{"Kwota brutto ", "PLATNOSC_K"},
                                 {"Kwota netto ", "KWOTANETTO"},
                                 {"Deklaracja - miesiąc ", "DEKLARA_MC"},
                                 {"Deklaracja - rok ", "DEKLARA_RK"}});
  return o;
}

}  // namespace

TKorektaPodatkuDochodowego_Popraw::TKorektaPodatkuDochodowego_Popraw(QWidget* rodzic)
    : EdycjaKorekty(RodzajKorekty::PodatekDochodowy, &BazyKsiega->dsKorektaPD, rodzic) {
  db::DataSource* ds = &BazyKsiega->dsKorektaPD;
  addLabel("Kontrahent ", ds, "KONTRAHENT");
  addLabel("Numer dokumentu ", ds, "NR_FAKTURY");
  addLabel("Zdarzenie ", ds, "ZDARZENIE");
  addLabel("Data wystawienia ", ds, "WYSTAWIONO");
  addLabel("Data sprzedaży ", ds, "SPRZEDANO");
  addLabel("Data księgowania ", ds, "KSIEGOWANO");
  // The captions and the stored codes are matched by position: "najem" is kept as N, "nie dotyczy"
  // as an underscore. The two lists must stay equally long and in the same order.
  ui::DBRadioGroup* kp = addRadio("Księga ", ds, "REJESTR_KP",
                                  {"działalność", "najem", "nie dotyczy"}, {"K", "N", "_"}, 3);
  // The ledger is shown for information and cannot be changed from this editor.
  kp->setEnabled(false);
  dodajKwote("Zakup towarów handlowych i materiałów ", "ZAKUP1");
  dodajKwote("Koszty uboczne zakupu ", "ZAKUP2");
  dodajKwote("Wynagrodzenia w gotówce i w naturze ", "WYDATKI2");
  dodajKwote("Pozostałe wydatki ", "WYDATKI3");
  addEdit("Numer dokumentu zapłaty ", ds, "NR_WLASNY");
  // Months are stored as two-digit text, so March is "03" and not "3".
  addCombo("Deklaracja PIT - miesiąc ", ds, "DEKLARA_MC",
           {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"});
  dodajDatyZaplaty("DATAKOR_PD", "Data korekty PD ");
}

TKorektaPodatkuDochodowego_Tabela::TKorektaPodatkuDochodowego_Tabela(QWidget* rodzic)
    : TabelaKorekty(opisPD(), rodzic) {
  KlawStatus = dodajPrzycisk("KlawStatus",
                             "Usuń z tabeli i zmień staus dokumentu na  \"nie podlega analizie\"",
                             [this] { KlawStatusClick(); });
  KlawWpiszDekret = dodajPrzycisk("KlawWpiszDekret", "Wpisz dekret korygujący do \"Pod. księgi\" ",
                                  [this] { KlawWpiszDekretClick(); });
  // The text passed to KlawDrukClick, not the button itself, selects the list. It has to match the
  // names compared in drukujKorektePD and tytulKorektyPD, where an unknown name would get the
  // title of the period list.
  KlawDruk = dodajPrzycisk("KlawDruk", " Wydruk dokumentów korygujących",
                           [this] { KlawDrukClick("KlawDruk"); });
  KlawNieDruk = dodajPrzycisk("KlawNieDruk", " Wydruk niezapłaconych dokumentów ",
                              [this] { KlawDrukClick("KlawNieDruk"); });
  KlawDrukTowary = dodajPrzycisk("KlawDrukTowary", " Wydruk dokumentów zakupu towarów ",
                                 [this] { KlawDrukClick("KlawDrukTowary"); });
  KlawNieDrukTowary = dodajPrzycisk("KlawNieDrukTowary", " Wydruk niezapłaconych dok.zak.towarów",
                                    [this] { KlawDrukClick("KlawNieDrukTowary"); });
  for (QPushButton* k : {KlawStatus, KlawWpiszDekret, KlawDruk, KlawNieDruk, KlawDrukTowary,
                         KlawNieDrukTowary, KlawPobierzDokumenty})
    k->setStyleSheet("text-align: left; padding: 3px 6px;");
  panelBoczny->addStretch(1);
  addExitCommand();
}

// Takes a document out of the payment analysis after a question. Payment rows are refused, because
// DOKZAPLATA has to equal kDokument, and so are rows whose STATUS_NR1 is already "B".
void TKorektaPodatkuDochodowego_Tabela::KlawStatusClick() {
  db::Table& t = rejestr();
  if (!t.active() || t.isEmpty()) return;
  if (t.fieldByName("DOKZAPLATA").asString() != kDokument ||
      t.fieldByName("STATUS_NR1").asString() == "B")
    return;
  wylaczZAnalizyPoPytaniu(t);
}

void TKorektaPodatkuDochodowego_Tabela::KlawWpiszDekretClick() {
  // The period choice goes back to the whole year before the question is asked, so the entry is
  // not built from a register still narrowed to one month. It stays that way when the user answers
  // no.
  ustawOkres(0);
  StanProgramu& s = MKsiega();
  if (!ui::askYes("Czy wprowadzić dekret korygujący do \"Podatkowej księgi\" ?\n    za miesiąc " +
                  nazwaMiesiaca(2, s.okresRoboczy) +
                  "\n( operacja blokuje poprawianie dokumentów )"))
    return;
  TBazyKsiega& b = *BazyKsiega;
  // The first argument selects the form of the name: 1 gives the name of the month's table, while
  // 2 above gives the text for the question.
  const std::string plikMiesiaca = nazwaMiesiaca(1, s.okresRoboczy);
  // The month table of the working month, whatever month the shared component shows.
  db::Table miesiac("bMiesiac");
  miesiac.setFolder(b.bKonfig.folder());
  miesiac.setTableName(plikMiesiaca);
  // The open state is noted first, because both shared components are handed to
  // wpiszDekretKorygujacy closed and only those that were open before are opened again below.
  const bool konfigOtwarty = b.bKonfig.active(), rokOtwarty = b.bRok.active();
  if (konfigOtwarty) b.bKonfig.close();
  if (rokOtwarty) b.bRok.close();
  // Filled by wpiszDekretKorygujacy with the number of documents whose lock could not be saved.
  int nieoznaczone = 0;
  try {
    const WynikDekretu w = wpiszDekretKorygujacy({rejestr(), b.bKonfig, b.bRok, miesiac},
                                                 s.okresRoboczy, nieoznaczone);
    if (w == WynikDekretu::Istnieje) {
      ui::info("Dekret korygujący istnieje w \"Podatkowej księdze przychodów\"!  Sprawdź ... ");
    } else {
      // The entry is in the ledger even when some locks failed, so the user may see two messages:
      // first the count of unlocked documents, then the confirmation.
      if (nieoznaczone > 0)
        ui::info("Nie zapisano blokady  " + std::to_string(nieoznaczone) +
                 "  dokumentów w tabeli korekty.  Powtórz wprowadzenie dekretu ...");
      ui::info(
          "Wprowadzenie dekretu korygującego do \"Księgi przychodów\" zostało zakończone!\n"
          "Sprawdź jego poprawność z wydrukiem dokumentów korygujących ...");
    }
  } catch (const std::exception& e) {
    // Nothing was written: a table that would not open, or the unit undone. The retry text is
    // for a table another workstation holds; any other failure reads by its cause.
    const auto* tabela = dynamic_cast<const db::Error*>(&e);
    ui::showFailure(e, tabela ? "Błąd otwarcia:  " + core::fileNameOf(tabela->file()) +
                                    "  Powtórz za chwilę  ..."
                              : std::string());
  }
  // This stands after the catch so that the shared tables come back after a failure as well as
  // after a success.
  if (konfigOtwarty) b.bKonfig.open();
  if (rokOtwarty) b.bRok.open();
  // Reads the register again, so the grid shows the rows as the entry left them.
  rejestr().refresh();
}

void TKorektaPodatkuDochodowego_Tabela::KlawDrukClick(const std::string& przycisk) {
  drukujKorektePD(*this, przycisk);
}
