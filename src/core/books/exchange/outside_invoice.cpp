#include "books/exchange/outside_invoice.h"

#include "base/error.h"
#include "books/fields.h"
#include "books/invoice/checks.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "books/payments/payable_registers.h"
#include "books/transfer/deducted_advances.h"
#include "books/transfer/import.h"
#include "books/transfer/invoice_packages.h"
#include "books/transfer/pairings.h"
#include "books/transfer/transfer.h"
#include "company/company.h"
#include "schema/partners.h"
#include "store/database.h"
#include "store/locks.h"

namespace kolt {
namespace {

/// The ids that the import gave its records within the file name nothing here: the save draws the register's own.
void dropImportIds(OutsideInvoice& invoice)
{
    invoice.header.set(idColumn, Id(0));
    for (Records* records : {&invoice.rows, &invoice.deductions})
        for (Record& record : *records)
            record.set(idColumn, Id(0));
}

/// The id of the invoice of its number that the register holds; 0 where it holds none.
Id heldInvoice(Company& company, const InvoiceProfile& profile, const OutsideInvoice& invoice)
{
    const QString number = invoice.header[field::doklad];
    if (number.isEmpty())
        return 0;
    if (invoice.held && invoice.held->number == number)
        return invoice.held->id;
    return company.db.value(idColumn, invoiceOfNumber(profile, number)).integer();
}

/// An invoice whose number the register holds for another partner is not the one held: it is refused rather than
/// passed over as taken before.
void refuseOtherPartners(Company& company, const InvoiceProfile& profile, const Record& incoming, Id heldId)
{
    const Record held = company.db.get(profile.header(), heldId);
    if (!ofOtherPartners(held, incoming))
        return;
    throw Refusal(QString("%1 %2 nebyla načtena: toto číslo už v evidenci má %3 jiné firmy, %4, a %3 souboru je pro "
                          "%5. Načtěte ji s volbou „Přečíslovat podle řady druhu“, nebo její číslo opravte v souboru.")
                      .arg(capitalized(profile.noun), held[field::doklad], profile.noun, partnerNamed(held),
                           partnerNamed(incoming)));
}

/// The register's transfer options let an incoming invoice replace the present one of its number.
bool replacesHeld(Company& company, const InvoiceProfile& profile)
{
    return profile.transfer && !importOptions(company, profile.transfer()).prihr_ponechat;
}

/// A customer whom the partners lack is added with the price group "1" from his card, where the import gives one;
/// without it the invoice names him as it came. One whose IČO his card would refuse keeps the invoice out.
void addCustomer(Company& company, const InvoiceProfile& profile, const OutsideInvoice& invoice)
{
    const QString ico = invoice.header[profile.payable.ico];
    if (!invoice.customer || ico.isEmpty() ||
        (invoice.storedCustomer ? invoice.storedCustomer->has_value() : company.db.exists(Cisico::ico == ico)))
        return;
    if (const std::optional<QString> fault = icoFault(ico))
        throw Refusal(*fault + " Kartu firmy s ním nelze založit.");
    auto [partner, added] = AppKody::seek_zakaznik(company, ico, {}, invoice.header[profile.payable.partner]);
    if (!added)
        return;
    if (profile.transfer)
        for (const auto& [field, column] : profile.transfer().partnerFields)
            partner.copy(*invoice.customer, {column});
    company.db.update(partner.set(Cisico::censkup, "1"));
}

} // namespace

Query invoiceOfNumber(const InvoiceProfile& profile, const QString& number)
{
    return Query(profile.header()).where(field::doklad == number).limit(1);
}

std::optional<Id> appendOutsideInvoice(Company& company, const InvoiceProfile& profile, OutsideInvoice invoice,
                                       const Notices& notices)
{
    if (&profile == &issuedInvoiceProfile())
        completeIncomingInvoice(company, invoice.header, invoice.storedCustomer);
    else
        completeCurrency(company, invoice.header);
    // It is read whole only to be replaced: mostly the register holds none of its number.
    const Id heldId = heldInvoice(company, profile, invoice);
    if (heldId != 0 && !(invoice.mayReplace && replacesHeld(company, profile))) {
        refuseOtherPartners(company, profile, invoice.header, heldId);
        return std::nullopt;
    }
    const std::optional<Record> held = heldId != 0 ? company.db.find(profile.header(), heldId) : std::nullopt;
    dropImportIds(invoice);

    Records none;
    Records payments;
    const InvoiceDocument document{company,      profile, invoice.header,     invoice.rows,        payments,
                                   none,         none,    invoice.deductions, refusingQuestions(), notices,
                                   invoice.codes};

    // Every refusal of it refuses its caller's document as well, which has a savepoint of its own where it needs one.
    Transaction transaction(company.db, Nesting::Joined);
    addCustomer(company, profile, invoice);
    Locks locks(company.db);
    // The one that it replaces goes first, so that its number is free and the money that paid it finds this one.
    const std::optional<Transfer> transfer = held ? std::optional(profile.transfer()) : std::nullopt;
    QStringList unpaired;
    std::optional<Pairings> pairings;
    if (held) {
        locks.table(profile.header());
        pairings.emplace(company, *transfer, locks, unpaired);
        removeSuperseded(company, *transfer, *pairings, *held);
    }
    writeInvoice(document, SavedBy::run(),
                 {.locks = &locks,
                  .fromOutside = true,
                  .keepsFilesTotals = invoice.keepsFilesTotals,
                  .partnersCard = invoice.storedCustomer});
    if (pairings)
        pairings->reattach({held->id()}, Pairings::WithoutPayment::PayAgain);
    if (!invoice.deductions.empty())
        relinkDeductedAdvances(company);
    transaction.commit();
    for (const QString& warning : unpaired)
        if (notices)
            notices({Message::Kind::Warning, warning, {}});
    return invoice.header.id();
}

} // namespace kolt
