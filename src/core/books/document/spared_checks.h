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
    /// The questions and corrections of the window: nobody answers them, and what the window would ask to go on
    /// with, or would correct, is the document as its writer made it.
    bool questions = false;
};

/// What a document from outside is spared, each for the reason given above.
inline constexpr SparedChecks sparedOutside{
    // Its number was given by the writer's series, which this company need not keep.
    .unlistedKind = true,
    // A partner is added or refreshed by the package's partners where it has them, not by its documents.
    .unknownPartner = true,
    // A code replaced or dropped would book the document elsewhere than its writer did.
    .unlistedCodes = true,
    // Its save issues no stock: the writer did.
    .missingWarehouse = true,
    .questions = true,
};

} // namespace kolt
