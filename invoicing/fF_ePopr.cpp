#include "invoicing/fF_ePopr.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "data/GBazyFak.h"
#include "data/pomocnicze.h"
#include "invoicing/fU_gUwag.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/numfmt.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

namespace {

db::Table& pozycje() {
  return BazyFaktura->bFakPozycje;
}
db::Table& naglowek() {
  return BazyFaktura->bFakNaglowek;
}
bool fakturaBrutto() {
  return naglowek().fieldByName("NettoBruto").asString() == "B";
}
std::string napisCeny() {
  return fakturaBrutto() ? "Cena jedn.sprzedaży brutto" : "Cena jedn.sprzedaży netto";
}
// A price box left: the field rounded to grosze.
void zaokraglanaCena(QLineEdit* e, db::DataSet& t, const char* pole) {
  QObject::connect(e, &QLineEdit::editingFinished, e, [&t, pole] {
    if (t.state() == db::DataSetState::Browse) return;
    db::Field& f = t.fieldByName(pole);
    f.setAsCurrency(zaokraglijDoGroszy(f.asFloat()));
  });
}

}  // namespace

TFaktura_Edycja_Popraw::TFaktura_Edycja_Popraw(QWidget* parent)
    : FormularzStrony("Wprowadź :", "  Pojedyncza pozycja z faktury  ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozycje;
  Towar = wiersz("Nazwa towaru lub usługi :", ds, "Towar");
  Towar->setMinimumWidth(520);
  CenaSprz = wiersz(napisCeny(), ds, "CenaSprz");
  NapisCeny = qobject_cast<QLabel*>(uklad->itemAtPosition(1, 0)->widget());
  IloscTowar = wiersz("Ilość towaru : ", ds, "IloscTowar");
  Jednostka = new QLabel(TabSheet1);
  uklad->addWidget(Jednostka, 2, 2);
  FakturaKor = new QCheckBox(
      ui::qs("Zaznacz,  jeżeli jest to pozycja z faktury oryginalnej  ( przed korektą )."),
      TabSheet1);
  uklad->addWidget(FakturaKor, 3, 0, 1, 3);
  auto* nota = new QLabel(
      ui::qs("Pozostaw pole puste, jeżeli jest to nowa, poprawiona pozycja  ( po korekcie )."),
      TabSheet1);
  uklad->addWidget(nota, 4, 0, 1, 3);
  const bool korekta = rodzajKorygujacy(naglowek().fieldByName("TypFaktury").asString());
  FakturaKor->setVisible(korekta);
  nota->setVisible(korekta);
  connect(FakturaKor, &QCheckBox::toggled, this, [](bool on) {
    if (pozycje().state() == db::DataSetState::Browse) pozycje().edit();
    pozycje().fieldByName("FakturaKor").setAsInteger(on ? -1 : 1);
  });
  zaokraglanaCena(CenaSprz, pozycje(), "CenaSprz");
  connect(IloscTowar, &QLineEdit::editingFinished, this, [] {
    if (pozycje().state() == db::DataSetState::Browse) return;
    db::Field& f = pozycje().fieldByName("IloscTowar");
    f.setAsCurrency(zaokraglijIlosc(f.asFloat()));
  });
}

void TFaktura_Edycja_Popraw::formShow() {
  db::Table& p = pozycje();
  Jednostka->setText(ui::qs(p.fieldByName("Jednostka").asString()));
  if (p.fieldByName("IloscTowar").asCurrency().isZero()) {
    p.fieldByName("IloscTowar").setAsCurrency(core::Currency::fromUnits(1));
    p.fieldByName("FakturaKor").setAsInteger(1);
    (p.fieldByName("CenaSprz").asCurrency().isZero() ? CenaSprz : IloscTowar)->setFocus();
  } else {
    Towar->setFocus();
  }
  FakturaKor->setChecked(p.fieldByName("FakturaKor").asInteger() == -1);
}

bool TFaktura_Edycja_Popraw::zatwierdz() {
  przeliczPozycje(pozycje(), fakturaBrutto());
  return true;
}

TFaktura_Edycja_Rabat::TFaktura_Edycja_Rabat(QWidget* parent)
    : FormularzStrony("Wprowadź :", "  Rabat do pozycji na fakturze  ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozycje;
  auto* towar = new ui::DBLabel(TabSheet1);
  towar->bind(ds, "Towar");
  wiersz("Nazwa towaru lub usługi :", towar);
  auto* cena = new ui::DBLabel(TabSheet1);
  cena->bind(ds, "CenaSprz");
  wiersz(napisCeny(), cena);
  ProceRabat = wiersz("Wprowadź procent udzielanego rabatu [%] : ", ds, "ProceRabat", 5);
  CenaPoRabacie = new QLineEdit(TabSheet1);
  CenaPoRabacie->setMaxLength(5);
  wiersz("Wprowadź kwotę po udzieleniu rabatu [zł] : ", CenaPoRabacie);
  RabatPrzyjety = new QLabel(TabSheet1);
  wiersz("Rabat przyjęty do obliczeń ", RabatPrzyjety);
  connect(ProceRabat, &QLineEdit::editingFinished, this, [this] { ProceRabatExit(); });
  connect(CenaPoRabacie, &QLineEdit::editingFinished, this, [this] { CenaPoRabacieExit(); });
}

void TFaktura_Edycja_Rabat::pokaz(double procent, core::Currency cena) {
  CenaPoRabacie->setText(ui::qs(core::formatFloat("0.00", cena)));
  RabatPrzyjety->setText(ui::qs(core::formatFloat("0.####", procent) + " % "));
}

void TFaktura_Edycja_Rabat::formShow() {
  db::Table& p = pozycje();
  const RabatPozycji r =
      rabatZProcentu(p.fieldByName("CenaSprz").asCurrency(), p.fieldByName("ProceRabat").asFloat());
  pokaz(p.fieldByName("ProceRabat").asFloat(), r.cenaPoRabacie);
  ProceRabat->setFocus();
}

void TFaktura_Edycja_Rabat::ProceRabatExit() {
  db::Table& p = pozycje();
  if (p.state() == db::DataSetState::Browse) p.edit();
  const RabatPozycji r =
      rabatZProcentu(p.fieldByName("CenaSprz").asCurrency(), p.fieldByName("ProceRabat").asFloat());
  p.fieldByName("ProceRabat").setAsFloat(r.procent);
  pokaz(r.procent, r.cenaPoRabacie);
}

void TFaktura_Edycja_Rabat::CenaPoRabacieExit() {
  db::Table& p = pozycje();
  if (p.state() == db::DataSetState::Browse) p.edit();
  const RabatPozycji r = rabatZCeny(p.fieldByName("CenaSprz").asCurrency(),
                                    core::strToFloatDef(ui::ss(CenaPoRabacie->text()), 0));
  p.fieldByName("ProceRabat").setAsFloat(r.procent);
  pokaz(r.procent, r.cenaPoRabacie);
}

bool TFaktura_Edycja_Rabat::zatwierdz() {
  przeliczPozycje(pozycje(), fakturaBrutto());
  return true;
}

TFaktura_Edycja_Korekta::TFaktura_Edycja_Korekta(QWidget* parent)
    : FormularzStrony("Wprowadź informacje do faktury korygującej :",
                      "  Podstawowe informacje o korekcie  ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakNaglowek;
  wiersz("Podstawa udzielenia korekty : ", ds, "TytKorekty")->setMinimumWidth(420);
  wiersz("Korekta do faktury nr : ", ds, "DoFaktury");
  auto* data = new ui::DBDateEdit(TabSheet1);
  data->bind(ds, "FaktZDnia");
  data->button()->setToolTip(ui::qs("Kalendarz"));
  wiersz("z dnia : ", data);
  for (const char* linia :
       {"W celu wystawienia Faktury Korygującej należy:  w pierwszej kolejności wpisać te "
        "pozycje z oryginalnej faktury, które będą podlegały korekcie. ",
        "1. wpisać pozycje z oryginalnej faktury, które będą podlegały korekcie ( zaznaczyć "
        "przez wstawienie w puste pole \" V \" ) przed korektą; ",
        "2. wpisać korygowne pozycje w sposób prawidłowy, czyli po korekcie."}) {
    auto* l = new QLabel(ui::qs(linia), TabSheet1);
    l->setWordWrap(true);
    uklad->addWidget(l, uklad->rowCount(), 0, 1, 2);
  }
}

TFaktura_Edycja_Uwagi::TFaktura_Edycja_Uwagi(QWidget* parent)
    : FormularzStrony("Wprowadź uwagi do wystawianej faktury ( 3 x 70 znaków ) : ",
                      "  Uwagi do faktury  ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakNaglowek;
  for (int i = 1; i <= 3; ++i)
    wiersz(std::to_string(i) + ".", ds, "UwagiFakt" + std::to_string(i))->setMinimumWidth(520);
  uklad->addWidget(przycisk(TabSheet1, "  &Szukaj", [this] { KlawSzukajClick(); }),
                   uklad->rowCount(), 1, Qt::AlignLeft);
}

void TFaktura_Edycja_Uwagi::KlawSzukajClick() {
  db::Table& uwagi = BazyFaktura->bUwagi;
  ui::TableGuard tabela({}, false);
  if (!tabela.open(uwagi)) {
    ui::info("Błąd otwarcia:  " + ui::tableFileName(uwagi) +
             "   Powtórz  operację  za  chwilę  ...");
    return;
  }
  TUwagiDoFaktury_Szukaj wybor(this);
  if (wybor.showModal() != ui::mrOk || uwagi.isEmpty()) return;
  db::Table& n = naglowek();
  if (n.state() == db::DataSetState::Browse) n.edit();
  for (int i = 1; i <= 3; ++i) {
    const std::string pole = "UwagiFakt" + std::to_string(i);
    n.fieldByName(pole).setAsString(uwagi.fieldByName(pole).asString());
  }
}
