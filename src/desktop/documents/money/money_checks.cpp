/*
 * Checks the header of a money document before it is saved and gathers the result in a single
 * flag. The caller creates the object, runs the checks that its register needs and then reads
 * passed(). Refusals warn every time and lower the flag; questions are skipped once it is down, so
 * checks that ask belong after those that refuse. Nothing raises the flag again, so a new save
 * needs a new object.
 */
#include "documents/money/money_checks.h"

#include "base/text.h"
#include "company/business_year.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// Above this total, the control statement lists a document on its own.
const int controlStatementLimit = 10'000;

/// A recurring payment has no expected entry to follow.
bool paysExpectedEntry(const Record& record)
{
    return paysDocument(record) && parsePairingCode(record[field::sparevid]) != PairingCode::Recurring;
}

} // namespace

// Editor and header are held by reference: the checks see the values as they stand at each call,
// and the editor must outlive this object.
MoneyChecks::MoneyChecks(MoneyEditor& editor, const QString& title)
    : m_editor(editor), m_header(editor.header), m_title(title.isEmpty() ? editor.book.title : title)
{}

void MoneyChecks::refuse(const QString& warning, const AnyColumn& column)
{
    m_editor.oMsg.Vystraha(warning, m_title);
    // The exchange returns the former flag, so only the first failure moves the focus. With two
    // refusals, the first finds true and focuses its field; the second finds false and only warns.
    if (std::exchange(m_passed, false))
        m_editor.focus(column, m_editor.sourceOn(On::Header));
}

void MoneyChecks::confirm(const QString& question, bool preferYes, const QString& title)
{
    // The short circuit keeps the question from appearing after a failure. A No does not move the
    // focus, so a caller that wants that must do it itself.
    m_passed = m_passed && m_editor.oMsg.lAnoNe(question, preferYes, title.isEmpty() ? m_title : title);
}

void MoneyChecks::filled(const AnyColumn& column, const QString& warning)
{
    if (m_header.value(column).isEmpty())
        refuse(warning, column);
}

void MoneyChecks::inBusinessYear(const Column<Date>& column, const QString& date) const
{
    const Company& company = m_editor.company;
    // The flag is left alone, so a date outside the year never stops the save.
    if (!m_editor.lpridanoh() || m_header[column].isEmpty() || PatriDoHR(company, m_header[column]))
        return;
    company.oMsg.Info(company[lVrkHospRok] ? "Datum " + date + " neodpovídá hospodářskému roku!"
                                           : "Rok " + date + " neodpovídá zpracovávanému roku!",
                      m_title);
}

void MoneyChecks::kindIsKnown()
{
    if (m_editor.ArchivData)
        return;
    const QString group = m_editor.book.kindGroup(directionOf(m_header));
    // An empty kind gets its own warning and skips the lookup, so the user sees one message, not
    // two.
    if (m_header[field::druh].isEmpty())
        refuse("Druh dokladu nemůže být prázdný!", field::druh);
    else if (!m_editor.db.exists(Cisdokl::druh == m_header[field::druh] && Cisdokl::skupina == group))
        refuse("Druh dokladu nebyl nalezen v Dokladové řadě!", field::druh);
}

void MoneyChecks::centreIsKnown()
{
    // An empty centre passes; a register that requires one has to call filled() too.
    if (const QString stred = m_header[field::stred]; !stred.isEmpty() && !m_editor.db.exists(Cisstred::stred == stred))
        refuse("Středisko nebylo nalezeno v Seznamu středisek!", field::stred);
}

void MoneyChecks::partnerIsKnown()
{
    if (const QString ico = m_header[field::ico]; !ico.isEmpty() && !m_editor.db.exists(Cisico::ico == ico))
        refuse("Firma nebyla nalezena v Číselníku organizací!", field::ico);
}

void MoneyChecks::claimFits(const std::map<QString, QString>& typesByClaim, const QString& receiptWarning)
{
    const QString claim = m_header[field::narok];
    // Leaves at once, because the tests below make no sense without a claim.
    if (claim.isEmpty())
        return refuse("Nárok na odpočet DPH musí být vyplněn!", field::narok);
    if (valueOr(m_header, field::dph))
        return;
    const auto types = typesByClaim.find(claim);
    if (m_editor.isReceipt() && claim != "X")
        refuse(receiptWarning, field::narok);
    // Entries are compared whole. If a claim allows "D1,DS", type D1 passes and D2 is refused; a
    // claim missing from the map allows no type at all.
    if (m_editor.isExpenditure() &&
        (types == typesByClaim.end() || !splitList(types->second).contains(m_header[field::ex])))
        refuse("Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!", field::narok);
}

void MoneyChecks::evidenceNumber()
{
    const auto hasBase = [this](Slot slot) { return !m_header[inHomeCurrency.base[slot]].isZero(); };
    // A total of exactly 10 000 is not asked about, 10 000.01 is, provided that the partner's DIC
    // is filled and some taxed base is not zero.
    if (!m_passed || !m_header[field::ecdd].isEmpty() || m_header[field::kcs] <= controlStatementLimit ||
        m_header[field::dic].isEmpty() || std::ranges::none_of(taxedSlots, hasBase))
        return;
    confirm("Nemáte vyplněné Evidenční číslo daňového dokladu. Přejete si uložit?", true, m_editor.book.title);
    if (!m_passed)
        m_editor.focus(field::ecdd);
}

void MoneyChecks::pairingInTaxRecords()
{
    if (!m_passed || !m_editor.company[lVrkDanEvid])
        return;
    const bool linked = paysExpectedEntry(m_header) || std::ranges::any_of(m_editor.items.records, paysExpectedEntry);
    // Searches for the kind with pohlzav unset, so a kind missing from the table is not refused
    // here; kindIsKnown covers that.
    if (linked && m_editor.db.exists(Cisdokl::druh == m_header[field::druh] && !Filter(Cisdokl::pohlzav)))
        refuse("Druh dokladu neodpovídá vazbě na pohledávku/závazek!", field::druh);
    // Looks at the stored record, not the edited one, because only a pairing that was already
    // saved can be undone or changed.
    if (m_editor.stored()[field::sparovano])
        confirmChangedPairing();
}

void MoneyChecks::confirmChangedPairing()
{
    // Removing the pairing and moving it elsewhere are asked about separately; a pairing left as
    // it was raises no question. Both questions prefer No.
    if (!m_header[field::sparovano])
        confirm("Provedli jste odpárování. Doklad bude přeúčtován.\nVolbou NE se můžete vrátit do editace a změnit "
                "druh dokladu nebo vyhledat jiný závazek/pohledávku.\nChcete pokračovat?",
                false, "Párování");
    else if (m_editor.isChanged({field::sparevid, field::id_evid, field::pv}))
        confirm("Provedli jste přepárování. Doklad bude přeúčtován.\nChcete pokračovat?", false, "Párování");
}

} // namespace kolt
