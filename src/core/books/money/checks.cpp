/*
 * Runs a register's checks over a money document and gathers their outcome. checkMoneyDocument()
 * hands a MoneyChecks to the book's own function, which calls the single rules on it; a rule may
 * refuse(), which warns at once, confirm(), which asks, or merely inform(). Refusals and declined
 * questions share one passed flag and one field to focus. As confirm() does nothing once the flag
 * has fallen, rules that ask belong after those that refuse. When everything passed, acceptance()
 * gives a copy of the document, which isOf() can compare with the one about to be saved.
 */
#include "books/money/checks.h"

#include "base/text.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting.h"
#include "books/vat/vat_slots.h"
#include "company/business_year.h"
#include "company/company.h"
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

// Header, rows and goods are copied, so that any later edit of the document shows up as a
// difference in isOf().
Acceptance::Acceptance(MoneyDocument document)
    : m_header(document.header), m_rows(document.rows),
      m_goods(document.goods ? std::optional(*document.goods) : std::nullopt)
{}

bool Acceptance::isOf(MoneyDocument document) const
{
    // A document without goods matches only an acceptance that had none; an empty list of goods is
    // not the same as no list.
    const bool sameGoods = document.goods ? m_goods == *document.goods : !m_goods;
    return document.header == m_header && document.rows == m_rows && sameGoods;
}

std::optional<Acceptance> MoneyChecks::acceptanceFor(MoneyDocument judged) const
{
    return m_passed ? std::optional(Acceptance(judged)) : std::nullopt;
}

// `checking` is copied with its pointers, so the stored header and the kind must outlive the
// checks.
MoneyChecks::MoneyChecks(MoneyDocument document, const MoneyChecking& checking)
    : document(document), checking(checking), m_title(checking.title.isEmpty() ? document.book.title : checking.title)
{}

void MoneyChecks::refuse(const QString& warning, const AnyColumn& column)
{
    warn(warning);
    refused(warning, column);
}

void MoneyChecks::refuseUntitled(const QString& warning, const AnyColumn& column)
{
    // Calls the free function, because the member warn() would replace an empty title with the
    // register's own.
    kolt::warn(document.notices, warning, QString());
    refused(warning, column);
}

void MoneyChecks::refused(const QString& warning, const AnyColumn& column)
{
    m_refused.push_back({column, warning});
    // Only the first failure sets the focus. If the kind and then the partner are refused, both
    // are listed but the focus stays on the kind.
    if (std::exchange(m_passed, false))
        m_focus = column;
}

void MoneyChecks::confirm(const QString& question, bool preferYes, const QString& title,
                          const std::optional<AnyColumn>& field)
{
    // With questions spared, the answer counts as yes. After a failure nothing is asked, as the
    // save is already barred.
    if (!m_passed || checking.spared.questions || document.ask(question, preferYes, title.isEmpty() ? m_title : title))
        return;
    // A declined question clears the flag without adding a refusal, so refused() can be empty
    // while passed() is false.
    m_passed = false;
    m_focus = field;
    m_declined = question;
}

void MoneyChecks::warn(const QString& text, const QString& title) const
{
    kolt::warn(document.notices, text, title.isEmpty() ? m_title : title);
}

void MoneyChecks::inform(const QString& text, const QString& title) const
{
    kolt::inform(document.notices, text, title.isEmpty() ? m_title : title);
}

void MoneyChecks::filled(const AnyColumn& column, const QString& warning)
{
    if (document.header.value(column).isEmpty())
        refuse(warning, column);
}

void MoneyChecks::inBusinessYear(const Column<Date>& column, const QString& date) const
{
    const Company& company = document.company;
    const Record& header = document.header;
    if (!isNew() || header[column].isEmpty() || PatriDoHR(company, header[column]))
        return;
    inform(company[lVrkHospRok] ? "Datum " + date + " neodpovídá hospodářskému roku!"
                                : "Rok " + date + " neodpovídá zpracovávanému roku!");
}

void MoneyChecks::kindIsKnown()
{
    if (checking.archive)
        return;
    if (document.header[field::druh].isEmpty())
        refuse("Druh dokladu nemůže být prázdný!", field::druh);
    else
        givenKindIsKnown();
}

void MoneyChecks::givenKindIsKnown()
{
    const Record& header = document.header;
    // An empty kind passes here and is refused only by kindIsKnown(). The archive is tested again
    // because this rule can also be called on its own.
    if (checking.archive || checking.spared.unlistedKind || header[field::druh].isEmpty())
        return;
    const QString group = document.book.kindGroup(directionOf(header));
    // The first kind of the code, where the save has read it, is mostly the one of the group.
    const KindOfCode* read = checking.kind;
    // Spares a query when the kind already read has the header's code and the right group. A first
    // kind of another group decides nothing, since the same code may also be listed in this one;
    // then the database is asked.
    const bool firstOfGroup =
        read && read->druh == header[field::druh] && read->first && (*read->first)[Cisdokl::skupina] == group;
    if (!firstOfGroup && !document.company.db.exists(Cisdokl::druh == header[field::druh] && Cisdokl::skupina == group))
        refuse("Druh dokladu nebyl nalezen v Dokladové řadě!", field::druh);
}

void MoneyChecks::centreIsKnown()
{
    if (const QString stred = document.header[field::stred];
        !checking.spared.unlistedCodes && !stred.isEmpty() && !document.company.db.exists(Cisstred::stred == stred))
        refuse("Středisko nebylo nalezeno v Seznamu středisek!", field::stred);
}

void MoneyChecks::partnerIsKnown()
{
    if (const QString ico = document.header[field::ico];
        !checking.spared.unknownPartner && !ico.isEmpty() && !document.company.db.exists(Cisico::ico == ico))
        refuse("Firma nebyla nalezena v Číselníku organizací!", field::ico);
}

void MoneyChecks::claimFits(const std::map<QString, QString>& typesByClaim, const QString& receiptWarning)
{
    const Record& header = document.header;
    const QString claim = header[field::narok];
    if (claim.isEmpty())
        return refuse("Nárok na odpočet DPH musí být vyplněn!", field::narok);
    // With `dph` set, the claim must still be filled, but its fit with direction and type is not
    // examined.
    if (valueOr(header, field::dph))
        return;
    const auto types = typesByClaim.find(claim);
    if (document.isReceipt() && claim != "X")
        refuse(receiptWarning, field::narok);
    // A claim missing from the map allows no type at all. With "D1,DS" listed for the claim, D1
    // passes and D2 is refused.
    if (document.isExpenditure() &&
        (types == typesByClaim.end() || !splitList(types->second).contains(header[field::ex])))
        refuse("Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!", field::narok);
}

void MoneyChecks::evidenceNumber()
{
    const Record& header = document.header;
    const auto hasBase = [&](Slot slot) { return !header[inHomeCurrency.base[slot]].isZero(); };
    // The limit itself is not asked about: 10 000 passes silently, 10 000.01 may bring the
    // question. It also takes a filled `dic` and a nonzero home-currency base in at least one
    // taxed slot.
    if (!passed() || !header[field::ecdd].isEmpty() || header[field::kcs] <= controlStatementLimit ||
        header[field::dic].isEmpty() || std::ranges::none_of(taxedSlots, hasBase))
        return;
    confirm("Nemáte vyplněné Evidenční číslo daňového dokladu. Přejete si uložit?", true, document.book.title,
            field::ecdd);
}

void MoneyChecks::pairingInTaxRecords()
{
    if (!passed() || !document.company[lVrkDanEvid])
        return;
    const Record& header = document.header;
    // One paying row is enough, even when the header itself pays nothing.
    const bool linked = paysExpectedEntry(header) || std::ranges::any_of(document.rows, paysExpectedEntry);
    // A matching run keeps the kind of what it pairs where the paid kind names none, in either edition; the window
    // has the user choose one that is meant for payments.
    if (linked && !checking.pairedByRun &&
        document.company.db.exists(Cisdokl::druh == header[field::druh] && !Filter(Cisdokl::pohlzav)))
        refuse("Druh dokladu neodpovídá vazbě na pohledávku/závazek!", field::druh);
    // A new document has no stored state and so no earlier pairing to confirm. After the refusal
    // above, the question is not put either.
    if (checking.stored && (*checking.stored)[field::sparovano])
        confirmChangedPairing();
}

void MoneyChecks::confirmChangedPairing()
{
    const Record& header = document.header;
    // Unpairing is tested first, so that clearing the link brings one question and not also the
    // one about pairing anew.
    if (!header[field::sparovano])
        confirm("Provedli jste odpárování. Doklad bude přeúčtován.\nVolbou NE se můžete vrátit do editace a změnit "
                "druh dokladu nebo vyhledat jiný závazek/pohledávku.\nChcete pokračovat?",
                false, "Párování");
    else if (header.differs(*checking.stored, {field::sparevid, field::id_evid, field::pv}))
        confirm("Provedli jste přepárování. Doklad bude přeúčtován.\nChcete pokračovat?", false, "Párování");
}

MoneyChecks checkMoneyDocument(MoneyDocument document, const MoneyChecking& checking)
{
    MoneyChecks checks(document, checking);
    if (document.book.checks)
        document.book.checks(checks);
    // Completion has to come before the result is returned: an acceptance taken from it then
    // copies the completed document, which is the state to be saved. After a failure or a declined
    // question the document is left uncompleted.
    if (checks.passed() && checking.completes)
        checking.completes();
    return checks;
}

FieldRefusals moneyRefusals(MoneyDocument document, const MoneyChecking& checking)
{
    return checkMoneyDocument(document, checking).refused();
}

FieldRefusals moneyRecordRefusals(MoneyDocument document, const MoneyChecking& checking)
{
    MoneyChecks checks(document, checking);
    // A book without record checks refuses nothing. `completes` is not called on this path, so a
    // passing record is not completed.
    if (document.book.recordChecks)
        document.book.recordChecks(checks);
    return checks.refused();
}

} // namespace kolt
