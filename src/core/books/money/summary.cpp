/*
 * Sums up the rows of a money document in its header, so that the header alone shows what the
 * document pays. The rows are only read; the header alone is written. DoplnSouhrn picks the paying
 * rows once, for the pairing and the partner, while currency, purpose and tax advances are drawn
 * from all rows. Where one row decides, the header takes its values; where several differ, it gets
 * the mark souhrn, is cleared or stays as it was, depending on the field.
 */
#include "books/money/rows.h"

#include <QSet>

#include <algorithm>

namespace kolt {

namespace {

template <class Test>
Records rowsWhere(const Records& rows, Test test)
{
    Records found;
    std::ranges::copy_if(rows, std::back_inserter(found), test);
    return found;
}

/// The distinct values of a field, without the empty one.
QSet<QString> filledValues(const Records& rows, const Column<QString>& column)
{
    QSet<QString> values;
    for (const Record& row : rows)
        values << row[column];
    // A blank row is no disagreement: EUR, blank and EUR still give one currency.
    values.remove({});
    return values;
}

void summarisePairing(Record& header, const Records& paying)
{
    Columns pairing{field::variabil, field::sparevid, field::spardoklad, field::id_evid};
    if (header.has(field::sparpv))
        pairing.push_back(field::sparpv);
    if (paying.size() == 1)
        header.copy(paying.front(), pairing);
    else
        header.clear(pairing).set(field::variabil, paying.empty() ? QString() : souhrn);
    const auto isPaired = [](const Record& row) { return row[field::sparovano]; };
    // all_of holds for no rows at all, so without the first test a document that pays nothing
    // would count as paired.
    header.set(field::sparovano, !paying.empty() && std::ranges::all_of(paying, isPaired));
}

// With no currency or several in the rows, the header keeps its own.
void summariseCurrency(Record& header, const Records& rows)
{
    if (const QSet<QString> currencies = filledValues(rows, field::pmena); currencies.size() == 1)
        header.set(field::pmena, *currencies.begin());
}

/// The partner on whom all paying rows agree.
void summarisePartner(MoneyDocument document, const Records& paying)
{
    if (filledValues(paying, field::ico).size() > 1)
        return;
    // Number and name are taken separately, so a later row with a blank name does not wipe one
    // already found.
    for (const Record& row : paying)
        for (const Column<QString>& column : {field::ico, document.book.partnerName})
            if (!row[column].isEmpty())
                document.header.copy(row, {column});
}

void summarisePurpose(MoneyDocument document)
{
    const Column<QString>& purpose = *document.book.purpose;
    const bool byPurposes = document.book.rowRules.purposeOfSingleRow;
    const Records rows =
        rowsWhere(document.rows, [&](const Record& row) { return !byPurposes || !row[field::poznamka].isEmpty(); });
    const auto repeatsHeader = [&](const Record& row) {
        return row[field::poznamka].trimmed().compare(document.header[purpose].trimmed(), Qt::CaseInsensitive) == 0;
    };
    // Example with byPurposes: header "Rent" over rows "rent " and "Fuel" is cleared, as it would
    // describe only one of them.
    if (rows.size() == 1 && document.header[purpose].isEmpty())
        document.header.set(purpose, rows.front()[field::poznamka]);
    else if (byPurposes && rows.size() > 1 && std::ranges::any_of(rows, repeatsHeader))
        document.header.clear({purpose});
}

} // namespace

void summariseTaxAdvances(Record& header, const Records& rows)
{
    const Records advances = rowsWhere(rows, [](const Record& row) { return row[field::danzal]; });
    const Records entered = rowsWhere(advances, [](const Record& row) { return !row[field::dokladdz].isEmpty(); });
    // Of three advances with one document number entered, danzalr is set and the header still
    // takes that one number.
    header.set(field::danzal, !advances.empty()).set(field::danzalr, entered.size() < advances.size());
    if (entered.size() == 1)
        header.copy(entered.front(), {field::dokladdz, field::id_danzal});
    else
        header.set(field::dokladdz, entered.empty() ? QString() : souhrn).set(field::id_danzal, 0);
}

void DoplnSouhrn(MoneyDocument document)
{
    // A row counts as paying with a symbol alone, even if not yet paired.
    const Records paying = rowsWhere(
        document.rows, [](const Record& row) { return !row[field::variabil].isEmpty() || row[field::sparovano]; });
    summarisePairing(document.header, paying);
    summariseCurrency(document.header, document.rows);
    summarisePurpose(document);
    if (document.header.has(field::danzal))
        summariseTaxAdvances(document.header, document.rows);
    if (document.book.pairingRules.partners == PartnerRule::EachRow)
        summarisePartner(document, paying);
}

} // namespace kolt
