#pragma once

#include "company/keys/invoice_print.h"

namespace kolt {

/// The captions of a printed invoice in one of the languages of output reports.
struct InvoiceWords {
    QString invoice;
    QString advanceInvoice;
    QString taxDocument; ///< what a VAT payer's invoice is
    QString creditNote;
    QString number;
    QString supplier;
    QString customer;
    QString recipient;
    QString ico;
    QString dic;
    QString notVatPayer;
    QString issued;
    QString supplied;
    QString due;
    QString paymentForm;
    QString account;
    QString variableSymbol;
    QString constantSymbol;
    QString order;
    QString deliveryNote;
    QString payment;
    QString dates;
    QString code;
    QString name;
    QString quantity;
    QString unit;
    QString unitPrice;
    QString rate;
    QString net;
    QString vat;
    QString gross;
    QString amount;
    QString recapitulation;
    QString exempt;
    QString total;
    QString advances;
    QString deductedTaxAdvance; ///< "%1" the tax document of a payment received, "%2" its day
    QString deductedPayment;    ///< the same of a payment without a tax document
    QString fromAdvanceInvoice; ///< "%1" its number
    QString rounding;
    QString payable;
    QString inCrowns;     ///< "v Kč"
    QString exchangeRate; ///< "Kurz"
    QString inEuro;       ///< "Přepočet na EUR"
    QString reverseChargeCode;
    QString reverseCharge;  ///< the sentence that the customer pays the tax
    QString euSupply;       ///< the sentence of a supply of goods into another member state
    QString notTaxDocument; ///< the sentence of an advance invoice, which asks for a payment and taxes nothing
    QString qrPayment;
    QString issuedBy;
    QString page; ///< "Strana %1 z %2"
};

const InvoiceWords& invoiceWords(PrintLanguage language);

} // namespace kolt
