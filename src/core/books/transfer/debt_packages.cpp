#include "books/transfer/debt_packages.h"

#include "books/debt/debt_checks.h"

namespace kolt {

bool isArchived(const Record& document)
{
    return valueOr(document, field::archiv) || valueOr(document, field::stara) || valueOr(document, field::starde);
}

namespace {

/// The register's checks of the incoming document, of those that `checking` makes.
QStringList incomingRefusals(Company& company, const Record& document, DebtChecking checking)
{
    const PayableRegister& payable = *payableRegisterOf(document.table());
    Record header = document;
    Records payments;
    // A document that was saved where it comes from was let go there without what its window asks.
    DebtDocument incoming{company, payable, header, payments, isArchived(document)};
    incoming.answerer = preferredAnswers();
    return textsOf(debtRefusals(incoming, kindsOf(payable), false, checking));
}

} // namespace

QStringList debtImportRefusals(Company& company, const Record& document)
{
    return incomingRefusals(company, document, DebtChecking::Outside);
}

QStringList debtRecordRefusals(Company& company, const Record& document)
{
    return incomingRefusals(company, document, DebtChecking::OfRecord);
}

void storeDebts(Company& company, const Transfer& transfer, Package& package, const Progress& progress)
{
    const PayableRegister& payable = *payableRegisterOf(transfer.table);
    std::map<Id, Records> payments = rowsByHeader(package, payable.payments);
    // The further rows, such as a recurring card's calendar and instalments, are saved with their document.
    std::vector<std::pair<const Table*, std::map<Id, Records>>> further;
    for (const PackageTable& rows : transfer.rows)
        if (*rows.table != payable.payments)
            further.emplace_back(rows.table, rowsByHeader(package, *rows.table));
    // A register's own refusals include those of every debt.
    const auto refusals = [&](const Record& document) {
        return transfer.refusals ? transfer.refusals(company, package, document, {})
                                 : debtImportRefusals(company, document);
    };
    storeEach(transfer.key, package[payable.documents], progress, refusals, [&](Record& document) {
        DebtDocument debt{company, payable, document, payments[document.id()], isArchived(document)};
        for (auto& [table, byHeader] : further)
            debt.rows.emplace_back(table, &byHeader[document.id()]);
        // The checks run once more on the document itself, as they did above, and the save writes what they accept.
        debt.answerer = preferredAnswers();
        const DebtAcceptance accepted = requireAccepted(debt, kindsOf(payable), false, DebtChecking::Outside);
        writeDebtDocument(debt, SavedBy::run(), {.accepted = accepted, .keepsNumber = true, .posts = false});
    });
}

} // namespace kolt
