/*
 * Edits one multi-year contract directly in the shared bKilkaLat table. The caller passes the mode
 * through modalResult: formActivate takes it on the first activation, appends a filled row for 6
 * or opens the current one for 7, and validate completes the row on acceptance. In between,
 * recordChanged fills dependent fields as the user types. The flag wlasnyZapis_ keeps the form's
 * own writes from being handled as typing.
 */
#include "contracts/zK_eKilk.h"

#include "contracts/umowy_kilkuletnie.h"
#include "contracts/zU_eUmow.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"

namespace {

db::Table& kilkaLatEKilk() {
  return BazyUmowy->bKilkaLat;
}

std::string liniaEKilk(int n) {
  return std::string("UmLinia") + (n < 10 ? "0" : "") + std::to_string(n) + "A";
}

}  // namespace

TOknoEdycji_UmowaKilkaLat::TOknoEdycji_UmowaKilkaLat(const std::string& rodzaj, QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje do Umowy :", rodzic), rodzaj_(rodzaj) {
  setObjectName("TOknoEdycji_UmowaKilkaLat");
  // The wording fragments are the contract's own fields.
  db::DataSource* u = &BazyUmowy->dsKilkaLat;
  QWidget* strona = addPage("  Umowa  ");
  const umowy::PrzyciskiUmowy przyciski = umowy::dodajLinieUmowy(*this, strona, u, u, 20, 4);
  KlawFirma = przyciski.firma;
  KlawOpis = przyciski.opis;
  connect(KlawFirma, &QPushButton::clicked, this, [this] { KlawFirmaClick(); });
  connect(KlawOpis, &QPushButton::clicked, this, [this] { KlawOpisClick(); });
  auto fragment = [&](const std::string& pole) {
    return umowy::fragmentWzoru(strona, u, pole, -1);
  };

  strona = addPage(" Umowa c.d.  ");
  // This page and the next carry fragments 21 to 54. The contract's printout also ends at 54, so a
  // new fragment has to be added in both places.
  for (int n = 21; n <= 42; ++n) addRow("", {fragment(liniaEKilk(n))});

  strona = addPage("  Umowa c.d.  ");
  for (int n = 43; n <= 54; ++n) addRow("", {fragment(liniaEKilk(n))});
  auto znacznik = [&](const char* napis, const char* nazwa, const char* tak, const char* nie) {
    auto* c = new ui::DBCheckBox(napis, strona);
    c->setValues(tak, nie);
    c->bind(u, nazwa);
    c->setObjectName(nazwa);
    addWide(c);
    return c;
  };
  znacznik(" Zaznacz,  jeżeli od wynagrodzenia nalicza się składkę na  Ubezpieczenia  Społeczne.",
           "CzySpolecz", "T", "N");
  znacznik(" Zaznacz,  jeżeli od wynagrodzenia nalicza się składkę na  Ubezpieczenia  Zdrowotne.",
           "CzyZdrowot", "T", "N");
  znacznik(" Zaznacz,  jeżeli od wynagrodzenia nalicza się podatek dochodowy.", "CzyPodatek", "T",
           "N");
  // This flag is stored as "X" or "_", unlike the "T" and "N" of the others, so a test for "T"
  // would not find it.
  znacznik(" Zaznacz,  jeżeli wynagrodzenie płatne przelewem.", "BIORKONTO3", "X", "_");
  znacznik(
      " Zaznacz,  jeżeli do aktualnej umowy mają być wystawiane automatycznie rachunki , "
      "odznacz, jeżeli umowa już wygasła ( nie sprawdzam daty ) .",
      "CzyAktywna", "T", "N");
  umowy::dodajKodTytulu(*this, strona, u);
  pages()->setCurrentIndex(0);
  // The table is shared and can outlive the form, so the destructor has to remove this listener;
  // otherwise the table would call a destroyed form.
  kilkaLatEKilk().addListener(this);
  resize(1000, 720);
}

TOknoEdycji_UmowaKilkaLat::~TOknoEdycji_UmowaKilkaLat() {
  kilkaLatEKilk().removeListener(this);
}

void TOknoEdycji_UmowaKilkaLat::formActivate() {
  // Clearing pokazany_ at once keeps a repeated activation, for instance after a message box, from
  // appending a second row.
  if (pokazany_) {
    pokazany_ = false;
    // The mode must be read before the reset; the reset keeps its number from being taken for the
    // form's own result.
    tryb_ = modalResult();
    setModalResult(ui::mrNone);
    db::Table& k = kilkaLatEKilk();
    wlasnyZapis_ = true;
    try {
      if (tryb_ == 6) {
        k.append();
        umowy::wypelnijNowaUmoweKilkaLat(k, rodzaj_, BazyLista->bBiorca,
                                         MKsiega().dataPodpowiadana);
        // The number proposed; the one taken under the counter's lock on acceptance.
        umowy::zaproponujNumerUmowy(k);
        const char* bladWzoru = "Błąd otwarcia:  wzory umów.  Spróbuj za chwilę ...";
        // A missing or empty template returns false and gets the plain message, while one that
        // cannot be read throws and its cause is shown. Either way the new contract stays open for
        // entry.
        try {
          if (!umowy::kopiujTrescWzoru(k, rodzaj_)) ui::info(bladWzoru);
        } catch (const db::Error& e) {
          ui::showFailure(e, bladWzoru);
        }
      } else if (tryb_ == 7) {
        k.edit();
      }
    } catch (const db::Error& e) {
      ui::showError(e);
    }
    wlasnyZapis_ = false;
    pages()->setCurrentIndex(0);
  }
  ui::EditForm::formActivate();
}

void TOknoEdycji_UmowaKilkaLat::recordChanged(db::DataSet& t, const db::Field* pole) {
  // A call without a field is not a change of a value and is ignored. The flag stops recursion,
  // because uzupelnijPoZmianiePola may write to the same record and so call this method again.
  if (wlasnyZapis_ || !pole || tryb_ == 9) return;
  wlasnyZapis_ = true;
  umowy::uzupelnijPoZmianiePola(t, *pole);
  wlasnyZapis_ = false;
}

void TOknoEdycji_UmowaKilkaLat::KlawFirmaClick() {
  if (kilkaLatEKilk().active()) umowy::wpiszFirmeDoWzoru(kilkaLatEKilk(), BazyLista->bDawca);
}

void TOknoEdycji_UmowaKilkaLat::KlawOpisClick() {
  umowy::wybierzOpisUmowy(kilkaLatEKilk());
}

bool TOknoEdycji_UmowaKilkaLat::validate() {
  if (tryb_ == 9) return true;
  db::Table& k = kilkaLatEKilk();
  try {
    umowy::uzgodnijZnacznikiUmowy(k);
    // Only a new contract takes a number here; an edited one keeps its own. Taking it on
    // acceptance means an abandoned entry uses up none.
    if (tryb_ == 6) umowy::pobierzNumerUmowy(k);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  return true;
}
