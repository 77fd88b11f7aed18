#include "invoicing/fM_gMaga.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazyFak.h"
#include "data/znaki.h"
#include "invoicing/fM_eMaga.h"
#include "invoicing/formularze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& magazyn() {
  return BazyFaktura->bMagazyn;
}
constexpr const char* kPolaCen[4] = {"CenaSprz0", "CenaSprz1", "CenaSprz2", "CenaZakupu"};
constexpr int kWynikiCen[4] = {ui::mrOk, ui::mrRetry, ui::mrYes, 8};

}  // namespace

TMagazyn_Tabela::TMagazyn_Tabela(QWidget* parent) : ui::Form(parent) {
  setCaption(" ::..  Tabela towarów w magazynie  ( lista usług )  ..::");
  setEscapeCloses(true);
  auto* glowny = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyFaktura->dsMagazyn);
  DBGrid1->setColumns({{"Towar", "Nazwa towaru lub usługi", 300},
                       {"Jednostka", "Jedn.", 50},
                       {"CenaZakupu", "Cena sprzedaży brutto", 110},
                       {"CenaSprz0", "Cena sprzedaży (1)", 110},
                       {"CenaSprz1", "Cena sprzedaży (2)", 110},
                       {"VatSymbol", "Vat", 40},
                       {"SWW_KU", "Symbol SWW", 100},
                       {"CenaSprz2", "Cena sprzedaży (3)", 110}});
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  glowny->addWidget(wzor->navigationBar());
  glowny->addWidget(DBGrid1, 1);
  wzor->addCommand(
      "KlawNowy", "&Nowy", "document-new", [this] { dodajTowar(this, false); }, 0, false);
  wzor->addCommand("KlawPopraw", "&Popraw", "document-edit", [this] { poprawTowar(this); });
  wzor->addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  wzor->addCommand(
      "KlawWyjscie", " Wyjście", "application-exit", [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  glowny->addWidget(wzor->commandBar());
  resize(1000, 600);
}

void TMagazyn_Tabela::KlawUsunClick() {
  db::Table& m = magazyn();
  if (m.isEmpty() || !wzor->confirmDelete("Czy usunąć bieżący rekord?", ui::mrNo)) return;
  try {
    m.remove();
    m.refresh();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  DBGrid1->setFocus();
}

TMagazyn_Szukaj::TMagazyn_Szukaj(QWidget* parent) : ui::Form(parent) {
  setCaption(" ");
  setEscapeCloses(true);
  auto* glowny = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyFaktura->dsMagazyn);
  DBGrid1->setColumns({{"Towar", "Nazwa towaru lub usługi", 330},
                       {"CenaSprz0", "Cena sprzedaży (1)", 110},
                       {"CenaSprz1", "Cena sprzedaży (2)", 110},
                       {"CenaSprz2", "Cena sprzedaży (3)", 110},
                       {"VatSymbol", "Vat", 40},
                       {"CenaZakupu", "Cena detaliczna", 110}});
  glowny->addWidget(DBGrid1, 1);
  auto* ceny = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    KlawCena[i] = przycisk(this, "", [this, i] {
      if (!magazyn().isEmpty()) setModalResult(kWynikiCen[i]);
    });
    ceny->addWidget(KlawCena[i]);
  }
  glowny->addLayout(ceny);
  glowny->addWidget(new QLabel(ui::qs(" Wprowadź początkowy fragment nazwy towaru:"), this));
  Szukaj = new QLineEdit(this);
  Szukaj->setMaxLength(20);
  glowny->addWidget(Szukaj);
  connect(Szukaj, &QLineEdit::textChanged, this,
          [this](const QString& t) { SzukajChange(ui::ss(t)); });
  auto* filtr = new QHBoxLayout;
  filtr->addWidget(new QLabel(ui::qs(" Wprowadź dowolny fragment nazwy towaru : "), this));
  Filtr = new QLineEdit(this);
  Filtr->setMaxLength(10);
  filtr->addWidget(Filtr);
  filtr->addWidget(przycisk(this, "  nowy &Filtr", [this] { KlawFiltrClick(); }));
  glowny->addLayout(filtr);
  auto* rzad = new QHBoxLayout;
  rzad->addWidget(przycisk(this, " Nowy", [this] {
    magazyn().setFiltered(false);
    dodajTowar(this, true);
    odswiezCeny();
    DBGrid1->setFocus();
  }));
  rzad->addWidget(przycisk(this, " Popraw", [this] {
    poprawTowar(this);
    odswiezCeny();
    DBGrid1->setFocus();
  }));
  rzad->addStretch();
  rzad->addWidget(przycisk(this, " Rezygnuj", [this] { setModalResult(ui::mrCancel); }));
  glowny->addLayout(rzad);
  addKey(Qt::Key_Return, [this] {
    if (Szukaj->hasFocus())
      DBGrid1->setFocus();
    else if (Filtr->hasFocus())
      KlawFiltrClick();
    else
      wybierz();
  });
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { wybierz(); });
  connect(&DBGrid1->gridModel(), &ui::DataSetModel::cursorMoved, this, [this] { odswiezCeny(); });
  resize(1000, 600);
}

void TMagazyn_Szukaj::formShow() {
  const bool brutto = Tag == 1;
  for (int i = 0; i < 3; ++i) KlawCena[i]->setEnabled(!brutto);
  KlawCena[3]->setEnabled(brutto);
  magazyn().setFiltered(false);
  Szukaj->clear();
  odswiezCeny();
  Szukaj->setFocus();
}

void TMagazyn_Szukaj::odswiezCeny() {
  db::Table& m = magazyn();
  const bool pusty = !m.active() || m.isEmpty();
  for (int i = 0; i < 4; ++i)
    KlawCena[i]->setText(ui::qs(
        pusty ? std::string{}
              : core::formatFloat("### ### ##0.00", m.fieldByName(kPolaCen[i]).asCurrency())));
}

void TMagazyn_Szukaj::wybierz() {
  if (magazyn().isEmpty()) return;
  setModalResult(KlawCena[3]->isEnabled() ? 8 : ui::mrOk);
}

void TMagazyn_Szukaj::SzukajChange(const std::string& tekst) {
  db::Table& m = magazyn();
  if (!tekst.empty() && !m.isEmpty()) {
    const std::string szukany = core::upper(tekst);
    const db::Bookmark b = m.bookmark();
    m.disableControls();
    bool jest = false;
    for (m.first(); !m.eof(); m.next())
      if (core::left(m.fieldByName("IndexTowar").asString(), core::length(szukany)) == szukany) {
        jest = true;
        break;
      }
    if (!jest && b != 0) m.gotoBookmark(b);
    m.enableControls();
  }
  odswiezCeny();
}

void TMagazyn_Szukaj::KlawFiltrClick() {
  db::Table& m = magazyn();
  const std::string tekst = ui::ss(Filtr->text());
  if (tekst.empty()) {
    Filtr->setFocus();
    return;
  }
  m.setFiltered(false);
  m.disableControls();
  try {
    for (m.first(); !m.eof(); m.next()) {
      m.edit();
      m.fieldByName("ZnakPomoc")
          .setAsString(zawieraTekst(tekst, m.fieldByName("Towar").asString()) ? "?" : " ");
      m.post();
    }
  } catch (const db::Error& e) {
    if (m.state() != db::DataSetState::Browse) m.cancel();
    m.enableControls();
    ui::showError(e);
    return;
  }
  m.setFilter("ZNAKPOMOC='?'");
  m.setFiltered(true);
  m.first();
  m.enableControls();
  Filtr->clear();
  odswiezCeny();
  DBGrid1->setFocus();
}
