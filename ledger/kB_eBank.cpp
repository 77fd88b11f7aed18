/*
 * Builds the edit form for one row of the bank account table, each control bound to a field of
 * dsBazaBank. Activation takes the mode from the modal result and starts the row, so it has to run
 * before anything is typed. Four number boxes are checked as they are left, which gives a message
 * and moves the focus; the validation callback then judges the row as a whole and can refuse it.
 * All of this works on the current row of the shared bBazaBank.
 */
#include "ledger/kB_eBank.h"

#include "data/GBazy.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

TFirmoweKontaBankowe_Edycja::TFirmoweKontaBankowe_Edycja(QWidget* parent)
    : ui::EditForm("Wprowadź informacje o nazwie i numerze konta bankowego :", parent) {
  db::DataSource* ds = &BazyKsiega->dsBazaBank;
  // Entry i of pozycje goes with entry i of wartosci. Each call derives both from one source list,
  // so adding or moving an entry there keeps the pairs together.
  auto lista = [&](const std::string& caption, const char* pole,
                   const std::vector<std::string>& pozycje,
                   const std::vector<std::string>& wartosci) {
    auto* l = new DBListaWartosci(pozycje, wartosci, this);
    l->bind(ds, pole);
    addRow(caption, l);
    return l;
  };
  addPage("  Podstawowe informacje o koncie bankowym  ");
  DBEdit1 = addEdit("Nazwa firmy : ", ds, "DLUZNIK1");
  DBEdit2 = addEdit("Adres firmy : ", ds, "DLUZNIK2");
  DBEdit3 = addEdit("Adres firmy : ", ds, "DLUZNIK3");
  DBEdit4 = addEdit("Adres firmy : ", ds, "DLUZNIK4");
  eNazwaBanku = addEdit("Nazwa banku : ", ds, "NAZWABANKU");
  // The firm's name and address go onto the orders as they are stored: a text longer than
  // its box is said to be cut (once for each visit of the box), not cut in silence.
  DBEdit1->tellWhenTooLong("Nazwa firmy");
  for (ui::DBEdit* e : {DBEdit2, DBEdit3, DBEdit4}) e->tellWhenTooLong("Adres firmy");
  eNazwaBanku->tellWhenTooLong("Nazwa banku");
  eKonto0 = new ui::DBEdit(this);
  eKonto0->bind(ds, "KONTO0");
  eKonto0->setToolTip(" 4 znaki : PL + liczba kontrolna (2 cyfry)");
  eKonto0->setFixedWidth(60);
  eKonto1 = new ui::DBEdit(this);
  eKonto1->bind(ds, "KONTO1");
  eKonto1->setFixedWidth(100);
  eKonto2 = new ui::DBEdit(this);
  eKonto2->bind(ds, "KONTO2");
  eKonto2->setMinimumWidth(260);
  addRow("Numer konta bankowego : ", {eKonto0, eKonto1, eKonto2});
  eKod = addEdit("Unikalny kod banku : ", ds, "TYP_DOWODU");
  eSwift = addEdit("Kod SWIFT banku : ", ds, "SWIFTCODE");

  naglowekSekcji(*this, " Dodatkowe identyfikatory do przelewów na podatki.");
  lPodatkiTyp = lista(" Rodzaj identyfikatora : ", "PODATKITYP", typyIdentyfikatoraPodatki(),
                      pierwszeZnaki(typyIdentyfikatoraPodatki()));
  ePodatkiIde = addEdit(" Identyfikator : ", ds, "PODATKIIDE");
  naglowekSekcji(*this, " Dodatkowe identyfikatory do przelewów na ZUS.");
  eZusNip = addEdit(" NIP płatnika : ", ds, "ZUSNIP");
  lZusTyp = lista(" Rodzaj identyfikatora : ", "ZUSTYP", typyIdentyfikatoraZus(),
                  pierwszeZnaki(typyIdentyfikatoraZus()));
  eZusIde = addEdit(" Identyfikator : ", ds, "ZUSIDE");
  addNote(" Uwaga!  Numery identyfikatorów należy wpisywać bez znaków rozdzielających.");

  // A tick stands for the electronic file and goes with "P"; no tick means the printout and goes
  // with "W".
  cbCzyPrzelew = addCheck(
      " Zaznacz,  jeżeli przelew ma być w postaci pliku elektronicznego,  odznacz,  jeżeli w "
      "postaci wydruku. ",
      ds, "CZYPRZELEW", "P", "W");
  lFormat = lista("Schemat polecenia przelewu  ( format pliku ) : ", "FORMAT_PEL",
                  formatyPlikuPrzelewow(), ucieteDo(formatyPlikuPrzelewow(), 30));
  eSciezka = addEdit("Ścieżka do pliku elektronicznego z nazwą pliku : ", ds, "SCIEZKAPEL");
  lPolskie = lista(" Kodowanie polskich znaków w pliku : ", "POLSKIEPEL", kodowaniaPlikuPrzelewow(),
                   ucieteDo(kodowaniaPlikuPrzelewow(), 20));

  przyWyjsciu(eKonto1, [this] { eKonto1Exit(); });
  przyWyjsciu(ePodatkiIde, [this] { ePodatkiIdeExit(); });
  przyWyjsciu(eZusNip, [this] { eZusNipExit(); });
  przyWyjsciu(eZusIde, [this] { eZusIdeExit(); });
  setFirstFocus(DBEdit1);
  // An empty text means the row is accepted, and refuse is then not called. Any other text is
  // refused with DBEdit1 as the box, whichever field caused it.
  validation = [this] {
    const std::string blad = bladRachunkuBankowego(BazyKsiega->bBazaBank);
    return blad.empty() || refuse(blad, DBEdit1);
  };
  resize(820, 760);
}

void TFirmoweKontaBankowe_Edycja::formActivate() {
  // Runs once per form. A second pass would read the result already cleared below and lose the
  // mode kept in trybEdycji.
  if (!aktywowany_) {
    aktywowany_ = true;
    // The preset has to be read before it is cleared; left in place, 6 or 7 would stand as the
    // form's own answer.
    trybEdycji = modalResult();
    setModalResult(ui::mrNone);
    db::Table& t = BazyKsiega->bBazaBank;
    // The row must exist before nowyRachunekBankowy is given the table. A mode other than 6 or 7
    // starts no row, but the base activation still runs.
    if (trybEdycji == 6) {
      t.append();
      nowyRachunekBankowy(t);
    } else if (trybEdycji == 7) {
      t.edit();
    }
    ui::EditForm::formActivate();
  }
}

// Shared end of the four exit checks: an empty text means the number passed and nothing happens.
// The message comes first because its window takes the focus, which can be handed back to the box
// after it closes.
void TFirmoweKontaBankowe_Edycja::odrzuc(const std::string& komunikat, QWidget* box) {
  if (komunikat.empty()) return;
  ui::info(komunikat);
  fokusZPowrotem(box);
}

// The check sees the text of this box alone, without KONTO0 and KONTO2.
void TFirmoweKontaBankowe_Edycja::eKonto1Exit() {
  odrzuc(bladNumeruNiepustego(RodzajNumeru::Bank, ui::ss(eKonto1->text())), eKonto1);
}

// The kind comes from PODATKITYP in the row and the number from the box, so the same number is
// judged by whichever kind the row holds at that moment.
void TFirmoweKontaBankowe_Edycja::ePodatkiIdeExit() {
  odrzuc(bladIdentyfikatora(BazyKsiega->bBazaBank.fieldByName("PODATKITYP").asString(),
                            ui::ss(ePodatkiIde->text())),
         ePodatkiIde);
}

void TFirmoweKontaBankowe_Edycja::eZusNipExit() {
  odrzuc(bladNumeruNiepustego(RodzajNumeru::Nip, ui::ss(eZusNip->text())), eZusNip);
}

void TFirmoweKontaBankowe_Edycja::eZusIdeExit() {
  odrzuc(bladIdentyfikatora(BazyKsiega->bBazaBank.fieldByName("ZUSTYP").asString(),
                            ui::ss(eZusIde->text())),
         eZusIde);
}
