/*
 * Shows the month's VAT and ledger sums and compares them with the year table. The constructor
 * builds the labels and registers them by name, calculates the sums into info_ and writes them to
 * the labels. Later actions work from these two: the kind buttons swap the purchase figures,
 * "Oblicz" writes info_ to the year table, the prints read label texts and the Excel dump takes
 * info_. Activation compares month and year totals as displayed text. The kind last chosen reaches
 * the VAT print through the shared program state, in parametrOkna.
 */
#include "ledger_reports/eM_iMies.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <fstream>

#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger_reports/eM_dMcKs.h"
#include "ledger_reports/eM_dMcRe.h"
#include "ledger_reports/obraz_wydruku.h"
#include "ledger_reports/zrzut_informacji.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

const char* const kMaskaIMies = "### ### ##0.00";

// Amounts on the form all pass through this one format. kontrolaZgodna compares label texts, so a
// second format would make equal amounts look different.
std::string kwotaIMies(core::Currency k) {
  return core::formatFloat(kMaskaIMies, k);
}

// `kod` goes to ObliczSprawdzenie, where "*" stands for all kinds together. `podpowiedz` is the
// tooltip and also the line the VAT print carries under its purchases.
struct Przycisk {
  const char* napis;
  const char* kod;
  const char* podpowiedz;
};
// BitBtn1 .. BitBtn12 in their order (BitBtn10 is "Razem").
const Przycisk kPrzyciski[12] = {
    {"&T", "T", " Zakupy opodatkowane do sprzedaży opodatkowanej "},
    {"&O", "O", " Zakupy opodatkowane do sprzedaży opodatkowanej i zwolnionej "},
    {"&N", "N", " Zakupy, za które nie przysługuje odliczenie podatku "},
    {"&Z", "Z", " Korekta zakupów opodatkowanych do sprzedaży opodatkowanej "},
    {"&P", "P", " Korekta zakupów opodatkowanych do sprzedaży opodatkowanej i zwolnionej "},
    {"&A", "A", " Zakupy środków trwałych do sprzedaży opodatkowanej "},
    {"&B", "B", " Zakupy środków trwałych do sprzedaży opodatkowanej i zwolnionej "},
    {"&C", "C", " Korekta zakupu środków trwałych do sprzedaży opodatkowanej "},
    {"&D", "D", " Korekta zakupu środków trwałych do sprzedaży opodatkowanej i zwolnionej "},
    {"Razem", "*", ""},
    {"&S", "S",
     " Zakupy, za które nie przysługuje odliczenie podatku  ( od paliw silnikowych, oleju "
     "napędowego oraz gazu ) "},
    {"&V", "V",
     " Zakupy, w których kwota podatku vat zapłaconego przy nabyciu, imporcie, najmie, "
     "dzierżawie lub leasingu pojazdów, nie stanowi podatku naliczonego "}};

// Captions of the rate rows of the sales and the purchase panel, and the designed texts.
const char* const kStawkiSprzedazy[8] = {"Label13", "Label12", "Label4",  "Label7",
                                         "Label8",  "Label9",  "Label10", "Label11"};
const char* const kStawkiZakupow[8] = {"Label41", "Label40", "Label31", "Label35",
                                       "Label36", "Label37", "Label38", "Label39"};
// Seven names against eight rates: acquisitions have no "0E%" row, so an index from 5 up does not
// match the other arrays. projektN in the constructor translates it.
const char* const kStawkiNabyc[7] = {"Label90", "Label91", "Label92", "Label93",
                                     "Label94", "Label95", "Label96"};
// Shown until the rates of the period are read, and kept when KONFIG cannot be read.
const char* const kProjektowane[8] = {"22%", "7%", "D1%", "D2%", "0K%", "0E%", "ZW.", "brutto"};
const char* const kNettoS[8] = {"Netto22S", "Netto7S",  "NettoD1S", "NettoD2S",
                                "Netto0KS", "Netto0ES", "NettoZwS", "NettoBRS"};
const char* const kVatS[4] = {"Vat22S", "Vat7S", "VatD1S", "VatD2S"};
const char* const kNettoZ[8] = {"Netto22Z", "Netto7Z",  "NettoD1Z", "NettoD2Z",
                                "Netto0KZ", "Netto0EZ", "NettoZWZ", "NettoBRZ"};
const char* const kVatZ[4] = {"Vat22Z", "Vat7Z", "VatD1Z", "VatD2Z"};

// A month of 0 is raised to 1, so the year table is never asked for a month below its first.
int miesiacRoboczyIMies() {
  return std::max(1, MKsiega().okresRoboczy.month());
}

}  // namespace

// Creates a label and registers it under its name, which is how the rest of the form and the
// prints reach it. The parent widget owns the label and the map just points to it. Names must be
// unique, as a second label of the same name would replace the first in the map.
QLabel* TBazaMiesiac_Informacja::nowa(const std::string& nazwa, QWidget* rodzic, bool liczba) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(qs(nazwa));
  if (liczba) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(86);
    l->setFrameShape(QFrame::StyledPanel);
  }
  etykiety_[nazwa] = l;
  return l;
}

// Gives null for an unknown name. Code that sets a text through it uses the result unchecked, so a
// label has to be created with nowa first.
QLabel* TBazaMiesiac_Informacja::etykieta(const std::string& nazwa) const {
  auto it = etykiety_.find(nazwa);
  return it == etykiety_.end() ? nullptr : it->second;
}

// Unlike etykieta, this can be called with any name: an unknown one gives an empty text.
std::string TBazaMiesiac_Informacja::tekst(const std::string& nazwa) const {
  const QLabel* l = etykieta(nazwa);
  return l ? ui::ss(l->text()) : std::string();
}

// Builds all labels first, because the numbered steps look them up by name. The sums then go into
// info_, which stays for the life of the form. A failure to read KONFIG or the year table is
// caught and the form still opens, but an exception from the month's calculation leaves the
// constructor and no form comes into being.
TBazaMiesiac_Informacja::TBazaMiesiac_Informacja(const std::function<void(int)>& maksimum,
                                                 const std::function<void(int)>& postep,
                                                 QWidget* rodzic)
    : ui::Form(rodzic) {
  setCaption(" Informacja o dokumentach  wprowadzonych w ramach miesiąca.");
  setEscapeCloses(true);
  StanProgramu& stan = MKsiega();
  const int m = miesiacRoboczyIMies();
  auto* uklad = new QVBoxLayout(this);
  uklad->setSpacing(4);
  QLabel* naglowek = nowa("Label1", this, false);
  naglowek->setText(qs("Aktualnie przeglądany miesiąc :  " + nazwaMiesiaca(2, stan.okresRoboczy)));
  naglowek->setStyleSheet("font-weight: bold;");
  uklad->addWidget(naglowek);

  // A panel of rows: caption, net, VAT ("" for none).
  struct Wiersz {
    std::string podpis, netto, vat, tekstPodpisu;
  };
  // Row 0 holds the column headings and the data start at row 1. A row without a caption name gets
  // a label that cannot be looked up later, and an empty net or VAT name leaves that cell out.
  auto panel = [this](const std::string& tytul, const std::vector<Wiersz>& wiersze) {
    auto* g = new QGroupBox(qs(tytul), this);
    auto* s = new QGridLayout(g);
    s->setVerticalSpacing(1);
    s->setContentsMargins(4, 2, 4, 2);
    s->addWidget(new QLabel(qs("Kwota netto"), g), 0, 1, Qt::AlignRight);
    s->addWidget(new QLabel(qs("Kwota VAT"), g), 0, 2, Qt::AlignRight);
    int r = 1;
    for (const Wiersz& w : wiersze) {
      QLabel* p = w.podpis.empty() ? new QLabel(g) : nowa(w.podpis, g, false);
      p->setText(qs(w.tekstPodpisu));
      s->addWidget(p, r, 0);
      if (!w.netto.empty()) s->addWidget(nowa(w.netto, g), r, 1);
      if (!w.vat.empty()) s->addWidget(nowa(w.vat, g), r, 2);
      ++r;
    }
    // The empty row below the last one takes the spare height, which keeps the data rows close
    // together.
    s->setRowStretch(r, 1);
    return g;
  };
  std::vector<Wiersz> sprzedaz, zakupy, nabycia;
  for (int i = 0; i < 8; ++i) {
    // The VAT arrays have four elements, so the condition both leaves the cell empty and guards
    // the index for rows 4 to 7.
    sprzedaz.push_back({kStawkiSprzedazy[i], kNettoS[i], i < 4 ? kVatS[i] : "", kProjektowane[i]});
    zakupy.push_back({kStawkiZakupow[i], kNettoZ[i], i < 4 ? kVatZ[i] : "", kProjektowane[i]});
  }
  sprzedaz.push_back({"", "NettoOOS", "VatOOS", "odw.obciążenie"});
  sprzedaz.push_back({"", "NettoRazemS", "VatRazemS", " Sprzedaż razem "});
  sprzedaz.push_back({"", "NettoRazemSP", "VatRazemSP", "w tym z poprzedniego m-ca"});
  zakupy.push_back({"", "NettoOOZ", "VatOOZ", "odw.obciążenie"});
  zakupy.push_back({"", "NettoRazemZ", "VatRazemZ", " Zakupy razem "});
  zakupy.push_back({"", "NettoRazemZP", "VatRazemZP", "w tym z poprzedniego m-ca"});
  const char* etykietyN[7] = {"Label55", "Label56", "Label57", "Label58",
                           "Label59", "Label61", "Label62"};
  const char* etykietyVatN[4] = {"Label70", "Label71", "Label72", "Label73"};
  // Maps an acquisition row to its rate among the eight. Rate 5 is skipped: row 4 takes rate 4,
  // row 5 takes rate 6 ("ZW.") and row 6 takes rate 7 ("brutto").
  const int projektN[7] = {0, 1, 2, 3, 4, 6, 7};
  for (int i = 0; i < 7; ++i)
    nabycia.push_back(
        {kStawkiNabyc[i], etykietyN[i], i < 4 ? etykietyVatN[i] : "", kProjektowane[projektN[i]]});
  nabycia.push_back({"", "Label64", "Label74", " Razem "});
  nabycia.push_back({"", "Label66", "Label78", "w tym z poprzedniego m-ca"});

  auto* srodek = new QHBoxLayout;
  auto* vat = new QGridLayout;
  vat->addWidget(panel("Sprzedaż ( dostawy w kraju )", sprzedaz), 0, 0);
  vat->addWidget(panel("Zakupy ( nabycie w kraju )", zakupy), 0, 1);
  auto* lewyDol = new QVBoxLayout;
  lewyDol->addWidget(panel("Dostawy wewnątrzwspólnotowe",
                           {{"Label45", "Label44", "", "0E%"},
                            {"", "Label47", "", " Razem "},
                            {"", "Label48", "", "w tym z poprzedniego m-ca"}}));
  lewyDol->addWidget(panel("Podsumowanie  ",
                           {{"", "NettoRazem", "VatRazem", "( sprzedaż + nabycia - zakupy )"}}));
  lewyDol->addStretch(1);
  vat->addLayout(lewyDol, 1, 0);
  vat->addWidget(panel("Nabycie wewnątrzwspólnotowe ", nabycia), 1, 1);
  srodek->addLayout(vat, 3);

  // The ledger panel, the control panel and the document counts.
  auto* prawa = new QVBoxLayout;
  auto* ks = new QGroupBox(qs("Księga przychodów i rozchodów"), this);
  auto* k = new QGridLayout(ks);
  k->setVerticalSpacing(1);
  k->setContentsMargins(4, 2, 4, 2);
  const std::pair<const char*, const char*> ksiega[] = {
      {"Sprzedaż tow.i usług ", "Przychod1K"}, {"Pozostałe przychody ", "Przychod2K"},
      {"Przychody ", "PrzychodyRazem"},       {"Zakup towarów ", "Zakup1K"},
      {"Koszt uboczny zakupu", "Zakup2K"},    {"Zakup, koszt zakupu  ", "KosztyRazem"},
      {"Wydatki na reklamę ", "Wydatki1K"},   {"Wynagrodzenia ", "Wydatki2K"},
      {"Pozostałe wydatki ", "Wydatki3K"},    {"", "Wydatki4K"},
      {"Wydatki razem ", "WydatkiRazem"},     {"Dochód ", "DochodRazem"},
      {"Dochód narastająco ", "DochodNarastajaco"}};
  int r = 0;
  for (const auto& [podpis, nazwa] : ksiega) {
    // This caption alone is registered, because it has to be hidden together with its amount from
    // 2007 on.
    QLabel* p = std::string(nazwa) == "Wydatki1K" ? nowa("Label67", ks, false) : new QLabel(ks);
    p->setText(qs(podpis));
    k->addWidget(p, r, 0);
    k->addWidget(nowa(nazwa, ks), r, 1);
    ++r;
  }
  prawa->addWidget(ks);
  auto* kon = new QGroupBox(qs(" Kontrola  \"Księgi przychodów\"  "), this);
  auto* kk = new QGridLayout(kon);
  kk->setVerticalSpacing(1);
  kk->setContentsMargins(4, 2, 4, 2);
  const std::pair<const char*, const char*> kontrola[] = {{"Przychody ", "PrzychodyKontrola"},
                                                          {"Zakupy, wydatki ", "KosztyKontrola"},
                                                          {"Dochód ", "DochodKontrola"}};
  r = 0;
  for (const auto& [podpis, nazwa] : kontrola) {
    kk->addWidget(new QLabel(qs(podpis), kon), r, 0);
    kk->addWidget(nowa(nazwa, kon), r, 1);
    ++r;
  }
  prawa->addWidget(kon);
  auto* liczby = new QGroupBox(qs(" Liczba dokumentów : "), this);
  auto* l = new QGridLayout(liczby);
  l->setContentsMargins(4, 2, 4, 2);
  const std::pair<const char*, const char*> liczniki[] = {
      {" sprzedaż ", "Label17"}, {" zakup ", "Label15"}, {" księga ", "Label16"}};
  int c = 0;
  for (const auto& [podpis, nazwa] : liczniki) {
    l->addWidget(new QLabel(qs(podpis), liczby), 0, c++);
    l->addWidget(nowa(nazwa, liczby, false), 0, c++);
  }
  prawa->addWidget(liczby);
  prawa->addStretch(1);
  srodek->addLayout(prawa, 2);
  uklad->addLayout(srodek);

  // The bottom tool bar: the purchase kinds, then the commands.
  auto* dol = new QHBoxLayout;
  dol->setSpacing(2);
  for (int i = 1; i <= 12; ++i) {
    const Przycisk& p = kPrzyciski[i - 1];
    BitBtn[i] = new QPushButton(qs(p.napis), this);
    BitBtn[i]->setObjectName(qs("BitBtn" + std::to_string(i)));
    BitBtn[i]->setToolTip(qs(p.podpowiedz));
    BitBtn[i]->setFixedWidth(i == 10 ? 56 : 28);
    // The lambda outlives the loop, so it captures its own copy of the code and of the button
    // pointer.
    const std::string kod = p.kod;
    QPushButton* b = BitBtn[i];
    connect(b, &QPushButton::clicked, this, [this, kod, b] { ObliczSprawdzenie(kod, b); });
  }
  // "Razem" is number 10 but stands last in the bar, after 11 and 12.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 10}) dol->addWidget(BitBtn[i]);
  dol->addSpacing(12);
  auto* uwagi = new QVBoxLayout;
  uwagi->setSpacing(0);
  for (const char* linia : {"Uwaga!   W przypadku niezgodności kwot z tabeli  \"Kontrola ...\"",
                            "z odpowiadającymi im kwotami z tabel przeglądanego miesiąca, ",
                            "należy wykonać funkcję uaktualniania obrotów   [ Oblicz ] . "}) {
    auto* u = new QLabel(qs(linia), this);
    u->setStyleSheet("color: maroon;");
    uwagi->addWidget(u);
  }
  dol->addLayout(uwagi);
  dol->addStretch(1);
  uklad->addLayout(dol);
  dol = new QHBoxLayout;
  dol->addStretch(1);
  KlawOblicz = new QPushButton(qs("Oblicz"), this);
  KlawDrukRejestr = new QPushButton(qs(" &Rejestr"), this);
  KlawDrukKsiega = new QPushButton(qs(" &Księga"), this);
  // The two radio buttons share a parent, so Qt keeps them exclusive without a group. Both print
  // commands read plikGraficzny to choose between printer and image file.
  drukarka = new QRadioButton(qs("drukarka"), this);
  plikGraficzny = new QRadioButton(qs("plik graficzny"), this);
  drukarka->setChecked(true);
  KlawExcel = new QPushButton(qs(" Wstaw do Excela"), this);
  KlawExit = new QPushButton(qs(" &Wyjście"), this);
  for (QWidget* w : std::initializer_list<QWidget*>{KlawOblicz, KlawDrukRejestr, KlawDrukKsiega,
                                                    drukarka, plikGraficzny, KlawExcel, KlawExit})
    dol->addWidget(w);
  uklad->addLayout(dol);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawDrukRejestr, &QPushButton::clicked, this, [this] { KlawDrukRejestrClick(); });
  connect(KlawDrukKsiega, &QPushButton::clicked, this, [this] { KlawDrukKsiegaClick(); });
  connect(KlawExcel, &QPushButton::clicked, this, [this] { KlawExcelClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { closeForm(); });

  // Step 1: the advertising row is gone from 2007 on (its amount still counts).
  if (stan.okresRoboczy.year() >= 2007) {
    etykieta("Label67")->hide();
    etykieta("Wydatki1K")->hide();
  }
  // Step 2: the rate captions of the period; an unreadable KONFIG leaves the designed ones.
  TBazyKsiega& b = *BazyKsiega;
  try {
    OtwartaTabela konfig(b.bKonfig);
    // The rates are read in full before the first caption changes, so a failed read leaves the
    // designed captions and not a mixture.
    const StawkiVat st = stawkiOkresu(b.bKonfig, stan.okresRoboczy);
    for (int i = 0; i < 8; ++i) {
      etykieta(kStawkiSprzedazy[i])->setText(qs(st.symbole[i]));
      etykieta(kStawkiZakupow[i])->setText(qs(st.symbole[i]));
    }
    for (int i = 0; i < 7; ++i) etykieta(kStawkiNabyc[i])->setText(qs(st.symbole[projektN[i]]));
    // Rate 5 is the one projektN leaves out of the acquisitions; it belongs to the supplies panel.
    etykieta("Label45")->setText(qs(st.symbole[5]));
  } catch (const std::exception&) {
  }
  // Steps 3 and 4: the two month tables (a working month that cannot be read ends here).
  info_ = obliczInformacjeMiesieczna(b.bMiesiac, stan.okresRoboczy, maksimum, postep);
  // Step 5: the figures.
  const SumyVat& a = info_.okresVat;
  const SumyVat& p = info_.zPoprzedniego;
  auto ustaw = [this](const std::string& nazwa, core::Currency k) {
    etykieta(nazwa)->setText(qs(kwotaIMies(k)));
  };
  // In SumyVat, 1 to 8 alternate net and VAT of the four taxed sales rates, and 9 to 12 are sales
  // nets without VAT. Purchases repeat this pattern at 13 to 24. Index 25 is the intra-Community
  // supply. Acquisitions take 26 to 33 in pairs and 34 to 36 as nets alone. Reverse charge sits at
  // 37 to 40 and is in none of these four sums, so it is added wherever a total needs it.
  auto nettoS = [](const SumyVat& s) {
    core::Currency n;
    for (int i : {1, 3, 5, 7, 9, 10, 11, 12}) n += s[i];
    return n;
  };
  auto vatS = [](const SumyVat& s) { return s[2] + s[4] + s[6] + s[8]; };
  auto nettoZ = [](const SumyVat& s) {
    core::Currency n;
    for (int i : {13, 15, 17, 19, 21, 22, 23, 24}) n += s[i];
    return n;
  };
  auto vatZ = [](const SumyVat& s) { return s[14] + s[16] + s[18] + s[20]; };
  auto nettoN = [](const SumyVat& s) {
    return s[26] + s[28] + s[30] + s[32] + s[34] + s[35] + s[36];
  };
  auto vatN = [](const SumyVat& s) { return s[27] + s[29] + s[31] + s[33]; };
  // Rows 0 to 3 step by two over the net and VAT pairs, giving 1, 3, 5 and 7. Rows 4 to 7 run on
  // without gaps: row 4 gives 1 + 8 = 9 and row 7 gives 12.
  for (int i = 0; i < 8; ++i) ustaw(kNettoS[i], a[1 + (i < 4 ? 2 * i : i + 4)]);
  for (int i = 0; i < 4; ++i) ustaw(kVatS[i], a[2 + 2 * i]);
  // The reverse-charge pairs are not adjacent: sales use 37 for net and 40 for VAT, purchases 38
  // and 39.
  ustaw("NettoOOS", a[37]);
  ustaw("VatOOS", a[40]);
  ustaw("NettoRazemS", nettoS(a) + a[37]);
  ustaw("VatRazemS", vatS(a) + a[40]);
  ustaw("NettoRazemSP", nettoS(p) + p[37]);
  ustaw("VatRazemSP", vatS(p) + p[40]);
  ustaw("Label44", a[25]);
  // The panel has a single rate, so its total is the same amount as the row above it.
  ustaw("Label47", a[25]);
  ustaw("Label48", p[25]);
  KwotyVat zakupyOkresu{};
  // Shifts the purchase part to start at 0, the form in which a single kind's sums arrive too, so
  // pokazZakupy serves both.
  for (int i = 0; i < 12; ++i) zakupyOkresu[i] = a[13 + i];
  pokazZakupy(zakupyOkresu);
  ustaw("NettoRazemZP", nettoZ(p) + p[38]);
  ustaw("VatRazemZP", vatZ(p) + p[39]);
  // Net and VAT alternate from 26: row 0 reads 26 and 27, row 3 reads 32 and 33. The three nets
  // without VAT follow at 34 to 36.
  for (int i = 0; i < 4; ++i) {
    ustaw(etykietyN[i], a[26 + 2 * i]);
    ustaw(etykietyVatN[i], a[27 + 2 * i]);
  }
  ustaw("Label59", a[34]);
  ustaw("Label61", a[35]);
  ustaw("Label62", a[36]);
  ustaw("Label64", nettoN(a));
  ustaw("Label74", vatN(a));
  ustaw("Label66", nettoN(p));
  ustaw("Label78", vatN(p));
  ustaw("NettoRazem", (nettoS(a) + a[37]) - (nettoZ(a) + a[38]) + a[25]);
  // VAT on acquisitions is added to that on sales: 230 on sales, 115 on purchases and 46 on
  // acquisitions give 230 - 115 + 46 = 161.
  ustaw("VatRazem", (vatS(a) + a[40]) - (vatZ(a) + a[39]) + vatN(a));
  const auto& K = info_.ksiegi;  // P1 P2 P3 Z1 Z2 W1 W2 W3 W4
  ustaw("Przychod1K", K[0]);
  ustaw("Przychod2K", K[1]);
  ustaw("Zakup1K", K[3]);
  ustaw("Zakup2K", K[4]);
  ustaw("Wydatki1K", K[5]);
  ustaw("Wydatki2K", K[6]);
  ustaw("Wydatki3K", K[7]);
  ustaw("Wydatki4K", K[8]);
  ustaw("PrzychodyRazem", K[0] + K[1]);
  ustaw("KosztyRazem", K[3] + K[4]);
  ustaw("WydatkiRazem", K[5] + K[6] + K[7] + K[8]);
  ustaw("DochodRazem", K[0] + K[1] - K[3] - K[4] - K[5] - K[6] - K[7] - K[8]);
  // Step 6: the year table; its failure leaves the control empty, which the check reports.
  try {
    pokazKontrole(kontrolaRoku(b.bRok, m));
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + dodajUkosnik(b.bRok.folder()) + b.bRok.tableName());
  }
  // Step 7.
  etykieta("Label17")->setText(qs(std::to_string(info_.liczbaSprzedazy)));
  etykieta("Label15")->setText(qs(std::to_string(info_.liczbaZakupow)));
  etykieta("Label16")->setText(qs(std::to_string(info_.liczbaWpisowKsiegi)));
  // The program state outlives this form. Without clearing it, a print made before any kind button
  // is pressed would carry a text left from earlier.
  stan.parametrOkna.clear();
  resize(1022, 740);
}

// Fills the purchase panel from twelve amounts, for all kinds or for one. Reverse charge is not
// among them, so it is taken from info_ and added to the totals. ObliczSprawdzenie replaces these
// totals afterwards when a single kind is shown.
void TBazaMiesiac_Informacja::pokazZakupy(const KwotyVat& z) {
  const SumyVat& a = info_.okresVat;
  core::Currency netto, vat;
  for (int i = 0; i < 8; ++i) {
    // Net amounts lie at 0, 2, 4 and 6 for the taxed rates and at 8 to 11 for the rest; row 5
    // reads 5 + 4 = 9.
    const int j = i < 4 ? 2 * i : i + 4;
    etykieta(kNettoZ[i])->setText(qs(kwotaIMies(z[j])));
    netto += z[j];
  }
  for (int i = 0; i < 4; ++i) {
    etykieta(kVatZ[i])->setText(qs(kwotaIMies(z[1 + 2 * i])));
    vat += z[1 + 2 * i];
  }
  etykieta("NettoOOZ")->setText(qs(kwotaIMies(a[38])));
  etykieta("VatOOZ")->setText(qs(kwotaIMies(a[39])));
  etykieta("NettoRazemZ")->setText(qs(kwotaIMies(netto + a[38])));
  etykieta("VatRazemZ")->setText(qs(kwotaIMies(vat + a[39])));
}

// Used both when the form opens and after "Oblicz", so the control labels change in this one
// place. The next activation compares them with the month's totals again.
void TBazaMiesiac_Informacja::pokazKontrole(const KontrolaRoku& k) {
  etykieta("DochodNarastajaco")->setText(qs(kwotaIMies(k.dochodOdPoczatkuRoku)));
  etykieta("PrzychodyKontrola")->setText(qs(kwotaIMies(k.przychody)));
  etykieta("KosztyKontrola")->setText(qs(kwotaIMies(k.koszty)));
  etykieta("DochodKontrola")->setText(qs(kwotaIMies(k.dochod())));
}

// Compares what the user sees and not the amounts themselves. If the year table could not be read,
// the control labels are still empty, match no formatted amount, and the answer is false.
bool TBazaMiesiac_Informacja::kontrolaZgodna() const {
  auto rowne = [this](const char* a, const char* b) {
    return core::trim(tekst(a)) == core::trim(tekst(b));
  };
  return rowne("PrzychodyRazem", "PrzychodyKontrola") && rowne("DochodRazem", "DochodKontrola");
}

void TBazaMiesiac_Informacja::formActivate() {
  // Closing the message activates the form again: that activation checks nothing.
  if (wKontroli_) return;
  // Set before the message is shown, because the activation it causes arrives while this call may
  // still be running.
  wKontroli_ = true;
  if (!kontrolaZgodna()) ui::info("Błąd w podsumowaniach miesięcznych! Wykonaj funkcję [Oblicz]!");
  wKontroli_ = false;
}

// Shows the purchases of one kind, or of all for "*". All kinds come from info_ without touching a
// table, while one kind is summed anew from the month table. `nadawca` may be null: the cursor is
// then left alone and the stored hint becomes empty.
void TBazaMiesiac_Informacja::ObliczSprawdzenie(const std::string& kod, QPushButton* nadawca) {
  if (nadawca) nadawca->setCursor(Qt::WaitCursor);
  StanProgramu& stan = MKsiega();
  if (kod == "*") {
    KwotyVat z{};
    for (int i = 0; i < 12; ++i) z[i] = info_.okresVat[13 + i];
    pokazZakupy(z);
    etykieta("Label15")->setText(qs(std::to_string(info_.liczbaZakupow)));
    // "Oblicz" and the previous month's totals are available only while all kinds are shown; the
    // other branch disables the button and hides the totals.
    KlawOblicz->setEnabled(true);
    etykieta("NettoRazemZP")->show();
    etykieta("VatRazemZP")->show();
  } else {
    db::Table& t = BazyKsiega->bMiesiac;
    try {
      OtwartaTabela otwarta(t);
      // The sums are complete before a label changes. If opening or summing fails, the earlier
      // figures stay, and the early return keeps the stored hint matching them.
      const SumyRodzajuZakupu s = sumujRodzajZakupu(t, kod);
      pokazZakupy(s.kwoty);
      // The kind's own sums, without the reverse-charge purchases.
      core::Currency netto, vat;
      // Has to follow pokazZakupy, which has just written totals that include reverse charge. The
      // even indices 0 to 6 and then 8 to 11 are nets, the odd ones up to 7 VAT.
      for (int i : {0, 2, 4, 6, 8, 9, 10, 11}) netto += s.kwoty[i];
      for (int i : {1, 3, 5, 7}) vat += s.kwoty[i];
      etykieta("NettoRazemZ")->setText(qs(kwotaIMies(netto)));
      etykieta("VatRazemZ")->setText(qs(kwotaIMies(vat)));
      etykieta("Label15")->setText(qs(std::to_string(s.liczba)));
      KlawOblicz->setEnabled(false);
      etykieta("NettoRazemZP")->hide();
      etykieta("VatRazemZP")->hide();
    } catch (const std::exception& e) {
      if (nadawca) nadawca->unsetCursor();
      ui::showFailure(e);
      return;
    }
  }
  std::string podpowiedz = nadawca ? ui::ss(nadawca->toolTip()) : std::string();
  // The stored text is held to 255 bytes. For "Razem" the tooltip is empty, which clears the kind
  // line of the VAT print.
  if (podpowiedz.size() > 255) podpowiedz.resize(255);
  stan.parametrOkna = podpowiedz;
  if (nadawca) nadawca->unsetCursor();
}

void TBazaMiesiac_Informacja::KlawObliczClick() {
  KlawOblicz->setCursor(Qt::WaitCursor);
  db::Table& rok = BazyKsiega->bRok;
  try {
    // Writes the sums calculated when the form opened; the month's documents are not read again
    // here. The returned control figures go straight to the labels, and after a failure the labels
    // keep their old values.
    pokazKontrole(zapiszMiesiacWRoku(rok, miesiacRoboczyIMies(), info_));
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + rok.tableName() + "  Powtórz operację za chwilę  ...");
  }
  KlawOblicz->unsetCursor();
  KlawExit->setFocus();
}

void TBazaMiesiac_Informacja::KlawDrukRejestrClick() {
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        // The page copies the labels of this form, so it prints the purchase kind on view. The
        // creation is passed as a function because the company lines need the `konfig` table that
        // drukujLubZapiszObraz supplies.
        return std::make_unique<TBazaMiesiac_Wydruk_McRejestr>(*this, liniePieczeci(konfig));
      },
      plikGraficzny->isChecked(), "Informacja - Rejestr Vat",
      "Informacja miesięczna została zapisana w pliku:", "Błąd wydruku:  \"Rejestr\"");
}

void TBazaMiesiac_Informacja::KlawDrukKsiegaClick() {
  drukujLubZapiszObraz(
      [this](db::DataSet& konfig) -> std::unique_ptr<WydrukInformacji> {
        // The cumulative column is read from the year table at each print, so it reflects an
        // "Oblicz" done since the form opened. The inner block ends the use of that table before
        // the page is built.
        NarastajacoKsiegi c;
        {
          OtwartaTabela rok(BazyKsiega->bRok);
          c = sumujNarastajaco(BazyKsiega->bRok, miesiacRoboczyIMies());
        }
        return std::make_unique<TBazaMiesiac_Wydruk_McKsiega>(*this, liniePieczeci(konfig), c);
      },
      plikGraficzny->isChecked(), "Informacja - Księga",
      "Informacja miesięczna została zapisana w pliku:", "Błąd wydruku:  \"Księga\"");
}

// The figures come from info_ and not from the labels, so a purchase kind chosen on the form has
// no effect on the dump. Only the heading of the period and the rate captions are taken as
// displayed.
void TBazaMiesiac_Informacja::KlawExcelClick() {
  zrzutDoArkusza("Czy wykonać zrzut do arkusza Excel \" Informacji miesięcznej \"  ?",
                 "InformacjaMiesięczna", "\"Informacja miesięczna\"",
                 [this](std::ostream& o, db::DataSet& konfig) {
                   DaneZrzutuMiesiaca d;
                   d.naglowek = liniePieczeci(konfig);
                   d.okres = tekst("Label1");
                   for (int i = 0; i < 8; ++i) d.stawki[i] = tekst(kStawkiSprzedazy[i]);
                   // Points at the form's own sums without copying them, so `d` must not outlive
                   // the form.
                   d.info = &info_;
                   {
                     OtwartaTabela rok(BazyKsiega->bRok);
                     d.narastajaco = sumujNarastajaco(BazyKsiega->bRok, miesiacRoboczyIMies());
                   }
                   d.dzis = core::Date::today();
                   zrzutInformacjiMiesiecznej(o, d);
                 });
}
