/*
 * Builds one editor for two tax statements, with pit12_ choosing the captions, the middle rows,
 * the defaults and the warning text. Both variants share the identification rows, the payer's name
 * and the completion date; PIT-12 adds the tax office, the year and two amounts. Leaving the PESEL
 * box runs sprawdzPesel, which can change the birth date in the same row. A new statement is
 * filled through wypelnijNowy, and validate asks for a surname.
 */
#include "personnel/lS_ePit2.h"

#include <QHBoxLayout>
#include <QLabel>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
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
  uwaga("A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA ");
  wiersz({{"Nazwisko : ", "NAZWISKO"}, {"Imię : ", "PIERWSZEIM"}});
  wierszDaty("Data urodzenia : ", "DATAURODZE");
  // The PESEL number is kept in DAWCAREGON, the field that the contract, annex and certificate
  // editors use for the employer's REGON, so its meaning depends on the document's kind.
  wiersz(
      {{"PESEL : ", "DAWCAREGON"}, {"Województwo : ", "BIORCWOJEW"}, {"Powiat : ", "BIORPOWIAT"}});
  wiersz({{"Gmina : ", "BIORCGMINA"}, {"Ulica : ", "BIORCULICA"}});
  wiersz({{"Nr domu : ", "BIORNRDOMU"}, {"Nr lokalu : ", "BIORCLOKAL"}});
  wiersz({{"Miejscowość : ", "BIORMIEJSC"},
          {"Kod pocztowy : ", "BIORKODPOC"},
          {"Poczta : ", "BIORPOCZTA"}});
  if (!pit12) {
    uwaga("OKREŚLENIE PŁATNIKA :");
    addRow("Nazwa pełna zakładu pracy : ", edycja("NAZWAPELNA", 520));
    uwaga("B. OŚWIADCZENIE PODATNIKA ");
  } else {
    uwaga("B. NAZWA I ADRES URZĘDU SKARBOWEGO  ( według miejsca zamieszkania podatnika )");
    addRow("", edycja("NAZURZEDU", 520));
    addRow("Nazwa pełna zakładu pracy : ", edycja("NAZWAPELNA", 520));
    uwaga(
        "Prośba podatnika o dokonanie rocznego obliczenie podatku od dochodu uzyskanego w roku "
        "podatkowym : ");
    addRow("", edycja("LPROK", 60));
    uwaga(
        "Prośba o uwzględnienie kosztów uzyskania przychodów w wysokości faktycznie "
        "poniesionych : ");
    kwotaZl("PIT12KWOT1");
    uwaga(
        "Prośba o dokonanie odliczeń od dochodu, z tytułu zwrotu nienależnie pobranych "
        "świadczeń : ");
    kwotaZl("PIT12KWOT2");
    uwaga("C. OŚWIADCZENIE PODATNIKA ");
  }
  wierszDaty("Data wypełnienia : ", "DATADRUKU");
  // This must follow the rows above, since pole finds the box only once it has been created.
  przyWyjsciu(pole("DAWCAREGON"), [this] { sprawdzPesel(); });
  resize(960, 600);
}

// Puts the box and its "zł" label in one widget so that they form a single row; the box keeps its
// field name and can still be found with pole.
void TOknoEdycjiOswiadczenia::kwotaZl(const std::string& nazwa) {
  auto* rzad = new QWidget(this);
  auto* uklad = new QHBoxLayout(rzad);
  uklad->setContentsMargins(0, 0, 0, 0);
  ui::DBEdit* e = edycja(nazwa, 140);
  e->setParent(rzad);
  uklad->addWidget(e);
  uklad->addWidget(new QLabel(QStringLiteral("zł "), rzad));
  uklad->addStretch();
  addRow("", rzad);
}

bool TOknoEdycjiOswiadczenia::sprawdzPesel() {
  db::Table& d = dokument();
  ui::DBEdit* e = pole("DAWCAREGON");
  const std::optional<core::Date> data = dataUrodzeniaDokumentu(e->text().toStdString());
  // There are three outcomes: no result means the text is let through and the birth date stays; an
  // empty date means a wrong number, so the message appears and the focus returns; a real date is
  // copied to the row. The text is taken from the box itself, not from the field.
  if (!data) return true;
  if (data->isEmpty()) {
    ui::info("Numer  PESEL  jest nieprawidłowy! Sprawdź ...");
    fokusZPowrotem(e);
    return false;
  }
  // In browse state the number still passes, but the birth date is not written.
  if (d.state() != db::DataSetState::Browse) d.fieldByName("DataUrodze").setAsDate(*data);
  return true;
}

void TOknoEdycjiOswiadczenia::wypelnijNowy(db::Table& d) {
  wypelnijPit(d, BazyLista->bBiorca, BazyLista->bDawca, pit12_, MKsiega().okresRoboczy.yearText(),
              MKsiega().dataPodpowiadana);
}

bool TOknoEdycjiOswiadczenia::validate() {
  // Blanks around the surname do not count: " K " has length 1 and is refused, "Ił" has 2 and
  // passes.
  if (core::length(core::trim(dokument().fieldByName("NAZWISKO").asString())) >= 2) return true;
  ui::warning(pit12_ ? "Oświadczenie PIT-12 nie zawiera nazwiska podatnika! Sprawdź ..."
                     : "Oświadczenie PIT-2 nie zawiera nazwiska podatnika! Sprawdź ...");
  return false;
}
