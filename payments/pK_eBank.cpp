/*
 * Fits the shared payment form to bank entries: the constructor words the caption and the number
 * label, and two overrides supply what a new entry needs. One copies the account's code into the
 * row the archive has already inserted, the other builds the object that stores that row against
 * the open items.
 */
#include "payments/pK_eBank.h"

#include <QLabel>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TEdycja_DokumentowBankowych::TEdycja_DokumentowBankowych(QWidget* rodzic)
    : FormularzDokumentuZaplaty(false, rodzic) {
  setCaption(" Wprowadź informacje do rejestracji dokumentu bankowego :");
  LabelNumeru->setText(
      qs(rodzaj() == "KW" ? "WYPŁATA z konta WB Nr :" : "WPŁATA na konto WB Nr :"));
}

void TEdycja_DokumentowBankowych::nowyDokument() {
  // The archive inserted the row with its kind, date and number; the bank code is the account's.
  db::Table& bank = BazyKsiega->bBazaBank;
  // With no bank row to read from, the entry keeps the code it already has.
  if (bank.active() && !bank.isEmpty())
    BazyPlatnosci->bKasa.fieldByName("TYP_DOWODU")
        .setAsString(bank.fieldByName("TYP_DOWODU").asString());
}

std::unique_ptr<ZapisDokumentuZaplaty> TEdycja_DokumentowBankowych::nowyZapis() {
  return std::make_unique<ZapisDokumentuZaplaty>(ZapisDokumentuZaplaty::Tryb::NowyBankowy,
                                                 BazyPlatnosci->bKasa, BazyFaktura->bRozrachunki,
                                                 rodzaj());
}
