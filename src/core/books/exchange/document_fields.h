#pragma once

#include "books/exchange/party_fields.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/stock.h"

namespace kolt {

/// The fields of the register that the header and the rows of a document read from an ISDOC or EDI file go to, by
/// which a value too wide for them is refused and named. A value that goes to no field of the register is read as a
/// code of the width that its format gives it, named by its place in the file (a field without a caption).
struct DocumentFields {
    /// The fields of a row; a register without rows reads them by the issued invoice's widths, named by their place.
    struct Rows {
        ReadField unit;
        ReadField reverseChargeCode;
        ReadField note;
        ReadField name;
        ReadField code;
        ReadField catalogueEan;
        ReadField batch;
        ReadField serialNumber;
        ReadField order;
        ReadField customersOrder;
        ReadField issueNote;
    };

    ReadField number;    ///< the file's number, where the register keeps it whole
    ReadField ownNumber; ///< the number as the register's own document number (EDI)
    ReadField uuid;
    ReadField note;
    ReadField original; ///< the document that a credit note corrects
    ReadField order;
    ReadField deliveryNote;
    ReadField customersOrder;
    ReadField currency;
    ReadField countryCode;
    ReadField paymentForm;
    ReadField variableSymbol;
    ReadField constantSymbol;
    ReadField account;
    ReadField bankCode;
    ReadField bankName;
    ReadField iban;
    ReadField bic;
    ReadField recipient; ///< the name of the place of delivery
    ReadField warehouse;
    PartyFields customer;
    PartyFields supplier;
    Rows rows;
};

namespace detail {

/// A value that goes to no field of the register: at most `width` characters, named by its place in the file.
inline ReadField unstored(int width)
{
    return {width, {}};
}

template <class Row>
DocumentFields::Rows rowFields()
{
    return {.unit = fieldFor(Row::mer_jed),
            .reverseChargeCode = fieldFor(Row::predapo),
            .note = fieldFor(Row::poznamka),
            .name = fieldFor(Row::nazev),
            .code = fieldFor(Row::material),
            .catalogueEan = unstored(widthOf(Sklkarta::ean)),
            .batch = fieldFor(Row::sarze),
            .serialNumber = fieldFor(Row::sn),
            .order = fieldFor(Row::objednavka),
            .customersOrder = fieldFor(Row::objodber),
            .issueNote = fieldFor(Row::vydejka)};
}

/// The ISDOC form of a document's UUID: "8-4-4-4-12" hexadecimal digits.
inline constexpr int uuidWidth = 36;

template <class Header, class Row>
DocumentFields issuedFields(const ReadField& number)
{
    return {.number = number,
            .ownNumber = fieldFor(Header::doklad),
            .uuid = unstored(uuidWidth),
            .note = fieldFor(Header::poznamka),
            .original = fieldFor(Header::zalohafa),
            .order = fieldFor(Header::cisobjed),
            .deliveryNote = fieldFor(Header::dodlist),
            .customersOrder = fieldFor(Header::objednavka),
            .currency = fieldFor(Header::mena),
            .countryCode = fieldFor(Header::kodsazeu),
            .paymentForm = fieldFor(Header::foruhr),
            .variableSymbol = fieldFor(Header::variabil),
            .constantSymbol = fieldFor(Header::konstsym),
            // The partner's account of an issued document is his card's, which its import leaves as it is.
            .account = fieldFor(Header::ucet),
            .bankCode = fieldFor(Header::ucet),
            .bankName = unstored(widthOf(Banucty::nazev)),
            .iban = fieldFor(Header::iban),
            .bic = fieldFor(Header::bic),
            .recipient = fieldFor(Header::prijemce),
            .warehouse = fieldFor(Header::sklad),
            .customer = {fieldFor(Header::icoodb), fieldFor(Header::nazodb), fieldFor(Header::dic)},
            .supplier = suppliersFields(),
            .rows = rowFields<Row>()};
}

} // namespace detail

/// An issued invoice keeps the file's number whole as the evidence number of its tax document.
inline const DocumentFields& issuedInvoiceFields()
{
    static const DocumentFields fields = detail::issuedFields<Poh1, Poh1r>(fieldFor(Poh1::ecdd));
    return fields;
}

/// An issued advance invoice keeps the file's number as its own, where it is not renumbered, which its import checks.
inline const DocumentFields& issuedAdvanceFields()
{
    static const DocumentFields fields = detail::issuedFields<Poh3, Poh3r>(detail::unstored(widthOf(Poh1::ecdd)));
    return fields;
}

/// A received advance invoice is numbered from its kind's series and keeps no rows: the file's number goes to its
/// variable symbol where the file gives none, and only its header's values are stored.
inline const DocumentFields& receivedAdvanceFields()
{
    static const DocumentFields fields = [] {
        DocumentFields fields = issuedInvoiceFields();
        for (ReadField* row :
             {&fields.rows.unit, &fields.rows.reverseChargeCode, &fields.rows.note, &fields.rows.name,
              &fields.rows.code, &fields.rows.catalogueEan, &fields.rows.batch, &fields.rows.serialNumber,
              &fields.rows.order, &fields.rows.customersOrder, &fields.rows.issueNote})
            row->caption.clear();
        fields.number = detail::unstored(widthOf(Poh1::ecdd));
        fields.ownNumber = fieldFor(Zav3::variabil);
        fields.note = fieldFor(Zav3::poznamka);
        fields.original = {widthOf(Poh1::zalohafa), fieldFor(Zav3::poznamka).caption};
        fields.order = fieldFor(Zav3::cisobjed);
        fields.deliveryNote = fieldFor(Zav3::dodlist);
        fields.customersOrder = detail::unstored(widthOf(Poh1::objednavka));
        fields.currency = fieldFor(Zav3::mena);
        fields.countryCode = detail::unstored(widthOf(Poh1::kodsazeu));
        fields.paymentForm = fieldFor(Zav3::foruhr);
        fields.variableSymbol = fieldFor(Zav3::variabil);
        fields.constantSymbol = fieldFor(Zav3::konstsym);
        fields.account = fieldFor(Zav3::ucet);
        fields.bankCode = fieldFor(Zav3::ucet);
        fields.iban = fieldFor(Zav3::iban);
        fields.bic = fieldFor(Zav3::bic);
        // The field keeps the start of a longer place's name.
        fields.recipient = {widthOf(Poh1::prijemce), fieldFor(Zav3::prijemce).caption};
        fields.warehouse = fieldFor(Zav3::sklad);
        fields.customer = {detail::unstored(widthOf(Poh1::icoodb)), detail::unstored(widthOf(Poh1::nazodb)),
                           detail::unstored(widthOf(Poh1::dic))};
        return fields;
    }();
    return fields;
}

} // namespace kolt
