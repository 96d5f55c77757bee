/*
 * Carries payment orders through a send: selects them, tests their payees in the register of VAT
 * payers, drops those the user excludes and marks the rest paid. The steps are joined by what is
 * stored in the orders: checkPayees writes the states that ordersToSend later reads, so the test
 * has to come first. The date of payment serves as the mark of a sent order, and an empty one
 * keeps it open for sending. The remaining functions write, clear and delete orders, with the
 * user's right checked before a single order is written or deleted, and the locks taken before a
 * group is cleared or deleted.
 */
#include "books/payments/order_sending.h"

#include "base/bank_account.h"
#include "books/fields.h"
#include "books/partners/partner_checks.h"
#include "books/payments/order_checks.h"
#include "books/vat/vat_document_type.h"
#include "company/codes.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "company/rights.h"
#include "schema/bank.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "store/locks.h"

namespace kolt {

namespace {

// These texts are compared with the source stored in each order, so a changed letter here would
// make the orders of that source pass untested.
const QString receivedInvoices = "Přijaté faktury";
const QString receivedAdvances = "Přijaté zálohové faktury";

/// The register's answer, in the numbers that orders store.
struct PayeeStates {
    int tst_stav = 0;
    Date tst_date;
    int tbu_stav = 0;
    Date tbu_date;
    /// A payee without a VAT number is no payer the register could name, so the send does not count him.
    bool counted = true;
};

// The day of publication counts and the day of withdrawal does not: published on 1 March and
// withdrawn on 10 March, an account is good from 1 to 9 March. An empty withdrawal date means that
// it still stands, and a null account is not published.
bool isPublishedOn(const PublishedAccount* account, Date day)
{
    return account && account->published <= day && (account->withdrawn == Date() || account->withdrawn > day);
}

} // namespace

Filter sendSelection(const SendChoice& choice, const Filter& listed)
{
    // The list's own filter is joined in, so an order that the user has filtered out of view is
    // not selected.
    Filter selection = Filter(Banprik::zaplatit) && Banprik::zaplaceno == Date() && listed;
    if (choice.onlyThisAccount)
        selection = selection && Banprik::muj_uct == choice.uct;
    return selection;
}

std::optional<OwnAccount> ownAccountOf(Company& company, const QString& code, bool handOff)
{
    const auto account = company.db.first(Banucty::uct == code);
    if (!account)
        return std::nullopt;
    const QString number = (*account)[Banucty::ucet];
    OwnAccount own{.code = code,
                   .ucet = number,
                   .iban = (*account)[Banucty::iban],
                   .bic = (*account)[Banucty::bic],
                   .mena = (*account)[Banucty::mena],
                   .homeformat = (*account)[Banucty::homeformat]};
    // "2501129872/2010" splits into number "2501129872" and bank "2010". Without a slash the whole
    // text is the number and the bank stays empty, so the name below falls back to the account's
    // own.
    const qsizetype slash = number.indexOf('/');
    own.number = (slash < 0 ? number : number.left(slash)).left(35).trimmed();
    own.bank = slash < 0 ? QString() : number.mid(slash + 1, 4).trimmed();
    static const std::map<QString, QString> banks{{"0100", "Komerční banka"},
                                                  {"0800", "Česká spořitelna"},
                                                  {"0600", "GE Money Bank"},
                                                  {"3400", "Union banka"},
                                                  {"0300", "Československá obchodní banka"}};
    if (const auto known = banks.find(own.bank); known != banks.end())
        own.bankName = known->second;
    else if (handOff && own.bank == "0400")
        own.bankName = "Živnostenská banka";
    else
        own.bankName = (*account)[Banucty::nazev];
    return own;
}

// States 1 and 3, reliable and exempt, are the ones that raise no concern; 0 stands for a payer
// that the register did not confirm.
bool countsUnreliable(int tst_stav)
{
    return tst_stav == 2 || tst_stav == 0 || tst_stav == 9;
}

bool countsUnpublished(int tbu_stav)
{
    return tbu_stav == 2 || tbu_stav == 0 || tbu_stav == 9;
}

namespace {

/// The received invoice or advance invoice that the order pays, found by the supplier and the variable symbol.
std::optional<Record> sourceDocument(Company& company, const Record& order)
{
    // The variable symbol alone may repeat among suppliers, so the supplier's number is part of
    // the key. Any source but the received invoices is looked up among the advances, which holds
    // because checkPayees lets only these two through.
    const Filter key = field::variabil == order[Banprik::var_sym];
    if (order[Banprik::zdroj] == receivedInvoices)
        return company.db.first(Zav1::icodod == order[Banprik::ico] && key);
    return company.db.first(Zav3::icodod == order[Banprik::ico] && key);
}

/// Whether the order is left out of the test: self-assessed VAT, a document without VAT, or a credit note.
bool isExempt(const Record& order, const std::optional<Record>& document)
{
    // An order whose document is not found is still tested, as nothing shows that it is exempt.
    if (!document)
        return false;
    const VatDocumentType type = vatTypeOf(*document);
    if (order[Banprik::zdroj] == receivedAdvances)
        return type == VatDocumentType::nonPayer();
    // The sum decides, not either amount: 100 and -300 give -200 and exempt the order, while a sum
    // of zero does not.
    return (*document)[Zav1::dph] || type.isOutsideVat() || (*document)[Zav1::dan5] + (*document)[Zav1::dan22] < 0;
}

/// What the register says of one order's payee, beside what the order holds.
PayeeStates testPayee(Company& company, const Record& order, Date due, int& asked)
{
    // The stored states are the starting point, so that a failed query can return the reliability
    // and its date unchanged.
    PayeeStates states{order[Banprik::tst_stav], order[Banprik::tst_date], order[Banprik::tbu_stav],
                       order[Banprik::tbu_date]};
    const QString ico = order[Banprik::ico];
    const QString dic = ico.isEmpty() ? QString() : company.db.value(Cisico::dic, Cisico::ico == ico).text();
    // The states go back as 0 with empty dates, and checkPayees stores them, which wipes what an
    // earlier test left in the order.
    if (dic.trimmed().isEmpty())
        return {.counted = false};
    const std::optional<Record> document = sourceDocument(company, order);
    const bool exempt = isExempt(order, document);
    const Decimal kcs = document ? (*document)[field::kcs] : Decimal();
    // With the limit switched on, only an amount above it has its account tested; one equal to it
    // does not. A missing document counts as zero.
    const bool accountTested = !company[lvrkLimit700000] || kcs > company[nVrkLimit700000];
    // Exempt orders leave before the query, so they cost no network call and do not enter the
    // number asked about.
    if (exempt)
        return {.tst_stav = 3, .tbu_stav = 3};
    if (!accountTested)
        states.tbu_stav = 3, states.tbu_date = {};

    // Counted before the call, so a query that fails is included.
    ++asked;
    VatPayer payer;
    try {
        payer = askVatPayer(company, dic);
    } catch (const Error&) {
        // A failed query says nothing of the payer: only the account is marked as not tested.
        states.tbu_stav = 9;
        states.tbu_date = company.now().date();
        return states;
    }
    switch (payer.reliability) {
    case PayerReliability::Reliable:
        states.tst_stav = 1;
        break;
    case PayerReliability::Unreliable:
        states.tst_stav = 2;
        break;
    default:
        states.tst_stav = 0;
        break; // not a registered payer: the VAT number is wrong
    }
    states.tst_date = payer.unreliableSince;
    if (accountTested) {
        const QString iban = payeeIbanOf(order);
        const PublishedAccount* account = iban.isEmpty() ? nullptr : payer.findAccount(iban);
        // The account is judged on the due date passed in, not on today: one that is published
        // only after it gets 2. An IBAN that is not valid gets 0, whatever the register holds.
        states.tbu_stav = !isValidIban(iban) ? 0 : isPublishedOn(account, due) ? 1 : 2;
        // The date is kept even for state 2, when the account is known but not published on the
        // due date.
        states.tbu_date = account ? account->published : Date();
    }
    return states;
}

bool isUnreliable(const Record& order)
{
    // Narrower than countsUnreliable: state 0 is counted among the problems, yet does not leave an
    // order out here.
    return order[Banprik::tst_stav] == 2;
}

bool isUnpublished(const Record& order)
{
    // Not published is state 2 as well as a wrong account; an account that cannot be named was not tested.
    const int state = order[Banprik::tbu_stav];
    // State 9, a failed query, does not leave an order out, nor does a payer whose own state is 0.
    return (state == 0 || state == 2) && !payeeIbanOf(order).isEmpty() && order[Banprik::tst_stav] != 0;
}

} // namespace

PayeeCounts checkPayees(Company& company, const Ids& orders, Date due)
{
    PayeeCounts counts;
    for (const Record& order :
         company.db.select(Query(Banprik::table()).where(oneOfIds(idColumn, orders)).orderBy(idColumn))) {
        // The symbol is tested before the source is looked at, so orders from elsewhere are held
        // to it too.
        const bool validSymbol = Dej_Test_VS(order[Banprik::var_sym]);
        if (!validSymbol)
            ++counts.invalidSymbols, ++counts.problems;
        const QString zdroj = order[Banprik::zdroj];
        if (zdroj != receivedInvoices && zdroj != receivedAdvances)
            continue;
        const PayeeStates states = testPayee(company, order, due, counts.tested);
        Record tested = order;
        tested.set(Banprik::tst_stav, states.tst_stav)
            .set(Banprik::tst_date, states.tst_date)
            .set(Banprik::tbu_stav, states.tbu_stav)
            .set(Banprik::tbu_date, states.tbu_date);
        // An order whose states came out the same is not written again.
        if (!(tested == order))
            company.db.update(order, tested);
        // The states of exempt and uncounted payees are stored above but stay out of the totals.
        if (states.tst_stav == 3 || !states.counted)
            continue;
        const bool unreliable = countsUnreliable(states.tst_stav);
        const bool unpublished = countsUnpublished(states.tbu_stav);
        counts.unreliable += unreliable;
        counts.unpublished += unpublished;
        // An invalid symbol has already counted the order as a problem. One with a bad symbol and
        // an unreliable payer adds 1 to each of those two counts, but only 1 to the problems.
        if ((unreliable || unpublished) && validSymbol)
            ++counts.problems;
    }
    return counts;
}

Ids ordersToSend(Company& company, const Ids& orders, Exclusion exclusion)
{
    Ids kept;
    if (exclusion == Exclusion::Stop)
        return kept;
    // Read again under the send's locks: an order that another workstation sent meanwhile, or took back, is not sent
    // again.
    const Filter stillToSend = Banprik::zaplaceno == Date() && Filter(Banprik::zaplatit);
    for (const Record& order : company.db.select(
             Query(Banprik::table()).where(oneOfIds(idColumn, orders) && stillToSend).orderBy(idColumn))) {
        // The account number is required even where the order has an IBAN.
        if (order[Banprik::ucet].trimmed().isEmpty())
            continue;
        // The register's states can hold back only orders from received invoices; the rest are
        // judged by their symbol at most.
        const bool fromInvoice = order[Banprik::zdroj] == receivedInvoices;
        bool keep = true;
        switch (exclusion) {
        case Exclusion::AllProblems:
            keep = (!fromInvoice || (!isUnreliable(order) && !isUnpublished(order))) &&
                   Dej_Test_VS(order[Banprik::var_sym]);
            break;
        case Exclusion::Unreliable:
            keep = !fromInvoice || !isUnreliable(order);
            break;
        case Exclusion::Unpublished:
            keep = !fromInvoice || !isUnpublished(order);
            break;
        default:
            break;
        }
        if (keep)
            kept.push_back(order.id());
    }
    return kept;
}

void lockOrders(Locks& locks, Database& db, const Ids& orders)
{
    lockOrders(locks, db, Banprik::table(), orders);
}

void lockOrders(Locks& locks, Database& db, const Table& table, const Ids& orders)
{
    // Within a transaction, many locks cost a server few round trips.
    Transaction transaction(db);
    // The function names an order for the lock's message, such as the table's caption followed by
    // ": Alfa s.r.o., VS 7001". For an order that no longer exists the caption stands alone.
    locks.records(table, orders, [&](Id id) {
        const auto order = db.find(table, id);
        return table.caption() +
               (order ? QString(": %1, VS %2").arg((*order)[Banprik::firma].trimmed(), (*order)[Banprik::var_sym])
                      : QString());
    });
    transaction.commit();
}

// Orders that already have a date are passed over, so they keep their first day of payment and are
// missing from the returned number.
int markOrdersPaid(Company& company, const Ids& orders, Date day)
{
    return company.db.update(
        Query(Banprik::table()).where(oneOfIds(idColumn, orders)).where(Banprik::zaplaceno == Date()),
        {{Banprik::zaplaceno, day}});
}

void requireRightToChangeOrders(const Company& company, const SavedBy& by)
{
    // Without a user there is no level to compare, and the call passes.
    if (by.user() && company.oUPrava.levelIn(by.user()->area) < level::edit)
        throw Refusal(noRightToChangeOrders, rightsTitle);
}

void writePaymentOrder(Company& company, Record& order, const SavedBy& by)
{
    requireRightToChangeOrders(company, by);
    Transaction transaction(company.db);
    // The order's own table and id decide between change and insertion, so an id that is no longer
    // stored leads to a new row.
    if (const std::optional<Record> stored = company.db.find(order.table(), order.id()))
        company.db.update(*stored, order);
    else
        company.db.insert(order);
    transaction.commit();
}

void deletePaymentOrder(Company& company, const Table& table, Id order, const SavedBy& by)
{
    requireRightToChangeOrders(company, by);
    company.db.remove(table, order);
}

int clearOrders(Company& company, Locks& locks, const Table& table, const Ids& orders, OrderClearing clearing)
{
    lockOrders(locks, company.db, table, orders);
    // The columns are those of Banprik whichever table is given, so the table of orders abroad has
    // to share their names.
    const Assignment cleared = clearing == OrderClearing::PaymentDate ? Assignment{Banprik::zaplaceno, Date()}
                                                                      : Assignment{Banprik::zaplatit, false};
    return company.db.update(Query(table).where(oneOfIds(idColumn, orders)), {cleared});
}

int deletePaidOrders(Company& company, Locks& locks, const Table& table, const Ids& orders)
{
    // The locks go into the caller's object and outlast this call; a refusal here leaves every
    // order undeleted.
    lockOrders(locks, company.db, table, orders);
    // Read again under the locks: one that was paid is deleted only if it still is.
    return company.db.remove(Query(table).where(oneOfIds(idColumn, orders) && Banprik::zaplaceno != Date()));
}

} // namespace kolt
