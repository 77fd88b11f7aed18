/*
 * Builds the parts shared by the document grid and the browse: the column list, the shadow and the
 * details panel. Both the grid titles and the panel labels take the period's rate captions by slot
 * number, so the order of `symbole`, of the rate columns and of kPolaVat must agree. The panel's
 * values are bound to the data source, while the rate labels are plain ones handed back to the
 * caller.
 */
#include "ledger/widok_dokumentu.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>

#include "ledger/dokument_miesiaca.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {
// Columns 15..22 take their titles from the rate labels of the period.
constexpr int kPierwszaKolumnaStawek = 14;
}  // namespace

// The position in this list matters: KWOTA_N22 stands at index 14, which is
// kPierwszaKolumnaStawek, and the net and VAT columns of the four slots follow in pairs. A column
// added or removed before it must move that constant too, or the rate captions land on the wrong
// columns.
std::vector<ui::GridColumn> kolumnyDokumentu(const std::array<std::string, 8>& symbole) {
  std::vector<ui::GridColumn> k = {{"REJESTR_KP", " "},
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
  // One caption in the first two slots is enough to retitle all eight columns, even those whose
  // own caption is empty. Slot 2 goes to 14 + 4 = 18 (KWOTA_N12) and 19 (KWOTA_V12). Captions 4 to
  // 7 are not used here; those columns keep their fixed titles.
  if (!symbole[0].empty() || !symbole[1].empty())
    for (int slot = 0; slot < 4; ++slot) {
      k[kPierwszaKolumnaStawek + 2 * slot].title = "Kwota " + symbole[slot];
      k[kPierwszaKolumnaStawek + 2 * slot + 1].title = "Vat " + symbole[slot];
    }
  return k;
}

void cienPanelu(QWidget* panel) {
  auto* efekt = new QGraphicsDropShadowEffect(panel);
  // Without blur the shadow has a hard edge and looks like a second panel behind the first.
  efekt->setBlurRadius(0);
  efekt->setOffset(6, 6);
  efekt->setColor(QColor(70, 70, 100));
  // The widget takes ownership of the effect and deletes one set before, so a repeated call does
  // not pile up shadows.
  panel->setGraphicsEffect(efekt);
}

// Lays out a grid of three columns: caption, value or net amount, VAT. `wiersz` is the next free
// row, and whatever adds a row must advance it. All labels are children of the panel, so the
// pointers in `etykiety` are valid only as long as the panel lives.
QFrame* panelDokumentu(QWidget* rodzic, db::DataSource* ds, int szerokosc, bool zSumami,
                       const std::array<std::string, 8>& symbole,
                       std::array<QLabel*, 8>& etykiety) {
  auto* panel = new QFrame(rodzic);
  panel->setObjectName("PanelInformacji");
  panel->setFixedWidth(szerokosc);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  // The selector names the object because QLabel is itself a QFrame: a bare QFrame rule would
  // colour the labels inside as well. It must match the object name set above.
  panel->setStyleSheet("QFrame#PanelInformacji { background-color: #e8ecf4; }");
  cienPanelu(panel);
  auto* s = new QGridLayout(panel);
  int wiersz = 0;
  const auto wartosc = [&](const char* pole, bool zWyroznieniem = false) {
    auto* l = new ui::DBLabel(panel);
    l->bind(ds, pole);
    if (zWyroznieniem) l->setStyleSheet("font-weight: bold;");
    return l;
  };
  const auto opis = [&](const std::string& tekst) {
    auto* l = new QLabel(qs(tekst), panel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  for (const char* pole : {"KONTRAHENT", "ADRES", "NRNIP"}) {
    auto* l = wartosc(pole, std::string(pole) == "KONTRAHENT");
    l->setWordWrap(true);
    // Spans all three columns, so that long names and addresses have room to wrap.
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
    // A slot without a caption still gets its label, so the caller can fill it in later for
    // another period.
    etykiety[slot] = opis(symbole[slot].empty() ? "" : symbole[slot] + " ");
    s->addWidget(etykiety[slot], wiersz, 0);
    // kPolaVat starts with four net and VAT pairs and goes on with four net-only fields. Slot 3
    // reads index 6 here and 7 for its VAT; slot 4 reads 8 and slot 7 reads 11.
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
  if (zSumami) {
    linia(" Netto ", "KWOTA_NETT");
    linia(" Vat ", "KWOTA_VATT");
  }
  linia(" Kwota brutto ", "KWOTA_BRUT");
  linia("Sprzedaż towarów i usług ", "PRZYCHOD1");
  linia("Pozostałe przychody ", "PRZYCHOD2");
  linia("Zakup towarów ", "ZAKUP1");
  linia("Koszt uboczny zakupu ", "ZAKUP2");
  linia("Wydatki na reklamę ", "WYDATKI1");
  linia("Wynagrodzenia ", "WYDATKI2");
  linia("Pozostałe wydatki ", "WYDATKI3");
  linia("", "WYDATKI5");
  // The empty row after the last one takes the spare height and keeps the lines together at the
  // top.
  s->setRowStretch(wiersz, 1);
  return panel;
}
