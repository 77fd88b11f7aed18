#pragma once
// What the document grid of the month and the document browse show alike: the 42 grid columns
// of a month-table row (with the rate captions of the period over the slot columns) and the
// panel of the current row's details beside the grid.
#include <QFrame>
#include <array>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/db_grid.h"

class QLabel;

// The columns; `symbole` are the period's rate captions (slots 22, 7, 12, 2, then 0K, 0E, ZW,
// BR); empty captions of the first two slots keep the design titles.
std::vector<ui::GridColumn> kolumnyDokumentu(const std::array<std::string, 8>& symbole);

// The details panel over `zrodlo`, `szerokosc` pixels wide. `etykiety` receive the eight rate
// labels (captions set from `symbole`); `zSumami` adds the net and VAT totals.
QFrame* panelDokumentu(QWidget* rodzic, db::DataSource* zrodlo, int szerokosc, bool zSumami,
                       const std::array<std::string, 8>& symbole, std::array<QLabel*, 8>& etykiety);

// The darker copy of a panel, 6 pixels to the right and down.
void cienPanelu(QWidget* panel);
