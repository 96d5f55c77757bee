#pragma once

#include "app/register/frmhlav.h"
#include "books/invoice/document.h"
#include "books/totals/document_totals.h"
#include "books/vat/typed_breakdown.h"
#include "invoices/issued/invoicing_types.h"

namespace kolt {

/// The menu that the window of issued invoices was opened from.
enum class OpenedFrom { Receivables, Invoicing };

/// The invoice that a window shows or edits, with all that hangs on it. The window's groups of rules share it.
class Invoice {
    /// Stands for the tables of rows that the register does not keep: it stays empty and is never stored.
    Rows m_unkept;

public:
    Invoice(frmhlav& editor, const InvoiceProfile& profile, OpenedFrom openedFrom, bool archive);
    Invoice(const Invoice&) = delete;

    frmhlav& editor;
    const InvoiceProfile& profile;
    Company& company;
    Database& db;
    const Messages& oMsg;
    /// Where the window was opened from.
    const OpenedFrom cVolanoZ;
    /// The window works on the archive.
    const bool ArchivData;

    Record& header;
    Rows& rows;
    Rows& payments;
    Rows& retentions;
    Rows& sources;
    /// The deducted tax advances.
    Rows& advances;
    /// The rules of a VAT breakdown that is typed by hand.
    TypedBreakdown breakdown;

    /// Prices of the accounting currency are converted for rows in another currency.
    bool lCMzCZK;
    /// The latest copy was priced anew at the user's wish: until the next copy, the user is told of every repricing.
    bool lprepceny = false;
    /// The new invoice bills the delivery notes of another company, whose partners and warehouses are its own.
    bool notesElsewhere = false;
    /// The sum of the rows whose VAT rate the invoice does not admit, as of the last recalculation.
    Decimal nDPHundef;

    TypFa type() const { return invoicingType(header); }
    bool isNew() const { return editor.lpridanoh(); }
    bool isForeign() const;
    /// The day whose VAT rates the invoice takes.
    Date rateDate() const { return header[profile.rateDate]; }
    bool textova() const { return kolt::textova(type()); }
    bool cenikovamala() const { return kolt::cenikovamala(type()); }
    bool typyzpohledavek() const { return kolt::typyzpohledavek(type()); }
    bool isWithoutRows() const { return kolt::isWithoutRows(type()); }
    /// The VAT breakdown may be typed by hand.
    bool lupravarozpisu() const { return typyzpohledavek() && cVolanoZ == OpenedFrom::Receivables; }
    bool isOfClosedPeriod() const { return header[field::stara] || header[field::starde]; }
    /// The VAT of all rates, in the accounting currency.
    Decimal tax() const { return sum(inHomeCurrency.tax.read(header)); }
    /// The sale was registered before this edit.
    bool lPuvEet() const;
    /// Another installation has registered the sale, so its amounts stay as they are.
    bool lJeVeet() const;

    /// The edit as the books take it.
    InvoiceDocument document();

    /// Marks a new header or row as belonging to the archive or not, as the window does.
    void markArchived(Record& record) const;

    /// Recomputes the totals of the edit.
    void VypFaktur(DiscountSource discount = DiscountSource::LookUp);

private:
    Rows& kept(const Table* table);
};

} // namespace kolt
