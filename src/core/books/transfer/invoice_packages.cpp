#include "books/transfer/invoice_packages.h"

#include "books/currency.h"
#include "books/invoice/checks.h"
#include "books/invoice/storing.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/partners.h"
#include "schema/stock.h"

#include <QSet>

namespace kolt {

namespace {

/// Why an invoice is refused whose rows make other amounts to pay than its header came with: it would be stored with
/// amounts that the sender did not bill. `came` is its header as the package gives it, `written` as its rows total it.
QStringList amountsApart(Company& company, const Package& package, const Record& came, const Record& written)
{
    QStringList apart;
    const auto compare = [&](const Column<Decimal>& total, const QString& currency) {
        if (package.lacked(came.table(), total) || came[total] == written[total])
            return;
        apart << QString("Řádky dávají k úhradě %1 %3, balík však uvádí %2 %3.")
                     .arg(written[total].toCzech(2), came[total].toCzech(2), currency);
    };
    compare(field::kcs, company[UcetniMena]);
    if (!isHomeCurrency(company, written[field::mena]))
        compare(field::castka, written[field::mena]);
    return apart;
}

} // namespace

void storeInvoices(Company& company, const InvoiceProfile& profile, Package& package, const Progress& progress)
{
    const auto rowsOf = [&](const Table* table) {
        return table ? rowsByHeader(package, *table) : std::map<Id, Records>();
    };
    auto rows = rowsOf(&profile.rows);
    auto payments = rowsOf(&profile.payments());
    auto sources = rowsOf(profile.sources);
    auto retentions = rowsOf(profile.retentions);
    auto deductions = rowsOf(profile.deductions);

    // Each invoice is checked as its window checks it, against what the invoices before it have drawn on; the
    // import's transaction takes back those already written when one is refused.
    Records& invoices = package[profile.header()];
    RefusedDocuments refused(profile.transfer(), package.documentsBefore());
    qint64 done = 0;
    for (Record& invoice : invoices) {
        const Id id = invoice.id();
        const InvoiceDocument document{company,      profile,     invoice,        rows[id],
                                       payments[id], sources[id], retentions[id], deductions[id]};
        InvoiceJudgement judged = judgeInvoice(document, outsideContext(document));
        QStringList reasons = judged.refusals;
        if (judged.accepted) {
            const Record came = invoice;
            writeInvoice(document, SavedBy::run(), {.accepted = std::move(judged.accepted), .fromPackage = true});
            reasons << amountsApart(company, package, came, invoice);
        }
        refused.add(invoice, reasons);
        progress(++done, std::ssize(invoices));
    }
    refused.refuseAny();
}

void completeCurrency(Company& company, Record& record)
{
    if (record[field::mena].isEmpty())
        record.set(field::mena, company[UcetniMena]).set(field::kurz, 1);
    if (isHomeCurrency(company, record[field::mena]) && record[field::kurz].isZero())
        record.set(field::kurz, 1);
}

void findCards(Company& company, Package& package, const Table& rows)
{
    for (Record& row : package[rows]) {
        const QString item = row[field::material];
        if (row[field::typ] == TypKarty::Text || item.isEmpty())
            continue;
        const Query card = row[field::typ] == TypKarty::Cenik
                               ? Cenik::oznaceni == item
                               : Sklkarta::sklad == row[field::sklad] && Sklkarta::oznaceni == item;
        row.set(field::idkarta, company.db.value(idColumn, card).integer());
    }
}

/// Why a card cannot take the name that an invoice gives its customer, which the invoice may keep longer.
std::optional<QString> nameFault(const QString& name)
{
    try {
        Record(Cisico::table()).set(Cisico::nazev, name);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
}

/// A customer who would be added with an IČO or a name that his card refuses keeps the package out.
void refuseFaultyNewCustomers(Company& company, const Transfer& transfer, const Package& package)
{
    const PayableRegister& payable = *payableRegisterOf(transfer.table);
    RefusedDocuments refused(transfer, package.documentsBefore());
    for (const Record& invoice : package[transfer.table]) {
        const QString ico = invoice[payable.ico];
        QStringList faults;
        if (!ico.isEmpty() && !company.db.exists(Cisico::ico == ico))
            for (const auto& fault : {icoFault(ico), nameFault(invoice[payable.partner])})
                if (fault)
                    faults << *fault + " Kartu firmy s ním nelze založit.";
        refused.add(invoice, faults);
    }
    refused.refuseAny();
}

void addCustomers(Company& company, const Transfer& transfer, Package& package)
{
    refuseFaultyNewCustomers(company, transfer, package);
    const PayableRegister& payable = *payableRegisterOf(transfer.table);
    const Records& described = package[Cisico::table()];
    QSet<QString> seen; // many invoices of a package have one customer, who is found or added at the first
    for (const Record& invoice : package[transfer.table]) {
        const QString ico = invoice[payable.ico];
        if (ico.isEmpty() || seen.contains(ico))
            continue;
        seen.insert(ico);
        auto [partner, added] = AppKody::seek_zakaznik(company, ico, {}, invoice[payable.partner]);
        if (!added)
            continue;
        const auto card = std::ranges::find(described, ico, [](const Record& record) { return record[Cisico::ico]; });
        if (card != described.end())
            for (const auto& [field, column] : transfer.partnerFields)
                partner.copy(*card, {column});
        company.db.update(partner.set(Cisico::censkup, "1"));
    }
}

} // namespace kolt
