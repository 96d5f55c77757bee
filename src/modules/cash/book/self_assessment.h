#pragma once

#include "store/record.h"

namespace kolt {

class Aplikace;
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

/// The dialog of a self-assessment. False when it is cancelled.
bool Dlg_Odna5(Aplikace& oApp, SelfAssessment& assessment);

/// Writes the record of the self-assessment with its number and its posting, and marks the cash document with that
/// number and the date of the claim, in one transaction. Returns the number.
QString writeSelfAssessment(Company& company, Record& document, const SelfAssessment& assessment);

} // namespace kolt
