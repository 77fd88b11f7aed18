#pragma once
// Check-digit tests of the Polish identification numbers. Each takes a text whose first N
// characters are the number's decimal digits (N fixed per kind; later characters are ignored)
// and says whether the last of those digits is the right check digit.
#include <string>

bool CheckPesel(const std::string& cyfry);  // 11 digits
bool CheckNIP(const std::string& cyfry);    // 10 digits
bool CheckREGON(const std::string& cyfry);  // 9 digits
bool CheckKONTO(const std::string& cyfry);  // 8 digits: bank and branch number
bool CheckISBN(const std::string& cyfry);   // 10 digits

// What the number-check window answers for a typed text: only its digits count; fewer than
// `potrzebneCyfry` gives "Wprowadź poprawnie ...", otherwise "Poprawny !" or "Błędny !".
std::string wynikSprawdzenia(const std::string& wpisanyTekst, int potrzebneCyfry,
                             bool (*test)(const std::string&));
