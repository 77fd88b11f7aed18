#include "personnel/lS_eInfo.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {
// Pads the number to three digits: 1 gives LINIANR001, 24 gives LINIANR024.
std::string liniaEInfo(int n) {
  return "LINIANR0" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

TOknoEdycjiInformacja::TOknoEdycjiInformacja(QWidget* rodzic)
    : TOknoEdycjiDokumentu("Wprowadź informacje dla pracownika :", rodzic) {
  addPage("  Informacja  ");
  wiersz({{"Miejscowość i data : ", "MIASTODATA"}});
  wierszDaty("", "DATADRUKU");
  uwaga("INFORMACJA   DLA   PRACOWNIKA ");
  wiersz({{"Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wiersz({{"Kod pocztowy : ", "BIORKODPOC"}, {"Miejscowość : ", "BIORMIEJSC"}});
  wiersz(
      {{"Ulica : ", "BIORCULICA"}, {"Nr domu : ", "BIORNRDOMU"}, {"Nr lokalu : ", "BIORCLOKAL"}});
  std::vector<std::string> l;
  for (int i = 1; i <= 12; ++i) l.push_back(liniaEInfo(i));
  linie("", l);
  uwaga("( treść informacji dla pracownika )");
  const char* tytuly[2] = {"PIERWSZY  WZÓR INFORMACJI  DO ZAPAMIĘTANIA ",
                           "DRUGI  WZÓR INFORMACJI  DO ZAPAMIĘTANIA "};
  for (int w = 0; w < 2; ++w) {
    addPage(w == 0 ? " Treść informacji do pobrania  ( 1 ) "
                   : " Treść informacji do pobrania  ( 2 ) ");
    uwaga(tytuly[w]);
    for (int i = 1; i <= 12; ++i) {
      auto* e = new ui::DBEdit(this);
      // These boxes are bound directly because edycja would tie them to the document row. The
      // WZOR_ prefix keeps their names apart from the letter's own LINIANR001 to LINIANR012, which
      // pole looks up.
      e->bind(&BazyLista->dsInformacja, liniaEInfo(w * 12 + i));
      e->setObjectName(qs("WZOR_" + liniaEInfo(w * 12 + i)));
      e->setFixedWidth(600);
      addRow("", e);
    }
    uwaga("( treść informacji dla pracownika, do późniejszego pobrania )");
  }
  auto* rzad = new QWidget(this);
  auto* uklad = new QHBoxLayout(rzad);
  uklad->setContentsMargins(0, 0, 0, 0);
  BitBtn3 = new QPushButton(qs(" pobierz treść (1)"), rzad);
  BitBtn1 = new QPushButton(qs(" pobierz treść (2)"), rzad);
  uklad->addWidget(BitBtn3);
  uklad->addWidget(BitBtn1);
  uklad->addStretch();
  layout()->addWidget(rzad);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { pobierzTresc(1); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { pobierzTresc(2); });
  resize(900, 640);
}

void TOknoEdycjiInformacja::formShow() {
  TOknoEdycjiDokumentu::formShow();
  db::Table& w = BazyLista->bInformacja;
  // A template row already being edited is left alone, so a repeated show keeps its changes. An
  // empty table gets its first row here, since there is nothing to edit yet.
  if (w.active() && w.state() == db::DataSetState::Browse) {
    if (w.isEmpty())
      w.append();
    else
      w.edit();
  }
}

void TOknoEdycjiInformacja::wypelnijNowy(db::Table& d) {
  wypelnijInformacje(d, BazyLista->bBiorca, BazyLista->bDawca, MKsiega().dataPodpowiadana);
}

void TOknoEdycjiInformacja::pobierzTresc(int wzor) {
  db::Table& d = dokument();
  db::Table& w = BazyLista->bInformacja;
  // Nothing is copied unless the letter can be written to and the templates are open.
  if (d.state() == db::DataSetState::Browse || !w.active()) return;
  for (int i = 1; i <= 12; ++i)
    d.fieldByName(liniaEInfo(i))
        .setAsString(w.fieldByName(liniaEInfo((wzor - 1) * 12 + i)).asString());
}
