#pragma once

#include "books/currency.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_slots.h"

namespace kolt {

/// An issued document as the XML writers see it, with every look-up done. It belongs to no register.
struct TradeDocument {
    /// The values are the ISDOC document types.
    enum class Kind { Invoice = 1, CreditNote = 2, AdvanceInvoice = 4 };

    struct Address {
        QString line; ///< the street with its number, as it was typed
        QString street;
        QString buildingNumber;
        QString town;
        QString postalCode;
        QString phone;
    };

    struct Party {
        QString ico;
        QString dic;
        QString name;
        QString name2; ///< continuation of the name
        Address address;
        QString countryCode;
        QString countryName;
        QString email;
        QString ediId;
        QString ean;
    };

    /// An order or a delivery note.
    struct Reference {
        QString number;
        Date date; ///< the document's date of entry when the other has none
    };

    /// What the stock cards add to a line.
    struct Article {
        /// Of the card in the row's warehouse where it has one, else of the document's.
        QString ean;
        /// The EAN of the card in the row's warehouse whenever there is that card, even an empty one.
        QString catalogueEan;
        int plu = 0;
        QString description;
        bool isPackaging = false;
    };

    struct Line {
        /// A part of a set, which is sold by the set's own line. It is never written, but its references count.
        bool isComponent = false;
        QString code;
        QString name;
        QString note;
        Article article;
        Decimal quantity;
        QString unit;
        Decimal listPrice;       ///< before the discount
        Decimal discountPercent; ///< the row's surcharge in per cent of the list price; a discount is negative
        Decimal price;
        Decimal amount;
        VatCode vat;
        QString reverseChargeCode;
        QString batch;
        QString serialNumber;
        Date expiry;
        Reference order;
        QString customersOrder;
        Reference issueNote;
        Date issuedFromStock;
    };

    /// The stored totals in one currency.
    struct Totals {
        SlotAmounts wholeBase;
        Breakdown remaining; ///< after the deducted advances
        Breakdown advances;
        Decimal totalWithAdvances;
        Decimal advancesTotal;
        Decimal rounding;
        Decimal payable;
    };

    struct Payment {
        QString form; ///< free text
        Date due;
        QString account;
        QString bankCode;
        QString bankName;
        QString iban;
        QString bic;
        QString variableSymbol;
        QString constantSymbol;
    };

    const Totals& inOwnCurrency() const { return isForeign ? foreign : home; }

    Kind kind = Kind::Invoice;
    QString number;
    QString uuid;
    Date issued;
    Date supplied;
    QString subject;
    QString note;
    QString priceGroup;
    QString warehouse;
    Reference order;
    QString customersOrder;
    Reference deliveryNote;

    Party supplier;
    bool supplierPaysVat = false;
    QString commercialRegister; ///< the supplier's entry in it
    Party customer;
    Address customersSeat;
    Party recipient;

    QString currency;
    bool isForeign = false;
    Exchange exchange;
    bool linesAreForeign = false; ///< the lines are priced in the document's currency
    bool pricesIncludeVat = false;
    bool vatApplies = true;
    bool isReverseCharge = false;
    Decimal surchargePercent; ///< a discount is negative
    SlotAmounts rates;

    std::vector<Line> lines;
    Totals home;
    Totals foreign;
    Payment payment;
};

} // namespace kolt
