/*
 * Writes the persons of the given table to a spreadsheet file, one row each, and returns the
 * file's name. Columns 1 to 23 are texts, column 24 stays empty and columns 25 to 47 are amounts.
 * Headings of the text columns and their values sit in two separate arrays matched by position,
 * while an amount's heading and field name travel together as a pair in kwoty. A new text column
 * therefore means changing both arrays, their loop bounds, the widths and the offset 25.
 */
#include "personnel/pracownicy_arkusz.h"

#include <ostream>

#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "data/pola_wiersza.h"
#include "platform/core/text.h"

std::string zrzutPracownikow(db::DataSet& biorcy, const std::string& folder,
                             const core::DateTime& chwila) {
  // The same moment goes into the file name and the date line of the sheet, so the two cannot
  // disagree.
  const std::string plik = nazwaPlikuXls(folder, "InformacjaPracownicy", chwila);
  static const char* const naglowki[] = {"Numer",
                                         "Nazwisko pracownika",
                                         "Pierwsze imię",
                                         "Drugie imię",
                                         "Kod pocztowy",
                                         "Miejscowość",
                                         "Ulica",
                                         "Nr domu",
                                         "Data urodzenia",
                                         "PESEL",
                                         "NIP",
                                         "Dowód",
                                         "Data przyjęcia",
                                         "Data zwolnienia",
                                         "Komórka",
                                         "Wymiar pracy",
                                         "Kody ZUS",
                                         "Czy LISTA?",
                                         "Czy UMOWY?",
                                         "Czy SPECJALE?",
                                         "Etat",
                                         "Koszty",
                                         "Ulga podatkowa",
                                         ""};
  // Columns 25 .. 47: the amounts.
  std::vector<std::pair<std::string, std::string>> kwoty = {
      {"Płaca podstawowa", "Lista001M4"},
      {"Płaca podstawowa - stawka w zł/godz.", "Lista001M7"},
      {"Premia procentowa", "Lista004M4"},
      {"Procent premii [%]", "Lista004M9"},
      {"Premia kwotowa", "Lista005M4"}};
  // The field number is i + 6, padded to three digits: i = 1 gives Lista007M4, i = 4 gives
  // Lista010M4.
  for (int i = 1; i <= 5; ++i)
    kwoty.push_back({"Dodatek (" + std::to_string(i) + ") z Zus",
                     "Lista0" + std::string(i + 6 < 10 ? "0" : "") + std::to_string(i + 6) + "M4"});
  // These field numbers are not consecutive, because 009 to 012 belong to the next group, so they
  // are listed by hand.
  const char* bezZus[] = {"Rozne005M4", "Rozne006M4", "Rozne013M4", "Rozne014M4"};
  for (int i = 0; i < 4; ++i)
    kwoty.push_back({"Dodatek (" + std::to_string(i + 1) + ") bez Zus", bezZus[i]});
  // Here i starts at 0: the first heading is "Dodatek (1)" over Rozne009M4, the last "Dodatek (4)"
  // over Rozne012M4.
  for (int i = 0; i < 4; ++i)
    kwoty.push_back({"Dodatek (" + std::to_string(i + 1) + ")",
                     "Rozne0" + std::string(i + 9 < 10 ? "0" : "") + std::to_string(i + 9) + "M4"});
  // With these five the list holds 5 + 5 + 4 + 4 + 5 = 23 amounts, which fills columns 25 to 47
  // exactly.
  for (int i = 1; i <= 5; ++i)
    kwoty.push_back(
        {"Potrącenia (" + std::to_string(i) + ")", "Potro00" + std::to_string(i) + "M4"});

  // The callback uses locals by reference, so it has to run before this function returns.
  zapiszArkusz(plik, [&](std::ostream& o) {
    xlsSzerokoscKolumny(o, 1, 1, 8);
    xlsSzerokoscKolumny(o, 2, 12, 20);
    xlsSzerokoscKolumny(o, 13, 24, 12);
    xlsSzerokoscKolumny(o, 26, 47, 14);
    xlsTekst(o, 1, 1, "Data: " + chwila.date().toString());
    xlsTekst(o, 2, 1, "\" Informacja o pracownikach \"");
    xlsZnakPowtorzony(o, 3, 1, "=", 134);
    // The empty last heading is skipped, so no cell is written in column 24.
    for (int k = 0; k < 24; ++k)
      if (*naglowki[k]) xlsTekst(o, 4, k + 1, naglowki[k]);
    for (std::size_t k = 0; k < kwoty.size(); ++k)
      xlsTekst(o, 4, static_cast<int>(k) + 25, kwoty[k].first);
    xlsZnakPowtorzony(o, 5, 1, "=", 134);
    auto t = [&](const char* pole) { return tekstPrzycietyZPrawej(biorcy, pole); };
    auto d = [&](const char* pole) { return biorcy.fieldByName(pole).asDate().toString(); };
    int wiersz = 6;
    biorcy.disableControls();
    // Switches the controls back on when the callback ends, also when a field read or a write
    // throws midway.
    struct Wlaczenie {
      db::DataSet& b;
      ~Wlaczenie() { b.enableControls(); }
    } w{biorcy};
    // The walk starts at the first row whatever the current one was, and leaves the cursor past
    // the last; the previous position is not restored. Without rows the sheet has headings only.
    for (biorcy.first(); !biorcy.eof(); biorcy.next(), ++wiersz) {
      // The order must follow naglowki. The slashes are written even when a part beside them is
      // blank.
      const std::string teksty[] = {
          t("NrPracowni"),
          t("Nazwisko"),
          t("PierwszeIm"),
          t("DrugieImie"),
          t("BiorKodPoc"),
          t("BiorMiejsc"),
          t("BiorcUlica"),
          t("BiorNrDomu") + "/" + t("BiorcLokal"),
          d("DataUrodze"),
          t("BiorcPESEL"),
          t("BiorcaNIP"),
          t("SeriaNumer"),
          d("Przyjecie"),
          d("Zwolnienie"),
          t("KomorkaOrg"),
          t("WymPracyC1") + "/" + t("WymPracyC2"),
          t("KodTytulu1") + t("KodTytulu2") + t("KodTytulu3") + t("KodTytulu4"),
          t("WidocznyLP"),
          t("WidocznyUZ"),
          t("WidocznyLS"),
          t("GodzinEtat"),
          t("KosztyPrzy"),
          t("UlgaTakNie")};
      for (int k = 0; k < 23; ++k) xlsTekst(o, wiersz, k + 1, teksty[k]);
      // The last amount, k = 22, lands in column 47.
      for (std::size_t k = 0; k < kwoty.size(); ++k)
        xlsLiczba(o, wiersz, static_cast<int>(k) + 25,
                  biorcy.fieldByName(kwoty[k].second).asCurrency().toDouble(), 2);
    }
  });
  return plik;
}
