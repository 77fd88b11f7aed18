/*
 * Edits one asset card in a form whose fields are bound directly to the current row of the
 * register. The constructor lays out the single page and wires four picker buttons; each picker
 * opens a dictionary, copies the chosen row into the card and closes the dictionary again. On its
 * first activation the form reads the mode left in modalResult and decides whether the card is
 * locked. That lock disables the fields the computation rests on, is passed on when a
 * classification is copied, and relaxes the method check in validate.
 */
#include "assets/tE_eEwid.h"

#include <QLabel>
#include <QPushButton>

#include "assets/karta_srodka.h"
#include "assets/tK_sKart.h"
#include "assets/tL_sLoka.h"
#include "assets/tU_sUzyt.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kK_sKont.h"
#include "ledger/kontrahenci.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::DataSource* zrodlo() {
  return &BazySrodki->dsSrTrEwidencja;
}

// Zero for dlugosc sets no length limit, and zero for znaki leaves the width to the layout. The
// two are independent: the initial value accepts 20 characters but is drawn 16 wide. The width is
// that many "0" characters in the field's font plus 12 pixels for the border.
ui::DBEdit* pole(QWidget* rodzic, const char* nazwa, int dlugosc = 0, int znaki = 0) {
  auto* e = new ui::DBEdit(rodzic);
  e->bind(zrodlo(), nazwa);
  if (dlugosc) e->setMaxLength(dlugosc);
  if (znaki) e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(znaki, '0')) + 12);
  return e;
}

QPushButton* wybor(QWidget* rodzic, const char* nazwa) {
  auto* b = new QPushButton(". .", rodzic);
  b->setObjectName(nazwa);
  b->setFixedWidth(30);
  return b;
}

QLabel* procentEEwid(QWidget* rodzic) {
  return new QLabel(" % ", rodzic);
}

// Click focus takes the field out of the Tab order, yet its text can still be selected with the
// mouse and copied.
void tylkoDoOdczytu(ui::DBEdit* e) {
  e->setFieldReadOnly(true);
  e->setFocusPolicy(Qt::ClickFocus);
}

// Opens a dictionary for its picker, shows it and on OK lets `kopiuj` take the chosen row;
// the table is closed in every case.
template <class Wybor>
bool wybierzZeSlownika(db::Table& tabela, const std::string& nazwa,
                       const std::function<void(db::Table&)>& kopiuj) {
  // The guard closes the dictionary on every way out of the function: failed display, cancel,
  // exception or success.
  ui::TableGuard otwarta;
  if (!otwarta.open(tabela, "Błąd otwarcia:  " + ui::tableFileName(tabela) +
                                "  Powtórz operację za chwilę  ..."))
    return false;
  try {
    Wybor w;
    if (w.showModal() != ui::mrOk) return false;
    // Runs while the picker still exists and the table is open on the chosen row; after the return
    // that row can no longer be read. True is returned only when this copy has finished, and the
    // callers move the focus on that.
    kopiuj(tabela);
    return true;
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu szukania \"" + nazwa + "\"!");
  }
  return false;
}

}  // namespace

TEwidencjaSrodkowTrwalych_Edycja::TEwidencjaSrodkowTrwalych_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informację o środku trwałym : ", rodzic) {
  QWidget* s = addPage("  Podstawowe informacje o środku trwałym  ");
  EditSymbolKst = pole(s, "Numer_KST", 20, 20);
  KlawKlasyfikacja = wybor(s, "KlawKlasyfikacja");
  addRow(" Symbol grupy wg wykazu Klasyfikacji Środków Trwałych (KŚT) : ",
         {EditSymbolKst, KlawKlasyfikacja});
  EditNazwa = pole(s, "Nazwa_Sro", 100);
  addRow("Nazwa : ", EditNazwa);
  EditStawkaKst = pole(s, "Stawka_KST", 6, 8);
  addRow(" Roczna stawka amortyzacyjna wg KŚT : ", {EditStawkaKst, procentEEwid(s)});
  // The texts shown and the values stored are derived from the same list, so they keep the same
  // order and count when an item is added.
  ListaRodzaj = new DBListaWartosci(pozycjeRodzaju(), pierwszeZnaki(pozycjeRodzaju()), s);
  ListaRodzaj->bind(zrodlo(), "Rodzaj_Sro");
  addRow(" Rodzaj : ", ListaRodzaj);
  EditDokNabycia = pole(s, "DokNabycia", 20, 20);
  EditDatNabycia = new ui::DBDateEdit(s);
  EditDatNabycia->bind(zrodlo(), "DatNabycia");
  addRow(" Numer oraz data dokumentu zakupu : ", {EditDokNabycia, EditDatNabycia});
  KlawKontrahent = wybor(s, "KlawKontrahent");
  EditNip = pole(s, "NrNip", 13, 13);
  EditKontrahent = pole(s, "Kontrahent", 60);
  EditKontrahent->setToolTip(qs("Nazwa kontrahenta"));
  addRow("Kontrahent ( NIP ) : ", {KlawKontrahent, EditNip, EditKontrahent});
  EditAdres = pole(s, "Adres", 60);
  EditAdres->setToolTip(qs("Kod pocztowy, miejscowość, ulica, numer domu"));
  addRow("", EditAdres);
  naglowekSekcji(*this, " ");
  EditNrEwidency = pole(s, "NrEwidency", 20, 20);
  addRow(" Numer ewidencyjny : ", EditNrEwidency);
  EditNrSeryjny = pole(s, "NrSeryjny", 20, 20);
  addRow(" Numer seryjny : ", EditNrSeryjny);
  EditDokPrzyjec = pole(s, "DokPrzyjec", 20, 20);
  EditDatPrzyjec = new ui::DBDateEdit(s);
  EditDatPrzyjec->bind(zrodlo(), "DatPrzyjec");
  addRow(" Numer oraz data dokumentu przyjęcia (oddania w użytkowanie) : ",
         {EditDokPrzyjec, EditDatPrzyjec});
  ListaMetoda = new DBListaWartosci(pozycjeMetody(), pierwszeZnaki(pozycjeMetody()), s);
  ListaMetoda->bind(zrodlo(), "Metoda_Amo");
  addRow(" Metoda amortyzacji : ", ListaMetoda);
  EditWartosc = pole(s, "WartoscAmo", 20, 16);
  addRow(" Wartość początkowa środka trwałego : ", EditWartosc);
  EditStawkaAmo = pole(s, "Stawka_Amo", 6, 8);
  addRow(" Przyjęta do obliczeń wartość stawki amortyzacyjnej : ",
         {EditStawkaAmo, procentEEwid(s)});
  EditKodUzytko = pole(s, "Kod_Uzytko", 5, 6);
  // The code comes only from the picker, so it always belongs to a dictionary entry at the time of
  // choice. The name beside it stays open to typing.
  tylkoDoOdczytu(EditKodUzytko);
  KlawUzytkownik = wybor(s, "KlawUzytkownik");
  EditUzytkownik = pole(s, "Uzytkownik", 25);
  addRow("Osoba odpowiedzialna ( użytkownik ) : ", {EditKodUzytko, KlawUzytkownik, EditUzytkownik});
  EditKodLokali = pole(s, "Kod_Lokali", 5, 6);
  tylkoDoOdczytu(EditKodLokali);
  KlawLokalizacja = wybor(s, "KlawLokalizacja");
  EditLokalizacja = pole(s, "Lokalizaca", 30);
  addRow(" Miejsce lokalizacji środka trwałego : ",
         {EditKodLokali, KlawLokalizacja, EditLokalizacja});
  naglowekSekcji(*this, " ");
  EditDokLikwida = pole(s, "DokLikwida", 20, 20);
  // A plain field, not a date editor as for the other dates: liquidation data is only displayed on
  // this form. The calendar button beside it is disabled and just keeps the look of the other date
  // rows.
  EditDatLikwida = pole(s, "DatLikwida", 10, 10);
  tylkoDoOdczytu(EditDokLikwida);
  tylkoDoOdczytu(EditDatLikwida);
  auto* kalendarzLikwidacji = new QPushButton("...", s);
  kalendarzLikwidacji->setFixedWidth(30);
  kalendarzLikwidacji->setEnabled(false);
  addRow(" Numer oraz data dokumentu likwidacji : ",
         {EditDokLikwida, EditDatLikwida, kalendarzLikwidacji});
  // These three share their row with other controls, so they get a minimum width of 40 letters to
  // keep them from being squeezed.
  for (ui::DBEdit* e : {EditKontrahent, EditUzytkownik, EditLokalizacja})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(40, 'n')));
  KlawZatwierdz->setToolTip(qs("Zatwierdzenie nowego rekordu"));

  connect(KlawKlasyfikacja, &QPushButton::clicked, this, [this] { KlawKlasyfikacjaClick(); });
  connect(KlawKontrahent, &QPushButton::clicked, this, [this] { KlawKontrahentClick(); });
  connect(KlawUzytkownik, &QPushButton::clicked, this, [this] { KlawUzytkownikClick(); });
  connect(KlawLokalizacja, &QPushButton::clicked, this, [this] { KlawLokalizacjaClick(); });
  setEnterMovesFocus(true);
  resize(1000, 700);
}

void TEwidencjaSrodkowTrwalych_Edycja::formActivate() {
  // Activation also happens when the user comes back from another window, so the flag is cleared
  // at once and the mode is read only once per showing.
  if (pokazany_) {
    pokazany_ = false;
    // modalResult serves here as an input: the caller's mode arrives in it. It has to be read
    // before the reset to mrNone, which keeps the mode from being taken for the dialog's answer.
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    db::Table& e = BazySrodki->bSrTrEwidencja;
    // The card is locked when the mode is not 6 and Status, trimmed, is not "Z". Mode 6 therefore
    // leaves the fields open whatever the status is, while in another mode an empty status locks
    // them.
    zablokowana_ = tryb != 6 && core::trim(e.fieldByName("Status").asString()) != "Z";
    for (QWidget* w :
         std::initializer_list<QWidget*>{EditStawkaKst, EditNrEwidency, EditDatPrzyjec, EditWartosc,
                                         EditStawkaAmo, ListaRodzaj, ListaMetoda})
      w->setEnabled(!zablokowana_);
  }
  ui::EditForm::formActivate();
}

bool TEwidencjaSrodkowTrwalych_Edycja::validate() {
  // The general checks run for locked cards too; only the later check of the method is skipped for
  // them. Each error is mapped to the field to correct, and refuse receives both the message and
  // that field.
  const BladKarty b = sprawdzKarteSrodka(BazySrodki->bSrTrEwidencja);
  QWidget* fokus = nullptr;
  switch (b) {
    case BladKarty::Poprawna: {
      // A method the act does not allow the asset is refused here already; a locked card keeps
      // the method it was computed with.
      if (zablokowana_) return true;
      // An empty reason means the method is allowed. Otherwise the reason itself is the message,
      // and the focus goes to the method list.
      const std::string powod = metodaNiedozwolonaKarty(BazySrodki->bSrTrEwidencja);
      return powod.empty() || refuse(powod, ListaMetoda);
    }
    case BladKarty::BrakNumeru:
      fokus = EditNrEwidency;
      break;
    case BladKarty::BrakNazwy:
      fokus = EditNazwa;
      break;
    case BladKarty::BrakSymbolu:
      fokus = EditSymbolKst;
      break;
    case BladKarty::BlednyRodzaj:
      fokus = ListaRodzaj;
      break;
    case BladKarty::BrakDaty:
      // The date editor is a compound control, so the focus goes to its inner edit.
      fokus = EditDatPrzyjec->edit();
      break;
    case BladKarty::BlednaStawkaKst:
      fokus = EditStawkaKst;
      break;
    case BladKarty::BlednaStawkaAmo:
      fokus = EditStawkaAmo;
      break;
    case BladKarty::BlednaMetoda:
      fokus = ListaMetoda;
      break;
    // No field is chosen here: fokus stays null and refuse gets the message alone.
    case BladKarty::BrakWartosci:
      break;
  }
  return refuse(komunikatKarty(b), fokus);
}

void TEwidencjaSrodkowTrwalych_Edycja::KlawKlasyfikacjaClick() {
  // The lock is handed to the copying, so that it can treat a locked card differently from an open
  // one. A cancelled choice leaves the focus where it was.
  if (wybierzZeSlownika<TKlasyfikacjaSrodkowTrwalych_Szukaj>(
          BazySrodki->bSrTrKartoteka, "Klasyfikacja ŚT", [this](db::Table& k) {
            kopiujKlasyfikacje(k, BazySrodki->bSrTrEwidencja, zablokowana_);
          }))
    EditNazwa->setFocus();
}

void TEwidencjaSrodkowTrwalych_Edycja::KlawUzytkownikClick() {
  if (wybierzZeSlownika<TUzytkownikSrodkowTrwalych_Szukaj>(
          BazySrodki->bSrTrUzytkownik, "Użytkownicy ŚT", [](db::Table& u) {
            // Code and name are written together, so the card never shows the code of one person
            // with the dictionary name of another after a choice.
            db::Table& e = BazySrodki->bSrTrEwidencja;
            e.fieldByName("Kod_Uzytko").setAsString(u.fieldByName("Kod_Uzytko").asString());
            e.fieldByName("Uzytkownik").setAsString(u.fieldByName("Uzytkownik").asString());
          }))
    EditUzytkownik->setFocus();
}

void TEwidencjaSrodkowTrwalych_Edycja::KlawLokalizacjaClick() {
  if (wybierzZeSlownika<TLokalizacjaSrodkowTrwalych_Szukaj>(
          BazySrodki->bSrTrLokalizacja, "Lokalizacja ŚT", [](db::Table& l) {
            // The same pairing as for the user: both fields are taken from one dictionary row.
            db::Table& e = BazySrodki->bSrTrEwidencja;
            e.fieldByName("Kod_Lokali").setAsString(l.fieldByName("Kod_Lokali").asString());
            e.fieldByName("Lokalizaca").setAsString(l.fieldByName("Lokalizaca").asString());
          }))
    EditLokalizacja->setFocus();
}

void TEwidencjaSrodkowTrwalych_Edycja::KlawKontrahentClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  // A filter left from earlier use would hide contractors from the picker, so it is removed before
  // the table opens.
  usunFiltrKontrahentow(k);
  ui::TableGuard otwarta;
  if (!otwarta.open(k)) return;
  try {
    // This picker is a shared form reached through a global pointer, not a local object, so it
    // does not go through wybierzZeSlownika. The copy is made before the table is closed below.
    utworzKontrahent_Szukaj();
    if (Kontrahent_Szukaj->showModal() == ui::mrOk)
      kopiujKontrahenta(k, BazySrodki->bSrTrEwidencja);
  } catch (const db::Error& e) {
    ui::showFailure(e, ui::openFailedText(ui::tableFileName(k)));
  }
  // Closed explicitly, not left to the guard's end, because the filter is to be removed from the
  // already closed table. Both steps also follow a cancelled choice or a caught database error, so
  // the next user of the table starts without a filter.
  otwarta.closeAll();
  usunFiltrKontrahentow(k);
}
