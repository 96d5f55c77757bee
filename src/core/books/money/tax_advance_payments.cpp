#include "books/money/tax_advance_payments.h"

#include "base/error.h"
#include "books/currency.h"
#include "books/document/code_readings.h"
#include "books/money/rows.h"
#include "books/posting/posting.h"
#include "books/vat/tax.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_rates.h"
#include "company/codes.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/posting.h"
#include "company/keys/vat.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "store/database.h"

namespace kolt {
namespace {

/// The registers whose payments give tax advances.
std::vector<const MoneyRegister*> payingBooks()
{
    return {&bankStatements(), &cashBook()};
}

/// Names the tax advance in the row, or none where `advance` is empty.
void name(Database& db, const Record& row, const Record* advance)
{
    Record named = row;
    named.set(field::dokladdz, advance ? (*advance)[Danzal::doklad] : QString());
    named.set(field::id_danzal, advance ? advance->id() : 0);
    db.update(row, named);
}

void summariseDocument(Database& db, const TaxAdvancePayment& payment)
{
    const Record before = db.get(payment.book->header, payment.document);
    Record header = before;
    summariseTaxAdvances(header, db.rowsOf(*payment.book->rows, payment.document));
    db.update(before, header);
}

} // namespace

QString paymentMark(const MoneyRegister& book)
{
    return &book == &cashBook() ? "POK" : "BAN";
}

namespace {

/// The slot in which the settings have a payment without a known rate taken into a tax advance.
Slot settledSlot(const Company& company)
{
    switch (company[nVrkDaNZalDPH]) {
    case 1:
        return Slot::Reduced;
    case 3:
        return Slot::Zero;
    case 4:
        return Slot::Exempt;
    case 5:
        return Slot::SecondReduced;
    default:
        return Slot::Basic;
    }
}

/// The payment's own breakdown where it charges a tax; else its whole amount including the tax, at the rate on which
/// the advance invoice that it pays bills the most, or where it pays none, at the rate of the settings.
Breakdown breakdownOf(Company& company, const Record& paying, Date paidOn)
{
    if (inHomeCurrency.base.isIn(paying.table()) && !sum(inHomeCurrency.read(paying).tax).isZero())
        return inHomeCurrency.read(paying);
    const auto advanceInvoice = parsePairingCode(paying[field::sparevid]) == PairingCode::Advance
                                    ? company.db.first(Query(Poh3::table()).where(idColumn == paying[field::id_evid]))
                                    : std::nullopt;
    const Slot slot = advanceInvoice ? largestOf(inHomeCurrency.base.read(*advanceInvoice)) : settledSlot(company);
    const Decimal amount = paying[field::kcs];
    Breakdown breakdown;
    if (isTaxed(slot))
        breakdown.tax[slot] =
            taxWithin(amount, ratesOn(company, paidOn)[slot], TaxRule::ofCompany(company), TaxSide::Home);
    breakdown.base[slot] = amount - breakdown.tax[slot];
    return breakdown;
}

/// The kind that the kind of the paying document names for the tax advances of its payments.
QString kindNamedByPayment(Database& db, const MoneyRegister& book, const Record& document)
{
    const std::optional<Record> kind = readKindOf(db, document[field::druh]).first;
    return kind ? (*kind)[&book == &cashBook() ? Cisdokl::drdzalhot : Cisdokl::drdzalban] : QString();
}

} // namespace

void takePayment(Company& company, Record& advance, const TaxAdvancePayment& payment)
{
    Database& db = company.db;
    const MoneyRegister& book = *payment.book;
    const Record document = db.get(book.header, payment.document);
    const Record paying = payment.row != 0 ? db.get(*book.rows, payment.row) : document;
    const auto either = [&](const Column<QString>& column) {
        const QString own = valueOr(paying, column);
        return own.isEmpty() ? document[column] : own;
    };
    advance.set(Danzal::pv, document[field::pv]).set(Danzal::zaplaceno, document[field::paidOn]);
    advance.set(Danzal::variabil, either(field::variabil)).set(Danzal::ico, either(field::ico));
    const QString purpose = valueOr(paying, field::poznamka);
    advance.set(Danzal::kdo, either(book.partnerName))
        .set(Danzal::obsah, purpose.isEmpty() ? document[*book.purpose] : purpose);
    advance.set(Danzal::stred, either(field::stred)).set(Danzal::zakazka, either(field::zakazka));
    advance.set(Danzal::mena, document[field::mena]).set(Danzal::kurz, document[field::kurz]);
    advance.set(Danzal::zbanpok, true).set(Danzal::puvevid, paymentMark(book));
    advance.set(Danzal::id_puv, document.id()).set(Danzal::puvdoklad, document[field::doklad]);
    const QString kind = kindNamedByPayment(db, book, document);
    advance.set(Danzal::druh, kind.isEmpty() ? firstTaxAdvanceKind(db, advance[Danzal::pv]) : kind);
    advanceInHome.write(advance, breakdownOf(company, paying, advance[Danzal::zaplaceno]));
    totalTaxAdvance(company, advance);
}

void taxBase(Company& company, Record& advance, Slot slot)
{
    if (isTaxed(slot))
        advance.set(advanceInHome.tax[slot],
                    taxOn(advance[advanceInHome.base[slot]], ratesOn(company, advance[Danzal::zaplaceno])[slot],
                          TaxRule::ofCompany(company), TaxSide::Home));
    totalTaxAdvance(company, advance);
}

void totalTaxAdvance(Company& company, Record& advance)
{
    advance.set(Danzal::kcs, advanceInHome.read(advance).total());
    advance.set(Danzal::castka, exchangeOf(company, advance).toForeign(advance[Danzal::kcs]));
}

QString firstTaxAdvanceKind(Database& db, const QString& pv)
{
    const QString group = pv == "V" ? "DV" : "DP";
    return db.value(Cisdokl::druh, Query(Cisdokl::table()).where(Cisdokl::skupina == group).orderBy(Cisdokl::druh))
        .text();
}

std::vector<TaxAdvancePayment> paymentsNaming(Database& db, Id advance)
{
    std::vector<TaxAdvancePayment> payments;
    for (const MoneyRegister* book : payingBooks())
        for (const Record& row : db.select(Query(*book->rows).where(field::id_danzal == advance).orderBy(idColumn)))
            payments.push_back({book, row[field::id_hlava], row.id()});
    return payments;
}

void lockPayment(Locks& locks, const TaxAdvancePayment& payment)
{
    locks.record(payment.book->header, payment.document, payment.book->title);
}

void lockTaxAdvanceSave(Company& company, const Record& advance, const std::optional<TaxAdvancePayment>& payment,
                        Locks& locks)
{
    if (payment)
        lockPayment(locks, *payment);
    if (company[lVrkDanEvid] && advance.id() != 0)
        for (const TaxAdvancePayment& naming : paymentsNaming(company.db, advance.id()))
            lockPayment(locks, naming);
}

void enterTaxAdvance(Database& db, const TaxAdvancePayment& payment, const Record& advance)
{
    for (const Record& row : db.rowsOf(*payment.book->rows, payment.document)) {
        const bool chosen =
            payment.row != 0 ? row.id() == payment.row : row[field::danzal] && row[field::dokladdz].isEmpty();
        if (chosen)
            name(db, row, &advance);
    }
    summariseDocument(db, payment);
}

void forgetTaxAdvance(Database& db, Id advance)
{
    for (const TaxAdvancePayment& payment : paymentsNaming(db, advance)) {
        name(db, db.get(*payment.book->rows, payment.row), nullptr);
        summariseDocument(db, payment);
    }
}

FieldRefusals taxAdvanceRefusals(Database& db, const Record& advance)
{
    FieldRefusals refused;
    refuseIf(refused, advance[Danzal::cerpkcs].abs() > advance[Danzal::kcs].abs(), Danzal::kcs,
             "Částka daňové zálohy nemůže být nižší než částka, kterou již čerpají faktury!");
    refuseIf(refused, advance[Danzal::doklad].isEmpty(), Danzal::doklad, emptyTaxAdvanceNumber);
    refuseIf(refused, !advance[Danzal::doklad].isEmpty() && !Jedin(db, advance, Danzal::doklad), Danzal::doklad,
             repeatedTaxAdvanceNumber);
    return refused;
}

namespace {

/// A payment that charged the tax itself, as a cash receipt of a kind with VAT may, posted that tax already.
bool paidWithItsTax(Database& db, Id advance)
{
    return std::ranges::any_of(paymentsNaming(db, advance), [&](const TaxAdvancePayment& payment) {
        return !sum(inHomeCurrency.tax.read(db.get(*payment.book->rows, payment.row))).isZero();
    });
}

/// In full books the VAT of the advance is posted on its own journal document, against the advance.
void postTaxAdvance(Company& company, Record& advance, const std::optional<Record>& stored, const Notices& notices)
{
    if (paidWithItsTax(company.db, advance.id())) {
        deletePosting(company, advance);
        return;
    }
    // Lines that the user corrected stay while nothing that posting reads has changed.
    const std::optional<PostingRequest> before =
        stored ? std::optional(postingRequestOf(company, *stored)) : std::nullopt;
    zauctuj(company, advance, postingRequestOf(company, advance), notices, before);
}

/// The paying document, whose lines in the cash journal may be rewritten where it is posted outside a closed period.
struct ClaimingPayment {
    Record document;
    Pairing paid; ///< what its paying row pays, by which its lines are found

    bool isClaimable() const
    {
        const PostingRequest terms = postingTermsOf(document);
        return document[field::id_denik] != 0 && !terms.neuctovat && !terms.stara;
    }
};

std::vector<ClaimingPayment> claimingPayments(Database& db, Id advance)
{
    std::vector<ClaimingPayment> documents;
    for (const TaxAdvancePayment& payment : paymentsNaming(db, advance)) {
        const Record document = db.get(payment.book->header, payment.document);
        documents.push_back({document, pairingOf(db.get(*payment.book->rows, payment.row), document[field::pv])});
    }
    return documents;
}

/// Writes again the lines of the payments in the cash journal, as their tax advances now claim their VAT.
void repostPayments(Company& company, const std::vector<ClaimingPayment>& payments)
{
    for (const ClaimingPayment& payment : payments)
        repostPayment(company, payment.document, payment.paid);
}

/// In tax records the VAT of the advance is claimed on the posted payment that named it: the payment's lines in the
/// cash journal keep the tax apart from the income, and the tax advance names their journal document.
void claimOnPayments(Company& company, Record& advance)
{
    const std::vector<ClaimingPayment> payments = claimingPayments(company.db, advance.id());
    Id claimedOn = 0;
    for (const ClaimingPayment& payment : payments)
        if (payment.isClaimable())
            claimedOn = payment.document[field::id_denik];
    advance.set(Danzal::uplatneno, claimedOn != 0).set(Danzal::id_denik, claimedOn);
    company.db.update(Query(Danzal::table()).where(idColumn == advance.id()),
                      {{Danzal::uplatneno, claimedOn != 0}, {Danzal::id_denik, claimedOn}});
    repostPayments(company, payments);
}

} // namespace

void writeTaxAdvance(Company& company, Record& advance, const std::optional<TaxAdvancePayment>& payment,
                     const SavedBy& by, const Notices& notices)
{
    Database& db = company.db;
    const std::optional<Record> stored = db.find(Danzal::table(), advance.id());
    requireSavable(company, taxAdvanceEditRules, stored ? &*stored : nullptr, by);
    if (const FieldRefusals refused = taxAdvanceRefusals(db, advance); !refused.empty())
        throw Refusal(refused.front().text);
    Record written = advance;
    const Decimal drawn = written[Danzal::cerpcast];
    written.set(Danzal::cerpano, !drawn.isZero() && drawn.abs() >= written[Danzal::castka].abs());
    Transaction transaction(db);
    const std::optional<Record> current = db.find(Danzal::table(), written.id()); // read again within the transaction
    if (current)
        db.update(*current, written);
    else
        db.insert(written);
    if (payment)
        enterTaxAdvance(db, *payment, written);
    if (!company[lVrkDanEvid])
        postTaxAdvance(company, written, current, notices);
    else if (company[lVrkAutoEDPH]) // as a posting would, the claim leaves the payment alone while that is off
        claimOnPayments(company, written);
    transaction.commit();
    advance = std::move(written);
}

namespace {

void requireNotDeducted(Database& db, Id advance)
{
    if (db.exists(Poh1dz::id_danzal == advance))
        throw Refusal("Daňovou zálohu nelze vymazat, je odečtena na faktuře!");
}

} // namespace

void lockTaxAdvanceDeletion(Database& db, Id advance, Locks& locks)
{
    requireNotDeducted(db, advance);
    for (const TaxAdvancePayment& payment : paymentsNaming(db, advance))
        lockPayment(locks, payment);
}

void deleteTaxAdvance(Company& company, Id advance, const SavedBy& by)
{
    Database& db = company.db;
    if (const std::optional<Record> stored = db.find(Danzal::table(), advance))
        requireDeletable(company, taxAdvanceEditRules, *stored, by);
    Transaction transaction(db);
    requireNotDeducted(db, advance); // read again under the locks
    const std::vector<ClaimingPayment> payments = claimingPayments(db, advance);
    forgetTaxAdvance(db, advance);
    // In tax records the journal document that it names is its payment's, which now holds the tax as income again.
    if (company[lVrkDanEvid])
        repostPayments(company, payments);
    else if (std::optional<Record> stored = db.find(Danzal::table(), advance))
        deletePosting(company, *stored);
    db.remove(Danzal::table(), advance);
    transaction.commit();
}

} // namespace kolt
