#include "books/money/taking.h"

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/public_sector.h"
#include "company/keys/vat.h"
#include "schema/bank.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

bool isInvoice(const Nalezy& paid)
{
    return paid.sparevid == PairingCode::Invoice;
}

bool isAdvance(const Nalezy& paid)
{
    return paid.sparevid == PairingCode::Advance;
}

// Amounts

/// A register without a currency pays in the accounting one, at the rate of the paid document.
void payAtDocumentsRate(MoneyDocument document, Record& paying, const Nalezy& paid, Found found, Decimal amount)
{
    const bool settlesDifference = valueOr(document.header, Uct5::kr) || valueOr(document.header, Uct5::hv);
    if (found == Found::ByPicker && isInvoice(paid) && settlesDifference)
        amount = amount.abs();
    const Decimal kcs =
        found == Found::ByPicker && isAdvance(paid)
            ? paid.kcs - paid.zaplkcs
            : AppKody::Castka_Cizi_Kc(document.company, amount, paid.mena, paid.kurz.isZero() ? Decimal(1) : paid.kurz);
    paying.set(field::pcastka, amount);
    setPlainAmount(paying, kcs, kcs);
}

/// Money of another currency than the paid document's is left for the user to type.
void payInOwnCurrency(MoneyDocument document, Record& paying, const Nalezy& paid, const Decimal& amount, bool keepTyped)
{
    const auto typedOr = [&](const Column<Decimal>& column, const Decimal& proposed) {
        return keepTyped && !paying[column].isZero() ? paying[column] : proposed;
    };
    setIfKept(paying, field::pcastka, amount);
    if (paid.mena != document.currency())
        return setPlainAmount(paying, 0, 0);
    const Decimal castka = typedOr(field::castka, amount);
    setPlainAmount(paying, castka, typedOr(field::kcs, exchangeOf(document.company, document.header).toHome(castka)));
}

void takeAmounts(MoneyDocument document, Record& paying, const Nalezy& paid, Found found)
{
    const bool onHeader = document.isHeader(paying);
    const bool paysRetention =
        !onHeader && found == Found::ByPicker && document.book.pairingRules.taking == TakingRule::WholePayment;
    const Decimal amount = paysRetention ? paid.zaplatit : amountToPay(paid);
    // An amount that the user typed before the symbol stays: the document found by it only fills what is empty.
    const bool keepTyped =
        bySymbol(found) || (onHeader ? document.book.isReported() : isInvoice(paid) || isAdvance(paid));

    setIfKept(paying, field::pmena, paid.mena);
    if (paying.has(field::castka))
        payInOwnCurrency(document, paying, paid, amount, keepTyped);
    else
        payAtDocumentsRate(document, paying, paid, found, amount);
}

// Partner

void takePartner(MoneyDocument document, Record& record, const Nalezy& paid)
{
    // A money document keeps fewer characters of the name than an invoice: the start of it, as it always has.
    record.set(field::ico, paid.ico).setCut(document.book.partnerName, paid.organ);
    // What the register knows of him comes along, as when he is typed in: his VAT number and whether he pays VAT.
    const Query partner = Query(Cisico::table()).where(Cisico::ico == paid.ico);
    if (record.has(field::dic))
        record.set(field::dic, paid.ico.isEmpty() ? QString() : document.company.db.value(Cisico::dic, partner).text());
    if (record.has(field::platcedph))
        record.set(field::platcedph,
                   !paid.ico.isEmpty() && document.company.db.value(Cisico::platcedph, partner).flag());
}

void takeRowPartner(MoneyDocument document, Record& row, const Nalezy& paid, Found found)
{
    const PartnerRule rule = document.book.pairingRules.partners;
    const bool headerHasNone = document.header[field::ico].isEmpty();
    if (rule == PartnerRule::EachPayment) {
        if (bySymbol(found) || headerHasNone)
            takePartner(document, row, paid);
        if (found == Found::ByPicker && headerHasNone)
            row.clear({field::ucet});
        return;
    }
    if (found == Found::ByPicker)
        row.set(field::ico, paid.ico);
    if (!paid.ico.isEmpty() && (headerHasNone || (rule == PartnerRule::EachRow && bySymbol(found))))
        takePartner(document, document.header, paid);
}

// Kind

std::optional<Record> kindOf(Company& company, const QString& druh)
{
    return druh.isEmpty() ? std::nullopt : company.db.first(Cisdokl::druh == druh);
}

/// The kind's defaults for a new document, which are all that is read of it: the kind's field, and the document's.
using Default = std::pair<Column<QString>, Column<QString>>;
const std::array<Default, 3> kindDefaults{
    {{Cisdokl::ex2, field::ex}, {Cisdokl::narok2, field::narok}, {Cisdokl::kodpln2, field::kodpln}}};

Terms defaultsRead()
{
    Terms read;
    for (const auto& [from, to] : kindDefaults)
        read.push_back(from);
    return read;
}

/// The defaults as read, in the order of kindDefaults; those that are empty leave the header's.
void takeDefaults(MoneyDocument document, const Values& defaults)
{
    for (std::size_t n = 0; n < kindDefaults.size(); ++n)
        if (const QString& taken = defaults[n].text(); !taken.isEmpty())
            setIfKept(document.header, kindDefaults[n].second, taken);
}

/// The kind of the payment of a document of the paid kind, and that kind's defaults where it is listed.
struct PayingKind {
    QString druh;
    std::optional<Values> defaults;
};

/// The first kind of the code by id, as one record: a value read from it within another statement is one value,
/// also where the list holds the code twice.
Query firstKindOf(const QString& druh)
{
    const Term first = valueOf(minOf(Cisdokl::id), Query(Cisdokl::table()).where(Cisdokl::druh == druh));
    return Query(Cisdokl::table()).where(Cisdokl::id == first);
}

/// Nothing when the paid document's own kind is unknown. The paying kind comes with its defaults in one statement;
/// only a paying kind that is not listed itself is read apart.
std::optional<PayingKind> payingKind(MoneyDocument document, const Nalezy& paid)
{
    const auto& kinds = document.book.pairingRules.payingKinds;
    if (!kinds || paid.druh.isEmpty())
        return std::nullopt;
    const Column<QString>& paying = isAdvance(paid) ? kinds->advance : kinds->usual;
    Terms read = defaultsRead();
    read.push_back(Cisdokl::druh);
    const Filter named = Cisdokl::druh != QString() && Cisdokl::druh == valueOf(paying, firstKindOf(paid.druh));
    const std::vector<Values> listed = document.company.db.rows(Query(Cisdokl::table()).where(named).limit(1), read);
    if (!listed.empty())
        return PayingKind{listed.front().back().text(), listed.front()};
    const std::vector<Values> found = document.company.db.rows(firstKindOf(paid.druh), {paying});
    return found.empty() ? std::nullopt : std::optional(PayingKind{found.front()[0].text(), std::nullopt});
}

/// The header takes the paying kind, and its defaults where it has them.
void takePayingKind(MoneyDocument document, const PayingKind& kind)
{
    document.header.set(field::druh, kind.druh);
    if (kind.defaults)
        takeDefaults(document, *kind.defaults);
}

void offerPayingKind(MoneyDocument document, const Nalezy& paid)
{
    const std::optional<PayingKind> kind = payingKind(document, paid);
    const QString present = document.header[field::druh];
    // A paid kind that names no paying kind leaves the paying document its own.
    if (!kind || kind->druh.isEmpty() || kind->druh == present)
        return;
    if (present.isEmpty() || document.ask(payingKindQuestion, false, document.book.title))
        takePayingKind(document, *kind);
}

// The rest

void takeRowCostObjects(MoneyDocument document, Record& row, const Nalezy& paid, Found found)
{
    // A movement that the bank reported keeps the activity typed on it where the paid document names none.
    const bool keepsActivity = document.book.isReported() && paid.aktivita.isEmpty();
    row.set(field::stred, paid.stred);
    if (bySymbol(found) ? !keepsActivity : paid.sparevid != PairingCode::Recurring)
        row.set(field::aktivita, paid.aktivita);
    if (found == Found::ByPicker && paid.sparevid != PairingCode::Recurring && paid.sparevid != PairingCode::Other)
        row.set(field::zakazka, paid.zakazka);
    // A document of one row is that row, and its save gives the row the header's cost objects.
    if (document.rows.size() == 1)
        for (const Column<QString>& costObject : {field::stred, field::aktivita, field::zakazka})
            if (document.header.has(costObject))
                document.header.copy(row, {costObject});
}

void fillEvidenceNumber(MoneyDocument document)
{
    if (document.company[lVrkPlnitEvcddDleVS] && (document.isReceipt() || document.isExpenditure()))
        setIfKept(document.header, field::ecdd, document.header[field::variabil]);
}

} // namespace

const char* const payingKindQuestion =
    "Související druh pro platbu je jiný, než máte v hlavičce dokladu. Mám jej přepsat?";

QString dejpoznamku(const Nalezy& paid)
{
    const bool payable = paid.pv == MoneyDirection::Out;
    QString prefix = codeOf(paid.sparevid);
    if (isInvoice(paid))
        prefix = payable ? "FP" : "FV";
    else if (isAdvance(paid))
        prefix = payable ? "ZalFP" : "ZalFV";
    else if (paid.sparevid == PairingCode::Other)
        prefix = payable ? "OstZ" : "OstP";
    else if (paid.sparevid == PairingCode::Recurring)
        prefix = payable ? "OpakZ" : "OpakP";
    return prefix + ' ' + paid.doklad.trimmed() + (paid.predmet.isEmpty() ? QString() : " - " + paid.predmet);
}

Decimal amountToPay(const Nalezy& paid)
{
    const bool moreRemains = paid.castka.isNegative() ? paid.zaplatit < paid.pozasc2 : paid.zaplatit > paid.pozasc2;
    return moreRemains ? paid.zaplatit - paid.pozasc2 : paid.zaplatit;
}

void SparDokl(Record& paying, const Nalezy& paid)
{
    paying.set(field::sparevid, codeOf(paid.sparevid)).set(field::spardoklad, paid.doklad);
    paying.set(field::id_evid, paid.id).set(field::sparovano, paid.id != 0);
    setIfKept(paying, field::danzal, isAdvance(paid));
    setIfKept(paying, field::sparpv, codeOf(paid.pv));
}

namespace {

/// What is left to pay of the document, in its currency, and its partner, currency and paying kind; the rate and the
/// amount in crowns follow the currency as the window's rules have them.
void proposeFromPaid(MoneyDocument document, const Nalezy& paid)
{
    Record& header = document.header;
    header.set(field::stred, paid.stred).set(field::variabil, paid.variabil);
    for (const auto& account : {Banka::ucet, Banka::iban, Banka::bic})
        setIfKept(header, account, {});
    takePartner(document, header, paid);
    header.set(field::mena, paid.mena).set(field::castka, paid.castka - paid.zaplcastka);
    header.set(field::druh, payingKind(document, paid).value_or(PayingKind{}).druh);
}

} // namespace

void takeIntoHeader(MoneyDocument document, const Nalezy& paid, Found found)
{
    if (document.book.pairingRules.taking == TakingRule::Proposing)
        return proposeFromPaid(document, paid);
    Record& header = document.header;
    header.set(field::variabil, paid.variabil).set(field::stred, paid.stred);
    if (bySymbol(found) && document.book.purpose) {
        header.setCut(*document.book.purpose, dejpoznamku(paid)); // the paid document's subject may be long
        if (!paid.aktivita.isEmpty())
            header.set(field::aktivita, paid.aktivita);
    }
    if (bySymbol(found) || document.book.pairingRules.taking == TakingRule::WholePayment)
        fillEvidenceNumber(document);

    takePartner(document, header, paid);
    for (const auto& account : {Banka::ucet, Banka::iban, Banka::bic})
        setIfKept(header, account, {});

    // The VAT belongs to the paid document.
    setIfKept(header, field::ex, VatDocumentType::otherOutside().code());
    setIfKept(header, field::narok, document.isExpenditure() ? "0" : "X");
    if (document.book.pairingRules.payingKinds) {
        // A paid kind that names no paying kind leaves the document its own, and one that is not listed leaves a
        // picked document no kind. The windows of the bank and of set-offs take what the paid kind names, none too,
        // and their save asks for a kind; a matching run keeps the document's own.
        const auto kind = payingKind(document, paid);
        const bool takesNone = found != Found::ByRun && document.book.pairingRules.payingKinds->windowTakesNone;
        if (takesNone || (kind ? !kind->druh.isEmpty() : found == Found::ByPicker))
            takePayingKind(document, kind.value_or(PayingKind{}));
        PorvnejTypyZmen(document);
    }

    takeAmounts(document, header, paid, found);
    SparDokl(header, paid);
}

void takeIntoRow(MoneyDocument document, Record& row, const Nalezy& paid, Found found)
{
    offerPayingKind(document, paid);
    takeRowPartner(document, row, paid, found);
    takeRowCostObjects(document, row, paid, found);
    // The purpose names the paid document by its number and subject; where the subject is long, its start does.
    row.set(field::variabil, paid.variabil).setCut(field::poznamka, dejpoznamku(paid));
    row.clear({field::sloupec}); // it is posted by the document that it pays
    takeAmounts(document, row, paid, found);
    if (inHomeCurrency.base.isIn(row.table()))
        VypCelkem(document, row);
    SparDokl(row, paid);
    rowsChanged(document);
}

void dropPairing(MoneyDocument document, Record& paying)
{
    paying.clear({field::sparovano, field::sparevid, field::spardoklad, field::id_evid});
    setIfKept(paying, field::danzal, false);
    setIfKept(paying, field::sparpv, QString());
    if (document.isHeader(paying))
        fillEvidenceNumber(document);
    else
        rowsChanged(document);
}

void takeVatDefaultsOfKind(MoneyDocument document)
{
    const QString druh = document.header[field::druh];
    if (druh.isEmpty())
        return;
    const Query kind = Query(Cisdokl::table()).where(Cisdokl::druh == druh).limit(1);
    if (const std::vector<Values> found = document.company.db.rows(kind, defaultsRead()); !found.empty())
        takeDefaults(document, found.front());
}

void takeVatDefaultsOfKind(MoneyDocument document, const Record& kind)
{
    Values defaults;
    for (const auto& [from, to] : kindDefaults)
        defaults.push_back(kind.value(from));
    takeDefaults(document, defaults);
}

void PorvnejTypyZmen(MoneyDocument document)
{
    if (!document.company[lVrkPovolitPap] || !document.header.has(field::typzmenymd))
        return;
    if (const auto kind = kindOf(document.company, document.header[field::druh]))
        document.header.copy(*kind, {field::typzmenymd, field::typzmenyd});
}

} // namespace kolt
