/*
 * Groups the contract tables, their data sources and an index that reaches the templates by
 * number. The members refer to one another by address, so the object has to stay where it was
 * built.
 */
#pragma once
// TBazyUmowy: civil contracts, their wording codes and the 21 wording templates.
#include <string>
#include <vector>

#include "data/deklaracje_tabel.h"
#include "platform/dbase/table.h"

class TBazyUmowy {
 public:
  TBazyUmowy();
  ~TBazyUmowy();
  // A copy would carry template pointers, data sources and creators that still refer to the
  // original object.
  TBazyUmowy(const TBazyUmowy&) = delete;
  TBazyUmowy& operator=(const TBazyUmowy&) = delete;
  void BazyUmowyCreate();
  void ustawFolderUmow(const std::string& folder);

  db::Table bUmowy{"bUmowy"};
  db::Table bKodTresc{"bKodTresc"};
  db::Table bUmowa1z{"bUmowa1z"}, bUmowa1d{"bUmowa1d"}, bUmowa1a{"bUmowa1a"}, bUmowa1m{"bUmowa1m"},
      bUmowa2z{"bUmowa2z"}, bUmowa2rz{"bUmowa2rz"}, bUmowa2d{"bUmowa2d"}, bUmowa2rd{"bUmowa2rd"},
      bUmowa2a{"bUmowa2a"}, bUmowa2ra{"bUmowa2ra"}, bUmowa2m{"bUmowa2m"}, bUmowa2rm{"bUmowa2rm"},
      bUmowa1n{"bUmowa1n"}, bUmowa2n{"bUmowa2n"}, bUmowa2rn{"bUmowa2rn"}, bUmowa1b{"bUmowa1b"},
      bUmowa2b{"bUmowa2b"}, bUmowa2rb{"bUmowa2rb"}, bUmowa1c{"bUmowa1c"}, bUmowa2c{"bUmowa2c"},
      bUmowa2rc{"bUmowa2rc"};
  db::Table bKilkaLat{"bKilkaLat"};
  db::Table bUPomoc{"bUPomoc"};
  // dsUPomoc is the one source here that starts without a table.
  db::DataSource dsUmowy{&bUmowy}, dsKodTresc{&bKodTresc}, dsKilkaLat{&bKilkaLat}, dsUPomoc;

  // The template component of file "UmZlec" + n + ".dbf" (n = 1..21).
  db::Table& wzorUmowy(int n);

 private:
  // Reads wzory_ and captures this in the creators, so it may run only once wzory_ is filled.
  std::vector<DeklaracjaTabeli> deklaracje();

  // Points at the template members of this same object and owns nothing; entry n - 1 is template
  // n.
  db::Table* wzory_[21];
  // Declared after the tables it names.
  TabeleModulu tabele_;
};

extern TBazyUmowy* BazyUmowy;
