/*
 * Edits one year's row of income tax rates: the tax scale, the flat rates, and the costs and
 * reliefs for employees and contractors. The constructor binds the boxes to the current row. On
 * first activation formActivate either greys the parts of the scale that the year does not use or
 * proposes a year for a blank row, and eRokExit then guards the year typed.
 */
#include "ledger/kT_eDoch.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/skala_podatku.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

namespace {

// Changes only the look: the box takes the window's colour but stays enabled and can still be
// typed in.
void wyszarz(QWidget* box) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  box->setPalette(p);
}

}  // namespace

TPodatekDochodowy_Edycja::TPodatekDochodowy_Edycja(QWidget* parent)
    : ui::EditForm("Wprowadź wysokość stawek podatku dochodowego :", parent) {
  db::DataSource* ds = &BazyKsiega->dsDochodowy;
  addPage("  Podstawowe informacje o stawkach podatku dochodowego  ");
  eRok = addEdit("Rok podatkowy : ", ds, "ROK");
  eRok->setFixedWidth(60);

  naglowekSekcji(*this, "Podatek wg skali ");
  addNote("Podstawa obliczenia podatku w złotych  (ponad  ,  do)");
  auto edycja = [&](const char* pole, int szerokosc) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setFixedWidth(szerokosc);
    return e;
  };
  auto* stopa1 = edycja("STOPA1", 50);
  auto* podstawa1 = edycja("PODSTAWA1", 120);
  addRow("do ", {podstawa1, new QLabel("zł   stopa :", this), stopa1, new QLabel("%", this)});
  auto* stopa2 = edycja("STOPA2", 50);
  // This box and eStopa3 are kept as members, unlike their neighbours, because formActivate may
  // grey them.
  ePodstawa2 = edycja("PODSTAWA2", 120);
  addRow("ponad  (1)  do ",
         {ePodstawa2, new QLabel("zł   stopa :", this), stopa2, new QLabel("%", this)});
  eStopa3 = edycja("STOPA3", 50);
  addRow("ponad  (2) ", {new QLabel("stopa :", this), eStopa3, new QLabel("%", this)});
  addEdit(" Kwota ulgi podatkowej : ", ds, "PODSTAWA0")->setFixedWidth(120);
  addEdit("Wysokość  podatku  liniowego : ", ds, "PODLINIOWY")->setFixedWidth(120);

  naglowekSekcji(*this, "Ryczałt od przychodów ewidencjonowanych ");
  const char* ryczalty[] = {
      " Pierwsza stawka ( 1 ) : ", " Druga stawka ( 2 ) : ", " Trzecia stawka ( 3 ) : ",
      " Czwarta stawka ( 4 ) : ", " Piąta stawka ( 5 ) : "};
  for (int i = 0; i < 5; ++i)
    addEdit(ryczalty[i], ds, "RYCZALT" + std::to_string(i + 1))->setFixedWidth(120);

  naglowekSekcji(*this, "Pracownik");
  addEdit("Koszty uzyskania przychodu : ", ds, "PRKOSZTYNO")->setFixedWidth(120);
  addEdit("Koszty uzyskania przychodu (podwyższone) : ", ds, "PRKOSZTYPO")->setFixedWidth(120);
  addEdit("Kwota miesięcznej ulgi podatkowej : ", ds, "PRULGA")->setFixedWidth(120);
  addEdit(
      "Kwota rocznego ograniczenia podstawy wymiaru składek na ubezpieczenia emerytalne i "
      "rentowe : ",
      ds, "OGRANICZ30")
      ->setFixedWidth(120);

  naglowekSekcji(*this, "Zleceniobiorca");
  addEdit("Koszty uzyskania przychodu od Umów Zlecenia, o Dzieło : ", ds, "UMKOSZTYUZ")
      ->setFixedWidth(120);
  addEdit("Koszty uzyskania przychodu od Umów Autorskich : ", ds, "UMKOSZTYUA")->setFixedWidth(120);
  addEdit("Wysokość podatku dochodowego : ", ds, "UMPODATEK")->setFixedWidth(120);
  addNote(
      "Uwaga!  Jeżeli w tabeli \"Informacje o pracowniku\",  pracownik ma ustawione \"nie ma\", \n"
      "to koszty uzyskania są równe 0.00 zł, niezależnie od wystawianej umowy.");

  przyWyjsciu(eRok, [this] { eRokExit(); });
  resize(900, 900);
}

// Acts once, as activation recurs whenever the window regains the focus. A four-character year is
// checked for a two-threshold scale and a blank one gets a proposal; a year of any other length is
// left for eRokExit to judge.
void TPodatekDochodowy_Edycja::formActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  db::Table& t = BazyKsiega->bDochodowy;
  const std::string rok = core::trim(t.fieldByName("ROK").asString());
  if (core::length(rok) == 4) {
    // Such a scale has no third bracket, so the upper limit of the second and the third rate have
    // no use.
    if (skalaDwuprogowa(rok)) {
      wyszarz(ePodstawa2);
      wyszarz(eStopa3);
    }
  } else if (rok.empty()) {
    const StanProgramu& s = MKsiega();
    // The form does not start an insert or edit itself, so the opener must have the row open for
    // writing.
    t.fieldByName("ROK").setAsString(rokNowegoWierszaSkali(s.okresKonfiguracji));
  }
  eRok->setFocus();
}

// Sends the focus back without a message. The text is trimmed first, so spaces around the year do
// not count against it.
void TPodatekDochodowy_Edycja::eRokExit() {
  if (!rokSkaliPoprawny(core::trim(ui::ss(eRok->text())))) fokusZPowrotem(eRok);
}

// Reads the state back from the colours wyszarz sets, with no flag kept. One box is enough to ask,
// because formActivate greys both together.
bool TPodatekDochodowy_Edycja::trzeciProgWyszarzony() const {
  return ePodstawa2->palette().color(QPalette::Base) ==
         ePodstawa2->palette().color(QPalette::Window);
}
