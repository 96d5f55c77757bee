#include "books/posting/posting_lines.h"

#include "books/totals/rounding.h"
#include "company/company.h"
#include "company/keys/posting.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"

namespace kolt {
namespace {

using Role = PostingItem::Role;

/// The debit and the credit account that a kind gives to one amount.
struct AccountFields {
    Column<QString> md = Cisdokl::md;
    Column<QString> d = Cisdokl::d;
};

constexpr PerSlot<AccountFields> baseAccounts{{{
    {Cisdokl::mdosv, Cisdokl::dosv},
    {Cisdokl::md0, Cisdokl::d0},
    {Cisdokl::md5, Cisdokl::d5},
    {Cisdokl::md22, Cisdokl::d22},
    {Cisdokl::md3, Cisdokl::d3},
}}};

constexpr PerSlot<AccountFields> vatAccounts{{{
    {},
    {},
    {Cisdokl::dan5md, Cisdokl::dan5d},
    {Cisdokl::dan22md, Cisdokl::dan22d},
    {Cisdokl::dan3md, Cisdokl::dan3d},
}}};

constexpr PerSlot<const char*> vatTexts{
    {"", "", "DPH - 1. snížená sazba", "DPH - základní sazba", "DPH - 2. snížená sazba"}};

QString firstFilled(const QString& preferred, const QString& otherwise)
{
    return preferred.isEmpty() ? otherwise : preferred;
}

AccountFields accountFieldsOf(const PostingItem& item)
{
    switch (item.role) {
    case Role::Base:
        return baseAccounts[item.slot];
    case Role::Vat:
        return vatAccounts[item.slot];
    case Role::DeclaredVat:
        return {vatAccounts[item.slot].md, vatAccounts[item.slot].md};
    case Role::Advance:
    case Role::PaidAdvance:
        return {Cisdokl::zalohamd, Cisdokl::zalohad};
    default:
        return {};
    }
}

QString textOf(const PostingItem& item, const PostingRequest& request, const Record& kind)
{
    if (item.role == Role::Vat || item.role == Role::DeclaredVat)
        return vatTexts[item.slot];
    if (item.role == Role::Advance || item.role == Role::PaidAdvance)
        return "Odečet zálohy";
    return firstFilled(item.text, firstFilled(request.poznamka, kind[Cisdokl::nazev]));
}

Record lineOf(const PostingItem& item, const QString& text, const Table& lines)
{
    Record line(lines);
    // A line's text is its row's or the document's note, of which the journal keeps the start.
    line.set(field::kcs, item.amount).setCut(Uct2r::text, text).set(field::variabil, item.objects.variabil);
    line.set(field::stred, item.objects.stred).set(field::zakazka, item.objects.zakazka);
    return line.set(field::aktivita, item.objects.aktivita).set(field::sklad, item.objects.sklad);
}

/// A tax or an advance never falls back on the accounts of the whole amount: it would pass for revenue unnoticed.
Record withAccounts(Record line, const PostingItem& item, const Record& kind)
{
    const AccountFields own = accountFieldsOf(item);
    const AccountFields fallback = item.role == Role::Base ? AccountFields() : own;
    line.set(field::md, firstFilled(item.md, firstFilled(kind[own.md], kind[fallback.md])));
    return line.set(field::d, firstFilled(item.d, firstFilled(kind[own.d], kind[fallback.d])));
}

/// How an amount divides among the columns of tax records.
struct Shares {
    void add(const QString& column, const Decimal& weight)
    {
        if (!columns.contains(column)) {
            columns.append(column);
            weights.emplace_back();
        }
        weights[columns.indexOf(column)] += weight;
    }

    QStringList columns;
    std::vector<Decimal> weights;
};

/// The columns of a paid document: as it was posted, or else that of its kind.
Shares sharesOfPaidDocument(Database& db, const Pairing& pairing)
{
    Shares shares;
    const PayableRegister* payable = AppKody::dejSparAlias(pairing.code(), pairing.direction());
    const auto paid = payable ? db.find(payable->documents, pairing.id_evid) : std::nullopt;
    if (!paid)
        return shares;
    for (const Record& line : db.rowsOf(Uct9r::table(), valueOr(*paid, field::id_denik)))
        shares.add(line[field::sloupec], line[field::kcs]);
    if (shares.columns.isEmpty())
        shares.add(db.value(Cisdokl::sloupec, Cisdokl::druh == (*paid)[field::druh]).text(), 1);
    return shares;
}

/// The column that an item names itself, or that of its tax.
QString ownColumn(Company& company, const PostingItem& item)
{
    if (item.role == Role::Vat)
        return company[item.pairing.direction() == MoneyDirection::In ? cVrkSloupecDPHP : cVrkSloupecDPHV];
    return item.sloupec;
}

/// What an invoice bills, by column: its bases and taxes, less none of the advances that it deducts.
Shares sharesBilled(Company& company, const PostingRequest& request, const Record& kind)
{
    Shares shares;
    for (const PostingItem& item : request.items)
        if (item.role == Role::Base || item.role == Role::Vat)
            shares.add(firstFilled(ownColumn(company, item), kind[Cisdokl::sloupec]), item.amount);
    if (shares.columns.isEmpty())
        shares.add(kind[Cisdokl::sloupec], 1);
    return shares;
}

Record kindOf(Database& db, const QString& druh)
{
    return db.first(Cisdokl::druh == druh).value_or(Record(Cisdokl::table()));
}

/// Adds `amount` divided as `shares` divide.
void addParts(Shares& into, const Shares& shares, const Decimal& amount)
{
    if (amount.isZero())
        return;
    const std::vector<Decimal> parts = apportion(amount, shares.weights);
    for (std::size_t i = 0; i < parts.size(); ++i)
        into.add(shares.columns[i], parts[i]);
}

/// A payment that an invoice deducts as an advance paid without a tax document: that invoice is its tax document,
/// so what it deducts went on what it bills, its tax among it, and only the rest on `paid`.
Shares withDeduction(Company& company, const PostingItem& item, const Shares& paid)
{
    Database& db = company.db;
    const auto line = db.find(Poh1dz::table(), item.deduction);
    const auto invoice = line ? db.find(Poh1::table(), (*line)[Poh1dz::id_hlava]) : std::nullopt;
    Decimal deducted = invoice ? dividedDeduction(db, *line) : Decimal();
    if (deducted.isZero() || deducted.sign() != item.amount.sign())
        return paid;
    if (deducted.abs() > item.amount.abs())
        deducted = item.amount;
    const PostingRequest billing = storedPostingRequestOf(company, *invoice);
    Shares shares;
    addParts(shares, paid, item.amount - deducted);
    addParts(shares, sharesBilled(company, billing, kindOf(db, billing.druh)), deducted);
    return shares.columns.isEmpty() ? paid : shares;
}

Shares sharesOf(Company& company, const PostingItem& item, const PostingRequest& request, const Record& kind,
                const Table& lines)
{
    if (item.role == Role::PaidAdvance)
        return sharesBilled(company, request, kind);
    const QString column = ownColumn(company, item);
    Shares shares;
    if (column.isEmpty() && kind[Cisdokl::pohlzav] && lines == Uct8r::table())
        shares = sharesOfPaidDocument(company.db, item.pairing);
    if (shares.columns.isEmpty())
        shares.add(firstFilled(column, kind[Cisdokl::sloupec]), 1);
    if (item.deduction != 0 && lines == Uct8r::table())
        shares = withDeduction(company, item, shares);
    return shares;
}

void appendByColumn(Records& lines, Record line, const Pairing& pairing, const Shares& shares)
{
    line.set(field::pv, pairing.pv).set(field::sparevid, pairing.sparevid).set(field::id_evid, pairing.id_evid);
    const std::vector<Decimal> parts = apportion(line[field::kcs], shares.weights);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].isZero())
            lines.push_back(line.set(field::sloupec, shares.columns[i]).set(field::kcs, parts[i]));
}

} // namespace

Records postingLines(Company& company, const PostingRequest& request, const Record& kind, const Table& lines)
{
    Records written;
    for (const PostingItem& item : request.items) {
        const Record line = lineOf(item, textOf(item, request, kind), lines);
        if (lines.has(field::sloupec))
            appendByColumn(written, line, item.pairing, sharesOf(company, item, request, kind, lines));
        else
            written.push_back(withAccounts(line, item, kind));
    }
    return written;
}

} // namespace kolt
