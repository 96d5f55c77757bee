/*
 * Turns a stored cash document on which the buyer owes the VAT into a self-assessment record, in
 * two stages: a proposal is filled from the document and its kind, and the values that the caller
 * hands back are then written. Writing locks the cash document, reads it again and passes it
 * through its own checks before the record is built. The number, the insert, the posting and the
 * saving of the cash document share one transaction, so neither record is stored without the
 * other.
 */
#include "books/vat/self_assessment.h"

#include "books/currency.h"
#include "books/document/document_records.h"
#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"
#include "books/posting/posting_request.h"
#include "books/vat/tax.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "store/locks.h"

namespace kolt {

namespace {

const QString title = "Samovyměření DPH";

/// The tax of a base in crowns at the rate of the levy's day.
Decimal taxOn(Company& company, const Decimal& base, Slot slot, Date day)
{
    // The rate is that of `day`, not of the working date, and the result rounds by the company's
    // step because the base is in crowns.
    return taxOn(base, ratesOn(company, day)[slot], TaxRule::ofCompany(company), TaxSide::Home);
}

/// The record of the self-assessment of the cash document, without its number.
Record recordOf(Company& company, const Record& document, const SelfAssessment& assessment)
{
    // The record keeps the bases in crowns, converted at the document's rate, beside those of its currency.
    const auto inCrowns = [&](const Decimal& amount) {
        // Rounded before the tax is computed, so that the tax follows from the base as it is
        // stored.
        return AppKody::Castka_Cizi_Kc(company, amount, document[Poklad::mena], document[Poklad::kurz]).rounded(2);
    };
    Record record(Dph_odna::table());
    record.set(idColumn, company.oUniq.Nove_ID(Dph_odna::table()));
    record.set(Dph_odna::datum, company.workingDate()).set(Dph_odna::pv, assessment.lcPUX);
    record.set(Dph_odna::druh, assessment.lcDruh).set(Dph_odna::puvevid, "POK");
    record.set(Dph_odna::puvdoklad, document[Poklad::doklad]);
    record.set(Dph_odna::odvod_dat, assessment.ldPovinnost).set(Dph_odna::narok_dat, assessment.ldOdpocet);
    record.set(Dph_odna::narok, assessment.lcNarok).set(Dph_odna::ex, assessment.lcEx);
    record.copy(document, {Dph_odna::variabil, Dph_odna::stred, Dph_odna::zakazka, Dph_odna::ico, Dph_odna::dic,
                           Dph_odna::kdo, Dph_odna::mena, Dph_odna::kurz, Dph_odna::ecdd});

    struct SlotOfRecord {
        Slot slot;
        Decimal own;
        Column<Decimal> base, tax, ownBase;
    };
    // The two sides number their rates differently: `lnZaklad5` goes to `zaklad1` and `lnZaklad22`
    // to `zaklad2`. The slot in each row picks the rate.
    const SlotOfRecord slots[] = {
        {Slot::Reduced, assessment.lnZaklad5, Dph_odna::zaklad1, Dph_odna::dan1, Dph_odna::zaklad1c},
        {Slot::Basic, assessment.lnZaklad22, Dph_odna::zaklad2, Dph_odna::dan2, Dph_odna::zaklad2c},
        {Slot::SecondReduced, assessment.lnZaklad3, Dph_odna::zaklad3, Dph_odna::dan3, Dph_odna::zaklad3c},
    };
    // Adds up the rounded figures, so the totals match the stored slots exactly. If only
    // `lnZaklad22` is filled and comes to 2500 crowns at a rate of 21 %, `castka` ends as 2500 and
    // `castkaDan` as 525: the tax stands beside the amount, not in it.
    Decimal castka, castkaDan;
    for (const SlotOfRecord& at : slots) {
        const Decimal base = inCrowns(at.own);
        const Decimal tax = taxOn(company, base, at.slot, assessment.ldPovinnost);
        record.set(at.base, base).set(at.tax, tax).set(at.ownBase, at.own);
        castka += base;
        castkaDan += tax;
    }
    return record.set(Dph_odna::castka, castka).set(Dph_odna::castka_dan, castkaDan);
}

/// The cash document as it is stored once no one else may change it, still waiting for its self-assessment.
PayingDocument lockedForAssessment(Company& company, Locks& locks, Id id)
{
    // This read only supplies the number that names the document for the lock; its other figures
    // are not used.
    const auto listed = company.db.find(Poklad::table(), id);
    if (!listed)
        throw Refusal("Pokladní doklad byl mezitím vymazán.", title);
    const QString name = "Pokladní doklad " + (*listed)[Poklad::doklad];
    locks.record(Poklad::table(), id, name);
    // Read again under the lock, since the document may have changed or gone since the first read.
    std::optional<PayingDocument> stored = storedMoneyDocument(company.db, cashBook(), id);
    if (!stored)
        throw Refusal("Pokladní doklad byl mezitím vymazán.", title);
    // Stops a second run from writing another record for the same document.
    if (const QString assessed = stored->head[Poklad::dph_odna]; !assessed.isEmpty())
        throw Refusal(name + " již má samovyměření DPH " + assessed + ".", title);
    if (!stored->head[Poklad::dph])
        throw Refusal(name + " již není označen k samovyměření DPH.", title);
    return *stored;
}

} // namespace

SelfAssessment proposedSelfAssessment(Company& company, const Record& document)
{
    SelfAssessment assessment;
    const auto kind = company.db.first(Cisdokl::druh == document[Poklad::druh]);
    const auto ownKind = kind ? company.db.first(Cisdokl::druh == (*kind)[Cisdokl::drsamod]) : std::nullopt;
    // An empty `drsamod` names no kind, even if the lookup found a record whose `druh` is empty
    // too. The three texts then stay empty in the proposal.
    if (ownKind && !(*kind)[Cisdokl::drsamod].isEmpty()) {
        assessment.lcDruh = (*ownKind)[Cisdokl::druh];
        assessment.lcEx = (*ownKind)[Cisdokl::ex2];
        assessment.lcNarok = (*ownKind)[Cisdokl::narok2];
    }
    assessment.ldPovinnost = document[Poklad::uskut];
    const VatDocumentType type = VatDocumentType::parse(assessment.lcEx);
    // The claim falls on the day of the levy for these types; for others it waits for the date in
    // `uplat`.
    const bool claimsAtSupply = type == VatDocumentType::reverseCharge() ||
                                type.code() == "M8"; // no type of the table, which a kind may still name
    assessment.ldOdpocet = claimsAtSupply ? document[Poklad::uskut] : document[Poklad::uplat];
    assessment.lnZaklad3 = document[Poklad::zaklad3c];
    assessment.lnZaklad5 = document[Poklad::zaklad5c];
    assessment.lnZaklad22 = document[Poklad::zaklad22c];
    // With nothing in the three taxed bases, the untaxed one is proposed at the basic rate: a
    // `zaklad0c` of 1000 becomes `lnZaklad22`. A single taxed base that is not nought leaves
    // `zaklad0c` out.
    if (assessment.lnZaklad3.isZero() && assessment.lnZaklad5.isZero() && assessment.lnZaklad22.isZero())
        assessment.lnZaklad22 = document[Poklad::zaklad0c];
    return assessment;
}

QString writeSelfAssessment(Company& company, Id cashDocument, const SelfAssessment& assessment,
                            const Answerer& answerer, const Notices& notices)
{
    Locks locks(company.db);
    PayingDocument cash = lockedForAssessment(company, locks, cashDocument);
    // Copied before the date of the claim is set, so that the checks get the stored state beside
    // the changed one.
    const Record stored = cash.head;
    cash.head.set(Poklad::uplat, assessment.ldOdpocet);
    const MoneyDocument document{company, cashBook(), cash.head, cash.rows, answerer, notices};
    const MoneyChecking checking{.stored = &stored, .title = title, .registersSale = false};
    const Acceptance accepted = requireAccepted(document, checking);
    lockPaidDocuments(document, locks);

    Record record = recordOf(company, stored, assessment);
    Transaction transaction(company.db);
    // Set before the insert, the posting and the link from the cash document, which all use the
    // record with its number.
    record.set(Dph_odna::doklad, AppKody::DejDoklad(company, record, Numbering::Final));
    company.db.insert(record);
    const PostingResult posting = zauctuj(company, record, postingRequestOf(company, record), notices);
    requireWrittenWhole(company, record, posting, false);
    writeMoneyDocument(
        document, SavedBy::run(),
        {.checking = checking, .accepted = accepted, .links = {{Poklad::dph_odna, Value(record[Dph_odna::doklad])}}});
    // Comes last, so that an exception from the posting or from saving the cash document leaves
    // nothing committed.
    transaction.commit();
    return record[Dph_odna::doklad];
}

} // namespace kolt
