#include "books/invariants.h"
#include "books/transfer/predecessor/run.h"
#include "company/keys/identity.h"
#include "company/keys/tax_office.h"
#include "platform/files.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/system.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace kolt::predecessor {
namespace {

/// A predecessor's data folder and a company that takes it over.
class TakeOver : public ::testing::Test {
protected:
    /// The kinds that the documents below name, as the predecessor lists them.
    TakeOver()
    {
        write("Doklady", {"Klic", "Skupina", "Nazev"},
              {{"FV1", "FV", "Vydané faktury"}, {"OZ", "OP", "Ostatní závazky"}});
    }

    void write(const QString& table, const QStringList& fields, const std::vector<QStringList>& lines)
    {
        writePredecessorTable(m_folder.filePath(table + ".DBF"), table, {fields, lines});
    }

    TakeOverResult run(BatchWatch watch = {}, HandedOn handedOn = {}, StepBars bars = {})
    {
        const TakeOverRequest request{.importer = findImporter(Product::Pelmar, 924),
                                      .dataFolder = m_folder.path(),
                                      .mapSettings = [handedOn](Company& company) {
                                          company.oFConfig.set(cVrkFirma, QString("Převzatá firma"));
                                          return handedOn;
                                      }};
        return takeOver(office.company, request, std::move(watch), std::move(bars));
    }

    /// What a run says of a folder that it cannot take: the records that it refused, or why it could not start.
    QString refusal()
    {
        try {
            return run().text();
        } catch (const Error& error) {
            return error.text();
        }
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    QStringList column(const Table& table, const AnyColumn& column)
    {
        QStringList values;
        for (const Record& record : office.db.select(Query(table).orderBy(idColumn)))
            values << record.value(column).toPlain();
        return values;
    }

    TestCompany office;

private:
    QTemporaryDir m_folder;
};

TEST_F(TakeOver, TheBarsNameEachRegisterAsItIsLoadedOrCleanedAndTheLogKeepsTheRun)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"1", "FV1", "1.11.2025", "100"}});
    write("Uct6", {"Ucet", "Nazev"}, {{"751000", "Převzaté zboží"}});
    write("Uct7", {"Datum", "Doklad", "Ucet", "Kcs"}, {{"1.11.2025", "P1", "751000", "1200"}});
    QStringList steps, wholeTexts;
    std::vector<int> whole;
    QString last;
    const StepBars bars{.whole =
                            [&](const QString& text, int percent) {
                                whole.push_back(percent);
                                wholeTexts << text;
                                last = text;
                            },
                        .step =
                            [&](const QString& text, int percent) {
                                if (percent == 100)
                                    steps << text;
                            }};
    ASSERT_EQ(run({}, {}, bars).outcome, TakeOverResult::Outcome::Done);

    EXPECT_THAT(steps, ::testing::IsSupersetOf(
                           {"Čistím konfiguraci finančního úřadu...", "Načítám Dokladovou řadu...",
                            "Načítám Evidenci vydaných faktur...", "Čistím Evidenci přijatých faktur...",
                            "Čistím Evidenci opakujícícíh se plateb...", "Naplňuji Číselník měrných jednotek...",
                            "Upravuji Vydané faktury...", "Načítám Seznam podrozvahových učtů ......",
                            "Načítám Evidenci podrozvahy ......"}));
    EXPECT_THAT(wholeTexts, ::testing::IsSupersetOf({"Probíhá načítání podrozvahových učtů .... Čekejte...",
                                                     "Probíhá načítání podrozvahy .... Čekejte..."}));
    EXPECT_EQ(steps.back(), "Načítání dat bylo ukončeno.");
    EXPECT_TRUE(std::ranges::is_sorted(whole));
    EXPECT_EQ(whole.back(), 100);
    EXPECT_EQ(last, "Všechny soubory byly načteny.");

    const std::vector<Record> log = office.db.select(Query(Teplarna::table()));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][Teplarna::akce], "Načtení dat z Pelmar 9.12");
    EXPECT_EQ(log[0][Teplarna::datum], office.company.now().date());
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(office.db.count(Query(Teplarna::table())), 1);
}

TEST_F(TakeOver, DocumentsFindTheirJournalEntriesByTheirRecordNumbersPastDeletedOnes)
{
    write("Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs"},
          {{"1.11.2025", "FV1", "1", "311000", "604000", "100"},
           {"*", "2.11.2025", "FV1", "2", "311000", "604000", "200"},
           {"3.11.2025", "FV1", "3", "311000", "604000", "300"}});
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "Denik"}, {{"3", "FV1", "3.11.2025", "300", "3"}});
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    const Record invoice = office.db.first(Query(Poh1::table())).value();
    EXPECT_EQ(office.db.get(Uct2::table(), invoice[Poh1::id_denik])[Uct2::kcs], Decimal(300));
}

TEST_F(TakeOver, AFoldTakesEveryLineAndDocumentOfWhatItFolds)
{
    write("Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs"},
          {{"1.11.2025", "FV1", "7", "311000", "604000", "100"},
           {"1.11.2025", "FV1", "7*", "311000", "343000", "21"},
           {"1.11.2025", "FV1", "7*2", "311000", "343000", "4"}});
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "Denik"}, {{"7", "FV1", "1.11.2025", "125", "2"}});
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(column(Uct2::table(), Uct2::kcs), QStringList{"125"});
    EXPECT_EQ(column(Uct2r::table(), Uct2r::id_hlava).size(), 3);
    EXPECT_EQ(column(Uct2r::table(), Uct2r::id_hlava).removeDuplicates(), 2);
    EXPECT_EQ(column(Poh1::table(), Poh1::id_denik), column(Uct2::table(), idColumn));
}

TEST_F(TakeOver, AnExemptInvoiceMovesItsZeroRateToTheExemptColumnAndAnInvoiceWithoutRowsIsABreakdown)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "Zaklad0", "Ex"},
          {{"1", "FV1", "1.11.2025", "100", "100", "E2"}, {"2", "FV1", "2.11.2025", "50", "50", ""}});
    write("Faktur", {"Doklad", "Nazev", "Kcs", "Dan"}, {{"1", "Export", "100", "0"}});
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(column(Poh1::table(), Poh1::zakladosv), (QStringList{"100", "0"}));
    EXPECT_EQ(column(Poh1::table(), Poh1::zaklad0), (QStringList{"0", "50"}));
    EXPECT_EQ(column(Poh1::table(), Poh1::ex), (QStringList{"E2", "D1"}));
    EXPECT_EQ(column(Poh1::table(), Poh1::typfa), (QStringList{"1", "14"}));
    EXPECT_EQ(column(Poh1r::table(), Poh1r::dan), QStringList{"os"});
}

TEST_F(TakeOver, DebtsComeWithTheirOnePaymentAndTheirPaidState)
{
    write("Zav2", {"Doklad", "Druh", "Datum", "Kdo", "Kcs", "ZaplKcs"},
          {{"Z1", "OZ", "1.11.2025", "Nájem", "1000", "999.50"}, {"Z2", "OZ", "2.11.2025", "Energie", "300", "0"}});
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(column(Zav2::table(), Zav2::zaplaceno), (QStringList{"1", "0"}));
    EXPECT_EQ(column(Zav2p::table(), Zav2p::zaplkcs), QStringList{"999.5"});
}

TEST_F(TakeOver, EachCalculationTakesANumberOfItsOwnAndItsSlotsBecomeRows)
{
    write("Kalk1",
          {"Popis", "Mat1", "MatNaz1", "MatPoc1", "MatKcs1", "Vyk1", "VykNaz1", "VykPoc1", "VykKcs1", "Prirazka"},
          {{"Pergola", "M1", "Prkno", "4", "400", "V1", "Montáž", "0", "200", "50"},
           {"Plot", "M2", "Sloupek", "0", "90", "", "", "", "", "0"}});
    ASSERT_EQ(run().outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(column(Zak2::table(), Zak2::doklad), (QStringList{"00001", "00002"}));
    EXPECT_EQ(column(Zak2::table(), Zak2::prirazkapr), (QStringList{"25", "0"}));
    EXPECT_EQ(column(Zak2m::table(), Zak2m::cena), (QStringList{"100", "90"}));
    EXPECT_EQ(column(Zak2v::table(), Zak2v::pocet), QStringList{"1"});
}

TEST_F(TakeOver, ARecordLeftOutLeavesTheRestToComeOverAndAStopLeavesTheCompanyAsItWas)
{
    const QStringList partnersBefore = column(Cisico::table(), Cisico::ico);
    write("Ico", {"Klic", "Nazev"}, {{"45274649", "Beta a.s."}, {"27082440", "Gama s.r.o."}});
    int asked = 0;
    const TakeOverResult stopped = run({.cancelled = [&] { return ++asked > 1; }});
    EXPECT_EQ(stopped.outcome, TakeOverResult::Outcome::Stopped);
    EXPECT_EQ(stopped.text(), "Načítání dat bylo přerušeno, firma zůstala beze změny.");
    EXPECT_EQ(column(Cisico::table(), Cisico::ico), partnersBefore);
    EXPECT_NE(office.company[cVrkFirma], "Převzatá firma");

    // The first record of a key is taken, the later one left out, and the closing list names it first.
    write("Ico", {"Klic", "Nazev"}, {{"45274649", "Beta a.s."}, {"45274649", "Delta s.r.o."}, {"27082440", "Gama"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(taken.unsettled().section('\n', 0, 2),
              "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, "
              "jak přišly:\nČíselník organizací, IČO 45274649 (záznam 2): Firma s tímto IČO je v souboru vícekrát!");
    EXPECT_EQ(column(Cisico::table(), Cisico::nazev), (QStringList{"Beta a.s.", "Gama"}));
    EXPECT_EQ(office.company[cVrkFirma], "Převzatá firma");
    EXPECT_EQ(violatedInvariants(office.company), QStringList());
}

TEST_F(TakeOver, AValueThatAConversionCannotHoldLeavesItsRecordOutWithItsPayment)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "CelkZak22", "ZaplKcs", "Zaplaceno"},
          {{"1", "FV1", "1.11.2025", "1210", "1000", "0", ""},
           {"2", "FV1", "2.11.2025", "1210", "10000000000000", "1210", "5.11.2025"}});
    const TakeOverResult taken = run({}, {.vatDateChoice = 0, .vatFromBaseDifference = true});
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(taken.leftOut.front().key, "doklad 2");
    EXPECT_THAT(taken.leftOut.front().reason.toStdString(), ::testing::HasSubstr("„zakzal22“ nevejde"));
    EXPECT_EQ(column(Poh1::table(), Poh1::doklad), QStringList{"1"});
    EXPECT_EQ(column(Poh1p::table(), Poh1p::zaplkcs), QStringList{});
}

// A hundred thousand invoices left out held the whole closing list in memory and in one box.
TEST_F(TakeOver, ALongClosingListIsHeldByItsFirstLinesAndWrittenWholeBesideTheCompany)
{
    const int many = int(ListPart<RefusedRecord>::held) + 50;
    std::vector<QStringList> invoices;
    for (int number = 1; number <= many; ++number)
        invoices.push_back({QString::number(number), "FV1", "20251301", "121"});
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, invoices);
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(taken.leftOut.size(), ListPart<RefusedRecord>::held);
    EXPECT_EQ(taken.rest.leftOut, 50);
    EXPECT_EQ(taken.leftOut.front().key, "doklad 1");
    const QString file = QDir(office.company.sys_datapath1).filePath("nesrovnalosti-po-nacteni-dat.txt");
    EXPECT_EQ(taken.listFile, file);
    const QString box = taken.unsettled();
    EXPECT_THAT(box.toStdString(), ::testing::HasSubstr("… a dalších 50 řádků."));
    EXPECT_THAT(box.toStdString(),
                ::testing::StartsWith("Po načtení dat zůstaly tyto nesrovnalosti:\nCelý seznam je uložen v souboru " +
                                      QDir::toNativeSeparators(file).toStdString() + ".\n"));
    EXPECT_FALSE(box.contains(QString("doklad %1:").arg(many)));
    // The file holds every line, in the order of the box.
    const QStringList lines = QString::fromUtf8(readFile(file)).split('\n');
    EXPECT_EQ(lines.value(0), "Po načtení dat zůstaly tyto nesrovnalosti:");
    const auto leftOutLine = [](int number) { return QString("Evidence vydaných faktur, doklad %1: ").arg(number); };
    EXPECT_THAT(lines.value(3).toStdString(), ::testing::StartsWith(leftOutLine(1).toStdString()));
    EXPECT_THAT(lines.value(2 + many).toStdString(), ::testing::StartsWith(leftOutLine(many).toStdString()));
    EXPECT_EQ(column(Poh1::table(), Poh1::doklad), QStringList());
    // A later run whose list fits the box leaves no list of this one beside the company.
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"1", "FV1", "20251301", "121"}});
    EXPECT_EQ(run().listFile, QString());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(ClosingList, ARestThatCannotReachAFullDiskIsNotWrittenAsTheWholeList)
{
    ListPart<QString> part;
    const int many = int(ListPart<QString>::held) + 20;
    for (int number = 1; number <= many; ++number)
        part.push_back(QString("řádek %1").arg(number));
    const auto written = [&](QStringList* lines = nullptr) {
        QBuffer list;
        list.open(QIODevice::WriteOnly);
        const bool whole = part.writeTo(list);
        if (lines)
            *lines = QString::fromUtf8(list.data()).split('\n', Qt::SkipEmptyParts);
        return whole;
    };
    // The last lines of the rest wait in the file's buffer; no file may grow now, as none can on a full disk.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool onAFullDisk = written();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(onAFullDisk);
    // With room again the rest comes back whole.
    QStringList lines;
    EXPECT_TRUE(written(&lines));
    EXPECT_EQ(lines.size(), many);
    EXPECT_EQ(lines.value(many - 1), QString("řádek %1").arg(many));
}

TEST_F(TakeOver, ATextLongerThanItsFieldLeavesItsRecordOutWithTheFieldAndItsWidth)
{
    const QString sixty = QString("Beta a.s., obchod se dřevem a stavebním materiálem, Praha").leftJustified(60, '.');
    write("Ico", {"Klic", "Nazev"}, {{"45274649", sixty}, {"27082440", "Gama s.r.o."}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(taken.leftOut.front().key, "IČO 45274649");
    EXPECT_THAT(
        taken.leftOut.front().reason.toStdString(),
        ::testing::AllOf(::testing::HasSubstr("nazev"), ::testing::HasSubstr("má 60 znaků, pole jich pojme 50")));
    EXPECT_EQ(column(Cisico::table(), Cisico::nazev), QStringList{"Gama s.r.o."});
}

TEST_F(TakeOver, AJournalRecordLeftOutLeavesItsWholeDocumentOutAndWhatItPostedComesUnposted)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "Denik"},
          {{"25100001", "FV1", "15.11.2025", "1210", "1"}, {"25100002", "FV1", "16.11.2025", "121", "3"}});
    // The lines' accounts are stored after their entries: what they cannot hold takes back the entry written.
    write("Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs"},
          {{"15.11.2025", "FV1", "25100001", "311000", "604000", "1000"},
           {"15.11.2025", "FV1", "25100001*", "311000",
            "34\x1b"
            "3000",
            "210"},
           {"16.11.2025", "FV1", "25100002", "311000", "604000", "121"},
           {"31.12.2025", "INT", "12",
            "5\x1b"
            "18000",
            "379000", "300"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    QStringList leftOut;
    for (const RefusedRecord& record : taken.leftOut)
        leftOut << record.line();
    ASSERT_EQ(leftOut.size(), 3) << leftOut.join('\n').toStdString();
    EXPECT_THAT(leftOut[0].toStdString(), ::testing::HasSubstr("Účetní deník, doklad 25100001*: Uct2, údaj d"));
    EXPECT_THAT(leftOut[1].toStdString(), ::testing::HasSubstr("Účetní deník, doklad 12: Uct2, údaj md"));
    EXPECT_EQ(leftOut[2], "Účetní deník, doklad 25100001: Jiný zápis téhož dokladu nelze uložit tak, jak přišel, "
                          "proto nebyl převzat ani tento.");
    // The books keep no half of the invoice's posting: it comes unposted, to be posted again whole.
    EXPECT_EQ(column(Uct2::table(), Uct2::doklad), QStringList{"25100002"});
    EXPECT_EQ(column(Uct2r::table(), Uct2r::kcs), QStringList{"121"});
    const QString entry = column(Uct2::table(), idColumn).value(0);
    EXPECT_EQ(column(Poh1::table(), Poh1::id_denik), (QStringList{"0", entry}));
    EXPECT_TRUE(taken.differences.contains("Evidence vydaných faktur, doklad 25100001: jeho zápis v účetním deníku "
                                           "nebyl převzat, proto je převzat nezaúčtovaný. Zaúčtujte jej znovu."))
        << taken.differences.join('\n').toStdString();
    EXPECT_EQ(violatedInvariants(office.company), QStringList());
}

TEST_F(TakeOver, AMoneyDocumentThatPaidADocumentLeftOutComesUnpaired)
{
    write("Banka2", {"Klic", "Nazev"}, {{"B", "Běžný účet"}});
    // The invoice whose date is no date is left out: the entry that paid it pays nothing here.
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs", "ZaplKcs"},
          {{"25100001", "FV1", "20251145", "1210", "1210"}, {"25100003", "FV1", "17.11.2025", "605", "605"}});
    write("Banka", {"Doklad", "Druh", "Datum", "Pv", "Uct", "Kcs", "Kniha", "Variabil"},
          {{"1", "BP", "20.11.2025", "P", "B", "1210", "1", "25100001"},
           {"2", "BP", "21.11.2025", "P", "B", "605", "1", "25100003"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.leftOut.size(), 1U);
    EXPECT_EQ(column(Banka::table(), Banka::sparovano), (QStringList{"0", "1"}));
    EXPECT_EQ(column(Bankar::table(), Bankar::spardoklad), (QStringList{"", "25100003"}));
    EXPECT_TRUE(taken.differences.contains("Bankovní výpisy, doklad 1: platil doklad 25100001, který nebyl převzat; "
                                           "spárování bylo zrušeno. Spárujte jej znovu."))
        << taken.differences.join('\n').toStdString();
}

// An account that its documents do not make keeps the figures that the predecessor stored, and the closing list names
// it, says what was kept and what recounts it: of a currency in that currency and in crowns, and of turnovers that
// alone differ that they were kept.
TEST_F(TakeOver, AnAccountThatItsDocumentsDoNotMakeIsKeptAsStoredAndToldHowToRecount)
{
    write("Kurzy", {"Klic", "Nazev", "Mnozstvi", "Devizy", "PocStav", "Stav", "PocStavKc", "StavKc"},
          {{"EUR", "Euro", "1", "24.5", "100", "150", "2450", "3675"}});
    write("Poklad2", {"Klic", "Nazev", "Mena", "PocStav", "Prijem", "Vydej", "Stav"},
          {{"C", "Hlavní pokladna", "CZK", "1000", "500", "500", "1000"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(taken.differences,
              (QStringList{
                  "Pokladny, pokladna C: příjmy a výdaje neodpovídají dokladům. Byly převzaty tak, jak byly "
                  "uloženy v načítaných datech. Podle dokladů je přepočte tlačítko „Přepočet stavu "
                  "jednotlivých pokladen“ v okně Pokladny (nabídka Pokladna).",
                  "Kurzovní lístek, měna EUR: zůstatek neodpovídá dokladům. Byl převzat tak, jak byl uložen "
                  "v načítaných datech: 150,00 EUR místo 100,00 EUR, 3\u00a0675,00 místo 2\u00a0450,00, které dávají "
                  "doklady. Podle dokladů jej přepočte „Přepočet stavu valut“ v nabídce Pokladna."}));
    EXPECT_EQ(column(Kurzy::table(), Kurzy::stav).value(0), "150");
    EXPECT_EQ(column(Pokladny::table(), Pokladny::prijem), QStringList{"500"});
}

TEST_F(TakeOver, AJournalLineOnAnAccountThatTheAccountsFileLacksIsTakenAndTold)
{
    write("Uct1", {"Klic", "MdPoc", "DPoc"}, {{"518000", "0", "0"}, {"379000", "0", "0"}});
    write(
        "Uct2", {"Datum", "Druh", "Doklad", "Md", "D", "Kcs"},
        {{"1.11.2025", "INT", "11", "518000", "379000", "300"}, {"2.11.2025", "INT", "12", "518000", "999999", "300"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    EXPECT_EQ(column(Uct2r::table(), Uct2r::d), (QStringList{"379000", "999999"}));
    // The account gets its record, as a posting gives one, and the closing list names it.
    EXPECT_EQ(column(Uct1::table(), Uct1::ucet), (QStringList{"518000", "379000", "999999"}));
    ASSERT_FALSE(taken.told.empty());
    EXPECT_EQ(taken.told.back().line().left(32), "Soubor účtů, účet 999999: Účetní");
}

TEST_F(TakeOver, AKeyGivenTwiceKeepsTheFirstRecordAndLeavesOutTheLaterOnes)
{
    write("Ico", {"Klic", "Nazev"},
          {{"45274649", "Beta a.s."},
           {"45274649", "Beta druhá a.s."},
           {"27082440", "Gama s.r.o."},
           {"", "Pan Novák"},
           {"", "Paní Nováková"}});
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"},
          {{"25100001", "FV1", "15.11.2025", "1210"},
           {"25100001", "FV1", "16.11.2025", "121"},
           {"25100001", "FV1", "17.11.2025", "12"}});
    const TakeOverResult taken = run();
    QStringList lines;
    for (const RefusedRecord& record : taken.leftOut)
        lines << record.line();
    // Each later record is named by its place as well, so that the lines of many twins can be told apart.
    const QString twice = "Evidence vydaných faktur, doklad 25100001 (záznam %1): Doklad s tímto číslem je v souboru "
                          "vícekrát!";
    EXPECT_EQ(lines,
              (QStringList{"Číselník organizací, IČO 45274649 (záznam 2): Firma s tímto IČO je v souboru vícekrát!",
                           twice.arg(2), twice.arg(3)}));
    EXPECT_EQ(column(Cisico::table(), Cisico::nazev),
              (QStringList{"Beta a.s.", "Gama s.r.o.", "Pan Novák", "Paní Nováková"}));
    EXPECT_EQ(column(Poh1::table(), Poh1::kcs), QStringList{"1210"});
}

TEST_F(TakeOver, APartnerWithAnAccountThatFailsItsCheckDigitsIsTakenAndTold)
{
    write("Ico", {"Klic", "Nazev", "Ucet"},
          {{"45274649", "Beta a.s.", "2000145399/0800"}, {"27082440", "Gama s.r.o.", "1234567/0100"}});
    const TakeOverResult taken = run();
    ASSERT_EQ(taken.outcome, TakeOverResult::Outcome::Done);
    QStringList told;
    for (const RefusedRecord& record : taken.told)
        if (record.register_ == Cisico::table().caption())
            told << record.line();
    EXPECT_EQ(told, (QStringList{"Číselník organizací, IČO 27082440: Účet 1234567/0100 nemá správné kontrolní číslice.",
                                 "Číselník organizací, firmy bez cenové skupiny: Cenová skupina nemůže být prázdná! "
                                 "Firem bez ní: 2. Doplňte ji na kartě firmy, než ji budete znovu ukládat."}));
    EXPECT_EQ(column(Cisicobu::table(), Cisicobu::ucet), (QStringList{"2000145399/0800", "1234567/0100"}));
}

TEST_F(TakeOver, ATableThatIsThereButCannotBeReadIsNoMissingOne)
{
    const QStringList partnersBefore = column(Cisico::table(), Cisico::ico);
    // A named pipe would keep the reader waiting for ever; a link that leads nowhere or a folder is no table either.
    ASSERT_EQ(mkfifo(path("ICO.DBF").toLocal8Bit().constData(), 0600), 0);
    EXPECT_THAT(refusal().toStdString(), ::testing::HasSubstr("ICO.DBF není obyčejný soubor"));
    QFile::remove(path("ICO.DBF"));
    ASSERT_TRUE(QFile::link(path("nowhere.dbf"), path("ICO.DBF")));
    EXPECT_THAT(refusal().toStdString(), ::testing::HasSubstr("je odkaz, který nevede k žádnému souboru"));
    QFile::remove(path("ICO.DBF"));
    ASSERT_TRUE(QDir().mkdir(path("ICO.DBF")));
    EXPECT_THAT(refusal().toStdString(), ::testing::HasSubstr("není obyčejný soubor"));
    QDir().rmdir(path("ICO.DBF"));
    // Two tables of one name leave no way to know which is meant.
    write("Ico", {"Klic", "Nazev"}, {{"45274649", "Beta a.s."}});
    writePredecessorTable(path("ico.dbf"), "Ico", {{"Klic", "Nazev"}, {{"27082440", "Gama s.r.o."}}});
    EXPECT_THAT(refusal().toStdString(),
                ::testing::AllOf(::testing::HasSubstr("Ico.DBF"), ::testing::HasSubstr("ico.dbf")));
    EXPECT_EQ(column(Cisico::table(), Cisico::ico), partnersBefore);
}

TEST_F(TakeOver, AnInvoiceTableWithoutItsRowTableIsRefused)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"25100001", "FV1", "15.11.2025", "1210"}});
    QFile::remove(path("Faktur.DBF"));
    EXPECT_EQ(refusal(), "Vedle tabulky Poh1 předchůdce chybí tabulka jejích řádků Faktur, bez které nelze načíst "
                         "Evidenci vydaných faktur.");
    EXPECT_EQ(column(Poh1::table(), Poh1::doklad), QStringList{});
}

TEST_F(TakeOver, AHeaderThatCountsFewerRecordsThanTheFileHoldsIsRefused)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"25100001", "FV1", "15.11.2025", "1210"}});
    write("Faktur", {"Doklad", "Nazev", "Kcs"}, {{"25100001", "Hranoly", "600"}, {"25100001", "Prkna", "610"}});
    QFile file(path("Faktur.DBF"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(4); // the count of records
    const char one[] = {1, 0, 0, 0};
    file.write(one, sizeof one);
    file.close();
    EXPECT_THAT(refusal().toStdString(), ::testing::HasSubstr("obsahuje více záznamů, než uvádí jeho hlavička"));
}

// A row whose link to its invoice cannot be read belongs to no invoice that could be told: it was dropped without a
// word, and its invoice came without it. It is named by its place and by its link as it reads, by which the invoice
// is found.
TEST_F(TakeOver, ARowWhoseLinkCannotBeReadIsLeftOutNamedByItsPlaceAndItsLink)
{
    write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"1", "FV1", "1.11.2025", "1000"}});
    write("Faktur", {"Doklad", "Nazev", "Kcs"}, {{"1", "Prkna", "600"}, {"1QQQ", "Hranoly", "400"}});
    // An accent alone, which no text of code page 852 writes.
    writeFile(path("Faktur.DBF"), readFile(path("Faktur.DBF"))
                                      .replace("1QQQ", "1\xef"
                                                       "QQ"));
    QStringList lines;
    for (const RefusedRecord& record : run().leftOut)
        lines << record.line();
    EXPECT_EQ(lines, QStringList{"Evidence vydaných faktur, řádek (záznam 2, doklad „1´QQ“): Faktur, údaj doklad: text "
                                 "neodpovídá kódové stránce 852, soubor je zřejmě v jiném kódování („1´QQ“)."});
    EXPECT_EQ(column(Poh1::table(), Poh1::doklad), QStringList{"1"});
    EXPECT_EQ(column(Poh1r::table(), Poh1r::nazev), QStringList{"Prkna"});
}

// The tax office's settings come from the last of its records: one of them that cannot be read is left out and named,
// and the last that reads gives them all; with none that reads, the company keeps its own, and the list says so after
// the records. The rest comes over either way.
TEST_F(TakeOver, ATaxOfficeRecordThatCannotBeReadIsLeftOutAndTheLastThatReadsGivesTheSettings)
{
    const QString unread = "Konfigurace finančního úřadu, záznam %1: Furad, údaj fuulice: text neodpovídá kódové "
                           "stránce 852, soubor je zřejmě v jiném kódování („Dl´uha“).";
    const QString noneRead = "Konfigurace finančního úřadu: žádný záznam nelze přečíst; nastavení finančního úřadu "
                             "nebylo převzato, firma si ponechává své.";
    const struct {
        std::vector<QStringList> records;
        QString place, street;
        QStringList leftOut;
    } cases[] = {
        {{{"Praha", "Dlouha"}, {"Brno", "Kratka"}, {"Ostrava", "Dl~uha"}}, "Brno", "Kratka", {unread.arg(3)}},
        {{{"Ostrava", "Dl~uha"}, {"Brno", "Kratka"}}, "Brno", "Kratka", {unread.arg(1)}},
        {{{"Ostrava", "Dl~uha"}, {"Opava", "Dl~uha"}},
         "Kladno",
         "Masarykova 3",
         {unread.arg(1), unread.arg(2), noneRead}},
        // A day that cannot be read is named by its field too.
        {{{"Ostrava", "Kratka", "12.5.1970"}},
         "Kladno",
         "Masarykova 3",
         {"Konfigurace finančního úřadu, záznam 1: Furad, údaj fuzastnar: Datum 19701312 není datum.", noneRead}},
    };
    for (const auto& each : cases) {
        office.company.oFConfig.set(cVrkFuMisto, QString("Kladno")).set(cVrkFuUlice, QString("Masarykova 3"));
        write("Poh1", {"Doklad", "Druh", "Datum", "Kcs"}, {{"1", "FV1", "1.11.2025", "1000"}});
        write("Furad", {"FuMisto", "FuUlice", "FuZastNar"}, each.records);
        // An accent alone, which no text of code page 852 writes, and a day of the thirteenth month.
        writeFile(path("Furad.DBF"),
                  readFile(path("Furad.DBF")).replace("Dl~uha", "Dl\xefuha").replace("19700512", "19701312"));
        QStringList lines;
        for (const RefusedRecord& record : run().leftOut)
            lines << record.line();
        EXPECT_EQ(lines, each.leftOut);
        EXPECT_EQ(office.company[cVrkFuMisto], each.place);
        EXPECT_EQ(office.company[cVrkFuUlice], each.street);
        EXPECT_EQ(office.db.count(Poh1::table()), 1);
    }
}

TEST_F(TakeOver, WhatAValueCannotBeStoredAsLeavesItsRecordOut)
{
    write("Stredisk", {"Klic", "Nazev"}, {{"S1", "Dílna"}, {"S2", "Sklad"}, {"S1", "Dílna podruhé"}});
    write("Ico", {"Klic", "Nazev"}, {{"45274649", "Beta\x1b a.s."}, {"27082440", "Gama s.r.o."}});
    write("Mont1", {"Zakazka", "Datum"}, {{"Z1", "1.10.2025"}, {"Z2", "31.12.9999"}});
    QStringList lines;
    for (const RefusedRecord& record : run().leftOut)
        lines << record.line();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Seznam středisek, kód S1 (záznam 3): Tento kód je v souboru vícekrát!");
    EXPECT_THAT(lines[1].toStdString(), ::testing::HasSubstr("řídicí znak s kódem 27"));
    EXPECT_THAT(lines[2].toStdString(),
                ::testing::AllOf(::testing::HasSubstr("zakázka Z2"), ::testing::HasSubstr("9999")));
}

} // namespace
} // namespace kolt::predecessor
