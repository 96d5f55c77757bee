#pragma once

#include "store/record.h"

#include <map>

// What a document's save reads of the code lists, read once for the whole save. Within its transaction the save
// itself changes none of them, so a step that asks again is given what the first one read.

namespace kolt {

class Company;
class Database;
class Readings;

/// The kind of documents of one code as a caller has read it within the posting's transaction: the first of the code
/// by id, or none where no kind has it, so that the posting need not read it again.
struct KindOfCode {
    QString druh;
    std::optional<Record> first;
};

KindOfCode readKindOf(Database& db, const QString& druh);

/// The code lists as one document's save has read them, within its transaction; dropped when it ends, since another
/// workstation may change them.
class CodeReadings {
public:
    explicit CodeReadings(Company& company) : m_company(company) {}
    CodeReadings(const CodeReadings&) = delete;

    /// The payment form of the name; an empty record where the list lacks it.
    const Record& paymentForm(const QString& foruhr);
    const KindOfCode& kind(const QString& druh);
    /// The company's bank accounts, as ownAccountAmong() chooses among them.
    const std::vector<Values>& bankAccounts();

    /// Asks `readings` for the kind and the payment form of these codes and for the bank accounts, which the save is
    /// about to read, so that they come in the same round trip as what else the save asks for first.
    void readAhead(Readings& readings, const QString& druh, const QString& foruhr);
    /// Asks `readings` for one more payment form, such as the one that an imported document names in place of the
    /// company's own.
    void readAhead(Readings& readings, const QString& foruhr);

private:
    Company& m_company;
    std::map<QString, Record> m_paymentForms;
    std::map<QString, KindOfCode> m_kinds;
    std::optional<std::vector<Values>> m_bankAccounts;
};

} // namespace kolt
