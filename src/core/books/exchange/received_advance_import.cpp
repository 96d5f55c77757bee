#include "books/exchange/received_advance_import.h"

#include "base/error.h"
#include "books/currency.h"
#include "books/debt/debt_checks.h"
#include "books/debt/document.h"
#include "books/numbering/numbering.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/vat.h"
#include "schema/kinds.h"
#include "schema/payables.h"
#include "store/database.h"

namespace kolt {
namespace {

using SubTotal = ReceivedDocument::SubTotal;

/// The slot of a percentage by the rates that the company has set now; a zero rate is untaxed, any other rate is
/// taken as exempt.
Slot slotOf(Company& company, const Decimal& percent)
{
    if (percent == company[nVrkSazDph2])
        return Slot::Basic;
    if (percent == company[nVrkSazDph1])
        return Slot::Reduced;
    if (!company[nVrkSazDph3].isZero() && percent == company[nVrkSazDph3])
        return Slot::SecondReduced;
    return percent.isZero() ? Slot::Zero : Slot::Exempt;
}

/// Adds the breakdown of one currency into the header. Two lines of one rate add up.
void takeBreakdown(Company& company, Record& header, const std::vector<SubTotal>& breakdown,
                   const BreakdownFields& fields)
{
    for (const SubTotal& sub : breakdown) {
        const Slot slot = sub.slot.value_or(slotOf(company, sub.percent));
        if (fields.tax.has(slot)) {
            header.set(fields.base[slot], header[fields.base[slot]] + sub.base);
            header.set(fields.tax[slot], header[fields.tax[slot]] + sub.tax);
        } else {
            header.set(fields.base[slot], header[fields.base[slot]] + sub.base + sub.tax);
        }
    }
}

/// The bases and taxes of the file's breakdown must give its amount to pay, as they do on a typed advance: one of
/// them that does not fit would be stored as it came. `deducted`: what a format deducts without its breakdown.
void refuseUnbalanced(const ReceivedDocument::Sums& sums, const QString& currency, const Decimal& deducted = {})
{
    if (sums.breakdown.empty())
        return;
    Decimal total = sums.rounding - sums.paidDeposits - deducted;
    for (const SubTotal& sub : sums.breakdown)
        total += sub.base + sub.tax;
    if (total != sums.payable)
        throw Refusal(QString("Základy a daně souboru dávají k úhradě %1 %3, soubor však uvádí %2 %3.")
                          .arg(total.toString(), sums.payable.toString(), currency),
                      conversionTitle);
}

Record advanceOf(Company& company, const ReceivedDocument& read, const ReceivedAdvanceOptions& options)
{
    const TradeDocument& document = read.document;
    refuseUnbalanced(read.home, company[UcetniMena], document.isForeign ? Decimal() : read.advancesTotal);
    if (document.isForeign)
        refuseUnbalanced(read.foreign, document.currency, read.advancesTotal);
    const Date today = company.workingDate();
    Record header(Zav3::table());
    header.set(Zav3::datum, today).set(Zav3::dosla, today).set(Zav3::druh, options.cDruh);
    header.set(Zav3::stred, options.cStred);
    // As on a typed advance: the usual type, where a VAT payer may deduct the VAT of what he pays, then what the kind
    // gives; a type among the options stands over both.
    header.set(Zav3::ex, VatDocumentType::usual(company[lVrkPlatceDph]).code());
    header.set(Zav3::narok, company[lVrkPlatceDph] ? "1" : "0");
    if (const auto kind = company.db.first(Cisdokl::druh == options.cDruh && Cisdokl::skupina == "FP"))
        takeDebtKindDefaults(header, *kind);
    if (!options.cEx.isEmpty())
        header.set(Zav3::ex, options.cEx);
    header.set(Zav3::foruhr, company[cVrkZakForUhr]).set(Zav3::konstsym, company[cVrkZakKonSym]);

    const TradeDocument::Payment& payment = document.payment;
    if (!payment.form.isEmpty())
        header.set(Zav3::foruhr, payment.form);
    if (!payment.constantSymbol.isEmpty())
        header.set(Zav3::konstsym, payment.constantSymbol);
    header.set(Zav3::variabil, payment.variableSymbol.isEmpty() ? document.number : payment.variableSymbol);
    // As the window does when the issue date is typed: a due date that the file leaves out is a fortnight later.
    const Date due = payment.due.isEmpty() && !document.issued.isEmpty() ? document.issued + 14 : payment.due;
    header.set(Zav3::vystavena, document.issued).set(Zav3::splatnost, due);
    header.set(Zav3::ucet, payment.bankCode.isEmpty() ? payment.account : payment.account + "/" + payment.bankCode);
    header.set(Zav3::iban, payment.iban);
    // The subject shows the start of the file's note, or of the count of its items, on its one line: each run of the
    // note's line breaks, tabs and blanks is one blank. A note that the subject does not hold as it came goes whole
    // into the memo too, on lines of its own, so that nothing of it is lost.
    const QString fileNote = document.note.trimmed();
    header.setCut(Zav3::predmet, (fileNote.isEmpty() ? document.subject : fileNote).simplified());
    header.set(Zav3::cisobjed, document.order.number).set(Zav3::dodlist, document.deliveryNote.number);
    QStringList memo;
    if (!read.originalNumber.isEmpty()) {
        QString original = "Původní doklad č." + read.originalNumber;
        if (!read.originalIssued.isEmpty())
            original += " vystaven dne " + read.originalIssued.toIso();
        memo << original;
    }
    if (!fileNote.isEmpty() && header[Zav3::predmet] != fileNote)
        memo << fileNote;
    // The supplier's place shows its start where the field does not hold it, and goes whole into the memo too.
    header.setCut(Zav3::prijemce, read.suppliersPlace);
    if (header[Zav3::prijemce] != read.suppliersPlace)
        memo << "Místo dodavatele: " + read.suppliersPlace;
    header.set(Zav3::poznamka, memo.join('\n'));
    header.set(Zav3::icodod, document.supplier.ico).set(Zav3::nazdod, document.supplier.name);

    takeBreakdown(company, header, read.home.breakdown, inHomeCurrency);
    header.set(Zav3::kcs, read.home.payable);
    if (document.isForeign) {
        takeBreakdown(company, header, read.foreign.breakdown, inDocumentCurrency);
        header.set(Zav3::castka, read.foreign.payable);
        Decimal rate = document.exchange.rate / document.exchange.units;
        if (rate.isZero())
            rate = AppKody::dejkurz(company, document.currency, document.issued);
        if (rate.isZero())
            throw Refusal(QString("Soubor neuvádí kurz měny %1 a kurzovní lístek jej ke dni %2 nemá.")
                              .arg(document.currency, document.issued.toCzech()),
                          conversionTitle);
        header.set(Zav3::mena, document.currency).set(Zav3::kurz, rate);
        // A file that gives its amounts in its currency alone, as the EDI message does, is converted at that rate
        // as a typed advance is, rather than stored at no crowns.
        if (read.home.payable.isZero() && !read.foreign.payable.isZero()) {
            const Exchange exchange = exchangeOf(company, header);
            inHomeCurrency.write(header, exchange.toHome(inDocumentCurrency.read(header)));
            header.set(Zav3::kcs, exchange.toHome(read.foreign.payable).rounded(2));
        }
    } else {
        takeBreakdown(company, header, read.home.breakdown, inDocumentCurrency);
        header.set(Zav3::castka, read.home.payable).set(Zav3::mena, company[UcetniMena]).set(Zav3::kurz, 1);
    }
    header.set(Zav3::zakladkcs, header[Zav3::kcs]).set(Zav3::zakladcast, header[Zav3::castka]);
    return header;
}

void appendAdvance(Company& company, const ReceivedDocument& read, const ReceivedAdvanceOptions& options,
                   ImportedDocument& result)
{
    Transaction transaction(company.db);
    Record header = advanceOf(company, read, options);
    header.set(Zav3::zesouboru, read.recorded);
    const QString supplier = header[Zav3::icodod];
    const QString symbol = header[Zav3::variabil];
    if (!supplier.isEmpty() && !symbol.isEmpty() &&
        company.db.exists(Zav3::icodod == supplier && Zav3::variabil == symbol)) {
        result.held = true;
        result.notes << "Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána."; // for the log
        return;
    }
    header.set(Zav3::doklad, AppKody::DejDoklad(company, header, Numbering::Final));
    if (header[Zav3::doklad].isEmpty()) {
        result.refuse({Message::Kind::Information, emptyNumberNotice, conversionTitle});
        return;
    }
    // Its register's checks of a document from outside, which take it as it came.
    Records payments;
    // What the posting tells comes once the outermost transaction has ended, which may be the run's.
    const auto told = std::make_shared<std::vector<Message>>();
    const DebtDocument advance{.company = company,
                               .payable = *payableRegisterOf(Zav3::table()),
                               .header = header,
                               .payments = payments,
                               .notices = [told](const Message& message) { told->push_back(message); },
                               .answerer = refusingQuestions()};
    DebtChecks checks(advance, kindsOf(advance.payable), false);
    if (const QStringList refused = textsOf(checks.make(DebtChecking::Outside)); !refused.isEmpty()) {
        for (const QString& reason : refused)
            result.refuse({Message::Kind::Warning, reason, readingTitle});
        return;
    }
    // It keeps the number that its import drew in this transaction, and is posted as it is written.
    writeDebtDocument(advance, SavedBy::run(), {.accepted = checks.acceptance(), .keepsNumber = true});
    transaction.commit();
    result.added = {header.id()};
    for (const Message& message : *told)
        result.note(message);
}

} // namespace

ImportedDocument importReceivedAdvance(Company& company, const ReceivedDocument& read,
                                       const ReceivedAdvanceOptions& options)
{
    ImportedDocument result;
    // An EDI message of any type is an invoice to its converter; what its type says, its reading has told.
    const bool isWrongType =
        read.version == "EDI"
            ? std::ranges::any_of(read.warnings, [](const Message& told) { return told.text == wrongTypeNotice; })
            : !QStringList{"4", "5", "6"}.contains(read.documentType);
    if (isWrongType)
        result.note({Message::Kind::Information, wrongTypeNotice, conversionTitle});
    try {
        appendAdvance(company, read, options, result);
    } catch (const Refusal& refusal) {
        result.refuse(refusal);
    }
    return result;
}

} // namespace kolt
