/*
 * Guards the two ends of an edit: warnings when it begins and questions before the save.
 * warnAboutLinks only informs, while confirmSave may stop the save and may also change the header,
 * clearing a flag or moving dates. Which questions come up depends on whether the invoice is new,
 * on its type and on its header.
 */
#include "invoices/issued/edit_rules.h"

#include "books/document/edit_right.h"
#include "company/keys/edition.h"
#include "invoices/issued/header/kind.h"

namespace kolt {

namespace {

const char* const title = "Fakturace";

bool hasSourceDocument(TypFa type)
{
    return isFromDeliveryNotes(type) || type == TypFa::DleObjednavky;
}

QString linkWarning(const Invoice& invoice)
{
    // The first match wins and an empty text means no warning. The single delivery note is tested
    // ahead of the group so that it gets the singular wording.
    const TypFa type = invoice.type();
    const QString correctToo = "Pozor! Opravujete fakturu, která má zdrojový doklad. Proveďte opravu i v ";
    if (type == TypFa::DleDodacihoListu)
        return correctToo + "dodacím listě.";
    if (isFromDeliveryNotes(type))
        return correctToo + "dodacích listech.";
    if (type == TypFa::DleObjednavky)
        return correctToo + "objednávce.";
    if (type == TypFa::ZKasy)
        return "Pozor! Opravujete fakturu vycházející z Kasy.";
    if (issuesStock(type) && !invoice.header[field::dodlist].isEmpty())
        return "Pozor! Opravujete fakturu, ke které je vygenerovaná výdejka.";
    if (invoice.company[lVrkDanEvid] && invoice.header[field::oldverze])
        return "Pozor! Opravujete fakturu, která je převzata ze Lantra. "
               "Při přeúčtování může dojít k zapsání špatných částek do Očekávaného deníku";
    return {};
}

bool confirmSourceDocument(const Invoice& invoice)
{
    if (hasSourceDocument(invoice.type()))
        return invoice.oMsg.lAnoNe("Pozor! Opravujete fakturu, která má zdrojový doklad. Chcete pokračovat?", false,
                                   title);
    // Types other than ZKasy pass here without a question.
    return invoice.type() != TypFa::ZKasy ||
           invoice.oMsg.lAnoNe("Pozor! Opravujete fakturu vycházející z Kasy. Chcete pokračovat?", false, title);
}

bool confirmConvertedAdvances(Invoice& invoice)
{
    // One non-zero advance base in either currency is enough for a slot to count.
    const auto deductsTaxed = [&](Slot slot) {
        return !invoice.header[inHomeCurrency.advanceBase[slot]].isZero() ||
               !invoice.header[inDocumentCurrency.advanceBase[slot]].isZero();
    };
    if (!invoice.header[field::oldverze] || std::ranges::none_of(taxedSlots, deductsTaxed))
        return true;
    const char* const recomputing = "Přepočet částek faktury";
    invoice.oMsg.Vystraha("Tato faktura se zálohou byla načtena z v.2005.2 nebo Pelmar / Lantra! "
                          "DPH bylo tedy vypočteno jiným algoritmem než v současné verzi!",
                          recomputing);
    if (!invoice.oMsg.lAnoNe("Přejete si přepočtenou fakturu uložit (současně bude zrušen příznak o načtení faktury)?",
                             false, recomputing))
        return false;
    // Clearing the flag keeps the question from returning at later saves; a refusal above leaves
    // it set.
    invoice.header.set(field::oldverze, false);
    return true;
}

/// A new invoice is entered on the working date. Otherwise the entry date becomes the working date, the dates that
/// are filled move by as many days, and the save stops: the invoice's page comes up, where the user sees the moved
/// dates, and saves again.
bool isOfWorkingDate(Invoice& invoice)
{
    Record& header = invoice.header;
    const Date workingDate = invoice.company.workingDate();
    // The shift may be negative, which moves the dates back. Entered on the 10th with a working
    // date of the 13th, an invoice due on the 24th becomes due on the 27th.
    const int days = workingDate - header[field::datum];
    if (days == 0)
        return true;
    // With this set, the next save on the same working date finds no difference and goes on.
    header.set(field::datum, workingDate);
    for (const auto& date : {field::splatnost, field::vystavena, field::uskut, field::pripad}) {
        if (!header[date].isEmpty())
            header.set(date, header[date] + days);
    }
    invoice.editor.view().showPage("Faktura");
    return false;
}

} // namespace

void warnAboutLinks(const Invoice& invoice)
{
    // Who edits the payments or the posting leaves the goods as they are.
    const Rows* shown = invoice.editor.view().rowsOfPage();
    // The warning is left out only when the page shows rows other than the invoice's own; a page
    // without rows still gets it.
    if (const QString warning = linkWarning(invoice); !warning.isEmpty() && (!shown || shown == &invoice.rows))
        invoice.oMsg.Vystraha(warning, title);
    // This warning does not depend on the page shown.
    if (const QString sale = registeredSaleWarning(invoice.header); !sale.isEmpty())
        invoice.oMsg.Vystraha(sale, title);
}

bool confirmSave(Invoice& invoice)
{
    // The dates are tested last, so an invoice whose recomputed amounts the user refuses keeps its
    // dates. A stored invoice never has its dates moved here.
    if (invoice.isNew())
        return confirmConvertedAdvances(invoice) && isOfWorkingDate(invoice);
    return confirmSourceDocument(invoice) && confirmConvertedAdvances(invoice);
}

} // namespace kolt
