/*
 * Builds the import description of recurring receivables or of recurring payables, one function
 * serving both because the two sides differ only in their tables, columns and option code. The
 * refusals hook adds the card's own checks to those common to debts.
 */
#include "books/debt/instalments.h"
#include "books/fields.h"
#include "books/transfer/debt_packages.h"
#include "books/transfer/registers.h"
#include "schema/other_debts.h"
#include "schema/partners.h"

namespace kolt::transfers {

Transfer recurringDebts(const Table& table)
{
    // Anything but Poh4 counts as payables, so a caller must pass either Poh4 or Zav4.
    const bool receivables = table == Poh4::table();
    return {.table = table,
            .prihr_code = receivables ? 18 : 22,
            .key = {receivables ? Poh4::evidcis : Zav4::evidcis},
            .rows = {{receivables ? Poh4k::table() : Zav4k::table()},
                     {receivables ? Poh4s::table() : Zav4s::table(), Presence::Payments},
                     {receivables ? Poh4p::table() : Zav4p::table(), Presence::Payments}},
            .partnerFields = {{receivables ? Poh4::ico : Zav4::ico, Cisico::ico},
                              {receivables ? Poh4::firma : Zav4::firma, Cisico::nazev}},
            .store =
                [receivables](Company& company, Package& package, const Progress& progress) {
                    // The description is built anew from the captured flag; building it does not
                    // run this hook, so nothing recurses.
                    storeDebts(company, recurringDebts(receivables ? Poh4::table() : Zav4::table()), package, progress);
                },
            // The card offers only its periods and counts no instalments below nought.
            .refusals =
                [](Company& company, const Package&, const Record& card, const Records&) {
                    QStringList refused = debtImportRefusals(company, card);
                    // Poh4's columns read the cards of both sides. An empty period passes; one
                    // that gives 0 months is refused.
                    if (const QString period = card[Poh4::perioda]; !period.isEmpty() && monthsOfPeriod(period) == 0)
                        refused << QString("Perioda %1 není měsíc, kvartál, půlrok ani rok.").arg(period);
                    // Zero instalments are accepted.
                    if (card[Poh4::pocsplatek] < 0)
                        refused << QString("Počet splátek %1 nemůže být záporný.").arg(card[Poh4::pocsplatek]);
                    return refused;
                }};
}

} // namespace kolt::transfers
