/*
 * Asks the user to confirm, posts the payroll or contract documents of the working month through
 * zaksiegujDekretyPlac, then shows each message that came back. The closing message follows only
 * when the posting reports success.
 */
#include "payroll_reports/polecenie_dekretow_plac.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/forms/messages.h"

namespace {

const std::string kTytulDekretyPlac = "System zarządzania \"TOLMAR\"";

}  // namespace

WynikDekretow wpiszDekretyDoKsiegi(const std::string& rodzaj) {
  WynikDekretow wynik;
  const StanProgramu& s = MKsiega();
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  const bool umowy = rodzaj == "UMOWA";
  // The question names what this command posts: the lists, or the bills of the contracts.
  if (ui::ask(std::string("Czy wpisać informacje ") +
                  (umowy ? "z rachunków do umów zlecenia, o dzieło, ..." : "z listy płac") +
                  "  za  " + C + "  do \"Księgi przychodów\" ?",
              ui::mrYes, kTytulDekretyPlac) != ui::mrYes)
    return wynik;
  wynik = zaksiegujDekretyPlac(rodzaj, tabeleDowoduWewnetrznego(), s.okresRoboczy);
  // Set only past the question, so a declined command returns wynik as constructed, with no
  // posting tried. The messages come before the test of udane, so those of a failed run reach the
  // user too.
  wynik.zapytano = true;
  for (const std::string& k : wynik.komunikaty) ui::info(k);
  if (!wynik.udane) return wynik;
  ui::info(std::string("Wprowadzenie dekretów do \"Księgi przychodów\" zostało zakończone!\n") +
           (umowy ? "Sprawdź ich poprawność z zestawieniem rachunków do umów zlecenia, o dzieło ..."
                  : "Sprawdź ich poprawność z podstawową i dodatkowymi listami płac ..."));
  return wynik;
}
