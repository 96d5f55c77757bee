#pragma once

#include "books/conversation.h"
#include "store/record.h"

// The self-assessment of VAT on a cash expenditure on which the buyer owes the tax: a record of the levy and the claim
// (`dph_odna`), numbered and posted, whose number the cash document keeps from then on.

namespace kolt {

class Company;

/// What the user confirms for the self-assessment of VAT on a cash expenditure.
struct SelfAssessment {
    /// The kind of the self-assessment record, its VAT document type and deduction right.
    QString lcDruh, lcEx, lcNarok;
    /// "U" the levy, "P" the claim, "X" both.
    QString lcPUX = "X";
    /// The dates of the levy, whose rates apply, and of the claim.
    Date ldPovinnost, ldOdpocet;
    /// The bases at the second reduced, the first reduced and the basic rate, in the document's currency.
    Decimal lnZaklad3, lnZaklad5, lnZaklad22;
};

/// The proposal for a stored cash document: the self-assessment kind of its kind, its dates and its bases.
SelfAssessment proposedSelfAssessment(Company& company, const Record& document);

/// Writes the record of the self-assessment with its number and its posting, and saves the cash document with that
/// number and the date of the claim, as its window saves it, in one transaction. The cash document is locked with what
/// it pays and read again first; one that was assessed, unmarked or deleted meanwhile is refused, and so is one that
/// its window would not save: what its checks ask goes to the answerer, before anything is locked. What posting has to
/// say goes to the notices. Returns the number.
QString writeSelfAssessment(Company& company, Id cashDocument, const SelfAssessment& assessment,
                            const Answerer& answerer = {}, const Notices& notices = {});

} // namespace kolt
