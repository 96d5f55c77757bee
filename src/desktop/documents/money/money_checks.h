#pragma once

#include "documents/money/money_editor.h"

namespace kolt {

/// The checks of one save. Each that fails shows its warning and the rest still run, so the user learns of all faults
/// at once; the focus goes to the first. Those that ask the user run only while nothing has failed.
class MoneyChecks {
public:
    /// The warnings take the register's title, unless another is given.
    explicit MoneyChecks(MoneyEditor& editor, const QString& title = {});

    bool passed() const { return m_passed; }
    void refuse(const QString& warning, const AnyColumn& column);
    /// Fails when the user says no.
    void confirm(const QString& question, bool preferYes, const QString& title = {});

    void filled(const AnyColumn& column, const QString& warning);
    /// Only tells, and only of a new document. `date` is the name of the date in the genitive: "zaplacení".
    void inBusinessYear(const Column<Date>& column, const QString& date) const;
    /// The kind is filled and belongs to the group of the direction; in the archive, any will do.
    void kindIsKnown();
    void centreIsKnown();
    void partnerIsKnown();

    /// The claim is filled and fits the direction and the VAT type. `typesByClaim` lists the VAT types, such as
    /// "D1,DS", that each claim of an expenditure allows; `receiptWarning` is for a receipt with a claim.
    void claimFits(const std::map<QString, QString>& typesByClaim, const QString& receiptWarning);
    /// Asks about a document that the control statement lists on its own and that lacks its evidence number.
    void evidenceNumber();
    /// In tax records: a payment has a kind that follows the paid document, and a changed pairing is confirmed.
    void pairingInTaxRecords();

private:
    void confirmChangedPairing();

    MoneyEditor& m_editor;
    const Record& m_header;
    QString m_title;
    bool m_passed = true;
};

} // namespace kolt
