#pragma once

#include "books/fields.h"
#include "company/setting.h"

#include <optional>

namespace kolt {

class Company;

/// A register whose documents are posted, and what its journal documents take from them.
struct PostingSource {
    /// Where the document keeps the amounts to post.
    enum class Amounts {
        Whole,      ///< one sum
        Invoice,    ///< a VAT breakdown, and rows within its bases
        Items,      ///< rows, each with its own breakdown
        Customs,    ///< one sum and the import VAT
        Stock,      ///< rows of goods at their stock prices
        Vat,        ///< self-assessed VAT alone
        AdvanceVat, ///< the VAT of an advance payment alone, against the advance
    };

    /// Money documents pay others, and in tax records go to the cash journal.
    bool isMoney() const { return !wayOfPayment.isEmpty(); }

    QString table;
    QString title;                          ///< `zdroj` of the journal
    std::optional<Setting<bool>> automatic; ///< none where posting cannot be switched off
    Setting<QString> period;
    Column<QString> partner;
    Column<QString> note;
    Column<Date> caseDate; ///< date of the accounting case
    Amounts amounts = Amounts::Whole;
    const Table* rows = nullptr;
    QString wayOfPayment; ///< `zaplzpusob` of the payments that it writes
    bool onlyInTaxRecords = false;
    /// It posts into the journal of full books in the tax-records edition too.
    bool alwaysInFullJournal = false;
    /// It posts in full books alone: in tax records its VAT is claimed on the journal document of its payment.
    bool onlyInFullBooks = false;
};

const std::vector<PostingSource>& postingSources();
/// A table that is not posted is a programming error.
const PostingSource& postingSourceOf(const Table& table);
/// Whether the source's documents have journal documents of their own in this company's edition.
bool postsOwnDocuments(const Company& company, const PostingSource& source);
/// The title under which the source's documents stand in this company's journal.
QString journalTitle(const Company& company, const PostingSource& source);

} // namespace kolt
