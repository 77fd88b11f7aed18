/*
 * Writes the rows of an open dataset to a spreadsheet file, as either the full wages sheet or the
 * contributions sheet. Each sheet is described by an Arkusz with its heading, rules, widths and
 * columns, and zapisz turns that description into cells without knowing which sheet it is. The two
 * zapiszZrzut functions fill in the description, while zrzuc supplies the shared query and
 * configuration and tells the user the outcome. Both of those must already be open when a dump
 * command is called.
 */
#include "payroll_reports/zrzuty_plac.h"

#include <sstream>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/arkusz.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"

namespace {

// The kind decides how a cell is written: text and dates as text, amounts as numbers with two
// decimals, and Pusta writes no cell, which leaves a gap column.
enum class Rodzaj { Tekst, Data, Kwota, Pusta };

struct KolumnaZrzutyPlac {
  std::string gora, dol;  // caption rows 4 and 5 ("" none)
  Rodzaj rodzaj;
  std::string pole;
};

// Pads to the three digits used in the field names: 1 gives 001 and 12 gives 012. It holds for 1
// to 99 only, as 100 would give 0100.
std::string numer(int i) {
  return (i < 10 ? "00" : "0") + std::to_string(i);
}

std::vector<KolumnaZrzutyPlac> kolumnyWynagrodzen(db::DataSet& dawca) {
  using R = Rodzaj;
  std::vector<KolumnaZrzutyPlac> k = {
      {"", "Nazwisko", R::Tekst, "Nazwisko"},
      {"", "Imię", R::Tekst, "PierwszeIm"},
      {"", "Numer", R::Tekst, "NrPracowni"},
      {"", "Nr PESEL", R::Tekst, "BiorcPESEL"},
      {"Komórka", "organizacyjna", R::Tekst, "KomorkaOrg"},
      {"Stanowisko", "", R::Tekst, "Kod_Stanow"},
      {"Rodzaj", "listy", R::Tekst, "LpTypListy"},
      {"Numer", "listy", R::Tekst, "LpNrSystem"},
      {"Od kiedy", "lista", R::Data, "Od_KiedyLP"},
      {"Do kiedy", "lista", R::Data, "Do_KiedyLP"},
      {"Data", "wypłaty", R::Data, "DataWypla"},
      {"Data wpłaty", "podatku", R::Data, "DatPodatek"},
  };
  // Captions come from the current row of dawca and amounts from the exported rows. For Lista001
  // the captions are Lista001M1 and Lista001M2 and the amount is Lista001M4, unless another amount
  // field is passed in.
  auto zDawcy = [&](const std::string& rdzen, const std::string& kwota = {}) {
    k.push_back({tekstPrzycietyWiersza(dawca, rdzen + "M1"),
                 tekstPrzycietyWiersza(dawca, rdzen + "M2"), R::Kwota,
                 kwota.empty() ? rdzen + "M4" : kwota});
  };
  auto seria = [&](const char* grupa, int od, int doIlu) {
    for (int i = od; i <= doIlu; ++i) zDawcy(grupa + numer(i));
  };
  // The order of these calls is the order of the columns. The rules and widths set in
  // zapiszZrzutWynagrodzen go by column number, so adding or moving a series means checking them
  // as well.
  seria("Lista", 1, 12);
  seria("Ubezp", 1, 3);
  seria("Rozne", 1, 3);
  k.push_back({"Koszty", "u.p.", R::Kwota, "LpKoszty"});
  k.push_back({"Ulga", "podatkowa", R::Kwota, "LpUlga"});
  seria("Rozne", 4, 6);
  seria("Rozne", 13, 14);
  seria("Rozne", 7, 12);
  seria("Potro", 1, 5);
  seria("Wypla", 1, 2);
  k.push_back({"", "", R::Pusta, ""});
  // These reuse the captions of the employee's Ubezp001 and Ubezp002 columns over different
  // amounts, PlatEmeryt and PlatRentow; the gap column before them sets the two groups apart.
  zDawcy("Ubezp001", "PlatEmeryt");
  zDawcy("Ubezp002", "PlatRentow");
  k.push_back({"Ubezpiecz.", "wypadkowe", R::Kwota, "PlatWypadk"});
  k.push_back({"Fundusz", "pracy", R::Kwota, "PlatFunPra"});
  k.push_back({"Fundusz", "G.Ś.P.", R::Kwota, "PlatFunGSP"});
  return k;
}

std::vector<KolumnaZrzutyPlac> kolumnySkladek() {
  using R = Rodzaj;
  // A group caption stands only over the first column of its group, here columns 8 and 14, and the
  // columns after it leave the upper caption empty. The list has 18 columns, which matches the
  // width range in zapiszZrzutSkladekZus.
  return {{"", "Nazwisko", R::Tekst, "Nazwisko"},
          {"", "Imię", R::Tekst, "PierwszeIm"},
          {"", "Numer", R::Tekst, "NrPracowni"},
          {"", "Nr PESEL", R::Tekst, "BiorcPESEL"},
          {"Komórka", "organizacyjna", R::Tekst, "KomorkaOrg"},
          {"Wynagrodzenie", "brutto", R::Kwota, "Lista012M4"},
          {"Wynagrodzenie", "chorobowe", R::Kwota, "Rozne001M4"},
          {"Ubezpieczenia płacone przez pracownika", "emerytalne", R::Kwota, "Ubezp001M4"},
          {"", "rentowe", R::Kwota, "Ubezp002M4"},
          {"", "chorobowe", R::Kwota, "Ubezp003M4"},
          {"", "zdrowotne", R::Kwota, "Rozne007M4"},
          {"", "do odliczenia", R::Kwota, "PracZdrowo"},
          {"", "różnica", R::Kwota, "LpRoznica"},
          {"Ubezpieczenia płacone przez pracodawcę", "emerytalne", R::Kwota, "PlatEmeryt"},
          {"", "rentowe", R::Kwota, "PlatRentow"},
          {"", "wypadkowe", R::Kwota, "PlatWypadk"},
          {"", "Fundusz pracy", R::Kwota, "PlatFunPra"},
          {"", "F.G.Ś.P.", R::Kwota, "PlatFunGSP"}};
}

// The em dash of Windows-1250 (code 151) that the rules repeat.
const std::string kKreska = "—";

struct Arkusz {
  std::string naglowek;                     // row 2
  std::vector<std::pair<int, int>> kreski;  // rule: column, count
  // First column, last column and width, with columns counted from 1.
  std::vector<std::tuple<int, int, int>> szerokosci;
  std::vector<KolumnaZrzutyPlac> kolumny;
};

WynikZrzutu zapisz(db::DataSet& wiersze, const Arkusz& a, const std::string& path4,
                   const std::string& przedrostek, const core::DateTime& chwila) {
  WynikZrzutu w;
  // The name is cut to 255 characters before use, and the cut name is the one written to and
  // reported back.
  w.plik = nazwaPlikuXls(core::trim(path4), przedrostek, chwila).substr(0, 255);
  // Gathered whole, then written where a link or a second link under the name is refused (the
  // folder is one a company's configuration names).
  std::ostringstream f(std::ios::binary);
  auto regula = [&](int wiersz) {
    for (auto [kolumna, ile] : a.kreski) xlsZnakPowtorzony(f, wiersz, kolumna, kKreska, ile);
  };
  try {
    xlsNaglowek(f);
    for (auto [od, doK, szer] : a.szerokosci) xlsSzerokoscKolumny(f, od, doK, szer);
    xlsTekst(f, 1, 1, "Data: " + chwila.date().toString());
    xlsTekst(f, 2, 1, a.naglowek);
    regula(3);
    for (std::size_t c = 0; c < a.kolumny.size(); ++c) {
      const int k = static_cast<int>(c) + 1;
      if (!a.kolumny[c].gora.empty()) xlsTekst(f, 4, k, a.kolumny[c].gora);
      if (!a.kolumny[c].dol.empty()) xlsTekst(f, 5, k, a.kolumny[c].dol);
    }
    regula(6);
    // Data starts below the captions and the second rule. r is the sheet row, so the first record
    // is row 7, and the numbers gathered in niepelneWiersze are ones the user can find in the
    // sheet.
    int r = 7;
    for (wiersze.first(); !wiersze.eof(); wiersze.next(), ++r) {
      try {
        for (std::size_t c = 0; c < a.kolumny.size(); ++c) {
          const KolumnaZrzutyPlac& k = a.kolumny[c];
          const int kol = static_cast<int>(c) + 1;
          switch (k.rodzaj) {
            case Rodzaj::Tekst:
              xlsTekst(f, r, kol, core::trim(wiersze.fieldByName(k.pole).asString()));
              break;
            case Rodzaj::Data:
              xlsTekst(f, r, kol, wiersze.fieldByName(k.pole).asDate().toString());
              break;
            case Rodzaj::Kwota:
              xlsLiczba(f, r, kol, wiersze.fieldByName(k.pole).asCurrency().toDouble(), 2);
              break;
            case Rodzaj::Pusta:
              break;
          }
        }
      } catch (const std::exception&) {
        // The rest of the row is left out; the row is reported and the next one follows.
        w.niepelneWiersze.push_back(r);
        // A bad field costs only the rest of its row: if column 6 of row 9 fails, columns 1 to 5
        // stay and 9 is noted. A broken stream is different, since nothing after it could be
        // written, so the error goes on.
        if (!f) throw;
      }
    }
    // After the loop r is the row just below the last record: 10 for three records, or 7 when
    // there are none.
    regula(r);
    xlsKoniec(f);
    // The file is touched only once the whole sheet has been built in memory, so an error while
    // gathering leaves no half-written sheet.
    core::writeOwnFile(w.plik, f.str());
  } catch (const core::FileError&) {
    // Thrown again with the name of the target file, because zrzuc shows the path of the exception
    // to the user.
    throw core::FileError(w.plik, "Błąd zapisu");
  }
  return w;
}

std::string opisOkresu(core::Period okres) {
  return okres.monthText() + "/" + okres.yearText() + ".";
}

bool zrzuc(bool wynagrodzenia) {
  StanProgramu& s = MKsiega();
  // Taken once, so that the date in the sheet, the file name and the name in an error message all
  // come from the same moment.
  const core::DateTime chwila = core::DateTime::now();
  db::DataSet& q = BazyLista->bQueryPomoc;
  std::string path4;
  // Must match the prefixes passed to zapisz by the two zapiszZrzut functions; it is used only to
  // rebuild the file name for the error message.
  const std::string przedrostek = wynagrodzenia ? "Wynagrodzenia" : "SkladkiZus";
  try {
    path4 = BazyKsiega->bKonfig.fieldByName("PATH4").asString();
    const WynikZrzutu w =
        wynagrodzenia ? zapiszZrzutWynagrodzen(q, BazyLista->bDawca, path4, s.okresRoboczy, chwila)
                      : zapiszZrzutSkladekZus(q, path4, s.okresRoboczy, chwila);
    std::string tekst =
        (wynagrodzenia ? "\"Wynagrodzenia pracowników\"" : "\"Zestawienie składek\"") +
        std::string(" zostały zapisane w pliku:\r\"") + w.plik + "\"";
    // Incomplete rows do not make the dump fail: the file is saved, the message lists the row
    // numbers and the result is still true.
    if (!w.niepelneWiersze.empty()) {
      tekst += "\rNiepełne wiersze arkusza (nie wszystkie kwoty zapisane):";
      for (int r : w.niepelneWiersze) tekst += " " + std::to_string(r);
    }
    oknoKomunikatu(tekst);
    return true;
  } catch (const core::FileError& e) {
    oknoKomunikatu("Błąd otwarcia:  " + e.path());
  } catch (const std::exception& e) {
    oknoKomunikatu(ui::failureText(
        e, "Błąd otwarcia:  " + nazwaPlikuXls(core::trim(path4), przedrostek, chwila)));
  }
  return false;
}

}  // namespace

WynikZrzutu zapiszZrzutWynagrodzen(db::DataSet& wiersze, db::DataSet& bDawca,
                                   const std::string& path4, core::Period okres,
                                   const core::DateTime& chwila) {
  Arkusz a;
  a.naglowek = "Wynagrodzenia pracowników naliczone w miesiącu :  " + opisOkresu(okres);
  // Two rules share each ruled row: 241 dashes from column 1 and 147 from column 35.
  a.kreski = {{1, 241}, {35, 147}};
  a.szerokosci = {{1, 2, 20}, {3, 50, 12}};
  a.kolumny = kolumnyWynagrodzen(bDawca);
  return zapisz(wiersze, a, path4, "Wynagrodzenia", chwila);
}

WynikZrzutu zapiszZrzutSkladekZus(db::DataSet& wiersze, const std::string& path4,
                                  core::Period okres, const core::DateTime& chwila) {
  Arkusz a;
  a.naglowek = "Zestawienie składek ZUS:  " + opisOkresu(okres);
  a.kreski = {{1, 150}};
  a.szerokosci = {{1, 2, 20}, {3, 18, 14}};
  a.kolumny = kolumnySkladek();
  return zapisz(wiersze, a, path4, "SkladkiZus", chwila);
}

bool zrzucWynagrodzeniaDoExcela() {
  return zrzuc(true);
}

bool zrzucSkladkiZusDoExcela() {
  return zrzuc(false);
}
