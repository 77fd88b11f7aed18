/*
 * Edits one counterparty through controls bound straight to the current row of the shared
 * counterparty table, so what the user types goes to the record and not to members of the form.
 * The opening functions own the record's state: they start an insert or an edit, show the form
 * modally, and then save or cancel according to its result. The form checks the record in validate
 * and fills the reminder dates from a calendar. The country code table has to be open before the
 * form is shown, since its lookup lists from it.
 */
#include "ledger/kK_eKont.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "kits/wielkie_litery.h"
#include "ledger/kontrahenci.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

// Text and date field of each reminder, indexed by the form row 0 to 3. The names do not follow
// one pattern (INFORMDATA, then INFOR2DATA), so they are listed and not composed from the number.
const char* kPolaPrzypomnien[4][2] = {{"INFORTRESC", "INFORMDATA"},
                                      {"INFO2TRESC", "INFOR2DATA"},
                                      {"INFO3TRESC", "INFOR3DATA"},
                                      {"INFO4TRESC", "INFOR4DATA"}};

}  // namespace

TKontrahent_Edycja::TKontrahent_Edycja(QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje o kontrahencie :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsKontrahent;
  Panel1 = addPage("  Podstawowe informacje o kontrahencie  ");
  // A box sharing its row with others: `znaki` wide, or at least `minimum` characters.
  const auto pole = [&](const char* nazwa, int znaki = 0, int minimum = 0) {
    auto* e = new ui::DBEdit(Panel1);
    e->bind(ds, nazwa);
    // Measures n letters W in the box's own font. W is a wide letter, so ordinary text of n
    // characters takes less room than this.
    const auto szerokosc = [e](int n) {
      return e->fontMetrics().horizontalAdvance(QString(n, 'W'));
    };
    // Zero means no limit on that side: the call with 0 and 22 sets just a minimum, the call with
    // 5 just a maximum.
    if (znaki) e->setMaximumWidth(szerokosc(znaki));
    if (minimum) e->setMinimumWidth(szerokosc(minimum));
    return e;
  };
  EditNazwa0 = addEdit("Nazwa skrócona (unikalna) : ", ds, "NAZWA0");
  wielkieLitery(*EditNazwa0);
  EditNazwa0->setMaximumWidth(EditNazwa0->fontMetrics().horizontalAdvance(QString(17, 'W')));
  EditNazwa1 = addEdit("Nazwa kontrahenta : ", ds, "NAZWA1");
  EditNazwa2 = addEdit("", ds, "NAZWA2");
  EditKodPocz = pole("KODPOCZ", 5);
  EditAdres2 = pole("ADRES2", 0, 22);
  addRow("Kod pocztowy, miejscowość : ", {EditKodPocz, EditAdres2});
  EditAdres1 = addEdit("Ulica : ", ds, "ADRES1");
  EditNrNip = pole("NRNIP", 11);
  LookupKodKraju = new ui::DBLookupComboBox(Panel1);
  LookupKodKraju->setListSource(&BazyKsiega->dsKodKraju, "KODKRAJU", "NAZWAKRAJU");
  LookupKodKraju->bind(ds, "KODKRAJU");
  LookupKodKraju->setMaxVisibleItems(14);
  auto* lKraj = new QLabel(qs("   Kod kraju UE : "), Panel1);
  lKraj->setBuddy(LookupKodKraju);
  addRow("Numer NIP : ", {EditNrNip, lKraj, LookupKodKraju});
  CheckPlatnikVat =
      addCheck("Zaznacz,  jeżeli firma jest płatnikiem podatku VAT.", ds, "PLATNIKVAT");
  EditBank = addEdit("Bank : ", ds, "BANK");
  EditKonto2 = pole("KONTO_2", 2);
  EditKonto8 = pole("KONTO_8", 8);
  EditKonto = pole("KONTO", 0, 24);
  addRow("Konto : ", {EditKonto2, EditKonto8, EditKonto});
  EditTelefon = addEdit("Telefon, fax : ", ds, "TELEFON");
  EditEmail = addEdit("E-mail : ", ds, "ADRESEMAIL");
  EditNotatnik1 = addEdit("Notatki : ", ds, "NOTATNIK1");
  EditNotatnik2 = addEdit("", ds, "NOTATNIK2");
  EditNrFaktury = addEdit("Stała część numeru faktury : ", ds, "NR_FAKTURY");
  // The names, the address and the notes are as wide as their fields: typing past is said.
  const std::pair<ui::DBEdit*, const char*> teksty[] = {{EditNazwa1, "Nazwa kontrahenta"},
                                                        {EditNazwa2, "Nazwa kontrahenta"},
                                                        {EditAdres2, "Miejscowość"},
                                                        {EditAdres1, "Ulica"},
                                                        {EditBank, "Bank"},
                                                        {EditEmail, "E-mail"},
                                                        {EditNotatnik1, "Notatki"},
                                                        {EditNotatnik2, "Notatki"}};
  for (auto [e, nazwa] : teksty) e->tellWhenTooLong(nazwa);
  CheckJakKursor =
      addCheck("Zaznacz,  jeżeli kursor ma być ustawiony na końcu wprowadzanego numeru.", ds,
               "JAK_KURSOR", "K", "_");
  const char* naglowki[4] = {"Przypomnij jednorazowo : ", "Przypomnij jednorazowo : ",
                             "Przypominaj co roku : ", "Przypominaj co roku : "};
  for (int i = 0; i < 4; ++i) {
    EditInfoTresc[i] = pole(kPolaPrzypomnien[i][0], 0, 22);
    EditInfoData[i] = pole(kPolaPrzypomnien[i][1], 7);
    KlawKalendarz[i] = new QToolButton(Panel1);
    KlawKalendarz[i]->setIcon(ui::themeIcon(ui::icons::kCalendar));
    KlawKalendarz[i]->setToolTip(qs("Kalendarz"));
    // Without a focus policy the button is skipped by Tab and a click on it does not take the
    // focus from the box being edited.
    KlawKalendarz[i]->setFocusPolicy(Qt::NoFocus);
    auto* dnia = new QLabel(qs("  dnia : "), Panel1);
    addRow(naglowki[i], {EditInfoTresc[i], dnia, EditInfoData[i], KlawKalendarz[i]});
    // The row number is captured by value, so each button keeps its own i after the loop has moved
    // on.
    connect(KlawKalendarz[i], &QToolButton::clicked, this, [this, i] { KlawKalendarzClick(i); });
  }
  setFirstFocus(EditNazwa0);
  resize(760, 720);
}

// Judges the values already in the table's record, not the text in the boxes. The message and the
// verdict are independent: an accepted record can still bring a message, and false is returned
// only when the assessment refuses the record.
bool TKontrahent_Edycja::validate() {
  db::Table& k = BazyKsiega->bKontrahent;
  const auto tekst = [&k](const char* p) { return k.fieldByName(p).asString(); };
  const OcenaKontrahenta o = ocenKontrahenta(tekst("NAZWA0"), tekst("KODKRAJU"), tekst("NRNIP"),
                                             k.fieldByName("PLATNIKVAT").asBoolean());
  if (!o.komunikat.empty()) ui::info(o.komunikat);
  if (!o.przyjety) EditNrNip->setFocus();
  return o.przyjety;
}

// Uses the shared calendar when there is one; otherwise builds a temporary one, which the
// unique_ptr frees on return. The calendar starts from the date already in the field, and closing
// it without OK leaves that date as it was.
void TKontrahent_Edycja::KlawKalendarzClick(int i) {
  db::Table& k = BazyKsiega->bKontrahent;
  TSzukaj_Kalendarz* kalendarz = Szukaj_Kalendarz;
  std::unique_ptr<TSzukaj_Kalendarz> wlasny;
  if (!kalendarz) {
    wlasny = std::make_unique<TSzukaj_Kalendarz>(this);
    kalendarz = wlasny.get();
  }
  db::Field& data = k.fieldByName(kPolaPrzypomnien[i][1]);
  kalendarz->ustawDate(data.asDate());
  if (kalendarz->showModal() == ui::mrOk) {
    // A field can be assigned only while the record is being edited. A record already in insert or
    // edit state is left as it is, so a new counterparty being entered stays an insert.
    if (k.state() == db::DataSetState::Browse) k.edit();
    data.setAsDate(kalendarz->podajDate());
  }
  EditInfoData[i]->setFocus();
}

namespace {

// The country codes the edit form's lookup lists; false (with the message) when they cannot
// be opened.
bool otworzKodyKrajow(ui::TableGuard& tabele) {
  db::Table& kody = BazyKsiega->bKodKraju;
  return tabele.open(kody, "Błąd otwarcia:  " + ui::tableFileName(kody));
}

// Can be called on any path: a closed table, or one with nothing pending, is left alone.
void anuluj(db::Table& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

bool dodajKontrahenta(const std::string& bladFormularza) {
  // The guard lives until the function returns, so the country codes stay available for as long as
  // the form is shown.
  ui::TableGuard tabele;
  if (!otworzKodyKrajow(tabele)) return false;
  db::Table& k = BazyKsiega->bKontrahent;
  try {
    // The filter goes before the insert and is not put back, so the whole table is visible
    // afterwards even if the user gives up.
    usunFiltrKontrahentow(k);
    k.insert();
    k.fieldByName("PLATNIKVAT").setAsBoolean(true);
  } catch (const std::exception& e) {
    // The insert may have succeeded and the assignment after it failed, so the started record is
    // dropped before the message.
    anuluj(k);
    ui::showFailure(e, "Błąd w czasie dodawania nowego kontrahenta!\nPowtórz za chwilę  ...");
    return false;
  }
  int wynik = ui::mrNone;
  try {
    // The form lives only inside this block. It is gone before the record is cancelled or
    // numbered, so no control is bound to the record by then.
    TKontrahent_Edycja formularz;
    wynik = formularz.showModal();
  } catch (const std::exception&) {
    anuluj(k);
    ui::info(bladFormularza);
    return false;
  }
  if (wynik != ui::mrOk) {
    anuluj(k);
    return false;
  }
  try {
    // The number is assigned only after OK, so giving up in the form takes none. There is no post
    // here because this call also saves the record.
    nadajNumerKontrahenta(k);
  } catch (const BladNumeruKontrahenta& e) {
    ui::info(e.what());
    return false;
  }
  return true;
}

// The form is built before the record is put into edit state, so a form that cannot be created
// leaves no record locked. The lock is then held from edit until post or cancel.
bool poprawKontrahenta(const std::string& bladFormularza) {
  db::Table& k = BazyKsiega->bKontrahent;
  if (!k.active() || k.isEmpty()) return false;
  ui::TableGuard tabele;
  if (!otworzKodyKrajow(tabele)) return false;
  std::unique_ptr<TKontrahent_Edycja> formularz;
  try {
    formularz = std::make_unique<TKontrahent_Edycja>();
  } catch (const std::exception&) {
    ui::info(bladFormularza);
    return false;
  }
  try {
    // When this throws, editing has not begun, so there is nothing to cancel.
    k.edit();
  } catch (const db::Error& e) {
    ui::showFailure(e,
                    "Informacje o kontrahencie są zmieniane przez innego operatora!\n"
                    "Powtórz za chwilę  ...");
    return false;
  }
  if (formularz->showModal() != ui::mrOk) {
    anuluj(k);
    return false;
  }
  try {
    k.post();
  } catch (const db::Error& e) {
    // A failed post leaves the record in edit state; cancelling first releases it before the
    // message waits for the user.
    anuluj(k);
    ui::showError(e);
    return false;
  }
  return true;
}

void pokazKontrahenta(const std::string& bladFormularza) {
  db::Table& k = BazyKsiega->bKontrahent;
  if (!k.active() || k.isEmpty()) return;
  ui::TableGuard tabele;
  if (!otworzKodyKrajow(tabele)) return;
  try {
    TKontrahent_Edycja formularz;
    formularz.setViewOnly(true);
    formularz.showModal();
  } catch (const std::exception&) {
    ui::info(bladFormularza);
  }
  // Reached after a normal closing and after a failure alike; it does nothing if the table is
  // still just browsing.
  anuluj(k);
}
