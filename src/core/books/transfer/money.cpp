#include "books/money/balances.h"
#include "books/money/checks.h"
#include "books/transfer/deducted_advances.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"

namespace kolt::transfers {

namespace {

std::function<void(Company&)> keeping(const Balances& balances)
{
    return [&balances](Company& company) {
        recomputeBalances(company.db, balances);
        relinkDeductedAdvances(company);
    };
}

/// What the register's window would refuse in an incoming document. Its questions were answered where it was saved.
std::function<QStringList(Company&, const Package&, const Record&, const Records&)> checkedAs(const MoneyRegister& book)
{
    return [&book](Company& company, const Package&, const Record& incoming, const Records& incomingRows) {
        Record header = incoming;
        Records rows = incomingRows;
        const MoneyDocument document{company, book, header, rows,
                                     [](const QString&, bool, const QString&) { return true; }};
        return textsOf(moneyRefusals(document, {.archive = header[field::archiv], .registersSale = false}));
    };
}

} // namespace

Transfer cashRegisters()
{
    return {.table = Pokladny::table(),
            .prihr_code = 7,
            .key = {Pokladny::uct},
            .present = PresentRecords::Ask,
            .imp5_end = keeping(cashBalances())};
}

Transfer bankAccounts()
{
    return {.table = Banucty::table(),
            .prihr_code = 12,
            .key = {Banucty::uct},
            .present = PresentRecords::Ask,
            .imp5_end = keeping(bankBalances())};
}

Transfer cashBook()
{
    return {.table = Poklad::table(),
            .prihr_code = 8,
            .key = {Poklad::doklad},
            .rows = {Pokladr::table(), Pokladrr::table()},
            .dropsArchived = true,
            .carriesJournal = true,
            .innerLinks = {{Pokladrr::id_hlavar, Pokladr::table()}},
            .outerLinks = {{Poklad::id_danzal, Poklad::dokladdz, Danzal::doklad},
                           {Pokladr::id_danzal, Pokladr::dokladdz, Danzal::doklad}},
            .refusals = checkedAs(kolt::cashBook()),
            .imp5_end = keeping(cashBalances())};
}

Transfer foreignCashBook()
{
    return {.table = Poklad_z::table(),
            .prihr_code = 10,
            .key = {Poklad_z::doklad},
            .dropsArchived = true,
            .carriesJournal = true,
            .outerLinks = {{Poklad_z::id_danzal, Poklad_z::dokladdz, Danzal::doklad}},
            .refusals = checkedAs(kolt::foreignCashBook()),
            .imp5_end = keeping(foreignCashBalances())};
}

Transfer bankStatements()
{
    return {.table = Banka::table(),
            .prihr_code = 13,
            // The entries of a statement share its number.
            .key = {Banka::uct, Banka::doklad, Banka::zaplaceno, Banka::pv, Banka::kcs, Banka::variabil},
            .rows = {Bankar::table()},
            .dropsArchived = true,
            .carriesJournal = true,
            .outerLinks = {{Banka::id_danzal, Banka::dokladdz, Danzal::doklad},
                           {Bankar::id_danzal, Bankar::dokladdz, Danzal::doklad}},
            .refusals = checkedAs(kolt::bankStatements()),
            .imp5_end = keeping(bankBalances())};
}

Transfer generalDocuments()
{
    return {.table = Uct5::table(),
            .prihr_code = 3,
            .key = {Uct5::doklad},
            .rows = {Uct5r::table()},
            .dropsArchived = true,
            .carriesJournal = true,
            .refusals = checkedAs(kolt::generalDocuments())};
}

} // namespace kolt::transfers
