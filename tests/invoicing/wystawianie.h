#pragma once
// The issuing form's fixture: a goods item (Farba biała, price (1) 100,00 at 23 %) and a
// counterparty (number 5, Jan Kowal) in the catalogue, the counterparty picker choosing the
// first card, the goods picker choosing price (1) and the line dialog taking two of it unless a
// test says otherwise.
#include <functional>

#include "firma_faktur.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/fF_ePopr.h"
#include "invoicing/fM_gMaga.h"

namespace faktury_test {

class Wystawianie : public FirmaFaktur {
 protected:
  void SetUp() override {
    FirmaFaktur::SetUp();
    db::Table& m = BazyFaktura->bMagazyn;
    m.open();
    m.append();
    m.fieldByName("System_Tow").setAsInteger(1);
    m.fieldByName("Towar").setAsString("Farba biała");
    m.fieldByName("IndexTowar").setAsString("FARBA BIALA");
    m.fieldByName("Jednostka").setAsString("l");
    m.fieldByName("CenaSprz0").setAsCurrency(c("100"));
    m.fieldByName("CenaZakupu").setAsCurrency(c("123"));
    m.fieldByName("VatStawka").setAsCurrency(c("23"));
    m.fieldByName("VatSymbol").setAsString("23%");
    m.post();
    m.close();
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    k.append();
    k.fieldByName("NrKontrah").setAsInteger(5);
    k.fieldByName("Nazwa0").setAsString("KOWAL");
    k.fieldByName("Nazwa1").setAsString("Jan Kowal");
    k.fieldByName("Adres1").setAsString("Kraków");
    k.fieldByName("Adres2").setAsString("Długa 2");
    k.fieldByName("KodPocz").setAsString("30-001");
    k.fieldByName("KodKraju").setAsString("PL");
    k.fieldByName("Notatnik2").setAsString("Anna Kowal");
    k.post();
    k.close();
    zapamietanyWybor_ = pokazWyborKontrahenta;
    pokazWyborKontrahenta = [this] {
      BazyKsiega->bKontrahent.first();
      return odpowiedzWyboru;
    };
    // The picker picks price (1); the line dialog does what `wierszPozycji` says.
    driver.onForm<TMagazyn_Szukaj>(ui::mrOk);
    driver.onForm<TFaktura_Edycja_Popraw>([this](TFaktura_Edycja_Popraw& f) { wierszPozycji(f); });
  }
  void TearDown() override {
    pokazWyborKontrahenta = zapamietanyWybor_;
    FirmaFaktur::TearDown();
  }

  // What the counterparty picker answers.
  int odpowiedzWyboru = ui::mrOk;
  // What the line dialog does: by default it takes two of the item.
  std::function<void(TFaktura_Edycja_Popraw&)> wierszPozycji = [](TFaktura_Edycja_Popraw& f) {
    BazyFaktura->bFakPozycje.fieldByName("IloscTowar").setAsCurrency(c("2"));
    ui::press(*f.KlawZatwierdz);
  };

 private:
  std::function<int()> zapamietanyWybor_;
};

}  // namespace faktury_test
