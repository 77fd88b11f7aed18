/*
 * Fills new HR document rows from the employee row and the payer row, and works out the text lines
 * that two kinds of certificate print. The fill functions share a few small helpers and only set
 * fields; appending and posting the row is left to the caller. For a work certificate, the leave
 * and benefit entries are first read into vectors, then turned into totals and period texts, and
 * those lines are handed to the fill function. For an earnings certificate, the three months are
 * named first, then each is filled from the yearly payroll and contract tables, and the result is
 * laid out as nine fixed-width lines in one of two forms.
 */
#include "personnel/dokumenty_kadr.h"

#include <algorithm>

#include "app/numery.h"
#include "data/kalendarz.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"

namespace {

std::string pole(db::DataSet& t, const char* nazwa) {
  return t.fieldByName(nazwa).asString();
}
// Cuts the text to the field's width before storing it, so an overlong address or position loses
// its tail. Computed lines pass through here too and can be shortened a second time.
void ustaw(db::DataSet& t, const char* nazwa, const std::string& wartosc) {
  db::Field& f = t.fieldByName(nazwa);
  f.setAsString(utnij(wartosc, static_cast<std::size_t>(f.width())));
}
// An empty date gives an empty text, which makes a period text shorter than 25 characters;
// obliczSwiadectwo relies on that to keep incomplete periods out of the leave lines.
std::string tekstDaty(core::Date d) {
  return d.isEmpty() ? std::string() : d.toString();
}
core::Date dataZTekstu(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  if (t.empty()) return {};
  try {
    return core::Date::parse(t);
  } catch (const std::exception&) {
    // Sound fallback: a text that is no date leaves the document's date empty, as an empty
    // text does; the form shows it before the document is printed.
    return {};
  }
}

}  // namespace

// The order of the entries is part of the contract: rodzajZestawienia takes entry tag - 1, so tag
// 1 is "UMOWA" and tag 6 is "ZAŚWIA". "INFORM" stands seventh, beyond those tags. A new kind
// inserted in the middle would shift the summary's choices.
const std::vector<RodzajDokumentu>& rodzajeDokumentow() {
  static const std::vector<RodzajDokumentu> r = {
      {"UMOWA", "Umowa-", "Umowa dla \"", "\" została zapisana w pliku:",
       "Błąd w trakcie przygotowania wydruku  \" UMOWY O PRACĘ \" !", "( umowa o pracę )"},
      {"PIT-2", "Pit2-", "PIT-2 dla \"", "\" został zapisany w pliku:",
       "Błąd w przygotowaniu wydruku  \" PIT-2 \" !", "( deklaracja PIT-2 )"},
      {"PIT-12", "Pit12-", "PIT-12 dla \"", "\" został zapisany w pliku:",
       "Błąd w przygotowaniu wydruku  \" PIT-12 \" !", "( deklaracja PIT-12 )"},
      {"ANEKS", "Aneks-", "Aneks dla \"", "\" został zapisany w pliku:",
       "Błąd w przygotowaniu wydruku  \" ANEKSU DO UMOWY \" !", "( aneks do umowy )"},
      {"SPRACY", "Swiadectwo-", "", "", "Błąd w przygotowaniu wydruku  \" ŚWIADECTWA PRACY \" !",
       "( świadectwo pracy )"},
      {"ZAŚWIA", "Zaswiadczenie-", "Zaświadczenie dla \"", "\" zostało zapisane w pliku:",
       "Błąd w przygotowaniu wydruku  \" ZAŚWIADCZENIA \" !", "( zaświadczenie )"},
      {"INFORM", "Informacja-", "Informacja dla \"",
       "\" została zapisana w pliku:", "Błąd w przygotowaniu wydruku  \" INFORMACJI \" !", ""},
  };
  return r;
}

// The pointer leads into the static table, so it stays valid for the life of the program and must
// not be deleted. Only the argument is trimmed, and letter case matters.
const RodzajDokumentu* rodzajDokumentuKadr(const std::string& symbol) {
  const std::string s = core::trim(symbol);
  for (const RodzajDokumentu& r : rodzajeDokumentow())
    if (r.kod == s) return &r;
  return nullptr;
}

std::string rodzajSlownie(const std::string& symbol) {
  const RodzajDokumentu* r = rodzajDokumentuKadr(symbol);
  return r ? r->slownie : std::string();
}

// Works on whole code points, so a Polish letter is tested as one character and not as separate
// UTF-8 bytes. "Nowak Kowalska" becomes "Nowak_Kowalska", the same as "Nowak/Kowalska"; the
// person's number added by nazwaObrazuDokumentu keeps such names apart.
std::string bezpieczneNazwisko(const std::string& nazwisko) {
  static const std::u32string polskie = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  std::string w;
  for (char32_t c : core::toU32(core::trim(nazwisko))) {
    const bool dozwolony = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
                           (c >= U'0' && c <= U'9') || c == U'-' ||
                           polskie.find(c) != std::u32string::npos;
    core::appendUtf8(w, dozwolony ? c : U'_');
  }
  // A dot never survives, so neither ".." nor a hidden file can come out of a surname.
  return w.empty() ? std::string("_") : w;
}

std::string nazwaObrazuDokumentu(const std::string& path4, const RodzajDokumentu& rodzaj,
                                 const std::string& nazwisko, long long numer, int strona) {
  // The prefix is joined straight to the folder text, so folderEksportu has to return it with its
  // closing separator. Kind "UMOWA", surname "Nowak", number 17 and page 2 give "Umowa-Nowak_17-2"
  // after the folder; page 0 gives "Umowa-Nowak_17".
  std::string n = folderEksportu(path4) + rodzaj.przedrostek + bezpieczneNazwisko(nazwisko) + "_" +
                  std::to_string(numer);
  if (strona > 0) n += "-" + std::to_string(strona);
  return n;
}

std::string filtrDokumentowOsoby(long long numer) {
  return "NRPRACOWNI=" + std::to_string(numer);
}

std::string rodzajZestawienia(int tag) {
  // The range test guards the table index. A tag outside 1..6 gives an empty kind, which
  // filtrZestawieniaDokumentow takes as no condition on the kind, leaving just the date range.
  if (tag >= 1 && tag <= 6) return rodzajeDokumentow()[static_cast<std::size_t>(tag - 1)].kod;
  return {};
}

std::string filtrZestawieniaDokumentow(int tag, core::Date od, core::Date do_) {
  std::string f =
      "(DATADRUKU>=" + db::quoteDate(od) + ") and (DATADRUKU<=" + db::quoteDate(do_) + ")";
  const std::string rodzaj = rodzajZestawienia(tag);
  if (!rodzaj.empty()) f += " and (SYMBOLDRUK=" + db::quote(rodzaj) + ")";
  return f;
}

std::string utnij(const std::string& tekst, std::size_t n) {
  return core::length(tekst) > n ? core::left(tekst, n) : tekst;
}

std::string adresPracodawcy(db::DataSet& dawca) {
  return tekstPrzyciety(dawca, "DAWCAKODPO") + " " + tekstPrzyciety(dawca, "DAWCMIEJSC") + " " +
         tekstPrzyciety(dawca, "DAWCAULICA") + " " + tekstPrzyciety(dawca, "DAWCNRDOMU") + "/" +
         tekstPrzyciety(dawca, "DAWCALOKAL");
}

std::string adresPracownika(db::DataSet& d) {
  std::string a = tekstPrzyciety(d, "BIORKODPOC") + " " + tekstPrzyciety(d, "BIORMIEJSC") + ", " +
                  tekstPrzyciety(d, "BIORCULICA") + " " + tekstPrzyciety(d, "BIORNRDOMU");
  // With house 12 and flat 7 the line ends in "12/7", and without a flat in "12". adresPracodawcy
  // differs here, as it writes the slash either way.
  if (!tekstPrzyciety(d, "BIORCLOKAL").empty()) a += "/" + tekstPrzyciety(d, "BIORCLOKAL");
  return a;
}

// One name serves both rows, so a field added to this list must exist under that name in the
// document table and in the employee table alike.
void kopiujOsobe(db::DataSet& d, db::DataSet& b) {
  d.fieldByName("NrPracowni").setAsInteger(b.fieldByName("NrPracowni").asInteger());
  for (const char* p : {"BiorcaNIP", "Nazwisko", "PierwszeIm", "BiorcUlica", "BiorNrDomu",
                        "BiorcLokal", "BiorMiejsc", "BiorKodPoc"})
    ustaw(d, p, pole(b, p));
}

// DataUmowa and DataPraca are not set here, so a fresh contract does not pass
// okresDokumentuKompletny until both dates have been entered. NazwaPeln2 gets an opening phrase
// that the user completes.
void wypelnijUmowe(db::DataSet& d, db::DataSet& b, db::DataSet& dawca, core::Date data) {
  ustaw(d, "SymbolDruk", "UMOWA");
  kopiujOsobe(d, b);
  ustaw(d, "LiniaNr001", pole(b, "STANOWISKO"));
  ustaw(d, "DawcaREGON", pole(dawca, "DawcaREGON"));
  ustaw(d, "MiastoData", pole(dawca, "DAWCMIEJSC"));
  ustaw(d, "NazwaPelna", pole(dawca, "NazwaPelna"));
  ustaw(d, "NazwaPeln1", adresPracodawcy(dawca));
  ustaw(d, "NazwaPeln2", "reprezentowanym przez ...");
  d.fieldByName("DataDruku").setAsDate(data);
}

void wypelnijAneks(db::DataSet& d, db::DataSet& b, db::DataSet& dawca, const std::string& dataUmowy,
                   core::Date data) {
  ustaw(d, "SymbolDruk", "ANEKS");
  kopiujOsobe(d, b);
  // The date arrives as text, in the form dataUmowyDlaAneksu returns. A text that cannot be read
  // as a date leaves the field empty instead of stopping the new annex.
  d.fieldByName("DataUmowa").setAsDate(dataZTekstu(dataUmowy));
  ustaw(d, "LiniaNr001", "ulegają zmianie następujące warunki zatrudnienia : ");
  ustaw(d, "DawcaREGON", pole(dawca, "DawcaREGON"));
  ustaw(d, "MiastoData", pole(dawca, "DAWCMIEJSC"));
  d.fieldByName("DataDruku").setAsDate(data);
}

void wypelnijZaswiadczenie(db::DataSet& d, db::DataSet& b, db::DataSet& dawca, core::Date data) {
  ustaw(d, "SymbolDruk", "ZAŚWIA");
  kopiujOsobe(d, b);
  ustaw(d, "OkresWymia", "jest zatrudniony(a) w");
  // The hire date and the position share one field, so with a long position the end of the
  // position is what the field width cuts off.
  ustaw(d, "LiniaNr001",
        "od dnia " + tekstDaty(b.fieldByName("PRZYJECIE").asDate()) + " na stanowisku " +
            tekstPrzyciety(b, "STANOWISKO"));
  ustaw(d, "LiniaNr002", "Zaświadczenie wydaje się w celu : ");
  ustaw(d, "MiastoData", pole(dawca, "DAWCMIEJSC"));
  ustaw(d, "NazwaPelna", pole(dawca, "NazwaPelna"));
  ustaw(d, "NazwaPeln1", adresPracodawcy(dawca));
  d.fieldByName("DataDruku").setAsDate(data);
  // DawcaREGON carries the employee's PESEL in this kind and in the PIT statements, but the
  // payer's REGON in contracts, annexes and work certificates. Code that reads the field has to
  // look at SymbolDruk first.
  ustaw(d, "DawcaREGON", pole(b, "BiorcPESEL"));
}

void wypelnijInformacje(db::DataSet& d, db::DataSet& b, db::DataSet& dawca, core::Date data) {
  ustaw(d, "SymbolDruk", "INFORM");
  kopiujOsobe(d, b);
  ustaw(d, "MiastoData", pole(dawca, "DAWCMIEJSC"));
  d.fieldByName("DataDruku").setAsDate(data);
}

// Both statements share one body. The tax office, the year and the two amounts, which start at
// zero, are written just for PIT-12; for PIT-2 those fields are left untouched.
void wypelnijPit(db::DataSet& d, db::DataSet& b, db::DataSet& dawca, bool pit12,
                 const std::string& rok, core::Date data) {
  ustaw(d, "SymbolDruk", pit12 ? "PIT-12" : "PIT-2");
  kopiujOsobe(d, b);
  d.fieldByName("DataUrodze").setAsDate(b.fieldByName("DataUrodze").asDate());
  for (const char* p : {"BiorcWojew", "BiorPowiat", "BiorcGmina", "BiorPoczta"})
    ustaw(d, p, pole(b, p));
  ustaw(d, "DawcaREGON", pole(b, "BiorcPESEL"));
  ustaw(d, "NazwaPelna", pole(dawca, "NazwaPelna"));
  if (pit12) {
    ustaw(d, "NazUrzedu", pole(b, "NazUrzedu"));
    ustaw(d, "LpRok", rok);
    d.fieldByName("Pit12Kwot1").setAsCurrency({});
    d.fieldByName("Pit12Kwot2").setAsCurrency({});
  }
  d.fieldByName("DataDruku").setAsDate(data);
}

// The person's number is not checked here, so the set must already be restricted to one person, as
// filtrDokumentowOsoby does, and sorted by issue date. The first contract met from the end
// decides: if its DATAUMOWA is empty the result is "", and the hire date is not tried.
std::string dataUmowyDlaAneksu(db::DataSet& dokumenty, db::DataSet& biorca) {
  if (!dokumenty.isEmpty()) {
    for (dokumenty.last(); !dokumenty.bof(); dokumenty.prior()) {
      if (tekstPrzyciety(dokumenty, "SYMBOLDRUK") == "UMOWA")
        return tekstDaty(dokumenty.fieldByName("DATAUMOWA").asDate());
      // prior() on the first row sets bof without moving: the walk has passed it.
    }
  }
  return tekstDaty(biorca.fieldByName("PRZYJECIE").asDate());
}

bool okresDokumentuKompletny(db::DataSet& d) {
  // A full "dd-MM-yyyy" text has 10 characters, so a shorter one counts as a missing date. Only
  // the presence of both dates is tested, not their order.
  return core::length(pole(d, "DataUmowa")) >= 10 && core::length(pole(d, "DataPraca")) >= 10;
}

// --- Work certificate ---

core::Date koniecSwiadectwa(core::Date zwolnienie, core::Date dataPodpowiadana) {
  return zwolnienie.isEmpty() ? dataPodpowiadana : zwolnienie;
}

long long zaokraglijDoParzystej(core::Currency wartosc) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return core::wholeSteps(wartosc, core::kZloty, core::Rounding::HalfEven);
}

std::array<std::string, 9> rozlozOkresy(const std::vector<std::string>& okresy) {
  std::array<std::string, 9> linie;
  const std::size_t n = okresy.size();
  // Nine lines of up to three entries hold 27, the same cap obliczSwiadectwo puts on the list;
  // entries past that would not be placed. Lines are filled in order: 20 entries go three to a
  // line, so six lines are full, the seventh has two and the last two stay empty.
  const std::size_t naLinie = n <= 9 ? 1 : (n <= 18 ? 2 : 3);
  for (std::size_t k = 0; k < 9; ++k) {
    std::string l;
    for (std::size_t j = 0; j < naLinie; ++j) {
      const std::size_t i = k * naLinie + j;
      if (i >= n) break;
      if (j > 0) l += ", ";
      l += okresy[i];
    }
    // Three entries of 25 characters with two ", " between them make exactly 79, so full lines are
    // not cut.
    linie[k] = utnij(l, 79);
  }
  return linie;
}

DniGodzinySwiadectwa dniUrlopuWgKalendarzaUstawowego(core::Date od, core::Date doDnia) {
  DniGodzinySwiadectwa w;
  if (od.isEmpty() || doDnia < od) return w;
  // The span may cross a year boundary, so the calendar of each year touched is walked and both
  // ends are tested by date, inclusively. Friday to Monday with no holiday gives 2 days and 16
  // hours.
  for (int rok = od.year(); rok <= doDnia.year(); ++rok)
    for (const DzienKalendarza& d : dniRoku(rok))
      if (d.roboczy && d.dzien >= od && d.dzien <= doDnia) {
        w.dni += core::Currency::fromUnits(1);
        w.godziny += d.godziny;
      }
  return w;
}

DniGodzinySwiadectwa dniUrlopuWgKalendarza(db::Table& bRobocze, const std::string& plan,
                                           const std::string& wymPracyC1,
                                           const std::string& wymPracyC2, core::Date od,
                                           core::Date doDnia) {
  DniGodzinySwiadectwa w;
  // The same calendar is asked twice: mode 1 gives the number of working days, mode 0 the sum of
  // planned hours. The working time scales the hours alone; the days stay as counted.
  w.dni = policzDniRoboczeWgKalendarza(bRobocze, 1, plan, od, doDnia);
  const core::Currency suma = policzDniRoboczeWgKalendarza(bRobocze, 0, plan, od, doDnia);
  const long long a = core::strToIntDef(core::trim(wymPracyC1), -1);
  const long long b = core::strToIntDef(core::trim(wymPracyC2), -1);
  // The factor is rounded to four decimals before it multiplies the hours, and that order shows in
  // the result: at 1/3 it is 0.3333, so 300 planned hours give 99.99. A denominator of 0 or less
  // falls back to full time, which also prevents a division by zero; a numerator of 0 is accepted
  // and gives no hours.
  const core::Currency wymiar =
      a < 0 || b <= 0 ? core::Currency::fromUnits(1)
                      : core::ExactAmount::ratio(core::Currency::fromUnits(1), a, b)
                            .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
  w.godziny = zaokraglijDoGroszy(core::ExactAmount::product(suma, wymiar));
  return w;
}

LinieSwiadectwa obliczSwiadectwo(const std::vector<WpisUrlopu>& urlopy,
                                 const std::vector<WpisZasilku>& zasilki, core::Date koniec,
                                 const LiczenieDniUrlopu& dniUrlopu) {
  // The year counted is that of koniec, so koniec must be a set date; koniecSwiadectwa picks it
  // from the termination date or the suggested one.
  const core::Date poczatek = core::Date::fromYmd(koniec.year(), 1, 1);
  // An entry begun the year before counts its days from 1 January: the end of that part, or
  // an empty date when no day of it falls in the year.
  auto koniecCzesciRoku = [&](core::Date od, core::Date doDnia) {
    // An entry that starts after koniec also ends up here, and the test od >= poczatek gives it an
    // empty date, so neither branch counts it.
    if (od.isEmpty() || od >= poczatek || doDnia.isEmpty() || doDnia < poczatek)
      return core::Date{};
    return std::min(doDnia, koniec);
  };
  core::Currency dni, godziny, dniZadanie, godzinyZadanie, dniChoroby;
  LinieSwiadectwa w;
  for (const WpisUrlopu& u : urlopy) {
    // Entitlement entries are left out of the period list as well as of the totals.
    if (u.coWpisano != "-") continue;
    if (u.kod == "1" || u.kod == "3") {
      core::Currency d, g;
      // An entry begun within the year brings its stored days and hours as they are; the calendar
      // is used just for an entry carried over from before 1 January.
      if (u.od >= poczatek && u.od <= koniec) {
        d = u.dni;
        g = u.godziny;
      } else if (const core::Date k = koniecCzesciRoku(u.od, u.do_); !k.isEmpty()) {
        // An empty dniUrlopu tests as false, and the statutory calendar is used instead.
        const DniGodzinySwiadectwa c =
            dniUrlopu ? dniUrlopu(poczatek, k) : dniUrlopuWgKalendarzaUstawowego(poczatek, k);
        // The calendar may find more days in the part than the entry has in all. With 7 counted
        // and 5 in the entry, 5 are taken; hours are limited separately in the same way.
        d = std::min(c.dni, u.dni);
        g = std::min(c.godziny, u.godziny);
      }
      dni += d;
      godziny += g;
      // Code "3" is added to both totals, so the on-demand line is a part of the leave line: 10
      // days of code "1" and 2 of code "3" print 12 days and 2 days.
      if (u.kod == "3") {
        dniZadanie += d;
        godzinyZadanie += g;
      }
    }
    // Unpaid leave is listed whatever its code or year. A full text such as "01-02-2012-15-02-2012
    // Ubz" has exactly 25 characters, the length okresyZeZnakiem looks for. Leaves are listed
    // before benefits, so they take the 27 places first.
    if (u.platny == "N" && w.okresy.size() < 27)
      w.okresy.push_back(utnij(tekstDaty(u.od) + "-" + tekstDaty(u.do_) + " Ubz", 25));
  }
  for (const WpisZasilku& z : zasilki) {
    // The days of art. 92 are those the employer paid (sick pay, code "0"); the ZUS benefits
    // of the other codes are not pay and stay only in the period list.
    if (core::trim(z.kod) == "0") {
      if (z.od >= poczatek && z.od <= koniec)
        dniChoroby += z.dni;
      else if (const core::Date k = koniecCzesciRoku(z.od, z.do_); !k.isEmpty())
        dniChoroby += std::min(core::Currency::fromUnits(k - poczatek + 1), z.dni);
    }
    // The cap limits only the list; the sick days above are added even when the entry finds no
    // place. Entries are listed whatever their year.
    if (w.okresy.size() < 27) {
      const char* znak = z.kod == "0"   ? " Wch"
                         : z.kod == "1" ? " Zch"
                         : z.kod == "2" ? " Zmc"
                         : z.kod == "3" ? " Zop"
                         : z.kod == "4" ? " Uwy"
                                        : " Zpo";
      w.okresy.push_back(utnij(tekstDaty(z.od) + " " + tekstDaty(z.do_) + znak, 25));
    }
  }
  // Rounding comes after the summing, so two entries of half a day give 1; rounded one by one they
  // would give 0.
  auto liczba = [](core::Currency c) { return std::to_string(zaokraglijDoParzystej(c)); };
  w.urlop = liczba(dni) + " dni ( " + liczba(godziny) + " ) godzin";
  w.naZadanie = liczba(dniZadanie) + " dni ( " + liczba(godzinyZadanie) + " ) godzin";
  w.choroba = liczba(dniChoroby) + " dni";
  // Only complete entries (25 characters, the tag in 23..25) go to the leave lines.
  auto okresyZeZnakiem = [&](const std::string& znak) {
    // Picks entries by tag out of the finished texts, so both loops above must have run, and an
    // entry refused at the cap is missing here too.
    std::string l;
    for (const std::string& o : w.okresy)
      if (core::length(o) == 25 && core::copy(o, 23, 3) == znak) l += " " + o + ", ";
    return utnij(l, 80);
  };
  w.bezplatny = okresyZeZnakiem("Ubz");
  w.wychowawczy = okresyZeZnakiem("Uwy");
  w.nieskladkowe = rozlozOkresy(w.okresy);
  return w;
}

// Scans the whole set and leaves the cursor at its end. The values are matched to WpisUrlopu by
// position; the three texts, like the two dates and the two amounts, share a type, so reordering
// the struct would mix them up without a compiler error.
std::vector<WpisUrlopu> wpisyUrlopow(db::DataSet& t, long long numer) {
  std::vector<WpisUrlopu> w;
  for (t.first(); !t.eof(); t.next()) {
    if (t.fieldByName("NRPRACOWNI").asInteger() != numer) continue;
    w.push_back({tekstPrzyciety(t, "COWPISANO"), tekstPrzyciety(t, "KodUrlopu"),
                 tekstPrzyciety(t, "CZYPLATNY"), t.fieldByName("DATAODDNIA").asDate(),
                 t.fieldByName("DATADODNIA").asDate(), t.fieldByName("LISTA006M8").asCurrency(),
                 t.fieldByName("LISTA006MG").asCurrency()});
  }
  return w;
}

// The trimming of the code matters: obliczSwiadectwo compares it untrimmed when it picks the
// period tag, and a padded "0" would fall through to " Zpo".
std::vector<WpisZasilku> wpisyZasilkow(db::DataSet& t, long long numer) {
  std::vector<WpisZasilku> w;
  for (t.first(); !t.eof(); t.next()) {
    if (t.fieldByName("NRPRACOWNI").asInteger() != numer) continue;
    w.push_back({tekstPrzyciety(t, "KodZasilku"), t.fieldByName("DATAODDNIA").asDate(),
                 t.fieldByName("DATADODNIA").asDate(), t.fieldByName("DNIZASILEK").asCurrency()});
  }
  return w;
}

void wypelnijSwiadectwo(db::DataSet& d, db::DataSet& b, db::DataSet& dawca,
                        const std::string& dataZatrudnienia, const LinieSwiadectwa& l,
                        core::Date data) {
  ustaw(d, "SymbolDruk", "SPRACY");
  kopiujOsobe(d, b);
  ustaw(d, "ImieOjca", pole(b, "ImieOjca"));
  ustaw(d, "ImieMatki", pole(b, "ImieMatki"));
  d.fieldByName("DataUrodze").setAsDate(b.fieldByName("DataUrodze").asDate());
  d.fieldByName("DataUmowa").setAsDate(dataZTekstu(dataZatrudnienia));
  // The termination date is copied as it stands and may be empty, although the lines were then
  // counted up to the suggested date. The document stays incomplete for okresDokumentuKompletny
  // until the date is entered.
  d.fieldByName("DataPraca").setAsDate(b.fieldByName("ZWOLNIENIE").asDate());
  // Working time 1 and 2 give "1/2 - ETATU".
  ustaw(d, "OkresWymia", pole(b, "WymPracyC1") + "/" + pole(b, "WymPracyC2") + " - ETATU");
  ustaw(d, "LiniaNr001", pole(b, "STANOWISKO"));
  ustaw(d, "DawcaREGON", pole(dawca, "DawcaREGON"));
  ustaw(d, "MiastoData", pole(dawca, "DAWCMIEJSC"));
  ustaw(d, "NazwaPelna", pole(dawca, "NazwaPelna"));
  ustaw(d, "NazwaPeln1", adresPracodawcy(dawca));
  ustaw(d, "NazwaPeln2", "");
  d.fieldByName("DataDruku").setAsDate(data);
  ustaw(d, "LiniaNr010", l.urlop);
  ustaw(d, "LiniaNr011", l.naZadanie);
  ustaw(d, "LiniaNr012", l.bezplatny);
  ustaw(d, "LiniaNr013", l.wychowawczy);
  ustaw(d, "LiniaNr014", l.choroba);
  // The fields do not run in number order: after 022 and 023 come 034 to 039, and 024 takes the
  // ninth line. Ten periods, two to a line, fill 022, 023, 034, 035 and 036; the rest are set to
  // empty texts.
  static const char* nieskladkowe[9] = {"LiniaNr022", "LiniaNr023", "LiniaNr034",
                                        "LiniaNr035", "LiniaNr036", "LiniaNr037",
                                        "LiniaNr038", "LiniaNr039", "LiniaNr024"};
  for (std::size_t k = 0; k < 9; ++k) ustaw(d, nieskladkowe[k], l.nieskladkowe[k]);
}

// --- Certificate of employment and earnings ---

std::array<MiesiacZarobkow, 3> miesiaceZaswiadczenia(core::Date dataDruku) {
  std::array<MiesiacZarobkow, 3> m;
  for (int k = 1; k <= 3; ++k) {
    // Goes 3, 2, then 1 month back, so the oldest comes first. An issue date in March 2012 gives
    // 12/2011, 01/2012 and 02/2012.
    const std::string okres = okresWstecz(4 - k, dataDruku);  // "MMyyyy"
    m[static_cast<std::size_t>(k - 1)].mm = okres.substr(0, 2);
    m[static_cast<std::size_t>(k - 1)].rrrr = okres.substr(2, 4);
  }
  return m;
}

// Adds to what m already holds and resets nothing, because zbierzZarobki calls it once per source
// file; m must start with zero amounts.
void dodajZarobki(db::DataSet& t, bool listaPlac, long long numer, MiesiacZarobkow& m) {
  auto k = [&](const std::string& n) { return t.fieldByName(n).asCurrency(); };
  for (t.first(); !t.eof(); t.next()) {
    if (listaPlac) {
      const std::string typ = tekstPrzyciety(t, "LpTypListy");
      if (typ != "LP" && typ != "LD") continue;
    }
    // Month and year are compared as texts with the payout period, so the month has to be stored
    // with its leading zero, "03" and not "3".
    if (tekstPrzyciety(t, "LpRkWypla") != m.rrrr || tekstPrzyciety(t, "LpMcWypla") != m.mm ||
        t.fieldByName("NrPracowni").asInteger() != numer)
      continue;
    const core::Currency r3456 =
        k("Rozne003M4") + k("Rozne004M4") + k("Rozne005M4") + k("Rozne006M4");
    m.przychod += k("Lista012M4") + k("Rozne001M4") + r3456;
    m.ubezpieczenia += k("Ubezp001M4") + k("Ubezp002M4") + k("Ubezp003M4");
    m.koszty += k("LpKoszty");
    // Payroll rows are read up to Rozne014M4, contract rows up to Rozne012M4. The zero is added
    // for 9 alone, giving "Rozne009M4" and then "Rozne010M4". These amounts go to their own column
    // and do not enter the income.
    const int ostatnie = listaPlac ? 14 : 12;
    for (int i = 9; i <= ostatnie; ++i)
      m.inne += k("Rozne0" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "M4");
    // This income starts from Rozne002M4, while dochod() starts from przychod and subtracts the
    // contributions. The two agree only when Rozne002M4 equals Lista012M4 plus Rozne001M4 less the
    // three Ubezp amounts.
    m.dochod2 += k("Rozne002M4") + r3456 - k("LpKoszty");
  }
}

void zbierzZarobki(const std::string& folder, long long numer, MiesiacZarobkow& m,
                   std::vector<std::string>& bledy) {
  const int rok = core::Period::yearFromText(m.rrrr);
  // Rows are chosen by payout month, not by file, so the file of the year before is searched too:
  // a payout made in January may be kept there.
  const std::pair<const char*, int> zrodla[] = {
      {"LpMc", rok}, {"LpMc", rok - 1}, {"UmMc", rok}, {"UmMc", rok - 1}};
  for (auto [przedrostek, r] : zrodla) {
    const std::string plik = std::string(przedrostek) + std::to_string(r) + ".dbf";
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    // A failure does not undo rows of that file already added to m, so a name in bledy means the
    // month's sums may be incomplete. The table is closed on both paths.
    try {
      t.open();
      dodajZarobki(t, std::string(przedrostek) == "LpMc", numer, m);
    } catch (const std::exception&) {
      // Reported: the tables not read are named with the earnings.
      bledy.push_back(plik);
    }
    t.close();
  }
}

std::string kwotaWKolumnie(core::Currency kwota, std::size_t szerokosc) {
  std::int64_t grosze = core::wholeSteps(kwota, core::kGrosz, core::Rounding::HalfAwayFromZero);
  // The sign is taken off first because integer division would lose it for small amounts: -0,05 is
  // -5 grosze, and -5 / 100 is 0. An amount that rounds to zero gets no minus.
  const bool minus = grosze < 0;
  if (minus) grosze = -grosze;
  std::string t = std::to_string(grosze / 100) + "," + (grosze % 100 < 10 ? "0" : "") +
                  std::to_string(grosze % 100);
  if (minus && grosze != 0) t = "-" + t;
  return core::padLeft(t, szerokosc);
}

// Every row is built to 60 characters, the length of the dashes, as long as the amounts fit their
// columns. Changing a width in wiersz means changing the caption and the rule below it as well.
std::array<std::string, 9> linieTabeliZarobkow(const std::array<MiesiacZarobkow, 3>& m) {
  const std::string kreski(60, '-');
  std::array<std::string, 9> l;
  l[0] = kreski;
  l[1] = "|Mc| Przychód|Ub.społ.|  Koszty|   Dochód|Zas.rodz|Inne św.|";
  l[2] = "|--|------------------|--------|---------|--------|--------|";
  MiesiacZarobkow suma;
  auto wiersz = [](const MiesiacZarobkow& x) {
    // The income column comes from dochod(), so the total row derives it from its own summed
    // columns. The family benefit column is a fixed zero.
    return kwotaWKolumnie(x.przychod, 9) + "|" + kwotaWKolumnie(x.ubezpieczenia, 8) + "|" +
           kwotaWKolumnie(x.koszty, 8) + "|" + kwotaWKolumnie(x.dochod(), 9) + "|" +
           kwotaWKolumnie({}, 8) + "|" + kwotaWKolumnie(x.inne, 8) + "|";
  };
  for (std::size_t i = 0; i < 3; ++i) {
    l[3 + i] = "|" + m[i].mm + "|" + wiersz(m[i]);
    suma.przychod += m[i].przychod;
    suma.ubezpieczenia += m[i].ubezpieczenia;
    suma.koszty += m[i].koszty;
    suma.inne += m[i].inne;
  }
  // "Suma" has four characters and takes the place of "|02|", which keeps the amounts under their
  // captions.
  l[6] = "Suma" + wiersz(suma);
  l[7] = kreski;
  l[8] = "Zaświadczenie wydaje się w celu : ";
  return l;
}

// Shows the income as dochod2, the figure gathered row by row, and not as dochod(). Entries 6 and
// 8 stay empty, and the purpose line stands at 7, one place earlier than in the table form.
std::array<std::string, 9> linieZarobkowBrutto(const std::array<MiesiacZarobkow, 3>& m) {
  std::array<std::string, 9> l;
  l[0] = "Wynagrodzenie miesięczne (brutto-ub.społeczne-koszty=dochód)";
  core::Currency brutto, dochod;
  for (std::size_t i = 0; i < 3; ++i) {
    l[1 + i] = " " + m[i].mm + " / " + m[i].rrrr + "  " + kwotaWKolumnie(m[i].przychod, 12) +
               " zł         " + kwotaWKolumnie(m[i].dochod2, 12) + " zł";
    brutto += m[i].przychod;
    dochod += m[i].dochod2;
  }
  l[4] = std::string(60, '-');
  // The label is 12 characters, like " 02 / 2012  " above, and " zł (brutto)" is as long as the
  // padded " zł" of the months, so both totals stand under their columns.
  l[5] = "     Razem  " + kwotaWKolumnie(brutto, 12) + " zł (brutto)" + kwotaWKolumnie(dochod, 12) +
         " zł (dochód)";
  l[7] = "Zaświadczenie wydaje się w celu : ";
  return l;
}

std::optional<core::Date> dataUrodzeniaDokumentu(const std::string& pesel) {
  if (core::trim(pesel).empty()) return std::nullopt;
  // Other characters are dropped before the length test, so a PESEL typed with spaces or dashes is
  // accepted. A text without digits is not treated as empty: it gives the empty date, which means
  // a wrong number.
  const std::string cyfry = tylkoCyfry(pesel);
  if (cyfry.size() != 11 || !CheckPesel(cyfry)) return core::Date{};
  try {
    return dataUrodzeniaZPesel(cyfry);
  } catch (const std::exception&) {
    // Reported: a PESEL without a date counts as an invalid one, as the check before it.
    return core::Date{};
  }
}
