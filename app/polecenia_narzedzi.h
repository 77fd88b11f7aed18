#pragma once
// The shell's tools: year-end closing, reminders, the interest-rate tables and calculator,
// the HTML summary page, the game and the spreadsheet dumps.
class TMKsiega;

void podlaczPoleceniaNarzedzi(TMKsiega& okno);

// Year-end closing: carries the year's unsettled data into the new year, then moves the open
// period to January and ends the program.
void MKoniecRokuClick(TMKsiega& okno);
