#include "income_tax/d11_gPit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "data/znaki.h"
#include "income_tax/d11_dPit.h"
#include "income_tax/d11_dZes.h"
#include "income_tax/d11_ePit.h"
#include "income_tax/d40_dPit.h"
#include "income_tax/d40_ePit.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/plik_pit11.h"
#include "income_tax/siatka_pit.h"
#include "income_tax/tabela_pit11.h"
#include "kits/formularz_urzedowy.h"
#include "kits/kartoteki_formularze.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

db::Table& tabela() {
  return BazyLista->bDekPit11;
}

std::string poleD11GPit(const char* nazwa) {
  return core::trim(tabela().fieldByName(nazwa).asString());
}

ui::GridFormDescription opisD11GPit() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Tabela z  INFORMACJĄ O DOCHODACH   PIT - 11   oraz  FORMULARZEM   PIT - 40  do "
      "rocznego obliczenia podatku  ..::";
  d.source = &BazyLista->dsDekPit11;
  d.columns = {{"ZnakPomoc", " ", 20},
               {"SymbolDruk", "Symbol", 55},
               {"Od_DataPit", "Od dnia ", 80},
               {"Do_DataPit", "Do dnia", 80},
               {"Nazwisko", "Podatnik", 150},
               {"PierwszeIm", "Imię podatnika", 100},
               {"BiorcPESEL", "PESEL podatnika", 95},
               {"DawcaNIP", "NIP płatnika", 100},
               {"C01_Przych", "Przychód - praca", 100},
               {"C01_Koszty", "Koszty - praca", 90},
               {"C01_Zalicz", "Zaliczka - praca", 90}};
  d.searchCaption = " Podatnik :";
  d.searchFields = {"Nazwisko"};
  d.searchLength = 10;
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc);
  };
  return d;
}

ui::EditFlow przeplywD11GPit(bool pit40, int tryb) {
  ui::EditFlow f;
  f.makeForm = [pit40]() -> std::unique_ptr<ui::Form> {
    if (pit40) return std::make_unique<TEdycja_DeklaracjiPit40>();
    return std::make_unique<TEdycja_DeklaracjiPit11>();
  };
  f.presetResult = tryb;
  f.formStartsRow = true;
  f.formFailureText = pit40 ? "Błąd w przygotowaniu deklaracji \"PIT-40\""
                            : "Błąd w przygotowaniu deklaracji \"PIT-11\"";
  return f;
}

std::string katalogFirmy() {
  return tabela().folder();
}

std::string firmaDruk() {
  db::Table& k = BazyKsiega->bKonfig;
  if (k.active() && !k.isEmpty()) return core::trim(k.fieldByName("FirmaDruk").asString());
  return {};
}

}  // namespace

TTabela_DeklaracjaPit11Pit40::TTabela_DeklaracjaPit11Pit40(QWidget* parent)
    : ui::GridForm(opisD11GPit(), parent) {
  setObjectName("TTabela_DeklaracjaPit11Pit40");
  db::DataSource* ds = &BazyLista->dsDekPit11;

  auto* boczny = new QWidget(this);
  QVBoxLayout* uklad = ukladBoczny(boczny);
  PanelSzczegolow panel(boczny);
  panel.dodaj(" Deklaracja  ", ds, {{"SymbolDruk", "LpMiesiac", "LpRok"}, {"D_Nazwa1"}});
  panel.dodaj(" Podatnik ", ds,
              {{"Nazwisko", "PierwszeIm"},
               {"BiorKodPoc", "BiorMiejsc"},
               {"BiorcUlica", "BiorNrDomu", "BiorcLokal"}});
  panel.zakoncz();
  uklad->addWidget(panel.widget());

  auto grupa = [&](const char* tytul) {
    auto* g = new QGroupBox(ui::qs(tytul), boczny);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(2);
    uklad->addWidget(g);
    return l;
  };
  QVBoxLayout* druk = grupa(" Wydruk formularza ");
  klawPit = przyciskPit(boczny, "klawPit", " Pojedyncza pozycja zaznaczona w tabeli ",
                        ui::icons::kPrint, [this] { klawPitClick(); });
  druk->addWidget(klawPit);
  auto* strony = new QWidget(boczny);
  auto* ls = new QHBoxLayout(strony);
  ls->setContentsMargins(0, 0, 0, 0);
  DrukPit11_1 = przyciskPit(strony, "DrukPit11_1", "PIT - str.1", ui::icons::kPrint,
                            [this] { DrukPit11_12Click(1); });
  DrukPit11_2 = przyciskPit(strony, "DrukPit11_2", "PIT - str.2", ui::icons::kPrint,
                            [this] { DrukPit11_12Click(2); });
  DrukPit11_3 = przyciskPit(strony, "DrukPit11_3", "PIT - str.3", ui::icons::kPrint,
                            [this] { DrukPit11_12Click(3); });
  for (QPushButton* b : {DrukPit11_1, DrukPit11_2, DrukPit11_3}) ls->addWidget(b);
  druk->addWidget(new QLabel(ui::qs("Zaznaczone informacje PIT-11 :"), boczny));
  druk->addWidget(strony);
  DrukPit11_12 = przyciskPit(boczny, "DrukPit11_12", "PIT-11  ( trzy strony )", ui::icons::kPrint,
                             [this] { DrukPit11_12Click(0); });
  druk->addWidget(DrukPit11_12);
  auto* kopie = new QWidget(boczny);
  auto* lk = new QHBoxLayout(kopie);
  lk->setContentsMargins(0, 0, 0, 0);
  lk->addWidget(new QLabel(ui::qs("Liczba kopii ( bez podglądu na ekranie ) :"), kopie));
  Edit1 = new QLineEdit(QStringLiteral("1"), kopie);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(1);
  Edit1->setFixedWidth(30);
  lk->addWidget(Edit1);
  lk->addStretch(1);
  druk->addWidget(kopie);

  QVBoxLayout* xml = grupa(" E-Deklaracje  ( pliki XML ) ");
  klawEPit11 = przyciskPit(boczny, "klawEPit11", " PIT-11 (23)", ui::icons::kNew,
                           [this] { klawEPit11Click(false); });
  DrukPit11_12petla = przyciskPit(boczny, "DrukPit11_12petla", "PIT-11   ( pojedyncze pliki XML ) ",
                                  ui::icons::kNew, [this] { klawEPit11Click(true); });
  klawEPit11Z_21 = przyciskPit(boczny, "klawEPit11Z_21", "PIT-11Z   zbiorczy XML", ui::icons::kNew,
                               [this] { klawEPit11Z_21Click(); });
  klawEPit11Z_21->setToolTip(
      ui::qs("  INFORMACJA  ZBIORCZA PIT - 11  w postaci pliku XML  ( "
             "konieczny zewnętrzny program )  "));
  klawEPit11Z_21->setVisible(false);
  klawEPit40 = przyciskPit(boczny, "klawEPit40", " PIT-40 (22)", ui::icons::kNew,
                           [this] { klawEPit40Click(); });
  for (QPushButton* b : {klawEPit11, DrukPit11_12petla, klawEPit11Z_21, klawEPit40})
    xml->addWidget(b);
  Edit2 = poleFolderuXml(boczny, xml, true);
  wczytajFolderXml(Edit2);
  uklad->addStretch(1);
  boczny->setFixedWidth(300);
  setDetailPanel(boczny);

  KlawNowyPit11 = addCommand(
      "KlawNowyPit11", "Nowy Pit-11", ui::icons::kNew, [this] { KlawNowyPit11Click(); }, 0, false);
  KlawNowyPit40 = addCommand(
      "KlawNowyPit40", "Nowy Pit-40", ui::icons::kNew, [this] { KlawNowyPit40Click(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  KlawZaznacz =
      addCommand("KlawZaznacz", "Zaznacz", ui::icons::kEdit, [this] { KlawZaznaczClick(true); });
  KlawOdznacz =
      addCommand("KlawOdznacz", "Odznacz", ui::icons::kEdit, [this] { KlawZaznaczClick(false); });
  KlawPojedynczo = addCommand("KlawPojedynczo", "Zaznacz / & Odznacz ", ui::icons::kEdit,
                              [this] { KlawPojedynczoClick(); });
  KlawDruk = addCommand("KlawDruk", " wy&Druk zestawienia", ui::icons::kPrint,
                        [this] { KlawDrukClick(); });
  KlawExit = addExitCommand();
  tabela().last();
}

void TTabela_DeklaracjaPit11Pit40::trybRoku() {
  KlawNowyPit11->setVisible(false);
  KlawNowyPit40->setVisible(false);
  KlawUsun->setVisible(false);
  klawEPit11Z_21->setVisible(true);
}

void TTabela_DeklaracjaPit11Pit40::edytuj(bool pit40, int tryb) {
  if (tryb == ui::mrYes)
    runNew(przeplywD11GPit(pit40, tryb));
  else
    runEdit(przeplywD11GPit(pit40, tryb));
  tabela().refresh();
}

void TTabela_DeklaracjaPit11Pit40::KlawNowyPit11Click() {
  const std::string rok = MKsiega().okresRoboczy.yearText();
  MKsiega().parametrOkna = okresPit11(rok);
  if (istniejeInformacjaRoku(tabela(), rok)) {
    ui::info(kPit11Istnieje);
    grid()->setFocus();
    return;
  }
  edytuj(false, ui::mrYes);
}

void TTabela_DeklaracjaPit11Pit40::KlawNowyPit40Click() {
  if (istniejeDeklaracjaRoku(tabela(), MKsiega().okresRoboczy.yearText())) {
    ui::info(kPit40Istnieje);
    grid()->setFocus();
    return;
  }
  edytuj(true, ui::mrYes);
}

void TTabela_DeklaracjaPit11Pit40::KlawPoprawClick() {
  if (tabela().isEmpty()) return;
  const std::string s = poleD11GPit("SymbolDruk");
  if (s == kSymbolPit11 || s == kSymbolPit40) edytuj(s == kSymbolPit40, ui::mrNo);
}

void TTabela_DeklaracjaPit11Pit40::KlawUsunClick() {
  if (tabela().isEmpty()) return;
  runDelete("Czy usunąć INFORMACJĘ od  \"" + poleD11GPit("Nazwisko") + "\" ?", ui::mrYes);
}

void TTabela_DeklaracjaPit11Pit40::KlawZaznaczClick(bool zaznacz) {
  oznaczWszystkiePit11(tabela(), zaznacz ? "#" : " ");
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::KlawPojedynczoClick() {
  przelaczZnakPit11(tabela());
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::KlawDrukClick() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  ui::TableGuard konfig(
      {{&BazyKsiega->bKonfig, "Błąd otwarcia:  " + ui::tableFileName(BazyKsiega->bKonfig)}});
  if (!konfig) return;
  const db::Bookmark b = t.bookmark();
  try {
    TWydrukDekPit11_Zestawienie w(t, firmaDruk(), MKsiega().okresRoboczy.yearText());
    rep::UserPrintSettings u = ustawieniaWydruku(MKsiega());
    rep::printAsSettings(w.QuickRep1, u, "Błąd w przygotowaniu wydruku zestawienia!", this,
                         urzadzeniaWydruku());
    zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu wydruku zestawienia!");
  }
  t.gotoBookmark(b);
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::klawPitClick() {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  ui::TableGuard konfig(
      {{&BazyKsiega->bKonfig, "Błąd otwarcia:  konfiguracją systemu!    Powtórz za chwilę ..."}});
  if (!konfig) return;
  const std::string s = poleD11GPit("SymbolDruk");
  const std::string blad = "Błąd wydruku:  \"" + s + "\"";
  DrukWiersza druk;
  if (s == kSymbolPit40)
    druk = drukiem<TDeklaracja_PIT40_WydrukPoltaxStr123>();
  else if (s == kSymbolPit11)
    druk = drukiem<TDeklaracja_PIT11_WydrukPoltaxStr123>();
  drukujWierszPit(this, t, UstawieniaDruku::Urzedowe, blad, druk);
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::DrukPit11_12Click(int tag) {
  db::Table& t = tabela();
  if (t.isEmpty()) return;
  ui::TableGuard konfig({{&BazyKsiega->bKonfig,
                          "Baza danych z konfiguracją jest niedostępna!  Powtórz za chwilę ..."}});
  if (!konfig) return;
  const std::string blad = "Błąd wydruku:  \"PIT-11\"";
  for (t.first(); !t.eof(); t.next()) {
    if (poleD11GPit("ZnakPomoc") != "#" || poleD11GPit("SymbolDruk") != kSymbolPit11) continue;
    bool wydrukowano = false;
    try {
      const int kopie = std::stoi(Edit1->text().toStdString());
      WierszDeklaracji d;
      d.wczytaj(t);
      TDeklaracja_PIT11_WydrukPoltaxStr123 w(d);
      rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
      u.preview = false;
      u.duplex = tag == 0 && MKsiega().wydrukDwustronny;
      w.QuickRep1.title = tag == 0 ? "PIT-11" : "PIT-11 str." + std::to_string(tag);
      w.QuickRep1.printer.fromPage = tag == 0 ? 1 : tag;
      w.QuickRep1.printer.toPage = tag == 0 ? 3 : tag;
      wydrukowano = true;
      for (int i = 0; i < kopie && wydrukowano; ++i)
        wydrukowano = rep::printAsSettings(w.QuickRep1, u, blad, this, urzadzeniaWydruku());
    } catch (const std::exception&) {
      ui::info(blad);
      wydrukowano = false;
    }
    if (wydrukowano && (tag == 0 || tag == 3)) ustawZnakPit11(t, "w");
  }
  t.first();
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::pokazWyniki(const std::vector<std::string>& komunikaty) {
  for (const std::string& k : komunikaty) ui::info(k);
  tabela().refresh();
  grid()->setFocus();
}

void TTabela_DeklaracjaPit11Pit40::klawEPit11Click(bool zaznaczone) {
  if (!ui::askYes(pytaniePlikuPit(DeklaracjaPit::Pit11), ui::mrNo)) return;
  pokazWyniki(zapiszPlikiPit11(tabela(), zaznaczone, Edit2->text().toStdString(), katalogFirmy())
                  .komunikaty);
}

void TTabela_DeklaracjaPit11Pit40::klawEPit11Z_21Click() {
  if (!ui::askYes(pytaniePlikuPit(DeklaracjaPit::Pit11Z), ui::mrNo)) return;
  pokazWyniki(zapiszPlikPit11Z(tabela(), BazyKsiega->bPodatnik, BazyLista->bDawca, katalogFirmy())
                  .komunikaty);
}

void TTabela_DeklaracjaPit11Pit40::klawEPit40Click() {
  if (tabela().isEmpty() || poleD11GPit("SymbolDruk") != kSymbolPit40) return;
  if (!ui::askYes(pytaniePlikuPit(DeklaracjaPit::Pit40), ui::mrNo)) return;
  pokazWyniki(zapiszPlikPit40(tabela(), Edit2->text().toStdString(), katalogFirmy()).komunikaty);
}
