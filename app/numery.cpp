/*
 * Multiplies the leading digits by a fixed list of weights, reduces the sum by a modulus and
 * compares the outcome with the digit that follows them. sumaWazona also vets the length and the
 * check digit itself, so zgodna may index the text once the sum is known not to be negative.
 */
#include "app/numery.h"

#include <vector>

#include "data/pomocnicze.h"

namespace {

// Weighted sum of the first weights.size() digits; -1 when the text is too short or a
// position holds no digit.
int sumaWazona(const std::string& cyfry, const std::vector<int>& wagi) {
  if (cyfry.size() < wagi.size() + 1) return -1;
  int suma = 0;
  for (std::size_t i = 0; i <= wagi.size(); ++i)
    if (cyfry[i] < '0' || cyfry[i] > '9') return -1;
  for (std::size_t i = 0; i < wagi.size(); ++i) suma += (cyfry[i] - '0') * wagi[i];
  return suma;
}

bool zgodna(const std::string& cyfry, std::size_t pozycja, int oczekiwana) {
  // A remainder of 10 fits no single digit and is refused here; CheckNIP and CheckISBN can both
  // produce it.
  return oczekiwana >= 0 && oczekiwana <= 9 && cyfry[pozycja] - '0' == oczekiwana;
}

}  // namespace

bool CheckPesel(const std::string& cyfry) {
  const int s = sumaWazona(cyfry, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3});
  // A sum of 101 asks for the check digit 9; a sum of 100 gives 10, which the outer % 10 turns
  // into 0.
  return s >= 0 && zgodna(cyfry, 10, (10 - s % 10) % 10);
}

bool CheckNIP(const std::string& cyfry) {
  const int s = sumaWazona(cyfry, {6, 5, 7, 2, 3, 4, 5, 6, 7});
  return s >= 0 && zgodna(cyfry, 9, s % 11);
}

bool CheckREGON(const std::string& cyfry) {
  const int s = sumaWazona(cyfry, {8, 9, 2, 3, 4, 5, 6, 7});
  return s >= 0 && zgodna(cyfry, 8, (s % 11) % 10);
}

bool CheckKONTO(const std::string& cyfry) {
  const int s = sumaWazona(cyfry, {7, 1, 3, 9, 7, 11, 3});
  return s >= 0 && zgodna(cyfry, 7, s % 10);
}

bool CheckISBN(const std::string& cyfry) {
  const int s = sumaWazona(cyfry, {10, 9, 8, 7, 6, 5, 4, 3, 2});
  return s >= 0 && zgodna(cyfry, 9, (11 - s % 11) % 11);
}

std::string wynikSprawdzenia(const std::string& wpisanyTekst, int potrzebneCyfry,
                             bool (*test)(const std::string&)) {
  const std::string cyfry = tylkoCyfry(wpisanyTekst);
  if (int(cyfry.size()) < potrzebneCyfry) return "Wprowadź poprawnie ...";
  return test(cyfry) ? "Poprawny !" : "Błędny !";
}
