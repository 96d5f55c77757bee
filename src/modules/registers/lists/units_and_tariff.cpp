/*
 * Describes two registers that share the codes of Intrastat: the units of measure and the customs
 * tariff. cismj() and cissaz() return the descriptions, and their cards use intrastatCode() for a
 * code with its name beside it. The tariff card also offers the VAT codes that vatCodes() makes
 * from the company's rates.
 */
#include "registers/lists/lists.h"

#include "app/lookup.h"
#include "books/vat/vat_rates.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

// Shared by the required field on the card and by the list's check, so both refuse in the same
// words.
const QString noTariffName = "Název položky nemůže být prázdný!";

/// A code from one of the lists of Intrastat, whose name the record keeps beside it.
Item intrastatCode(CodeListEditor& editor, const Table& list, const Column<QString>& code, const Column<QString>& name)
{
    // Runs after the card is built, so the two columns are copied; the editor and the list are
    // held by reference and must outlive the card.
    const auto copyName = [&editor, &list, code, name] {
        // The columns of Cisinmj are used for whichever list is passed, Cisinzp included. Both
        // tables must therefore keep their code and name in columns called kod and nazev.
        editor.header.setValue(name,
                               editor.db.value(Cisinmj::nazev, Query(list).where(Cisinmj::kod == editor.header[code])));
    };
    // The name can't be typed, so it changes only along with the code.
    return Row{field(code).options(optionsFrom(list, Cisinmj::kod, Cisinmj::nazev)).width(24).onChange(copyName),
               field("", name).width(40).readOnly()};
}

Item unitCard(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Měrná jednotka"),
        intrastatCode(editor, Cisinmj::table(), Cismj::kod, Cismj::nazev),
        field(Cismj::koef),
    };
}

Options vatCodes(const Company& company)
{
    Options options;
    const auto add = [&](const VatCode& code, const QString& name) {
        // The value kept is the code's text exactly as toString() gives it, while the label trims
        // it. Trimming the value too could stop it from matching stored codes.
        options.push_back({code.toString(), code.toString().trimmed() + "  " + name});
    };
    const VatRates rates = ratesOn(company, {});
    add(VatCode(rates[Slot::Basic]), "základní sazba DPH");
    add(VatCode(rates[Slot::Reduced]), "1. snížená sazba DPH");
    // A zero rate means that there is no second reduced one. Without this test its code would be
    // VatCode(0), the same as the untaxed entry below. With rates of 21, 12 and 0 the list has
    // four entries; with 21, 15 and 10 it has five.
    if (!rates[Slot::SecondReduced].isZero())
        add(VatCode(rates[Slot::SecondReduced]), "2. snížená sazba DPH");
    add(VatCode(0), "nezdanitelná částka");
    add(VatCode::exempt(), "osvobozeno od DPH");
    return options;
}

// One mask for the card and the column, so a tariff number looks the same in both.
const QString tariffMask = "99999999.99";

Item tariffCard(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Položka").shownThrough(tariffMask),
        field(Cissaz::nazev).required(noTariffName, editor.list.warningTitle),
        field("Daň", Cissaz::dan).options(vatCodes(editor.company)).opensWhenEmpty(),
        field(Cissaz::clo),
        intrastatCode(editor, Cisinzp::table(), Cissaz::kod, Cissaz::nazevz),
        intrastatCode(editor, Cisinmj::table(), Cissaz::dmj, Cissaz::nazevmj),
        field(Cissaz::koef),
    };
}

} // namespace

CodeList cismj()
{
    // The key is in notCopied because a copy with the same unit would run into the duplicate
    // check. A zero coefficient prints as a blank.
    return {
        .table = &Cismj::table(),
        .area = "CisObch",
        .key = Cismj::mer_jed,
        .emptyKey = "Měrná jednotka musí být vyplněna!",
        .duplicateKey = "Tato měrná jednotka je již zapsána!",
        .warningTitle = "Měrné jednotky",
        .columns = {field(Cismj::mer_jed)},
        .card = unitCard,
        .notCopied = {Cismj::mer_jed},
        .hiddenTools = {Tool::hledej, Tool::filtr},
        .transferable = true,
        .printTitle = "Číselník měrných jednotek",
        .printed = {Cismj::mer_jed, Cismj::kod, Cismj::nazev, blankIfZero(Cismj::koef)},
    };
}

CodeList cissaz()
{
    return {
        .table = &Cissaz::table(),
        .area = "CisObch",
        .pickerCaption = "Vyhledejte položku sazebníku:",
        .key = Cissaz::jkpov,
        .emptyKey = "Položka sazebníku musí být vyplněna!",
        .duplicateKey = "Tato položka je již v sazebníku zavedena!",
        .warningTitle = "Sazebník",
        .check =
            [](CodeListEditor& editor) {
                // Repeats the card's rule for the name as part of the list's own check.
                editor.refuseIf(editor.header[Cissaz::nazev].isEmpty(), Cissaz::nazev, noTariffName);
            },
        .columns = {field(Cissaz::jkpov).shownThrough(tariffMask), field(Cissaz::nazev), field(Cissaz::dan),
                    field(Cissaz::clo)},
        .card = tariffCard,
        .notCopied = {Cissaz::jkpov},
        .transferable = true,
        .printTitle = "Sazebník",
    };
}

} // namespace kolt
