#include "books/invoice/from_advances.h"

#include "books/currency.h"
#include "books/document/picked_source.h"
#include "books/invoice/deductions.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/storing.h"
#include "books/invoice/types.h"
#include "books/stock/bill_of_materials.h"
#include "books/totals/document_totals.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/typed_breakdown.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/invoicing.h"
#include "company/restrictions.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"

#include <map>

namespace kolt {

namespace {

const QString checkTitle = "Vytvoření konečné faktury";

Filter ofTypes(std::initializer_list<TypZalohy> types)
{
    Filter any;
    bool first = true;
    for (const TypZalohy type : types) {
        any = first ? Filter(Poh3::typfa == type) : any || Poh3::typfa == type;
        first = false;
    }
    return any;
}

Filter typesOf(AdvanceRoad road, bool fromReceivables)
{
    using enum TypZalohy;
    switch (road) {
    case AdvanceRoad::One:
        return fromReceivables ? ofTypes({BezRadku, Cenikova}) : ofTypes({Skladova, DleObjednavky});
    case AdvanceRoad::Text:
        return fromReceivables ? ofTypes({TextovaPoh}) : ofTypes({Textova});
    case AdvanceRoad::Several:
        return fromReceivables ? ofTypes({BezRadku, TextovaPoh, Cenikova}) : !ofTypes({BezRadku, TextovaPoh, Cenikova});
    }
    return {};
}

/// The moment of the stock movement: the advance invoice's issue when it was issued on its day, else that day.
DateTime movementOf(const Record& advance)
{
    const DateTime issued = advance[Poh3::datvyst];
    return issued.date() == advance[Poh3::datum] ? issued : DateTime(advance[Poh3::datum]);
}

/// An advance invoice's plain kinds of discount become those that the document itself carries.
QString discountKindOf(const QString& kind)
{
    const QString plain = kind.trimmed().toUpper();
    if (plain.isEmpty() || plain == "PROC")
        return "PROP";
    if (plain == "ABS")
        return "ABSP";
    return kind;
}

void takeKind(Company& company, Record& header, const Record& advance)
{
    if (const auto kind = company.db.first(Cisdokl::druh == advance[Poh3::druh]))
        header.set(field::druh, (*kind)[Cisdokl::drkonfak]);
}

void takeHeader(InvoiceDocument document, const Record& advance, AdvanceRoad road)
{
    Record& header = document.header;
    header.copy(advance, {Poh3::icoodb, Poh3::nazodb, Poh3::censkup, Poh3::dodlist, Poh3::cisobjed, Poh3::objednavka,
                          Poh3::stred, Poh3::sklad, Poh3::zakazka, Poh3::konstsym, Poh3::prijemce, Poh3::prijemce2,
                          Poh3::prijemce3, Poh3::foruhr, Poh3::doprava, Poh3::ex, Poh3::mena, Poh3::kurz, Poh3::lsdph});
    if (road == AdvanceRoad::Several) {
        header.set(field::zalohafa, QString("příloha")).set(field::predmet, QString("Dle zálohových faktur"));
    } else {
        header.copy(advance, {Poh3::prirazka, Poh3::prirazkapr, Poh3::prirazkaab, Poh3::aktivita, Poh3::predmet,
                              Poh3::poznamka, Poh3::radkycizi, Poh3::uct, Poh3::ucet, Poh3::iban, Poh3::bic});
        header.set(field::prirazkat, discountKindOf(advance[Poh3::prirazkat]));
        header.set(field::zalohafa, advance[Poh3::doklad]);
    }
    if (road == AdvanceRoad::Text && vatTypeOf(advance).isEuRegistration())
        header.copy(advance, {Poh3::kodsazeu});
    header.set(field::fakzal, advance[Poh3::doklad]).set(field::datump, movementOf(advance));
    takeKind(document.company, header, advance);
}

/// The partner's payment form, recipients, VAT number and address, and the due date that they give.
void takeCustomer(InvoiceDocument document, AdvanceRoad road)
{
    Record& header = document.header;
    if (const auto partner = document.company.db.first(Cisico::ico == header[field::icoodb]);
        partner && !header[field::icoodb].isEmpty()) {
        if (!(*partner)[Cisico::foruhr].isEmpty())
            header.set(field::foruhr, (*partner)[Cisico::foruhr]);
        if (road != AdvanceRoad::Several) {
            if (header[field::prijemce].isEmpty())
                header.set(field::prijemce, (*partner)[Cisico::prijemce]);
            if (header[field::prijemce2].isEmpty())
                header.set(field::prijemce2, (*partner)[Cisico::prijemce2]);
        }
        header.set(field::dic, (*partner)[Cisico::dic]);
        takeCustomersAddress(header, *partner);
    }
    // Only now are the payment form and the customer known, whose days the due date takes.
    header.set(field::splatnost, dueDateOf(document.company, document.profile, header));
    if (header[field::uskut].isEmpty())
        header.set(field::uskut, header[field::vystavena]);
}

/// The advance invoice's breakdown, times the share, with nothing deducted yet.
void takeBreakdown(InvoiceDocument document, const Record& advance, const Decimal& share)
{
    Record& header = document.header;
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        Breakdown amounts = fields->read(advance);
        for (SlotAmounts* family : {&amounts.base, &amounts.tax})
            for (Decimal& amount : family->items)
                amount = (amount * share).rounded();
        fields->write(header, amounts);
        fields->remainingBase.write(header, amounts.base);
    }
    for (const Column<Decimal>& total : {field::castka, field::kcs})
        header.set(total, (advance[total] * share).rounded());
    header.set(field::zakladcast, (advance[field::zakladcast] * share).rounded());
    header.set(field::zakladkcs, (advance[field::zakladkcs] * share).rounded());
}

/// The rows that are components of a set, and the sets', by their places among the invoice's rows, until the rows
/// have their ids.
using SetLinks = std::vector<std::pair<std::size_t, std::size_t>>;

/// Gives the new rows and sources their ids, a block for each table, and the components the ids of their sets.
void giveIds(InvoiceDocument document, const SetLinks& links)
{
    Database& db = document.company.db;
    db.drawIdsOfNew(document.rows);
    if (document.profile.sources)
        db.drawIdsOfNew(document.sources);
    for (const auto& [part, set] : links)
        document.rows[part].set(field::idsada, document.rows[set].id());
}

/// The card of a set's or a kit's row, whose bill of materials gives the set its components anew.
std::optional<Record> setCardOf(Database& db, const Record& row)
{
    if (!isComposite(row[field::typ]) || row[field::idkarta] == 0)
        return std::nullopt;
    return db.find(Sklkarta::table(), row[field::idkarta]);
}

/// The components that a set's card lists now, under the set's row, in the set's quantity; their prices are the
/// card's, and the set's row keeps its own.
void appendComponents(InvoiceDocument document, std::size_t setAt, const Record& card, SetLinks& links)
{
    const Record set = document.rows[setAt];
    for (const auto& [part, quantity] : billOfMaterials(document.company.db, card, set[field::sklad])) {
        Record row(document.profile.rows);
        row.setValue(document.profile.rows.parentLink()->column, document.header.id());
        row.copy(set, {field::datump, field::fakzal, field::sklad});
        const Decimal count = quantity * set[field::pocet];
        links.emplace_back(document.rows.size(), setAt);
        row.set(field::pocetkv, quantity)
            .set(field::pocet, count)
            .set(field::idkarta, part.id())
            .set(field::typ, part[Sklkarta::typ])
            .set(field::material, part[Sklkarta::oznaceni])
            .set(field::nazev, part[Sklkarta::nazev])
            .set(field::mer_jed, part[Sklkarta::mjp])
            .set(field::dan, part[Sklkarta::dph])
            .set(field::cenapj0, part[Sklkarta::cenapj0])
            .set(field::cena, part[Sklkarta::cenapj])
            .set(field::cenapjs, part[Sklkarta::cenapj])
            .set(field::phe, part[Sklkarta::phe])
            .set(field::spotdanpj, part[Sklkarta::spotdanpj])
            .set(field::predapo, part[Sklkarta::kn])
            .set(field::zamezslevu, false);
        document.rows.push_back(row);
    }
}

void takeRows(InvoiceDocument document, const Record& advance, const Decimal& share, bool scaled, SetLinks& links)
{
    Database& db = document.company.db;
    const Records advanceRows = db.rowsOf(Poh3r::table(), advance.id());
    // Sets and kits whose cards are there take their components from the card as it is now, not from the advance
    // invoice.
    std::map<Id, Record> rebuilt;
    for (const Record& advanceRow : advanceRows)
        if (const std::optional<Record> card = setCardOf(db, advanceRow))
            rebuilt.emplace(advanceRow.id(), *card);
    std::map<Id, std::size_t> copies; // the advance invoice's rows and the places of their copies
    for (const Record& advanceRow : advanceRows) {
        if (isComponentRow(advanceRow) && rebuilt.contains(advanceRow[field::idsada]))
            continue;
        Record row(document.profile.rows);
        row.copyMatching(advanceRow);
        row.set(idColumn, Id(0)).set(field::idsada, Id(0));
        copies[advanceRow.id()] = document.rows.size();
        if (const auto set = copies.find(advanceRow[field::idsada]); set != copies.end())
            links.emplace_back(document.rows.size(), set->second);
        row.setValue(document.profile.rows.parentLink()->column, document.header.id());
        row.set(field::datump, movementOf(advance)).set(field::fakzal, advance[Poh3::doklad]);
        if (scaled) {
            // The part of the quantity and of the amounts; the unit prices stay those of the advance invoice.
            row.set(field::pocet, (row[field::pocet] * share).rounded(3));
            for (const Column<Decimal>& amount : {field::kcs, field::kcrad, field::cenarad, field::kcraduct})
                row.set(amount, (row[amount] * share).rounded());
        }
        document.rows.push_back(row);
        if (const auto set = rebuilt.find(advanceRow.id()); set != rebuilt.end())
            appendComponents(document, document.rows.size() - 1, set->second, links);
    }
}

void takeSource(InvoiceDocument document, const Record& advance)
{
    if (!document.profile.sources)
        return;
    Record source(*document.profile.sources);
    source.setValue(document.profile.sources->parentLink()->column, document.header.id());
    source.set(Poh1z::zalohy, advance[Poh3::doklad]).set(Poh1z::id_zalohy, advance.id());
    document.sources.push_back(source);
}

// The payments of advance invoices, followed to the rows that paid them.

struct PayingBook {
    const Table& headers;
    const Table& rows;
    QString mark; ///< of a deduction that draws on its row
};

std::optional<PayingBook> bookOf(const QString& wayOfPayment)
{
    const QString way = wayOfPayment.trimmed();
    if (way == "Pokladna")
        return PayingBook{Poklad::table(), Pokladr::table(), "P"};
    if (way == "Banka")
        return PayingBook{Banka::table(), Bankar::table(), "B"};
    return std::nullopt;
}

bool pays(const Record& row, const Record& advance, const Record& payment)
{
    return row[field::sparovano] && row[field::sparevid] == codeOf(PairingCode::Advance) &&
           row[field::spardoklad] == advance[Poh3::doklad] && row[field::id_evid] == advance.id() &&
           row[field::id_plat] == payment.id();
}

/// The paying row of the payment; nothing where the payment cannot be followed.
std::optional<std::pair<Record, Record>> payingRow(Database& db, const PayingBook& book, const Record& advance,
                                                   const Record& payment, const QString& currency)
{
    const Records headers =
        db.select(Query(book.headers).where(field::doklad == payment[Poh3p::zapldoklad]).orderBy(idColumn));
    for (const Record& header : headers) {
        if (header[field::mena] != currency && valueOr(header, field::pmena) != currency)
            continue;
        for (const Record& row : db.rowsOf(book.rows, header.id()))
            if (pays(row, advance, payment))
                return std::pair{header, row};
    }
    return std::nullopt;
}

/// A deduction that draws on the paying row itself: its amount as a base at the zero rate.
Record rowDeduction(InvoiceDocument document, const PayingBook& book, const Record& header, const Record& row,
                    const Record& advance)
{
    Record line(*document.profile.deductions);
    const bool paidInOther = header[field::mena] != valueOr(row, field::pmena);
    line.set(field::bapoza, book.mark).set(field::id_bapo, row.id()).set(field::dokladdz, header[field::doklad]);
    line.set(field::variabil, advance[Poh3::variabil]).set(field::paidOn, header[field::paidOn]);
    line.set(field::mena, valueOr(row, field::pmena)).set(field::kurz, Decimal());
    line.set(field::castka, row[field::castka]);
    line.set(field::fcastka, paidInOther ? valueOr(row, field::pcastka) : row[field::castka]);
    // A row of an account in crowns that paid an invoice in another currency may hold its amount in that currency
    // alone: its crowns are then those of the invoice's rate.
    const Record& invoice = document.header;
    const Decimal crowns = row[field::kcs].isZero() && !isHomeCurrency(document.company, invoice[field::mena])
                               ? AppKody::Castka_Cizi_Kc(document.company, line[field::fcastka], invoice[field::mena],
                                                         invoice[field::kurz])
                               : row[field::kcs];
    line.set(field::kc, crowns);
    Breakdown base;
    base.base[Slot::Zero] = crowns;
    advanceInHome.write(line, base);
    Breakdown inCurrency;
    inCurrency.base[Slot::Zero] = line[field::fcastka];
    advanceInCurrency.write(line, inCurrency);
    return line;
}

/// Another invoice has taken the row among its deductions.
bool deductedElsewhere(const Record& row, const Record& invoice)
{
    return !row[Bankar::doklad_fa].isEmpty() && row[Bankar::id_poh1] != invoice.id();
}

} // namespace

std::optional<AdvanceRoad> advanceRoadOf(TypFa type)
{
    using enum TypFa;
    switch (type) {
    case DleZalohove:
    case DleZalohovePoh:
        return AdvanceRoad::One;
    case DleTextoveZalohove:
    case DleTextoveZalohovePoh:
        return AdvanceRoad::Text;
    case DleViceZalohovych:
    case DleViceZalohovychPoh:
        return AdvanceRoad::Several;
    default:
        return std::nullopt;
    }
}

Filter advanceInvoicesFor(Company& company, AdvanceRoad road, bool fromReceivables)
{
    // The one and the text advance invoice may be cancelled ones; several are picked among the valid only.
    Filter filter = typesOf(road, fromReceivables);
    if (road == AdvanceRoad::Several)
        filter = filter && !Filter(Poh3::zrusena);
    const AllowedCodes warehouses = allowedWarehouses(company);
    if (road != AdvanceRoad::Text && !fromReceivables && company[lVrkOdpDleFak] && warehouses.isRestricted())
        filter = filter && warehouses.filter(Poh3::sklad);
    return filter;
}

Record pickedAdvanceInvoice(Database& db, Id id, const QString& number)
{
    return pickedSource(db, Poh3::table(), Poh3::doklad, id, number,
                        {.emptyNumber = "Číslo zálohové faktury je prázdné!",
                         .notFound = "Zadaná zálohová faktura nebyla nalezena v evidenci!",
                         .otherNumber = "Zálohová faktura byla nalezena v evidenci, ale neodpovídá její číslo!",
                         .title = checkTitle});
}

Records finalInvoicesOf(Database& db, const Record& advanceInvoice)
{
    const Filter named =
        oneOf(idColumn, Poh1z::id_hlava, Query(Poh1z::table()).where(Poh1z::id_zalohy == advanceInvoice.id()));
    return db.select(Query(Poh1::table()).where(named).orderBy(Poh1::doklad));
}

Filter customersAdvanceInvoices(const QString& customer, const QString& currency, bool rowsInCurrency)
{
    return Poh3::icoodb == customer && Poh3::mena == currency && Poh3::radkycizi == rowsInCurrency &&
           !Filter(Poh3::zrusena);
}

void buildFromAdvances(InvoiceDocument document, const Records& advanceInvoices, AdvanceRoad road, const Decimal& share)
{
    if (advanceInvoices.empty())
        return;
    const Record& first = advanceInvoices.front();
    const Decimal part = share.isZero() ? Decimal(1) : share;
    takeHeader(document, first, road);
    if (road != AdvanceRoad::Several)
        takeBreakdown(document, first, part);
    takeCustomer(document, road);
    SetLinks links;
    for (const Record& advance : advanceInvoices) {
        takeRows(document, advance, part, road == AdvanceRoad::Text, links);
        takeSource(document, advance);
    }
    giveIds(document, links);
    // From receivables, an advance invoice without rows gives a final invoice without rows.
    const InvoiceProfile& profile = document.profile;
    if (road == AdvanceRoad::One && profile.setInvoicingType &&
        profile.invoicingType(document.header) == TypFa::DleZalohovePoh && first[Poh3::typfa] == TypZalohy::BezRadku)
        profile.setInvoicingType(document.header, TypFa::DleZalohoveBezRadku);
    sumInvoice(document);
    std::optional<Decimal> limit;
    if (road == AdvanceRoad::Text)
        limit = document.header[field::kcs];
    carryAdvancePayments(document, advanceInvoices, limit);
    // A breakdown typed by hand charges its taxes on the bases less the advances.
    if (profile.hasTypedBreakdown && profile.hasTypedBreakdown(document.header))
        TypedBreakdown(document.company, document.header, breakdownProfileOf(profile)).followAdvances();
    sumInvoice(document);
    const bool foreign = !isHomeCurrency(document.company, document.header[field::mena]);
    const bool settled = road == AdvanceRoad::Several
                             ? document.header[field::kcs].isZero()
                             : document.header[foreign ? field::zbyvac : field::zbyva].isZero();
    if (settled)
        document.header.set(field::zaplaceno, true);
}

void carryAdvancePayments(InvoiceDocument document, const Records& advanceInvoices, std::optional<Decimal> limit)
{
    if (!document.profile.deductions)
        return;
    Database& db = document.company.db;
    const QString currency = document.header[field::mena];
    const Records before = document.deductions;
    Decimal left = limit ? *limit - sum(document.deductions, field::kc) : Decimal();
    for (const Record& advance : advanceInvoices) {
        if (advance[Poh3::mena] != currency)
            continue;
        for (const Record& payment : db.rowsOf(Poh3p::table(), advance.id())) {
            if (limit && left.sign() <= 0)
                break;
            const std::optional<PayingBook> book = bookOf(payment[Poh3p::zaplzpusob]);
            if (!book)
                continue;
            const auto paying = payingRow(db, *book, advance, payment, currency);
            if (!paying)
                continue;
            const auto& [header, row] = *paying;
            const std::optional<Record> taxAdvance =
                row[field::danzal] && !row[field::dokladdz].isEmpty()
                    ? db.first(Query(Danzal::table()).where(Danzal::doklad == row[field::dokladdz]))
                    : std::nullopt;
            Record line(*document.profile.deductions);
            if (taxAdvance && (*taxAdvance)[Danzal::mena] == currency) {
                takeAdvance(document, line, *taxAdvance, before);
                line.set(field::bapoza, QString("Z"));
                // A tax advance drawn in full still stands among the deductions, at nought, so that the user
                // sees that the payment was followed.
                if (limit && line[field::kc] > left)
                    drawOn(document, line, *taxAdvance, left);
            } else {
                if (deductedElsewhere(row, document.header))
                    continue;
                line = rowDeduction(document, *book, header, row, advance);
            }
            line.setValue(document.profile.deductions->parentLink()->column, document.header.id());
            line.set(field::dokladfa, document.header[field::doklad]).set(field::fmena, currency);
            line.set(field::pripad, document.header[field::pripad]);
            left -= line[field::kc];
            document.deductions.push_back(line);
        }
    }
    db.drawIdsOfNew(document.deductions);
    sumDeductions(document);
}

} // namespace kolt
