/*
 * Checks the VAT of an invoice: its document type against the rates of its rows, typed tax,
 * rounding and the rates themselves. Some checks also correct the invoice with the user's consent,
 * so the order matters: rates that contradict the type are dealt with first, and the later checks
 * see the rewritten rows and new totals. Failures gather in the shared Verdict, and several steps
 * are skipped once it has failed.
 */
#include "books/invoice/checks.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/rounding.h"
#include "invoices/issued/header/vat_type.h"
#include "invoices/issued/rows/rate_checks.h"
#include "invoices/issued/validation/checks.h"

namespace kolt {

namespace {

bool hasRate(const Record& row)
{
    return !AppKody::dph2val(row[field::dan]).isZero();
}

void offerRewrite(Invoice& invoice, const QString& question, const QString& code)
{
    // A No leaves the rows as they are and does not fail the verdict; the later checks still judge
    // the rates.
    if (!invoice.oMsg.lAnoNe(question.arg(invoice.header[field::ex]), true, invoice.profile.title))
        return;
    if (invoice.editor.view().rowsOfPage() == &invoice.rows)
        invoice.editor.focus(field::nazev, invoice.rows);
    // Only rows with a non-zero rate are rewritten, so the codes of the others are kept.
    for (Record& row : invoice.rows.records)
        if (hasRate(row))
            row.set(field::dan, code);
    // Recomputed once, after the last row, so that the totals match the new rates.
    invoice.VypFaktur();
}

void holdTypeAgainstRates(Invoice& invoice, Verdict& verdict)
{
    const VatDocumentType type = vatTypeOf(invoice.header);
    // There is nothing to settle when the type computes tax, is a reverse charge, or no row has a
    // rate.
    if (type.computesTax() || type == VatDocumentType::reverseCharge() ||
        std::ranges::none_of(invoice.rows.records, hasRate))
        return;
    // Three outcomes: a non-payer's rows are offered "0", other types are offered "OS", but where
    // prices include VAT the rows stay untouched and the user only decides whether to save. There
    // a No stops the save.
    if (type == VatDocumentType::nonPayer())
        offerRewrite(invoice,
                     "Řádky obsahují sazby DPH, ale typ dokladu %1 odpovídá nulové sazbe.\n"
                     "Přejete si přepsat tyto sazby na \"0\"?",
                     VatCode(0).toString());
    else if (invoice.header[field::lsdph])
        verdict.askIf(true, QString("Typ dokladu %1 odpovídá osvobozenému plnění, ale ceny v řádcích jsou s DPH. "
                                    "Chcete pokračovat v ukládání?")
                                .arg(type.code()));
    else
        offerRewrite(invoice,
                     "Řádky obsahují nenulové sazby DPH, ale typ dokladu %1 odpovídá osvobozenému plnění.\n"
                     "Přejete si přepsat tyto sazby na \"OS\"?",
                     "OS");
}

void checkTypedTax(Invoice& invoice, Verdict& verdict)
{
    const QString question = "Faktura s typem %1 má obsahovat DPH. Chcete pokračovat v ukládání?";
    verdict.askIf(lacksTax(invoice), question.arg(invoice.header[field::ex]));
    // Runs whatever the answer above was, and fails the verdict by itself when it returns false.
    if (!dropForbiddenTax(invoice))
        verdict.fail();
}

void checkRowRates(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    const QString caption = invoice.editor.caption;
    // The order of the conditions keeps kontrdphrad from being called for an invoice that has
    // already failed or is an EU registration.
    if (verdict.isValid() && !vatTypeOf(header).isEuRegistration() && !kontrdphrad(invoice))
        verdict.fail();
    const VatRates rates = invoice.breakdown.rates();
    if (verdict.isValid())
        verdict.failEach(refusedReducedSlot(invoice.document(), rates));

    // A text row with a zero price may be a mere remark and needs no rate; one that carries an
    // amount does.
    const auto lacksRate = [](const Record& row) {
        return row[field::typ] == TypKarty::Text && !row[field::cenarad].isZero() && row[field::dan].isEmpty();
    };
    verdict.askIf(verdict.isValid() && std::ranges::any_of(invoice.rows.records, lacksRate),
                  "Textové řádky nemají zadanou sazbu DPH.\nChcete pokračovat v ukládání?", true, caption);
    // The short message replaces the list of refused rates only while the verdict is valid. After
    // an earlier failure the list is told even if nDPHundef is above zero.
    if (verdict.isValid() && invoice.nDPHundef > 0)
        verdict.failIf(true, "V řádcích se vyskytují neplatné sazby DPH.", caption);
    else
        verdict.failEach(refusedRowRates(invoice.document(), rates), caption);
}

} // namespace

void checkVat(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    // An invoice that has already failed is not to be saved now, so no rewriting is offered for
    // it.
    if (verdict.isValid())
        holdTypeAgainstRates(invoice, verdict);
    if (!invoice.profile.checkedAsTaxDocument) // its rows' rates were tested before all else
        return;
    verdict.failEach(refusedSupplyCode(header));
    if (invoice.isWithoutRows())
        checkTypedTax(invoice, verdict);

    // Goes by the date of the rates: 31 December 2008 is never warned about, 1 January 2009 is
    // when the rounding is neither to hellers nor to crowns. It is a warning and does not stop the
    // save.
    const RoundTo rounding = invoice.company[nVrkZaokrDph];
    verdict.warnIf(invoice.rateDate() >= Date(2009, 1, 1) && rounding != RoundTo::Hellers &&
                       rounding != RoundTo::Crowns,
                   "Od 1.1.2009 se DPH zaokrouhluje na haléře nebo na celé koruny!");
    checkRowRates(invoice, verdict);
    verdict.failEach(refusedAbolishedRate(invoice.document()), invoice.editor.caption);
}

} // namespace kolt
