/*
 * Edits one document, the current row of bMiesiac, through controls bound to its fields. Choosing
 * a VAT register or a book, by radio button or through a typical entry, switches two modes that
 * clear amounts which no longer apply and enable the matching boxes. Amount handlers read the row
 * into a KwotyDokumentu, compute on that copy and write it back with zapisz. Leaving a box by
 * Enter or by a focus change leads to the same opuscPole. pokazDokument sets the modes and
 * reference values first; KlawZatwierdzClick checks the document and sets the modal result,
 * without posting the row itself.
 */
#include "ledger/eM_eMies.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "app/xK_sKale.h"
#include "app/xM_hOkr.h"
#include "data/GBazy.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/kK_sKont.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/kontrahenci.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

// The rate slot (0..7) of a box of kPolaVat: slots 1..4 have a net and a VAT box each.
int slotPolaVat(int pole) {
  // Boxes 0 to 7 are net and VAT pairs, so box 5 gives 5 / 2 = 2; boxes 8 to 11 are single nets,
  // so box 9 gives 9 - 4 = 5.
  return pole < 8 ? pole / 2 : pole - 4;
}

db::DataSet& miesiac() {
  return BazyKsiega->bMiesiac;
}

// The position in these three lists is the index of the radio button, so their order must match
// the captions passed to setItems in the panel builders.
const std::vector<std::string> kRejestry = {"S", "Z", "_", "D", "N", "U", "T", "A", "B"};
const std::vector<std::string> kKsiegiEMies = {"K", "N", "_"};
const std::vector<std::string> kStatusy = {"B", "N", "A"};

QLabel* etykieta(const std::string& tekst, QWidget* rodzic) {
  return new QLabel(qs(tekst), rodzic);
}

// Without a focus policy, a click on such a button leaves the focus in the box being edited and
// sends that box no focus-out event.
QToolButton* przyciskObok(const std::string& napis, QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setText(qs(napis));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QFrame* panel(QWidget* rodzic) {
  auto* p = new QFrame(rodzic);
  p->setFrameShape(QFrame::StyledPanel);
  p->setFrameShadow(QFrame::Raised);
  return p;
}

}  // namespace

// zbuduj has to come first: ustawStawki writes to the rate labels and amount boxes, and the key
// handler compares the focused widget with controls created there.
TBazaMiesiac_Edycja::TBazaMiesiac_Edycja(QWidget* parent) : ui::Form(parent) {
  setCaption("Wprowadź informacje o rejestrowanym dokumencie :");
  setEnterMovesFocus(true);
  zbuduj();
  Panel4->setVisible(core::charAt(MKsiega().uprawnieniaOperatora, 4) == "T");
  ustawStawki();
  // Returning true means the key is dealt with here; false leaves Enter to the form's ordinary
  // handling.
  keyPreview = [this](QKeyEvent& e) {
    if (!ui::isPlainEnter(e)) return false;
    QWidget* f = focusWidget();
    // A date the field refused is said and keeps the focus.
    if (auto* pole = qobject_cast<ui::DBEdit*>(f); pole && !pole->checkValue()) return true;
    // Enter leaves the box: what leaving it does happens before the focus moves on.
    opuscPole(f);
    // The focus-out event that follows would run opuscPole a second time. eventFilter recognises
    // the box by this pointer, skips it once and clears the pointer.
    opuszczonyKlawiszem_ = f;
    if (f == DBEdit9) {
      DBEdit9Enter();
      return true;
    }
    // Enter on a check box or a radio item moves on like in a box.
    if (qobject_cast<QCheckBox*>(f) || qobject_cast<QRadioButton*>(f)) {
      if (f == DBCheckBox3) domyslnaPlatnosc();
      focusNextControl();
      return true;
    }
    // These boxes have their own next stop, given by przejscieEnter, which differs from the plain
    // tab order.
    if (f == DBEdit23 || f == DBEdit32 || f == DBEdit33 || f == DBEdit28 || f == DBEdit31) {
      przejscieEnter(f);
      return true;
    }
    return false;
  };
}

// Builds the whole window. The font is set before any child exists, so the children inherit it and
// the widths measured further down fit the text as it is shown. The loops over dates and amounts
// use boxes created by the panel builders and must stay after them.
void TBazaMiesiac_Edycja::zbuduj() {
  // One point below the program's font, so the whole document fits a 1024 x 768 screen.
  QFont czcionka = font();
  czcionka.setPointSizeF(czcionka.pointSizeF() - 1);
  setFont(czcionka);
  auto* uklad = new QVBoxLayout(this);
  Zakladki = new QTabWidget(this);
  auto* strona = new QWidget(Zakladki);
  Zakladki->addTab(strona, qs("  Podstawowe informacje o dokumencie  "));
  auto* siatka = new QGridLayout(strona);
  siatka->addWidget(panelDokumentu(), 0, 0);
  siatka->addWidget(panelRejestru(), 1, 0);
  auto* prawa = new QVBoxLayout;
  prawa->addWidget(panelKsiegi());
  prawa->addWidget(panelPlatnosci(), 1);
  siatka->addLayout(prawa, 0, 1, 2, 1);
  siatka->setColumnStretch(0, 3);
  siatka->setColumnStretch(1, 2);
  uklad->addWidget(Zakladki, 1);

  auto* pasek = new QHBoxLayout;
  pasek->addStretch(1);
  KlawDobrze = new QPushButton(qs(" &Zatwierdź"), this);
  KlawDobrze->setIcon(ui::themeIcon(ui::icons::kOk));
  KlawDalej = new QPushButton(qs("Zatwierdź / &Nowy"), this);
  KlawDalej->setIcon(ui::themeIcon(ui::icons::kNew));
  KlawRezygnuj = new QPushButton(qs(" &Rezygnuj"), this);
  KlawRezygnuj->setIcon(ui::themeIcon(ui::icons::kCancel));
  // Enter on a focused button presses it.
  for (QPushButton* b : {KlawDobrze, KlawDalej, KlawRezygnuj}) {
    b->setAutoDefault(true);
    pasek->addWidget(b);
  }
  uklad->addLayout(pasek);
  // Both saving buttons run the same checks and differ in the result they pass: mrOk from the
  // first, mrRetry from the second. Cancelling sets its result with no check at all.
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawZatwierdzClick(ui::mrOk); });
  connect(KlawDalej, &QPushButton::clicked, this, [this] { KlawZatwierdzClick(ui::mrRetry); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  // Dates and amounts keep room for their whole text.
  const int data = fontMetrics().horizontalAdvance("00-00-0000") + 10;
  const int kwota = fontMetrics().horizontalAdvance("999 999,99") + 10;
  const std::pair<ui::DBEdit*, const char*> daty[] = {
      {DBEdit23, "Data księgowania"},
      {DBEdit1, "Data wystawienia"},
      {DBEdit2, "Data sprzedaży/wpływu"},
      {DBEdit32, "Termin płatności"},
      {DBEdit33, "Data korekty podatku dochodowego"},
      {DBEdit28, "Data korekty podatku VAT"}};
  // The limit of 10 characters is the length of a full date such as 15-03-2024.
  for (auto [e, nazwa] : daty) {
    e->setMinimumWidth(data);
    e->setMaxLength(10);
    e->setCaptionForMessages(nazwa);
  }
  for (ui::DBEdit* e : PolaVat) e->setMinimumWidth(kwota);
  for (ui::DBEdit* e : {DBEdit3, DBEdit4, DBEdit10, DBEdit31}) e->setMinimumWidth(kwota);
  zwarty();
  resize(minimumSizeHint());
}

// Works on the layouts that exist at the moment of the call, so it must follow the panel builders.
// It also replaces margins they set themselves.
void TBazaMiesiac_Edycja::zwarty() {
  // Narrow margins and spacing between the rows of every panel.
  for (QLayout* l : findChildren<QLayout*>()) {
    l->setContentsMargins(5, 3, 5, 3);
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
      g->setVerticalSpacing(2);
      g->setHorizontalSpacing(4);
    } else {
      l->setSpacing(3);
    }
  }
}

QWidget* TBazaMiesiac_Edycja::panelDokumentu() {
  db::DataSource* ds = &BazyKsiega->dsMiesiac;
  Panel1 = panel(this);
  auto* s = new QGridLayout(Panel1);
  // The event filter is what makes leaving a box run its handler. A box bound without it would
  // still edit the field, but its follow-up work would be missed when the user leaves with Tab or
  // the mouse.
  const auto pole = [&](const char* nazwa) {
    auto* e = new ui::DBEdit(Panel1);
    e->bind(ds, nazwa);
    e->installEventFilter(this);
    return e;
  };
  s->addWidget(etykieta(" Kontrahent (Nr  NIP) : ", Panel1), 0, 0);
  DBEdit9 = pole("NRNIP");
  // Room for a NIP with its separators and a country prefix, as wide as the document number.
  DBEdit9->setMinimumWidth(DBEdit9->fontMetrics().horizontalAdvance(QString(15, '0')) + 12);
  s->addWidget(DBEdit9, 0, 1, 1, 2);
  KlawSzukaj = new QPushButton(qs("&Szukaj"), Panel1);
  KlawSzukaj->setAutoDefault(true);
  s->addWidget(KlawSzukaj, 0, 3);
  DBEdit7 = pole("KONTRAHENT");
  s->addWidget(DBEdit7, 1, 0, 1, 6);
  DBEdit8 = pole("ADRES");
  s->addWidget(DBEdit8, 2, 0, 1, 6);
  s->addWidget(etykieta(" Nr dokumentu : ", Panel1), 3, 0);
  DBEdit5 = pole("NR_FAKTURY");
  s->addWidget(DBEdit5, 3, 1, 1, 2);
  s->addWidget(etykieta(" Numer własny : ", Panel1), 3, 3);
  DBEdit6 = pole("NR_WLASNY");
  s->addWidget(DBEdit6, 3, 4, 1, 2);
  KlawOpis = new QPushButton(qs("&Opis"), Panel1);
  KlawOpis->setAutoDefault(true);
  // It picks the typical entry: Enter from the own number goes on to the event's box.
  ui::markPickerButton(KlawOpis);
  s->addWidget(KlawOpis, 4, 0);
  s->addWidget(etykieta(" Zdarzenie : ", Panel1), 4, 1);
  DBEdit36 = pole("ZDARZENIE");
  // Every text box of a fixed width says when typing goes past it, not only the event's.
  const std::pair<ui::DBEdit*, const char*> teksty[] = {{DBEdit36, "Zdarzenie"},
                                                        {DBEdit7, "Kontrahent"},
                                                        {DBEdit8, "Adres"},
                                                        {DBEdit5, "Nr dokumentu"},
                                                        {DBEdit6, "Numer własny"}};
  for (auto [e, nazwa] : teksty) e->tellWhenTooLong(nazwa);
  s->addWidget(DBEdit36, 4, 2, 1, 4);
  s->addWidget(etykieta(" Data księgowania : ", Panel1), 5, 0);
  DBEdit23 = pole("KSIEGOWANO");
  s->addWidget(DBEdit23, 5, 1);
  auto* przyDacie = new QHBoxLayout;
  KlawK = przyciskObok("&K", Panel1);
  KlawD = przyciskObok("&D", Panel1);
  przyDacie->addWidget(KlawK);
  przyDacie->addWidget(KlawD);
  przyDacie->addStretch(1);
  s->addLayout(przyDacie, 5, 2);
  s->addWidget(etykieta(" Uwagi : ", Panel1), 5, 3);
  DBEdit35 = pole("UWAGI");
  s->addWidget(DBEdit35, 5, 4);
  KlawU = przyciskObok("&U", Panel1);
  s->addWidget(KlawU, 5, 5);

  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  connect(KlawOpis, &QPushButton::clicked, this, [this] { KlawOpisClick(); });
  // The letter tells KalendarzClick which date field to fill; K is the booking date.
  connect(KlawK, &QToolButton::clicked, this, [this] { KalendarzClick('K'); });
  connect(KlawD, &QToolButton::clicked, this, [this] { KlawDClick(); });
  connect(KlawU, &QToolButton::clicked, this, [this] { przejdzDo(DBEdit35); });
  return Panel1;
}

QWidget* TBazaMiesiac_Edycja::panelRejestru() {
  db::DataSource* ds = &BazyKsiega->dsMiesiac;
  Panel2 = panel(this);
  auto* s = new QGridLayout(Panel2);
  DBRadioGroup1 = new ui::DBRadioGroup("  Ewidencja, gdzie umieścić dokument  ", Panel2);
  DBRadioGroup1->setItems(
      {"SPRZEDAŻ ( dostawa w kraju )", "ZAKUP  ( nabycie w kraju )", "  nie dotyczy",
       "Dostawa wewnątrzwspólnotowa", "Nabycie wewnątrzwspólnotowe", "Import Usług",
       "dostawa, podatnikiem jest nabywca", "Sprzedaż \"odwrotne obciążenie\"",
       "Zakupy \"odwrotne obciążenie\""},
      kRejestry, 2);
  DBRadioGroup1->bind(ds, "REJESTR_SZ");
  s->addWidget(DBRadioGroup1, 0, 0, 1, 6);
  for (int i = 0; i < int(kRejestry.size()); ++i)
    connect(DBRadioGroup1->item(i), &QAbstractButton::clicked, this, [this, i] {
      // DBRadioGroup1Click reads the register back from the row, so the chosen code is written to
      // the field before the call.
      ustawTekst("REJESTR_SZ", kRejestry[i]);
      DBRadioGroup1Click();
    });

  const auto pole = [&](const char* nazwa) {
    auto* e = new ui::DBEdit(Panel2);
    e->bind(ds, nazwa);
    e->installEventFilter(this);
    return e;
  };
  s->addWidget(etykieta(" Data wystawienia : ", Panel2), 1, 0);
  DBEdit1 = pole("WYSTAWIONO");
  s->addWidget(DBEdit1, 1, 1);
  KlawW = przyciskObok("&W", Panel2);
  s->addWidget(KlawW, 1, 2);
  // The sale date stands under the issue date, so the form keeps to the width of the screen.
  s->addWidget(etykieta(" Data sprzedaży/wpływu : ", Panel2), 2, 0);
  DBEdit2 = pole("SPRZEDANO");
  s->addWidget(DBEdit2, 2, 1);
  KlawQ = przyciskObok("&Q", Panel2);
  s->addWidget(KlawQ, 2, 2);
  connect(KlawW, &QToolButton::clicked, this, [this] { KalendarzClick('W'); });
  connect(KlawQ, &QToolButton::clicked, this, [this] { KalendarzClick('Q'); });

  const auto lista = [&](const char* pole, db::DataSource* zrodlo, const char* klucz,
                         const char* opis, int wiersze) {
    auto* l = new ui::DBLookupComboBox(Panel2);
    l->setListSource(zrodlo, klucz, opis);
    l->bind(ds, pole);
    // The row count limits how many items the drop-down shows at once; a longer list scrolls.
    l->setMaxVisibleItems(wiersze);
    // Long descriptions show in the drop-down, not in the width of the form.
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    l->setMinimumContentsLength(16);
    return l;
  };
  s->addWidget(etykieta(" Typ dokumentu : ", Panel2), 3, 0);
  DBLookupComboBox2 = lista("TYPFAKTURY", &BazyKsiega->dsDokument, "TYPFAKTURY", "OPIS_TYPU", 14);
  s->addWidget(DBLookupComboBox2, 3, 1, 1, 3);
  KlawT = przyciskObok("&T", Panel2);
  s->addWidget(KlawT, 3, 4);
  s->addWidget(etykieta("Kryterium analizy firmy : ", Panel2), 4, 0);
  DBLookupComboBox3 = lista("TYPREJESTR", &BazyKsiega->dsRejestr, "TYPREJESTR", "OPREJESTRU", 14);
  s->addWidget(DBLookupComboBox3, 4, 1, 1, 3);
  KlawE = przyciskObok("&E", Panel2);
  s->addWidget(KlawE, 4, 4);
  s->addWidget(etykieta("Opis do rozliczenia podatku VAT : ", Panel2), 5, 0);
  // The stored field and the list key have different names here: the TYPFAKTURY value of the
  // chosen bPomocVat row goes into TYPOPISVAT of the document.
  DBLookupComboBox4 = lista("TYPOPISVAT", &BazyKsiega->dsPomocVat, "TYPFAKTURY", "OPIS_TYPU", 12);
  s->addWidget(DBLookupComboBox4, 5, 1, 1, 3);
  KlawV = przyciskObok("&V", Panel2);
  s->addWidget(KlawV, 5, 4);
  connect(KlawT, &QToolButton::clicked, this, [this] { otworzListe(DBLookupComboBox2); });
  connect(KlawE, &QToolButton::clicked, this, [this] { otworzListe(DBLookupComboBox3); });
  connect(KlawV, &QToolButton::clicked, this, [this] { otworzListe(DBLookupComboBox4); });
  // Closing a list moves on as the keyboard order says.
  connect(DBLookupComboBox2, &QComboBox::activated, this, [this] { przejdzDo(DBLookupComboBox3); });
  connect(DBLookupComboBox3, &QComboBox::activated, this, [this] {
    // The VAT description list is disabled for sales and for documents outside a register, and
    // then the focus goes straight to the first net box.
    przejdzDo(DBLookupComboBox4->isEnabled() ? static_cast<QWidget*>(DBLookupComboBox4)
                                             : PolaVat[0]);
  });
  connect(DBLookupComboBox4, &QComboBox::activated, this, [this] { przejdzDo(PolaVat[0]); });

  // Slots 1..4 with net and VAT side by side, then the four net-only slots.
  for (int i = 0; i < 12; ++i) {
    PolaVat[i] = pole(kPolaVat[i]);
    PolaVat[i]->setMaxLength(18);
    PolaVat[i]->setAlignment(Qt::AlignRight);
  }
  for (int slot = 0; slot < 8; ++slot) {
    EtykietyStawek[slot] = etykieta("", Panel2);
    EtykietyStawek[slot]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  s->addWidget(etykieta("Netto", Panel2), 6, 1);
  s->addWidget(etykieta("Vat", Panel2), 6, 2);
  // Slot 3, for example, stands in row 10 with its net in box 6 and its VAT in box 7.
  for (int slot = 0; slot < 4; ++slot) {
    s->addWidget(EtykietyStawek[slot], 7 + slot, 0);
    s->addWidget(PolaVat[slot * 2], 7 + slot, 1);
    s->addWidget(PolaVat[slot * 2 + 1], 7 + slot, 2);
  }
  // The single nets sit to the right of the pairs in the same rows: slot 4 is in row 7 with box 8,
  // slot 7 in row 10 with box 11.
  for (int slot = 4; slot < 8; ++slot) {
    s->addWidget(EtykietyStawek[slot], 3 + slot, 3);
    s->addWidget(PolaVat[4 + slot], 3 + slot, 4);
  }
  // Totals follow the row but accept neither typing nor focus, so their values come from the
  // amount calculations alone as far as this form is concerned.
  const auto suma = [&](const char* nazwa) {
    auto* e = new ui::DBEdit(Panel2);
    e->bind(ds, nazwa);
    e->setFieldReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    return e;
  };
  s->addWidget(etykieta("Netto", Panel2), 11, 0);
  DBEdit3 = suma("KWOTA_NETT");
  s->addWidget(DBEdit3, 11, 1);
  s->addWidget(etykieta("Vat", Panel2), 11, 3);
  DBEdit4 = suma("KWOTA_VATT");
  s->addWidget(DBEdit4, 11, 4);
  s->addWidget(etykieta("Brutto", Panel2), 12, 3);
  DBEdit10 = suma("KWOTA_BRUT");
  s->addWidget(DBEdit10, 12, 4);
  DBCheckBox1 = new ui::DBCheckBox(
      "Zaznacz, jeżeli podatek Vat ma być rozliczony w następnym miesiącu !", Panel2);
  // A ticked box stores N and an unticked one A, which is also the value given to a new document.
  DBCheckBox1->setValues("N", "A");
  DBCheckBox1->bind(ds, "REJESTR_TN");
  DBCheckBox1->installEventFilter(this);
  s->addWidget(DBCheckBox1, 13, 0, 1, 5);
  // Stored nowhere: it works out the VAT of the net amounts typed after it is chosen.
  ListaUdzialuVat = new QComboBox(Panel2);
  // udzialVatDokumentu and KlawOpisClick refer to these entries by position, so reordering them
  // would change the share that is deducted.
  ListaUdzialuVat->addItems(
      {qs("odliczany VAT 100 %"), qs("odliczany VAT 50 %  ( art. 86a )"), qs("VAT nieodliczany")});
  // As narrow as the amount boxes above it: the editor fits a 1024 x 768 screen.
  ListaUdzialuVat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ListaUdzialuVat->setMinimumContentsLength(12);
  // No taller than the gross box beside it, so the panel keeps its height.
  ListaUdzialuVat->setMaximumHeight(DBEdit10->sizeHint().height());
  ListaUdzialuVat->setToolTip(
      qs(" Paliwo, naprawa, leasing samochodu wykorzystywanego także do celów prywatnych "
         "(art. 86a ustawy o VAT): odlicza się 50 % podatku, reszta idzie w koszty.  Wybierz "
         "przed wpisaniem kwoty netto; można też wybrać zdarzenie typowe klawiszem \"Opis\". "));
  ListaUdzialuVat->installEventFilter(this);
  connect(ListaUdzialuVat, &QComboBox::activated, this, [this] { ListaUdzialuVatChange(); });
  s->addWidget(ListaUdzialuVat, 12, 1, 1, 2);
  Label21 = etykieta("usługa UE", Panel2);
  Label21->setStyleSheet("color: maroon; font-weight: bold;");
  Label21->hide();
  s->addWidget(Label21, 12, 0);
  return Panel2;
}

QWidget* TBazaMiesiac_Edycja::panelKsiegi() {
  db::DataSource* ds = &BazyKsiega->dsMiesiac;
  Panel3 = panel(this);
  auto* s = new QGridLayout(Panel3);
  DBRadioGroup2 = new ui::DBRadioGroup("  Księga przychodów, gdzie umieścić dokument  ", Panel3);
  DBRadioGroup2->setItems({"Działalność gospodarcza", "N a j e m", "nie dotyczy"}, kKsiegiEMies, 3);
  DBRadioGroup2->bind(ds, "REJESTR_KP");
  s->addWidget(DBRadioGroup2, 0, 0, 1, 4);
  for (int i = 0; i < 3; ++i)
    connect(DBRadioGroup2->item(i), &QAbstractButton::clicked, this, [this, i] {
      // As with the register, the code goes into the row first because DBRadioGroup2Click reads it
      // from there.
      ustawTekst("REJESTR_KP", kKsiegiEMies[i]);
      DBRadioGroup2Click();
    });
  // One line of the table describes a whole row of the panel: field, column code, label, key
  // caption and the member pointer that receives the new box. Since the box is stored through that
  // pointer, DBEdit24 to DBEdit30 must not be used before the loop has run.
  struct Kolumna {
    const char *pole, *kod, *napis, *klawisz;
    ui::DBEdit** kontrolka;
  };
  const Kolumna kolumny[] = {
      {"PRZYCHOD1", "P1", " Sprzedaż towarów i usług : ", "&7", &DBEdit24},
      {"PRZYCHOD2", "P2", " Pozostałe przychody : ", "&8", &DBEdit25},
      {"ZAKUP1", "Z1", " Zakup towarów : ", "1&0", &DBEdit26},
      {"ZAKUP2", "Z2", " Koszt uboczny zakupu : ", "1&1", &DBEdit27},
      {"WYDATKI2", "W2", " Wynagrodzenia : ", "1&2", &DBEdit29},
      {"WYDATKI3", "W3", " Pozostałe wydatki : ", "1&3", &DBEdit30},
  };
  int wiersz = 1;
  for (const Kolumna& k : kolumny) {
    QLabel* napis = etykieta(k.napis, Panel3);
    s->addWidget(napis, wiersz, 0);
    auto* e = new ui::DBEdit(Panel3);
    napis->setBuddy(e);
    e->bind(ds, k.pole);
    e->setAlignment(Qt::AlignRight);
    e->installEventFilter(this);
    *k.kontrolka = e;
    s->addWidget(e, wiersz, 1);
    auto* kolumna = przyciskObok(k.klawisz, Panel3);
    kolumna->setObjectName(qs(std::string(k.kod) + "_Button"));
    auto* saldo = przyciskObok("=", Panel3);
    saldo->setObjectName(qs(std::string(k.kod) + "_Speed"));
    s->addWidget(kolumna, wiersz, 2);
    s->addWidget(saldo, wiersz, 3);
    // The handlers capture this copy by value, as the table is local and gone by the time a button
    // is clicked.
    const std::string kod = k.kod;
    KlawiszeKolumn.emplace_back(kod, kolumna);
    KlawiszeSalda.emplace_back(kod, saldo);
    connect(kolumna, &QToolButton::clicked, this, [this, kod] { KolumnaKsiegiClick(kod); });
    connect(saldo, &QToolButton::clicked, this, [this, kod] { SaldoKsiegiClick(kod); });
    ++wiersz;
  }
  // WYDATKI5 has a box but no label, column button or balance button, so poleKsiegi does not
  // return it.
  DBEdit34 = new ui::DBEdit(Panel3);
  DBEdit34->bind(ds, "WYDATKI5");
  DBEdit34->setAlignment(Qt::AlignRight);
  DBEdit34->installEventFilter(this);
  s->addWidget(DBEdit34, wiersz, 1);
  return Panel3;
}

QWidget* TBazaMiesiac_Edycja::panelPlatnosci() {
  db::DataSource* ds = &BazyKsiega->dsMiesiac;
  auto* calosc = new QWidget(this);
  auto* v = new QVBoxLayout(calosc);
  v->setContentsMargins(0, 0, 0, 0);
  Panel4 = panel(calosc);
  auto* p4 = new QHBoxLayout(Panel4);
  DBCheckBox3 = new ui::DBCheckBox("Czy przenieść do dokumentów niezapłaconych ?", Panel4);
  // P marks a document to be carried to the unpaid ones, and the underscore one that is not; the
  // payment handlers test for exactly P.
  DBCheckBox3->setValues("P", "_");
  DBCheckBox3->bind(ds, "PLATNOSC_T");
  DBCheckBox3->installEventFilter(this);
  p4->addWidget(DBCheckBox3);
  connect(DBCheckBox3, &QCheckBox::clicked, this, [this] { DBCheckBox3Przelacz(); });
  v->addWidget(Panel4);

  Panel7 = panel(calosc);
  auto* s = new QGridLayout(Panel7);
  const auto pole = [&](const char* nazwa, int znaki) {
    auto* e = new ui::DBEdit(Panel7);
    e->bind(ds, nazwa);
    e->setMaxLength(znaki);
    e->installEventFilter(this);
    return e;
  };
  s->addWidget(etykieta(" Termin płatności : ", Panel7), 0, 0);
  DBEdit32 = pole("PLATNOSC", 10);
  s->addWidget(DBEdit32, 0, 1);
  KlawTermin = przyciskObok("...", Panel7);
  KlawTermin->setIcon(ui::themeIcon(ui::icons::kCalendar));
  s->addWidget(KlawTermin, 0, 2);
  s->addWidget(etykieta(" Kwota pozostała do zapłaty : ", Panel7), 1, 0);
  DBEdit31 = pole("PLATNOSC_K", 18);
  DBEdit31->setAlignment(Qt::AlignRight);
  s->addWidget(DBEdit31, 1, 1);
  s->addWidget(etykieta(" Data korekty podatku dochodowego : ", Panel7), 2, 0);
  DBEdit33 = pole("DATAKOR_PD", 10);
  s->addWidget(DBEdit33, 2, 1);
  KlawKorektaPD = przyciskObok("...", Panel7);
  KlawKorektaPD->setIcon(ui::themeIcon(ui::icons::kCalendar));
  s->addWidget(KlawKorektaPD, 2, 2);
  s->addWidget(etykieta(" Data korekty podatku VAT : ", Panel7), 3, 0);
  DBEdit28 = pole("DATAKORVAT", 10);
  s->addWidget(DBEdit28, 3, 1);
  KlawKorektaVAT = przyciskObok("...", Panel7);
  KlawKorektaVAT->setIcon(ui::themeIcon(ui::icons::kCalendar));
  s->addWidget(KlawKorektaVAT, 3, 2);
  connect(KlawTermin, &QToolButton::clicked, this, [this] { KalendarzClick('P'); });
  connect(KlawKorektaPD, &QToolButton::clicked, this, [this] { KalendarzClick('D'); });
  connect(KlawKorektaVAT, &QToolButton::clicked, this, [this] { KalendarzClick('V'); });
  v->addWidget(Panel7);

  Panel8 = panel(calosc);
  auto* p8 = new QVBoxLayout(Panel8);
  DB_AnalizaPlatnosci = new ui::DBRadioGroup("", Panel8);
  DB_AnalizaPlatnosci->setItems(
      {"Dokument nie podlega analizie ( zapłacony gotówką, przelewem, ... )",
       "Dokument zapłacony po terminie,  przed ter.korekty PD ( nie podega analizie )",
       "Dokument niezapłacony podlega analizie płatności ( korekta PD,  korekta VAT ) "},
      kStatusy);
  DB_AnalizaPlatnosci->bind(ds, "STATUSDOKU");
  for (int i = 0; i < 3; ++i)
    connect(DB_AnalizaPlatnosci->item(i), &QAbstractButton::clicked, this, [this, i] {
      // The status must be in the row before the handler runs, since DB_AnalizaPlatnosciClick
      // decides by the stored code.
      ustawTekst("STATUSDOKU", kStatusy[i]);
      DB_AnalizaPlatnosciClick();
    });
  p8->addWidget(DB_AnalizaPlatnosci);
  v->addWidget(Panel8);
  v->addStretch(1);
  return calosc;
}

// Reads the rates, symbols and switches valid for the working period and puts them on the labels.
// The rates kept in stawkiVatOkresu feed the later VAT calculation, and wlaczoneStawki_ decides
// which boxes coMaBycWidoczneRejestr enables.
void TBazaMiesiac_Edycja::ustawStawki() {
  StanProgramu& stan = MKsiega();
  db::Table& konfig = BazyKsiega->bKonfig;
  // With the configuration table closed the members and labels keep what they had, so the form can
  // still be built.
  if (!konfig.active()) return;
  const StawkiVat s = stawkiOkresu(konfig, stan.okresRoboczy);
  stawkiVatOkresu = s.stawki;
  wlaczoneStawki_ = s.wlaczone;
  for (int slot = 0; slot < 8; ++slot) {
    EtykietyStawek[slot]->setText(qs(s.symbole[slot]));
    // A rate switched off says, over its label and boxes, where it is switched on.
    const QString opis = s.wlaczone[slot] ? QString() : qs(opisWylaczonejStawki(s.symbole[slot]));
    EtykietyStawek[slot]->setToolTip(opis);
    EtykietyStawek[slot]->setEnabled(s.wlaczone[slot]);
    // Finds the boxes of the slot: slot 2 covers boxes 4 and 5, slot 6 covers box 10 alone.
    for (int i = 0; i < 12; ++i)
      if (slotPolaVat(i) == slot) PolaVat[i]->setToolTip(opis);
  }
  metodaKasowa_ = metodaKasowaFirmy(konfig);
}

// ---- access to the row ----

std::string TBazaMiesiac_Edycja::tekst(const char* pole) {
  return miesiac().fieldByName(pole).asString();
}
// Writes only on a real change, so an unchanged field is not touched. Trailing blanks do not count
// as a change: five spaces compare as an empty text. The null test makes a field without a value
// receive one even when the texts compare equal.
void TBazaMiesiac_Edycja::ustawTekst(const char* pole, const std::string& wartosc) {
  db::Field& f = miesiac().fieldByName(pole);
  if (f.asString() != core::trimRight(wartosc) || f.isNull()) f.setAsString(wartosc);
}
core::Date TBazaMiesiac_Edycja::data(const char* pole) {
  return miesiac().fieldByName(pole).asDate();
}
void TBazaMiesiac_Edycja::ustawDate(const char* pole, core::Date wartosc) {
  miesiac().fieldByName(pole).setAsDate(wartosc);
}
// A row counts as new while its system number is 0. Defaults for dates, codes and the amount to
// pay are meant for such rows, so this test guards them.
bool TBazaMiesiac_Edycja::nowy() {
  return miesiac().fieldByName("SYSTEM_NR").asInteger() == 0;
}
char TBazaMiesiac_Edycja::rejestr() {
  return znakPola(miesiac(), "REJESTR_SZ");
}
char TBazaMiesiac_Edycja::ksiega() {
  return znakPola(miesiac(), "REJESTR_KP");
}
KwotyDokumentu TBazaMiesiac_Edycja::kwoty() {
  return czytajKwoty(miesiac());
}
void TBazaMiesiac_Edycja::zapisz(const KwotyDokumentu& k) {
  zapiszKwoty(miesiac(), k);
}
// The confirm button doubles as the flag for editing: tylkoDoPodgladu disables it, and the
// handlers that write to the row ask here first. Disabling that button for another reason would
// silently stop those handlers from writing.
bool TBazaMiesiac_Edycja::edytowalny() const {
  return KlawDobrze->isEnabled();
}

// Without a chosen typical entry, or with its table closed, the code is two underscores instead of
// a book column. The value comes from the current row of bZdarzenia, so it is right only while
// that table stays on the chosen entry.
std::string TBazaMiesiac_Edycja::pozycjaKsiegiZdarzenia() {
  if (!wybranoZdarzenie || !BazyKsiega->bZdarzenia.active()) return "__";
  return BazyKsiega->bZdarzenia.fieldByName("POZYCJA_KP").asString();
}
std::string TBazaMiesiac_Edycja::vatKosztyZdarzenia() {
  if (!wybranoZdarzenie || !BazyKsiega->bZdarzenia.active()) return {};
  return BazyKsiega->bZdarzenia.fieldByName("VAT_KOSZTY").asString();
}

// Maps a column code to its box. Codes without a box of their own give a null pointer, which the
// caller has to test.
ui::DBEdit* TBazaMiesiac_Edycja::poleKsiegi(const std::string& kod) {
  switch (kolumnaKsiegi(kod)) {
    case P1:
      return DBEdit24;
    case P2:
      return DBEdit25;
    case Z1:
      return DBEdit26;
    case Z2:
      return DBEdit27;
    case W2:
      return DBEdit29;
    case W3:
      return DBEdit30;
    default:
      return nullptr;
  }
}

// Sets the focus policy together with the enabled state, so a box that is switched on again can be
// reached by both Tab and click.
void TBazaMiesiac_Edycja::ustawPole(QWidget* pole, bool wlaczone) {
  pole->setEnabled(wlaczone);
  pole->setFocusPolicy(wlaczone ? Qt::StrongFocus : Qt::NoFocus);
}

// A missing or disabled target leaves the focus where it is.
void TBazaMiesiac_Edycja::przejdzDo(QWidget* pole) {
  if (pole && pole->isEnabled()) pole->setFocus();
}

void TBazaMiesiac_Edycja::otworzListe(QWidget* lista) {
  auto* combo = static_cast<QComboBox*>(lista);
  if (!combo->isEnabled()) return;
  combo->setFocus();
  combo->showPopup();
}

// ---- modes ----

void TBazaMiesiac_Edycja::formShow() {
  pokazDokument();
}

// Puts the form in the state that fits the current row. A new row gets both modes cleared and then
// its default codes; an existing one has its modes derived from the stored register and book. With
// a row open for editing this may already write to it, because the modes clear amounts that do not
// belong.
void TBazaMiesiac_Edycja::pokazDokument() {
  wyswietlanie_ = true;
  if (nowy()) {
    KlawDalej->setEnabled(true);
    coMaBycWidoczneKsiega(kPozaKsiega);
    coMaBycWidoczneRejestr(0);
    if (edytowalny()) {
      // The underscore stands for no register and no book, and B for a document outside payment
      // analysis, so a new document starts as the modes above have set it.
      ustawTekst("REJESTR_SZ", "_");
      ustawTekst("REJESTR_TN", "A");
      ustawTekst("REJESTR_KP", "_");
      ustawTekst("TYPFAKTURY", " ");
      ustawTekst("TYPREJESTR", "     ");
      ustawTekst("TYPOPISVAT", " ");
      ustawTekst("PLATNOSC_T", "_");
      ustawTekst("STATUSDOKU", "B");
    }
  } else {
    KlawDalej->setEnabled(false);
    const char r = rejestr();
    coMaBycWidoczneRejestr(r != '_' ? 1 : 0);
    // Follows the mode change on purpose, since mode 1 has just enabled this check box.
    if (r == 'X' || r == 'P') ustawPole(DBCheckBox1, false);
    Label21->setVisible(r == 'D');
    const char kp = ksiega();
    if (kp == 'K') {
      if (r == 'S' || r == 'D' || r == 'A')
        coMaBycWidoczneKsiega(kStronaSprzedazy);
      else if (r == 'Z' || r == 'N' || r == 'B')
        coMaBycWidoczneKsiega(kStronaZakupu);
      else if (r == '_')
        coMaBycWidoczneKsiega(kBezRejestru);
    } else if (kp == '_') {
      coMaBycWidoczneKsiega(kPozaKsiega);
    }
  }
  wyswietlanie_ = false;
  // Sets the amounts against which opuszczonoPoleVat detects typing. Without this start value the
  // first visit to a box of a stored document could look like a change and recompute its VAT.
  kwotyPrzyWejsciu_ = kwoty().vat;
  // A column remembered from the previous document must not be adjusted when the VAT share changes
  // in this one.
  kolumnaKsiegiZKwot_.clear();
  nipPrzyWejsciu_ = DBEdit9->text();
  if (edytowalny()) DBEdit9->setFocus();
}

// Mode 1 opens the register part and any other value closes it. For an editable row closing also
// clears the register amounts, and going back to a register does not restore them.
void TBazaMiesiac_Edycja::coMaBycWidoczneRejestr(int tryb) {
  const bool wRejestrze = tryb == 1;
  if (wRejestrze) {
    // A new document takes its booking date as issue and sale date each time a register is chosen,
    // so dates typed earlier in those two boxes are replaced.
    if (nowy() && edytowalny()) {
      ustawDate("WYSTAWIONO", data("KSIEGOWANO"));
      ustawDate("SPRZEDANO", data("KSIEGOWANO"));
    }
  } else if (edytowalny()) {
    KwotyDokumentu k = kwoty();
    wyczyscRejestr(k);
    zapisz(k);
    // An existing document keeps its issue and sale dates when it leaves the register; only a new
    // one has them emptied.
    if (nowy()) {
      ustawDate("WYSTAWIONO", core::Date());
      ustawDate("SPRZEDANO", core::Date());
    }
  }
  for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                     static_cast<QWidget*>(DBLookupComboBox2),
                     static_cast<QWidget*>(DBLookupComboBox4), static_cast<QWidget*>(DBCheckBox1)})
    ustawPole(w, wRejestrze);
  KlawW->setVisible(wRejestrze);
  KlawQ->setVisible(wRejestrze);
  // The share of deductible VAT has meaning for purchases alone, so the register code must already
  // be in the row when this runs.
  ustawPole(ListaUdzialuVat,
            wRejestrze && edytowalny() && stronaDokumentu(rejestr()) == StronaDokumentu::Zakup);
  // The box of a rate that is switched off is left as it was. In a new document it is therefore
  // disabled, because pokazDokument went through mode 0 first.
  for (int i = 0; i < 12; ++i) {
    const int slot = slotPolaVat(i);
    if (!wRejestrze)
      ustawPole(PolaVat[i], false);
    else if (wlaczoneStawki_[slot])
      ustawPole(PolaVat[i], true);
  }
}

// Switches the book part. kStronaSprzedazy opens the revenue boxes, kStronaZakupu the cost boxes,
// kBezRejestru both and kPozaKsiega neither. In an editable row the amounts are first put through
// wyczyscDlaTrybuKsiegi, so callers have to save their own computed amounts before calling.
void TBazaMiesiac_Edycja::coMaBycWidoczneKsiega(int tryb) {
  trybKsiegi_ = tryb;
  if (edytowalny()) {
    KwotyDokumentu k = kwoty();
    wyczyscDlaTrybuKsiegi(k, tryb);
    zapisz(k);
  }
  const bool przychody = tryb == kBezRejestru || tryb == kStronaSprzedazy;
  const bool koszty = tryb == kBezRejestru || tryb == kStronaZakupu;
  for (ui::DBEdit* e : {DBEdit24, DBEdit25}) ustawPole(e, przychody);
  for (ui::DBEdit* e : {DBEdit26, DBEdit27, DBEdit29, DBEdit30, DBEdit34}) ustawPole(e, koszty);
  // The income tax correction date belongs to costs, so its box and calendar button follow the
  // cost side.
  ustawPole(DBEdit33, koszty);
  KlawKorektaPD->setEnabled(koszty);
  // The first letter of the code decides the side: P1 and P2 are revenue, while Z1, Z2, W2 and W3
  // are costs.
  for (auto* lista : {&KlawiszeKolumn, &KlawiszeSalda})
    for (auto& [kod, b] : *lista) b->setEnabled(kod[0] == 'P' ? przychody : koszty);
}

// To be called before the form is shown, because pokazDokument writes defaults and clears amounts
// as long as the row counts as editable. Boxes that the modes enable later stay inactive, since
// their panel is disabled.
void TBazaMiesiac_Edycja::tylkoDoPodgladu() {
  for (QWidget* p : {Panel1, Panel2, Panel3, Panel4, Panel7, Panel8}) p->setEnabled(false);
  KlawDobrze->setEnabled(false);
}

// Applies the side of the newly chosen register to both parts of the form. The book mode is
// changed only for a document that is in the book, so its boxes do not open for one marked with an
// underscore.
void TBazaMiesiac_Edycja::DBRadioGroup1Click() {
  const char r = rejestr();
  const bool wKs = wKsiedze(ksiega());
  switch (stronaDokumentu(r)) {
    case StronaDokumentu::Sprzedaz:
      coMaBycWidoczneRejestr(1);
      // Mode 1 enables this list along with the others, so for a sale it has to be disabled
      // afterwards and not before.
      ustawPole(DBLookupComboBox4, false);
      if (wKs) coMaBycWidoczneKsiega(kStronaSprzedazy);
      Label21->setVisible(r == 'D');
      break;
    case StronaDokumentu::Zakup:
      coMaBycWidoczneRejestr(1);
      ustawPole(DBLookupComboBox4, true);
      if (wKs) coMaBycWidoczneKsiega(kStronaZakupu);
      Label21->hide();
      break;
    case StronaDokumentu::Brak:
      coMaBycWidoczneRejestr(0);
      if (ksiega() != '_') coMaBycWidoczneKsiega(kBezRejestru);
      break;
  }
}

// The counterpart of DBRadioGroup1Click: the book was chosen, and the register already in the row
// decides which side opens. Outside a register both sides open.
void TBazaMiesiac_Edycja::DBRadioGroup2Click() {
  if (!wKsiedze(ksiega())) {
    coMaBycWidoczneKsiega(kPozaKsiega);
    return;
  }
  switch (stronaDokumentu(rejestr())) {
    case StronaDokumentu::Sprzedaz:
      coMaBycWidoczneKsiega(kStronaSprzedazy);
      break;
    case StronaDokumentu::Zakup:
      coMaBycWidoczneKsiega(kStronaZakupu);
      break;
    case StronaDokumentu::Brak:
      coMaBycWidoczneKsiega(kBezRejestru);
      break;
  }
}

// ---- amounts ----

void TBazaMiesiac_Edycja::zapiszKwotyVat(KwotyDokumentu& k) {
  // A negative mode means that no book column was computed, and the book boxes then stay as they
  // are.
  int tryb = -1;
  if (wybranoZdarzenie) tryb = obliczKwotyKsiega(k, pozycjaKsiegiZdarzenia());
  // While a document is new its amount to pay follows the gross, replacing whatever stood in that
  // box.
  if (nowy() && DBEdit31->isEnabled()) k.doZaplaty = k.brutto;
  // Saving comes before the mode change because coMaBycWidoczneKsiega reads the amounts from the
  // row again. In the opposite order it would work on the old ones and this save would bring back
  // what it had cleared.
  zapisz(k);
  kwotyPrzyWejsciu_ = k.vat;
  if (tryb >= 0) coMaBycWidoczneKsiega(tryb);
}

void TBazaMiesiac_Edycja::opuszczonoPoleVat(int pozycja) {
  // Runs opuscPoleVat for the box just left, using the period's rates and the deductible share. An
  // empty text returned from it means success; otherwise the text is the refusal and the computed
  // copy k is dropped without being saved.
  if (!edytowalny()) return;
  KwotyDokumentu k = kwoty();
  // The computation is for an amount the user typed: a box left as it was entered changes
  // nothing (the share would otherwise be taken again of what it gave the first time).
  if (k.vat[pozycja] == kwotyPrzyWejsciu_[pozycja]) return;
  const std::string odmowa =
      opuscPoleVat(k, pozycja, k.vat[pozycja], stawkiVatOkresu, udzialVatDokumentu());
  if (!odmowa.empty()) {
    // An amount the document cannot store: the box gets back what it held, and the user is
    // told once the focus has settled, then brought back to the box.
    miesiac().fieldByName(kPolaVat[pozycja]).setAsCurrency(kwotyPrzyWejsciu_[pozycja]);
    QTimer::singleShot(0, this, [this, pozycja, odmowa] {
      ui::info(odmowa);
      PolaVat[pozycja]->setFocus();
      PolaVat[pozycja]->selectAll();
    });
    return;
  }
  zapiszKwotyVat(k);
}

// Rounds a typed book amount to whole grosze. A null field stays null, and a value such as 12.30,
// already in grosze, is not written again.
void TBazaMiesiac_Edycja::opuszczonoPoleKsiegi(ui::DBEdit* pole) {
  if (!edytowalny()) return;
  db::Field* f = pole->link().field();
  if (!f || f->isNull()) return;
  const core::Currency zaokraglona = kwotaPolaWGroszach(*f);
  if (zaokraglona != f->asCurrency()) f->setAsCurrency(zaokraglona);
}

// Once a column is filled the entry is usually finished: a new document goes to the button that
// saves and starts another, an existing one to plain confirmation.
void TBazaMiesiac_Edycja::poKolumnie() {
  przejdzDo(KlawDalej->isEnabled() ? KlawDalej : KlawDobrze);
}

// Puts the document's amounts into the column of the pressed button. The returned mode, if not
// negative, is applied after saving so that it works on the new amounts.
void TBazaMiesiac_Edycja::KolumnaKsiegiClick(const std::string& kod) {
  if (!edytowalny()) return;
  KwotyDokumentu k = kwoty();
  const int tryb = obliczKwotyKsiega(k, kod);
  // Remembered so that a later change of the deductible VAT share can move the difference into
  // this same column.
  kolumnaKsiegiZKwot_ = kod;
  zapisz(k);
  if (tryb >= 0) coMaBycWidoczneKsiega(tryb);
  poKolumnie();
}

// Takes the same path as KolumnaKsiegiClick but computes with obliczSaldoKsiega, and it also
// records the column for later corrections.
void TBazaMiesiac_Edycja::SaldoKsiegiClick(const std::string& kod) {
  if (!edytowalny()) return;
  KwotyDokumentu k = kwoty();
  const int tryb = obliczSaldoKsiega(k, kod);
  kolumnaKsiegiZKwot_ = kod;
  zapisz(k);
  if (tryb >= 0) coMaBycWidoczneKsiega(tryb);
  poKolumnie();
}

// ---- dates ----

void TBazaMiesiac_Edycja::opuszczonoDateKsiegowania() {
  // DBEdit1 is enabled only in a register, so a new document outside one keeps its issue and sale
  // dates empty.
  if (nowy() && DBEdit1->isEnabled() && edytowalny()) {
    ustawDate("WYSTAWIONO", data("KSIEGOWANO"));
    ustawDate("SPRZEDANO", data("KSIEGOWANO"));
  }
}

// Opens the shared calendar on the date now in the chosen field and writes the picked one back.
// Unless the calendar is closed with OK, nothing changes.
void TBazaMiesiac_Edycja::KalendarzClick(char ktory) {
  if (!Szukaj_Kalendarz || !edytowalny()) return;
  const char* pole = "KSIEGOWANO";
  switch (ktory) {
    case 'W':
      pole = "WYSTAWIONO";
      break;
    case 'Q':
      pole = "SPRZEDANO";
      break;
    case 'P':
      pole = "PLATNOSC";
      break;
    case 'D':
      pole = "DATAKOR_PD";
      break;
    case 'V':
      pole = "DATAKORVAT";
      break;
    default:
      break;
  }
  Szukaj_Kalendarz->ustawDate(data(pole));
  if (Szukaj_Kalendarz->showModal() != ui::mrOk) return;
  const core::Date wybrana = Szukaj_Kalendarz->podajDate();
  ustawDate(pole, wybrana);
  if (ktory == 'K') {
    ustawDate("WYSTAWIONO", wybrana);
    ustawDate("SPRZEDANO", wybrana);
  }
  // A new due date moves both correction dates of a document under payment analysis. They count
  // from the booking date outside a register and from the issue date within one.
  if (ktory == 'P' && tekst("STATUSDOKU") == "A") {
    const core::Date podstawa = data(rejestr() == '_' ? "KSIEGOWANO" : "WYSTAWIONO");
    const DatyKorekty d = datyKorekty(wybrana, podstawa, data("KSIEGOWANO"), false);
    ustawDate("DATAKOR_PD", d.podatekDochodowy);
    ustawDate("DATAKORVAT", d.podatekVat);
  }
}

// Lets the user retype the day alone: 15-03-2024 becomes -03-2024 with the cursor in front, so
// typing 20 gives 20-03-2024. The focus is set first, so that the text and cursor position are not
// changed by entering the box.
void TBazaMiesiac_Edycja::KlawDClick() {
  const QString data = DBEdit23->text();
  DBEdit23->setFocus();
  DBEdit23->setText(data.mid(2));
  DBEdit23->setCursorPosition(0);
}

// ---- payment panel ----

void TBazaMiesiac_Edycja::DBCheckBox3Przelacz() {
  if (!edytowalny()) return;
  // Relies on the check box having stored its new state before clicked arrives: P selects status
  // A, analysed as unpaid, and anything else status B.
  ustawTekst("STATUSDOKU", tekst("PLATNOSC_T") == "P" ? "A" : "B");
  domyslnaPlatnosc();
}

// Overwrites the due date with the booking date and the amount with the computed default, whatever
// the boxes held before.
void TBazaMiesiac_Edycja::domyslnaPlatnosc() {
  if (!edytowalny()) return;
  ustawDate("PLATNOSC", data("KSIEGOWANO"));
  KwotyDokumentu k = kwoty();
  k.doZaplaty = domyslnaKwotaDoZaplaty(k);
  zapisz(k);
}

// Brings the payment fields in line with the status. B clears them unless the document is marked
// as unpaid, A fills in what is missing, and N changes nothing.
void TBazaMiesiac_Edycja::DB_AnalizaPlatnosciClick() {
  if (!edytowalny()) return;
  const std::string status = tekst("STATUSDOKU");
  if (status == "B" && tekst("PLATNOSC_T") != "P") {
    for (const char* pole : {"PLATNOSC", "DATAKOR_PD", "DATAKORVAT"}) ustawDate(pole, {});
    miesiac().fieldByName("PLATNOSC_K").setAsCurrency(core::Currency());
  } else if (status == "A") {
    const bool bezRejestru = rejestr() == '_';
    if (data("PLATNOSC").isEmpty())
      ustawDate("PLATNOSC", data(bezRejestru ? "KSIEGOWANO" : "WYSTAWIONO"));
    KwotyDokumentu k = kwoty();
    // Only a zero amount is replaced, so an amount typed earlier survives choosing status A.
    // Within a register the default is the gross.
    if (k.doZaplaty.isZero()) {
      k.doZaplaty = bezRejestru ? domyslnaKwotaDoZaplaty(k) : k.brutto;
      zapisz(k);
    }
  }
}

void TBazaMiesiac_Edycja::opuszczonoTerminPlatnosci() {
  // Both correction dates are derived from the due date, so leaving its box replaces values typed
  // into them by hand. A status other than A or an empty due date leaves them alone.
  if (!edytowalny() || tekst("STATUSDOKU") != "A" || data("PLATNOSC").isEmpty()) return;
  const core::Date podstawa = data(rejestr() == '_' ? "KSIEGOWANO" : "WYSTAWIONO");
  const DatyKorekty d = datyKorekty(data("PLATNOSC"), podstawa, data("KSIEGOWANO"), metodaKasowa_);
  ustawDate("DATAKOR_PD", d.podatekDochodowy);
  ustawDate("DATAKORVAT", d.podatekVat);
}

// ---- pickers ----

void TBazaMiesiac_Edycja::wezKontrahenta(bool zPickera, bool fokus) {
  // Copies the current row of bKontrahent into the document, so the caller must have positioned
  // that table on the right counterparty.
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  const DaneKontrahenta d = daneKontrahenta(kontrahenci);
  // Read before anything is written, because the answer is needed twice: a number already typed is
  // not replaced, and the cursor is placed only in a number that came from the counterparty.
  const bool bezNumeru = core::trim(tekst("NR_FAKTURY")).empty();
  miesiac().fieldByName("NRKONTRAH").setAsInteger(d.numer);
  ustawTekst("NRNIP", d.nip);
  ustawTekst("KONTRAHENT", d.nazwa);
  ustawTekst("ADRES", d.adres);
  if (bezNumeru) ustawTekst("NR_FAKTURY", d.nrFaktury);
  // The NIP just filled in becomes the reference value; otherwise leaving the box later would look
  // like typing and start another search.
  nipPrzyWejsciu_ = DBEdit9->text();
  if (!fokus) return;
  DBEdit5->setFocus();
  if (zPickera && bezNumeru && d.kursorNaKoncu) DBEdit5->setCursorPosition(DBEdit5->text().size());
}

void TBazaMiesiac_Edycja::DBEdit9Enter() {
  szukajKontrahentaWgNip(true);
}

// Looks for a counterparty by the text in the NIP box. A hit fills the document; an empty box or a
// miss leaves the document unchanged and, with fokus set, leads to the search button.
void TBazaMiesiac_Edycja::szukajKontrahentaWgNip(bool fokus) {
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  const std::string wpisany = ui::ss(DBEdit9->text());
  StanProgramu& stan = MKsiega();
  if (core::trim(wpisany).empty()) {
    if (kontrahenci.active()) kontrahenci.first();
    if (fokus) KlawSzukaj->setFocus();
    return;
  }
  stan.parametrOkna = "REJESTRACJA";
  if (kontrahenci.active() && znajdzKontrahentaWgNipLubNazwy(kontrahenci, wpisany)) {
    wezKontrahenta(false, fokus);
    return;
  }
  // Hands the typed text to the picker after the fixed word REJESTRACJA. KlawSzukajClick sets the
  // bare word again once the picker has been used, so the text does not linger for the next
  // search.
  stan.parametrOkna = "REJESTRACJA" + tekstSzukaniaKontrahenta(wpisany);
  if (fokus) KlawSzukaj->setFocus();
}

void TBazaMiesiac_Edycja::KlawSzukajClick() {
  if (Kontrahent_Szukaj && Kontrahent_Szukaj->showModal() == ui::mrOk)
    wezKontrahenta(true);
  else
    DBEdit9->setFocus();
  MKsiega().parametrOkna = "REJESTRACJA";
}

// Turns the list position into the share code used by the VAT calculation: 0 gives '2' for full
// deduction, 1 gives '1' for half, 2 gives '0' for none. Documents other than purchases, and a
// list with nothing selected, count as full.
char TBazaMiesiac_Edycja::udzialVatDokumentu() {
  if (stronaDokumentu(rejestr()) != StronaDokumentu::Zakup) return '2';
  static const char udzialy[] = {'2', '1', '0'};
  const int i = ListaUdzialuVat->currentIndex();
  return i >= 0 && i < 3 ? udzialy[i] : '2';
}

// Applies a share chosen after the amounts were typed. The non-deductible amount in box 11 shows
// that the nets have already been split, and splitting them again would reduce them twice, so the
// method then stops.
void TBazaMiesiac_Edycja::ListaUdzialuVatChange() {
  if (!edytowalny()) return;
  KwotyDokumentu k = kwoty();
  const char udzial = udzialVatDokumentu();
  // Only amounts typed at 100 % (nothing yet without the right to deduct) are whole nets.
  constexpr int kPoleBezOdliczenia = 11;  // KWOTA_NBR in kPolaVat
  if (udzial == '2' || k.vat[kPoleBezOdliczenia] != core::Currency()) return;
  // Taken before the nets change, as the book column is later corrected by the difference between
  // the old and new base.
  const core::Currency dawnaPodstawa = podstawaKsiegi(k);
  // Recomputes the nets of the four paired slots, boxes 0, 2, 4 and 6, skipping zeros. All of it
  // happens in the local copy, so a refusal in the middle leaves the stored document as it was.
  for (int slot = 0; slot < 4; ++slot)
    if (k.vat[slot * 2] != core::Currency() &&
        !opuscPoleVat(k, slot * 2, k.vat[slot * 2], stawkiVatOkresu, udzial).empty())
      return;
  // Columns filled from the nets before keep agreeing with them.
  przeniesZmianePodstawyKsiegi(k, dawnaPodstawa, kolumnaKsiegiZKwot_);
  zapiszKwotyVat(k);
}

void TBazaMiesiac_Edycja::KlawOpisClick() {
  wybranoZdarzenie = false;
  // A cancelled picker forgets the entry with its share: the VAT is deducted in full again.
  ListaUdzialuVat->setCurrentIndex(0);
  DBEdit36->setFocus();
  if (!Szukaj_ZdarzenGospodarczych || Szukaj_ZdarzenGospodarczych->showModal() != ui::mrOk) return;
  wybranoZdarzenie = true;
  // The typical entry's share stands in the list, where the user sees it and may change it.
  const char udzial = udzialVat(true, vatKosztyZdarzenia());
  // Setting the index from code does not emit activated, so ListaUdzialuVatChange does not run
  // here and amounts already typed are not recomputed.
  ListaUdzialuVat->setCurrentIndex(udzial == '1' ? 1 : udzial == '0' ? 2 : 0);
  db::Table& z = BazyKsiega->bZdarzenia;
  // The codes have to be in the row before the modes are switched, because coMaBycWidoczneRejestr
  // and the tests below read the register and the book from it.
  for (const char* pole :
       {"ZDARZENIE", "REJESTR_SZ", "REJESTR_KP", "TYPFAKTURY", "TYPREJESTR", "TYPOPISVAT"})
    ustawTekst(pole, z.fieldByName(pole).asString());
  // Anything other than N in the typical entry, an empty value included, is stored as A, so the
  // field holds one of the two codes its check box knows.
  ustawTekst("REJESTR_TN", z.fieldByName("REJESTR_TN").asString() == "N" ? "N" : "A");
  const char r = rejestr();
  Label21->setVisible(r == 'D');
  const bool wKs = wKsiedze(ksiega());
  switch (stronaDokumentu(r)) {
    case StronaDokumentu::Sprzedaz:
      coMaBycWidoczneRejestr(1);
      ustawPole(DBLookupComboBox4, false);
      if (wKs) coMaBycWidoczneKsiega(kStronaSprzedazy);
      break;
    case StronaDokumentu::Zakup:
      coMaBycWidoczneRejestr(1);
      ustawPole(DBLookupComboBox4, true);
      if (wKs) coMaBycWidoczneKsiega(kStronaZakupu);
      break;
    case StronaDokumentu::Brak:
      coMaBycWidoczneRejestr(0);
      if (wKs) coMaBycWidoczneKsiega(kBezRejestru);
      break;
  }
  // An entry outside the book closes the book boxes whatever register it names; the branches above
  // change the book mode only for an entry that is in it.
  if (!wKs) coMaBycWidoczneKsiega(kPozaKsiega);
  doDatyKsiegowania();
}

// ---- keyboard ----

void TBazaMiesiac_Edycja::opuscPole(QObject* pole) {
  // The common dispatcher for leaving a control, called from the Enter handler and from
  // eventFilter. A widget not named here, or a null pointer, matches nothing and causes no work.
  for (int i = 0; i < 12; ++i)
    if (pole == PolaVat[i]) opuszczonoPoleVat(i);
  for (ui::DBEdit* e : {DBEdit24, DBEdit25, DBEdit26, DBEdit27, DBEdit29, DBEdit30, DBEdit34})
    if (pole == e) opuszczonoPoleKsiegi(e);
  if (pole == DBEdit23) opuszczonoDateKsiegowania();
  if (pole == DBEdit32) opuszczonoTerminPlatnosci();
}

void TBazaMiesiac_Edycja::przejscieEnter(QWidget* pole) {
  if (pole == DBEdit23) {
    // The first net box is the natural next stop in a register. Outside one it is disabled, and a
    // chosen typical entry leads to its book column instead; without either, the tab order
    // applies.
    if (PolaVat[0]->isEnabled()) {
      PolaVat[0]->setFocus();
      return;
    }
    if (ksiega() != '_' && wybranoZdarzenie) {
      ui::DBEdit* cel = poleKsiegi(pozycjaKsiegiZdarzenia());
      if (cel && cel->isEnabled()) {
        cel->setFocus();
        return;
      }
    }
    focusNextChild();
  } else if (pole == DBEdit31) {
    // The amount to pay closes the payment part, so Enter there goes straight to confirmation.
    KlawDobrze->setFocus();
  } else if (pole == DBEdit32 || pole == DBEdit33 || pole == DBEdit28) {
    przejdzDo(DBEdit31);
  }
}

void TBazaMiesiac_Edycja::doDatyKsiegowania() {
  DBEdit23->setFocus();
  // Also when the focus reaches the box only as the window comes back from a picker.
  DBEdit23->selectAll();
}

// Keeps the reference values on entry and runs the leave handlers on exit. It does not swallow
// events: each one goes on to the base filter at the end.
bool TBazaMiesiac_Edycja::eventFilter(QObject* watched, QEvent* event) {
  // Entering or leaving a box means the focus moved between controls of this form, not that
  // the window lost or regained it.
  const bool wFormularzu =
      (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) ||
      ui::focusMovedWithinWindow(static_cast<QFocusEvent*>(event)->reason());
  if (event->type() == QEvent::FocusIn) {
    // Refreshed on each entry, because amounts can change between visits through a column button,
    // a new VAT share or the computation from another box.
    for (int i = 0; i < 12; ++i)
      if (watched == PolaVat[i] && wFormularzu) kwotyPrzyWejsciu_[i] = kwoty().vat[i];
    if (watched == DBEdit9 && wFormularzu) nipPrzyWejsciu_ = DBEdit9->text();
  } else if (event->type() == QEvent::FocusOut) {
    // A box left by Enter has been handled already.
    if (wFormularzu) {
      if (watched == opuszczonyKlawiszem_) {
        // Cleared after one use, so the next time this box is left by Tab or mouse it is handled
        // normally.
        opuszczonyKlawiszem_ = nullptr;
      } else if (watched == DBEdit9) {
        // A NIP typed and left with Tab takes its counterparty as Enter does; left with the
        // mouse, it fills the counterparty and lets the focus go where it was put. The search
        // runs once the focus has moved.
        const auto powod = static_cast<QFocusEvent*>(event)->reason();
        const bool tabulator = powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason;
        if (edytowalny() && DBEdit9->text() != nipPrzyWejsciu_)
          QTimer::singleShot(0, this, [this, tabulator] {
            // The call is delayed until the event loop runs again. By then the form may have been
            // closed or the row may no longer be in editing, and the search must not write to it.
            if (isVisible() && miesiac().state() != db::DataSetState::Browse)
              szukajKontrahentaWgNip(tabulator);
          });
      } else {
        opuscPole(watched);
      }
    }
  } else if (event->type() == QEvent::KeyPress && watched == DBCheckBox3) {
    // Any key on the unpaid flag other than space (which toggles it) sets the defaults too.
    const int klawisz = static_cast<QKeyEvent*>(event)->key();
    if (klawisz != Qt::Key_Space) domyslnaPlatnosc();
  } else if (event->type() == QEvent::MouseButtonRelease && watched == DBCheckBox1) {
    przejdzDo(KlawDobrze);
  }
  return ui::Form::eventFilter(watched, event);
}

// ---- saving ----

void TBazaMiesiac_Edycja::KlawZatwierdzClick(int wynik) {
  // A click on a button reaches this point without the check made on Enter, so the six dates are
  // examined again. The first one refused stops the saving.
  for (ui::DBEdit* e : {DBEdit23, DBEdit1, DBEdit2, DBEdit32, DBEdit33, DBEdit28})
    if (!e->checkValue()) return;
  // The period as the company holds it now: another workstation may have closed the month.
  try {
    BazyKsiega->odczytajOkresOtwarty();
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  StanProgramu& s = MKsiega();
  // In any period but the configured one the question defaults to No. In the open period a plain
  // confirmation is asked, and only for mrOk: saving with a request for the next document skips
  // it.
  const bool otwartyOkres = s.okresRoboczy == s.okresKonfiguracji;
  if (!otwartyOkres) {
    const std::string nazwa = nazwaMiesiaca(2, s.okresRoboczy);
    if (!ui::askYes("UWAGA!\n" + nazwa +
                        "  nie jest bieżącym miesiącem do księgowania dokumentów !\n"
                        "Czy zapamiętać księgowany dokument ?",
                    ui::mrNo))
      return;
    // A month closed since it was chosen takes a document only with its password.
    if (!okresRoboczyDoZapisu()) return;
  } else if (wynik == ui::mrOk && !ui::askYes("Czy zapamiętać księgowany dokument ?", ui::mrYes)) {
    return;
  }
  // A number made of blanks counts as missing.
  if (core::trim(tekst("NR_FAKTURY")).empty()) {
    ui::info("Wprowadzany dokument nie posiada numeru !\nW p r o w a d ź  ...");
    DBEdit5->setFocus();
    return;
  }
  // An intra-EU supply, at 0 % or a service of art. 28b, needs the buyer's VAT number (art. 42
  // ust. 1 pkt 1, art. 100 ust. 1): without it P_21 would count it and the VAT-UE could not list
  // it.
  const std::string nip = tekst("NRNIP");
  // One letter or digit is enough to count as a number, so a field holding only dashes or blanks
  // is refused. The cast is needed because isalnum is undefined for negative char values.
  if (rejestr() == 'D' && std::none_of(nip.begin(), nip.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
      })) {
    ui::info(kDostawaUEBezNumeru);
    return;
  }
  if (data("KSIEGOWANO").isEmpty()) {
    ui::info("Wprowadzany dokument nie posiada daty księgowania !\nW p r o w a d ź  ...");
    doDatyKsiegowania();
    return;
  }
  const core::Date ksiegowano = data("KSIEGOWANO");
  // A booking date outside the working month is a warning and not a refusal: with March as the
  // working month, 2 April can be saved after an explicit Yes. The test follows the check for an
  // empty date, which has its own message.
  if (!s.okresRoboczy.contains(ksiegowano) &&
      !ui::askYes("UWAGA!\nData księgowania " + ksiegowano.toString() + " nie należy do miesiąca " +
                      nazwaMiesiaca(2, s.okresRoboczy) + " !\nCzy zapamiętać księgowany dokument ?",
                  ui::mrNo)) {
    doDatyKsiegowania();
    return;
  }
  // A net that differs between the VAT register and the book can be intended, so the user decides,
  // with No as the default answer.
  if (!nettoZgodneZKsiega(kwoty()) &&
      !ui::askYes("UWAGA!\nKwota NETTO w Ewidencji Vat jest różna od kwoty wprowadzonej do "
                  "Księgi Przychodów !\nCzy zapamiętać księgowany dokument ?",
                  ui::mrNo))
    return;
  // Reached only when no check has returned early. The result tells the opener whether to finish
  // or to go on with another document.
  setModalResult(wynik);
}
