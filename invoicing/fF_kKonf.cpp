/*
 * Builds one settings form over the KONFIG record and shows either its two invoice pages or its
 * cash-voucher page. The constructor creates all the controls, bound to fields by name, and
 * registers them in kontrolki under that name. When the form is shown the record is put into edit
 * state, and on confirmation the shared check names the faulty control, which is found again
 * through the same map. A caller that wants the voucher page calls pokazStrony(false) after
 * construction.
 */
#include "invoicing/fF_kKonf.h"

#include <QLabel>
#include <QTabWidget>

#include "data/GBazy.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::DataSource* konfig() {
  return &BazyKsiega->dsKonfig;
}

}  // namespace

// Pages are added in the order that pokazStrony() relies on: header and footer, invoice
// parameters, cash vouchers.
TKonfiguracja_WystawianiaFaktur_KpKw::TKonfiguracja_WystawianiaFaktur_KpKw(QWidget* parent)
    : ui::EditForm(
          " Wprowadź podstawowe informacje niezbędne do prawidłowego wystawiania  dokumentów "
          "przez firmę : ",
          parent) {
  // Adds a box limited to max characters and records it under its field name, so that validate()
  // can put the focus there.
  const auto edycja = [this](const std::string& napis, const std::string& pole, int max) {
    ui::DBEdit* e = addEdit(napis, konfig(), pole, max);
    // Boxes of a few characters stay narrow.
    if (max <= 14) e->setMaximumWidth(40 + 9 * max);
    kontrolki[pole] = e;
    return e;
  };
  // Captions and stored values are paired by position, so both lists must have the same length and
  // order.
  const auto grupa = [this](const std::string& pole, const std::string& tytul,
                            const std::vector<std::string>& napisy,
                            const std::vector<std::string>& wartosci) {
    kontrolki[pole] =
        addRadio(tytul, konfig(), pole, napisy, wartosci, static_cast<int>(napisy.size()));
  };

  TabSheet1 = addPage("  Nagłówek i stopka faktury  ");
  addNote("Nagłówek faktury :  nazwa, adres, nip  ( 6 x 40 znaków ).");
  // The header lines are NaFaktura1 to NaFaktura6; NaFaktura7 below continues the numbering but
  // holds the place of issue, with a shorter limit.
  for (int i = 1; i <= 6; ++i) edycja("", "NaFaktura" + std::to_string(i), 40);
  edycja("Miejsce wystawienia faktury : ", "NaFaktura7", 20);
  edycja("Numer kolejny wystawianej faktury  ( pierwszy wolny ) : ", "NrFaktury", 6);
  edycja("Stały, dowolny opis numeru faktury  ( do 14 znaków ) : ", "OpisNumeru", 14);
  edycja("Domyślna liczba dni zwłoki w terminie płatności : ", "DniZwloki", 2);
  edycja("Imię i nazwisko osoby upoważnionej do wystawiania faktur VAT : ", "Uprawniona", 25);
  addNote("Stopka faktury ( 6 x 70 znaków ) : ");
  for (int i = 1; i <= 3; ++i) edycja("", "StFaktura" + std::to_string(i), 70);
  addNote("Konfiguracja dla FAKTUR VAT wystawianych w walucie  :");
  edycja("- dzielnik waluty do złotówki np. 1, 10, 100  : ", "DzieWaluty", 3);
  edycja(" - 3 znakowy symbol waluty  ( pole pozostaw puste dla faktur wystawianych w złotych ) : ",
         "SymbWaluty", 3);

  TabSheet2 = addPage("  Konfiguracja parametrów faktury  ");
  // Here "NIE" comes first, while the later yes-and-no groups begin with "TAK". The value list
  // must follow the captions of its own group.
  grupa("Parametr_4",
        "  Wybierz,  czy na nowej, pustej fakturze mają być podpowiadane daty z poprzedniej "
        "faktury ?  ",
        {"  NIE", "  TAK"}, {"N", "T"});
  grupa("NettoBruto", "  Wybierz,  w jaki sposób firma wystawia Faktury Vat  ",
        {"  od netta ", "  od brutta, zgodnie z kasą fiskalną "}, {"N", "B"});
  grupa("DzienCzyMc",
        "  Zaznacz, w jaki sposób na Fakturze VAT ma być wydrukowana data sprzedaży  ",
        {"  dzień sprzedaży", "  miesiąc sprzedaży"}, {"D", "M"});
  // Builds the ten choices 0 to 9. The caption has two leading spaces, but the stored value is the
  // bare digit, for example "  3" and "3".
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
  // This group and the next have a third value, "P", for asking the user.
  grupa("Fak_Ksiega",
        "  Zaznacz,  czy w trakcie rejestracji wystawionej faktury,  dokument ma być wpisany do "
        "modułu  \" Księgi przychodów \"  ?  ",
        {"  TAK", "  NIE", "  PYTANIE"}, {"T", "N", "P"});
  grupa("Fak_Platno",
        "  Zaznacz,  czy w trakcie rejestracji wystawionej faktury,  dokument ma być wpisany do "
        "modułu  \" Płatności \"  ?  ",
        {"  TAK", "  NIE", "  PYTANIE"}, {"T", "N", "P"});

  TabSheet3 = addPage("  Dokumenty kasowe KP, KW  ");
  edycja("Numer kolejny wystawianego dowodu KP  ( pierwszy wolny ) :", "KpDokument", 6);
  edycja("Stały, dowolny opis numeru KP  ( max.14 znaków ) :", "KpOpisNr", 14);
  edycja("Numer kolejny wystawianego dowodu KW  ( pierwszy wolny ) :", "KwDokument", 6);
  edycja("Stały, dowolny opis numeru KW  ( max.14 znaków ) :", "KwOpisNr", 14);
  setFirstFocus(KlawZatwierdz);
  // The invoice pages are the default view until the caller chooses otherwise.
  pokazStrony(true);
}

// Works by tab index, so 0, 1 and 2 must stay in step with the addPage order. Hidden pages keep
// their bound controls; only their tabs disappear.
void TKonfiguracja_WystawianiaFaktur_KpKw::pokazStrony(bool faktury) {
  pages()->setTabVisible(0, faktury);
  pages()->setTabVisible(1, faktury);
  pages()->setTabVisible(2, !faktury);
  pages()->setCurrentIndex(faktury ? 0 : 2);
}

// Starts editing only from Browse state, so an edit or insert already begun by the caller is
// carried on.
void TKonfiguracja_WystawianiaFaktur_KpKw::formShow() {
  db::DataSet& k = *konfig()->dataSet;
  if (k.state() == db::DataSetState::Browse) k.edit();
}

// Checks the whole record in the same way whichever pages are visible, and stops at the reported
// failure.
bool TKonfiguracja_WystawianiaFaktur_KpKw::validate() {
  if (const auto blad = sprawdzUstawieniaFaktur(*konfig()->dataSet))
    return refuse(blad->komunikat, kontrolki[blad->kontrolka]);
  return true;
}
