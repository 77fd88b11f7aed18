#include "invoicing/fF_kKonf.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "invoicing/formularze.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::DataSource* konfig() {
  return &BazyKsiega->dsKonfig;
}

}  // namespace

TKonfiguracja_WystawianiaFaktur_KpKw::TKonfiguracja_WystawianiaFaktur_KpKw(QWidget* parent)
    : ui::Form(parent) {
  setCaption(
      " Wprowadź podstawowe informacje niezbędne do prawidłowego wystawiania  dokumentów przez "
      "firmę : ");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  auto* glowny = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  glowny->addWidget(PageControl1);
  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  TabSheet3 = new QWidget;
  PageControl1->addTab(TabSheet1, ui::qs("  Nagłówek i stopka faktury  "));
  PageControl1->addTab(TabSheet2, ui::qs("  Konfiguracja parametrów faktury  "));
  PageControl1->addTab(TabSheet3, ui::qs("  Dokumenty kasowe KP, KW  "));

  const auto edycja = [this](QGridLayout* g, int r, int c, const std::string& pole, int max) {
    auto* e = new ui::DBEdit;
    e->bind(konfig(), pole);
    if (max > 0) e->setMaxLength(max);
    g->addWidget(e, r, c);
    kontrolki[pole] = e;
    return e;
  };
  const auto napis = [](QGridLayout* g, int r, int c, const std::string& t, int span = 1) {
    auto* l = new QLabel(ui::qs(t));
    l->setWordWrap(true);
    g->addWidget(l, r, c, 1, span);
  };

  auto* g1 = new QGridLayout(TabSheet1);
  napis(g1, 0, 0, "Nagłówek faktury :  nazwa, adres, nip  ( 6 x 40 znaków ).", 2);
  for (int i = 1; i <= 6; ++i) edycja(g1, i, 0, "NaFaktura" + std::to_string(i), 40);
  napis(g1, 7, 0, "Miejsce wystawienia faktury : ");
  edycja(g1, 7, 1, "NaFaktura7", 20);
  napis(g1, 8, 0, "Numer kolejny wystawianej faktury  ( pierwszy wolny ) : ");
  edycja(g1, 8, 1, "NrFaktury", 6);
  napis(g1, 9, 0, "Stały, dowolny opis numeru faktury  ( do 14 znaków ) : ");
  edycja(g1, 9, 1, "OpisNumeru", 14);
  napis(g1, 10, 0, "Domyślna liczba dni zwłoki w terminie płatności : ");
  edycja(g1, 10, 1, "DniZwloki", 2);
  napis(g1, 11, 0, "Imię i nazwisko osoby upoważnionej do wystawiania faktur VAT : ");
  edycja(g1, 11, 1, "Uprawniona", 25);
  napis(g1, 12, 0, "Stopka faktury ( 6 x 70 znaków ) : ", 2);
  for (int i = 1; i <= 3; ++i) edycja(g1, 12 + i, 0, "StFaktura" + std::to_string(i), 70);
  napis(g1, 16, 0, "Konfiguracja dla FAKTUR VAT wystawianych w walucie  :", 2);
  napis(g1, 17, 0, "- dzielnik waluty do złotówki np. 1, 10, 100  : ");
  edycja(g1, 17, 1, "DzieWaluty", 3);
  napis(g1, 18, 0,
        " - 3 znakowy symbol waluty  ( pole pozostaw puste dla faktur wystawianych w złotych ) : ");
  edycja(g1, 18, 1, "SymbWaluty", 3);

  auto* g2 = new QVBoxLayout(TabSheet2);
  const auto grupa = [&](const std::string& pole, const std::string& tytul,
                         std::vector<std::string> napisy, std::vector<std::string> wartosci) {
    auto* r = new ui::DBRadioGroup(tytul);
    r->setItems(napisy, wartosci, static_cast<int>(napisy.size()));
    r->bind(konfig(), pole);
    g2->addWidget(r);
    kontrolki[pole] = r;
  };
  grupa("Parametr_4",
        "  Wybierz,  czy na nowej, pustej fakturze mają być podpowiadane daty z poprzedniej "
        "faktury ?  ",
        {"  NIE", "  TAK"}, {"N", "T"});
  grupa("NettoBruto", "  Wybierz,  w jaki sposób firma wystawia Faktury Vat  ",
        {"  od netta ", "  od brutta, zgodnie z kasą fiskalną "}, {"N", "B"});
  grupa("DzienCzyMc",
        "  Zaznacz, w jaki sposób na Fakturze VAT ma być wydrukowana data sprzedaży  ",
        {"  dzień sprzedaży", "  miesiąc sprzedaży"}, {"D", "M"});
  std::vector<std::string> cyfry, wartosci;
  for (int i = 0; i <= 9; ++i) {
    cyfry.push_back("  " + std::to_string(i));
    wartosci.push_back(std::to_string(i));
  }
  grupa("Naglowek",
        "  Wybierz cyfrę,  w celu rozsunięcia w pionie nagłówka faktury  ( faktura zajmuje więcej "
        "miejsca na stronie )   ",
        cyfry, wartosci);
  grupa("Parametr_3",
        "  Zaznacz,  czy w trakcie rejestracji ma być sprawdzana zgodność daty wystawienia faktury "
        "z aktualnym miesiącem w \" Księdze \" ?  ",
        {"  TAK", "  NIE"}, {"T", "N"});
  grupa("Fak_Ksiega",
        "  Zaznacz,  czy w trakcie rejestracji wystawionej faktury,  dokument ma być wpisany do "
        "modułu  \" Księgi przychodów \"  ?  ",
        {"  TAK", "  NIE", "  PYTANIE"}, {"T", "N", "P"});
  grupa("Fak_Platno",
        "  Zaznacz,  czy w trakcie rejestracji wystawionej faktury,  dokument ma być wpisany do "
        "modułu  \" Płatności \"  ?  ",
        {"  TAK", "  NIE", "  PYTANIE"}, {"T", "N", "P"});

  auto* g3 = new QGridLayout(TabSheet3);
  napis(g3, 0, 0, "Numer kolejny wystawianego dowodu KP  ( pierwszy wolny ) :");
  edycja(g3, 0, 1, "KpDokument", 6);
  napis(g3, 1, 0, "Stały, dowolny opis numeru KP  ( max.14 znaków ) :");
  edycja(g3, 1, 1, "KpOpisNr", 14);
  napis(g3, 2, 0, "Numer kolejny wystawianego dowodu KW  ( pierwszy wolny ) :");
  edycja(g3, 2, 1, "KwDokument", 6);
  napis(g3, 3, 0, "Stały, dowolny opis numeru KW  ( max.14 znaków ) :");
  edycja(g3, 3, 1, "KwOpisNr", 14);
  g3->setRowStretch(4, 1);

  auto* rzad = new QHBoxLayout;
  rzad->addStretch();
  KlawZatwierdz = przycisk(this, "&Zatwierdź", [this] { KlawZatwierdzClick(); });
  KlawRezygnuj = przycisk(this, "&Rezygnuj", [this] { setModalResult(ui::mrCancel); });
  rzad->addWidget(KlawZatwierdz);
  rzad->addWidget(KlawRezygnuj);
  glowny->addLayout(rzad);
  pokazStrony(true);
}

void TKonfiguracja_WystawianiaFaktur_KpKw::pokazStrony(bool faktury) {
  PageControl1->setTabVisible(0, faktury);
  PageControl1->setTabVisible(1, faktury);
  PageControl1->setTabVisible(2, !faktury);
  PageControl1->setCurrentIndex(faktury ? 0 : 2);
}

void TKonfiguracja_WystawianiaFaktur_KpKw::formShow() {
  db::DataSet& k = *konfig()->dataSet;
  if (k.state() == db::DataSetState::Browse) k.edit();
  KlawZatwierdz->setFocus();
}

void TKonfiguracja_WystawianiaFaktur_KpKw::KlawZatwierdzClick() {
  if (const auto blad = sprawdzUstawieniaFaktur(*konfig()->dataSet)) {
    ui::info(blad->komunikat);
    if (QWidget* w = kontrolki[blad->kontrolka]) w->setFocus();
    return;
  }
  setModalResult(ui::mrOk);
}
