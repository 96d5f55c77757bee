/*
 * Runs the register of tax office workplaces: its description, its card with an e-mail button, and
 * a repair of missing addresses. TaxOfficeEditor passes description() to the base editor; when it
 * opens as a full register rather than a picker, Init() calls fillEmptyAddresses(), which reads a
 * reference DBF file and completes the offices that have no street.
 */
#include "registers/lists/tax_offices.h"

#include "base/text.h"
#include "company/codes.h"
#include "company/keys/user.h"
#include "platform/dbf/reader.h"
#include "platform/mail.h"
#include "schema/code_lists.h"

#include <QDir>

namespace kolt {

namespace {

const QString noOffice = "Finanční úřad musí být vyplněn!";

// Runs when the region field is left and again as the list's check. The key, finurad, may repeat,
// because one office can have several workplaces; what must be unique is region, so the
// description gives no duplicateKey message.
void checkWorkplace(CodeListEditor& editor)
{
    editor.refuseIf(editor.header[Cisfu::finurad].isEmpty(), Cisfu::finurad, noOffice);
    editor.refuseIf(!Jedin(editor.db, editor.header, Cisfu::region), Cisfu::region, "Toto pracoviště je již zapsáno!");
}

void writeEmail(CodeListEditor& editor)
{
    // The e-mail address is kept in the column named telefax.
    const QString address = editor.header[Cisfu::telefax];
    if (address.isEmpty())
        editor.oMsg.Info("Nezadali jste žádnou E-mailovou adresu!", "Odeslání E-mailu");
    else
        editor.company.installation.desktop->sys_Sendmail_MAPI({.to = mailAddresses(address)});
}

// clang-format off
Item card(CodeListEditor& editor)
{
    // Holds the editor by reference, and so do the copies given to the field and the button. The
    // card must therefore not outlive its editor.
    const auto email = [&editor] { writeEmail(editor); };
    return Form{
        editor.keyField("Finanční úřad").width(50),
        field(Cisfu::region).width(50).onLeave([&editor] { checkWorkplace(editor); }),
        Row{field(Cisfu::cislofu).mask("999"), field("Pracoviště", Cisfu::c_pracufo)},
        field(Cisfu::nazev).width(50),
        field("Adresa", Cisfu::ulice).width(50),
        Row{field("", Cisfu::psc).shownThrough("999 999").tooltip("PSČ"), field("", Cisfu::misto).width(39).tooltip("Místo")},
        field(Cisfu::telefon).width(21),
        field(Cisfu::telreditel),
        Row{
            field(Cisfu::telefax).width(50).jump([&editor, email] { editor.isEditing() ? void() : email(); }),
            Button({}, email).icon("mail-message-new").tooltip("Zapsání zprávy a odeslání E-mailu.").evenWhenReading()
                .enabledIf([&editor] { return editor.company[lVrkInternet]; }),
        },
    };
}
// clang-format on

CodeList description()
{
    return {
        .table = &Cisfu::table(),
        .area = "CisEkon",
        .pickerCaption = "Vyhledejte finanční úřad:",
        .key = Cisfu::finurad,
        .emptyKey = noOffice,
        .warningTitle = "Finanční úřady",
        .check = checkWorkplace,
        .columns = {field(Cisfu::cislofu), field(Cisfu::finurad), field(Cisfu::region), field(Cisfu::misto),
                    field(Cisfu::telefon), field(Cisfu::c_pracufo)},
        .card = card,
        .transferable = true,
        .printTitle = "Finanční úřady",
        .exported = {{"Finanční_úřad", Cisfu::finurad}, Cisfu::misto, Cisfu::telefon, {"Region", Cisfu::region}},
    };
}

// Records are numbered from 1 and deleted ones are passed over. A column that the file lacks stays
// unset in the office instead of failing the whole reading.
Records readReferenceOffices(const QString& file)
{
    const DbfReader table(file);
    Records offices;
    for (int number = 1; number <= table.recordCount(); ++number) {
        if (table.isDeleted(number))
            continue;
        const Values values = table.record(number);
        Record& office = offices.emplace_back(Cisfu::table());
        for (const Column<QString>& column : {Cisfu::nazev, Cisfu::finurad, Cisfu::ulice, Cisfu::psc, Cisfu::misto})
            if (const auto position = table.position(column.name()))
                office.set(column, values[*position].toPlain().trimmed());
    }
    return offices;
}

} // namespace

void fillEmptyAddresses(Database& db, const QString& referenceFile)
{
    // The whole file is read before the first office is touched, so a file that can't be read
    // changes nothing.
    const Records reference = readReferenceOffices(referenceFile);
    for (const Record& office : db.select(Cisfu::ulice == "")) {
        // Both the name and finurad must match. The stored text may be shorter than the
        // reference's, since it only has to be its beginning: a stored "Finanční úřad pro Prahu"
        // fits a reference that goes on with the district. The first match in file order is taken.
        const auto known = std::ranges::find_if(reference, [&](const Record& each) {
            return each[Cisfu::nazev].startsWith(office[Cisfu::nazev].trimmed()) &&
                   each[Cisfu::finurad].startsWith(office[Cisfu::finurad].trimmed());
        });
        // The changes go into a copy, so update() gets the record as it was and as it should be.
        // Only street, postal code and town are taken over; an office without a match stays as it
        // is.
        if (known != reference.end())
            db.update(office, Record(office).copy(*known, {Cisfu::ulice, Cisfu::psc, Cisfu::misto}));
    }
}

TaxOfficeEditor::TaxOfficeEditor(Aplikace& oApp) : CodeListEditor(oApp, description()) {}

void TaxOfficeEditor::Init()
{
    // A picker only chooses an office, so it opens without the repair.
    if (isPicker())
        return;
    try {
        fillEmptyAddresses(db, QDir(company.installation.folder).filePath("_cisfu.dbf"));
    } catch (const Error&) {
        // Most installations have no reference table, and the list works without the repair.
    }
}

} // namespace kolt
