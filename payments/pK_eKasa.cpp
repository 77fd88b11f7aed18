/*
 * Fits the shared payment form to cash vouchers. A new row is inserted and numbered here, and the
 * storing object later receives the proposed number together with the configuration table.
 * Printing stores the voucher first and then reopens the row for editing.
 */
#include "payments/pK_eKasa.h"

#include <QLabel>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "payments/pK_dKasa.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TEdycja_DokumentowKasowych::TEdycja_DokumentowKasowych(QWidget* rodzic)
    : FormularzDokumentuZaplaty(true, rodzic) {
  setCaption(" Wprowadź informacje do wystawienia dokumentu  " + rodzaj() + " :");
  LabelNumeru->setText(qs(rodzaj() == "KW" ? "Dowód Wypłaty KW Nr : " : "Dowód Wpłaty  KP Nr : "));
  connect(KlawWydruk, &QPushButton::clicked, this, [this] { KlawWydrukClick(); });
}

void TEdycja_DokumentowKasowych::nowyDokument() {
  db::Table& k = BazyPlatnosci->bKasa;
  k.insert();
  nowyDowodKasowy(k, BazyKsiega->bKonfig, rodzaj(), MKsiega().dataPodpowiadana);
  // Kept apart from the row, so that nowyZapis can pass on the number as first proposed, whatever
  // the field holds by then.
  zaproponowany_ = k.fieldByName("NRDOKUMENT").asInteger();
}

std::unique_ptr<ZapisDokumentuZaplaty> TEdycja_DokumentowKasowych::nowyZapis() {
  return std::make_unique<ZapisDokumentuZaplaty>(ZapisDokumentuZaplaty::Tryb::NowyKasowy,
                                                 BazyPlatnosci->bKasa, BazyFaktura->bRozrachunki,
                                                 rodzaj(), &BazyKsiega->bKonfig, zaproponowany_);
}

void TEdycja_DokumentowKasowych::KlawWydrukClick() {
  // The voucher is stored (with its payments) from the moment it is printed; the form can then
  // only be left by storing it again.
  if (!zapisz()) return;
  db::Table& k = BazyPlatnosci->bKasa;
  drukujDowodKasowy(k);
  // A row that cannot be reopened only brings an error message: the voucher is already stored, so
  // the ways out are closed below all the same.
  try {
    k.edit();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  KlawRezygnuj->setEnabled(false);
  setEscapeCloses(false);
}
