#pragma once
// The main window's commands of the sickness file: the file of one person at a time (menu item
// and tool button) and the statements by kind of the print menu.
class TMKsiega;
void podlaczPoleceniaZasilkow(TMKsiega& okno);
