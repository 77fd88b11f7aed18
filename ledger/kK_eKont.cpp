#include "ledger/kK_eKont.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/klawisze.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "ledger/kontrahenci.h"
#include "ledger/wzor_wyboru.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

const char* kPolaPrzypomnien[4][2] = {{"INFORTRESC", "INFORMDATA"},
                                      {"INFO2TRESC", "INFOR2DATA"},
                                      {"INFO3TRESC", "INFOR3DATA"},
                                      {"INFO4TRESC", "INFOR4DATA"}};

}  // namespace

TKontrahent_Edycja::TKontrahent_Edycja(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption("Wprowadź informacje o kontrahencie :");
  db::DataSource* ds = &BazyKsiega->dsKontrahent;
  auto* uklad = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  uklad->addWidget(PageControl1, 1);
  Panel1 = new QWidget;
  PageControl1->addTab(Panel1, qs("  Podstawowe informacje o kontrahencie  "));
  auto* siatka = new QGridLayout(Panel1);
  siatka->setColumnStretch(1, 1);
  siatka->setColumnStretch(4, 1);

  int wiersz = 0;
  auto pole = [&](int kolumna, const char* napis, const char* nazwaPola, QWidget* obok = nullptr) {
    auto* e = new ui::DBEdit(Panel1);
    e->bind(ds, nazwaPola);
    auto* l = new QLabel(qs(napis), Panel1);
    l->setBuddy(e);
    siatka->addWidget(l, wiersz, kolumna);
    if (obok) {
      auto* w = new QHBoxLayout;
      w->addWidget(e, 1);
      w->addWidget(obok);
      siatka->addLayout(w, wiersz, kolumna + 1);
    } else {
      siatka->addWidget(e, wiersz, kolumna + 1);
    }
    ++wiersz;
    return e;
  };

  EditNazwa0 = pole(0, "Nazwa skrócona (unikalna) : ", "NAZWA0");
  wielkieLitery(*EditNazwa0);
  EditNazwa0->setMaximumWidth(EditNazwa0->fontMetrics().horizontalAdvance(QString(17, 'W')));
  EditNazwa1 = pole(0, "Nazwa kontrahenta : ", "NAZWA1");
  EditNazwa2 = pole(0, "", "NAZWA2");
  EditKodPocz = pole(0, "Kod pocztowy : ", "KODPOCZ");
  EditKodPocz->setMaximumWidth(EditKodPocz->fontMetrics().horizontalAdvance(QString(9, '0')));
  EditAdres2 = pole(0, "Miejscowość : ", "ADRES2");
  EditAdres1 = pole(0, "Ulica : ", "ADRES1");
  EditNrNip = pole(0, "Numer NIP : ", "NRNIP");
  EditNrNip->setMaximumWidth(EditNrNip->fontMetrics().horizontalAdvance(QString(16, '0')));

  LookupKodKraju = new ui::DBLookupComboBox(Panel1);
  LookupKodKraju->setListSource(&BazyKsiega->dsKodKraju, "KODKRAJU", "NAZWAKRAJU");
  LookupKodKraju->bind(ds, "KODKRAJU");
  LookupKodKraju->setMaxVisibleItems(14);
  auto* lKraj = new QLabel(qs("Kod kraju UE : "), Panel1);
  lKraj->setBuddy(LookupKodKraju);
  siatka->addWidget(lKraj, wiersz, 0);
  siatka->addWidget(LookupKodKraju, wiersz++, 1);

  CheckPlatnikVat =
      new ui::DBCheckBox("Zaznacz,  jeżeli firma jest płatnikiem podatku VAT.", Panel1);
  CheckPlatnikVat->bind(ds, "PLATNIKVAT");
  siatka->addWidget(CheckPlatnikVat, wiersz++, 1);
  EditNrFaktury = pole(0, "Stała część numeru faktury : ", "NR_FAKTURY");
  CheckJakKursor = new ui::DBCheckBox(
      "Zaznacz,  jeżeli kursor ma być ustawiony na końcu wprowadzanego numeru.", Panel1);
  CheckJakKursor->setValues("K", "_");
  CheckJakKursor->bind(ds, "JAK_KURSOR");
  siatka->addWidget(CheckJakKursor, wiersz++, 1);
  const int koniecLewej = wiersz;

  wiersz = 0;
  siatka->setColumnMinimumWidth(2, 16);
  EditBank = pole(3, "Bank : ", "BANK");
  EditKonto2 = new ui::DBEdit(Panel1);
  EditKonto2->bind(ds, "KONTO_2");
  EditKonto8 = new ui::DBEdit(Panel1);
  EditKonto8->bind(ds, "KONTO_8");
  EditKonto = new ui::DBEdit(Panel1);
  EditKonto->bind(ds, "KONTO");
  {
    auto* w = new QHBoxLayout;
    EditKonto2->setMaximumWidth(EditKonto2->fontMetrics().horizontalAdvance("0000"));
    EditKonto8->setMaximumWidth(EditKonto8->fontMetrics().horizontalAdvance(QString(10, '0')));
    w->addWidget(EditKonto2);
    w->addWidget(EditKonto8);
    w->addWidget(EditKonto, 1);
    auto* l = new QLabel(qs("Konto : "), Panel1);
    l->setBuddy(EditKonto2);
    siatka->addWidget(l, wiersz, 3);
    siatka->addLayout(w, wiersz++, 4);
  }
  EditTelefon = pole(3, "Telefon, fax : ", "TELEFON");
  EditEmail = pole(3, "E-mail : ", "ADRESEMAIL");
  EditNotatnik1 = pole(3, "Notatki : ", "NOTATNIK1");
  EditNotatnik2 = pole(3, "", "NOTATNIK2");
  const char* naglowki[4] = {"Przypomnij jednorazowo : ", "Przypomnij jednorazowo : ",
                             "Przypominaj co roku : ", "Przypominaj co roku : "};
  for (int i = 0; i < 4; ++i) {
    EditInfoTresc[i] = pole(3, naglowki[i], kPolaPrzypomnien[i][0]);
    KlawKalendarz[i] = new QToolButton(Panel1);
    KlawKalendarz[i]->setIcon(ui::themeIcon(ui::icons::kCalendar));
    KlawKalendarz[i]->setToolTip(qs("Kalendarz"));
    KlawKalendarz[i]->setFocusPolicy(Qt::NoFocus);
    EditInfoData[i] = pole(3, "  dnia : ", kPolaPrzypomnien[i][1], KlawKalendarz[i]);
    EditInfoData[i]->setMaximumWidth(
        EditInfoData[i]->fontMetrics().horizontalAdvance(QString(13, '0')));
    connect(KlawKalendarz[i], &QToolButton::clicked, this, [this, i] { KlawKalendarzClick(i); });
  }
  siatka->setRowStretch(std::max(koniecLewej, wiersz), 1);

  uklad->addLayout(klawiszeZatwierdzRezygnuj(
      this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }, "&Zatwierdź",
      "&Rezygnuj"));
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  resize(1000, 500);
}

void TKontrahent_Edycja::formActivate() {
  if (Panel1->isEnabled())
    EditNazwa0->setFocus();
  else
    KlawZatwierdz->setFocus();
}

void TKontrahent_Edycja::KlawZatwierdzClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  if (!Panel1->isEnabled()) {
    setModalResult(ui::mrOk);
    return;
  }
  const auto tekst = [&k](const char* p) { return k.fieldByName(p).asString(); };
  const OcenaKontrahenta o = ocenKontrahenta(tekst("NAZWA0"), tekst("KODKRAJU"), tekst("NRNIP"),
                                             k.fieldByName("PLATNIKVAT").asBoolean());
  if (!o.komunikat.empty()) ui::info(o.komunikat);
  if (o.przyjety) {
    setModalResult(ui::mrOk);
    return;
  }
  EditNrNip->setFocus();
}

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

void anuluj(db::Table& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

bool dodajKontrahenta(const std::string& bladFormularza) {
  ui::TableGuard tabele;
  if (!otworzKodyKrajow(tabele)) return false;
  db::Table& k = BazyKsiega->bKontrahent;
  try {
    usunFiltrKontrahentow(k);
    k.insert();
    k.fieldByName("PLATNIKVAT").setAsBoolean(true);
  } catch (const std::exception&) {
    anuluj(k);
    ui::info("Błąd w czasie dodawania nowego kontrahenta!\nPowtórz za chwilę  ...");
    return false;
  }
  int wynik = ui::mrNone;
  try {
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
    nadajNumerKontrahenta(k);
  } catch (const BladNumeruKontrahenta& e) {
    ui::info(e.what());
    return false;
  }
  return true;
}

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
    k.edit();
  } catch (const db::Error&) {
    ui::info(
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
    formularz.Panel1->setEnabled(false);
    formularz.showModal();
  } catch (const std::exception&) {
    ui::info(bladFormularza);
  }
  anuluj(k);
}
