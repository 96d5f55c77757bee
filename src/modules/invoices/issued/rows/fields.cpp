/*
 * Builds the editing fields of a row together with the rules that open or show them and the
 * handlers that run on a change. A typed item goes to ItemEntry, count, price and rate go to
 * RowEntry, and accounts and change types are checked here against their registers. The conditions
 * and handlers bind to the entry, its items or parts of the invoice and not to RowFields, so a
 * short-lived RowFields will do, but the entry and the invoice have to outlive the fields.
 */
#include "invoices/issued/rows/fields.h"

#include "app/pickers/codes.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "company/keys/public_sector.h"
#include "company/keys/stock.h"
#include "schema/kinds.h"

namespace kolt {
namespace {

Field withPicker(const Field& plain, const CodeSource& source)
{
    return lookup(plain, source).resolve({});
}

} // namespace

// The test for empty rows comes first, so that a rule about the current row is not asked when
// there is none.
Condition RowFields::when(bool (RowEntry::*holds)() const) const
{
    return [&entry = m_entry, holds] { return !entry.invoice.rows.isEmpty() && (entry.*holds)(); };
}

Field RowFields::itemField(const QString& caption, const Column<QString>& column, void (ItemEntry::*changed)()) const
{
    return field(caption, column).enabledIf(when(&RowEntry::itemIsOpen)).onChange([&items = m_entry.items, changed] {
        (items.*changed)();
    });
}

Field RowFields::warehouse() const
{
    return withPicker(itemField("Sklad", field::sklad, &ItemEntry::warehouseChanged), warehouses())
        .enabledIf([&company = m_invoice.company] { return company[lVrkSklSD1]; });
}

// A changed code and the picker take different ways: codeChanged searches for the code first,
// while the picker hands the typed text to pick, which goes straight to the list.
Field RowFields::code() const
{
    return itemField("Označení", field::material, &ItemEntry::codeChanged)
        .picker(stockCards().tooltip, [&items = m_entry.items](const Value& typed) { items.pick(typed.text()); });
}

Field RowFields::name() const
{
    return itemField("Název", field::nazev, &ItemEntry::nameChanged);
}

Field RowFields::unit(const QString& caption) const
{
    return checkedLookup(field(caption, field::mer_jed), units()).enabledIf(when(&RowEntry::priceIsOpen));
}

Field RowFields::quantity(const QString& caption) const
{
    return field(caption, field::pocet).enabledIf(when(&RowEntry::quantityIsOpen)).onChange([&entry = m_entry] {
        entry.quantityChanged();
    });
}

// On a textova invoice only the amount is open. This agrees with DejCenuPJS, which for a text
// invoice sets the count to 1 and takes both unit prices from kcs.
Field RowFields::priced(const QString& caption, const Column<Decimal>& column, PriceSource source) const
{
    return field(caption, column)
        .enabledIf(when(&RowEntry::priceIsOpen))
        .enabledIf([&invoice = m_invoice, source] { return source == PriceSource::Cenarad || !invoice.textova(); })
        .onChange([&entry = m_entry, source] { entry.vypradek(source); });
}

Field RowFields::rate(RateEntry place) const
{
    Field rate = field("DPH", field::dan).enabledIf(when(&RowEntry::rateIsOpen)).onChange([&entry = m_entry, place] {
        entry.rateChanged(place);
    });
    // A cell of the grid left empty is the zero rate; the panel keeps what was typed.
    return place == RateEntry::Grid ? rate.onLeave([&entry = m_entry] { entry.rateLeft(); }) : rate;
}

Field RowFields::account(const QString& caption, const Column<QString>& column) const
{
    // An empty account passes, and any other has to be a key of accounts() or the change is
    // refused. The column is captured by value, because the handler runs after this function has
    // returned.
    const auto check = [&invoice = m_invoice, column] {
        const QString account = (*invoice.rows.current())[column];
        if (!account.isEmpty() && !invoice.db.exists(accounts().key == account))
            throw Refusal("Zadejte účet z účetní osnovy");
    };
    const Company& company = m_invoice.company;
    return withPicker(field(caption, column), accounts())
        .onChange(check)
        .enabledIf(when(&RowEntry::codesAreOpen))
        .enabledIf([&company] { return !company[llParKoltObchod]; })
        .visibleIf([&company] { return !company[lVrkDanEvid]; });
}

Field RowFields::vatType() const
{
    return field("Typ", field::ex)
        .tooltip("Typ daňového dokladu")
        .upperCase()
        .enabledIf(when(&RowEntry::amountsAreOpen))
        .onChange([&entry = m_entry] { entry.vatTypeChanged(); })
        .visibleIf([&header = m_invoice.header] { return !vatTypeOf(header).isOutsideVat(); });
}

Field RowFields::coded(const QString& caption, const Column<QString>& column, const CodeSource& source) const
{
    return checkedLookup(field(caption, column), source).enabledIf(when(&RowEntry::codesAreOpen));
}

Field RowFields::changeType(const QString& caption, const Column<QString>& column) const
{
    // The column decides the side: typzmenymd asks for types with lmd true, the other column for
    // those with lmd false. The suggestions and the check share this filter, so a type listed only
    // for the other side is neither suggested nor accepted.
    const Filter ofSide = Papzmeny::lmd == column.sameName(field::typzmenymd);
    const auto check = [&invoice = m_invoice, column, ofSide] {
        const QString type = (*invoice.rows.current())[column];
        if (!type.isEmpty() && !invoice.db.exists(Papzmeny::zmena == type && ofSide))
            throw Refusal("Zadejte aktivitu z číselníku typu změn");
    };
    return field(caption, column)
        .suggestions(optionsFrom(ofSide, Papzmeny::zmena, Papzmeny::nazev))
        .onChange(check)
        .visibleIf([&company = m_invoice.company] { return company[lVrkPovolitPap]; });
}

} // namespace kolt
