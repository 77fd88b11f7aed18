#pragma once
class TMKsiega;
// The payslip items of the payroll and contracts menus and SpeedButton58.
void podlaczPoleceniaPaskow(TMKsiega& okno);
