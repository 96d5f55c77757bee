#include "books/posting/posting_request.h"

#include "books/debt/customs.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/posting.h"
#include "company/keys/vat.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/stock.h"

#include <numeric>

namespace kolt {
namespace {

using Role = PostingItem::Role;

void takeIfFilled(QString& target, const Record& record, const Column<QString>& column)
{
    if (const QString value = valueOr(record, column); !value.isEmpty())
        target = value;
}

/// The record's own cost objects, and the inherited ones where it has none.
CostObjects objectsOf(const Record& record, CostObjects objects = {})
{
    takeIfFilled(objects.stred, record, record.has(field::stred) ? field::stred : field::stredisko);
    takeIfFilled(objects.zakazka, record, field::zakazka);
    takeIfFilled(objects.aktivita, record, field::aktivita);
    takeIfFilled(objects.sklad, record, field::sklad);
    takeIfFilled(objects.variabil, record, field::variabil);
    return objects;
}

/// An item with what the row says, and otherwise with what `item` does.
PostingItem itemOfRow(const Record& row, const Column<QString>& text, PostingItem item)
{
    takeIfFilled(item.md, row, field::md);
    takeIfFilled(item.d, row, field::d);
    takeIfFilled(item.sloupec, row, field::sloupec);
    takeIfFilled(item.text, row, text);
    item.objects = objectsOf(row, item.objects);
    return item;
}

/// A receivable or payable names itself, a money document what it pays.
Pairing headerPairing(const Record& document)
{
    if (const PayableRegister* payable = payableRegisterOf(document.table()))
        return {codeOf(payable->pv), codeOf(payable->sparevid), document.id()};
    if (document.table() == Uct5::table())
        return {document[field::pv], "VUD", document.id()};
    return pairingOf(document, valueOr(document, field::pv));
}

Date caseDateOf(const Record& document, const PostingSource& source)
{
    const bool claim = source.amounts == PostingSource::Amounts::Vat && directionOf(document) == MoneyDirection::In;
    const Date date = valueOr(document, claim ? Dph_odna::narok_dat : source.caseDate);
    return date.isEmpty() ? document[field::datum] : date;
}

/// The analytic account of the document's cash register or bank account, where the company keeps those.
QString ownAccountOf(Company& company, const Record& document)
{
    if (document.table() == Poklad::table() && company[lVrkPoklUct])
        return company.db.value(Pokladny::pomuct, Pokladny::uct == document[field::uct]).text();
    if (document.table() == Banka::table() && company[lVrkBanUct])
        return company.db.value(Banucty::pomuct, Banucty::uct == document[field::uct]).text();
    return {};
}

/// Collects the items of one document's request.
class RequestBuilder {
public:
    RequestBuilder(Company& company, const Record& document);

    void addInvoice(const Records& rows);
    void addMoneyItems(const Records& rows, const Records& goodsRows);
    void addStockRows(const Records& rows);
    void addCustoms();
    void addSelfAssessment();
    void addAdvanceVat();
    /// Whatever of the total no item covers yet.
    void addRest() { add(m_header, Role::Whole, Slot::Zero, rest()); }

    PostingRequest request;

private:
    void add(PostingItem item, Role role, Slot slot, const Decimal& amount);
    void addBySlot(const PostingItem& item, Role role, const SlotAmounts& amounts);
    /// Adds a row that is a part of `bases`, and takes it out of them.
    void addRow(const Record& row, const Decimal& amount, const PostingItem& parent, SlotAmounts& bases);
    void addMoneyItem(const Record& row, const Records& goodsRows);
    SlotAmounts claimedTaxOf(const Record& row) const;
    Decimal rest() const;
    std::vector<Decimal> advancesPaidWithoutTaxDocument() const;
    QString& moneySide(PostingItem& item) const
    {
        return request.pairing.direction() == MoneyDirection::In ? item.md : item.d;
    }

    Company& m_company;
    const Record& m_document;
    VatRates m_rates;
    PostingItem m_header; ///< what every item starts from
};

/// In tax records, an issued advance invoice expects its whole amount until a final invoice deducts a payment of it;
/// from then on it expects only what was paid, as the final invoice expects the rest.
Decimal expectedOfAdvance(Company& company, const Record& advance)
{
    const Decimal whole = advance[field::kcs];
    if (!company[lVrkDanEvid])
        return whole;
    Database& db = company.db;
    const bool deducted =
        db.exists(Bankar::sparevid == QString("ZAL") && Bankar::id_evid == advance.id() && Bankar::id_poh1dz != 0) ||
        db.exists(Pokladr::sparevid == QString("ZAL") && Pokladr::id_evid == advance.id() && Pokladr::id_poh1dz != 0);
    const Decimal paid = advance[field::zaplkcs];
    return deducted && paid.abs() < whole.abs() ? paid : whole;
}

RequestBuilder::RequestBuilder(Company& company, const Record& document) : m_company(company), m_document(document)
{
    request = postingTermsOf(document);
    request.total =
        document.table() == Poh3::table() ? expectedOfAdvance(company, document) : valueOr(document, field::kcs);
    request.pairing = headerPairing(document);
    m_rates = ratesOf(company, document, valueOr(document, field::uskut));
    m_header.objects = request.objects;
    m_header.pairing = request.pairing;
    moneySide(m_header) = ownAccountOf(company, document);
}

void RequestBuilder::add(PostingItem item, Role role, Slot slot, const Decimal& amount)
{
    item.role = role;
    item.slot = slot;
    item.amount = amount;
    if (!amount.isZero())
        request.items.push_back(std::move(item));
}

void RequestBuilder::addBySlot(const PostingItem& item, Role role, const SlotAmounts& amounts)
{
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced, Slot::Zero, Slot::Exempt})
        add(item, role, slot, amounts[slot]);
}

void RequestBuilder::addRow(const Record& row, const Decimal& amount, const PostingItem& parent, SlotAmounts& bases)
{
    const Slot slot = m_rates.slotOf(VatCode::parse(row[field::dan]));
    add(itemOfRow(row, field::nazev, parent), Role::Base, slot, amount);
    bases[slot] -= amount;
}

Decimal RequestBuilder::rest() const
{
    Decimal rest = request.total;
    for (const PostingItem& item : request.items)
        rest -= item.amount;
    return rest;
}

void RequestBuilder::addInvoice(const Records& rows)
{
    const Breakdown breakdown = inHomeCurrency.read(m_document);
    const Decimal advances = sum(inHomeCurrency.advanceBase.read(m_document));
    SlotAmounts uncovered = breakdown.base;
    for (const Record& row : rows)
        addRow(row, row[field::kcraduct], m_header, uncovered);

    // An advance paid at another exchange rate leaves a difference, which belongs to the revenue.
    const Slot largest = largestOf(breakdown.base);
    uncovered[largest] += request.total + advances - breakdown.total();

    addBySlot(m_header, Role::Base, uncovered);
    addBySlot(m_header, Role::Vat, breakdown.tax);
    const std::vector<Decimal> paidAdvances = advancesPaidWithoutTaxDocument();
    add(m_header, Role::Advance, Slot::Zero, std::accumulate(paidAdvances.begin(), paidAdvances.end(), -advances));
    for (const Decimal& advance : paidAdvances)
        add(m_header, Role::PaidAdvance, Slot::Zero, -advance);
}

/// In tax records an advance paid without a tax document went whole on the columns of its advance invoice, and the
/// invoice that deducts it bills its tax; each such deduction is posted on its own, as its payment follows it.
std::vector<Decimal> RequestBuilder::advancesPaidWithoutTaxDocument() const
{
    std::vector<Decimal> amounts;
    if (!m_company[lVrkDanEvid] || m_document.table() != Poh1::table())
        return amounts;
    for (const Record& line : m_company.db.rowsOf(Poh1dz::table(), m_document.id()))
        amounts.push_back(dividedDeduction(m_company.db, line));
    return amounts;
}

void RequestBuilder::addMoneyItems(const Records& rows, const Records& goodsRows)
{
    // The header only sums up the pairings of its rows.
    if (!rows.empty() && m_document.table() != Uct5::table())
        m_header.pairing = {request.pairing.pv};
    if (rows.empty())
        addMoneyItem(m_document, {});
    for (const Record& row : rows)
        addMoneyItem(row, goodsRows);
}

void RequestBuilder::addMoneyItem(const Record& row, const Records& goodsRows)
{
    PostingItem item = itemOfRow(row, Pokladr::poznamka, m_header);
    if (const Pairing paid = pairingOf(row, request.pairing.pv); paid.isComplete())
        item.pairing = paid;
    item.deduction = valueOr(row, field::id_poh1dz);

    const Breakdown breakdown = inHomeCurrency.read(row);
    SlotAmounts uncovered = breakdown.base;
    for (const Record& goods : goodsRows)
        if (goods[Pokladrr::id_hlavar] == row.id())
            addRow(goods, goods[Pokladrr::kcrad].rounded(), item, uncovered);
    addBySlot(item, Role::Base, uncovered);
    const SlotAmounts claimed = claimedTaxOf(row);
    add(item, Role::Whole, Slot::Zero, row[field::kcs] - breakdown.total() - sum(claimed));

    // The tax is paid from where the base is, but goes to the kind's VAT account.
    PostingItem tax{.objects = item.objects, .pairing = item.pairing};
    moneySide(tax) = moneySide(item);
    addBySlot(tax, Role::Vat, breakdown.tax);
    addBySlot(tax, Role::Vat, claimed);
}

/// In tax records, the VAT that the tax advance of a paying row claims on this payment: no income, though the payment
/// brought it. A row that charged its tax itself claims nothing more. The row takes its share of the tax advance.
SlotAmounts RequestBuilder::claimedTaxOf(const Record& row) const
{
    const Id named = valueOr(row, field::id_danzal);
    if (!m_company[lVrkDanEvid] || named == 0 || !sum(inHomeCurrency.tax.read(row)).isZero())
        return {};
    const auto advance = m_company.db.first(Query(Danzal::table()).where(idColumn == named && Danzal::uplatneno));
    if (!advance || (*advance)[Danzal::kcs].isZero())
        return {};
    SlotAmounts claimed = advanceInHome.tax.read(*advance);
    if (const Decimal whole = (*advance)[Danzal::kcs]; row[field::kcs] != whole)
        for (const Slot slot : taxedSlots)
            claimed[slot] = (claimed[slot] * row[field::kcs] / whole).rounded();
    return claimed;
}

void RequestBuilder::addStockRows(const Records& rows)
{
    for (const Record& row : rows)
        if (isKeptInStock(row[Sklpohr::typ]))
            add(itemOfRow(row, Sklpohr::nazevz, m_header), Role::Whole, Slot::Zero, row[Sklpohr::cenarad]);
}

void RequestBuilder::addCustoms()
{
    // Import VAT that the company declares itself is not owed to the customs office, so the total lacks it, and
    // it is claimed and declared on the VAT account rather than credited to the office.
    const SlotAmounts tax = inHomeCurrency.tax.read(m_document);
    const bool selfAssessed = hasImportVat(m_company, m_document);
    add(m_header, Role::Whole, Slot::Zero, selfAssessed ? request.total : request.total - sum(tax));
    if (!selfAssessed)
        addBySlot(m_header, Role::Vat, tax);
    else if (!m_company[lVrkDanEvid])
        addBySlot(m_header, Role::DeclaredVat, tax);
}

void RequestBuilder::addSelfAssessment()
{
    constexpr SlotFields taxes{{{"", "", "dan1", "dan2", "dan3"}}};
    request.total = m_document[Dph_odna::castka_dan];
    addBySlot(m_header, Role::Vat, taxes.read(m_document));
}

void RequestBuilder::addAdvanceVat()
{
    const SlotAmounts taxes = advanceInHome.tax.read(m_document);
    request.total = sum(taxes);
    addBySlot(m_header, Role::Vat, taxes);
}

} // namespace

PostingRequest postingTermsOf(const Record& document)
{
    const PostingSource& source = postingSourceOf(document.table());
    const bool archive = valueOr(document, field::archiv);
    return {
        .source = &source,
        .doklad = document[field::doklad],
        .druh = document[field::druh],
        .firma = valueOr(document, source.partner),
        .poznamka = valueOr(document, source.note),
        .datum = document[field::datum],
        .pripad = caseDateOf(document, source),
        .objects = objectsOf(document),
        .stara = valueOr(document, field::stara),
        .archiv = archive,
        .neuctovat = valueOr(document, field::neuctovat) && (archive || !source.isMoney()),
    };
}

Decimal dividedDeduction(Database& db, const Record& deduction)
{
    const QString bapoza = deduction[Poh1dz::bapoza];
    if (bapoza != "B" && bapoza != "P")
        return {};
    const bool bank = bapoza == "B";
    const auto row = db.find(bank ? Bankar::table() : Pokladr::table(), deduction[Poh1dz::id_bapo]);
    const auto header = row ? db.find(bank ? Banka::table() : Poklad::table(), (*row)[field::id_hlava]) : std::nullopt;
    if (!header || (*header)[field::stara])
        return {};
    const Decimal deducted = sum(advanceInHome.base.read(deduction));
    const Decimal paid = (*row)[field::kcs];
    if (deducted.sign() != paid.sign())
        return {};
    return deducted.abs() > paid.abs() ? paid : deducted;
}

PostingRequest postingRequestOf(Company& company, const Record& document, const Records& rows, const Records& goodsRows)
{
    RequestBuilder builder(company, document);
    switch (builder.request.source->amounts) {
    case PostingSource::Amounts::Invoice:
        builder.addInvoice(rows);
        break;
    case PostingSource::Amounts::Items:
        builder.addMoneyItems(rows, goodsRows);
        [[fallthrough]];
    case PostingSource::Amounts::Whole:
        builder.addRest();
        break;
    case PostingSource::Amounts::Stock:
        builder.addStockRows(rows);
        break;
    case PostingSource::Amounts::Customs:
        builder.addCustoms();
        break;
    case PostingSource::Amounts::Vat:
        builder.addSelfAssessment();
        break;
    case PostingSource::Amounts::AdvanceVat:
        builder.addAdvanceVat();
        break;
    }
    return builder.request;
}

PostingRequest storedPostingRequestOf(Company& company, const Record& document)
{
    const auto rowsIn = [&](const Table* table) {
        return table ? company.db.rowsOf(*table, document.id()) : Records();
    };
    const Table* goodsRows = document.table() == Poklad::table() ? &Pokladrr::table() : nullptr;
    return postingRequestOf(company, document, rowsIn(postingSourceOf(document.table()).rows), rowsIn(goodsRows));
}

Decimal declaredVatOf(const PostingRequest& request)
{
    Decimal declared;
    for (const PostingItem& item : request.items)
        if (item.role == PostingItem::Role::DeclaredVat)
            declared += item.amount;
    return declared;
}

} // namespace kolt
