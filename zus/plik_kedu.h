#pragma once
// What every KEDU file for the payer program shares: the envelope (the XML line, the root with
// its namespaces, the header naming the program and the creation date), the numbered documents,
// the payer's identification block II, and the KEDU forms of amounts, dates and flags. Lines end
// in CR LF and every text is escaped, through the project's one XML line writer; the file
// appears only whole.
#include <array>
#include <string>

#include "data/plik_xml.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

namespace zus {

// The KEDU_4 namespace of the social-insurance institution and the XML Schema instance one.
inline constexpr const char* kPrzestrzenKedu = "http://www.zus.pl/2013/KEDU_4";
inline constexpr const char* kPrzestrzenXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The KEDU amount: grosze rounded half to even, a point and always two decimals, no separator;
// zero (also a rounded one) is "0.00" without a sign.
std::string kwotaDoKedu(core::Currency kwota);
// yyyy-mm-dd.
std::string dataKedu(core::Date data);
// "true" for a flag "X" in either case, "false" otherwise.
std::string logicznaDoKedu(const std::string& znacznik);
// A working-time fraction part as three digits with leading zeros.
std::string wymiarDoKedu(int liczba);

// A description or symbol that becomes part of a file name in the payer folder: not empty,
// without separators, ":" , "..", or a character no Windows file name may hold.
bool bezpiecznaNazwaPliku(const std::string& nazwa);

// The payer's identification p1 .. p9 of block II, as held (empty values are not written).
struct IdentyfikacjaPlatnika {
  std::array<std::string, 9> p;
};
// From the payer record (LPDAWCA): the NIP's digits, REGON, PESEL, document type and number as
// stored, the short name, surname and first name, the birth date as a KEDU date.
IdentyfikacjaPlatnika identyfikacjaPlatnika(db::DataSet& dawca);

class PlikKedu {
 public:
  // Lines 1 to 11: the XML line, the root and the header with `utworzono` as creation date.
  explicit PlikKedu(core::Date utworzono);
  // A document's start tag with status_kontroli 0 and its number; its end tag.
  void otworzDokument(const std::string& nazwa, int numer);
  void zamknijDokument(const std::string& nazwa);
  // Block II: "<II>", the held values p1 .. p9 each on its line, "</II>".
  void blokII(const IdentyfikacjaPlatnika& id);
  PlikXml& xml() { return xml_; }
  // Ends the root and writes the file whole (through a temporary file); throws core::FileError.
  void zapisz(const std::string& sciezka);
  // The text so far, for the tests.
  const std::string& tresc() const { return xml_.tresc(); }

 private:
  PlikXml xml_;
  bool zamkniety_ = false;
};

}  // namespace zus
