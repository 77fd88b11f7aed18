#pragma once
// The line writer of every XML e-declaration file (VAT-7, VAT-UE, VAT-27, PIT, ...): UTF-8
// without a byte-order mark, one element a line with no indent, lines ending in CR LF, every
// text value trimmed and escaped. A character XML does not allow (a control character other
// than tab, CR and LF) or a byte that is not well-formed UTF-8 is refused with the element it
// stands in, so no ill-formed file is written. The text is gathered in memory and the file
// appears only whole: a failed write leaves no partial file behind and an older file as it was.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

using AtrybutyXml = std::vector<std::pair<std::string, std::string>>;

// A value holding a character XML does not allow, or a byte that is not part of well-formed
// UTF-8 (`bajt`); `komunikat` names the element (or attribute) and the character's or the
// byte's code for the user.
class NiedozwolonyZnakXml : public std::runtime_error {
 public:
  NiedozwolonyZnakXml(const std::string& pole, unsigned kod, bool bajt = false);
  std::string pole;
  std::string komunikat;
};

class PlikXml {
 public:
  // Starts with the line <?xml version="1.0" encoding="UTF-8"?>.
  PlikXml();
  // An opening tag on its own line, with its attributes in the order given.
  void otworz(const std::string& znacznik, const AtrybutyXml& atrybuty = {});
  void zamknij(const std::string& znacznik);
  // One line: opening tag, the value trimmed and escaped, closing tag.
  void element(const std::string& znacznik, const std::string& wartosc,
               const AtrybutyXml& atrybuty = {});
  // One line holding a block with a single element: <blok><znacznik>value</znacznik></blok>.
  void elementWBloku(const std::string& blok, const std::string& znacznik,
                     const std::string& wartosc);
  // The text written so far.
  const std::string& tresc() const { return tresc_; }
  // Writes the whole text to the file through a temporary file renamed when complete,
  // replacing an older one; throws core::FileError.
  void zapisz(const std::string& sciezka) const;
  // One line written as given: several elements on a line, their values escaped by the caller.
  // Every line is checked for characters XML does not allow (NiedozwolonyZnakXml naming the
  // element the character stands in), whichever method wrote it.
  void wiersz(const std::string& tekst);

 private:
  std::string tresc_;
};

// The host of the tax authority's schema server that the namespaces name (a setting; the
// address is only written into the files, never contacted). Default "http://crd.gov.pl".
const std::string& serwerSchematow();
void ustawSerwerSchematow(const std::string& adres);
// The namespace address of a published schema path ("/wzor/2016/01/18/3120/").
std::string adresSchematu(const std::string& sciezka);

// An amount in its shortest text with a decimal point: "1000", "-12.5", "0.0001".
std::string kwotaXml(core::Currency kwota);
// YYYY-MM-DD ("" for the empty date).
std::string dataXml(core::Date data);
// The company-name part of a file name: upper-case letters A-Z and digits of the name, Polish
// letters folded to their base letter, at most `znakow` of them.
std::string kluczNazwyPlikuXml(const std::string& nazwa, std::size_t znakow = 12);

// The folder of the declaration files, ending in "/": "PlikiXML" in the program folder, or in
// the office layout `podfolderBiura` ("VAT_2015_03") under "Klienci Biura roboczy" there.
std::string folderPlikowXml(const std::string& podfolderBiura);
// "PlikiXML/", or in the office layout "Klienci Biura roboczy/", in the program folder.
std::string folderGlownyPlikowXml();
