#include "books/money/balances.h"
#include "books/money/checks.h"
#include "books/money/set_off.h"
#include "books/money/storing.h"
#include "books/payments/order_checks.h"
#include "books/payments/order_sending.h"
#include "books/transfer/deducted_advances.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/payment_orders.h"
#include "schema/set_offs.h"

namespace kolt::transfers {

namespace {

std::function<void(Company&)> keeping(const Balances& balances)
{
    return [&balances](Company& company) {
        recomputeBalances(company.db, balances);
        relinkDeductedAdvances(company);
    };
}

/// How an incoming document is checked: as its register's window would, as a document from outside, and the sale of
/// a receipt was registered where it was saved, if at all.
MoneyChecking incomingChecking(const Record& incoming)
{
    return {.archive = incoming[field::archiv], .registersSale = false, .spared = sparedOutside};
}

/// What the register's window would make of an incoming document. Its questions were answered where it was saved.
MoneyChecks judged(Company& company, const MoneyRegister& book, Record& header, Records& rows)
{
    return checkMoneyDocument({company, book, header, rows, preferredAnswers()}, incomingChecking(header));
}

QStringList refusalsOf(Company& company, const MoneyRegister& book, const Record& incoming, const Records& incomingRows)
{
    Record header = incoming;
    Records rows = incomingRows;
    return textsOf(judged(company, book, header, rows).refused());
}

std::function<QStringList(Company&, const Package&, const Record&, const Records&)> checkedAs(const MoneyRegister& book)
{
    return [&book](Company& company, const Package&, const Record& incoming, const Records& rows) {
        return refusalsOf(company, book, incoming, rows);
    };
}

/// Saves each incoming document with its rows through the register's own save, after the checks of its window. It
/// keeps its number and the journal document that came with it; the import pairs its payments once all are written,
/// since a payment that came with the paid document is not made twice, and brings the balances up to date at its end.
/// While one is refused none is stored, and the refusal names each.
std::function<void(Company&, Package&, const Progress&)> storedAs(const MoneyRegister& book, Transfer (*transfer)())
{
    return [&book, transfer](Company& company, Package& package, const Progress& progress) {
        std::map<Id, Records> rows = book.rows ? rowsByHeader(package, *book.rows) : std::map<Id, Records>();
        const Transfer described = transfer();
        std::map<Id, Acceptance> accepted;
        // The checks judge a copy, so that what they derive is not done to what came.
        const auto refusals = [&](const Record& incoming) {
            Record came = incoming;
            MoneyJudgement judged = judgeNewMoneyDocument(
                {company, book, came, rows[incoming.id()], preferredAnswers()}, incomingChecking(incoming));
            if (judged.accepted)
                accepted.emplace(incoming.id(), std::move(*judged.accepted));
            return judged.refusals;
        };
        const auto store = [&](Record& header) {
            const auto found = accepted.find(header.id());
            writeMoneyDocument({company, book, header, rows[header.id()], preferredAnswers()}, SavedBy::run(),
                               {.checking = incomingChecking(header),
                                .accepted = found == accepted.end() ? std::nullopt : std::optional(found->second),
                                .posting = Posting::Unposted,
                                .keepsNumber = true,
                                .pays = false});
        };
        storeEach(described.naming(), package[book.header], progress, refusals, store);
        if (book.rows)
            package[*book.rows] = joined(rows);
        // The goods of a cash document's items hang on its rows, and no rule of the save touches them.
        for (const PackageTable& more : described.rows)
            if (!book.rows || *more.table != *book.rows)
                for (Record& row : package[*more.table])
                    company.db.insert(row);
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

namespace {

/// Set-offs of either register. Each takes the currency fields that its save would give it, whatever the package says
/// of them; a home one is in crowns, and its amount is the one in crowns, the only one that a package of the older
/// layout carries.
Transfer setOffsOf(const MoneyRegister& book, bool foreign, Transfer (*transfer)())
{
    const Table& table = book.header;
    return {.table = table,
            .key = {Zapoc1::doklad, Zapoc1::datum, Zapoc1::pv, Zapoc1::ico, Zapoc1::variabil, Zapoc1::kcs},
            .carriesJournal = true,
            .requiresJournal = true,
            .postsInMonthOfDate = true,
            .store =
                [&book, &table, foreign, transfer](Company& company, Package& package, const Progress& progress) {
                    for (Record& header : package[table])
                        completeSetOff(company, foreign ? header : header.set(field::castka, header[field::kcs]),
                                       foreign);
                    storedAs(book, transfer)(company, package, progress);
                },
            .refusals = checkedAs(book)};
}

} // namespace

Transfer setOffs()
{
    Transfer described = setOffsOf(kolt::setOffs(), false, setOffs);
    described.prihr_code = 14;
    return described;
}

/// The foreign register has no options of its own: the incoming set-offs are added to those there are.
Transfer foreignSetOffs()
{
    return setOffsOf(kolt::foreignSetOffs(), true, foreignSetOffs);
}

namespace {

/// An incoming order is held to what the order's card lets a user enter.
QStringList orderRefusals(Company& company, const Record& order)
{
    return textsOf(paymentOrderRefusals(company.db, order));
}

/// Saves each incoming order as its card does; orders have no key of their own, so a refused one is named by its
/// place in the package.
void storeOrders(Company& company, Package& package, const Progress& progress)
{
    storeEach(
        {}, package[Banprik::table()], progress, [&](const Record& order) { return orderRefusals(company, order); },
        [&](Record& order) { writePaymentOrder(company, order, SavedBy::run()); });
}

} // namespace

Transfer paymentOrders()
{
    return {.table = Banprik::table(),
            .prihr_code = 77,
            .present = PresentRecords::Ask,
            .store = storeOrders,
            .refusals = [](Company& company, const Package&, const Record& order, const Records&) {
                return orderRefusals(company, order);
            }};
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
            .store = storedAs(kolt::cashBook(), cashBook),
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
            .store = storedAs(kolt::foreignCashBook(), foreignCashBook),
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
            .store = storedAs(kolt::bankStatements(), bankStatements),
            .refusals = checkedAs(kolt::bankStatements()),
            .imp5_end = keeping(bankBalances())};
}

/// Entries come without a register code and are added to the present ones; their pairing pays nothing.
Transfer foreignBankStatements()
{
    return {.table = Banka_z::table(),
            .carriesJournal = true,
            .postsInMonthOfDate = true,
            .store = storedAs(kolt::foreignBankStatements(), foreignBankStatements),
            .refusals = checkedAs(kolt::foreignBankStatements()),
            .named = {Banka_z::doklad, Banka_z::zaplaceno, Banka_z::pv, Banka_z::castka, Banka_z::mena}};
}

Transfer generalDocuments()
{
    return {.table = Uct5::table(),
            .prihr_code = 3,
            .key = {Uct5::doklad},
            .rows = {Uct5r::table()},
            .dropsArchived = true,
            .carriesJournal = true,
            .store = storedAs(kolt::generalDocuments(), generalDocuments),
            .refusals = checkedAs(kolt::generalDocuments())};
}

} // namespace kolt::transfers
