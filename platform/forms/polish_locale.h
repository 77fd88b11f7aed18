#pragma once
// The program's widgets speak Polish whatever the system's locale: calendars name months and
// days in Polish, number and date widgets follow the Polish conventions.
namespace ui {

// Makes Polish (Poland) the default locale of every widget created from now on. The program
// and the test programs call it once, right after the application object is made.
void usePolishLocale();

}  // namespace ui
