#include "personnel/lS_ePit2.h"

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "ledger/kartoteki_formularze.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

TOknoEdycjiOswiadczenia::TOknoEdycjiOswiadczenia(bool pit12, QWidget* rodzic)
    : TOknoEdycjiDokumentu(pit12 ? "Wprowadź informacje do \"Oświadczenia PIT-12\" :"
                                 : "Wprowadź informacje do \"Oświadczenia PIT-2\" :",
                           rodzic),
      pit12_(pit12) {
  addPage(pit12 ? " Oświadczenie dla celów rocznego obliczenia podatku dochodowego przez "
                  "pracodawcę "
                : " Oświadczenie pracownika dla celów obliczenia miesięcznych zaliczek na podatek "
                  "dochodowy ");
  addRow("Numer Identyfikacji Podatkowej  podatnika : ", edycja("BIORCANIP", 160));
  addNote("A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA ");
  wiersz({{"Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wierszDaty("Data urodzenia : ", "DATAURODZE");
  wiersz({{"PESEL : ", "DAWCAREGON"}, {"Województwo : ", "BIORCWOJEW"}, {"Powiat : ", "BIORPOWIAT"}});
  wiersz({{"Gmina : ", "BIORCGMINA"}, {"Ulica : ", "BIORCULICA"}, {"Nr domu : ", "BIORNRDOMU"},
          {"Nr lokalu : ", "BIORCLOKAL"}});
  wiersz({{"Miejscowość : ", "BIORMIEJSC"}, {"Kod pocztowy : ", "BIORKODPOC"}, {"Poczta : ", "BIORPOCZTA"}});
  if (!pit12) {
    addNote("OKREŚLENIE PŁATNIKA :");
    addRow("Nazwa pełna zakładu pracy : ", edycja("NAZWAPELNA", 520));
    addNote("B. OŚWIADCZENIE PODATNIKA ");
  } else {
    addNote("B. NAZWA I ADRES URZĘDU SKARBOWEGO  ( według miejsca zamieszkania podatnika )");
    addRow("", edycja("NAZURZEDU", 520));
    addRow("Nazwa pełna zakładu pracy : ", edycja("NAZWAPELNA", 520));
    addNote("Prośba podatnika o dokonanie rocznego obliczenie podatku od dochodu uzyskanego w roku "
            "podatkowym : ");
    addRow("", edycja("LPROK", 60));
    addNote("Prośba o uwzględnienie kosztów uzyskania przychodów w wysokości faktycznie "
            "poniesionych : ");
    wiersz({{"", "PIT12KWOT1"}, {"zł ", "PIT12KWOT2"}});
    addNote("( druga kwota: prośba o dokonanie odliczeń od dochodu, z tytułu zwrotu nienależnie "
            "pobranych świadczeń )");
    addNote("C. OŚWIADCZENIE PODATNIKA ");
  }
  wierszDaty("Data wypełnienia : ", "DATADRUKU");
  przyWyjsciu(pole("DAWCAREGON"), [this] { sprawdzPesel(); });
  resize(960, 600);
}

bool TOknoEdycjiOswiadczenia::sprawdzPesel() {
  db::Table& d = dokument();
  ui::DBEdit* e = pole("DAWCAREGON");
  const std::optional<core::Date> data = dataUrodzeniaDokumentu(e->text().toStdString());
  if (!data) return true;
  if (data->isEmpty()) {
    ui::info("Numer  PESEL  jest nieprawidłowy! Sprawdź ...");
    fokusZPowrotem(e);
    return false;
  }
  if (d.state() != db::DataSetState::Browse) d.fieldByName("DataUrodze").setAsDate(*data);
  return true;
}

void TOknoEdycjiOswiadczenia::wypelnijNowy(db::Table& d) {
  wypelnijPit(d, BazyLista->bBiorca, BazyLista->bDawca, pit12_, MKsiega().rokRoboczy,
              MKsiega().dataPodpowiadana);
}

bool TOknoEdycjiOswiadczenia::validate() {
  if (core::length(core::trim(dokument().fieldByName("NAZWISKO").asString())) >= 2) return true;
  ui::warning(pit12_ ? "Oświadczenie PIT-12 nie zawiera nazwiska podatnika! Sprawdź ..."
                     : "Oświadczenie PIT-2 nie zawiera nazwiska podatnika! Sprawdź ...");
  return false;
}
