/*
 * Prepares VAT-UE statements and corrections by copying named fields from one TInformacjaVatUE to
 * another, and words the questions asked about them. The objects are built in memory;
 * wprowadzKorekteInformacjiVatUE alone reads and writes the table, through korektaInformacjiVatUE.
 */
#include "vat_declarations/tabela_vatue.h"

#include "platform/core/text.h"
#include "vat_declarations/deklaracja_vat7.h"

// The quarter is tested first, so it wins when the summary row has both texts; a text of blanks
// counts as empty.
std::string rodzajNowejInformacjiVatUE(const std::string& nrKwartal, const std::string& nrMiesiac,
                                       const std::string& dKwartal) {
  if (!core::trim(nrKwartal).empty()) return "K";
  if (!core::trim(nrMiesiac).empty()) return "M";
  return core::trim(dKwartal).empty() ? "M" : "K";
}

TInformacjaVatUE nowaInformacjaVatUE(core::Period okres, const TInformacjaVatUE* poprzednia,
                                     core::Date dataPodpowiadana) {
  TInformacjaVatUE d;
  if (poprzednia) {
    // Fields without a value in the previous statement are not set in the new one. Its period is
    // not in the list, since ustawOkresDeklaracji gives the new one.
    for (const char* p :
         {"P_NIP",    "US_NAZWA0",  "US_NAZWANR", "D_RODZAJ1",  "D_RODZAJ2", "D_NAZWA1",
          "D_NAZWA2", "P_KRAJ",     "P_KRAJ_NR",  "P_WOJEWODZ", "P_POWIAT",  "P_GMINA",
          "P_ULICA",  "P_NRDOMU",   "P_NRMIESZ",  "P_MIEJSCOW", "P_KODPOCZ", "P_POCZTA",
          "D_Imie",   "D_Nazwisko", "D_TELEFON"})
      if (poprzednia->maWartosc(p)) d.ustawTekst(p, poprzednia->tekst(p));
    d.ustawDate("Wypelniono", dataPodpowiadana);
  }
  ustawOkresDeklaracji(d, okres);
  return d;
}

TInformacjaVatUE korektaInformacjiVatUE(const TInformacjaVatUE& z, core::Date dataPodpowiadana) {
  TInformacjaVatUE k;
  for (const char* p :
       {"P_NIP", "D_MIESIAC", "D_ROK", "US_NAZWA0", "US_NAZWANR", "D_RODZAJ1", "D_RODZAJ2",
        "D_NAZWA1", "D_NAZWA2", "D_KWARTAL", "DeklaVat7K", "D_Imie", "D_Nazwisko", "D_TELEFON"})
    if (z.maWartosc(p)) k.ustawTekst(p, z.tekst(p));
  k.ustawTekst("KorektaVAT", "X");
  k.ustawTekst("NrZalaczn1", " 1");
  k.ustawTekst("NrZalaczn2", " 1");
  k.ustawDate("Wypelniono", dataPodpowiadana);
  return k;
}

void wprowadzKorekteInformacjiVatUE(db::Table& t, core::Date dataPodpowiadana) {
  // Built before append, which leaves the row being corrected.
  const TInformacjaVatUE k =
      korektaInformacjiVatUE(TInformacjaVatUE::zWiersza(t), dataPodpowiadana);
  try {
    t.append();
    k.doWiersza(t);
    t.post();
  } catch (...) {
    if (t.state() == db::DataSetState::Insert) t.cancel();
    throw;
  }
}

std::string pytanieUsunieciaVatUE(const TInformacjaVatUE& d) {
  return "Czy usunąć  \"Informację za okres  " + d.numerOkresu() + " / " + d.tekst("D_ROK") +
         "\" ?";
}

// The month and quarter texts are simply joined, which relies on one of them being empty: "" and
// "1" give "1/2015".
std::string pytanieKorektyVatUE(const TInformacjaVatUE& d) {
  return "Czy wprowadzić korektę deklaracji Vat-UEK na podstawie deklaracji za  " +
         d.tekst("D_MIESIAC") + d.tekst("D_KWARTAL") + "/" + d.tekst("D_ROK") + " ?";
}
