/*
 * Documents that are to be paid, or refunded because they were overpaid or are credit notes,
 * become rows of payment orders here. An OrderSource describes one kind of document: its table,
 * the table of its orders and how the amount is figured; the filters that offer documents are
 * built from it. writePaymentOrders() locks a document, reads it again, marks it as sent and
 * inserts its order, so that two workstations do not order the same payment. Recurring documents
 * are not held back by the sent mark; renewRecurringDocuments() clears it and moves their due date
 * on.
 */
#include "books/payments/payment_orders.h"

#include "base/bank_account.h"
#include "books/debt/instalments.h"
#include "books/fields.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/receivables.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "store/locks.h"

#include <map>
#include <optional>

namespace kolt {

namespace {

// These columns are declared by name because one object serves several tables: `uhradit`, for
// instance, is set on whichever table the source names.
const Column<Decimal> uhradcast{"uhradcast"};
const Column<Decimal> uhradkcs{"uhradkcs"};
const Column<Decimal> pozasc{"pozasc"};
const Column<QString> evidcis{"evidcis"};
const Column<QString> perioda{"perioda"};
const Column<int> zaplsplat{"zaplsplat"};
const Column<bool> uhradit{"uhradit"};
const Column<bool> zapoc{"zapoc"};
const Column<QString> icodod{"icodod"};
const Column<QString> nazdod{"nazdod"};
const Column<QString> kdo{"kdo"};
const Column<QString> firma{"firma"};

// clang-format off
std::vector<OrderSource> makeSources()
{
    using enum OrderAmount;
    const Table& home = Banprik::table();
    const Table& abroad = Banpri_z::table();
    std::vector<OrderSource> sources;
    // The last flag is derived from the table of orders, so a source cannot write to the orders of
    // abroad without being marked for it.
    const auto received = [&](QString module, QString caption, const Table& documents, const Table& orders,
                              QString zdroj, OrderAmount amount) {
        sources.push_back({std::move(module), std::move(caption), documents, orders, std::move(zdroj), amount,
                           uhradcast, field::doklad, icodod, nazdod, "Dodavatel", true, &orders == &abroad});
    };
    // `toPay` has to agree with `amount`: amounts in the document's currency are kept in
    // `uhradcast`, those in the accounting currency in `uhradkcs`. The sources below keep to this
    // pairing, and orderCurrency() draws the same line.
    const auto refunded = [&](QString module, QString caption, const Table& documents, const Table& orders,
                              QString zdroj, OrderAmount amount, const Column<Decimal>& toPay) {
        sources.push_back({std::move(module), std::move(caption), documents, orders, std::move(zdroj), amount, toPay,
                           field::doklad, field::icoodb, field::nazodb, "Odběratel", true, &orders == &abroad, true});
    };
    received("zav1_uhr", "Příprava příkazu k úhradě přijatých faktur", Zav1::table(), home, "Přijaté faktury",
             LessRetention);
    received("zav3_uhr", "Příprava příkazu k úhradě přijatých zálohových faktur", Zav3::table(), home,
             "Přijaté zálohové faktury", Remainder);
    refunded("poh1_uhr", "Příprava příkazu k opravných dokladů k vydaným fakturám", Poh1::table(), home,
             "Vydané faktury", Overpaid, uhradcast);
    // At home an overpaid advance invoice is refunded in the accounting currency; its counterpart
    // for abroad, from the same table, uses the document's own.
    refunded("poh3_uhr", "Příprava příkazu k úhradě opravných dokladů k vydaným zálohovým fakturám", Poh3::table(),
             home, "Vydané zálohové faktury", OverpaidInCrowns, uhradkcs);
    received("zav1_uhz", "Příprava příkazu k úhradě přijatých faktur do zahraničí", Zav1::table(), abroad,
             "Přijaté faktury ze zahraníčí", LessRetention);
    received("zav3_uhz", "Příprava příkazu k úhradě přijatých zálohových faktur do zahraničí", Zav3::table(), abroad,
             "Přijaté zál. faktury ze zahr.", Remainder);
    refunded("poh1_uhz", "Příprava příkazu k úhradě opravných dokladů k vydaným fakturám do zahraničí", Poh1::table(),
             abroad, "Vydané faktury do zahraniční", Overpaid, uhradcast);
    refunded("poh3_uhz", "Příprava příkazu k úhradě opravných dokladů k vydaným zálohovým fakturám do zahraničí",
             Poh3::table(), abroad, "Vydané záloh. faktury do zahr.", Overpaid, uhradcast);
    // The remaining sources are written out because their partner and number columns differ from
    // those of the invoices. Their amounts are in the accounting currency throughout.
    sources.push_back({"poh2_uhr", "Příprava příkazu k úhradě opravných dokladů k ostatním pohledávkám",
                       Poh2::table(), home, "Ostatní pohledávky", OverpaidInCrowns, uhradkcs, field::doklad, field::ico,
                       kdo, "Dlužník", false, false, true, false, true});
    sources.push_back({"poh4_uhr", "Příprava příkazu k úhradě opravných dokladů k opakujícím se platbám",
                       Poh4::table(), home, "Opakující se pohledávky", RefundInstalment, uhradkcs, evidcis,
                       field::ico, firma, "Nájemce/dlužník", false, false, true, true, true});
    sources.push_back({"zav2_uhr", "Příprava příkazu k úhradě ostatních závazků", Zav2::table(), home,
                       "Ostatní závazky", RemainderInCrowns, uhradkcs, field::doklad, field::ico, kdo, "Věřitel",
                       false, false, false, false, true});
    sources.push_back({"zav4_uhr", "Příprava příkazu k úhradě opakujících se plateb", Zav4::table(), home,
                       "Opakující se závazky", Instalment, uhradkcs, evidcis, field::ico, firma,
                       "Pronajímatel/věřitel", false, false, false, true, true});
    // The orders for customs go to the home table and are made out to the customs office, not to
    // the supplier.
    sources.push_back({"zavj_uhz", "Příprava příkazu k úhradě JCD", ZavJcd::table(), home, "Evidence JCD",
                       RemainderInCrowns, uhradkcs, field::doklad, Column<QString>{"icocel"},
                       Column<QString>{"nazcel"}, "Celnice", false, false, false, false, true});
    return sources;
}
// clang-format on

bool isTable(const OrderSource& source, const Table& table)
{
    // Tables are told apart by address, which works because a source keeps a reference to the
    // table and not a copy.
    return &source.documents == &table;
}

/// The documents of home, or those of abroad, by the IBAN and the currency.
Filter sideOf(Company& company, const OrderSource& source)
{
    if (!source.hasCurrency())
        return {};
    // A blank IBAN counts as Czech, and so does one in small letters, since "cz" is raised to "CZ"
    // before the comparison.
    const Filter czechIban = field::iban == "" || upperOf(leftOf(field::iban, 2)) == "CZ";
    // The setting lets the IBAN decide alone. Without it the currency must be the accounting one
    // or blank as well, so a document in another currency with a Czech IBAN goes abroad.
    const Filter homeCurrency =
        company[lVrkPrikPodleIBAN] ? Filter() : Filter(field::mena == company[UcetniMena] || field::mena == "");
    const Filter home = czechIban && homeCurrency;
    // Abroad is the negation of home and not a test of its own, so a change to the home rule moves
    // documents from one side to the other.
    return source.isForeign() ? !home : home;
}

/// The payment forms that go into payment orders.
Filter flaggedPaymentForm(Company& company, const OrderSource& source)
{
    if (!source.flaggedForm)
        return {};
    // The flagged forms are read from the code list anew whenever the filter is built, so a
    // changed flag counts from the next call.
    QStringList forms;
    for (const Record& form : company.db.select(Query(Cisuhr::doprikazu)))
        forms.append(form[Cisuhr::foruhr]);
    return oneOfTexts(field::foruhr, forms);
}

Filter notCancelled(const OrderSource& source)
{
    // The test is left out for a table without `zrusena`, as a query cannot name a column that is
    // not there.
    return source.documents.has(field::zrusena) ? !Filter(field::zrusena) : Filter();
}

Filter notSent(const OrderSource& source)
{
    // A recurring document is paid again period after period, so having been sent once does not
    // take it out of the selection.
    return source.recurring ? Filter() : !Filter(field::odeslano);
}

/// A credit note not yet settled, or a document overpaid by more than the tolerance.
Filter refundTest(Company& company, const OrderSource& source)
{
    // With a tolerance of 5, a document of 1000 paid by 1004 differs by -4 and is left alone,
    // while one paid by 1006 differs by -6 and is to be refunded.
    const Decimal tolerance = source.isForeign() ? company[nVrkZaplDo_z] : company[nVrkZaplDo];
    if (isTable(source, Poh4::table()))
        return field::splatka < 0;
    // A set-off mark in `zapoc` keeps out an overpaid document, but not an unsettled credit note,
    // which the first half lets in.
    if (isTable(source, Poh2::table()))
        return (field::kcs < 0 && !Filter(field::zaplaceno)) ||
               (field::kcs - field::zaplkcs < -tolerance && !Filter(zapoc));
    if (isTable(source, Poh1::table()))
        return (field::castka < 0 && !Filter(field::zaplaceno)) || field::zbyvac < -tolerance;
    return (field::castka < 0 && !Filter(field::zaplaceno)) || field::castka - field::zaplcastka < -tolerance;
}

Filter statusOf(Company& company, const OrderSource& source)
{
    Filter status = notSent(source) && notCancelled(source) && sideOf(company, source);
    // Refunds leave the paid flag to refundTest(), which applies it to credit notes and not to
    // overpayments. The plain test below would drop an overpaid document that is flagged as paid.
    if (source.refund)
        return status && refundTest(company, source);
    return status && !Filter(field::zaplaceno);
}

Filter remainderTest(const OrderSource& source)
{
    // The rest must exceed the retention: 1000 with 900 paid and 100 retained leaves 100, which is
    // not more than 100, so nothing is offered. amountToPay() gives zero for the same document.
    if (isTable(source, Zav1::table()))
        return field::castka >= 0 && field::castka - field::zaplcastka > pozasc;
    if (isTable(source, Zav3::table()))
        return field::castka - field::zaplcastka > 0;
    return {};
}

Filter setOffRule(Company& company, const OrderSource& source)
{
    // Set-off invoices are held back where the setting asks for it; the other kinds of document
    // are not touched by the rule.
    const bool invoices = isTable(source, Zav1::table()) || isTable(source, Poh1::table());
    return invoices && company[lVrkZapNeDoUhr] ? !Filter(zapoc) : Filter();
}

QString documentName(const OrderSource& source, const Record& document)
{
    return document[source.number].trimmed();
}

} // namespace

const std::vector<OrderSource>& orderSources()
{
    // Built once and kept for the whole run, so the pointers that orderSourceOf() returns stay
    // valid.
    static const std::vector<OrderSource> sources = makeSources();
    return sources;
}

const OrderSource* orderSourceOf(const QString& module)
{
    for (const OrderSource& source : orderSources())
        if (source.module.compare(module, Qt::CaseInsensitive) == 0)
            return &source;
    return nullptr;
}

Filter orderCandidates(Company& company, const OrderSource& source)
{
    return statusOf(company, source) && remainderTest(source) && setOffRule(company, source) &&
           flaggedPaymentForm(company, source);
}

Filter markedForOrder(Company& company, const OrderSource& source)
{
    // The remainder and set-off tests are missing on purpose of the mark: a document that carries
    // it stays in even where orderCandidates() would not offer it.
    return Filter(uhradit) && statusOf(company, source) && flaggedPaymentForm(company, source);
}

Decimal amountToPay(const OrderSource& source, const Record& document)
{
    const Record& d = document;
    switch (source.amount) {
    case OrderAmount::LessRetention: {
        const Decimal left = d[field::castka] - d[field::zaplcastka];
        const Decimal retention = valueOr(d, pozasc);
        // The retention taken off cannot exceed what is left, so the result does not change sign.
        // Of 1000 with 200 paid and 100 retained, 800 is left and 700 is to be paid; with 950
        // paid, 50 is left, 50 is taken and the result is 0. A credit note has negative amounts,
        // hence the larger of the two there.
        const Decimal taken = d[field::castka] >= 0 ? std::min(left, retention) : std::max(left, retention);
        return left - taken;
    }
    case OrderAmount::Remainder:
        return d[field::castka] - d[field::zaplcastka];
    case OrderAmount::RemainderInCrowns:
        return d[field::kcs] - d[field::zaplkcs];
    case OrderAmount::Overpaid:
        // The operands are turned round so that a refund comes out positive: 1000 paid by 1200
        // gives 200, and an unpaid credit note of -500 gives 500.
        return d[field::zaplcastka] - d[field::castka];
    case OrderAmount::OverpaidInCrowns:
        return d[field::zaplkcs] - d[field::kcs];
    case OrderAmount::Instalment:
        return d[field::splatkauhr];
    case OrderAmount::RefundInstalment:
        // The instalment to be refunded is stored as a negative amount, and an order carries a
        // positive one: -300 becomes 300.
        return -d[field::splatkauhr];
    }
    return {};
}

QString orderCurrency(const Company& company, const OrderSource& source, const Record& document)
{
    using enum OrderAmount;
    // An amount figured from the accounting columns has to be ordered in that currency, even if
    // the document names another. This list must hold the same kinds of amount that are kept in
    // `uhradkcs`.
    const bool inCrowns = source.amount == RemainderInCrowns || source.amount == OverpaidInCrowns ||
                          source.amount == Instalment || source.amount == RefundInstalment ||
                          !document.has(field::mena);
    const QString currency = inCrowns ? QString() : document[field::mena].trimmed();
    return currency.isEmpty() ? company[UcetniMena] : currency;
}

std::pair<QString, QString> splitAccount(const QString& account)
{
    // "123456/1234" gives "123456" and "1234". Without a slash the whole text is the number and
    // the bank stays empty. The number is cut to 35 characters and the bank to the 4 that follow
    // the slash.
    const qsizetype slash = account.indexOf('/');
    if (slash < 0)
        return {account.left(35).trimmed(), QString()};
    return {account.left(slash).left(35).trimmed(), account.mid(slash + 1, 4).trimmed()};
}

Payee payeeOf(Company& company, const OrderSource& source, const Record& document)
{
    Payee payee{.firma = document[source.partner].trimmed()};
    QString account = valueOr(document, field::ucet);
    payee.iban = valueOr(document, field::iban);
    payee.bic = valueOr(document, field::bic);
    // The partner's record steps in only when the document has neither an account nor an IBAN.
    // Account, IBAN and BIC are then replaced together, so that details of two different accounts
    // are not mixed.
    if (account.isEmpty() && payee.iban.isEmpty()) {
        const QString ico = document[source.ico];
        // A blank number is not looked up, since it could find a partner whose own number is
        // blank.
        if (const auto partner = ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico)) {
            account = (*partner)[Cisico::ucet];
            payee.iban = (*partner)[Cisico::iban];
            payee.bic = (*partner)[Cisico::bic];
            if (payee.firma.isEmpty())
                payee.firma = (*partner)[Cisico::nazev];
        }
    }
    // The unsplit text is kept beside its parts because requirePayeeAccount() checks the account
    // as it was entered, before anything is cut off.
    payee.account = account;
    std::tie(payee.ucet, payee.bank) = splitAccount(account);
    return payee;
}

namespace {

/// Refuses a document that an order cannot pay, by its name.
void requirePayeeAccount(const OrderSource& source, const Record& document, const Payee& payee)
{
    // Abroad an IBAN will do in place of an account number; at home the number itself is needed,
    // even if an IBAN is given.
    const bool hasAccount = source.isForeign() ? !payee.ucet.isEmpty() || !payee.iban.isEmpty() : !payee.ucet.isEmpty();
    if (!hasAccount)
        throw Refusal(QString("Doklad %1 nemá uveden bankovní účet příjemce. Příkaz k úhradě nelze vytvořit.")
                          .arg(documentName(source, document)),
                      source.caption);
    // An order at home pays a Czech account as the bank's file carries it; splitting a wrong one would cut it.
    if (const bool domestic = !payee.bank.trimmed().isEmpty() || payee.iban.trimmed().isEmpty();
        source.isForeign() || !domestic)
        return;
    // This is reached by home orders with a bank code, or without an IBAN. An account without a
    // bank code whose payee has an IBAN has already left above.
    if (const std::optional<QString> fault = bankAccountFault(payee.account))
        throw Refusal(
            QString("Doklad %1: %2 Příkaz k úhradě nelze vytvořit.").arg(documentName(source, document), *fault),
            source.caption);
}

/// The own accounts that pay, read once for a run.
class OwnAccounts {
public:
    explicit OwnAccounts(Company& company)
    {
        // Sorting by `uct` settles which account is the first of a currency, so repeated runs
        // choose the same one.
        for (Record& account : company.db.select(Query(Banucty::table()).orderBy(Banucty::uct)))
            m_accounts.push_back(std::move(account));
    }

    /// The one that the document names, else the first of the order's currency.
    const Record* of(const Record& document, const QString& currency) const
    {
        const QString code = valueOr(document, field::uct).trimmed();
        // The whole list is searched for the named account before the currency is considered, so
        // that account wins even if it is kept in another currency. A blank code is not matched
        // with an account that has a blank one.
        for (const Record& account : m_accounts)
            if (!code.isEmpty() && account[Banucty::uct] == code)
                return &account;
        for (const Record& account : m_accounts)
            if (account[Banucty::mena] == currency)
                return &account;
        return nullptr;
    }

private:
    // Filled by the constructor and left unchanged, so the pointers that of() returns hold as long
    // as this object lives.
    Records m_accounts;
};

Record orderOf(Company& company, const OrderSource& source, const Record& document, const Decimal& amount,
               const Payee& payee, const OwnAccounts& accounts)
{
    const QString currency = orderCurrency(company, source, document);
    // The columns of Banprik serve both tables of orders; which of them the record belongs to is
    // settled here by the source. The id is left for the caller to set.
    Record order(source.orders);
    order.set(Banprik::typ, "P")
        .set(Banprik::firma, payee.firma)
        .set(Banprik::ico, document[source.ico])
        .set(Banprik::ucet, payee.ucet)
        .set(Banprik::bank, payee.bank)
        .set(Banprik::iban, payee.iban)
        .set(Banprik::bic, payee.bic)
        .set(Banprik::castka, amount)
        .set(Banprik::mena, currency)
        .set(Banprik::var_sym, document[field::variabil])
        .set(Banprik::kon_sym, document[field::konstsym])
        .set(Banprik::zapldne, document[field::splatnost])
        .set(Banprik::zaplatit, true)
        .set(Banprik::zdroj, source.zdroj)
        .set(Banprik::doklad, document[source.number])
        .set(Banprik::uzivatel, company.cUzivatel())
        .set(Banprik::uzivdat, company.workingDate());
    // Where neither the document's code nor the currency finds an own account, the payer's fields
    // stay unset and the order is written all the same.
    if (const Record* own = accounts.of(document, currency)) {
        const auto [number, bank] = splitAccount((*own)[Banucty::ucet]);
        order.set(Banprik::muj_uct, (*own)[Banucty::uct]).set(Banprik::muj_ucet, number).set(Banprik::muj_bank, bank);
    }
    return order;
}

void lockDocuments(Database& db, const OrderSource& source, Locks& locks, Ids ids)
{
    // The callback supplies the name for the message about a document held elsewhere. One that can
    // no longer be found is named by its table's caption alone.
    locks.records(source.documents, std::move(ids), [&](Id id) {
        const auto document = db.find(source.documents, id);
        return source.documents.caption() + (document ? " " + documentName(source, *document) : QString());
    });
}

Refusal goneMeanwhile(Database& db, const OrderSource& source, Id id)
{
    const auto changed = db.find(source.documents, id);
    // One that is gone has no number left to name it by.
    return Refusal(QString("Doklad%1 byl mezitím uhrazen, vymazán nebo zahrnut do jiného příkazu k úhradě.")
                       .arg(changed ? ' ' + documentName(source, *changed) : QString()),
                   source.caption);
}

/// Takes the document's lock, unless the locks hold it, naming the document when another workstation does.
void lockDocument(Database& db, const OrderSource& source, Locks& locks, Id id)
{
    lockDocuments(db, source, locks, {id});
}

/// The file waits until each marked document that is still to be paid names the payee's account, or is left out.
void requirePayeeAccounts(Company& company, const OrderSource& source, const std::vector<MarkedDocument>& marked)
{
    Ids ids;
    for (const MarkedDocument& each : marked)
        ids.push_back(each.id);
    // The status filter passes over documents that were paid or sent since they were marked;
    // writeSentMark() refuses those one by one later. A missing account found here throws instead
    // and ends the run before an order is written.
    for (const Record& document :
         company.db.select(Query(source.documents).where(oneOfIds(idColumn, ids) && statusOf(company, source))))
        requirePayeeAccount(source, document, payeeOf(company, source, document));
}

/// A document as its order's file names it: by the number that the window showed.
Record namedAs(const OrderSource& source, const MarkedDocument& marked)
{
    // Nothing is read from the database: the record holds an id and a number, enough to name the
    // document even if it has since been deleted.
    Record named(source.documents);
    named.set(idColumn, marked.id).set(source.number, marked.number);
    return named;
}

Record namedAs(const OrderSource& source, Database& db, Id id)
{
    // A document to be unmarked comes as a bare id, so its number has to be read. If it is gone,
    // the record carries the id and an empty number.
    if (auto document = db.find(source.documents, id))
        return std::move(*document);
    return namedAs(source, MarkedDocument{.id = id});
}

} // namespace

Records lockForOrder(Company& company, const OrderSource& source, Locks& locks, const Ids& documents,
                     bool candidatesOnly)
{
    Database& db = company.db;
    // The locks are taken within a transaction: a server looks at every lock that the session holds whenever a
    // transaction ends, and each statement outside one is one.
    Transaction transaction(db);
    {
        // All or none: where one is refused, those taken before it are let go again.
        Locks trial(&locks);
        lockDocuments(db, source, trial, documents);
        // The caller's locks are filled while the trial still holds the same records, so no other
        // workstation can get in between. A refusal in the trial leaves the caller's locks as they
        // were.
        lockDocuments(db, source, locks, documents);
    }
    const Filter fresh = oneOfIds(idColumn, documents);
    // The reading follows the locking, so the values returned can no longer be changed by another
    // workstation that honours the locks.
    Records read =
        db.select(Query(source.documents).where(candidatesOnly ? fresh && orderCandidates(company, source) : fresh));
    transaction.commit();
    // The first id without a record is reported by name. An id given twice also makes the counts
    // differ, but then none is missing and the records are returned.
    if (read.size() != documents.size())
        for (const Id id : documents)
            if (std::ranges::none_of(read, [id](const Record& document) { return document.id() == id; }))
                throw goneMeanwhile(db, source, id);
    return read;
}

Record writeSentMark(Company& company, const OrderSource& source, Locks& locks, Id document, const Decimal& amount)
{
    Database& db = company.db;
    lockDocument(db, source, locks, document);
    // Read again under the lock: another workstation may have paid or sent the document meanwhile.
    const auto stored = db.first(Query(source.documents).where(idColumn == document && statusOf(company, source)));
    if (!stored)
        throw goneMeanwhile(db, source, document);
    Record sent = *stored;
    // The amount goes into the column that the source names. The updated record is returned so
    // that the order is built from what was read under the lock.
    sent.set(uhradit, true)
        .set(source.toPay, amount)
        .set(field::odeslano, true)
        .set(field::dodeslano, company.workingDate());
    db.update(*stored, sent);
    return sent;
}

// Clears the mark and the amount whatever the document's status, and leaves the sent mark and its
// date alone. False means that the document no longer exists.
bool writeWithdrawnMark(Company& company, const OrderSource& source, Locks& locks, Id document)
{
    Database& db = company.db;
    lockDocument(db, source, locks, document);
    const auto stored = db.find(source.documents, document);
    if (!stored)
        return false;
    Record cleared = *stored;
    cleared.set(uhradit, false).set(source.toPay, Decimal());
    db.update(*stored, cleared);
    return true;
}

WrittenOrders writePaymentOrders(Company& company, const OrderSource& source, const std::vector<MarkedDocument>& marked,
                                 const Ids& unmarked, BatchWatch watch, const Locks* held)
{
    Database& db = company.db;
    std::optional<Locks> locks;
    // The locks are declared before the transaction and so are destroyed after it: no other
    // workstation gets at a document before its changes are committed or rolled back. Given
    // `held`, they build on the caller's locks.
    held ? locks.emplace(held) : locks.emplace(db);
    Transaction transaction(db);
    requirePayeeAccounts(company, source, marked);
    const OwnAccounts accounts(company);
    // The orders take their ids in one block; one of a document left out leaves its id unused.
    Records orders(marked.size(), Record(source.orders));
    // These records serve just to carry the ids; the orders themselves are built in the loop and
    // take the id at the same position.
    db.drawIdsOfNew(orders);

    // Each document in a savepoint of its own, so that one left out takes nothing of the others with it.
    Batch batch(db, {source.number}, std::ssize(marked) + std::ssize(unmarked), std::move(watch),
                BatchWrites::Together);
    WrittenOrders written;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const MarkedDocument& each = marked[i];
        // The count is taken beforehand because the result of save() tells whether to go on, not
        // whether this document was stored.
        const qint64 storedBefore = batch.stored();
        const bool goesOn = batch.save(namedAs(source, each), [&](const Notices&) {
            const Record document = writeSentMark(company, source, *locks, each.id, each.amount);
            // What was read before the lock may have changed.
            const Payee payee = payeeOf(company, source, document);
            requirePayeeAccount(source, document, payee);
            // The amount is the one that came with the mark; it is not figured again by
            // amountToPay(), so a part payment is possible.
            Record order = orderOf(company, source, document, each.amount, payee, accounts);
            order.set(idColumn, orders[i].id());
            db.insert(order);
        });
        if (!goesOn)
            break;
        // An order whose savepoint was refused at its release is not written, though it was inserted.
        if (batch.stored() > storedBefore)
            written.orders.push_back(orders[i].id());
    }
    for (const Id id : unmarked) {
        // The second argument reports whether the document still exists, the third takes its mark
        // back.
        const bool goesOn = batch.save(
            namedAs(source, db, id), [&] { return db.find(source.documents, id).has_value(); },
            [&](const Notices&) { writeWithdrawnMark(company, source, *locks, id); });
        if (!goesOn)
            break;
    }
    // Leaving a loop early does not undo the run: what was stored up to then is committed here.
    transaction.commit();
    written.summary = batch.summary();
    return written;
}

Date currentDueDate(const OrderSource& source, Date first, const QString& period, int paid, Date workingDate)
{
    // A text that names no period counts as a month.
    const int months = std::max(monthsOfPeriod(period, PeriodReading::FromItsStart), 1);
    // Counting from the first date keeps its day: from 31 January by months, one paid instalment
    // gives the end of February and two give 31 March.
    if (!source.refund)
        return first.addMonths(months * paid);
    // A refund looks for the first date after the working date: from 15 January by months, a
    // working date of 15 March gives 15 April. The step of at least one month is what brings the
    // loop to its end, provided that `first` is a valid date.
    Date due = first;
    // Each step adds to the previous result, so a day cut short by February stays so.
    while (due <= workingDate)
        due = due.addMonths(months);
    return due;
}

bool writeRenewedInstalment(Company& company, const OrderSource& source, Locks& locks, Id document)
{
    Database& db = company.db;
    if (!locks.tryRecord(source.documents, document))
        throw Refusal("Nepodařilo se zamknout danou větu. Operace nebude dokončena.", "Příprava příkazu k úhradě");
    const auto stored = db.find(source.documents, document);
    if (!stored)
        return false;
    Record renewed = *stored;
    // The due date is reckoned from the first instalment and not from the stored due date, so a
    // second run on the same day arrives at the same date and writes nothing.
    renewed.set(field::odeslano, false)
        .set(field::splatnost, currentDueDate(source, (*stored)[field::prvsplatka], (*stored)[perioda],
                                              (*stored)[zaplsplat], company.workingDate()));
    if (renewed == *stored)
        return false;
    db.update(*stored, renewed);
    return true;
}

BatchSummary renewRecurringDocuments(Company& company, const OrderSource& source, const Notices& notices,
                                     BatchWatch watch)
{
    Database& db = company.db;
    // Documents without a first date are kept out because the due date is counted from it, and so
    // are those with a blank period.
    const Filter dated = field::prvsplatka != Date() && perioda != "";
    const Records documents = db.select(Query(source.documents).where(orderCandidates(company, source) && dated));
    Batch batch(db, {source.number}, std::ssize(documents), std::move(watch));
    for (const Record& document : documents) {
        // Each lock only for the length of its document's change.
        Locks locks(db);
        if (!batch.save(document,
                        [&](const Notices&) { writeRenewedInstalment(company, source, locks, document.id()); }))
            break;
    }
    // Refusals do not stop the run by an exception; they are gathered in the summary and passed to
    // the notices one by one at the end.
    BatchSummary summary = batch.summary();
    for (const RefusedDocument& refused : summary.refused)
        inform(notices, refused.reason, "Příprava příkazu k úhradě");
    return summary;
}

} // namespace kolt
