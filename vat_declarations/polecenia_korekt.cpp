#include "vat_declarations/polecenia_korekt.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "platform/forms/table_guard.h"
#include "vat_declarations/korekta_pd.h"
#include "vat_declarations/korekta_vat.h"

namespace {

// The register's table only when its file exists; shown unfiltered and left unfiltered.
template <class F>
void tabelaRejestru(db::Table& t, const std::string& blad) {
  if (!t.exists()) return;
  t.setFilter("");
  t.setFiltered(false);
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&t, "Błąd otwarcia:  " + ui::tableFileName(t) + "  Powtórz za chwilę  ..."}};
  wykonajPolecenie(p, formularz<F>());
  t.setFilter("");
  t.setFiltered(false);
}

}  // namespace

void mTabelaKorektyPodatkuDochodowegoClick() {
  if (!BazyKsiega) return;
  tabelaRejestru<TKorektaPodatkuDochodowego_Tabela>(BazyKsiega->bKorektaPD,
                                                    "Błąd w przygotowaniu \"Korekta PD\"!");
}

void mTabelaKorektyPodatkuVatClick() {
  if (!BazyKsiega) return;
  tabelaRejestru<TKorektaPodatkuVAT_Tabela>(BazyKsiega->bKorektaVAT,
                                            "Błąd w przygotowaniu \"Korekta VAT\"!");
}

void podlaczPoleceniaKorekt(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "TABELA z dokumentami do korekty podatku dochodowego"},
      [](int) { mTabelaKorektyPodatkuDochodowegoClick(); });
  okno.ustawPolecenie(TMKsiega::Sciezka{"MWydruk", "TABELA z dokumentami do korekty podatku VAT"},
                      [](int) { mTabelaKorektyPodatkuVatClick(); });
}
