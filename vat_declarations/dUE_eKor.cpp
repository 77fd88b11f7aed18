/*
 * Builds the pages of a VAT-UEK correction, in which a position comes twice, as it was and as it
 * is. The constructor reuses the shared pages and lays out the groups with pary, which also
 * records the pick buttons and the amount boxes. KontrahentClick relies on the recorded boxes: it
 * takes a counterparty from the card dialog, writes it into both lines of the pair and moves the
 * focus to the first amount. No row is created here; activation only puts an existing one into
 * edit state.
 */
#include "vat_declarations/dUE_eKor.h"

#include <QGridLayout>
#include <QLabel>
#include <memory>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "ledger/kK_sKont.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/informacja_vatue.h"

namespace {

db::Table& tabelaDUEEKor() {
  return BazyRejestr->bDekVatUE;
}

}  // namespace

TInformacjaUniaEuropejska_EdycjaKorekta::TInformacjaUniaEuropejska_EdycjaKorekta(QWidget* parent)
    : FormularzInformacjiVatUE(parent) {
  setObjectName("TInformacjaUniaEuropejska_EdycjaKorekta");
  stronaAB("KOREKTA INFORMACJI PODSUMOWUJĄCEJ O DOKONANYCH ");
  addRow("Numer załącznika  ",
         {pole("NrZalaczn1", 2, 40), new QLabel(" / ", this), pole("NrZalaczn2", 2, 40)});
  addNote(
      " Należy wpisać kolejny numer złożonego formularza VAT-UEK za podany okres w ogólnej "
      "liczbie złożonych formularzy VAT-UEK")
      ->setWordWrap(true);
  // pary stores the buttons by index and not in ascending order, so the vector needs its full
  // length first.
  przyciskiKontrahenta.resize(18, nullptr);
  QWidget* cd = addPage("  C, D  ");
  addNote("C. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW");
  pary('D', cd);
  addNote("D. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW");
  pary('N', cd);
  QWidget* e = addPage("  E  ");
  addNote("E. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYM ŚWIADCZENIU USŁUG");
  pary('U', e);
  addPage("  F, G  ");
  podpisINotatki();
  resize(990, 720);
}

void TInformacjaUniaEuropejska_EdycjaKorekta::pary(char grupa, QWidget* strona) {
  auto* blok = new QWidget(strona);
  auto* siatka = new QGridLayout(blok);
  siatka->setContentsMargins(0, 0, 0, 0);
  siatka->setHorizontalSpacing(4);
  siatka->setVerticalSpacing(2);
  for (int para = 0; para < 6; ++para) {
    // Pair 2 gives numer 5, so its lines are 05 and 06, in grid rows 4 and 5.
    const int numer = 2 * para + 1;
    for (int i = 0; i < 2; ++i) {
      const int n = numer + i;
      ui::DBEdit* kwota =
          pozycja(siatka, 2 * para + i, 0, grupa, n,
                  (n < 10 ? "0" : "") + std::to_string(n) + ". " + (i == 0 ? "Było " : "Jest "));
      kwoty_.push_back({polePozycjiVatUE(grupa, n, "_Kwota"), kwota});
    }
    auto* b = new QPushButton(ui::themeIcon(ui::icons::kFind), {}, blok);
    // BitBtn1..12 alternate supplies and acquisitions, BitBtn13..18 are the services.
    const int indeks = grupa == 'U' ? 12 + para : 2 * para + (grupa == 'N' ? 1 : 0);
    // For pair 2 the index is 4 in group D, 5 in N and 14 in U, hence BitBtn5, BitBtn6 and
    // BitBtn15.
    b->setObjectName(ui::qs("BitBtn" + std::to_string(indeks + 1)));
    b->setToolTip(ui::qs(" Lista kontrahentów  "));
    b->setAutoDefault(false);
    b->setFixedWidth(34);
    connect(b, &QPushButton::clicked, this,
            [this, grupa, numer] { KontrahentClick(grupa, numer); });
    przyciskiKontrahenta[indeks] = b;
    siatka->addWidget(b, 2 * para, 6, 2, 1);
  }
  siatka->setColumnStretch(7, 1);
  addWide(blok);
}

void TInformacjaUniaEuropejska_EdycjaKorekta::formActivate() {
  ui::EditForm::formActivate();
  // The preset mode is not read, since this form only edits; left in place it would pass for the
  // form's answer.
  setModalResult(ui::mrNone);
  db::Table& t = tabelaDUEEKor();
  if (t.state() == db::DataSetState::Browse && !t.isEmpty()) t.edit();
  pokazOkres();
  pages()->setCurrentWidget(TabSheetAB);
}

void TInformacjaUniaEuropejska_EdycjaKorekta::KontrahentClick(char grupa, int numer) {
  db::Table& karty = BazyKsiega->bKontrahent;
  // A filter left by earlier use would hide cards from the pick.
  karty.setFilter("");
  karty.setFiltered(false);
  ui::TableGuard tabele({{&karty, "Błąd otwarcia:  " + karty.tableName()}});
  if (!tabele) return;
  std::unique_ptr<TKontrahent_Szukaj> wlasny;
  TKontrahent_Szukaj* wybor = Kontrahent_Szukaj;
  // The shared dialog is used when it exists; otherwise wlasny owns one until this method returns.
  if (!wybor) wybor = (wlasny = std::make_unique<TKontrahent_Szukaj>(this)).get();
  if (wybor->showModal() != ui::mrOk || karty.isEmpty()) return;
  db::Table& t = tabelaDUEEKor();
  if (t.state() == db::DataSetState::Browse) t.edit();
  // Both lines of a pair concern the same counterparty. Their amounts and marks are left alone.
  for (int n : {numer, numer + 1}) {
    t.fieldByName(polePozycjiVatUE(grupa, n, "_Kraj"))
        .setAsString(karty.fieldByName("KodKraju").asString());
    t.fieldByName(polePozycjiVatUE(grupa, n, "_NrNip"))
        .setAsString(karty.fieldByName("NRNIP").asString());
  }
  for (const auto& [nazwa, e] : kwoty_)
    if (nazwa == polePozycjiVatUE(grupa, numer, "_Kwota")) e->setFocus();
}
