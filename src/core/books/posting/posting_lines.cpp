#include "books/posting/posting_lines.h"

#include "books/totals/rounding.h"
#include "company/company.h"
#include "company/keys/posting.h"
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
        return {Cisdokl::zalohamd, Cisdokl::zalohad};
    default:
        return {};
    }
}

QString textOf(const PostingItem& item, const PostingRequest& request, const Record& kind)
{
    if (item.role == Role::Vat || item.role == Role::DeclaredVat)
        return vatTexts[item.slot];
    if (item.role == Role::Advance)
        return "Odečet zálohy";
    return firstFilled(item.text, firstFilled(request.poznamka, kind[Cisdokl::nazev]));
}

Record lineOf(const PostingItem& item, const QString& text, const Table& lines)
{
    Record line(lines);
    line.set(field::kcs, item.amount).set(Uct2r::text, text).set(field::variabil, item.objects.variabil);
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

Shares sharesOf(Company& company, const PostingItem& item, const Record& kind, const Table& lines)
{
    QString column = item.sloupec;
    if (item.role == Role::Vat)
        column = company[item.pairing.direction() == MoneyDirection::In ? cVrkSloupecDPHP : cVrkSloupecDPHV];

    Shares shares;
    if (column.isEmpty() && kind[Cisdokl::pohlzav] && lines == Uct8r::table())
        shares = sharesOfPaidDocument(company.db, item.pairing);
    if (shares.columns.isEmpty())
        shares.add(firstFilled(column, kind[Cisdokl::sloupec]), 1);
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
            appendByColumn(written, line, item.pairing, sharesOf(company, item, kind, lines));
        else
            written.push_back(withAccounts(line, item, kind));
    }
    return written;
}

} // namespace kolt
