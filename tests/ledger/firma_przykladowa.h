#pragma once
// The sample company of March 2012 the ledger's screenshot forms and printouts are drawn over,
// and the helpers that register a form or a printout page over it.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/reports/page.h"

namespace probki {

// A company of March 2012 in a temporary program folder: KONFIG.DBF made, the data modules
// created over it and the company marked open. The previous program folder comes back and the
// program state is cleared when it goes.
class FirmaPrzykladowa {
 public:
  explicit FirmaPrzykladowa(const std::string& prefiks = "firma-przykladowa");
  ~FirmaPrzykladowa();
  FirmaPrzykladowa(const FirmaPrzykladowa&) = delete;
  FirmaPrzykladowa& operator=(const FirmaPrzykladowa&) = delete;
  // The program folder, with a trailing slash.
  const std::string& program() const { return program_; }

 private:
  fixtures::TempFolder katalog_;
  std::string program_;
  std::string poprzedniKatalog_;
};

// The company a form is drawn over: the one open already (another sample company, or the one
// some form still holds), else a new one that lives as long as someone holds it.
std::shared_ptr<FirmaPrzykladowa> firmaPrzykladowa();

// Puts a file's sample rows into the open company; called each time a form is built, so it
// skips what is there already.
using Dane = std::function<void()>;

// A widget for the screenshot tool over the sample company: `dane` fills it, `buduj` makes the
// widget, `sprzatnij` runs once the widget is gone (cancels the edits it left open).
std::function<std::shared_ptr<QWidget>()> zrzut(Dane dane,
                                                std::function<std::shared_ptr<QWidget>()> buduj,
                                                std::function<void()> sprzatnij = {});

// The form F built by its default constructor, then set up by `przygotuj`.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzutFormularza(Dane dane,
                                                          std::function<void(F&)> przygotuj = {},
                                                          std::function<void()> sprzatnij = {}) {
  return zrzut(
      std::move(dane),
      [przygotuj] {
        auto f = std::make_shared<F>();
        if (przygotuj) przygotuj(*f);
        return std::shared_ptr<QWidget>(f);
      },
      std::move(sprzatnij));
}

// The first page of the printout `przygotuj` prepares, as a picture.
std::function<std::shared_ptr<QWidget>()> zrzutStrony(Dane dane,
                                                      std::function<rep::Document()> przygotuj);

}  // namespace probki
