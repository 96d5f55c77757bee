#pragma once

#include "books/exchange/read_widths.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {

/// The fields of a document that a party's number, name and VAT number go to, by which a value too wide for them is
/// refused: the customer's of an issued document, or the supplier's of a received one, whose VAT number only his card
/// keeps.
struct PartyFields {
    ReadField ico;
    ReadField name;
    ReadField dic;
};

inline PartyFields customersFields()
{
    return {fieldFor(Poh1::icoodb), fieldFor(Poh1::nazodb), fieldFor(Poh1::dic)};
}

inline PartyFields suppliersFields()
{
    return {fieldFor(Zav3::icodod), fieldFor(Zav3::nazdod), fieldFor(Cisico::dic)};
}

} // namespace kolt
