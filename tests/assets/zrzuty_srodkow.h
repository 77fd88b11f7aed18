#pragma once
// The sample rows the asset forms are drawn over, and the holder of a screenshot's company,
// open tables and form (the form goes first, then the tables close).
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "firma_srodkow.h"
#include "platform/dbase/table.h"

struct ZrzutSrodkow {
  std::unique_ptr<FirmaSrodkow> firma = std::make_unique<FirmaSrodkow>();
  std::vector<db::Table*> otwarte;
  std::unique_ptr<QWidget> form;
  ~ZrzutSrodkow();
  void otworz(std::initializer_list<db::Table*> tabele);
};

// The dictionaries: a few groups of the classification, locations and persons.
void przykladoweSlowniki(ZrzutSrodkow& z);
// The register: assets of each kind, one computed, one sold.
void przykladowaEwidencja(ZrzutSrodkow& z);

namespace rep {
class Report;
}
// The picture of a report's first page, for the screenshot tool.
std::shared_ptr<QWidget> pierwszaStronaWydruku(rep::Report& raport);
// The texts cut by their boxes on the pages of every printout shown so far (report title,
// page, item and text), for the test that measures them.
std::vector<std::string>& ucieteTeksty();

template <class F>
std::shared_ptr<QWidget> zrzutSrodkow(const std::function<void(ZrzutSrodkow&)>& przygotuj,
                                      const std::function<void(F&)>& ustaw = {}) {
  auto z = std::make_shared<ZrzutSrodkow>();
  przygotuj(*z);
  auto* f = new F;
  z->form.reset(f);
  if (ustaw) ustaw(*f);
  return std::shared_ptr<QWidget>(z, f);
}
