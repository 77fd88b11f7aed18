/*
 * Lays out the boxes of one tax office, all bound to the shared URZAD source, so what is typed
 * goes to the row the grid has already put into edit state. The two bank accounts take three boxes
 * each, and one check runs over the whole row before the form accepts.
 */
#include "ledger/kU_eUrza.h"

#include "data/GBazy.h"
#include "ledger/kartoteki_firmy.h"

namespace {

// Check digits, sort number and account number of one of the office's accounts on one row.
void konto(ui::EditForm& f, const std::string& caption, db::DataSource* ds,
           const std::string& przedrostek) {
  // The field names are the prefix plus a digit: "USD_KONTO" binds USD_KONTO0, USD_KONTO1 and
  // USD_KONTO2. An account added here needs three fields named in that way.
  auto* k0 = new ui::DBEdit(&f);
  k0->bind(ds, przedrostek + "0");
  k0->setFixedWidth(40);
  auto* k1 = new ui::DBEdit(&f);
  k1->bind(ds, przedrostek + "1");
  k1->setFixedWidth(100);
  auto* k2 = new ui::DBEdit(&f);
  k2->bind(ds, przedrostek + "2");
  k2->setMinimumWidth(300);
  f.addRow(caption, {k0, k1, k2});
}

}  // namespace

TUrzadSkarbowy_Edycja::TUrzadSkarbowy_Edycja(QWidget* parent)
    : ui::EditForm("Wprowadź informacje o urzędzie skarbowym :", parent) {
  db::DataSource* ds = &BazyKsiega->dsUrzad;
  addPage("  Podstawowe informacje o urzędzie skarbowym  ");
  eNazwa = addEdit("Pełna nazwa urzędu skarbowego : ", ds, "US_NAZWA0");
  eMiejscowosc = addEdit("Miejscowość : ", ds, "US_MIEJSCO");
  addEdit("Kod pocztowy : ", ds, "US_KODPOCZ")->setFixedWidth(80);
  addEdit("Ulica : ", ds, "US_ULICA");
  addEdit("Nr domu : ", ds, "US_NRDOMU")->setFixedWidth(80);
  addEdit("Nr lokalu : ", ds, "US_NRMIESZ")->setFixedWidth(80);
  addEdit("Telefon : ", ds, "US_TELEFON");
  addEdit("Notatki : ", ds, "US_UWAGI");
  konto(*this, "Konto urzędu skarbowego do wpłaty podatku dochodowego : ", ds, "USD_KONTO");
  konto(*this, "Konto urzędu skarbowego do wpłaty podatku VAT : ", ds, "USV_KONTO");
  addEdit("Kod urzędu skarbowego dla potrzeb transmisji .XML (e-deklaracja) : ", ds, "KOD_URZEDU")
      ->setFixedWidth(80);
  setFirstFocus(eNazwa);
  // An empty text from bladUrzedu means the row is accepted. Otherwise refuse receives the message
  // and the name box, and its result becomes the answer of the check.
  validation = [this] {
    const std::string blad = bladUrzedu(BazyKsiega->bUrzad);
    return blad.empty() || refuse(blad, eNazwa);
  };
  resize(860, 520);
}
