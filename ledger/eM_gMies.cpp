#include "ledger/eM_gMies.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/eM_eMies.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/numer_systemowy.h"
#include "ledger/rozrachunek_dokumentu.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& miesiac() {
  return BazyKsiega->bMiesiac;
}

const char* kProblemZDopisaniem = "Problem z dopisaniem dokumentu !   Sprawdź ...";

// Columns 15..22 take their titles from the rate labels of the period.
constexpr int kPierwszaKolumnaStawek = 14;

std::vector<ui::GridColumn> kolumny() {
  return {{"REJESTR_KP", " "},
          {"SYSTEM_KPR", "nr księgi"},
          {"REJESTR_SZ", " "},
          {"REJESTR_TN", "  "},
          {"TYPOPISVAT", " "},
          {"STATUSDOKU", "status"},
          {"KSIEGOWANO", "D.księgowania"},
          {"NR_FAKTURY", "Numer dokumentu"},
          {"KWOTA_BRUT", "Kwota brutto"},
          {"ZDARZENIE", "Zdarzenie "},
          {"KONTRAHENT", "Nazwa kontrahenta"},
          {"WYSTAWIONO", "D.wystawienia"},
          {"SPRZEDANO", "D.sprzedaży"},
          {"NR_WLASNY", "Nr własny"},
          {"KWOTA_N22", "Kwota 22%"},
          {"KWOTA_V22", "Vat 22%"},
          {"KWOTA_N7", "Kwota 7%"},
          {"KWOTA_V7", "Vat 7%"},
          {"KWOTA_N12", "Kwota 3%"},
          {"KWOTA_V12", "Vat 3%"},
          {"KWOTA_N2", "Kwota "},
          {"KWOTA_V2", "Vat "},
          {"KWOTA_N0K", "Kwota  0%Kraj"},
          {"KWOTA_N0E", "Kwota  0%Export"},
          {"KWOTA_NZW", "Kwota zwolniona"},
          {"KWOTA_NBR", "Nie podlega Vat"},
          {"KWOTA_NETT", "Suma NETTO"},
          {"KWOTA_VATT", "Suma VAT"},
          {"UWAGI", "Uwagi"},
          {"PRZYCHOD1", "Sprzedaż"},
          {"PRZYCHOD2", "Inne przychody"},
          {"ZAKUP1", "Zakup towarów"},
          {"ZAKUP2", "Koszt zakupu"},
          {"WYDATKI1", "Reprezentacja"},
          {"WYDATKI2", "Wynagrodzenia"},
          {"WYDATKI3", "Inne wydatki"},
          {"WYDATKI4", "Inne wydatki"},
          {"ADRES", "Adres"},
          {"NRNIP", "Nr NIP"},
          {"TYPREJESTR", "Analiza"},
          {"DATAKOR_PD", "Korekta PD"},
          {"DATAKORVAT", "Korekta VAT"}};
}

// The darker copy of a panel, 6 pixels to the right and down.
void cien(QWidget* panel) {
  auto* efekt = new QGraphicsDropShadowEffect(panel);
  efekt->setBlurRadius(0);
  efekt->setOffset(6, 6);
  efekt->setColor(QColor(70, 70, 100));
  panel->setGraphicsEffect(efekt);
}

}  // namespace

TBazaMiesiac_Tabela::Ustawienia TBazaMiesiac_Tabela::czytajUstawienia() {
  Ustawienia u;
  ui::TableGuard konfig({{&BazyKsiega->bKonfig}});
  if (!konfig) return u;
  const StanProgramu& s = MKsiega();
  u.pamietajDate = BazyKsiega->bKonfig.fieldByName("USTAW_DATE").asString() == "P";
  u.symbole = stawkiOkresu(BazyKsiega->bKonfig, s.rokRoboczy, s.miesiacRoboczy).symbole;
  return u;
}

ui::GridFormDescription TBazaMiesiac_Tabela::opis(const Ustawienia& u) {
  ui::GridFormDescription d;
  d.caption = "Tabela wprowadzania . . .";
  d.source = &BazyKsiega->dsMiesiac;
  d.columns = kolumny();
  if (!u.symbole[0].empty() || !u.symbole[1].empty())
    for (int slot = 0; slot < 4; ++slot) {
      d.columns[kPierwszaKolumnaStawek + 2 * slot].title = "Kwota " + u.symbole[slot];
      d.columns[kPierwszaKolumnaStawek + 2 * slot + 1].title = "Vat " + u.symbole[slot];
    }
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = [](const std::string& szukany, const std::string& tekst) {
    return zawieraTekst(szukany, tekst);
  };
  return d;
}

TBazaMiesiac_Tabela::TBazaMiesiac_Tabela(QWidget* parent)
    : TBazaMiesiac_Tabela(czytajUstawienia(), parent) {}

TBazaMiesiac_Tabela::TBazaMiesiac_Tabela(const Ustawienia& u, QWidget* parent)
    : ui::GridForm(opis(u), parent) {
  podpowiadanaDataKsiegowania = MKsiega().dataPodpowiadana.toString();
  pamietajDateKsiegowania = u.pamietajDate;
  TabelaDokument = grid();
  TabelaDokument->setObjectName("TabelaDokument");
  wzor = &pattern();
  cien(TabelaDokument);
  addCommand("KlawDruk", "wydruk dow.wewnętrznego", ui::icons::kPrint, [this] { KlawDrukClick(); });
  addCommand(
      "KlawPokaz", "- Pokaż", ui::icons::kView, [this] { KlawPokazClick(); }, Qt::Key_F3);
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand("KlawPowtorz", "Powtórz", "edit-copy", [this] { KlawPowtorzClick(); });
  addExitCommand();
  // The panel's right edge stands 18 pixels from the form's, with room for its shadow.
  auto* oprawa = new QWidget(this);
  auto* rozklad = new QHBoxLayout(oprawa);
  rozklad->setContentsMargins(0, 0, 7, 6);
  rozklad->addWidget(panelInformacji());
  setDetailPanel(oprawa);
  for (int slot = 0; slot < 8; ++slot)
    if (!u.symbole[slot].empty()) EtykietyStawek[slot]->setText(qs(u.symbole[slot] + " "));
}

TBazaMiesiac_Tabela::~TBazaMiesiac_Tabela() = default;

QWidget* TBazaMiesiac_Tabela::panelInformacji() {
  PanelInformacji = new QFrame(this);
  PanelInformacji->setObjectName("PanelInformacji");
  PanelInformacji->setFixedWidth(360);
  PanelInformacji->setFrameShape(QFrame::Panel);
  PanelInformacji->setFrameShadow(QFrame::Raised);
  PanelInformacji->setAutoFillBackground(true);
  PanelInformacji->setStyleSheet("QFrame#PanelInformacji { background-color: #e8ecf4; }");
  cien(PanelInformacji);
  auto* s = new QGridLayout(PanelInformacji);
  db::DataSource* ds = &BazyKsiega->dsMiesiac;
  int wiersz = 0;
  const auto wartosc = [&](const char* pole, bool zWyroznieniem = false) {
    auto* l = new ui::DBLabel(PanelInformacji);
    l->bind(ds, pole);
    if (zWyroznieniem) l->setStyleSheet("font-weight: bold;");
    return l;
  };
  const auto opis = [&](const std::string& tekst) {
    auto* l = new QLabel(qs(tekst), PanelInformacji);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  for (const char* pole : {"KONTRAHENT", "ADRES", "NRNIP"}) {
    auto* l = wartosc(pole, std::string(pole) == "KONTRAHENT");
    l->setWordWrap(true);
    s->addWidget(l, wiersz++, 0, 1, 3);
  }
  const auto linia = [&](const std::string& tekst, const char* pole) {
    s->addWidget(opis(tekst), wiersz, 0);
    auto* l = wartosc(pole);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s->addWidget(l, wiersz++, 1);
  };
  linia("Data księgowania ", "KSIEGOWANO");
  linia("Numer dokumentu ", "NR_FAKTURY");
  s->addWidget(wartosc("ZDARZENIE"), wiersz++, 0, 1, 3);
  linia("Data wystawienia ", "WYSTAWIONO");
  linia("Data sprzedaży ", "SPRZEDANO");
  for (int slot = 0; slot < 8; ++slot) {
    EtykietyStawek[slot] = opis("");
    s->addWidget(EtykietyStawek[slot], wiersz, 0);
    auto* netto = wartosc(kPolaVat[slot < 4 ? slot * 2 : slot + 4]);
    netto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s->addWidget(netto, wiersz, 1);
    if (slot < 4) {
      auto* vat = wartosc(kPolaVat[slot * 2 + 1]);
      vat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      s->addWidget(vat, wiersz, 2);
    }
    ++wiersz;
  }
  linia(" Netto ", "KWOTA_NETT");
  linia(" Vat ", "KWOTA_VATT");
  linia(" Kwota brutto ", "KWOTA_BRUT");
  linia("Sprzedaż towarów i usług ", "PRZYCHOD1");
  linia("Pozostałe przychody ", "PRZYCHOD2");
  linia("Zakup towarów ", "ZAKUP1");
  linia("Koszt uboczny zakupu ", "ZAKUP2");
  linia("Wydatki na reklamę ", "WYDATKI1");
  linia("Wynagrodzenia ", "WYDATKI2");
  linia("Pozostałe wydatki ", "WYDATKI3");
  linia("", "WYDATKI5");
  s->setRowStretch(wiersz, 1);
  return PanelInformacji;
}

void TBazaMiesiac_Tabela::formActivate() {
  const StanProgramu& s = MKsiega();
  setCaption(
      " ::..  Tabela wprowadzania dokumentów do \" Rejestrów VAT \" i \" Księgi przychodów \"  "
      "..::           " +
      nazwaMiesiaca(2, static_cast<int>(core::strToIntDef(s.miesiacRoboczy, 0)), s.rokRoboczy));
  TabelaDokument->setFocus();
  if (miesiac().active()) miesiac().last();
}

void TBazaMiesiac_Tabela::poPoleceniu() {
  if (miesiac().active()) miesiac().refresh();
  wzor->clearSearch();
  TabelaDokument->setFocus();
}

bool TBazaMiesiac_Tabela::otworzTabeleEdytora(ui::TableGuard& t) {
  TBazyKsiega& k = *BazyKsiega;
  return t.open(
             k.bKonfig,
             "Baza danych (z konfiguracją Systemu) jest niedostępna !    Powtórz za chwilę  ...") &&
         t.open(k.bDokument,
                "Baza danych (z tabelą nazw dokumentów) jest niedostępna !    Powtórz za chwilę  "
                "...") &&
         t.open(k.bRejestr,
                "Baza danych (z tabelą nazw Rejestrów) jest niedostępna !    Powtórz za chwilę  "
                "...") &&
         t.open(
             k.bPomocVat,
             "Baza danych (z tabelą do rozliczenia Vat) jest niedostępna !    Powtórz za chwilę  "
             "...") &&
         t.open(
             k.bZdarzenia,
             "Baza danych (z podpowiedzią zdarzeń gospodarczych) jest niedostępna!    Powtórz za "
             "chwilę  ...") &&
         t.open(k.bKontrahent,
                "Baza danych (z informacjami o kontrahentach) jest niedostępna !    Powtórz za "
                "chwilę  ...");
}

std::unique_ptr<ui::Form> TBazaMiesiac_Tabela::utworzWyborZdarzen() {
  return std::make_unique<TSzukaj_ZdarzenGospodarczych>(this);
}

void TBazaMiesiac_Tabela::obliczRekordMiesiac(int tryb) {
  switch (tryb) {
    case 0:
      roznicaSumMiesiaca.wyczysc();
      break;
    case 1:
      roznicaSumMiesiaca.odejmij(miesiac());
      break;
    case 2:
      roznicaSumMiesiaca.dodaj(miesiac());
      break;
    case 3:
      try {
        roznicaSumMiesiaca.zapisz(BazyKsiega->bRok);
        BazyKsiega->bRok.flush();
      } catch (const std::exception&) {
        ui::showWriteFailed(BazyKsiega->bRok.tableName());
      }
      break;
    default:
      break;
  }
}

bool TBazaMiesiac_Tabela::zapiszRozrachunki(bool neutralizuj, std::string* blad) {
  db::Table& rozrachunki = BazyFaktura->bRozrachunki;
  const WynikRozrachunku w = ::zapiszRozrachunki(miesiac(), rozrachunki, BazyPlatnosci->bKasa,
                                                 BazyKsiega->bKontrahent, neutralizuj);
  const std::string komunikat = komunikatBleduRozrachunku(w, rozrachunki.tableName());
  if (blad)
    *blad = w.ok() ? std::string() : komunikat;
  else if (!komunikat.empty())
    ui::info(komunikat);
  return w.ok();
}

void TBazaMiesiac_Tabela::KlawNowyClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  auto wybor = utworzWyborZdarzen();
  TBazaMiesiac_Edycja edytor(this);
  db::Table& m = miesiac();
  for (;;) {
    try {
      m.append();
      if (podpowiadanaDataKsiegowania.size() == 10)
        m.fieldByName("KSIEGOWANO").setAsString(podpowiadanaDataKsiegowania);
    } catch (const std::exception&) {
      if (m.state() != db::DataSetState::Browse) m.cancel();
      ui::info(kProblemZDopisaniem);
      break;
    }
    obliczRekordMiesiac(0);
    const int wynik = edytor.showModal();
    if (wynik != ui::mrOk && wynik != ui::mrRetry) {
      m.cancel();
      break;
    }
    try {
      m.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(BazyKsiega->bKonfig));
      m.post();
      m.flush();
    } catch (const std::overflow_error& e) {
      m.cancel();
      ui::info(e.what());
      break;
    } catch (const std::exception&) {
      if (m.state() != db::DataSetState::Browse) m.cancel();
      ui::showWriteFailed(m.tableName());
      break;
    }
    obliczRekordMiesiac(2);
    obliczRekordMiesiac(3);
    const std::string data = m.fieldByName("KSIEGOWANO").asString();
    if (pamietajDateKsiegowania && core::length(data) == 10) podpowiadanaDataKsiegowania = data;
    if (m.fieldByName("PLATNOSC_T").asString() == "P") zapiszRozrachunki();
    if (wynik == ui::mrOk) break;
  }
  poPoleceniu();
}

void TBazaMiesiac_Tabela::KlawPoprawClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  auto wybor = utworzWyborZdarzen();
  TBazaMiesiac_Edycja edytor(this);
  db::Table& m = miesiac();
  obliczRekordMiesiac(0);
  obliczRekordMiesiac(1);
  try {
    m.edit();
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (edytor.showModal() == ui::mrOk) {
    try {
      m.post();
      m.flush();
    } catch (const std::exception&) {
      if (m.state() != db::DataSetState::Browse) m.cancel();
      ui::showWriteFailed(m.tableName());
      poPoleceniu();
      return;
    }
    obliczRekordMiesiac(2);
    obliczRekordMiesiac(3);
    zapiszRozrachunki();
  } else {
    m.cancel();
  }
  poPoleceniu();
}

void TBazaMiesiac_Tabela::KlawPokazClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  TBazaMiesiac_Edycja edytor(this);
  edytor.tylkoDoPodgladu();
  edytor.showModal();
  wzor->clearSearch();
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Tabela::KlawUsunClick() {
  ActivationHold wstrzymanie(*this);
  db::Table& m = miesiac();
  const std::string numer = m.fieldByName("NR_FAKTURY").asString();
  if (!wzor->confirmDelete("Czy usunąć dokument numer \"" + numer + "\" ?", ui::mrYes)) return;
  obliczRekordMiesiac(0);
  obliczRekordMiesiac(1);
  // The open item goes first: a document whose item could not be neutralised stays, so no
  // item is left open at its full amount without its document.
  std::string blad;
  if (!zapiszRozrachunki(true, &blad)) {
    ui::info(blad + "\nDokument numer \"" + numer + "\" nie został usunięty !");
    TabelaDokument->setFocus();
    return;
  }
  try {
    m.remove();
  } catch (const db::Error& e) {
    ui::showError(e);
    TabelaDokument->setFocus();
    return;
  }
  m.refresh();
  obliczRekordMiesiac(3);
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Tabela::KlawPowtorzClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard konfig({}, true);
  if (!konfig.open(BazyKsiega->bKonfig,
                   "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za "
                   "chwilę  ..."))
    return;
  db::Table& m = miesiac();
  obliczRekordMiesiac(0);
  std::vector<std::pair<int, db::Value>> kopia;
  for (int i = 0; i < m.fieldCount(); ++i) {
    const std::string& nazwa = m.field(i).name();
    if (core::equalsIgnoreCase(nazwa, "SYSTEM_NR") || core::equalsIgnoreCase(nazwa, "SYSTEM_KPR") ||
        core::equalsIgnoreCase(nazwa, "PLATNOSC_T"))
      continue;
    kopia.emplace_back(i, m.field(i).asValue());
  }
  try {
    m.append();
    for (const auto& [i, wartosc] : kopia) m.field(i).setValue(wartosc);
    m.fieldByName("PLATNOSC_T").setAsString("_");
    m.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(BazyKsiega->bKonfig));
    m.post();
    m.flush();
  } catch (const std::exception&) {
    if (m.state() != db::DataSetState::Browse) m.cancel();
    ui::info(kProblemZDopisaniem);
    TabelaDokument->setFocus();
    return;
  }
  obliczRekordMiesiac(2);
  obliczRekordMiesiac(3);
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Tabela::KlawDrukClick() {
  ActivationHold wstrzymanie(*this);
  drukujDowodWewnetrzny();
}
