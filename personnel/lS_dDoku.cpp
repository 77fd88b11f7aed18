/*
 * Builds the printed personnel documents: the employment contract and its annex, the certificate
 * of employment, the information letter, the work certificate and the PIT-2 and PIT-12
 * declarations. wydrukDokumentu picks the class from the row's SYMBOLDRUK, and the chosen
 * constructor lays out the whole report from the dataset's current row, so the table has to stand
 * on the right record before the call. The letters are written through Pismo, a cursor that moves
 * down one band, while the declarations place their boxes by coordinates. The numbered LINIANR0
 * fields carry the free text, and what a number means depends on the kind of document.
 */
#include "personnel/lS_dDoku.h"

#include "data/pola_wiersza.h"
#include "kits/formularz_urzedowy.h"
#include "personnel/dokumenty_kadr.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"

namespace {

using F = FormularzUrzedowy;

// The paper is 210 mm wide, which leaves 190 mm, and at 96 dots to the inch that is 718. Many
// positions below are worked out by hand to end on this edge, such as 440 + 278, 330 + 388 and 530
// + 188, so a new width means changing those literals too.
constexpr double kSzerokosc = 718;  // A4 portrait between margins of 10 mm

// Gives the dataset field name of text line n with a number of at least two digits: 7 gives
// LINIANR007 and 15 gives LINIANR015. From 100 on the name would grow by a character, so the
// scheme suits 1 to 99; the highest number used here is 39.
std::string linia(int n) {
  return "LINIANR0" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// Takes the Arial font from the form kit and then overrides slant and family, so a different
// typeface keeps the size and weight set by F::arial.
rep::Font styl(double piksele, bool gruba = false, bool kursywa = false,
               const char* krój = "Arial") {
  rep::Font f = F::arial(piksele, gruba);
  f.italic = kursywa;
  f.family = krój;
  return f;
}

// A page written from the top down.
class Pismo {
 public:
  // One Pismo serves one band: y starts at 0 there, and a second page needs a Pismo of its own. y
  // is public because callers also move it by hand after obok, which leaves it alone.
  explicit Pismo(rep::Band& b) : f_(b) {}
  F& f() { return f_; }
  double y = 0;
  // Writes a wrapped paragraph and moves y below it. Here w is the right edge and not the width:
  // with x = 60 and the default 718 the label is 658 wide. Calls that need another alignment have
  // to pass x and w first.
  void tekst(const std::string& t, rep::Font font, double x = 0, double w = kSzerokosc - 0,
             rep::Alignment a = rep::Alignment::Left) {
    rep::Label& l = f_.tekst({}, x, y, t, font, w - x > 0 ? w - x : w, a);
    l.wordWrap = true;
    // The step is the estimated number of lines times 1.45 of the font size, and at least one
    // line. An empty field therefore still takes up a line, which keeps the following rows in
    // place.
    y += font.size * 1.45 * std::max(1.0, static_cast<double>(wiersze(t, font, w - x)));
  }
  // Writes at the current height without moving y, so a caption can share its row with the text
  // that follows. Unlike in tekst, w is a real width here. A row made of obok alone has to be
  // closed by moving y, otherwise the next text lands on top of it.
  void obok(const std::string& t, rep::Font font, double x, double w = 0,
            rep::Alignment a = rep::Alignment::Left) {
    f_.tekst({}, x, y, t, font, w, a);
  }
  void odstep(double h) { y += h; }
  // A caption at the left and its lines in italics beside it.
  void punkt(const std::string& podpis, const std::vector<std::string>& linie, double x = 190) {
    obok(podpis, styl(12), 0, x - 4);
    for (const std::string& l : linie) {
      f_.tekst({}, x, y, l, styl(13, false, true), kSzerokosc - x);
      y += 18;
    }
    // With no entries the loop has not moved y, so the caption's own row is stepped over here.
    if (linie.empty()) y += 18;
  }
  void uwaga(const std::string& t, double x = 0) { tekst(t, styl(9), x); }

 private:
  // Estimates the wrapped line count by taking an average character as half the font size wide,
  // with at least 10 characters to a line. For size 10 and width 700 that is 140 characters: a
  // text of 300 gives 1 + 2 = 3 lines. It is an approximation, so wide capitals may need more room
  // than it reckons.
  static int wiersze(const std::string& t, const rep::Font& font, double w) {
    const double znakow = std::max(10.0, w / (font.size * 0.5));
    int n = 1;
    for (const std::string& kawalek : core::split(t, '\n'))
      n += static_cast<int>(static_cast<double>(core::length(kawalek)) / znakow);
    // Each line break adds a row to the count. Two pieces of 50 characters at 140 to a line give 1
    // + 0 + 0 + 2 - 1 = 2.
    return n + static_cast<int>(core::split(t, '\n').size()) - 1;
  }
  F f_;
};

// The reports here are filled with ready labels and are given no records to step through, so
// printIfEmpty is set to have them print all the same.
void ustawStrone(rep::Report& r, const std::string& podpis) {
  r.title = podpis;
  r.caption = podpis;
  r.printIfEmpty = true;
}

// Page one is the title band and a further page is the summary band, which is printed after it and
// forced onto a new sheet. Both are 1040 high, and the fixed positions near the foot of the page,
// 985 and 1010, rely on that height.
rep::Band& strona(rep::Report& r, bool pierwsza) {
  rep::Band& b = r.addBand(pierwsza ? rep::BandType::Title : rep::BandType::Summary, 1040);
  b.forceNewPage = !pierwsza;
  return b;
}

// The top of the letters: place and date at the right, the employer's stamp at the left.
void naglowekPisma(Pismo& s, db::DataSet& d, const std::string& pieczec, bool regon) {
  s.obok(tekstPrzyciety(d, "MIASTODATA") + "  " + tekstPrzyciety(d, "DATADRUKU"),
         styl(13, false, true), 440, 278, rep::Alignment::Center);
  s.y += 18;
  s.obok("( miejscowość  i  data )", styl(9), 440, 278, rep::Alignment::Center);
  // Leaves the blank space at the left in which the stamp is put, above its caption.
  s.y += 40;
  s.obok(pieczec, styl(9), 0, 300);
  s.y += 18;
  if (regon) {
    s.obok(tekstPrzyciety(d, "DAWCAREGON"), styl(13, false, true), 0, 300);
    s.y += 18;
    s.obok("( numer REGON - EKD )", styl(9), 0, 300);
    s.y += 18;
  }
  s.odstep(24);
}

// The word in przed, such as "a " or "dla ", stands at the left of the row with the name, and the
// rest is indented to 60 to line up under the name. An empty przed leaves that column blank.
void osoba(Pismo& s, db::DataSet& d, const std::string& przed) {
  s.obok(przed, styl(13), 0, 60);
  s.tekst(tekstPrzyciety(d, "PIERWSZEIM") + " " + tekstPrzyciety(d, "NAZWISKO"),
          styl(14, true, true), 60);
  s.tekst(adresPracownika(d), styl(13, false, true), 60);
  s.uwaga("( imię i nazwisko pracownika oraz jego adres zamieszkania )", 60);
  s.odstep(8);
}

// Leaves 40 for the signatures above the captions and 36 for the captions themselves. An empty
// lewy drops the employee's side, as the letters signed by the employer alone need.
void podpisy(Pismo& s, const std::string& lewy, const std::string& prawy) {
  s.odstep(40);
  if (!lewy.empty()) s.obok(lewy, styl(9), 0, 260);
  // Goes to the form directly because obok returns no label, and wrapping has to be switched on
  // for captions that run over two rows.
  rep::Label& l = s.f().tekst({}, 330, s.y, prawy, styl(9), 388, rep::Alignment::Center);
  l.wordWrap = true;
  s.odstep(36);
}

// Employment contract on one page. The LINIANR0 fields are not used in numeric order: 15 belongs
// to the contract period near the top, 1 to 14 to the numbered conditions, and 16 and 17 to the
// reasons in point 3.
class TWydrukUmowyOPrace : public TWydrukDokumentu {
 public:
  explicit TWydrukUmowyOPrace(db::DataSet& d) {
    ustawStrone(QuickRep1, "Umowa o Pracę.");
    Pismo s(strona(QuickRep1, true));
    naglowekPisma(s, d, "( pieczęć  nagłówkowa  pracodawcy )", true);
    s.tekst("UMOWA  O  PRACĘ", styl(20, true), 0, kSzerokosc, rep::Alignment::Center);
    s.tekst("zawarta w dniu " + tekstPrzyciety(d, "DATAUMOWA"), styl(14, true, true), 0, kSzerokosc,
            rep::Alignment::Center);
    s.odstep(8);
    s.obok("między ", styl(13), 0, 60);
    // The employer's name is spread over three fields. A blank one still takes its row, so the
    // text below does not move up for a short name.
    for (const char* n : {"NAZWAPELNA", "NAZWAPELN1", "NAZWAPELN2"})
      s.tekst(tekstPrzyciety(d, n), styl(13, false, true), 60);
    s.uwaga(
        "( imię i nazwisko pracodawcy lub osoby reprezentującej pracodawcę albo osoby "
        "upoważnionej do składania oświadczeń w imieniu pracodawcy )",
        60);
    s.odstep(6);
    osoba(s, d, "a ");
    s.obok("na  ", styl(13), 0, 60);
    s.tekst(tekstPrzyciety(d, "OKRESWYMIA"), styl(13, false, true), 60);
    s.tekst(tekstPrzyciety(d, linia(15)), styl(13, false, true), 60);
    s.uwaga(
        "( okres próbny,  czas nieokreślony,  czas określony,  czas wykonywania określonej "
        "pracy )",
        60);
    s.odstep(8);
    s.tekst("1. Strony ustalają następujące warunki zatrudnienia : ", styl(13, true));
    // Collects the given text lines in the order listed. Blank ones stay in the list, so a point
    // keeps the same height however much of it was filled in.
    auto l = [&](std::initializer_list<int> n) {
      std::vector<std::string> w;
      for (int i : n) w.push_back(tekstPrzyciety(d, linia(i)));
      return w;
    };
    s.punkt("1) rodzaj umówionej pracy ", l({1, 2}));
    s.uwaga("( stanowisko, funkcja, zawód, specjalność )", 190);
    s.punkt("2) miejsce wykonywania ", l({3, 4}));
    s.punkt("3) wymiar czasu pracy ", l({5, 6}));
    s.punkt("4) wynagrodzenie ", l({7, 8, 9}));
    s.uwaga("( składniki wynagrodzenia i ich wysokość oraz podstawa prawna ich ustalenia )", 190);
    s.punkt("5) inne warunki zatrudnienia ", l({10, 11, 12, 13}));
    s.punkt("6) ", l({14}));
    s.uwaga(
        "( dopuszczalna liczba godzin pracy ponad określony w umowie wymiar czasu pracy, "
        "których przekroczenie uprawnia\npracownika, oprócz normalnego wynagrodzenia, do "
        "dodatku do wynagrodzenia, art.151 § 1 Kodeksu pracy  *) ",
        190);
    s.odstep(6);
    s.obok("2. Termin rozpoczęcia pracy : ", styl(13, true), 0, 240);
    s.tekst(tekstPrzyciety(d, "DATAPRACA"), styl(14, true, true), 240);
    s.odstep(6);
    s.punkt("3. Przyczyny uzasadniające zawarcie umowy  ", l({16, 17}), 280);
    s.uwaga(
        "( informacja, o której mowa w art. 29 § 1 Kodeksu pracy, o obiektywnych przyczynach "
        "uzasadniających \nzawarcie umowy o pracę na czas określony  **) ",
        280);
    podpisy(s, "( data i podpis pracownika )",
            "( podpis pracodawcy lub osoby reprezentującej pracodawcę albo \nosoby upoważnionej "
            "do składania oświadczeń w imieniu pracodawcy )");
    // Puts the footnotes at the foot of the band, from 985 on. If the text above has already run
    // further, they follow it instead of being printed over it.
    s.y = std::max(s.y, 985.0);
    s.uwaga(
        "*) Dotyczy umowy o pracę z pracownikiem zatrudnianym w niepełnym wymiarze czasu "
        "pracy. ");
    s.uwaga(
        "**) Dotyczy umowy o pracę z pracownikiem zatrudnionym na podstawie umowy o pracę na "
        "czas określony w celu, o którym mowa w art.25 § 4 pkt 1-3 Kodeksu pracy, \nlub w "
        "przypadku, o którym mowa w art.25 § 4 pkt 4 Kodeksu pracy.");
  }
};

// Annex to the contract on one page. DATAUMOWA is the date of the contract being changed and
// DATAPRACA the day from which the change holds.
class TWydrukAneksuDoUmowyOPrace : public TWydrukDokumentu {
 public:
  explicit TWydrukAneksuDoUmowyOPrace(db::DataSet& d) {
    ustawStrone(QuickRep1, "Aneks do Umowy o Pracę.");
    Pismo s(strona(QuickRep1, true));
    naglowekPisma(s, d, "( pieczęć  nagłówkowa  pracodawcy )", true);
    s.tekst("ANEKS DO UMOWY  O  PRACĘ  z dnia " + tekstPrzyciety(d, "DATAUMOWA"), styl(17, true), 0,
            kSzerokosc, rep::Alignment::Center);
    s.tekst("Od dnia  " + tekstPrzyciety(d, "DATAPRACA"), styl(14, true), 0, kSzerokosc,
            rep::Alignment::Center);
    s.odstep(12);
    osoba(s, d, "dla ");
    // The twelve lines of free text go through tekst, so a long one wraps and pushes the rest
    // down, unlike the fixed rows of punkt.
    for (int i = 1; i <= 12; ++i) s.tekst(tekstPrzyciety(d, linia(i)), styl(13));
    podpisy(s, "( data i podpis pracownika )",
            "( imię i nazwisko pracodawcy lub osoby reprezentującej pracodawcę, \nosoby "
            "upoważnionej do składania oświadczeń w imieniu pracodawcy )");
  }
};

// The letters of one page: the certificate of employment and the information.
class TWydrukPisma : public TWydrukDokumentu {
 public:
  // The flag zaswiadczenie chooses the title and the body, while header and signature are shared.
  // The header is asked for no REGON rows in either letter.
  TWydrukPisma(db::DataSet& d, bool zaswiadczenie) {
    ustawStrone(QuickRep1, zaswiadczenie ? "Zaświadczenie." : "Informacja");
    Pismo s(strona(QuickRep1, true));
    naglowekPisma(s, d, "( pieczęć  nagłówkowa  pracodawcy )", false);
    s.tekst(zaswiadczenie ? "ZAŚWIADCZENIE " : "INFORMACJA  DLA  PRACOWNIKA", styl(20, true), 0,
            kSzerokosc, rep::Alignment::Center);
    s.odstep(12);
    if (zaswiadczenie) {
      s.obok("Zaświadcza się, że  ", styl(13), 0, 150);
      s.tekst(tekstPrzyciety(d, "PIERWSZEIM") + " " + tekstPrzyciety(d, "NAZWISKO"),
              styl(14, true, true), 150);
      s.tekst(adresPracownika(d), styl(13, false, true), 150);
      s.uwaga("( imię i nazwisko pracownika oraz jego adres zamieszkania )", 150);
      // NIP and PESEL share one row: the first three pieces leave y alone and the closing tekst
      // moves it. The PESEL is taken from DAWCAREGON, the field that naglowekPisma prints as the
      // REGON on other documents, so its content depends on the kind of document.
      s.obok("N I P :", styl(13), 150, 50);
      s.obok(tekstPrzyciety(d, "BIORCANIP"), styl(14, true, true), 205, 160);
      s.obok("PESEL :", styl(13), 380, 60);
      s.tekst(tekstPrzyciety(d, "DAWCAREGON"), styl(14, true, true), 440);
      s.odstep(6);
      s.tekst(tekstPrzyciety(d, "OKRESWYMIA"), styl(13));
      s.tekst(tekstPrzyciety(d, "NAZWAPELNA"), styl(13, false, true), 60);
      s.tekst(tekstPrzyciety(d, "NAZWAPELN1"), styl(13, false, true), 60);
      s.uwaga("( pracodawca )", 60);
      s.odstep(10);
      // A typeface of fixed pitch keeps text that was lined up with spaces, such as columns of
      // amounts, in line on paper.
      for (int i = 1; i <= 10; ++i)
        s.tekst(tekstPrzyciety(d, linia(i)), styl(12, false, false, "Courier New"));
    } else {
      osoba(s, d, "");
      for (int i = 1; i <= 12; ++i) s.tekst(tekstPrzyciety(d, linia(i)), styl(13));
    }
    podpisy(s, "",
            "( imię i nazwisko pracodawcy lub osoby reprezentującej pracodawcę, \nosoby "
            "upoważnionej do składania oświadczeń w imieniu pracodawcy )");
  }
};

class TWydrukSwiadectwaPracy : public TWydrukDokumentu {
 public:
  explicit TWydrukSwiadectwaPracy(db::DataSet& d) {
    ustawStrone(QuickRep1, "Świadectwo Pracy");
    // Shared by both pages, hence declared outside the block of the first. It returns the lines in
    // the order given, which matters where later numbers are placed among earlier ones.
    auto l = [&](std::initializer_list<int> n) {
      std::vector<std::string> w;
      for (int i : n) w.push_back(tekstPrzyciety(d, linia(i)));
      return w;
    };
    {
      // The inner block ends the first page's cursor, so the name s can be used again for the
      // second page and nothing more can be written to page one by mistake.
      Pismo s(strona(QuickRep1, true));
      naglowekPisma(s, d, "( pracodawca , jego siedziba lub miejsce zamieszkania )", true);
      s.tekst("ŚWIADECTWO PRACY ", styl(20, true), 0, kSzerokosc, rep::Alignment::Center);
      s.odstep(8);
      s.obok("1. Stwierdza się, że ", styl(13), 0, 170);
      s.tekst(tekstPrzyciety(d, "PIERWSZEIM") + " " + tekstPrzyciety(d, "NAZWISKO"),
              styl(14, true, true), 170);
      s.uwaga("( imię i nazwisko pracownika )", 170);
      s.punkt("imiona rodziców  ",
              {tekstPrzyciety(d, "IMIEOJCA") + " i " + tekstPrzyciety(d, "IMIEMATKI")}, 170);
      s.punkt("urodzony  ", {tekstPrzyciety(d, "DATAURODZE")}, 170);
      s.punkt("był zatrudniony ",
              {tekstPrzyciety(d, "NAZWAPELNA"), tekstPrzyciety(d, "NAZWAPELN1"),
               tekstPrzyciety(d, "NAZWAPELN2")},
              170);
      s.uwaga("( pracodawca )", 170);
      // The same two fields have other meanings here than in the contract: DATAUMOWA is the first
      // day of employment and DATAPRACA the last, where the contract prints its date of signing
      // and the start of work.
      s.punkt("w okresie od ",
              {tekstPrzyciety(d, "DATAUMOWA") + "   do  " + tekstPrzyciety(d, "DATAPRACA")}, 170);
      // OKRESWYMIA holds the working time here, while in the contract the same field says for what
      // period it is made.
      s.punkt("w wymiarze ", {tekstPrzyciety(d, "OKRESWYMIA")}, 170);
      s.uwaga("( wymiar czasu pracy )", 170);
      s.tekst("2. W okresie zatrudnienia pracownik wykonywał pracę : ", styl(13));
      s.punkt("", l({1, 2, 3, 33}), 40);
      s.uwaga("(zajmowane stanowiska lub pełnione funkcje )", 40);
      s.tekst("3. Stosunek pracy ustał w wyniku : ", styl(13));
      s.punkt("a) rozwiązania ", l({4, 5}), 130);
      s.uwaga("( tryb i podstawa prawna rozwiązania stosunku pracy )", 130);
      s.punkt("b) ", l({6, 7}), 130);
      s.uwaga("( szczególne przypadki rozwiązania stosunku pracy )", 130);
      s.punkt("c) wygaśnięcia ", l({8, 9}), 130);
      s.uwaga("( podstawa prawna wygaśnięcia stosunku pracy )", 130);
      s.tekst("4. W okresie zatrudnienia pracownik : ", styl(13));
      s.tekst("1) wykorzystał urlop wypoczynkowy w wymiarze ", styl(12));
      s.punkt("", l({10}), 40);
      s.uwaga(
          "( urlop wypoczynkowy wykorzystany w roku kalendarzowym, w którym ustał stosunek "
          "pracy )",
          40);
      s.punkt("w tym  ", l({11}), 40);
      s.uwaga(
          "( urlop wypoczynkowy wykorzystany na podst.art.167 K.p. w roku kalendarzowym, w "
          "którym ustał stosunek pracy )",
          40);
      s.tekst("2) korzystał z urlopu bezpłatnego ", styl(12));
      s.punkt("", l({12}), 40);
      s.uwaga("( okres trwania urlopu bezpłatnego i podstawa prawna jego udzielenia )", 40);
      s.tekst("3) wykorzystał urlop wychowawczy ", styl(12));
      s.punkt("", l({13}), 40);
      s.uwaga("( okres wykorzystania urlopu wychowawczego )", 40);
      s.tekst("4) był niezdolny do pracy przez okres ", styl(12));
      s.punkt("", l({14}), 40);
      s.uwaga(
          "( liczba dni, za które pracownik otrzymał wynagrodzenie - zgodnie z art.92 K.p., w "
          "roku kalendarzowym, w którym ustał stosunek pracy )",
          40);
    }
    // The second page starts with a fresh cursor at y = 0 on its own band.
    Pismo s(strona(QuickRep1, false));
    // Unlike Pismo::punkt, the caption gets a full row of its own and may wrap, with the lines
    // indented to 40 below it. An empty uwaga is skipped, because uwaga would otherwise still use
    // up a row.
    auto punkt = [&](const std::string& podpis, std::initializer_list<int> n,
                     const std::string& uwaga) {
      s.tekst(podpis, styl(12));
      s.punkt("", l(n), 40);
      if (!uwaga.empty()) s.uwaga(uwaga, 40);
    };
    punkt("5) wykorzystał zwolnienie od pracy przewidziane w art.188 Kodeksu pracy ", {15},
          "( liczba dni zwolnienia wykorzystanego w roku kalendarzowym, w którym ustał stosunek "
          "pracy )");
    punkt(
        "6) został zastosowany skrócony okres wypowiedzenia umowy o pracę na podstawie art.36 "
        "p.1 Kodeksu pracy ",
        {16},
        "( okres, o który został skrócony okres wypowiedzenia, uprawniający do odszkodowania )");
    punkt("7) odbył służbę wojskową w okresie  ", {17},
          "( okres odbywania czynnej służby wojskowej lub jej form zastępczych )");
    punkt("8) wykonywał pracę w szczególnych warunkach lub w szczególnym charakterze ", {18, 19},
          "( okres wykonywania pracy oraz jej rodzaj i zajmowane stanowiska )");
    punkt(
        "9) wykorzystał dodatkowy urlop albo inne uprawnienia lub świadczenia przewidziane "
        "przepisami prawa pracy ",
        {20, 21}, "");
    punkt("10) ", {22, 23, 34, 35, 36, 37, 38, 39, 24},
          "( okresy nieskładkowe, przypadające w okresie zatrudnienia wskazanym w ust.1, "
          "uwzględniane przy ustalaniu prawa do emerytury lub renty )");
    punkt("11) ", {25},
          "( dni, za które pracownik nie zachował prawa do wynagrodzenia, zgodnie z art.92 p.1 "
          "K.p., przypadające od 1.1.2003r. do 31.12.2003r. )");
    s.tekst("5. Informacje o zajęciu wynagrodzenia : ", styl(13));
    s.punkt("", l({26, 27}), 40);
    s.uwaga("( oznaczenie komornika i numer sprawy egzekucyjnej )", 40);
    s.punkt("", l({28}), 40);
    s.uwaga("( wysokość potrąconych kwot )", 40);
    s.tekst("6. Informacje uzupełniające : ", styl(13));
    s.punkt("", l({29, 30, 31}), 40);
    podpisy(s, "", "( podpis i pieczęć pracodawcy lub osoby działającej w jego imieniu ) ");
    s.tekst("POUCZENIE ", styl(12, true));
    s.tekst(
        "Pracownik może w ciagu 7 dni od dnia otrzymania świadectwa pracy wystąpić do "
        "pracodawcy z wnioskiem o sprostowanie \nświadectwa pracy. W razie nieuwzględnienia "
        "wniosku pracownikowi przysługuje, w ciągu 7 dni od dnia zawiadomienia \no odmowie "
        "sprostowania świadectwa pracy, prawo wystąpienia z żądaniem jego sprostowania do "
        "Sądu \nRejonowego - Sądu Pracy w ",
        styl(10));
    s.tekst(tekstPrzyciety(d, linia(32)), styl(13, false, true), 40);
    s.uwaga("( podstawa prawna - art.97 p.2 Kodeksu pracy )");
  }
};

// The digits of a date for the boxes "dd-MM-yyyy", without the dashes.
std::string cyfryDaty(db::DataSet& d, const char* pole) {
  const core::Date data = d.fieldByName(pole).asDate();
  // Without a date the result is empty and the boxes stay blank for filling in by hand. Otherwise
  // 05-03-2012 becomes 05032012, one digit for each of the eight boxes.
  if (data.isEmpty()) return {};
  return core::replaceAll(data.toString(), "-", "");
}

// Draws PIT-2 or PIT-12 from one layout, with pit12 switching texts, box numbers and whole
// sections. The places are fixed up to section A, and from there y carries the top of the next
// section, so a change of height moves what follows except the footer.
class TWydrukDeklaracji : public TWydrukDokumentu {
 public:
  TWydrukDeklaracji(db::DataSet& d, bool pit12, bool oszczedny) {
    rep::Report& r = QuickRep1;
    ustawStrone(r, pit12 ? "Wydruk   PIT - 12   (oryginalny druk)."
                         : "Wydruk   PIT - 2   (oryginalny druk).");
    r.economy = oszczedny;
    rep::Band& b = strona(r, true);
    F f(b);
    const rep::Font maly = F::arial(9), sredni = F::arial(11), dane = F::times(15, false, true);
    f.tekst({}, 0, 0,
            "WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI LITERAMI, "
            "CZARNYM LUB NIEBIESKIM KOLOREM.",
            maly, kSzerokosc);
    f.pole(0, 16, 340, 44,
           pit12 ? "1. Identyfikator podatkowy NIP podatnika " : "1. Identyfikator podatkowy NIP ");
    // Thirteen boxes are enough for the ten digits of a NIP written with its three dashes.
    f.kratki("Nip", 8, 32, 13, tekstPrzyciety(d, "BIORCANIP"), F::arial(16, true));
    f.tekst("Nazwa", 0, 72, pit12 ? "PIT-12" : "PIT-2", F::arial(26, true));
    f.tekst({}, 140, 68, "OŚWIADCZENIE", F::arial(16, true));
    if (pit12) {
      f.tekst({}, 140, 88, "dla celów dokonania rocznego obliczenia podatku dochodowego od dochodu",
              sredni, 578);
      f.tekst({}, 140, 104, "uzyskanego przez podatnika w roku podatkowym", sredni, 578);
    } else {
      f.tekst({}, 140, 88, "pracownika", sredni, 578);
      f.tekst({}, 140, 104,
              "dla celów obliczania miesięcznych zaliczek na podatek dochodowy od osób fizycznych",
              sredni, 578);
    }
    f.ramka(0, 128, kSzerokosc, 34, true);
    f.tekst({}, 4, 130, "Podstawa prawna:", F::arial(9, true));
    f.tekst({}, 100, 130,
            pit12 ? "Art.37 ust.1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
                    "fizycznych  (Dz.U.z 2012 r. poz.361,"
                  : "Art.32 ust.3 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
                    "fizycznych  (Dz.U.z 2012 r. poz.361, ",
            maly, 614);
    f.tekst({}, 100, 145, "z późn.zm.), zwanej dalej \"ustawą\".", maly, 614);
    double y = 170;
    // Section A has four rows of boxes on PIT-12, the last ending at 140 + 40 = 180, and one row
    // on PIT-2, ending at 60. The frame height has to cover them, and the next section starts from
    // it.
    const double wysA = pit12 ? 190 : 90;
    f.ramka(0, y, kSzerokosc, wysA, true);
    f.tekst({}, 4, y + 2, "A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA",
            F::arial(11, true));
    f.pole(10, y + 20, 300, 40, "2. Nazwisko");
    f.tekst("Nazwisko", 16, y + 38, tekstPrzyciety(d, "NAZWISKO"), dane, 290);
    f.pole(310, y + 20, 220, 40, "3. Pierwsze imię");
    f.tekst("Imie", 316, y + 38, tekstPrzyciety(d, "PIERWSZEIM"), dane, 210);
    f.pole(530, y + 20, 188, 40,
           pit12 ? "4. Data urodzenia (dzień-miesiąc-rok)" : "4. Data urodzenia");
    const std::string ur = cyfryDaty(d, "DATAURODZE");
    f.kratki("Urodzenia", 540, y + 38, 8, ur, F::arial(14, true));
    if (pit12) {
      // One address box: x is measured from the page edge and yy from the top of section A. The
      // boxes of a row touch, as in 10 + 170 = 180 and 180 + 270 = 450, and end at 718, so
      // widening one means moving its neighbours. The member nazwa serves both as the label's name
      // and as the dataset field to read.
      struct Pole {
        double x, yy, w;
        const char *opis, *nazwa;
      } adres[] = {{10, 60, 170, "5. Kraj", nullptr},
                   {180, 60, 270, "6. Województwo", "BIORCWOJEW"},
                   {450, 60, 268, "7. Powiat", "BIORPOWIAT"},
                   {10, 100, 250, "8. Gmina", "BIORCGMINA"},
                   {260, 100, 300, "9. Ulica", "BIORCULICA"},
                   {560, 100, 80, "10. Nr domu", "BIORNRDOMU"},
                   {640, 100, 78, "11. Nr lokalu", "BIORCLOKAL"},
                   {10, 140, 300, "12. Miejscowość", "BIORMIEJSC"},
                   {310, 140, 140, "13. Kod pocztowy", "BIORKODPOC"},
                   {450, 140, 268, "14. Poczta", "BIORPOCZTA"}};
      for (const Pole& a : adres) {
        f.pole(a.x, y + a.yy, a.w, 40, a.opis);
        // The country box has no field, so just its frame and caption are drawn. The test also
        // keeps a null name from being passed on as a field name.
        if (a.nazwa)
          f.tekst(a.nazwa, a.x + 6, y + a.yy + 18, tekstPrzyciety(d, a.nazwa), dane, a.w - 10);
      }
    }
    // Moves past the frame and a gap of 8: 170 + 190 + 8 = 368 on PIT-12 and 170 + 90 + 8 = 268 on
    // PIT-2.
    y += wysA + 8;
    // The tax office section exists on PIT-12 alone. That is why the signature section further
    // down is lettered C there and B on PIT-2, and why its boxes continue from 16 instead of 5.
    if (pit12) {
      f.ramka(0, y, kSzerokosc, 60, true);
      f.tekst({}, 4, y + 2, "B. NAZWA I ADRES URZĘDU SKARBOWEGO", F::arial(11, true));
      f.pole(10, y + 18, 708, 40,
             "15. Nazwa i adres urzędu skarbowego,  według miejsca zamieszkania podatnika  1)");
      f.tekst("Urzad", 16, y + 36, tekstPrzyciety(d, "NAZURZEDU"), dane, 690);
      y += 68;
    }
    // The statement.
    auto wiersz = [&](const std::string& t) {
      f.tekst({}, 10, y, t, maly, 700).wordWrap = true;
      y += 15;
    };
    if (pit12) {
      wiersz("Niniejszym proszę płatnika o :");
      f.tekst("Platnik", 10, y, tekstPrzyciety(d, "NAZWAPELNA"), dane, 700);
      // The payer's name is set in the larger data font, so it gets 22 instead of the 15 of the
      // small print.
      y += 22;
      wiersz(
          "1) dokonanie rocznego obliczenia podatku od dochodu uzyskanego przeze mnie w roku "
          "podatkowym " +
          tekstPrzyciety(d, "LPROK") + ", gdyż:");
      wiersz("a) w roku podatkowym uzyskiwałem(am) przychody wyłącznie od jednego płatnika,");
      wiersz(
          "b) nie uzyskuję przychodów z innych źródeł, od których ustawa nakłada obowiązek "
          "wpłacania zaliczek,");
      wiersz("c) nie jestem obowiązany(a) doliczać do uzyskanych dochodów innych dochodów,");
      wiersz("d) nie korzystam z ulg i odliczeń, których rozliczenie wymaga złożenia zeznania.");
      wiersz(
          "2) uwzględnienie kosztów uzyskania przychodów w wysokości wydatków faktycznie "
          "poniesionych, udokumentowanych");
      wiersz("imiennymi biletami okresowymi, tj. w wysokości " + tekstPrzyciety(d, "PIT12KWOT1") +
             " zł, ponieważ są one wyższe od kosztów zryczałtowanych");
      wiersz("odliczonych w roku podatkowym przez płatnika,");
      wiersz(
          "3) dokonanie odliczeń od dochodu, z tytułu zwrotu nienależnie pobranych świadczeń, "
          "które uprzednio zwiększały dochód");
      wiersz("podlegający opodatkowaniu w wysokości " + tekstPrzyciety(d, "PIT12KWOT2") +
             " zł  (kwota ta uwzględnia podatek), jeżeli nie zostały one");
      wiersz("potrącone od dochodu przy poborze zaliczek.");
    } else {
      wiersz("Niniejszym określam płatnika:");
      f.tekst("Platnik", 10, y, tekstPrzyciety(d, "NAZWAPELNA"), dane, 700);
      y += 22;
      wiersz(
          "jako właściwego do zmniejszenia miesięcznej zaliczki na podatek dochodowy o kwotę "
          "stanowiącą 1/12 kwoty zmniejszającej");
      wiersz("podatek, określonej w pierwszym przedziale obowiązującej skali podatkowej, gdyż:");
      wiersz("1) nie otrzymuję emerytury lub renty za pośrednictwem płatnika,");
      wiersz("2) nie otrzymuję zasiłku z urzędu pracy,");
      wiersz(
          "3) nie uzyskuję przychodów, od których jestem obowiązany(a) wpłacać zaliczki, z "
          "pozarolniczej działalności gospodarczej lub:");
      wiersz("b) z najmu lub dzierżawy.");
    }
    y += 8;
    // The frame of 100 holds two rows of small print and the boxes, which end at 50 + 46 = 96. The
    // step of 110 below leaves a gap of 10 before the explanations.
    f.ramka(0, y, kSzerokosc, 100, true);
    f.tekst({}, 4, y + 2, pit12 ? "C. OŚWIADCZENIE I PODPIS" : "B. OŚWIADCZENIE I PODPIS",
            F::arial(11, true));
    f.tekst({}, 10, y + 18,
            "Oświadczam, że powyższe dane podałem(am) zgodnie ze stanem faktycznym oraz że są mi "
            "znane przepisy Kodeksu karnego skarbowego",
            maly, 700);
    f.tekst({}, 10, y + 32,
            "o odpowiedzialności za podanie danych niezgodnie z rzeczywistością i przez to "
            "narażenie na uszczuplenie podatku.",
            maly, 700);
    // The number is made a std::string first, since two plain C strings cannot be joined with +.
    f.pole(10, y + 50, 300, 46,
           std::string(pit12 ? "16." : "5.") + " Data wypełnienia (dzień - miesiąc - rok)");
    f.kratki("Wypelnienia", 30, y + 68, 8, cyfryDaty(d, "DATADRUKU"), F::arial(14, true));
    f.pole(310, y + 50, 408, 46, pit12 ? "17. Podpis" : "6. Podpis");
    y += 110;
    f.tekst({}, 0, y, "Objaśnienia", F::arial(10, true));
    y += 16;
    if (pit12) {
      wiersz(
          "Do złożenia oświadczenia są uprawnieni: podatnicy uzyskujący przychody ze stosunku "
          "pracy od jednego płatnika, emeryci i renciści.");
      wiersz(
          "Oświadczenie należy złożyć płatnikowi przed 10 stycznia roku następującego po roku "
          "podatkowym.");
      wiersz(
          "Płatnik przekazuje zeznanie roczne do urzędu skarbowego właściwego według miejsca "
          "zamieszkania podatnika.");
      wiersz(
          "1) Podatnicy nie posiadający miejsca zamieszkania na terytorium Polski wpisują "
          "urząd skarbowy właściwy dla nierezydentów.");
    } else {
      wiersz(
          "Oświadczenie należy złożyć płatnikowi przed pierwszą wypłatą wynagrodzenia w roku "
          "podatkowym.");
      wiersz(
          "Oświadczenie składa się jednemu płatnikowi; złożone w poprzednich latach wiąże "
          "płatnika, dopóki nie zmienią się przesłanki.");
      wiersz("O zmianie okoliczności podatnik zawiadamia płatnika przed wypłatą wynagrodzenia.");
    }
    // The footer stands at a fixed height near the end of the 1040 band and ignores y. The
    // explanations end at 832 on PIT-12 and at 574 on PIT-2, so text can be added above it as long
    // as y stays below 1010.
    f.tekst({}, 0, 1010, pit12 ? "PIT-12" : "PIT-2", F::arial(12, true));
    f.tekst({}, 70, 1012, pit12 ? "(6)" : "(4)", maly);
    f.tekst({}, 680, 1012, "1", F::arial(11, true));
    f.tekst({}, 690, 1012, "/1", maly);
  }
};

}  // namespace

// Returns the finished report, owned by the caller, or nullptr when SYMBOLDRUK is not a known
// kind, which the caller has to check. The constructors read the row at once and keep no reference
// to d. The flag oszczedny affects the declarations alone.
std::unique_ptr<TWydrukDokumentu> wydrukDokumentu(db::DataSet& d, bool oszczedny) {
  const RodzajDokumentu* r = rodzajDokumentuKadr(d.fieldByName("SYMBOLDRUK").asString());
  if (!r) return nullptr;
  if (r->kod == "UMOWA") return std::make_unique<TWydrukUmowyOPrace>(d);
  if (r->kod == "ANEKS") return std::make_unique<TWydrukAneksuDoUmowyOPrace>(d);
  if (r->kod == "SPRACY") return std::make_unique<TWydrukSwiadectwaPracy>(d);
  if (r->kod == "ZAŚWIA") return std::make_unique<TWydrukPisma>(d, true);
  if (r->kod == "INFORM") return std::make_unique<TWydrukPisma>(d, false);
  // Any known kind not caught above ends here, and all but PIT-12 are printed as PIT-2. A new kind
  // added to the list behind rodzajDokumentuKadr therefore needs its own branch before this line.
  return std::make_unique<TWydrukDeklaracji>(d, r->kod == "PIT-12", oszczedny);
}
