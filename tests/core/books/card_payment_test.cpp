/*
 * Pays advance invoices at a card terminal played by the test and checks the request sent, the
 * flag set on the invoice and what the user is told. The amount is the total less what was paid: a
 * positive rest is a sale, a negative one a refund. When the terminal does not pay or its answer
 * cannot be read, pay() returns false and leaves the reason in told, whereas a failed connection
 * throws. In both cases the invoice stays unmarked.
 */
#include "books/payments/card_payment.h"
#include "company/keys/services.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/references.h"
#include "support/card_terminal.h"
#include "support/limits.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QJsonObject>
#include <gmock/gmock.h>

namespace kolt {
namespace {

struct CardPayments : TestCompany, testing::Test {
    CardPayments()
    {
        // The prompt reads the password when it is asked, not when it is set up, so a test can
        // change the member later. The captions collected show how often the user was asked.
        company.installation.secrets.setPrompt([this](const QString& caption) {
            prompts << caption;
            return std::optional<QString>(password);
        });
    }

    // Sets the total and the paid amount directly, without rows or payments. The record returned
    // is the state as inserted, which later changes in the database do not reach.
    Record advance(const Decimal& total, const Decimal& paid, const QString& currency = "CZK")
    {
        Record document(Poh3::table());
        document.set(Poh3::doklad, "Z1").set(Poh3::mena, currency).set(Poh3::castka, total);
        db.insert(document.set(Poh3::zaplcastka, paid).set(Poh3::predmet, "Záloha"));
        return document;
    }

    bool pay(const Record& document, const QString& terminal = "Pokladna 1")
    {
        return payAtTerminal(company, document, terminal, collectedInto(told));
    }

    QStringList toldTexts() const
    {
        QStringList texts;
        for (const Message& message : told)
            texts << message.text;
        return texts;
    }

    // Reads the flag from the database, because the record passed in is const and keeps its old
    // state.
    bool marked(const Record& document) { return db.get(Poh3::table(), document.id())[Poh3::platbapt]; }

    QString password = LoopbackTerminal::password;
    QStringList prompts;
    std::vector<Message> told;
};

TEST_F(CardPayments, ASaleOfWhatRemainsMarksOnlyTheFlag)
{
    const LoopbackTerminal terminal(company, "Pokladna 1");
    const Record document = advance(1210, 210, "EUR");
    // Another workstation changes the document after it was read.
    db.update(Query(Poh3::table()).where(Poh3::id == document.id()), {{Poh3::predmet, "Změněno jinde"}});

    ASSERT_TRUE(mayPayAtTerminal(document, collectedInto(told)));
    EXPECT_TRUE(pay(document));
    ASSERT_EQ(terminal.requests().size(), 1);
    const QJsonObject request = terminal.requests()[0].toObject();
    EXPECT_EQ(request["operation"].toString(), "S");
    // 1210 less the 210 already paid, sent as text with two decimals.
    EXPECT_EQ(request["amount"].toString(), "1000.00");
    EXPECT_EQ(request["currency"].toString(), "EUR");
    const Record stored = db.get(Poh3::table(), document.id());
    EXPECT_TRUE(stored[Poh3::platbapt]);
    EXPECT_EQ(stored[Poh3::predmet], "Změněno jinde");
    // The terminal's payment sets the flag only; no payment row is made.
    EXPECT_EQ(db.count(Poh3p::table()), 0);

    // The password was asked for once, and is kept.
    EXPECT_TRUE(pay(advance(100, 0)));
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(CardPayments, AnOverpaymentIsRefunded)
{
    const LoopbackTerminal terminal(company, "Pokladna 1");
    EXPECT_TRUE(pay(advance(1000, 1250)));
    const QJsonObject request = terminal.requests()[0].toObject();
    // 1000 − 1250 = −250, so the operation changes to a refund and the amount is sent without its
    // sign.
    EXPECT_EQ(request["operation"].toString(), "R");
    EXPECT_EQ(request["amount"].toString(), "250.00");
}

TEST_F(CardPayments, WhatCannotBePaidIsRefusedBeforeTheTerminalIsChosen)
{
    Record marked = advance(1000, 0);
    // The flag is set in memory only, so the refusal must come from the record passed in, not from
    // the stored one.
    marked.set(Poh3::platbapt, true);
    EXPECT_FALSE(mayPayAtTerminal(marked, collectedInto(told)));
    EXPECT_FALSE(mayPayAtTerminal(advance(1000, 1000), collectedInto(told)));
    EXPECT_EQ(toldTexts(), QStringList({"Faktura byla již placena platebním terminálem!",
                                        "Na faktuře není žádná částka k platbě!"}));
}

TEST_F(CardPayments, ATerminalThatDoesNotPayLeavesTheDocumentUnpaidAndSaysWhy)
{
    const LoopbackTerminal silent(company, "Tichý", LoopbackTerminal::Mode::Silent);
    const LoopbackTerminal paying(company, "Pokladna 1");
    // These two are mere entries in the list of terminals with nothing running behind them; their
    // types alone decide the message.
    for (const auto& [name, type] : {std::pair{"GPE terminál", "GPE"}, {"Jiný", "XYZ"}}) {
        Record terminal(Cispterm::table());
        db.insert(terminal.set(Cispterm::nazev, name).set(Cispterm::typ, type));
    }
    const Record document = advance(1000, 0);

    // A short wait, so that the silent terminal is soon given up.
    company.settingsOf(Scope::Installation).set(nVrkPtermCekani, 1);
    EXPECT_FALSE(pay(document, "Tichý"));
    EXPECT_EQ(silent.requests().size(), 1);
    EXPECT_FALSE(pay(document, "GPE terminál"));
    EXPECT_FALSE(pay(document, "Jiný"));
    EXPECT_FALSE(pay(document, "Neznámý"));
    // Any kept password is dropped first, so that the wrong one has to be asked for and sent.
    company.installation.secrets.forget(terminalSecretName("Pokladna 1"));
    password = "špatné";
    EXPECT_FALSE(pay(document));

    EXPECT_FALSE(marked(document));
    // The messages stand in the order of the calls above, one for each failed attempt.
    EXPECT_EQ(toldTexts(), QStringList({"Platební terminál neodpověděl včas. Faktura zůstává nezaplacená.",
                                        "Terminál GPE není zatím implementován.", "Neznámý typ platebního terminálu!",
                                        "Nepodařilo se najít záznam v číselníku platebních terminálů!",
                                        "Platební terminál platbu neprovedl (odpověď 0)."}));
}

const QString unknownState =
    "Odpověď platebního terminálu nelze přečíst, stav platby proto není znám. Ověřte platbu na "
    "terminálu; je-li zaplacena, zaškrtněte na faktuře „Placeno platebním terminálem“.";

// A terminal that streams bytes once filled gigabytes while the sale waited for its answer.
TEST_F(CardPayments, AnAnswerWithoutEndLeavesThePaymentUnknownWithinALimitOfMemory)
{
    const LoopbackTerminal streaming(company, "Proud", LoopbackTerminal::Mode::Streaming);
    const Record document = advance(1000, 0);
    // With a long wait, the endless answer has to be stopped for its size. Running out of time
    // would be told in another message.
    company.settingsOf(Scope::Installation).set(nVrkPtermCekani, 60);
    EXPECT_BOUNDED(64 * megabyte, 10, [&] {
        // The sale must fail, the flag must stay off and the user must get just this one message;
        // all three are joined into the one result that is checked.
        return !pay(document, "Proud") && !marked(document) && toldTexts() == QStringList{unknownState};
    });
}

TEST_F(CardPayments, AnAnswerCutShortLeavesThePaymentUnknown)
{
    const LoopbackTerminal cut(company, "Přerušený", LoopbackTerminal::Mode::Cut);
    const Record document = advance(1000, 0);
    EXPECT_FALSE(pay(document, "Přerušený"));
    EXPECT_FALSE(marked(document));
    // An answer that breaks off is told as an unknown state, unlike a readable refusal, which is
    // told as a payment not made.
    EXPECT_EQ(toldTexts(), QStringList{unknownState});
}

TEST_F(CardPayments, AnUnreachableTerminalIsAnError)
{
    Record terminal(Cispterm::table());
    // The entry points to this very machine, but the test starts no terminal there, so the
    // connection itself fails.
    db.insert(terminal.set(Cispterm::nazev, "Vypnutý").set(Cispterm::typ, "COMGATE").set(Cispterm::ip, "127.0.0.1"));
    const Record document = advance(1000, 0);
    EXPECT_TRUE(errorOf([&] { pay(document, "Vypnutý"); }).startsWith("Nepodařilo se spojit"));
    EXPECT_FALSE(marked(document));
}

} // namespace
} // namespace kolt
