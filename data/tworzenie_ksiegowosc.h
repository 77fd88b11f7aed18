#pragma once
// Creators of the configuration, ledger, card-file, dictionary, invoice and declaration
// tables. Each takes the table component it creates through, with its folder already set by
// the caller (and, for creators without a file-name argument, its file name). The layouts
// live in the table catalogue; every creator goes through utworzTabele, so a creation or
// seeding that fails half-way leaves no file behind and the error reaches the caller.
#include <functional>
#include <string>

#include "platform/dbase/table.h"

// Configuration and control tables. utworzKonfig writes, when asked, the default record with
// the main window's working month and year.
void utworzKonfig(db::Table& bKonfig, bool zDanymi);
void utworzKonfigDruki(db::Table& bKonfigDruki, bool zDanymi);
// Field of operator n (1..16) for right index k (0..20): "Opera_01_0", "Opera_0110".
std::string nazwaPolaOperatora(int n, int k);
void utworzOperatorow(db::Table& bOperator);
// A failure clears dostepBazDanych and is not reported further.
void utworzBiuro(db::Table& bBiuro);

// Month, year and work-copy tables, cash-method and correction registers: the component is
// left pointed at `plik`. "MIEPOMOC.DBF" and "MIENUMER.DBF" get their index, other names none.
void utworzBazeMiesiaca(db::Table& bMiesiac, const std::string& plik);
void utworzMetodeKasowa(db::Table& bMetodaKasowa, const std::string& plik);
void utworzKorektePD(db::Table& bKorektaPD, const std::string& plik);
void utworzKorekteVAT(db::Table& bKorektaVAT, const std::string& plik);

// Ledger card files.
void utworzZdarzenia(db::Table& bZdarzenia);
void utworzKontrahentow(db::Table& bKontrahent);
void utworzBazeBank(db::Table& bBazaBank);
void utworzRodzajeDokumentow(db::Table& bDokument);
void utworzDowodyWewnetrzne(db::Table& bWewDowod);
void utworzRejestry(db::Table& bRejestr);
void utworzPomocVat(db::Table& bPomocVat);
void utworzPodatnika(db::Table& bPodatnik);

// Shared dictionaries and rate tables; `zDanymi` asks for the seed rows.
void utworzUrzedy(db::Table& bUrzad);
void utworzSkalePodatku(db::Table& bDochodowy, bool zDanymi);
void utworzStopyUstawowe(db::Table& bStopyUstawowe);
void utworzStopyBudzetowe(db::Table& bStopyBudzetowe);
void utworzKodyKrajow(db::Table& bKodKraju);
void utworzKodySwiata(db::Table& bKodSwiat);
void utworzSkladkiUb(db::Table& bUbSkladki, bool zDanymi);
void utworzDzialalnoscUb(db::Table& bUbDzialalnosc, bool zDanymi);
void utworzDiety(db::Table& bDiety, bool zDanymi);

// Invoice, open-item and payment tables. Creators with a file name leave their component
// pointed at it. "FAKNAG.DBF" is the working invoice (no index, one blank row) and
// "FAKPOZ.DBF" its lines (no index); any other name is an archive with its indexes.
void utworzMagazyn(db::Table& bMagazyn);
void utworzPlatnosci(db::Table& bPlatnosci);
void utworzFakNaglowek(db::Table& bFakNaglowek, const std::string& plik);
void utworzFakPozycje(db::Table& bFakPozycje, const std::string& plik);
void utworzRozrachunki(db::Table& bRozrachunki, const std::string& plik);
void utworzUwagi(db::Table& bUwagi);
void utworzDoZaplaty(db::Table& bDoZaplaty);
void utworzDokumentyPlatnosci(db::Table& bPrzelewy, const std::string& plik);
void utworzLpPrzelew(db::Table& bLpPrzelew);

// Declaration and special-register tables: each sets folder and file name on its component
// and clears its active index name before creating.
void utworzDekPit5(db::Table& bDekPit5, const std::string& folder, const std::string& plik);
void utworzDekVat7(db::Table& bDekVat7, const std::string& folder, const std::string& plik);
void utworzRejestrPcc(db::Table& bRejPcc, const std::string& folder, const std::string& plik);
void utworzMarzaTabele(db::Table& bMarzaTabela, const std::string& folder,
                       const std::string& plik);
void utworzMarzaRejestr(db::Table& bMarzaRejestr, const std::string& folder,
                        const std::string& plik);
void utworzDekVatUE(db::Table& bDekVatUE, const std::string& folder, const std::string& plik);
// The VAT-UE work table VAT_UE.DBF in `folder`, empty, with its index "IndexVatUE".
void utworzZestawienieVatUE(db::Table& bBazaPomoc, const std::string& folder);

// How the VAT-27 creators wait between attempts and show their one failure message; the
// defaults sleep and show an information box with the application title.
struct PonawianieTworzenia {
  std::function<void(int milisekundy)> czekaj;
  std::function<void(const std::string& komunikat)> pokazBlad;
};
// The VAT-27 tables are created through `bPomoc`, retrying while the file is held elsewhere:
// 25 attempts 200 ms apart; after the last failure "Błąd \"CreateTable\":  " + file name is
// shown and the result is false.
bool utworzDekVat27(db::Table& bPomoc, const std::string& folder, const std::string& plik,
                    const PonawianieTworzenia& ponawianie = {});
bool utworzDekVat27Pozycje(db::Table& bPomoc, const std::string& folder, const std::string& plik,
                           const PonawianieTworzenia& ponawianie = {});
