/*
 * Hands one TMKsiega window in turn to the connecting function of each subsystem listed, then
 * points a hook of the payroll tools at the function that does its work. The program entry calls
 * it after the window is built and before utworzModulyDanych, so the connecting step has no data
 * modules to rely on. Nothing is returned or kept here: the window is what the calls work on, and
 * the hook is a variable declared outside this header.
 */
#pragma once
// Every subsystem's menu commands attached to the main window, in one list shared by the
// program entry and the test that walks the whole menu.
#include "absences/polecenia_nieobecnosci.h"
#include "absences/polecenia_urlopow.h"
#include "absences/polecenia_zasilkow.h"
#include "app/aMKsiega.h"
#include "app/polecenia_narzedzi.h"
#include "app/polecenia_powloki.h"
#include "assets/polecenia_samochodow.h"
#include "assets/polecenia_srodkow.h"
#include "contracts/polecenia_umow.h"
#include "income_tax/dP5_polecenie.h"
#include "income_tax/polecenia_pit11.h"
#include "income_tax/polecenia_pit4.h"
#include "invoicing/polecenia_archiwum_faktur.h"
#include "invoicing/polecenia_faktur.h"
#include "kits/polecenia_konfiguracji_drukow.h"
#include "ledger/polecenia_kartotek.h"
#include "ledger/polecenia_kartotek_firmy.h"
#include "ledger/polecenia_ksiegi.h"
#include "ledger/polecenia_przegladu.h"
#include "ledger/polecenia_rejestrow_dodatkowych.h"
#include "ledger_reports/polecenia_informacji.h"
#include "ledger_reports/polecenia_rejestrow.h"
#include "maintenance/polecenia_konserwacji.h"
#include "payments/polecenia_przelewow.h"
#include "payments/polecenia_rozrachunkow.h"
#include "payroll/pN_Narze.h"
#include "payroll/polecenia_fk.h"
#include "payroll/polecenia_kalkulatorow.h"
#include "payroll/polecenia_plac.h"
#include "payroll_reports/polecenia_kartotek_plac.h"
#include "payroll_reports/polecenia_paskow.h"
#include "payroll_reports/polecenia_raportow_plac.h"
#include "personnel/polecenia_kadr.h"
#include "vat_declarations/polecenia_deklaracji_vat7.h"
#include "vat_declarations/polecenia_informacji_vat27.h"
#include "vat_declarations/polecenia_informacji_vatue.h"
#include "vat_declarations/polecenia_korekt.h"
#include "zus/polecenia_zus.h"

// The same window goes by reference to each call, so okno must be fully built and alive. Inline,
// because the header is meant to be included by more than one program source, and each would
// otherwise define the function again. A new subsystem needs both its include above and its call
// in this list. The assignment at the end matters as much as the calls: it is what leads the
// payroll tools' forced update to wymuszonaAktualizacjaStrukturFirmy.
inline void podlaczWszystkiePolecenia(TMKsiega& okno) {
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaKsiegi(okno);
  podlaczPoleceniaKartotek(okno);
  podlaczPoleceniaFaktur(okno);
  podlaczPoleceniaArchiwumFaktur(okno);
  podlaczPoleceniaKartotekFirmy(okno);
  podlaczPoleceniaNarzedzi(okno);
  podlaczPoleceniaRejestrow(okno);
  podlaczPoleceniaInformacji(okno);
  podlaczPoleceniaRejestrowDodatkowych(okno);
  podlaczPoleceniaKonserwacji(okno);
  podlaczPoleceniaRozrachunkow(okno);
  podlaczPoleceniaPrzegladu(okno);
  podlaczPoleceniaPrzelewow(okno);
  podlaczPoleceniaKonfiguracjiDrukow(okno);
  podlaczPoleceniaDeklaracjiVat7(okno);
  podlaczPoleceniaSrodkow(okno);
  podlaczPoleceniaSamochodow(okno);
  podlaczPoleceniaKadr(okno);
  podlaczPoleceniaKorekt(okno);
  podlaczPoleceniaInformacjiVatUE(okno);
  podlaczPoleceniaInformacjiVat27(okno);
  podlaczPoleceniaPlac(okno);
  podlaczPoleceniaKalkulatorow(okno);
  podlaczPoleceniaFK(okno);
  podlaczPoleceniaUmow(okno);
  podlaczPoleceniaNieobecnosci(okno);
  podlaczPoleceniaZus(okno);
  podlaczPoleceniaRaportowPlac(okno);
  podlaczPoleceniaPaskow(okno);
  podlaczPoleceniaKartotekPlac(okno);
  podlaczPoleceniaZasilkow(okno);
  podlaczPoleceniaPit11(okno);
  podlaczPoleceniaUrlopow(okno);
  podlaczPoleceniaPit4(okno);
  podlaczPoleceniaPit5(okno);
  // The payroll repair tools' forced structure update is data maintenance's command; neither
  // folder uses the other, so the program binds it.
  wymuszonaAktualizacjaStruktur = wymuszonaAktualizacjaStrukturFirmy;
}
