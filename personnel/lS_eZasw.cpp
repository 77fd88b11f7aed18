/*
 * Builds the editor of an employment certificate and fills its text lines with earnings on
 * request. The boxes are bound to the shared document row, and two buttons call
 * pobierzWynagrodzenie, which gathers the earnings of the months chosen from the row's print date
 * and writes them as text into that row. One button gives a table, the other a list of gross
 * amounts. Both replace lines from the second onward and leave the first as it is.
 */
#include "personnel/lS_eZasw.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/core/files.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TOknoEdycjiZaswiadczenie::TOknoEdycjiZaswiadczenie(QWidget* rodzic)
    : TOknoEdycjiDokumentu("Wprowadź informacje do zaświadczenia :", rodzic) {
  addPage("  Zaświadczenie  ");
  wiersz({{"Miejscowość i data : ", "MIASTODATA"}});
  wierszDaty("", "DATADRUKU");
  uwaga("ZAŚWIADCZENIE ");
  wiersz({{"Zaświadcza się, że   Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wiersz({{"Kod pocztowy : ", "BIORKODPOC"}, {"Miejscowość : ", "BIORMIEJSC"}});
  wiersz(
      {{"Ulica : ", "BIORCULICA"}, {"Nr domu : ", "BIORNRDOMU"}, {"Nr lokalu : ", "BIORCLOKAL"}});
  wiersz({{"", "OKRESWYMIA"}, {"", "NAZWAPELNA"}});
  addRow("", edycja("NAZWAPELN1", 600));
  std::vector<std::string> l;
  for (int i = 1; i <= 10; ++i)
    l.push_back(i < 10 ? "LINIANR00" + std::to_string(i) : "LINIANR010");
  linie("", l);
  // A fixed-width font keeps the columns of the earnings table aligned. The boxes must already
  // exist, as pole would return null for them before linie has run.
  for (const std::string& n : l) pole(n)->setFont(QFont(QStringLiteral("Courier New"), 9));
  const QString podpowiedz =
      qs(" Zaświadczenie uwzględnia wypłaty z list płac oraz umów zlecenia, o dzieło  wg daty ich "
         "wypłaty. \r Wynagrodzenie pobierane jest z 3 miesięcy poprzedzających datę wystawienia "
         "zaświadczenia. ");
  auto* rzad = new QWidget(this);
  auto* uklad = new QHBoxLayout(rzad);
  uklad->setContentsMargins(0, 0, 0, 0);
  BitBtn1 = new QPushButton(qs(" pobierz wynagrodzenie (1) "), rzad);
  BitBtn3 = new QPushButton(qs(" pobierz wynagrodzenie (2) "), rzad);
  for (QPushButton* b : {BitBtn1, BitBtn3}) {
    b->setToolTip(podpowiedz);
    uklad->addWidget(b);
  }
  uklad->addStretch();
  addWide(rzad);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { pobierzWynagrodzenie(true); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { pobierzWynagrodzenie(false); });
  resize(900, 640);
}

void TOknoEdycjiZaswiadczenie::wypelnijNowy(db::Table& d) {
  wypelnijZaswiadczenie(d, BazyLista->bBiorca, BazyLista->bDawca, MKsiega().dataPodpowiadana);
}

void TOknoEdycjiZaswiadczenie::pobierzWynagrodzenie(bool tabela) {
  db::Table& d = dokument();
  // The button does nothing unless the row is open for writing.
  if (d.state() == db::DataSetState::Browse) return;
  // The months follow the print date now in the row, so after changing that date the button must
  // be pressed again.
  auto miesiace = miesiaceZaswiadczenia(d.fieldByName("DataDruku").asDate());
  const std::string folder = BazyLista->bListaPlac.folder();
  const long long nr = d.fieldByName("NrPracowni").asInteger();
  std::vector<std::string> bledy;
  // Each month is taken by reference, so what is gathered stays in miesiace for the lines below.
  // Errors are collected over all the months and shown afterwards, and the lines are written even
  // then.
  for (MiesiacZarobkow& m : miesiace) zbierzZarobki(folder, nr, m, bledy);
  for (const std::string& b : bledy) ui::info("Błąd w dostępie do bazy  " + b);
  const auto linie = tabela ? linieTabeliZarobkow(miesiace) : linieZarobkowBrutto(miesiace);
  for (std::size_t i = 0; i < linie.size(); ++i) {
    const std::string n = i + 2 < 10 ? "LiniaNr00" + std::to_string(i + 2) : "LiniaNr010";
    d.fieldByName(n).setAsString(utnij(linie[i], 80));
  }
}
