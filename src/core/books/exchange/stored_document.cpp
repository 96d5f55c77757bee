#include "books/exchange/stored_document.h"

#include "books/exchange/parties.h"
#include "books/totals/document_totals.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "schema/advances.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using Kind = TradeDocument::Kind;

/// The document number as the last twelve hexadecimal digits of its UUID. Digits and the letters A to F stand as
/// they are; any other character becomes the hexadecimal digit of its code, so that the number stays readable.
QString hexadecimalNumber(const QString& number)
{
    QString digits;
    for (const QChar character : number.toUpper()) {
        const bool isHex = character.isDigit() ? character.unicode() < 128 : (character >= 'A' && character <= 'F');
        digits += isHex ? character : QString::number(character.unicode() % 16, 16).toUpper().at(0);
    }
    return digits.right(12).rightJustified(12, '0');
}

/// The same on every export of a document, so that the receiver can tell a repeated file.
QString uuidOf(const Record& header, Id firstRow, Kind kind)
{
    const auto eightDigits = [](Id id) { return QString::number(id % 100'000'000).rightJustified(8, '0'); };
    const QString row = eightDigits(firstRow);
    const QString registerCode = kind == Kind::AdvanceInvoice ? "0003" : "0001";
    return QStringList{eightDigits(header.id()), row.left(4), row.right(4), registerCode,
                       hexadecimalNumber(header[Poh1::doklad].trimmed())}
        .join('-');
}

/// Looks up what a document and its rows refer to.
class Sources {
public:
    Sources(Database& db, const Record& header) : m_db(db), m_header(header) {}

    TradeDocument::Reference order(const QString& number) const
    {
        return reference(number, Objpri::doklad, Objpri::datobj);
    }

    TradeDocument::Reference issueNote(const QString& number) const
    {
        return reference(number, Sklpoh::doklad, Sklpoh::datum);
    }

    Date issuedFromStock(const QString& note) const
    {
        return note.isEmpty() ? Date() : m_db.value(Sklpoh::datump, Sklpoh::doklad == note).dateTime().date();
    }

    /// What the card in the row's warehouse says wins over the card in the document's warehouse, where it says
    /// something; ISDOC takes the EAN of the row's card even when it has none.
    TradeDocument::Article article(const Record& row) const
    {
        TradeDocument::Article article;
        const QString code = row[Poh1r::material];
        if (code.isEmpty())
            return article;
        QStringList warehouses{m_header[Poh1::sklad], row[Poh1r::sklad]};
        warehouses.removeDuplicates();
        for (const QString& warehouse : warehouses) {
            if (const auto card = m_db.first(Sklkarta::sklad == warehouse && Sklkarta::oznaceni == code)) {
                take(*card, article);
                article.catalogueEan = (*card)[Sklkarta::ean];
            }
        }
        return article;
    }

private:
    TradeDocument::Reference reference(const QString& number, const Column<QString>& key, const Column<Date>& day) const
    {
        const Date found = number.isEmpty() ? Date() : m_db.value(day, key == number).date();
        return {number, found.isEmpty() ? m_header[Poh1::datum] : found};
    }

    static void take(const Record& card, TradeDocument::Article& article)
    {
        if (!card[Sklkarta::ean].isEmpty())
            article.ean = card[Sklkarta::ean];
        if (card[Sklkarta::plu] != 0)
            article.plu = card[Sklkarta::plu];
        if (!card[Sklkarta::nazevd].isEmpty())
            article.description = card[Sklkarta::nazevd];
        article.isPackaging = card[Sklkarta::lobal];
    }

    Database& m_db;
    const Record& m_header;
};

TradeDocument::Line lineOf(const Record& row, const Sources& sources)
{
    return {.isComponent = isComponentRow(row),
            .code = row[Poh1r::material],
            .name = row[Poh1r::nazev],
            .note = row[Poh1r::poznamka],
            .article = sources.article(row),
            .quantity = row[Poh1r::pocet],
            .unit = row[Poh1r::mer_jed],
            .listPrice = row[Poh1r::cena],
            .discountPercent = row[Poh1r::sleva],
            .price = row[Poh1r::cenapjs],
            .amount = row[Poh1r::kcs],
            .vat = VatCode::parse(row[Poh1r::dan]),
            .reverseChargeCode = row[Poh1r::predapo],
            .batch = row[Poh1r::sarze],
            .serialNumber = row[Poh1r::sn],
            .expiry = row[Poh1r::expirace],
            .order = sources.order(row[Poh1r::objednavka]),
            .customersOrder = row[Poh1r::objodber],
            .issueNote = sources.issueNote(row[Poh1r::vydejka]),
            .issuedFromStock = sources.issuedFromStock(row[Poh1r::vydejka])};
}

TradeDocument::Totals totalsOf(const Record& header, const BreakdownFields& fields)
{
    return {.wholeBase = fields.base.read(header),
            .remaining = {fields.remainingBase.read(header), fields.tax.read(header)},
            .advances = fields.readAdvances(header),
            .totalWithAdvances = header[fields.totalWithAdvances],
            .advancesTotal = header[fields.advances],
            .rounding = header[fields.rounding],
            .payable = header[fields.total]};
}

/// The rates of the day of supply. A slot whose lines all carry one former rate, as on a credit note, takes that.
SlotAmounts ratesUsed(Company& company, const Record& header, const TradeDocument& document)
{
    const VatRates admitted =
        ratesOf(company, header, document.supplied.isEmpty() ? document.issued : document.supplied);
    PerSlot<std::set<Decimal>> onLines;
    for (const TradeDocument::Line& line : document.lines) {
        if (!line.isComponent)
            onLines[admitted.slotOf(line.vat)].insert(line.vat.rate());
    }
    SlotAmounts rates;
    for (const Slot slot : taxedSlots)
        rates[slot] = onLines[slot].size() == 1 ? *onLines[slot].begin() : admitted[slot];
    return rates;
}

void readCurrency(Company& company, const Record& header, TradeDocument& document)
{
    document.currency = header[Poh1::mena];
    document.isForeign = !isHomeCurrency(company, document.currency);
    document.linesAreForeign = document.isForeign && header[Poh1::radkycizi];
    if (!header[Poh1::kurz].isZero())
        document.exchange = exchangeOf(company, header);
}

/// An advance invoice deducts nothing: its whole bases remain. Its rows are written as they stand, the parts of a
/// set too, and a row's note is the stock card's description; it names no batch and no issue note.
void makeAdvance(TradeDocument& document)
{
    for (TradeDocument::Totals* totals : {&document.home, &document.foreign}) {
        totals->remaining.base = totals->wholeBase;
        totals->advances = {};
    }
    for (TradeDocument::Line& line : document.lines) {
        line.isComponent = false;
        line.note = line.article.description;
        line.batch.clear();
        line.serialNumber.clear();
        line.expiry = {};
        line.issueNote = {};
    }
}

} // namespace

TradeDocument readTradeDocument(Company& company, const Record& header, const Records& rows, Kind kind)
{
    const Sources sources(company.db, header);
    const VatDocumentType vatType = vatTypeOf(header);
    TradeDocument document{.kind = kind,
                           .number = header[Poh1::doklad].trimmed(),
                           .uuid = uuidOf(header, rows.empty() ? 0 : rows.front().id(), kind),
                           .issued = header[Poh1::vystavena],
                           // An advance invoice asks for a payment before the supply: it names no day of the supply.
                           .supplied = kind == Kind::AdvanceInvoice ? Date() : header[Poh1::uskut],
                           .subject = header[Poh1::predmet],
                           .note = header[Poh1::poznamka],
                           .priceGroup = header[Poh1::censkup],
                           .warehouse = header[Poh1::sklad],
                           .order = sources.order(header[Poh1::cisobjed]),
                           .customersOrder = header[Poh1::objednavka],
                           .deliveryNote = sources.issueNote(header[Poh1::dodlist]),
                           .pricesIncludeVat = header[Poh1::lsdph],
                           .vatApplies = !vatType.isOutsideVat(),
                           .isReverseCharge = vatType == VatDocumentType::reverseCharge(),
                           .surchargePercent = header[Poh1::prirazkapr],
                           .home = totalsOf(header, inHomeCurrency),
                           .foreign = totalsOf(header, inDocumentCurrency),
                           .payment = paymentOf(company, header)};
    readParties(company, header, document);
    readCurrency(company, header, document);
    for (const Record& row : rows)
        document.lines.push_back(lineOf(row, sources));
    document.rates = ratesUsed(company, header, document);
    if (kind == Kind::AdvanceInvoice)
        makeAdvance(document);
    return document;
}

std::optional<TradeDocument> readIssuedInvoice(Company& company, const Record& invoice)
{
    const Records rows = company.db.select(Query(Poh1r::id_hlava == invoice.id()).orderBy(Poh1r::pc));
    if (rows.empty())
        return std::nullopt;
    return readTradeDocument(company, invoice, rows, invoice[Poh1::dobropis] ? Kind::CreditNote : Kind::Invoice);
}

std::optional<TradeDocument> readIssuedAdvance(Company& company, const Record& advance)
{
    const Records rows = company.db.select(Query(Poh3r::id_hlava == advance.id()).orderBy(Poh3r::pc));
    if (rows.empty())
        return std::nullopt;
    return readTradeDocument(company, advance, rows, Kind::AdvanceInvoice);
}

} // namespace kolt
