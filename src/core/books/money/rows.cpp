#include "books/money/rows.h"

#include "books/money/cash_rounding.h"

#include <algorithm>

namespace kolt {

namespace {

Record emptyRow(MoneyDocument document)
{
    return Record(*document.book.rows).set(field::id_hlava, document.header.id());
}

/// The partner's name of the header in the row, which may keep fewer characters of it: their start, as it always has.
void copyPartnerName(MoneyDocument document, Record& row)
{
    row.setCut(document.book.partnerName, document.header[document.book.partnerName]);
}

/// Gives the row every field that it shares with the header, but for those that are the row's own.
void copyHeader(MoneyDocument document, Record& row)
{
    const Record own = row;
    Record shared = document.header;
    shared.clear({document.book.partnerName});
    row.copyMatching(shared).copy(own, {field::poznamka, field::id_plat});
    copyPartnerName(document, row);
    // A header without a partner leaves the row the one that its pairing found.
    if (document.header[field::ico].isEmpty() && document.header[document.book.partnerName].isEmpty())
        row.copy(own, {field::ico, document.book.partnerName});
    if (row.has(field::druh))
        row.copy(own, {field::druh});
}

} // namespace

Record newMoneyRow(MoneyDocument document)
{
    Record row = emptyRow(document);
    const bool fromLastRow = document.book.rowRules.inheritsFromLastRow && !document.rows.empty();
    row.copy(fromLastRow ? document.rows.back() : document.header, document.book.rowRules.inherited);
    if (fromLastRow && row[field::sklad].isEmpty()) {
        row.copy(document.header, {field::sklad});
        for (const Record& earlier : document.rows)
            if (!earlier[field::sklad].isEmpty())
                row.copy(earlier, {field::sklad});
    }
    return row;
}

void SectiRadky(MoneyDocument document)
{
    for (const auto& column : amountColumns(*document.book.rows))
        document.header.set(column, sum(document.rows, column));
}

void ZHlavyRadek(MoneyDocument document, const QString& purpose)
{
    if (document.rows.empty())
        // The purpose names a paid document by its number and subject, and its start is enough where that is long.
        document.rows.push_back(emptyRow(document).setCut(field::poznamka, purpose));
    if (document.rows.size() > 1)
        return;
    copyHeader(document, document.rows.front());
    setIfKept(document.rows.front(), field::dorovn, false); // it is the whole document now, pairing included
}

void rowsChanged(MoneyDocument document)
{
    SectiRadky(document);
    DoplnSouhrn(document);
}

void sharePartner(MoneyDocument document)
{
    if (document.header[field::ico].isEmpty())
        return;
    // Where each row keeps a partner of its own, such as the payer that a statement names, it stays.
    for (Record& row : document.rows) {
        if (document.book.pairingRules.partners != PartnerRule::Header && !row[field::ico].isEmpty())
            continue;
        row.copy(document.header, {field::ico});
        copyPartnerName(document, row);
        if (row.has(field::ucet))
            row.copy(document.header, {field::ucet});
    }
}

bool porovnej_hlavicku_polozky(MoneyDocument document, const QString& purpose)
{
    const auto isBalancing = [](const Record& row) { return row[field::dorovn]; };
    const auto former = std::ranges::find_if(document.rows, isBalancing);
    const Id id = former == document.rows.end() ? 0 : former->id(); // goods rows may hang on it
    const bool hadOne = std::erase_if(document.rows, isBalancing) > 0;

    // It belongs to no paid document: a rounding must not be paid onto the invoice that the header names.
    // The purpose is composed as for the first row, and cut as there.
    Record item = emptyRow(document).set(idColumn, id).setCut(field::poznamka, purpose).set(field::dorovn, true);
    copyHeader(document, item);
    item.clear({field::variabil, field::sparovano, field::sparevid, field::spardoklad, field::id_evid, field::danzal,
                field::dokladdz, field::id_danzal});

    bool differs = false;
    for (const auto& column : amountColumns(item.table())) {
        item.add(column, -sum(document.rows, column));
        differs |= !item[column].isZero();
    }
    if (differs)
        document.rows.push_back(item);
    return differs && !hadOne;
}

bool bringInStep(MoneyDocument document, const QString& purpose)
{
    if (!document.book.rows)
        return false;
    roundCashReceipt(document);
    ZHlavyRadek(document, purpose);
    const bool balanced = document.book.rows->has(field::dorovn) && porovnej_hlavicku_polozky(document, purpose);
    sharePartner(document);
    rowsChanged(document);
    return balanced;
}

} // namespace kolt
