#pragma once

#include "books/conversation.h"
#include "platform/certificate.h"
#include "store/record.h"

namespace kolt {

class Company;

/// The premises and the cash device under which a sale is reported.
struct SalePlace {
    int id_provoz = 0;
    QString id_pokl;
};

/// The designations of a cash register or a document kind, where it may have and has its own; else the company's.
SalePlace salePlaceOf(const Company& company, const std::optional<Record>& registerOrKind);

/// "FIK" for a delivered sale, "PKP" for one that waits, and nothing for a document that was never registered.
QString registrationState(Company& company, const Record& document);

/// Registers the sales of cash receipts, issued invoices and issued advance invoices with the tax authority.
/// A save makes three calls, each of which does nothing for a document that is not due:
///
///     eet.prepare(header);                             // faze1_test
///     eet.evidence(header, DejPomery(header, amount)); // faze3_save
///     eet.send(before, header, caption, notices);      // faze6_inet
class Eet {
public:
    explicit Eet(Company& company) : m_company(company) {}

    /// Whether saving the document registers it: it is marked, of the open period, and was issued here.
    bool isDue(const Record& document) const;

    /// Opens the certificate, which may ask for its password; so it comes before the transaction.
    void prepare(const Record& document);

    /// Signs and stores the sale of a numbered document in the caller's transaction, and sets its `id_eet`. A
    /// registered sale that has changed is cancelled first; one that has not stays as it is. When this throws, `id_eet`
    /// is kept.
    void evidence(Record& document, const Record& amounts);

    /// After the commit: sends what waits of the document, in order, and tells the notices what came of it.
    /// `before` is the document as it was stored before the save.
    void send(const Record& before, const Record& document, const QString& title, const Notices& notices);

    /// Sends a stored message and stores the answer with it. Returns why it was not confirmed, or nothing when it was.
    std::optional<QString> resend(Id id);

private:
    const Certificate& certificate();
    Id signAndStore(Record sale);

    Company& m_company;
    std::optional<Certificate> m_certificate;
};

} // namespace kolt
