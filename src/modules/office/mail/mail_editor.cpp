/*
 * Holds what both mail registers have in common: the partner and employee fields of the card, and
 * the dialog that fills a register from invoices. Partner lookups go through one PartnerBlock,
 * while the employee is found by number, or by surname in the picker, and copied into the open
 * record. The filling receives the function that does the work as a parameter, so the derived
 * editors supply only that and a title.
 */
#include "office/mail/mail_editor.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/codes.h"
#include "schema/office.h"
#include "schema/references.h"

namespace kolt {

// The columns of the incoming mail read the fields of the same names in the outgoing mail.

MailEditor::MailEditor(Aplikace& oApp, CodeList description, const QString& partnerTooltip)
    : CodeListEditor(oApp, std::move(description)), m_partner(*this, {.ico = Posta1::ico,
                                                                      .name = Posta1::nazev,
                                                                      .taken = [](const Record&) {},
                                                                      .numberCleared = [] {},
                                                                      .nameCleared = [] {},
                                                                      .pickerTooltip = partnerTooltip,
                                                                      .listsDebts = false})
{
    opensOnLast = true;
    noun = nouns::zapis; // a register, not a code list
}

Field MailEditor::partnerNumberField()
{
    return m_partner.numberField("IČO");
}

Field MailEditor::partnerNameField(const QString& caption)
{
    return m_partner.nameField(caption).width(40);
}

Field MailEditor::employeeNumberField()
{
    // The lookup is tied to a change of the number, and so does not overwrite the names when the
    // field is merely passed through.
    return field(Posta1::oscislo).onChange(&MailEditor::employeeNumberLeft);
}

Item MailEditor::employeeNames()
{
    const Field surname = field(Posta1::prijmeni).picker("Vyhledání pracovníka", [this] { pickEmployee(); });
    return Row{field(Posta1::jmeno).width(20), surname, field(Posta1::titul)};
}

void MailEditor::editBegan()
{
    // The partner block is brought in line with the record now being edited before the cursor goes
    // to the partner number.
    m_partner.reload();
    focus(Posta1::ico);
}

void MailEditor::employeeNumberLeft()
{
    // Clearing the number leaves the names as they are, so a person without an employee number can
    // be entered by hand.
    const QString number = header[Posta1::oscislo];
    if (number.isEmpty())
        return;
    // The mail book keeps fewer characters of the surname than the employee's card: their start, as it always has.
    if (const auto employee = db.first(Perzon::oscislo == number))
        header.set(Posta1::jmeno, (*employee)[Perzon::jmeno])
            .setCut(Posta1::prijmeni, (*employee)[Perzon::prijmeni])
            .set(Posta1::titul, (*employee)[Perzon::titul]);
    else
        pickEmployee();
}

/// Begins at the surname, not at the number: the number was not found.
void MailEditor::pickEmployee()
{
    CodeSource bySurname = employees();
    bySurname.key = Perzon::prijmeni;
    // Closing the picker without a choice changes nothing, and a number that was not found stays
    // in the record. A choice also sets the number, so number and names belong to the same
    // employee.
    if (const auto employee = pickRecord(oApp, bySurname, header[Posta1::prijmeni]))
        header.set(Posta1::jmeno, (*employee)[Perzon::jmeno])
            .setCut(Posta1::prijmeni, (*employee)[Perzon::prijmeni]) // its start, as above
            .set(Posta1::titul, (*employee)[Perzon::titul])
            .set(Posta1::oscislo, (*employee)[Perzon::oscislo]);
}

void MailEditor::fillFromInvoices(Filling fill, const QString& title)
{
    // Checked before the dialog opens, so a user without the right to edit is not asked for a
    // period first.
    requireEditRight();
    const Date today = workingDate();
    // The offered period runs from the first of the month to the working date: on the 17th, from
    // the 1st to the 17th.
    Date from(today.year(), today.month(), 1);
    Date to = today;
    Dialog dialog(oApp, title);
    dialog.onOk = [&] {
        // A period of one day passes, as only an end before the start is refused. The dialog
        // writes straight into from and to, which this function reads by reference.
        if (from.isEmpty() || to < from)
            throw Refusal("Zadejte období, ve kterém datum Od nepřesahuje datum Do.", title);
        return true;
    };
    if (!dialog.run(Form{field("Od", from, types::Day), field("Do", to, types::Day)}))
        return;
    // The last number is taken only after the dialog is confirmed, and the new consignments count
    // on from it.
    const int added = fill(db, from, to, lastNumber());
    reload();
    oMsg.Info(QString("Do evidence bylo přidáno %1 zápisů.").arg(added), title);
}

Field mailTypeField()
{
    // The types are read from the Posta3 table, in the order of typ. The outgoing card uses this
    // field too, by the shared column name.
    return field(Posta1::typ)
        .options(optionsFrom(Query(Posta3::table()).orderBy(Posta3::typ), Posta3::typ, Posta3::nazev));
}

} // namespace kolt
