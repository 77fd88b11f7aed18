#include "income_tax/formularz_pit.h"

#include "data/pomocnicze.h"
#include "platform/core/text.h"

namespace formularz_pit {

namespace {

using F = FormularzUrzedowy;

std::string data(core::Date d) {
  return d == core::Date{} ? std::string() : d.toString();
}

bool oznaczoneFormularzPit(const WierszDeklaracji& d, const char* pole) {
  return !core::trim(d.tekst(pole)).empty();
}

// Name and REGON of a payer that is not a natural person, and name and birth date of one that
// is, each only when its first field holds more than one character.
std::string nazwaPlatnika(const WierszDeklaracji& d) {
  if (core::length(d.tekst("D_Nazwa1")) <= 1) return {};
  return d.tekst("D_Nazwa1") + ", " + d.tekst("DawcaRegon");
}
std::string osobaPlatnika(const WierszDeklaracji& d) {
  if (core::length(d.tekst("D_Nazwa2")) <= 1) return {};
  return d.tekst("D_Nazwa2") + " " + d.tekst("P_IMIE1") + ", " + data(d.data("P_URODZINY"));
}

}  // namespace

std::string kwota(const WierszDeklaracji& d, const char* pole, const char* wzor) {
  const std::string w = wzor;
  return kwotaWgWzoru(w, d.kwota(pole), w == kWzorKwoty || w == kWzorPodstawy);
}

Komorka komorka(const WierszDeklaracji& d, int numer, const char* pole, const char* wzor) {
  return {numer, kwota(d, pole, wzor)};
}

Komorka komorka(int numer, core::Currency k) {
  return {numer, kwotaWgWzoru(kWzorKwoty, k, true)};
}

void przygotujRaport(rep::Report& r, const std::string& tytul, rep::Rows& strony) {
  r.title = tytul;
  r.page.leftMargin = 9;
  r.page.rightMargin = 9;
  r.page.topMargin = 5;
  r.page.bottomMargin = 5;
  r.printIfEmpty = true;
  r.setRows(&strony);
}

void sekcja(F& f, double y, const std::string& tekst) {
  f.ramka(0, y, kSzerokosc, 16, true);
  f.tekst({}, 4, y + 1, tekst, F::arial(10, true), kSzerokosc - 8);
}

void ramkaStrony(F& f, const std::string& formularz, int strona) {
  f.tekst("POLTAX", 0, 0, "POLTAX", F::arial(9, true), 80);
  f.tekst("Formularz", 0, kWysokoscStrony - 20, formularz, F::arial(12, true), 200);
  f.tekst("Strona", kSzerokosc - 40, kWysokoscStrony - 20, std::to_string(strona) + "/3",
          F::arial(11, true), 40);
}

void strona1(F& f, const WierszDeklaracji& d, bool pit40) {
  // The PIT-40 numbers the person's fields one lower (its payer names share position 8).
  const int o = pit40 ? 1 : 0;
  ramkaStrony(f, pit40 ? "PIT-40(22)" : "PIT-11(23)", 1);
  rep::Label& uwaga = f.tekst({}, 90, 0,
                              "POLA JASNE WYPEŁNIA PŁATNIK, POLA CIEMNE WYPEŁNIA URZĄD "
                              "SKARBOWY. WYPEŁNIAĆ DUŻYMI, DRUKOWANYMI LITERAMI.",
                              F::arial(7), 630);
  uwaga.wordWrap = true;
  f.pole(0, 20, 300, 46, "1. Identyfikator podatkowy NIP płatnika");
  f.kratki("P_1_", 20, 40, 13, d.tekst("DawcaNIP"), F::arial(15, true));
  f.pole(300, 20, 230, 46, "2. Nr dokumentu", true);
  f.pole(530, 20, 196, 46, "3. Status", true);
  f.tekst("Nazwa", 0, 76, pit40 ? "PIT- 40" : "PIT - 11", F::arial(22, true), 110);
  f.tekst("Wariant", 0, 104, pit40 ? "(22)" : "(23)", F::arial(10, true), 100);
  rep::Label& tytul = f.tekst(
      {}, 115, 72,
      pit40 ? "ROCZNE OBLICZENIE PODATKU OD DOCHODU UZYSKANEGO PRZEZ PODATNIKA W ROKU PODATKOWYM"
            : "INFORMACJA O PRZYCHODACH Z INNYCH ŹRÓDEŁ ORAZ O DOCHODACH I POBRANYCH ZALICZKACH "
              "NA PODATEK DOCHODOWY",
      F::arial(11, true), 430);
  tytul.wordWrap = true;
  tytul.height = 40;
  f.pole(560, 70, 166, 46, "4. Rok");
  const std::string rok =
      pit40 ? d.tekst("LpRok")
            : (d.data("Od_DataPit") == core::Date{} ? std::string()
                                                    : czescDaty('R', d.data("Od_DataPit")));
  f.kratki("P_4_", 600, 90, 4, rok, F::arial(15, true));
  rep::Label& podstawa = f.tekst(
      {}, 0, 122,
      pit40 ? "Podstawa prawna: Art. 37 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od "
              "osób fizycznych. Składający: płatnik. Termin składania: do dnia 28 lutego roku "
              "następującego po roku podatkowym."
            : "Podstawa prawna: Art. 39 ust. 1, art. 42 ust. 2 pkt 1 ustawy z dnia 26 lipca "
              "1991 r. o podatku dochodowym od osób fizycznych. Składający: płatnik. Termin "
              "składania: do końca lutego roku następującego po roku podatkowym.",
      F::arial(7), kSzerokosc);
  podstawa.wordWrap = true;
  podstawa.height = 24;

  sekcja(f, 150,
         pit40 ? "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA" : "A. MIEJSCE I CEL SKŁADANIA INFORMACJI");
  f.poleWartosci(5, "Urząd skarbowy, do którego adresowana jest informacja", 0, 166, kSzerokosc, 40,
                 d.tekst("NazUrzedu"));
  f.pole(0, 206, kSzerokosc, 30, "6. Cel złożenia formularza");
  f.znak("P_6_1", 250, 216, d.tekst("CelZlozeni"), "1. złożenie");
  f.znak("P_6_2", 450, 216, d.tekst("CelKorekta"), "2. korekta");
  sekcja(f, 240, "B. DANE IDENTYFIKACYJNE PŁATNIKA");
  f.pole(0, 256, kSzerokosc, 30, "7. Rodzaj płatnika");
  f.znak("P_7_1", 150, 266, d.tekst("D_Rodzaj1"), "1. płatnik niebędący osobą fizyczną");
  f.znak("P_7_2", 450, 266, d.tekst("D_Rodzaj2"), "2. osoba fizyczna");
  if (pit40) {
    f.pole(0, 286, kSzerokosc, 80,
           "8. Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **");
    f.tekst("P_8", 4, 304, nazwaPlatnika(d), F::times(13, false, true), kSzerokosc - 8);
    f.tekst("P_8_2", 4, 334, osobaPlatnika(d), F::times(13, false, true), kSzerokosc - 8);
  } else {
    f.poleWartosci(8, "Nazwa pełna, REGON *", 0, 286, kSzerokosc, 40, nazwaPlatnika(d));
    f.poleWartosci(9, "Nazwisko, pierwsze imię, data urodzenia **", 0, 326, kSzerokosc, 40,
                   osobaPlatnika(d));
  }
  sekcja(f, 370, "C. DANE IDENTYFIKACYJNE PODATNIKA");
  const int nrObowiazku = 10 - o;
  f.pole(0, 386, kSzerokosc, 30,
         std::to_string(nrObowiazku) + ". Rodzaj obowiązku podatkowego podatnika");
  const bool rezydent = core::trim(d.tekst("OBOWIAZEK")) == "1";
  const std::string p = "P_" + std::to_string(nrObowiazku) + "_";
  f.znak(p + "1", 250, 396, rezydent ? "X" : "", "1. nieograniczony obowiązek podatkowy");
  f.znak(p + "2", 500, 396, rezydent ? "" : "X", "2. ograniczony obowiązek podatkowy");
  // The identifier: the PIT-11 by the person's choice, the PIT-40 by the PESEL's length.
  const int nrId = 11 - o;
  const bool pesel = pit40 ? core::length(core::trim(d.tekst("BiorcPESEL"))) == 11
                           : core::trim(d.tekst("PESEL_NIP")) != "N";
  f.pole(0, 416, 300, 46,
         std::to_string(nrId) +
             (pesel ? ". Identyfikator podatkowy numer PESEL " : ". Identyfikator podatkowy NIP "));
  f.kratki("P_" + std::to_string(nrId) + "_", 20, 436, 11,
           pesel ? d.tekst("BiorcPESEL") : tylkoCyfry(d.tekst("BiorcaNIP")), F::arial(15, true));
  f.poleWartosci(12 - o, "Zagraniczny numer identyfikacyjny podatnika", 300, 416, 426, 46,
                 d.tekst("Z_NRPODATN"));
  const std::string rodzaj =
      core::length(d.tekst("Z_RODZAJNR")) >= 2 ? core::copy(d.tekst("Z_RODZAJNR"), 3, 38) : "";
  f.poleWartosci(13 - o, "Rodzaj numeru identyfikacyjnego", 0, 462, 363, 40, rodzaj);
  f.poleWartosci(14 - o, "Kraj wydania numeru identyfikacyjnego", 363, 462, 363, 40,
                 d.tekst("Z_KRAJWYDA"));
  f.poleWartosci(15 - o, "Nazwisko", 0, 502, 300, 40, d.tekst("Nazwisko"));
  f.poleWartosci(16 - o, "Pierwsze imię", 300, 502, 250, 40, d.tekst("PierwszeIm"));
  f.poleWartosci(17 - o, "Data urodzenia", 550, 502, 176, 40, data(d.data("DataUrodze")));
  sekcja(f, 546, "ADRES ZAMIESZKANIA");
  struct Adres {
    int numer;
    const char *opis, *pole;
    double x, y, w;
  };
  const Adres adres[] = {
      {18, "Kraj", "BiorcaKraj", 0, 562, 242},
      {19, "Województwo", "BiorcWojew", 242, 562, 242},
      {20, "Powiat", "BiorPowiat", 484, 562, 242},
      {21, "Gmina", "BiorcGmina", 0, 602, 242},
      {22, "Ulica", "BiorcUlica", 242, 602, 342},
      {23, "Nr domu", "BiorNrDomu", 584, 602, 71},
      {24, "Nr lokalu", "BiorcLokal", 655, 602, 71},
      {25, "Miejscowość", "BiorMiejsc", 0, 642, 300},
      {26, "Kod pocztowy", "BiorKodPoc", 300, 642, 126},
      {27, "Poczta", "BiorPoczta", 426, 642, 300},
  };
  for (const Adres& a : adres)
    f.poleWartosci(a.numer - o, a.opis, a.x, a.y, a.w, 40, d.tekst(a.pole));
  double y = 686;
  if (pit40) {
    sekcja(f, y, "D. INFORMACJA O DOŁĄCZONYM FORMULARZU PIT-R");
    f.pole(0, y + 16, kSzerokosc, 30, "27. Do formularza dołączono PIT-R");
    f.znak("P_27", 300, y + 26, oznaczoneFormularzPit(d, "Infor_PITR") ? "X" : "", "tak");
    y += 50;
  }
  sekcja(f, y,
         pit40 ? "E. INFORMACJA O KOSZTACH UZYSKANIA PRZYCHODU"
               : "D. INFORMACJA O KOSZTACH UZYSKANIA PRZYCHODU");
  const int ile = pit40 ? 5 : 4;
  f.pole(0, y + 16, kSzerokosc, 28 + 22.0 * ile,
         "28. Koszty uzyskania przychodów ze stosunku pracy zostały uwzględnione w wysokości "
         "wynikającej");
  const char* const opisy[] = {
      "1. z jednego stosunku pracy", "2. z więcej niż jednego stosunku pracy",
      "3. z jednego stosunku pracy, podwyższonej w związku z zamieszkaniem poza miejscowością "
      "zakładu pracy",
      "4. z więcej niż jednego stosunku pracy, podwyższonej w związku z zamieszkaniem poza "
      "miejscowością zakładu pracy",
      "5. z wydatków faktycznie poniesionych, udokumentowanych imiennymi biletami okresowymi"};
  for (int i = 0; i < ile; ++i)
    f.znak("P_28_" + std::to_string(i + 1), 20, y + 36 + 22.0 * i,
           oznaczoneFormularzPit(d, ("Informac_" + std::to_string(i + 1)).c_str()) ? "X" : "",
           opisy[i]);
}

double tabelaZrodel(F& f, double y, const std::vector<std::string>& kolumny,
                    const std::vector<WierszZrodla>& wiersze) {
  const double szer = 88;
  const double zrodlo = kSzerokosc - szer * static_cast<double>(kolumny.size());
  f.ramka(0, y, zrodlo, 30, true);
  f.tekst({}, 4, y + 8, "Źródła przychodów", F::arial(9, true), zrodlo - 8);
  for (std::size_t k = 0; k < kolumny.size(); ++k) {
    const double x = zrodlo + szer * static_cast<double>(k);
    f.ramka(x, y, szer, 30, true);
    rep::Label& l =
        f.tekst({}, x + 2, y + 2, kolumny[k], F::arial(7, true), szer - 4, rep::Alignment::Center);
    l.wordWrap = true;
    l.height = 26;
  }
  y += 30;
  for (const WierszZrodla& w : wiersze) {
    const double h = 34;
    f.ramka(0, y, zrodlo, h);
    rep::Label& opis = f.tekst({}, 4, y + 2, w.opis, F::arial(7), zrodlo - 8);
    opis.wordWrap = true;
    opis.height = h - 4;
    for (std::size_t k = 0; k < kolumny.size(); ++k) {
      const double x = zrodlo + szer * static_cast<double>(k);
      const Komorka& c = k < w.komorki.size() ? w.komorki[k] : Komorka{};
      if (c.numer == 0)
        f.ramka(x, y, szer, h, true);
      else
        f.poleWartosci(c.numer, "", x, y, szer, h, c.tekst, true);
    }
    y += h;
  }
  return y;
}

double kwotaPojedyncza(F& f, double y, int numer, const std::string& opis,
                       const std::string& tekst) {
  const double h = 34;
  f.ramka(0, y, kSzerokosc - 150, h);
  rep::Label& l = f.tekst({}, 4, y + 2, opis, F::arial(8), kSzerokosc - 158);
  l.wordWrap = true;
  l.height = h - 4;
  f.poleWartosci(numer, "", kSzerokosc - 150, y, 150, h, tekst, true);
  return y + h;
}

double objasnienia(F& f, double y, const std::vector<std::string>& akapity) {
  for (const std::string& a : akapity) {
    rep::Label& l = f.tekst({}, 0, y, a, F::arial(8), kSzerokosc);
    l.wordWrap = true;
    const double linie = static_cast<double>(rep::wrapText(F::arial(8), a, kSzerokosc).size());
    l.height = 12 * linie + 2;
    y += l.height + 6;
  }
  return y;
}

}  // namespace formularz_pit
