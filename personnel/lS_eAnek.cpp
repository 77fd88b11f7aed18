/*
 * Sets up the entry form of an annex to an employment contract: one page whose boxes are bound to
 * fields of the shared document row. The base class opens the row and, for a new annex, calls
 * wypelnijNowy to fill it; validate then decides whether the form may be accepted.
 */
#include "personnel/lS_eAnek.h"

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/forms/messages.h"

TOknoEdycjiAnksuDoUmowyOPrace::TOknoEdycjiAnksuDoUmowyOPrace(QWidget* rodzic)
    : TOknoEdycjiDokumentu("Wprowadź informacje do Aneksu do Umowy o pracę :", rodzic) {
  addPage("  Aneks do Umowy o pracę  ");
  addRow("Numer REGON-EKD : ", edycja("DAWCAREGON", 160));
  wiersz({{"Miejscowość i data : ", "MIASTODATA"}});
  wierszDaty("", "DATADRUKU");
  wierszDaty("ANEKS do UMOWY O PRACĘ  zawartej w dniu ", "DATAUMOWA");
  wierszDaty("Od dnia ", "DATAPRACA");
  wiersz({{"dla  Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wiersz({{"Kod pocztowy : ", "BIORKODPOC"}, {"Miejscowość : ", "BIORMIEJSC"}});
  wiersz(
      {{"Ulica : ", "BIORCULICA"}, {"Nr domu : ", "BIORNRDOMU"}, {"Nr lokalu : ", "BIORCLOKAL"}});
  std::vector<std::string> l;
  // Field numbers have three digits: 9 gives LINIANR009 and 12 gives LINIANR012.
  for (int i = 1; i <= 12; ++i)
    l.push_back("LINIANR0" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  linie("", l);
  uwaga("( treść zmian warunków zatrudnienia pracownika )");
  resize(900, 700);
}

void TOknoEdycjiAnksuDoUmowyOPrace::wypelnijNowy(db::Table& d) {
  wypelnijAneks(d, BazyLista->bBiorca, BazyLista->bDawca, MKsiega().parametrOkna,
                MKsiega().dataPodpowiadana);
}

bool TOknoEdycjiAnksuDoUmowyOPrace::validate() {
  // Refused dates come first: their text never reached the row, so the check below would judge the
  // old date.
  if (!datyPoprawne()) return false;
  if (okresDokumentuKompletny(dokument())) return true;
  ui::warning(
      "Ankes do Umowy o pracę nie zawiera daty zawarcia Umowy lub daty Aneksu do Umowy!  "
      "Sprawdź ...");
  return false;
}
