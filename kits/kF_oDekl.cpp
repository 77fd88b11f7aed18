#include "kits/kF_oDekl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "data/GBazy.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

namespace {

db::DataSource* zrodlo() {
  return &BazyKsiega->dsKonfigDruki;
}

}  // namespace

bool marginesPoprawny(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  if (t.empty() || t.size() > 3) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return std::stoi(t) <= 255;
}

TKonfiguracja_DeklaracjiPodatkowych_Przelewow::TKonfiguracja_DeklaracjiPodatkowych_Przelewow(
    QWidget* parent)
    : ui::EditForm(" Wprowadź wartości marginesów przy drukowaniu na oryginalnych drukach :",
                   parent) {
  addNote(
      " W celu  nadruku  informacji  na  oryginalnych  drukach,  należy  prawidłowo  wprowadzić  "
      "wartości lewego  oraz górnego marginesu.");
  addNote(
      " Uwaga!       Wartości marginesów  należy wprowadzać  w pixelach   ( 10 pixeli = 2,65 mm "
      ")  lub  ( 1 mm = 3,78 pixeli ).");

  TabSheet1 = addPage("  Deklaracja   VAT-7,  VAT-7K  ");
  addWide(blok("DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG  VAT-7, VAT-7K ", "", {"V71", "V72"}));
  znacznik(
      " Zaznacz,  jeżeli wydruk deklaracji  VAT-7  ma zostać wykonany na czystej kartce A4,  "
      "odznacz,  jeżeli na oryginalnym druku z Urzędu Skarbowego.",
      "KARTAVAT7", "K", "D");
  addNote(
      " UWAGA !    Jeżeli w okresie rozliczeniowym nie ma sprzedaży uprawniającej do odliczenia "
      "podatku Vat,  praca programu zależy od poniższych ustawień : ");
  znacznik(
      " zaznacz,  gdy p.Vat naliczony nie ma być pokazywany na deklaracji Vat-7,  odznacz,  gdy "
      "p.Vat naliczony ma być pokazany na deklaracji Vat-7.",
      "JAKLICZYC7", "Z", "L");
  addWide(blok("INFORMACJA  VAT-UE ", "", {"UE1", "UE2"}));
  znacznik(
      " Zaznacz,  jeżeli wydruk deklaracji  VAT-UE  ma zostać wykonany na czystej kartce A4,  "
      "odznacz,  jeżeli na oryginalnym druku z Urzędu Skarbowego.",
      "KARTAPITUE", "K", "D");

  TabSheet2 = addPage("  Deklaracja   PIT-11,  PIT-40  ");
  addWide(blok("INFORMACJA  PIT-11  O DOCHODACH ORAZ POBRANYCH ZALICZKACH NA PODATEK DOCHODOWY ",
               "", {"P11", "P12"}));
  addWide(
      blok("DEKLARACJA  PIT-40  ROCZNE OBLICZENIE PODATKU OD DOCHODU ", "", {"P01", "P02", "P03"}));
  znacznik(
      " Zaznacz,  jeżeli wydruk deklaracji ma zostać wykonany na czystej kartce A4,  odznacz,  "
      "jeżeli na oryginalnym druku z Urzędu Skarbowego.",
      "KARTAPIT11", "K", "D");

  TabSheet3 = addPage("  Polecenia przelewu  ");
  addWide(blok("DRUK POLECENIA PRZELEWU  ( format A4 ) ", " 2, 4 odcinki ", {"PP_"}));
  addWide(blok("DRUK POLECENIA PRZELEWU na PODATKI  ( format A4 ) ", " 2, 4 odcinki ", {"PPP"}));
  addWide(blok("DRUK POLECENIA PRZELEWU na ZUS  ( format A4 ) ", " 2 odcinki ", {"PPZ"}));

  TabSheet4 = addPage("  Deklaracja   PIT-4R  ");
  addWide(
      blok("DEKLARACJA ROCZNA O POBRANYCH ZALICZKACH  PIT-4R ", "", {"R41", "R42", "R43", "R44"}));
  znacznik(
      " Zaznacz,  jeżeli wydruk deklaracji  PIT-4R  ma zostać wykonany na czystej kartce A4,  "
      "odznacz,  jeżeli na oryginalnym druku z Urzędu Skarbowego.",
      "KARTAPIT4R", "K", "D");

  setEnterMovesFocus(true);
  setFirstFocus(KlawZatwierdz);
  validation = [this] {
    // Only the margins the user can see are checked: a value kept on a hidden tab stays as
    // stored and must not block saving the tab shown.
    for (const auto& [pole, edycja] : marginesy_) {
      if (marginesPoprawny(ui::ss(edycja->text()))) continue;
      int strona = -1;
      for (int i = 0; i < pages()->count(); ++i)
        if (pages()->widget(i)->isAncestorOf(edycja)) strona = i;
      if (strona >= 0 && !pages()->isTabVisible(strona)) continue;
      if (strona >= 0) pages()->setCurrentIndex(strona);
      return refuse(kBladMarginesu, edycja);
    }
    return true;
  };
  resize(900, 640);
}

QWidget* TKonfiguracja_DeklaracjiPodatkowych_Przelewow::blok(
    const std::string& tytul, const std::string& uwaga, const std::vector<std::string>& strony) {
  auto* grupa = new QGroupBox(ui::qs(tytul));
  auto* siatka = new QGridLayout(grupa);
  if (!uwaga.empty()) siatka->addWidget(new QLabel(ui::qs(uwaga)), 0, 0, 1, 2);
  for (std::size_t s = 0; s < strony.size(); ++s) {
    auto* strona = new QWidget;
    auto* uklad = new QGridLayout(strona);
    uklad->setContentsMargins(0, 0, 24, 0);
    uklad->setColumnStretch(2, 1);
    if (strony.size() > 1)
      uklad->addWidget(new QLabel(ui::qs("Strona " + std::to_string(s + 1) + ".")), 0, 0, 1, 2);
    const std::pair<const char*, const char*> wiersze[] = {{"Górny margines:", "MarTop"},
                                                           {"Lewy margines:", "MarLeft"}};
    int w = 1;
    for (const auto& [opis, przyrostek] : wiersze) {
      auto* e = new ui::DBEdit;
      e->bind(zrodlo(), strony[s] + przyrostek);
      e->setMaxLength(3);
      e->setValidator(new QIntValidator(0, 255, e));
      e->setFixedWidth(60);
      uklad->addWidget(new QLabel(ui::qs(opis)), w, 0);
      uklad->addWidget(e, w, 1);
      marginesy_.emplace_back(core::upper(strony[s] + przyrostek), e);
      ++w;
    }
    siatka->addWidget(strona, 1, static_cast<int>(s));
  }
  siatka->setColumnStretch(static_cast<int>(strony.size()), 1);
  return grupa;
}

ui::DBCheckBox* TKonfiguracja_DeklaracjiPodatkowych_Przelewow::znacznik(
    const std::string& opis, const std::string& pole, const std::string& zaznaczony,
    const std::string& odznaczony) {
  return addCheck(opis, zrodlo(), pole, zaznaczony, odznaczony);
}

void TKonfiguracja_DeklaracjiPodatkowych_Przelewow::pokazZakladki(
    const std::vector<QWidget*>& widoczne, QWidget* aktywna) {
  QTabWidget* t = pages();
  for (QWidget* z : {TabSheet1, TabSheet2, TabSheet3, TabSheet4}) {
    const bool widoczna = std::find(widoczne.begin(), widoczne.end(), z) != widoczne.end();
    t->setTabVisible(t->indexOf(z), widoczna);
  }
  t->setCurrentWidget(aktywna);
}

bool TKonfiguracja_DeklaracjiPodatkowych_Przelewow::zakladkaWidoczna(QWidget* z) const {
  return pages()->isTabVisible(pages()->indexOf(z));
}

ui::DBEdit* TKonfiguracja_DeklaracjiPodatkowych_Przelewow::margines(const std::string& pole) const {
  for (const auto& [nazwa, edycja] : marginesy_)
    if (nazwa == core::upper(pole)) return edycja;
  return nullptr;
}

void TKonfiguracja_DeklaracjiPodatkowych_Przelewow::formActivate() {
  if (!aktywowany_) {
    aktywowany_ = true;
    db::DataSet& k = BazyKsiega->bKonfigDruki;
    if (k.active() && k.state() == db::DataSetState::Browse) k.edit();
  }
  ui::EditForm::formActivate();
}
