/*
 * Four dialogs edit the working invoice directly in the shared tables bFakPozycje and
 * bFakNaglowek, through boxes bound to their data sources. Each form reads what it needs from the
 * current record while it is built or shown, so the invoice header and line must be positioned
 * before that. Leaving certain boxes rounds or derives field values at once, and validate() does
 * the last recalculation or check on confirmation. Handlers that write fields first make sure the
 * table is not in Browse state.
 */
#include "invoicing/fF_ePopr.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "data/GBazyFak.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/fU_gUwag.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "invoicing/formularze.h"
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
// Any value other than "B", an empty one included, makes the invoice a net one.
bool fakturaBrutto() {
  return naglowek().fieldByName("NettoBruto").asString() == "B";
}
std::string napisCeny() {
  return fakturaBrutto() ? "Cena jedn.sprzedaży brutto" : "Cena jedn.sprzedaży netto";
}
// An amount box left: the field rounded to grosze.
void zaokraglanaKwota(QLineEdit* e, db::DataSet& t, const char* pole) {
  // The handler outlives this call and keeps t by reference and pole as a bare pointer, so pass a
  // table that outlasts the form and a string literal. The connection ends with the box e.
  QObject::connect(e, &QLineEdit::editingFinished, e, [&t, pole] {
    if (t.state() == db::DataSetState::Browse) return;
    zaokraglijPoleDoGroszy(t.fieldByName(pole));
  });
}
// Adds o whole units to the quantity, so 2.5 becomes 3.5 or 1.5. A fraction already entered is
// kept, and nothing happens unless the line is being edited.
void zmienIlosc(int o) {
  db::Table& p = pozycje();
  if (p.state() == db::DataSetState::Browse) return;
  db::Field& f = p.fieldByName("IloscTowar");
  f.setAsCurrency(f.asCurrency() + core::Currency::fromUnits(o));
}

}  // namespace

TFaktura_Edycja_Popraw::TFaktura_Edycja_Popraw(QWidget* parent)
    : ui::EditForm("Wprowadź :", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozycje;
  addPage("  Pojedyncza pozycja z faktury  ");
  Towar = addEdit("Nazwa towaru lub usługi :", ds, "Towar");
  Towar->setMinimumWidth(520);
  CenaSprz = new ui::DBEdit(this);
  CenaSprz->bind(ds, "CenaSprz");
  CenaSprz->setMaximumWidth(140);
  // The caption is chosen once, here, from NettoBruto in the header; a later change of the header
  // does not relabel an open form.
  NapisCeny = addRow(napisCeny(), CenaSprz);
  IloscTowar = new ui::DBEdit(this);
  IloscTowar->bind(ds, "IloscTowar");
  IloscTowar->setMaximumWidth(110);
  IloscWiecej = new QToolButton(this);
  IloscWiecej->setArrowType(Qt::UpArrow);
  IloscMniej = new QToolButton(this);
  IloscMniej->setArrowType(Qt::DownArrow);
  // Without focus of their own the arrows leave the cursor in the box being typed in, so clicking
  // them does not set off its editingFinished.
  for (QToolButton* b : {IloscWiecej, IloscMniej}) b->setFocusPolicy(Qt::NoFocus);
  Jednostka = new QLabel(this);
  addRow("Ilość towaru : ", {IloscTowar, IloscWiecej, IloscMniej, Jednostka});
  FakturaKor = new QCheckBox(
      ui::qs("Zaznacz,  jeżeli jest to pozycja z faktury oryginalnej  ( przed korektą )."), this);
  addWide(FakturaKor);
  QLabel* nota =
      addNote("Pozostaw pole puste, jeżeli jest to nowa, poprawiona pozycja  ( po korekcie ).");
  // The "before correction" mark has a meaning only on correcting invoices, so for other types the
  // box and its note are hidden. The box still exists and formShow() still sets it.
  const bool korekta = rodzajKorygujacy(naglowek().fieldByName("TypFaktury").asString());
  FakturaKor->setVisible(korekta);
  nota->setVisible(korekta);
  connect(FakturaKor, &QCheckBox::toggled, this, [](bool on) {
    if (pozycje().state() == db::DataSetState::Browse) return;
    // The field holds -1 for a line as it stood before the correction and 1 for a line after it or
    // an ordinary one.
    pozycje().fieldByName("FakturaKor").setAsInteger(on ? -1 : 1);
  });
  connect(IloscWiecej, &QToolButton::clicked, this, [] { zmienIlosc(1); });
  connect(IloscMniej, &QToolButton::clicked, this, [] { zmienIlosc(-1); });
  zaokraglanaKwota(CenaSprz, pozycje(), "CenaSprz");
  // Quantities have a rounding rule of their own, zaokraglijIlosc, so this box does not go through
  // zaokraglanaKwota.
  connect(IloscTowar, &QLineEdit::editingFinished, this, [] {
    if (pozycje().state() == db::DataSetState::Browse) return;
    db::Field& f = pozycje().fieldByName("IloscTowar");
    f.setAsCurrency(zaokraglijIlosc(f.asCurrency()));
  });
}

// Prepares the current line for display. A zero quantity becomes 1 with the mark 1, and the focus
// goes to the first thing still to fill in: the price when it is zero, otherwise the quantity. A
// line that already has a quantity keeps its values and starts at the name.
void TFaktura_Edycja_Popraw::formShow() {
  db::Table& p = pozycje();
  Jednostka->setText(ui::qs(p.fieldByName("Jednostka").asString()));
  // A line without a quantity is a new one.
  if (p.fieldByName("IloscTowar").asCurrency().isZero()) {
    p.fieldByName("IloscTowar").setAsCurrency(core::Currency::fromUnits(1));
    p.fieldByName("FakturaKor").setAsInteger(1);
    setFirstFocus(p.fieldByName("CenaSprz").asCurrency().isZero() ? CenaSprz : IloscTowar);
  } else {
    setFirstFocus(Towar);
  }
  // Comes after the defaults, so a new line shows the box empty. If the box changes here, toggled
  // writes back the same -1 that was just read.
  FakturaKor->setChecked(p.fieldByName("FakturaKor").asInteger() == -1);
}

// Recomputes the line from the price and quantity as they stand now, in the net or gross manner of
// the invoice, and then accepts it unconditionally.
bool TFaktura_Edycja_Popraw::validate() {
  przeliczPozycje(pozycje(), fakturaBrutto());
  return true;
}

TFaktura_Edycja_Rabat::TFaktura_Edycja_Rabat(QWidget* parent) : ui::EditForm("Wprowadź :", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozycje;
  addPage("  Rabat do pozycji na fakturze  ");
  // The name and price are shown in bound labels, not boxes: the discount is counted from
  // CenaSprz, which this dialog does not change.
  const auto napis = [&](const std::string& tekst, const char* pole) {
    auto* l = new ui::DBLabel(this);
    l->bind(ds, pole);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addRow(tekst, {l});
  };
  napis("Nazwa towaru lub usługi :", "Towar");
  napis(napisCeny(), "CenaSprz");
  const auto kwota = [&](const std::string& tekst, const char* pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setMaxLength(5);
    e->setMaximumWidth(110);
    addRow(tekst, {e});
    return e;
  };
  ProceRabat = kwota("Wprowadź procent udzielanego rabatu [%] : ", "ProceRabat");
  CenaPoRabacie = kwota("Wprowadź kwotę po udzieleniu rabatu [zł] : ", "BruttoSprz");
  RabatPrzyjety = new QLabel(this);
  addRow("Rabat przyjęty do obliczeń ", {RabatPrzyjety});
  setFirstFocus(ProceRabat);
  // Either box can lead: the one just left is the source and the other is derived from it. Setting
  // field values from code does not emit editingFinished, so the two handlers do not set each
  // other off.
  connect(ProceRabat, &QLineEdit::editingFinished, this, [this] { ProceRabatExit(); });
  connect(CenaPoRabacie, &QLineEdit::editingFinished, this, [this] { CenaPoRabacieExit(); });
}

// The format allows up to four decimals and drops trailing zeros, so a discount of 10 reads "10 %
// ".
void TFaktura_Edycja_Rabat::pokaz(double procent) {
  RabatPrzyjety->setText(ui::qs(core::formatFloat("0.####", procent) + " % "));
}

// Puts the unit price after the stored discount into BruttoSprz before the user sees the box. It
// writes without looking at the table's state, so the line must already be in edit or insert
// state.
void TFaktura_Edycja_Rabat::formShow() {
  db::Table& p = pozycje();
  const RabatPozycji r = rabatZProcentu(p.fieldByName("CenaSprz").asCurrency(),
                                        stawkaPola(p.fieldByName("ProceRabat")));
  p.fieldByName("BruttoSprz").setAsCurrency(r.cenaPoRabacie);
  pokaz(p.fieldByName("ProceRabat").asFloat());
}

// Derives the price from the percentage. The percentage is written back too, because the one
// accepted by rabatZProcentu is what counts and what the label shows.
void TFaktura_Edycja_Rabat::ProceRabatExit() {
  db::Table& p = pozycje();
  if (p.state() == db::DataSetState::Browse) return;
  const RabatPozycji r = rabatZProcentu(p.fieldByName("CenaSprz").asCurrency(),
                                        stawkaPola(p.fieldByName("ProceRabat")));
  p.fieldByName("ProceRabat").setAsFloat(r.procent);
  p.fieldByName("BruttoSprz").setAsCurrency(r.cenaPoRabacie);
  pokaz(r.procent);
}

// The reverse path: the percentage follows from the base price and the price typed. Both results
// are stored, so the two boxes and the label agree even where rabatZCeny returns a price other
// than the typed one.
void TFaktura_Edycja_Rabat::CenaPoRabacieExit() {
  db::Table& p = pozycje();
  if (p.state() == db::DataSetState::Browse) return;
  const RabatPozycji r =
      rabatZCeny(p.fieldByName("CenaSprz").asCurrency(), p.fieldByName("BruttoSprz").asCurrency());
  p.fieldByName("ProceRabat").setAsFloat(r.procent);
  p.fieldByName("BruttoSprz").setAsCurrency(r.cenaPoRabacie);
  pokaz(r.procent);
}

bool TFaktura_Edycja_Rabat::validate() {
  // The line's real gross value replaces the price after the discount.
  przeliczPozycje(pozycje(), fakturaBrutto());
  return true;
}

TFaktura_Edycja_Korekta::TFaktura_Edycja_Korekta(QWidget* parent)
    : ui::EditForm("Wprowadź informacje do faktury korygującej :", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakNaglowek;
  addPage("  Podstawowe informacje o korekcie  ");
  TytKorekty = addEdit("Podstawa udzielenia korekty : ", ds, "TytKorekty");
  TytKorekty->setMinimumWidth(420);
  DoFaktury = addEdit("Korekta do faktury nr : ", ds, "DoFaktury");
  FaktZDnia = addDate("z dnia : ", ds, "FaktZDnia");
  // Ties the date box to the FaktZDnia field of the same header that DoFakturyExit() fills.
  kalendarzWspolny(FaktZDnia, naglowek(), "FaktZDnia");
  connect(DoFaktury, &QLineEdit::editingFinished, this, [this] { DoFakturyExit(); });
  for (const char* linia :
       {"W celu wystawienia Faktury Korygującej należy:  w pierwszej kolejności wpisać te "
        "pozycje z oryginalnej faktury, które będą podlegały korekcie. ",
        "1. wpisać pozycje z oryginalnej faktury, które będą podlegały korekcie ( zaznaczyć "
        "przez wstawienie w puste pole \" V \" ) przed korektą; ",
        "2. wpisać korygowne pozycje w sposób prawidłowy, czyli po korekcie."})
    addNote(linia)->setWordWrap(true);
}

// Looks up the date of the corrected invoice by its number. A date already present is left alone,
// so one entered by hand wins over the archive.
void TFaktura_Edycja_Korekta::DoFakturyExit() {
  db::Table& n = naglowek();
  if (n.state() == db::DataSetState::Browse || !n.fieldByName("FaktZDnia").asDate().isEmpty())
    return;
  const core::Date data =
      dataFakturyWArchiwum(BazyFaktura->bFakNagArch, n.fieldByName("DoFaktury").asString());
  // An empty result means that the archive gave no date; the box then stays empty for the user to
  // fill.
  if (!data.isEmpty()) n.fieldByName("FaktZDnia").setAsDate(data);
}

// Tries the archive once more before checking, so a date that can be found there is not reported
// as missing. The text from brakiKorekty lists what is lacking and goes into the message; the
// focus goes to the reason box whichever item is missing.
bool TFaktura_Edycja_Korekta::validate() {
  DoFakturyExit();
  const std::string braki = brakiKorekty(naglowek());
  if (braki.empty()) return true;
  return refuse("Faktura korygująca podaje numer i datę faktury korygowanej oraz podstawę "
                "korekty.\nUzupełnij: " +
                    braki + " ...",
                TytKorekty);
}

TFaktura_Edycja_Uwagi::TFaktura_Edycja_Uwagi(QWidget* parent)
    : ui::EditForm("Wprowadź uwagi do wystawianej faktury ( 3 x 70 znaków ) : ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakNaglowek;
  addPage("  Uwagi do faktury  ");
  // The captions and field names both come from the index: 1 gives "1." and UwagiFakt1. The limit
  // of 70 characters matches the form's title.
  for (int i = 1; i <= 3; ++i)
    addEdit(std::to_string(i) + ".", ds, "UwagiFakt" + std::to_string(i), 70)->setMinimumWidth(520);
  auto* szukaj = przycisk(this, "  &Szukaj", [this] { KlawSzukajClick(); });
  szukaj->setObjectName("KlawSzukaj");
  addRow("", szukaj);
}

// Opens the remark dictionary, lets the user pick an entry and copies it to the header. If the
// table cannot be opened, a message is shown and the invoice is untouched.
void TFaktura_Edycja_Uwagi::KlawSzukajClick() {
  db::Table& uwagi = BazyFaktura->bUwagi;
  // Must stay in scope until the end of the method, because the chosen remark is read from the
  // open table after the picker has returned.
  ui::TableGuard tabela({}, false);
  if (!tabela.open(uwagi, "Błąd otwarcia:  " + ui::tableFileName(uwagi) +
                              "   Powtórz  operację  za  chwilę  ...")) {
    ui::info(tabela.failureText());
    return;
  }
  TUwagiDoFaktury_Szukaj wybor(this);
  // Confirming an empty dictionary counts as no choice; without this test the copying would blank
  // the remarks.
  if (wybor.showModal() != ui::mrOk || uwagi.isEmpty()) return;
  db::Table& n = naglowek();
  if (n.state() == db::DataSetState::Browse) n.edit();
  for (int i = 1; i <= 3; ++i) {
    const std::string pole = "UwagiFakt" + std::to_string(i);
    n.fieldByName(pole).setAsString(uwagi.fieldByName(pole).asString());
  }
}
