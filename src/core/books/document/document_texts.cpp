/*
 * Fetches the texts that a document prints from the table `cistexty`. documentTexts() gets the
 * codes and settings for the kind of document from textCodes(), then runs one query for each of
 * the three texts.
 */
#include "books/document/document_texts.h"

#include "company/company.h"
#include "company/keys/invoice_print.h"
#include "company/keys/receivables.h"
#include "schema/references.h"

namespace kolt {

TextCodes textCodes(TextsOf document)
{
    switch (document) {
    case TextsOf::Invoice:
        return {"FAKZAH", "FAKSPO", "FAKTYP", nVrkTypTextFak, nVrkTypPataFak};
    case TextsOf::AdvanceInvoice:
        return {"ZALZAH", "ZALSPO", "ZALTYP", nVrkTypTextZal, nVrkTypPataZal};
    case TextsOf::ForeignInvoice:
        return {"ZAHZAH", "ZAHSPO", "ZAHTYP", nVrkTypTextZah, nVrkTypPataZah};
    case TextsOf::ForeignAdvanceInvoice:
        return {"ZZAZAH", "ZZASPO", "ZZATYP", nVrkTypTextZza, nVrkTypPataZza};
    case TextsOf::Reminder:
        // The reminder shares the return below, which also gives the function a value after the
        // switch.
        break;
    }
    return {"UPOZAH", "UPOSPO", {}, nVrkTypTextUpo, nVrkTypPataUpo};
}

DocumentTexts documentTexts(Company& company, TextsOf document, const QString& vatType)
{
    const TextCodes codes = textCodes(document);
    const auto text = [&](const QString& code, const Filter& which) {
        return company.db.value(Cistexty::text, Cistexty::kod == code && which).text();
    };
    // Header and footer are picked by the number that the company's setting holds, the third text
    // by VAT type. That is uppercased first, so "a" looks for "A".
    return {.header = text(codes.doklzah, Cistexty::typ == company[codes.chosenHeader]),
            .footer = text(codes.doklspo, Cistexty::typ == company[codes.chosenFooter]),
            .forVatType = text(codes.dokltyp, Cistexty::ex == vatType.toUpper())};
}

} // namespace kolt
