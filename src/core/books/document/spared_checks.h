#pragma once

// A document that came from outside, in a transfer package or in a file that another program wrote, is taken as it
// came. Its register's checks still hold it to what it says of itself: its number and dates, amounts, rates and VAT
// that add up, and that it did not come before. What it names of this company's lists is stored as read, never
// replaced by a default or dropped, since the side that wrote it keeps lists of its own. A window that edits such a
// document later checks it as any other.

namespace kolt {

/// What a register's checks leave out of a save.
struct SparedChecks {
    /// A kind that the kinds do not list, where the document comes with its number.
    bool unlistedKind = false;
    /// A partner whom the partners lack; the document carries his number and name itself.
    bool unknownPartner = false;
    /// A centre, a job or a warehouse that this company does not list.
    bool unlistedCodes = false;
    /// A warehouse for the rows of a document that issues stock.
    bool missingWarehouse = false;
    /// The questions and corrections of the window: the checks go on where it would ask whether to, and leave as it
    /// is what it would correct.
    bool questions = false;
};

/// What a document from outside is spared, each for the reason given above.
inline constexpr SparedChecks sparedOutside{
    // Its number was given by the writer's series, which this company need not keep.
    .unlistedKind = true,
    // His number and name are on the document itself; the partners travel in a list of their own.
    .unknownPartner = true,
    // A code replaced or dropped would book the document elsewhere than its writer did.
    .unlistedCodes = true,
    // Its save issues no stock: the writer did.
    .missingWarehouse = true,
    // Nobody is there to answer them, and the document was let go where it was written.
    .questions = true,
};

} // namespace kolt
