// The browse window over a company of March 2012: variants whose condition comes from a
// picker, a condition given wrongly, the search dialog and the print family it leaves, the
// duplicate check; the search and sort dialogs' checks; the commands of the browse menu.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_przykladowa.h"
#include "fixtures/temp_folder.h"
#include "kits/xW_sWaru.h"
#include "ledger/eM_qMies.h"
#include "ledger/eS_sSort.h"
#include "ledger/kK_sKont.h"
#include "ledger/polecenia_przegladu.h"
#include "ledger/xS_sSzuk.h"
#include "platform/core/files.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/gtest_driver.h"

namespace przeglad_formularze_test {

namespace {

using P = std::vector<std::pair<const char*, std::string>>;

// The double spaces are part of the message, which is compared by its beginning.
const char* const kBlednie = "Warunki  przeglądania  zostały  błędnie  wprowadzone!";

// Appends rows field by field and leaves the table open or closed as it found it, so it can be
// used both before a window opens and on a table already in use.
void dopisz(db::Table& t, const std::vector<P>& wiersze) {
  const bool otwarta = t.active();
  if (!otwarta) t.open();
  for (const P& w : wiersze) {
    t.append();
    for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
    t.post();
  }
  if (!otwarta) t.close();
}

// Builds a row for 10 March with REJESTR_TN set to A. The extra fields come after the defaults and
// are written in that order, so one that repeats a default name would win.
P dok(const char* nr, const char* sz, const char* kp,
      std::initializer_list<std::pair<const char*, std::string>> reszta = {}) {
  P p = {{"NR_FAKTURY", nr},
         {"REJESTR_SZ", sz},
         {"REJESTR_KP", kp},
         {"REJESTR_TN", "A"},
         {"KSIEGOWANO", "10-03-2012"}};
  p.insert(p.end(), reszta.begin(), reszta.end());
  return p;
}

// The sample company with its rows, the driver that answers dialogs, and a record of what was
// printed. The company is declared first, so it is set up before the driver and outlives it.
struct Firma {
  probki::FirmaPrzykladowa firma{"przeglad-formularze"};
  ui::GTestDriver driver;
  std::vector<int> rodziny;  // families the browse printed
  Firma() {
    TBazyKsiega& k = *BazyKsiega;
    // Two sales and two purchases. FV 2 is a register-only row with "_" and no entry number. FZ 7
    // and fz-7 have the same number and NIP in different spellings, which makes them a duplicate
    // pair, and their amounts stand in different columns.
    dopisz(k.bMiesiac,
           {dok("FV 1", "S", "K", {{"NRKONTRAH", "5"}, {"TYPREJESTR", "HAN"}, {"SYSTEM_KPR", "1"}}),
            dok("FV 2", "S", "_", {{"NRKONTRAH", "6"}, {"TYPREJESTR", "USL"}}),
            dok("FZ 7", "Z", "K",
                {{"NRKONTRAH", "5"},
                 {"ZAKUP2", "12,5"},
                 {"SYSTEM_KPR", "2"},
                 {"NRNIP", "123-45-67-890"}}),
            dok("fz-7", "Z", "K",
                {{"NRKONTRAH", "5"},
                 {"ZAKUP1", "40"},
                 {"SYSTEM_KPR", "3"},
                 {"NRNIP", "1234567890"}})});
    dopisz(k.bKontrahent,
           {{{"NRKONTRAH", "5"}, {"NAZWA0", "ALFA"}}, {{"NRKONTRAH", "6"}, {"NAZWA0", "BETA"}}});
    dopisz(k.bRejestr, {{{"TYPREJESTR", "HAN"}, {"OPREJESTRU", "Handel"}},
                        {{"TYPREJESTR", "USL"}, {"OPREJESTRU", "Usługi"}}});
    // The print hook is replaced by one that notes the family. It captures this object, so the
    // destructor has to remove it; otherwise a later print would call into a destroyed object.
    ustawDrukPrzegladu([this](int rodzina, db::DataSet&) { rodziny.push_back(rodzina); });
  }
  ~Firma() { ustawDrukPrzegladu({}); }
  static std::string numery(db::DataSet& q) {
    std::string s;
    // A closed query gives a marker text, so it can't be mistaken for an open one without rows.
    if (!q.active()) return "<zamknięty>";
    for (q.first(); !q.eof(); q.next())
      s += (s.empty() ? "" : " ") + q.fieldByName("NR_FAKTURY").asString();
    return s;
  }
};

// The browse window takes its variant from this value of the main form while it is being
// constructed, so this must be called before the window is declared.
void wariant(int w) {
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(w);
}

// The lookup list item whose code is `kod`.
void wybierz(ui::DBLookupComboBox* l, const std::string& kod) {
  // The code can be read for the current item alone, so the selection itself is moved until the
  // code fits. If none fits, the test fails and the last item stays selected.
  for (int i = 0; i < l->count(); ++i) {
    l->setCurrentIndex(i);
    if (TSzukaj_RodzajRejestru::kod(l) == kod) return;
  }
  ADD_FAILURE() << "brak " << kod;
}

// The window does its work in the constructor: it asks for the condition, prepares the query and
// sets its result. The first part runs good conditions; the second gives a cancelled picker and a
// bad column and expects a refusal.
TEST(PrzegladOkno, WarunkiZOkienIBledneWarunki) {
  Firma f;
  // An empty script stands for a variant that asks nothing.
  struct Przypadek {
    int wariant;
    std::function<void(ui::GTestDriver&)> skrypt;
    const char* numery;
    const char* tytul;
  } przypadki[] = {
      {11, {}, "FV 1 FV 2", "Rejestr VAT sprzedaży za MARZEC 2012"},
      {205,
       [](ui::GTestDriver& d) {
         d.onForm<TKontrahent_Szukaj>(
             [](TKontrahent_Szukaj& k) {
               // The picker hands back its choice as the current record of the counterparty table,
               // so moving the cursor is the choice.
               BazyKsiega->bKontrahent.locate("NRKONTRAH", {db::Value(5LL)});
               k.setModalResult(ui::mrOk);
             },
             1);
       },
       "FZ 7 fz-7", "Rejestr VAT zakupów za MARZEC 2012"},
      {14,
       [](ui::GTestDriver& d) {
         d.onForm<TSzukaj_RodzajRejestru>(
             [](TSzukaj_RodzajRejestru& s) {
               EXPECT_FALSE(s.DBLookupComboBox1->isHidden());
               wybierz(s.DBLookupComboBox1, "USL");
               ui::press(*s.KlawZatwierdz);
             },
             1);
       },
       "FV 2", "Rejestr VAT sprzedaży za MARZEC 2012"},
      {35,
       [](ui::GTestDriver& d) {
         d.onForm<TSzukaj_RodzajRejestru>(
             [](TSzukaj_RodzajRejestru& s) {
               // Column 11 is ZAKUP2, which is filled with 12,5 in FZ 7 alone; fz-7 has its 40 in
               // ZAKUP1 and must stay out.
               s.ComboBox2->setEditText("11   koszt uboczny zakupu");
               ui::press(*s.KlawZatwierdz);
             },
             1);
       },
       "FZ 7", "Podatkowa księga przychodów i rozchodów  za MARZEC 2012"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wariant);
    // The script has to be registered before the window is declared, because the picker appears
    // during construction.
    if (p.skrypt) p.skrypt(f.driver);
    wariant(p.wariant);
    TBazaMiesiac_Przegladanie okno;
    EXPECT_EQ(okno.modalResult(), ui::mrOk);
    EXPECT_EQ(okno.caption(), p.tytul);
    EXPECT_EQ(Firma::numery(BazyKsiega->bQueryPomoc), p.numery);
    // The configuration table stays open as long as the window lives; the checks after the loop
    // show that it and the query are closed with it.
    EXPECT_TRUE(BazyKsiega->bKonfig.active());
    EXPECT_TRUE(f.driver.messageTexts().empty());
  }
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
  EXPECT_FALSE(BazyKsiega->bQueryPomoc.active());

  // A register not chosen keeps the picker open; cancelled, nothing is prepared.
  f.driver.onForm<TSzukaj_RodzajRejestru>(
      [](TSzukaj_RodzajRejestru& s) {
        ui::press(*s.KlawZatwierdz);
        // Confirming without a choice leaves the picker without a result, and it is then
        // cancelled.
        EXPECT_EQ(s.modalResult(), ui::mrNone);
        ui::press(*s.KlawRezygnuj);
      },
      1);
  // Variant 213: a column that is no number names the VAT descriptions' table.
  f.driver.onForm<TSzukaj_RodzajRejestru>(
      [](TSzukaj_RodzajRejestru& s) {
        EXPECT_FALSE(s.ComboBox1->isHidden());
        s.ComboBox1->setEditText("x1 zakupy");
        ui::press(*s.KlawZatwierdz);
      },
      1);
  f.driver.onMessage("", ui::mrOk);
  // The order follows the two scripts above: 207 uses up the cancelled picker, 213 the one with
  // the bad column.
  for (int w : {207, 213}) {
    // Clears the messages of the previous variant, so the first and last texts below belong to
    // this one.
    f.driver.clearRecords();
    wariant(w);
    TBazaMiesiac_Przegladanie okno;
    EXPECT_EQ(okno.modalResult(), ui::mrNone) << w;
    EXPECT_FALSE(okno.widokGotowy());
    const auto teksty = f.driver.messageTexts();
    ASSERT_FALSE(teksty.empty()) << w;
    // Both failures end with the same general message; for 213 a message naming the table comes
    // before it.
    EXPECT_EQ(teksty.back().rfind(kBlednie, 0), 0u) << w;
    if (w == 213) {
      EXPECT_EQ(teksty.front(), "Błąd otwarcia:  " + BazyKsiega->bPomocVat.tableName());
    }
  }
}

TEST(PrzegladOkno, UszkodzonyMiesiacNazwanyBezBlednychWarunkow) {
  Firma f;
  // The month table damaged: its cause is the one message, not followed by the conditions
  // "given wrongly" and with no retry asked for.
  db::Table& m = BazyKsiega->bMiesiac;
  // The table is closed before its file is overwritten, so that the window has to open the damaged
  // file anew.
  if (m.active()) m.close();
  core::writeFile(m.path(), "to nie jest tabela");
  f.driver.onMessage("", ui::mrOk);
  // One register variant and one ledger variant, so both kinds of browse are covered.
  for (int w : {11, 31}) {
    f.driver.clearRecords();
    wariant(w);
    TBazaMiesiac_Przegladanie okno;
    EXPECT_EQ(okno.modalResult(), ui::mrNone) << w;
    // Comparing the whole list also proves that there was exactly one message.
    EXPECT_EQ(f.driver.messageTexts(),
              std::vector<std::string>{"Plik  " + m.tableName() +
                                       "  jest uszkodzony i nie może być odczytany.\nOdtwórz go "
                                       "z kopii bezpieczeństwa."})
        << w;
  }
}

// Follows three variants through to printing: the search, which has to ask which layout to use,
// the duplicate check, and a register variant whose print family is fixed.
TEST(PrzegladOkno, SzukaniePodwojneIWydrukWgWzoru) {
  Firma f;
  // The search: a fragment of the number in the working month.
  f.driver.onForm<TSzukaj_DowolnegoDokumentu>(
      [](TSzukaj_DowolnegoDokumentu& s) {
        // These choose the working month and the document number as the criterion.
        s.RadioGroup1Click(0);
        s.RadioGroup2Click(0);
        // Typed without a space, it still finds "FZ 7" and "fz-7", as separators and case are
        // ignored.
        s.Edit1->setText("FZ7");
        ui::press(*s.KlawZatwierdz);
      },
      1);
  wariant(41);
  {
    // The block ends the window's life before the next variant is set and another window is built.
    TBazaMiesiac_Przegladanie okno;
    ASSERT_EQ(okno.modalResult(), ui::mrOk);
    EXPECT_EQ(Firma::numery(BazyKsiega->bQueryPomoc), "FZ 7 fz-7");
    EXPECT_EQ(okno.caption(), "Wyszukiwanie w bazie danych wg wprowadzonego kryterium!");
    // Asked once: "TAK" the ledger, kept for the second print.
    f.driver.onMessage("Czy wydruk wyszukiwania dokumentów ma być wg wzoru", ui::mrYes, 1);
    okno.KlawDrukujClick();
    okno.KlawDrukujClick();
    // Answering yes selects family 31, the ledger; two prints but one question show that the
    // answer is remembered.
    EXPECT_EQ(f.rodziny, (std::vector<int>{31, 31}));
    EXPECT_EQ(f.driver.messageTexts().size(), 1u);
  }
  // The duplicates of the month: one number written twice for one NIP.
  wariant(42);
  {
    TBazaMiesiac_Przegladanie okno;
    // The duplicate list holds the numbers in their compared form, unlike the search above, which
    // shows them as they were entered.
    EXPECT_EQ(Firma::numery(BazyKsiega->bQueryPomoc), "FZ7 FZ7");
    EXPECT_EQ(okno.caption().rfind("Sprawdzenie, czy w bazie miesięcznej", 0), 0u);
  }
  // A register variant prints its own family without a question.
  f.rodziny.clear();
  f.driver.clearRecords();
  wariant(204);
  {
    TBazaMiesiac_Przegladanie okno;
    okno.KlawDrukujClick();
  }
  // Variant 204 prints as family 201, so the family is not the variant number.
  EXPECT_EQ(f.rodziny, (std::vector<int>{201}));
  EXPECT_TRUE(f.driver.messageTexts().empty());
}

TEST(PrzegladOkno, ZrzutDoArkusza) {
  Firma f;
  fixtures::TempFolder eksport("przeglad-eksport");
  db::Table& konfig = BazyKsiega->bKonfig;
  // The export folder is set in the configuration and the table closed again before the window is
  // built, as the window opens it for itself.
  konfig.open();
  konfig.edit();
  konfig.fieldByName("Path4").setAsString(eksport.path());
  konfig.post();
  konfig.close();
  wariant(31);
  TBazaMiesiac_Przegladanie okno;
  f.driver.onMessage("Czy wykonać zrzut do arkusza Excel", ui::mrNo, 1);
  okno.KlawExcelClick();
  // Answering no must leave the folder untouched.
  EXPECT_TRUE(std::filesystem::is_empty(eksport.path()));
  f.driver.onMessage("Czy wykonać zrzut do arkusza Excel", ui::mrYes, 1);
  f.driver.onMessage("zostały zapisane w pliku", ui::mrOk, 1);
  okno.KlawExcelClick();
  const auto teksty = f.driver.messageTexts();
  // Two questions and one confirmation: the refused attempt adds no message after its question.
  ASSERT_EQ(teksty.size(), 3u);
  // The comparison covers the beginning of the text alone, as the rest of the file name is not
  // fixed here.
  EXPECT_EQ(teksty[2].rfind("\"Wprowadzone dokumenty\" zostały zapisane w pliku:\n\"" +
                                dodajUkosnik(eksport.path()) + "ZESTAWI_",
                            0),
            0u);
  int pliki = 0;
  for (const auto& p : std::filesystem::directory_iterator(eksport.path()))
    pliki += p.path().extension() == ".xls";
  EXPECT_EQ(pliki, 1);
}

// Drives the search dialog directly after one cancelled showing, checking its defaults, its
// refusals and finally a search by amount within one month.
TEST(SzukanieOkno, KwotaPrzecinkiemIZakresMiesiecy) {
  Firma f;
  TSzukaj_DowolnegoDokumentu s;
  f.driver.onForm<TSzukaj_DowolnegoDokumentu>(ui::mrCancel, 1);
  s.showModal();  // the first activation chooses the whole year and the counterparty
  EXPECT_TRUE(s.okres->button(1)->isChecked());
  EXPECT_TRUE(s.kryterium->button(1)->isChecked());
  s.RadioGroup2Click(3);
  s.Edit1->setText("12.50");
  f.driver.onMessage("Wprowadzony tekst nie jest liczbą rzeczywistą!", ui::mrOk, 1);
  // Removes the cancel left by the first showing, so that the result below comes from the confirm
  // button.
  s.setModalResult(ui::mrNone);
  s.KlawZatwierdzClick();
  EXPECT_EQ(s.modalResult(), ui::mrNone);
  s.Edit1->setText("12,50");
  // Choosing a range of months fills in January to the working month.
  s.RadioGroup1Click(3);
  EXPECT_EQ(s.Edit2->text().toStdString(), "01");
  EXPECT_EQ(s.Edit3->text().toStdString(), "03");
  s.Edit2->setText("x");
  s.KlawZatwierdzClick();  // a month that is no number: no message, nothing searched
  EXPECT_EQ(s.modalResult(), ui::mrNone);
  // Still the one message about the amount: the bad month was refused silently.
  EXPECT_EQ(f.driver.messageTexts().size(), 1u);
  // First and last month are now both March, a range of one month.
  s.Edit2->setText("03");
  s.KlawZatwierdzClick();
  EXPECT_EQ(s.modalResult(), ui::mrOk);
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  pomoc.open();
  // The typed 12,50 matches ZAKUP2 entered as 12,5.
  EXPECT_EQ(Firma::numery(pomoc), "FZ 7");
  pomoc.close();
}

// The dialog proposes the number after February's last ledger entry, 7 + 1 = 8, refuses 70000 as
// out of range, and then sorts from 20.
TEST(SortowanieOkno, PropozycjaNumeruIZlyNumer) {
  Firma f;
  TBazyKsiega& k = *BazyKsiega;
  // February: the last ledger row is number 7, a register-only row after it.
  k.bMiesiac.close();
  utworzBazeMiesiaca(k.bMiesiac, "LUT2012.dBF");
  dopisz(k.bMiesiac, {dok("a", "S", "K", {{"SYSTEM_KPR", "7"}}), dok("b", "S", "_")});
  // Creating February moved the shared table to it, so the working month is put back before the
  // dialog uses it.
  k.bMiesiac.setTableName("MAR2012.dBF");
  // The dialog reads the kind of sort from this parameter when it is constructed, so it is set
  // first.
  MKsiega().parametrOkna = "NUMERDOKUMENTU";
  TSortowanieBazaMiesiac s;
  EXPECT_EQ(s.caption(), "Sortowanie wg daty księgowania i numeru dokumentu :");
  f.driver.onForm<TSortowanieBazaMiesiac>([](TSortowanieBazaMiesiac& d) {
    EXPECT_EQ(d.MaskEdit1->text().toStdString(), "8");
    d.MaskEdit1->setText("70000");
    d.KlawZatwierdzClick();
    // A refused number keeps the dialog open, so the script can correct it in the same showing.
    EXPECT_EQ(d.modalResult(), ui::mrNone);
    d.MaskEdit1->setText("20");
    d.KlawZatwierdzClick();
  });
  f.driver.onMessage("Wprowadzony ciąg znaków nie jest liczbą całkowitą!", ui::mrOk, 1);
  EXPECT_EQ(s.showModal(), ui::mrOk);
  EXPECT_EQ(f.driver.messageTexts().size(), 1u);
  // The rows are read in record order, since sorting rewrites the month itself.
  k.bMiesiac.open();
  std::string wynik;
  for (k.bMiesiac.first(); !k.bMiesiac.eof(); k.bMiesiac.next())
    wynik += k.bMiesiac.fieldByName("NR_FAKTURY").asString() + "=" +
             k.bMiesiac.fieldByName("SYSTEM_KPR").asString() + " ";
  k.bMiesiac.close();
  // Same day: no leading digits first (FV, FZ, fz in their order), ledger rows numbered from 20.
  EXPECT_EQ(wynik, "FV 1=20 FV 2=0 FZ 7=21 fz-7=22 ");
}

// The dialog refuses a start that would pass 65535 before touching the month, then accepts one
// that just fits.
TEST(SortowanieOkno, NumeracjaPonad65535OdmowionaZanimCosZapisze) {
  Firma f;
  TBazyKsiega& k = *BazyKsiega;
  k.bMiesiac.close();
  const std::string plik = k.bMiesiac.path();
  // The bytes of the file before the attempt; after the refusal they must be the same.
  const std::string przed = core::readFile(plik);
  MKsiega().parametrOkna = "DATADOKUMENTU";
  TSortowanieBazaMiesiac s;
  f.driver.onForm<TSortowanieBazaMiesiac>([&](TSortowanieBazaMiesiac& d) {
    // Three ledger rows from 65534 would end at 65536.
    d.MaskEdit1->setText("65534");
    d.KlawZatwierdzClick();
    EXPECT_EQ(d.modalResult(), ui::mrNone);
    EXPECT_EQ(core::readFile(plik), przed);
    EXPECT_FALSE(std::filesystem::exists(k.bMiesiac.folder() + "~MAR2012.dBF"));
    // One lower is enough: three ledger rows from 65533 end at exactly 65535.
    d.MaskEdit1->setText("65533");
    d.KlawZatwierdzClick();
  });
  f.driver.onMessage("Ostatni dokument w księdze otrzymałby numer 65536, większy niż 65535!",
                     ui::mrOk, 1);
  EXPECT_EQ(s.showModal(), ui::mrOk);
  ASSERT_EQ(f.driver.messageTexts().size(), 1u);
  EXPECT_EQ(f.driver.messageTexts()[0],
            "Ostatni dokument w księdze otrzymałby numer 65536, większy niż 65535!  Sortowanie "
            "nie zostało wykonane.  Powtórz . . .");
  k.bMiesiac.open();
  std::string numery;
  for (k.bMiesiac.first(); !k.bMiesiac.eof(); k.bMiesiac.next())
    numery += k.bMiesiac.fieldByName("SYSTEM_KPR").asString() + " ";
  k.bMiesiac.close();
  // The four rows share a day, so sorting by date keeps their order; FV 2 is outside the ledger
  // and keeps 0.
  EXPECT_EQ(numery, "65533 0 65534 65535 ");
}

// Checks that the menu commands can be connected to the main window, then how the browse and sort
// commands show their forms.
TEST(MenuPrzegladu, PozycjeISzukanieBezWarunku) {
  Firma f;
  {
    TMKsiega okno;
    ASSERT_NO_THROW(podlaczPoleceniaPrzegladu(okno));
  }
  // The search shows no browse when its dialog is cancelled.
  f.driver.onForm<TSzukaj_DowolnegoDokumentu>(ui::mrCancel, 1);
  f.driver.onMessage(kBlednie, ui::mrOk);
  mPrzegladanieMiesiacaKsiegaRejestr(41);
  // The search dialog is the sole form shown: after a cancel the browse window is built but not
  // displayed.
  EXPECT_EQ(f.driver.formsShown(), (std::vector<std::string>{"TSzukaj_DowolnegoDokumentu"}));
  // Any other variant shows the window, prepared or not.
  f.driver.onForm<TBazaMiesiac_Przegladanie>(ui::mrCancel, 1);
  mPrzegladanieMiesiacaKsiegaRejestr(31);
  EXPECT_EQ(f.driver.formsShown().back(), "TBazaMiesiac_Przegladanie");
  f.driver.onForm<TSortowanieBazaMiesiac>(ui::mrCancel, 1);
  sortujBiezacyMiesiac("DATADOKUMENTU");
  // The command passes the kind of sort to the dialog through the shared parameter, which keeps
  // its value after the dialog is cancelled.
  EXPECT_EQ(MKsiega().parametrOkna, "DATADOKUMENTU");
  EXPECT_EQ(f.driver.formsShown().back(), "TSortowanieBazaMiesiac");
}

}  // namespace

}  // namespace przeglad_formularze_test
