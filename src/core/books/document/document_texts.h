#pragma once

#include "company/setting.h"

namespace kolt {

class Company;

/// The documents that print texts of the table `cistexty`.
enum class TextsOf { Invoice, AdvanceInvoice, ForeignInvoice, ForeignAdvanceInvoice, Reminder };

/// Where the texts of one such document are kept, and which of them it prints.
struct TextCodes {
    QString doklzah; ///< the code of its header texts
    QString doklspo; ///< of its footer texts
    QString dokltyp; ///< of the texts that go with a VAT type; empty where there are none
    Setting<int> chosenHeader;
    Setting<int> chosenFooter;
};

TextCodes textCodes(TextsOf document);

/// What a print shows. Each text may be empty or have several lines.
struct DocumentTexts {
    QString header;
    QString footer;
    /// What documents of this VAT type have to say, such as that the customer pays the tax.
    QString forVatType;
};

/// The texts that the settings choose. `vatType` is the document's `ex`.
DocumentTexts documentTexts(Company& company, TextsOf document, const QString& vatType = {});

} // namespace kolt
