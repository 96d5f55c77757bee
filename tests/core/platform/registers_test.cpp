/*
 * Checks the queries to ARES, the VAT payer register, VIES and the insolvency register against a
 * local server that replays prepared answers. The tests keep a clear "no" (nullopt, NotRegistered
 * or false) apart from a failed query, which must throw. A queued answer serves one query after
 * another until a newer one takes over, so the order of answer() calls and queries matters. Many
 * error messages are compared in full, so a change of wording shows up here.
 */
#include "platform/registers/ares.h"
#include "platform/registers/insolvency.h"
#include "platform/registers/vat_payers.h"
#include "platform/registers/vies.h"
#include "platform/xml.h"
#include "support/replay_server.h"
#include "support/samples.h"
#include "support/testing.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace kolt;

TEST(Ares, FindsASubjectOrSaysThatThereIsNone)
{
    SKIP_WITHOUT_SAMPLES();
    ReplayServer server;
    server.answer(sampleBytes("ares/company-25063677.json"));
    const AresSubject company = get_aresinfo(server.address(), "25063677").value();
    EXPECT_EQ(company.lcJmenoFirmy, "SAD s.r.o.");
    EXPECT_EQ(company.lcDIC, "CZ25063677");
    EXPECT_TRUE(company.llPlatceDph && !company.llskdic);
    // Joined with bars so that an empty part still shows: nu and co are empty here, while cd is
    // 35.
    EXPECT_EQ(
        QStringList({company.nu, company.cd, company.co, company.nco, company.lcNazevObce, company.lcPsc}).join('|'),
        "|35||Daminěves|Cítov|277 04");

    // For AresSource::Trades the subject is read from a zaznamy array, so the sample is wrapped in
    // one.
    server.answer("{\"zaznamy\":[" + sampleBytes("ares/university-68407700.json") + "]}");
    EXPECT_EQ(get_aresinfo(server.address(), "68407700", AresSource::Trades).value().lcNazevObce, "Praha");

    server.answer(sampleBytes("ares/not-found.json"), 404);
    // The number is trimmed and padded with zeros to eight digits, so " 6947" is asked about as
    // 00006947. A 404 with the register's own not-found body is a "no", unlike the empty 404 in
    // the test of unreadable answers.
    EXPECT_FALSE(get_aresinfo(server.address(), " 6947"));
    EXPECT_EQ(server.requests.back().path(), "/ekonomicke-subjekty/00006947");

    server.answer(sampleBytes("ares/bad-input.json"), 400);
    EXPECT_TRUE(errorOf([&] { get_aresinfo(server.address(), "1603094"); }).contains("formát IČO"));
}

TEST(VatPayers, ReadsReliabilityAndPublishedAccounts)
{
    SKIP_WITHOUT_SAMPLES();
    ReplayServer server;
    server.answer(sampleBytes("vat-payers/status-response.xml"));
    // The results are looked up by position, so they must follow the order of the question. The
    // second number is in lower case and must still be matched.
    const std::vector<VatPayer> payers = askVatPayers(server.address(), {"Skupinové DIČ", "cz26168685"});
    EXPECT_EQ(payers.at(0).reliability, PayerReliability::NotRegistered);
    const VatPayer& payer = payers.at(1);
    EXPECT_EQ(payer.reliability, PayerReliability::Reliable);
    EXPECT_EQ(payer.taxOffice, "13");
    EXPECT_EQ(payer.accounts.at(0).number, "670100-2202295563/6210");
    // The addresses are compared: findAccount points into the payer's own accounts, so the pointer
    // must not outlive the payer.
    EXPECT_EQ(payer.findAccount("0579711273/0300"), &payer.accounts.at(1));
    // ASSERT ends the test here on null, as the next line goes through the pointer.
    ASSERT_TRUE(payer.findAccount("5080019993/5500")); // published as an IBAN
    EXPECT_EQ(payer.findAccount("5080019993/5500")->published, Date(2015, 1, 13));
    // The bank code counts too: the digits match the account found above, but 0100 is not 0300.
    EXPECT_FALSE(payer.findAccount("579711273/0100"));
    EXPECT_THROW(askVatPayers(server.address(), {"CZ25063677"}), Error) << "the answer is about another payer";

    server.answer(sampleBytes("vat-payers/not-found-response.xml"));
    EXPECT_EQ(askVatPayers(server.address(), {"0980980"}).at(0).reliability, PayerReliability::NotRegistered);

    // The sample answers another operation, whose element names have Seznam where a status answer
    // has Status. Renaming them lets askVatPayers read it.
    server.answer(sampleBytes("vat-payers/unreliable-list-response.xml").replace("Seznam", "Status"));
    const VatPayer unreliable = askVatPayers(server.address(), {"CZ00121100"}).at(0);
    EXPECT_EQ(unreliable.reliability, PayerReliability::Unreliable);
    EXPECT_EQ(unreliable.unreliableSince, Date(2017, 3, 16));
}

TEST(VatPayers, AsksAboutAHundredAtATime)
{
    ReplayServer server;
    // The answer is built from the request, so each batch gets back just the numbers it asked
    // about. Each number also goes into cisloFu, which is read as the tax office and so marks
    // whose result it is.
    server.answerWith([](const ReplayServer::Request& request) {
        QString answer = "<Envelope><Body><StatusNespolehlivyPlatceResponse><status statusCode='0'/>";
        const XmlElement envelope = readXml(request.body);
        for (const XmlElement* dic : envelope.all("Body/StatusNespolehlivyPlatceRequest/dic"))
            answer += QString("<statusPlatceDPH nespolehlivyPlatce='NE' dic='%1' cisloFu='%1'/>").arg(dic->text);
        return answer.toUtf8() + "</StatusNespolehlivyPlatceResponse></Body></Envelope>";
    });
    QStringList dics;
    for (int number = 0; number < 201; ++number)
        dics << QString("CZ%1").arg(number);
    // The input is CZ200 but the tax office is 200, so the prefix is dropped before sending.
    // Finding it at index 200 shows that the batches are joined in order.
    EXPECT_EQ(askVatPayers(server.address(), dics).at(200).taxOffice, "200");
    // 201 numbers make batches of 100, 100 and 1.
    EXPECT_EQ(server.requests.size(), 3u);
}

TEST(VatPayers, AnAnswerOfManyMegabytesIsAFailedQuery)
{
    ReplayServer server;
    // The element has 65 bytes, so 300,000 copies make about 19.5 million. The answer is otherwise
    // well formed and about the payer asked for, which leaves its size as the reason for failing.
    const QByteArray account = "<ucet><standardniUcet cislo='2202295563' kodBanky='6210'/></ucet>";
    server.answer("<Envelope><Body><StatusNespolehlivyPlatceResponse><status statusCode='0'/>"
                  "<statusPlatceDPH nespolehlivyPlatce='NE' dic='26168685'><zverejneneUcty>" +
                  account.repeated(300'000) +
                  "</zverejneneUcty></statusPlatceDPH></StatusNespolehlivyPlatceResponse>"
                  "</Body></Envelope>");
    EXPECT_TRUE(errorOf([&] { askVatPayers(server.address(), {"CZ26168685"}); }).contains("příliš velká"));
}

TEST(Vies, TellsAnInvalidNumberFromAnUnavailableCountry)
{
    ReplayServer server;
    server.answer(R"({"isValid":true,"userError":"VALID","name":"Alfa","address":"Rue 9\n1320 Ville"})");
    EXPECT_EQ(askVies(server.address(), "BE0829071668").value().address, "Rue 9\n1320 Ville");
    // Line ends part the lines of the answer's texts, which the card keeps as they are given.
    server.answer(R"({"isValid":true,"name":" Alfa\n s.r.o.","address":"Rue 9 \r\n1320 Ville\n"})");
    // Blanks are cut from both ends of each line while the break between lines stays: "Rue 9
    // \r\n1320 Ville\n" becomes "Rue 9\n1320 Ville", with the carriage return and the last line
    // end gone.
    const ViesTrader trader = askVies(server.address(), "BE0829071668").value();
    EXPECT_EQ(trader.name + '|' + trader.address, "Alfa\ns.r.o.|Rue 9\n1320 Ville");
    // The name and the address are as long as the service gives them: the card decides what it can hold.
    const QString longName = QString("Alfa ").repeated(60) + "konec";
    // The name has 60 * 5 + 5 = 305 characters and the address 279 + 11 = 290. Comparing them
    // whole shows that neither is cut short.
    const QString longAddress = QString("Rue 9, ").repeated(40).trimmed() + "\n1320 Ville";
    server.answer(QJsonDocument(QJsonObject{{"isValid", true}, {"name", longName}, {"address", longAddress}}).toJson());
    const ViesTrader whole = askVies(server.address(), "BE0829071668").value();
    EXPECT_EQ(whole.name, longName);
    EXPECT_EQ(whole.address, longAddress);
    for (const auto& [answer, error] : {std::pair{R"({"isValid":true,"name":"Alfa\u0007","address":""})",
                                                  "údaj name: text obsahuje řídicí znak s kódem 7."},
                                        {R"({"isValid":true,"name":"Alfa","address":"Rue\t9"})",
                                         "údaj address: text obsahuje řídicí znak s kódem 9."},
                                        {R"({"isValid":true,"name":"\u202eAlfa","address":""})",
                                         "údaj name: text obsahuje znak s kódem 8238, který mění směr písma."}}) {
        server.answer(answer);
        EXPECT_EQ(errorOf([&] { askVies(server.address(), "BE0829071668"); }),
                  QString("Dotaz se nezdařil: odpověď služby VIES, ") + error);
    }
    // A number where text belongs must fail the query, not be turned into text.
    server.answer(R"({"isValid":true,"name":1e300,"address":""})");
    EXPECT_THROW(askVies(server.address(), "BE0829071668"), Error);

    server.answer(R"({"isValid":false,"userError":"INVALID"})");
    // The first two letters become the country part of the path and the rest is percent-encoded. A
    // slash or question mark in the number therefore cannot start a new path segment or a query
    // string.
    EXPECT_FALSE(askVies(server.address(), "BE1/../2?x"));
    EXPECT_EQ(server.requests.back().path(), "/taxation_customs/vies/rest-api/ms/BE/vat/1%2F..%2F2%3Fx");

    // isValid is false here as well, but userError says that the country could not be asked.
    // Returning nullopt would report a number as invalid that nobody had checked.
    server.answer(R"({"isValid":false,"userError":"MS_UNAVAILABLE"})");
    EXPECT_THROW(askVies(server.address(), "BE0829071668"), Error);
}

TEST(Insolvency, SaysNoOnlyForAnEmptyResult)
{
    SKIP_WITHOUT_SAMPLES();
    ReplayServer server;
    // The four answers are used up one per query, in this order, so the queries below must keep
    // the same order.
    server.answer(insolvencyAnswer("isir/company-found.xml"));
    server.answer(insolvencyAnswer("isir/empty-result.xml"));
    // The same answer with WS4 in place of WS2 must throw: an answer without a record is not
    // enough for a "no", its code must fit as well.
    server.answer(insolvencyAnswer("isir/empty-result.xml").replace("WS2", "WS4"));
    server.answer(sampleBytes("vies/fault-unavailable.xml"), 500);
    EXPECT_TRUE(hasInsolvencyRecord(server.address(), "27680339"));
    EXPECT_FALSE(hasInsolvencyRecord(server.address(), "25063677"));
    EXPECT_THROW(hasInsolvencyRecord(server.address(), "25063677"), Error);
    EXPECT_EQ(errorOf([&] { hasInsolvencyRecord(server.address(), "25063677"); }),
              "Služba ohlásila chybu: MS_UNAVAILABLE");
    EXPECT_THROW(hasInsolvencyRecord(server.address(), ""), Refusal);
}

TEST(Registers, AnUnreadableAnswerIsAFailedQuery)
{
    // Ten thousand differently named attributes make a large element that is still well-formed
    // XML, since a repeated name would not be.
    QByteArray attributes;
    for (int number = 0; number < 10'000; ++number)
        attributes += " a" + QByteArray::number(number) + "='1'";
    // Each body is wrong for all four registers, whether they expect JSON or XML. An empty 404
    // must throw too: the status alone does not mean that the subject does not exist.
    const std::pair<QByteArray, int> answers[] = {
        {"", 200},
        {"{}", 200},
        {"<html>Odstávka</html>", 200},
        {"<Envelope><Body/></Envelope>", 200},
        {"", 404},
        {"{}", 503},
        {"<Envelope><Body><x" + attributes + "/></Body></Envelope>", 200},
    };
    for (const auto& [body, status] : answers) {
        // Sixty bytes are enough to tell the cases apart and keep the long run of attributes out
        // of the report.
        SCOPED_TRACE(body.left(60).toStdString());
        // A new server for each case, whose single answer is given to all four queries.
        ReplayServer server;
        server.answer(body, status);
        EXPECT_THROW(get_aresinfo(server.address(), "25063677"), Error);
        EXPECT_THROW(askVatPayers(server.address(), {"CZ25063677"}), Error);
        EXPECT_THROW(askVies(server.address(), "SK2020317068"), Error);
        EXPECT_THROW(hasInsolvencyRecord(server.address(), "25063677"), Error);
    }
}

TEST(Ares, AValueOfTheWrongTypeOrShapeIsAFailedQuery)
{
    // The name is inserted without quotes, so that a case can pass a number such as 1e300; a text
    // brings its own quotes. The seat is the inside of the sidlo object.
    const auto answerWith = [](const QByteArray& name, const QByteArray& seat) {
        return R"({"ico":"25063677","obchodniJmeno":)" + name + R"(,"sidlo":{)" + seat + "}}";
    };
    ReplayServer server;
    // The postcode may come as a number: 27704 is read as "277 04". The blanks around the name are
    // dropped, including the escaped line end.
    server.answer(answerWith(R"(" SAD s.r.o.\n")", R"("nazevObce":"Cítov","psc":27704,"cisloDomovni":35)"));
    const AresSubject subject = get_aresinfo(server.address(), "25063677").value();
    EXPECT_EQ(subject.lcJmenoFirmy, "SAD s.r.o.");
    EXPECT_EQ(subject.lcPsc, "277 04");
    // Each case spoils one value and leaves the rest readable. The postcode 27704 passed above,
    // while 1234567 is too long and 2770 too short; a house number must be whole, so 3.5 fails.
    for (const auto& [name, seat] : {std::pair{"1e300", R"("nazevObce":"Cítov")"},
                                     {R"("SAD")", R"("nazevObce":5)"},
                                     {R"("SAD")", R"("psc":"abcdefghijklmnopqrstuvwxyz")"},
                                     {R"("SAD")", R"("pscTxt":"abcdefghijklmnopqrstuvwxyz")"},
                                     {R"("SAD")", R"("cisloDomovni":3.5)"},
                                     {R"("SAD")", R"("psc":1234567)"},
                                     {R"("SAD")", R"("psc":2770)"}}) {
        server.answer(answerWith(name, seat));
        EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "25063677"); }),
                  "Dotaz se nezdařil: odpověď služby nelze přečíst.")
            << seat;
    }
}

// The card keeps the register's texts as they are given, so a text that it could not keep so fails the query; only
// the blanks around a value are the answer's layout.
TEST(Ares, ATextWithAControlCharacterOrADirectionMarkIsAFailedQueryNamingTheValue)
{
    // Unlike the helper in the test above, this one adds the quotes around the name, since the
    // names here are all texts.
    const auto answerWith = [](const QByteArray& name, const QByteArray& seat) {
        return R"({"ico":"25063677","obchodniJmeno":")" + name + R"(","sidlo":{"nazevObce":"Cítov",)" + seat + "}}";
    };
    const char* const control =
        "Dotaz se nezdařil: odpověď registru ARES, údaj %1: text obsahuje řídicí znak s kódem %2.";
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"SAD\ts.r.o.", R"("psc":27704)", QString(control).arg("obchodniJmeno").arg(9)},
        {"SAD s.r.o.", R"("nazevUlice":"Hlavní\n12")", QString(control).arg("nazevUlice").arg(10)},
        {"SAD s.r.o.", R"("pscTxt":"A-1\u00850")", QString(control).arg("pscTxt").arg(133)},
        {"SAD s.r.o.", R"("textovaAdresa":"Cítov\u007f 35")", QString(control).arg("textovaAdresa").arg(127)},
        {"\u202eSAD\u202c s.r.o.", R"("psc":27704)",
         "Dotaz se nezdařil: odpověď registru ARES, údaj obchodniJmeno: text obsahuje znak s kódem 8238, který mění "
         "směr písma."},
    };
    ReplayServer server;
    for (const auto& [name, seat, error] : cases) {
        server.answer(answerWith(name, seat));
        EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "25063677"); }), error) << seat.toStdString();
    }
    // The register's own words about a failure are only shown.
    server.answer(R"({"kod":"CHYBA_VSTUPU","popis":"Chybný\tformát"})", 400);
    // The tab becomes a space instead of failing as it would in a subject's name, so the reason
    // given by the register still reaches the user.
    EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "25063677"); }), "ARES dotaz nevyřídil: Chybný formát");
}

TEST(Ares, PartsOfTheWrongTypeAreAFailedQuery)
{
    ReplayServer server;
    // A list in place of the seat object, and a text in place of the registrations object. Reading
    // either as merely absent would give a subject that silently lacks its address or
    // registrations.
    for (const char* answer : {R"({"ico":"25063677","obchodniJmeno":"SAD","sidlo":[{"nazevObce":"Cítov"}]})",
                               R"({"ico":"25063677","obchodniJmeno":"SAD","seznamRegistraci":"AKTIVNI"})"}) {
        server.answer(answer);
        EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "25063677"); }),
                  "Dotaz se nezdařil: odpověď služby nelze přečíst.")
            << answer;
    }
}

// An answer about another subject than the one asked about is no answer to the question.
TEST(Registers, AnAnswerAboutAnotherSubjectIsAFailedQuery)
{
    SKIP_WITHOUT_SAMPLES();
    ReplayServer server;
    server.answer(sampleBytes("ares/company-25063677.json"));
    EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "45274649"); }),
              "Dotaz se nezdařil: odpověď registru ARES je o IČO 25063677, ne o IČO 45274649.");
    // With no ico in the answer nothing tells whom it is about, so it fails like an answer about
    // somebody else.
    server.answer(R"({"obchodniJmeno":"SAD s.r.o."})");
    EXPECT_EQ(errorOf([&] { get_aresinfo(server.address(), "25063677"); }),
              "Dotaz se nezdařil: odpověď registru ARES je o neuvedeném subjektu, ne o IČO 25063677.");

    server.answer(insolvencyAnswer("isir/company-found.xml"));
    EXPECT_EQ(errorOf([&] { hasInsolvencyRecord(server.address(), "25063677"); }),
              "Dotaz se nezdařil: odpověď insolvenčního rejstříku je o IČO 27680339, ne o IČO 25063677.");

    // This answer serves both queries that follow. The country code and the number are joined
    // before comparing, so it fails for DE123456789.
    server.answer(R"({"isValid":true,"countryCode":"BE","vatNumber":"0829071668","name":"SPRL BIGUP"})");
    EXPECT_EQ(errorOf([&] { askVies(server.address(), "DE123456789"); }),
              "Dotaz se nezdařil: odpověď služby VIES je o DIČ BE0829071668, ne o DIČ DE123456789.");
    // Blanks and dots in the typed number do not count: "BE 0829.071.668" matches BE0829071668.
    EXPECT_EQ(askVies(server.address(), "BE 0829.071.668").value().name, "SPRL BIGUP");
    // Here vatNumber carries the country itself and there is no countryCode. It must still match,
    // so that the result is a "no" and not a failed query.
    server.answer(R"({"isValid":false,"vatNumber":"BE0829071668"})");
    EXPECT_EQ(askVies(server.address(), "BE0829071668"), std::nullopt);
}
