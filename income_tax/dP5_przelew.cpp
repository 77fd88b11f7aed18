/*
 * Turns a declaration into a transfer order row. zapiszPrzelewPit5 first places the taxpayer and
 * office tables on the right rows and appends only when both are found, because the filling reads
 * from those current rows. Missing records come back as a result value, while write failures are
 * thrown. The question text is built separately, for the caller to ask beforehand.
 */
#include "income_tax/dP5_przelew.h"

#include "payments/polecenia_przelewu.h"
#include "platform/core/text.h"

std::string pytaniePrzelewuPit5(const TDeklaracjaPit5& d) {
  return "Czy na podstawie \"Deklaracji PIT-5 za " + d.tekst("D_MIESIAC") + "/" + d.tekst("D_ROK") +
         "\"\nprzygotować polecenie przelewu i wpisać je do tabeli \"Wystawianie, drukowanie "
         "poleceń przelewu\" ?";
}

namespace {

// A match leaves the cursor on the taxpayer, whose KodUrzedu is read next.
bool znajdzPodatnika(db::DataSet& p, const std::string& nip) {
  for (p.first(); !p.eof(); p.next())
    if (tenSamNipPit5(p.fieldByName("P_NIP").asString(), nip)) return true;
  return false;
}

// Rows with a null number are passed over before the comparison, so they cannot be taken for an
// office with code 0.
bool znajdzUrzad(db::DataSet& u, long long kod) {
  for (u.first(); !u.eof(); u.next())
    if (!u.fieldByName("NrUrzedu").isNull() && u.fieldByName("NrUrzedu").asInteger() == kod)
      return true;
  return false;
}

// The text cut to the field's width.
void ustaw(db::DataSet& t, const char* pole, const std::string& wartosc) {
  db::Field& f = t.fieldByName(pole);
  f.setAsString(core::left(wartosc, static_cast<std::size_t>(f.width())));
}

}  // namespace

WynikPrzelewuPit5 zapiszPrzelewPit5(const TDeklaracjaPit5& d, db::DataSet& podatnik,
                                    db::DataSet& urzad, db::DataSet& bank, db::DataSet& p,
                                    core::Date dataPodpowiadana) {
  if (!znajdzPodatnika(podatnik, d.tekst("P_NIP"))) return WynikPrzelewuPit5::BrakPodatnika;
  // The office is looked up whatever the size of the table: a single row is enough when it
  // is the taxpayer's.
  if (podatnik.fieldByName("KodUrzedu").isNull() ||
      !znajdzUrzad(urzad, podatnik.fieldByName("KodUrzedu").asInteger()))
    return WynikPrzelewuPit5::BrakUrzedu;
  try {
    p.append();
    ustaw(p, "Rejestr_SZ", "B");
    p.fieldByName("NrDokument").setAsInteger(0);
    ustaw(p, "OpisNumeru", "");
    urzadDoPodatku(p, urzad, false);
    kontoFirmyDoPodatku(p, bank);
    ustaw(p, "NrFaktury5", "PIT5");
    ustaw(p, "Dluznik1", d.tekst("P_Nazwis"));
    ustaw(p, "Dluznik2", d.tekst("P_Imie1"));
    ustaw(p, "Dluznik3", d.tekst("P_KodPocz") + " " + d.tekst("P_Miejscow"));
    std::string adres = d.tekst("P_Ulica") + " " + d.tekst("P_NrDomu");
    // The flat number is joined with a slash only when there is one: "Polna 5/3", otherwise "Polna
    // 5".
    if (!core::trim(d.tekst("P_NrMiesz")).empty()) adres += "/" + d.tekst("P_NrMiesz");
    ustaw(p, "Dluznik4", adres);
    p.fieldByName("Wystawiono").setAsDate(dataPodpowiadana);
    p.fieldByName("Platnosc").setAsDate(dataPodpowiadana);
    ustaw(p, "NrFaktury2", d.tekst("D_ROK"));
    // A one-character period also counts as a quarter: "2" gives "K", while "02" on a monthly form
    // gives "M".
    ustaw(p, "NrFaktury3", d.kwartalna() || d.tekst("D_MIESIAC").size() == 1 ? "K" : "M");
    ustaw(p, "NrFaktury4", d.tekst("D_MIESIAC"));
    p.fieldByName("Zaplata0").setAsCurrency(d.kwota("DJ5Podatek"));
    p.fieldByName("Zaplata1").setAsCurrency(d.kwota("DJ5Podatek"));
    // Built from the fields filled just above, so it has to come after them; month "03" of 2007
    // gives "PIT-5/03/2007".
    ustaw(p, "Zdarzenie2",
          "PIT-5/" + p.fieldByName("NrFaktury4").asString() + "/" +
              p.fieldByName("NrFaktury2").asString());
    ustaw(p, "Typ_Dowodu", "");
    p.post();
  } catch (...) {
    // If append itself failed the table may still be browsing, with no new row to cancel.
    if (p.state() != db::DataSetState::Browse) p.cancel();
    throw;
  }
  return WynikPrzelewuPit5::Zapisany;
}
