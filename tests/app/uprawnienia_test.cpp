/*
 * Checks how a rights text, one letter per numbered right, decides which menu and tool-bar
 * elements are shown and which commands may run. Two helpers build such texts, and the tests hand
 * them to the functions that answer for the whole set of elements, for one command path or for one
 * right. The last test needs no rights text: it gathers the names in the menu and tool-bar data
 * first, then looks up the names used by the rights table and by the buttons.
 */
#include "app/uprawnienia.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/menu_glowne.h"

namespace {

// Lays the given letters over the start of a text of refusals, so a short argument leaves the
// remaining rights at 'N' and the text at its full length.
std::string prawa(const std::string& przyznane) {
  std::string u(kLiczbaUprawnien, 'N');
  return u.replace(0, przyznane.size(), przyznane);
}

// Rights are numbered from 1 and letters from 0: tylko({4}) sets the letter at index 3. Numbers
// must lie between 1 and kLiczbaUprawnien, as the index is not checked.
std::string tylko(std::initializer_list<int> numery) {
  std::string u(kLiczbaUprawnien, 'N');
  for (int k : numery) u[std::size_t(k) - 1] = 'T';
  return u;
}

TEST(Uprawnienia, WszystkoOdmowioneUkrywaKazdyElementTabeli) {
  const auto w = widocznoscElementow(tylko({}), false);
  for (const auto& grupa : tabelaUprawnien())
    for (const auto& e : grupa.elementy) EXPECT_FALSE(w.at(e)) << e;
  EXPECT_FALSE(w.at("N39"));
  EXPECT_FALSE(w.at("N14"));
  EXPECT_FALSE(w.at("N20"));
  // These three stay visible with every right refused, so they cannot be among the table's
  // elements, which the loop above expects hidden.
  EXPECT_TRUE(w.at("ToolBar13"));
  EXPECT_TRUE(w.at("ToolBar14"));
  EXPECT_TRUE(w.at(element::kTransmisjaFK));
}

TEST(Uprawnienia, ElementyLaczone) {
  // Each row grants a single right. Right 1 shows all the elements compared, 2 and 11 show just
  // N39, 20 shows N14 with N20, and 4 shows just kWyslij.
  struct {
    std::initializer_list<int> prawa;
    bool n39, n14, wyslij, pobierz;
  } przypadki[] = {
      {{1}, true, true, true, true},     {{2}, true, false, false, false},
      {{11}, true, false, false, false}, {{20}, false, true, false, false},
      {{4}, false, false, true, false},
  };
  for (const auto& p : przypadki) {
    const auto w = widocznoscElementow(tylko(p.prawa), false);
    EXPECT_EQ(w.at("N39"), p.n39);
    EXPECT_EQ(w.at("N14"), p.n14);
    // N20 has no column of its own, because it is expected to follow N14 in every row.
    EXPECT_EQ(w.at("N20"), p.n14);
    EXPECT_EQ(w.at(element::kWyslij), p.wyslij);
    EXPECT_EQ(w.at(element::kPobierz), p.pobierz);
  }
}

TEST(Uprawnienia, OdtworzenieZewnetrzneTylkoDlaJednejFirmy) {
  EXPECT_TRUE(widocznoscElementow(tylko({10}), false).at(element::kOdtworzenieZewnetrzne));
  // The second argument alone hides this element although right 10 is granted; kInstalacja, under
  // the same right, is not affected by it.
  EXPECT_FALSE(widocznoscElementow(tylko({10}), true).at(element::kOdtworzenieZewnetrzne));
  EXPECT_TRUE(widocznoscElementow(tylko({10}), true).at(element::kInstalacja));
}

TEST(Uprawnienia, PolecenieSprawdzaCalaSciezke) {
  // Right 1 without right 4 refuses the invoice path and opens the registration path; tylko({4})
  // gives the opposite answers for both.
  const std::string bezFaktur = tylko({1});
  EXPECT_FALSE(elementDozwolony({"MFaktura", "Wystawianie faktury"}, bezFaktur, false));
  EXPECT_FALSE(elementDozwolony({"SpeedButton23"}, bezFaktur, false));
  EXPECT_TRUE(elementDozwolony({"MFaktura", "Wystawianie faktury"}, tylko({4}), false));
  EXPECT_TRUE(elementDozwolony(
      {"MRejestracja", "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty", "w całym roku"},
      bezFaktur, false));
  EXPECT_FALSE(elementDozwolony(
      {"MRejestracja", "Sprawdzenie, czy są podwójnie zarejestrowane dokumenty", "w całym roku"},
      tylko({4}), false));
  // Items no right names run for everyone.
  EXPECT_TRUE(elementDozwolony({"MRejestracja", "Koniec  pracy  w  programie"}, tylko({}), false));
  // Right 21 governs nothing; a short or empty rights text refuses everything named.
  EXPECT_FALSE(elementDozwolony({"MTabela", "Tabela  kontrahentów"}, "", false));
  // The twenty-first letter, at index 20, is the one that grants right 21.
  EXPECT_TRUE(maUprawnienie(prawa("NNNNNNNNNNNNNNNNNNNNT"), 21));
}

}  // namespace

namespace {

// Every element the rights table names, and every tool button's command, is a component or a
// caption of the menu and tool-bar data, spelt exactly (spacing and "&" included): a right
// bound to a caption that does not exist would show and refuse nothing.
TEST(Uprawnienia, KazdyElementTabeliIstniejeWMenuLubNaPasku) {
  // The loops below collect menu identifiers and button names but not the names of the bars
  // themselves, so these two are put in by hand.
  std::set<std::string> elementy = {"ToolBar13", "ToolBar14"};
  std::set<std::vector<std::string>> sciezki;
  // A std::function lets the lambda call itself by name. The path is passed by value, so each
  // branch extends its own copy and siblings do not see each other's steps.
  std::function<void(const PozycjaMenu&, std::vector<std::string>)> dodaj =
      [&](const PozycjaMenu& p, std::vector<std::string> sciezka) {
        // An item without an identifier adds no step, yet its children are still visited under the
        // path of its parent.
        if (!p.identyfikator().empty()) {
          elementy.insert(p.identyfikator());
          sciezka.push_back(p.identyfikator());
          sciezki.insert(sciezka);
        }
        for (const PozycjaMenu& c : p.pozycje) dodaj(c, sciezka);
      };
  for (const auto* rzad : {&menuPierwszyRzad(), &menuDrugiRzad()})
    for (const PozycjaMenu& m : *rzad) dodaj(m, {});
  for (const auto* rzad : {&paskiPierwszyRzad(), &paskiDrugiRzad()})
    for (const PasekNarzedzi& pasek : *rzad)
      for (const PrzyciskNarzedzi& b : pasek.przyciski) {
        elementy.insert(b.nazwa);
        // A button's command must equal a whole path from the top menu down, not just its last
        // caption. The menus are therefore walked before the bars.
        if (!b.polecenie.empty()) {
          EXPECT_TRUE(sciezki.count(b.polecenie)) << b.nazwa << " repeats a missing item";
        }
      }
  int sprawdzone = 0;
  for (const auto& grupa : tabelaUprawnien())
    for (const auto& e : grupa.elementy) {
      EXPECT_TRUE(elementy.count(e)) << "right " << grupa.prawo << ": \"" << e << "\"";
      ++sprawdzone;
    }
  for (const std::string& e :
       {element::kWyslij, element::kPobierz, element::kTransmisjaFK,
        element::kOdtworzenieZewnetrzne, element::kInstalacja, element::kKonfiguracjaOperatorow})
    EXPECT_TRUE(elementy.count(e)) << e;
  // Guards against an empty or much shortened table, with which the loops above would pass without
  // checking much.
  EXPECT_GT(sprawdzone, 100);
}

}  // namespace
