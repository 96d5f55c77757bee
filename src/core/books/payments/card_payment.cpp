/*
 * Takes a document's remaining amount to a card terminal and marks the document once the terminal
 * says it was paid. mayPayAtTerminal() is meant to run before a terminal is chosen;
 * payAtTerminal() then finds the terminal, checks its type, waits for the answer and writes the
 * flag. Failures that it foresees are told through the notices and end in false.
 */
#include "books/payments/card_payment.h"

#include "books/fields.h"
#include "company/company.h"
#include "company/keys/services.h"
#include "platform/card_terminal.h"
#include "schema/references.h"

namespace kolt {

namespace {

const QString refusedTitle = "Operace přerušena!";
const QString paymentTitle = "Platba platebním terminálem!";

/// One payment through a terminal of the type "COMGATE"; the answer 1 is paid.
std::optional<int> payByComGate(Company& company, const Record& terminal, const Decimal& amount,
                                const QString& currency, std::chrono::milliseconds timeLimit)
{
    // The sign chooses the operation and the device gets the bare amount: with 1000 due and 1200
    // paid, the remainder is -200 and 200 is refunded.
    const auto operation = amount.isNegative() ? CardTerminal::Operation::Refund : CardTerminal::Operation::Sale;
    return company.installation.secrets.use(
        terminalSecretName(terminal[Cispterm::nazev]), "Heslo platebního terminálu " + terminal[Cispterm::nazev],
        [&](const QString& password) {
            const CardTerminal device(terminal[Cispterm::ip].trimmed(), terminal[Cispterm::port], password, timeLimit);
            return device.pay(currency, amount.abs(), operation);
        });
}

} // namespace

// Trimmed, so that a name padded in the list leads to the same password. The name is the key: a
// renamed terminal looks for its password under a new one.
QString terminalSecretName(const QString& terminal)
{
    return "Platební terminál " + terminal.trimmed();
}

Decimal terminalAmount(const Record& document)
{
    return document[field::castka] - document[field::zaplcastka];
}

// The flag is tested first, so a marked document is refused even if an amount remains. Only a zero
// remainder is refused below; a negative one passes, as a refund.
bool mayPayAtTerminal(const Record& document, const Notices& notices)
{
    if (document[field::platbapt]) {
        inform(notices, "Faktura byla již placena platebním terminálem!", refusedTitle);
        return false;
    }
    if (terminalAmount(document).isZero()) {
        inform(notices, "Na faktuře není žádná částka k platbě!", refusedTitle);
        return false;
    }
    return true;
}

QStringList terminalNames(Company& company)
{
    QStringList names;
    for (const Record& terminal : company.db.select(Query(Cispterm::table()).orderBy(Cispterm::nazev)))
        names << terminal[Cispterm::nazev];
    return names;
}

// Does not repeat the tests of mayPayAtTerminal(), so the caller must make them first.
bool payAtTerminal(Company& company, const Record& document, const QString& terminal, const Notices& notices)
{
    const std::optional<Record> found = company.db.first(Cispterm::nazev == terminal.trimmed());
    if (!found) {
        warn(notices, "Nepodařilo se najít záznam v číselníku platebních terminálů!", paymentTitle);
        return false;
    }
    const QString type = (*found)[Cispterm::typ].trimmed().toUpper();
    if (type == "GPE") {
        inform(notices, "Terminál GPE není zatím implementován.", "Platba platebním terminálem");
        return false;
    }
    if (type != "COMGATE") {
        warn(notices, "Neznámý typ platebního terminálu!", paymentTitle);
        return false;
    }

    const Decimal amount = terminalAmount(document);
    // The setting is in seconds and converts to milliseconds on the call: 60 becomes 60000.
    const std::chrono::seconds timeLimit(company[nVrkPtermCekani]);
    std::optional<int> answer;
    try {
        answer = payByComGate(company, *found, amount, document[field::mena], timeLimit);
    } catch (const UnknownPayment& unknown) {
        // The terminal may have taken the money: only the user, at the terminal, can tell.
        tellFailure(notices,
                    "Odpověď platebního terminálu nelze přečíst, stav platby proto není znám. Ověřte platbu "
                    "na terminálu; je-li zaplacena, zaškrtněte na faktuře „Placeno platebním terminálem“.",
                    paymentTitle, unknown.text());
        return false;
    }
    // No value means that the time ran out. An unreadable answer does not get here, as it arrives
    // as UnknownPayment above.
    if (!answer) {
        warn(notices, "Platební terminál neodpověděl včas. Faktura zůstává nezaplacená.", paymentTitle);
        return false;
    }
    if (*answer != 1) {
        warn(notices, QString("Platební terminál platbu neprovedl (odpověď %1).").arg(*answer), paymentTitle);
        return false;
    }
    // Only the flag: the rest of the document may be another workstation's since it was read.
    const int marked =
        company.db.update(Query(document.table()).where(idColumn == document.id()), {{field::platbapt, true}});
    // The terminal has already reported the payment by now, so the message must say that the
    // invoice was paid. No row is marked, for example, when the document was deleted during the
    // wait.
    if (marked != 1) {
        warn(notices, "Faktura byla zaplacena, ale nepodařilo se do ní uložit příznak!", "Platba terminálem ComGate!");
        return false;
    }
    return true;
}

} // namespace kolt
