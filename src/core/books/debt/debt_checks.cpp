/*
 * Runs the checks that a register lists in its rules against one document and gathers what they
 * refuse. debtRefusals() picks the checks of the wanted stage and has a Checks object make them in
 * the order of the rules. DebtChecks remembers across calls which stages were made and whether one
 * refused, and gives an acceptance only when the stages of a save are covered. requireAccepted()
 * does the same in one step and throws instead of returning refusals. The typing checks stay
 * apart: they are told as notes and do not count towards an acceptance.
 */
#include "books/debt/debt_checks.h"

#include "books/currency.h"
#include "books/document/spared_checks.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// The right to deduct VAT and the VAT document types that go with it.
const std::map<QString, QStringList>& claimTypes(ClaimTypes kind)
{
    const QStringList deductible{"D1", "DS", "D5", "EX", "E7", "DZ", "ZM", "M1", "I1", "EU"};
    // Keyed by the value of `narok`. A key left out is not the same as an empty list: fitsClaim()
    // decides by the kind what a missing key means.
    static const std::map<QString, QStringList> invoices{
        {"0", {"NE", "D3", "D2", "OS", "EU"}},       {"1", deductible},
        {"2", {"D3", "D5", "EX", "E7", "DZ", "EU"}}, {"3", deductible},
        {"4", {"D4", "ZV", "PO", "E9", "EU"}},       {"5", deductible},
    };
    const QStringList imported{"EX", "E7", "IM", "M4"};
    static const std::map<QString, QStringList> customs{
        {"0", {"NE", "OS", "IM", "M4"}},       {"1", imported}, {"2", imported}, {"3", imported},
        {"4", {"EX", "E7", "NE", "OS", "E9"}}, {"5", imported},
    };
    static const std::map<QString, QStringList> recurring{
        {"0", {"D2", "D3", "OS", "NE"}},
        {"1", {"D1", "ZM", "D4", "DZ", "EX", "E7", "M1"}},
        {"3", {"D1", "ZM", "D4", "DZ", "EX", "E7", "M1"}},
        {"4", {"PO", "ZV"}},
        {"5", {"D1", "ZM", "D4", "DZ", "EX", "E7", "M1"}},
    };
    switch (kind) {
    case ClaimTypes::Invoices:
        return invoices;
    case ClaimTypes::Customs:
        return customs;
    case ClaimTypes::Recurring:
        return recurring;
    }
    return invoices;
}

// Makes single checks on one document and collects their refusals. A refusal does not stop the
// checks after it, so the user can be told several at once.
class Checks {
public:
    // The promise of a number from the save counts only outside the archive and in a register
    // numbered by series. Elsewhere the number must be filled already, even if the caller passes
    // true.
    Checks(DebtDocument document, const Filter& kinds, bool numberedBySave, bool ofRecord = false,
           const SparedChecks& spared = {})
        : m_db(document.company.db), m_document(document), m_header(document.header), m_kinds(kinds),
          m_numberedBySave(numberedBySave && !document.archive &&
                           document.payable.rules.numbering == DebtNumbering::Series),
          m_ofRecord(ofRecord), m_spared(spared)
    {}

    void make(const DebtCheck& check)
    {
        const PayableRegister& payable = m_document.payable;
        switch (check.test) {
        case DebtCheck::Given:
            // A field that the record does not have passes. The number alone may be empty, and
            // only when the save is going to assign it.
            if (m_header.has(*check.field) && !(m_numberedBySave && check.field->sameName(payable.number)))
                refuseIf(m_header.value(*check.field).isEmpty(), *check.field, check.text);
            return;
        case DebtCheck::OfKinds:
            if (!m_document.archive)
                requireKind();
            return;
        case DebtCheck::PartnerNamed:
            refuseIf(m_header[payable.partner].isEmpty(), payable.partner, check.text);
            return;
        case DebtCheck::KnownPartner: {
            if (m_spared.unknownPartner)
                return;
            // The check may name its own field for the registration number; otherwise the
            // register's partner field is used. An empty number passes, as there is nothing to
            // look up.
            const AnyColumn ico = check.field.value_or(payable.ico);
            const QString given = m_header.value(ico).text();
            refuseIf(!given.isEmpty() && !m_db.exists(Cisico::ico == given), ico, check.text);
            return;
        }
        case DebtCheck::Unique: {
            const Value given = m_header.value(*check.field);
            // The document's own id is left out, or saving a stored document again would clash
            // with itself.
            const Query others =
                Query(m_header.table())
                    .where(compare(*check.field, Comparison::Equal, Term(given)) && idColumn != m_header.id());
            refuseIf(!given.isEmpty() && m_db.exists(others), *check.field, check.text);
            return;
        }
        case DebtCheck::KnownCentre:
            if (!m_spared.unlistedCodes)
                requireKnown(field::stred, Cisstred::stred == m_header[field::stred],
                             "Středisko nebylo nalezeno v Seznamu středisek!");
            return;
        case DebtCheck::KnownJob:
            if (m_header.has(field::zakazka) && !m_spared.unlistedCodes)
                requireKnown(field::zakazka, Zak1::zakazka == m_header[field::zakazka],
                             "Zakázka nebyla nalezena v Evidenci zakázek!");
            return;
        case DebtCheck::Claim:
            requireClaim();
            return;
        case DebtCheck::TaxDates:
            requireTaxDates();
            return;
        case DebtCheck::Rate:
            // A negative rate is refused like a missing one. A record without `castka` passes, and
            // so does the accounting currency whatever its rate.
            refuseIf(m_header.has(field::castka) && !isHomeCurrency(m_document.company, m_header[field::mena]) &&
                         m_header[field::kurz] <= 0,
                     field::kurz, check.text);
            return;
        case DebtCheck::SymbolGiven:
            // The order matters: mayGo() may put up a question, so it comes last, once it is known
            // that the symbol is missing and that the question is not spared.
            if (!m_document.archive && !m_spared.questions && m_header[field::variabil].isEmpty())
                refuseIf(!mayGo(check), field::variabil, check.text);
            return;
        case DebtCheck::UniqueForPartner:
            requireUniqueForPartner(*check.field, check.text);
            return;
        }
    }

    bool none() const { return m_refused.empty(); }
    // Hands the list over by moving it, so call it once, after the last check.
    FieldRefusals refused() { return std::move(m_refused); }

private:
    void refuseIf(bool refused, const AnyColumn& field, const QString& text)
    {
        kolt::refuseIf(m_refused, refused, field, text);
    }

    /// A record kept elsewhere may have no kind, but one that it names is listed.
    void requireKind()
    {
        const QString kind = m_header[field::druh];
        // The two refusals exclude each other: an empty kind is reported as empty and is not
        // looked up. For a check of a record itself an empty kind passes both.
        refuseIf(kind.isEmpty() && !m_ofRecord, field::druh, "Druh dokladu nemůže být prázdný!");
        refuseIf(!kind.isEmpty() && !m_spared.unlistedKind && !m_db.exists(Cisdokl::druh == kind && m_kinds),
                 field::druh, "Druh dokladu nebyl nalezen v Dokladové řadě!");
    }

    /// The answer to the check's question; an answerer that refuses to answer, as a run's may, says no.
    bool mayGo(const DebtCheck& check) const
    {
        // The Refusal is caught here so that it becomes one more refusal of the field, in the
        // check's words, and does not break off the whole checking.
        try {
            return ask(m_document.answerer, check.text, true, check.title);
        } catch (const Refusal&) {
            return false;
        }
    }

    void requireUniqueForPartner(const AnyColumn& ico, const QString& text)
    {
        const Value partner = m_header.value(ico);
        const QString symbol = m_header[field::variabil];
        const Filter twin =
            compare(ico, Comparison::Equal, Term(partner)) && field::variabil == symbol && idColumn != m_header.id();
        // Both the partner's number and the symbol must be given. Without this condition, two
        // documents of a partner that both lack a symbol would count as twins.
        refuseIf(!partner.isEmpty() && !symbol.isEmpty() && m_db.exists(Query(m_header.table()).where(twin)),
                 field::variabil, text);
    }

    /// A code that is given must name a record.
    void requireKnown(const Column<QString>& code, const Filter& known, const QString& text)
    {
        refuseIf(!m_header[code].isEmpty() && !m_db.exists(known), code, text);
    }

    void requireClaim()
    {
        const QString claim = m_header[field::narok];
        // An empty right ends the check here, so the type is not refused on top of it. For
        // recurring payables it goes on to fitsClaim(), which finds no such key and refuses the
        // type instead.
        if (claim.isEmpty() && m_document.payable.rules.claims != ClaimTypes::Recurring)
            return refuseIf(true, field::narok, "Nárok na odpočet DPH musí být vyplněn!");
        refuseIf(!fitsClaim(m_header[field::ex], claim, m_document.payable.rules.claims), field::ex,
                 "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!");
    }

    void requireTaxDates()
    {
        const Date taxPoint = m_header[field::uskut];
        const Date deducted = m_header[field::uplat];
        // Only a document within VAT must have both dates, but the order of the dates is checked
        // for the others too. A tax point of 15 May refuses a deduction on 14 May and takes one on
        // the 15th.
        const bool taxed = !vatTypeOf(m_header).isOutsideVat();
        refuseIf(taxed && taxPoint.isEmpty(), field::uskut,
                 "Datum daňové povinnosti musí být u daňových dokladů vyplněno!");
        refuseIf(taxed && deducted.isEmpty(), field::uplat,
                 "Datum uplatnění odpočtu musí být u daňových dokladů vyplněno!");
        refuseIf(!taxPoint.isEmpty() && !deducted.isEmpty() && deducted < taxPoint, field::uplat,
                 "Uplatnění odpočtu nemůže být dřív než daňová povinnost!");
    }

    Database& m_db;
    DebtDocument m_document;
    const Record& m_header;
    const Filter& m_kinds;
    const bool m_numberedBySave;
    const bool m_ofRecord;
    const SparedChecks m_spared;
    FieldRefusals m_refused;
};

} // namespace

QString kindGroupOf(const PayableRegister& payable)
{
    // A recurring register falls into the "other" group whatever its pairing code.
    const bool other = payable.isRecurring() || payable.sparevid == PairingCode::Other;
    if (payable.isReceivable())
        return other ? "OV" : "FV";
    return other ? "OP" : "FP";
}

Filter kindsOf(const PayableRegister& payable)
{
    // A recurring payable may be of a kind of received invoices as well.
    if (payable.isRecurring() && !payable.isReceivable())
        return Cisdokl::skupina == "OP" || Cisdokl::skupina == "FP";
    return Cisdokl::skupina == kindGroupOf(payable);
}

namespace {

/// Whether the check is of what a record itself must be: every field that the window asks at every save, the codes
/// that it names, its rate.
bool isOfRecord(const DebtCheck& check, const PayableRegister&)
{
    // Goes by the test and not by the stage. Each test is listed, with no default, so a new one
    // has to be placed on one side here; until then it counts as not of the record.
    switch (check.test) {
    case DebtCheck::Given:
        return true;
    case DebtCheck::OfKinds:
    case DebtCheck::KnownPartner:
    case DebtCheck::Unique:
    case DebtCheck::KnownCentre:
    case DebtCheck::KnownJob:
    case DebtCheck::Rate:
        return true;
    case DebtCheck::PartnerNamed:
    case DebtCheck::Claim:
    case DebtCheck::TaxDates:
    case DebtCheck::SymbolGiven:
    case DebtCheck::UniqueForPartner:
        return false;
    }
    return false;
}

bool isMadeIn(const DebtCheck& check, const PayableRegister& payable, DebtChecking checking)
{
    using Stage = DebtCheck::Stage;
    switch (checking) {
    case DebtChecking::BeforeQuestions:
        return check.stage == Stage::BeforeQuestions;
    case DebtChecking::Questions:
        return check.stage == Stage::Question;
    case DebtChecking::AfterQuestions:
        return check.stage == Stage::AfterQuestions;
    case DebtChecking::AsTyped:
        return check.stage == Stage::AsTyped;
    case DebtChecking::All:
    // Both take the same checks; what `Outside` is spared is settled in debtRefusals().
    case DebtChecking::Outside:
        return check.stage != Stage::AsTyped;
    case DebtChecking::OfRecord:
        // The stage is not looked at here, unlike in the other cases.
        return isOfRecord(check, payable);
    }
    return false;
}

} // namespace

FieldRefusals debtRefusals(DebtDocument document, const Filter& kinds, bool numberedBySave, DebtChecking checking)
{
    // Sparing applies to `Outside` alone; every other checking makes its checks in full.
    const SparedChecks spared = checking == DebtChecking::Outside ? sparedOutside : SparedChecks();
    Checks checks(document, kinds, numberedBySave, checking == DebtChecking::OfRecord, spared);
    for (const DebtCheck& check : document.payable.rules.checks)
        if (isMadeIn(check, document.payable, checking) && (check.stage != DebtCheck::Stage::Question || checks.none()))
            checks.make(check);
    return checks.refused();
}

namespace {

// Gathers the header, the payments and the other rows in a fixed order. The acceptance and its
// later comparison both use it, so they compare like with like.
JudgedState stateOf(DebtDocument document)
{
    std::vector<Records> rows{document.payments};
    for (const auto& [table, records] : document.rows)
        rows.push_back(*records);
    return {document.header, std::move(rows)};
}

} // namespace

DebtAcceptance::DebtAcceptance(DebtDocument document) : m_state(stateOf(document)) {}

bool DebtAcceptance::isOf(DebtDocument document) const
{
    // A change to the header or to a row after the acceptance makes this false, and the checks are
    // due again.
    return m_state == stateOf(document);
}

FieldRefusals DebtChecks::make(DebtChecking stage)
{
    FieldRefusals refused = debtRefusals(m_document, m_kinds, m_numberedBySave, stage);
    // One refusal sticks for the life of the object. Making the stage again after a correction
    // does not clear it; a new attempt to save needs a new DebtChecks.
    m_refused = m_refused || !refused.empty();
    m_passed.insert(stage);
    return refused;
}

namespace {

/// The checking that makes the checks of a stage of a save.
DebtChecking checkingOf(DebtCheck::Stage stage)
{
    switch (stage) {
    case DebtCheck::Stage::BeforeQuestions:
        return DebtChecking::BeforeQuestions;
    case DebtCheck::Stage::Question:
        return DebtChecking::Questions;
    case DebtCheck::Stage::AfterQuestions:
        return DebtChecking::AfterQuestions;
    // Falls to the return below, which also serves as the answer for a value outside the enum.
    case DebtCheck::Stage::AsTyped:
        break;
    }
    return DebtChecking::AsTyped;
}

} // namespace

std::optional<DebtAcceptance> DebtChecks::acceptance() const
{
    if (m_refused)
        return std::nullopt;
    // Every stage in which the register has checks of a save was made.
    for (const DebtCheck& check : m_document.payable.rules.checks)
        if (check.stage != DebtCheck::Stage::AsTyped && !m_passed.contains(checkingOf(check.stage)) &&
            !m_passed.contains(DebtChecking::All) && !m_passed.contains(DebtChecking::Outside))
            return std::nullopt;
    return DebtAcceptance(m_document);
}

DebtAcceptance requireAccepted(DebtDocument document, const Filter& kinds, bool numberedBySave, DebtChecking checking)
{
    DebtChecks checks(document, kinds, numberedBySave);
    if (const QStringList refused = textsOf(checks.make(checking)); !refused.isEmpty())
        throw Refusal(refused.join(' '));
    // The optional is filled here because nothing was refused and `All` or `Outside` covers the
    // stages of a save. With a single stage it could be empty, so do not pass one.
    return *checks.acceptance();
}

void tellTypingNotes(DebtDocument document)
{
    for (const DebtCheck& check : document.payable.rules.checks) {
        if (check.stage != DebtCheck::Stage::AsTyped)
            continue;
        // A fresh object for each check keeps its notes apart, so that each is shown under the
        // title of its own check.
        Checks checks(document, {}, false);
        checks.make(check);
        for (const FieldRefusal& note : checks.refused())
            inform(document.notices, note.text, check.title);
    }
}

bool fitsClaim(const QString& ex, const QString& narok, ClaimTypes kind)
{
    const auto& claims = claimTypes(kind);
    const auto types = claims.find(narok);
    // For a right that is not listed, invoices and customs take any type and recurring payables
    // none.
    if (types == claims.end())
        return kind != ClaimTypes::Recurring;
    // The type is compared without outer spaces and regardless of case, so " d1" fits where "D1"
    // is listed. The right is looked up exactly as given.
    return types->second.contains(ex.trimmed().toUpper());
}

} // namespace kolt
