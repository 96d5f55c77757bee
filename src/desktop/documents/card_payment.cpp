/*
 * Refusals come before any question: first the document's own check, then an empty list of
 * terminals. Only then does the dialog open, and its confirmed choice goes to the `payAtTerminal`
 * overload that takes the company.
 */
#include "documents/card_payment.h"

#include "app/dialogs/dialog.h"
#include "books/fields.h"
#include "books/payments/card_payment.h"

namespace kolt {

bool payAtTerminal(Aplikace& oApp, const Record& document)
{
    Company& company = oApp.company();
    const Notices notices = showingUser(company.oMsg);
    if (!mayPayAtTerminal(document, notices))
        return false;
    const QStringList names = terminalNames(company);
    if (names.isEmpty()) {
        company.oMsg.Vystraha("Číselník platebních terminálů je prázdný.", "Platba platebním terminálem!");
        return false;
    }

    // The form's field edits this variable, so the first terminal is used unless the user picks
    // another. It must outlive the dialog's run, after which the payment reads it.
    QString terminal = names.front();
    Options choices;
    for (const QString& name : names)
        choices.push_back({name, name});
    Dialog dialog(oApp, "Platba platebním terminálem");
    // clang-format off
    const Item form = Form{
        shownValue("Částka", types::Money, [&] { return Value(terminalAmount(document)); }),
        shownValue("Měna", types::Code(3), [&] { return Value(document[field::mena]); }),
        field("&Terminál", terminal, types::Name(40)).options(choices),
    };
    // clang-format on
    return dialog.run(form) && payAtTerminal(company, document, terminal, notices);
}

} // namespace kolt
