/*
 * Makes the header fields that documents share for codes: tax types, supply codes, payment forms,
 * accounts, staff and the like. Most lists are given as callbacks that read the database or the
 * header when asked, so they follow later changes. The editor is captured by reference throughout,
 * so the fields must not outlive it.
 */
#include "documents/header/code_fields.h"

#include "app/lookup.h"
#include "app/register/frmhlav.h"
#include "app/vat_type_options.h"
#include "base/text.h"
#include "books/fields.h"
#include "books/sales/eet.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/sales_registration.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/references.h"

namespace kolt {

namespace {

constexpr int listWidth = 26;

Option coded(const QString& code, const QString& text)
{
    return {code, joinFilled({code, text}, "  ")};
}

/// Each record as its first column, described by the others.
Options described(Database& db, const Query& query, const Terms& columns, Options options = {})
{
    // The first column is both the stored value and the start of the text: a row of "0308" and a
    // name stores "0308" and shows the two joined by two spaces. Rows are appended to `options`,
    // so entries passed in stay at the top.
    for (const Values& row : db.rows(query, columns)) {
        QStringList texts;
        for (const Value& value : row)
            texts.push_back(value.text());
        options.push_back({row.front(), joinFilled(texts, "  ")});
    }
    return options;
}

/// `kodpln`, open while the header's VAT document type answers yes.
Field supplyCodeOpenFor(frmhlav& editor, bool (VatDocumentType::*takesOne)() const,
                        const QString& caption = "Kód plnění")
{
    // The type is looked up again at each call, so another type changes both the codes offered and
    // whether the field is open. The fit is given the codes of both lists, because either may
    // appear.
    return field(caption, field::kodpln)
        .options([&editor] { return supplyCodeOptions(vatTypeOf(editor.header)); })
        .fitsOptions(everySupplyCode())
        .enabledIf([&editor, takesOne] { return (vatTypeOf(editor.header).*takesOne)(); });
}

} // namespace

// The same code means different things in the two lists: "2" is a return or correction for the
// summary-only type and a triangular trade for the others. A code therefore cannot be described
// without its document type.
Options supplyCodeOptions(const VatDocumentType& type)
{
    if (type == VatDocumentType::summaryOnly())
        return {coded("", "nevyplněn"), coded("1", "přeprava zboží 'call off stock'"),
                coded("2", "vrácení zboží nebo oprava chyby 'call off stock'"),
                coded("3", "změna předpokl. pořizovatele 'call off stock'")};
    return {coded("", "nevyplněn"),
            coded("0", "dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"),
            coded("1", "přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"),
            coded("2", "dodání zboží uvnitř ES formou třístran.obchodu(§17)"),
            coded("3", "poskytování služeb s místem plnění v EU (§9 odst.1)")};
}

// Joins both lists, five codes and four, without removing repeats. The empty code and "1" to "3"
// occur twice, so this list does not serve to find the text of a code.
Options everySupplyCode()
{
    Options every = supplyCodeOptions(VatDocumentType::domestic());
    std::ranges::copy(supplyCodeOptions(VatDocumentType::summaryOnly()), std::back_inserter(every));
    return every;
}

Field vatTypeField(const QString& registerCode, const QString& pv)
{
    return field("Typ", field::ex)
        .options(vatTypeOptions(registerCode, pv))
        .width(vatTypeWidth)
        .opensWhenEmpty()
        .tooltip("Typ daňového dokladu.");
}

Field supplyCodeField(frmhlav& editor)
{
    return supplyCodeOpenFor(editor, &VatDocumentType::takesSupplyCode);
}

Field receiptSupplyCodeField(frmhlav& editor, const QString& caption)
{
    return supplyCodeOpenFor(editor, &VatDocumentType::receiptTakesSupplyCode, caption);
}

Field euCountryField(frmhlav& editor, const QString& caption)
{
    return field(caption, field::kodsazeu)
        .options(optionsFrom(Cissazeu::table(), Cissazeu::kod2, Cissazeu::nazev))
        .width(listWidth)
        .visibleIf([&editor] { return vatTypeOf(editor.header).isEuRegistration(); });
}

// Forms flagged `eet` show "EET" after their code; the stored value remains the code alone.
Field paymentFormField(frmhlav& editor)
{
    const auto forms = [&editor] {
        return described(editor.db, Cisuhr::table(), {Cisuhr::foruhr, choose(Cisuhr::eet, "EET", "")});
    };
    return field("For.úhrady", field::foruhr).options(forms).width(16).opensWhenEmpty();
}

Field constantSymbolField(frmhlav& editor)
{
    const auto symbols = [&editor] {
        return described(editor.db, Query(Cisks::table()).orderBy(Cisks::konstsym), {Cisks::konstsym, Cisks::nazev});
    };
    return field("Konst.symbol", field::konstsym).options(symbols).width(listWidth);
}

Field ownAccountField(frmhlav& editor)
{
    const auto accounts = [&editor] {
        const Query all = Query(Banucty::table()).orderBy(Banucty::uct);
        return described(editor.db, all, {Banucty::uct, Banucty::mena, Banucty::nazev});
    };
    return field("Účet", field::uct)
        .options(accounts)
        .width(listWidth)
        .tooltip("Bankovní účet (dle Seznamu bankovních účtů).");
}

// `first` is captured by copy and put before the employees, which lets a caller offer entries that
// are not in the staff table.
Field staffField(frmhlav& editor, const QString& caption, Options first)
{
    const auto employees = [&editor, first] {
        const Query all = Query(Perzon::table()).orderBy(Perzon::oscislo);
        return described(editor.db, all, {Perzon::oscislo, Perzon::prijmeni, Perzon::jmeno}, first);
    };
    return field(caption, field::oscislo).options(employees).width(listWidth);
}

Field salesmanField(frmhlav& editor)
{
    // Read once, when the field is made, so that asking whether it is enabled costs no query.
    const bool anyEmployee = editor.db.exists(Perzon::table());
    // The blank entry lets the user leave the document without a salesman.
    return staffField(editor, "Obchodník", {coded("", "")}).enabledIf([anyEmployee] { return anyEmployee; });
}

Field changeTypeField(const QString& caption, const Column<QString>& side, const Column<bool>& ofRegister)
{
    // The comparison yields a bool that `lmd` must equal: true when the field is `typzmenymd`,
    // false for any other column. One function thus serves both sides, each with its own change
    // types.
    const Filter offered = ofRegister && Papzmeny::lmd == side.sameName(field::typzmenymd);
    return field(caption, side).suggestions(optionsFrom(offered, Papzmeny::zmena, Papzmeny::nazev, false));
}

// The number of days is not stored but calculated from the two dates. With an issue date of 10
// March, typing 14 sets the due date to 24 March, and reading the field gives 14 again.
Field dueDaysField(frmhlav& editor)
{
    Record& header = editor.header;
    const auto days = [&header] { return Value(header[field::splatnost] - header[field::vystavena]); };
    const auto moveDueDate = [&header](const Value& typed) {
        header.set(field::splatnost, header[field::vystavena] + typed.as<int>());
    };
    return field("dní", types::Integer(3), days, moveDueDate).tooltip("Splatnost dní.");
}

Item registrationLabel(frmhlav& editor)
{
    // A label is asked after every change, so the database is read only when the stored header is another.
    const auto known = std::make_shared<std::pair<Record, QString>>(Record(editor.header.table()), "");
    // The state belongs to the stored header, so typing that is not yet saved does not change it.
    // The cache starts with a blank record and an empty text, so a header still equal to the blank
    // one causes no query.
    const Callback<QString> state = [&editor, known] {
        // The whole record is compared, so a save that changes any field also refreshes the state.
        if (known->first != editor.stored())
            *known = {editor.stored(), registrationState(editor.company, editor.stored())};
        return known->second;
    };
    return label(state, TextStyle::Heading).visibleIf([&editor] { return editor.company[lVrkEetEvid]; });
}

} // namespace kolt
