#pragma once

#include "store/record.h"

#include <functional>
#include <random>

namespace kolt {

class Company;
struct Clerk;
struct DebtDocument;
struct PayableRegister;
struct Transfer;

/// The folder into which kolt-bookkeeper hands the payment orders of a company to home banking.
inline QString homeBankingFolder(const QString& companyFolder)
{
    return companyFolder + "/homebanking";
}

/// Says a line on the standard output, at once.
void say(const QString& line);

/// The four digits by which the numbers and symbols of a process's documents are told from those of the other
/// processes of its company: the last four of its seed, so that they fit their fields whatever the seed. The processes
/// of one company have seeds that lie within ten thousand of one another.
QString markOf(unsigned seed);

/// What a save is tried again after.
enum class Retried {
    /// Any refusal: what it would pay may have been paid at another workstation meanwhile, and it picks again.
    AfterAnyRefusal,
    /// Only a record held by another workstation ("Záznam … právě někdo mění"); any other refusal stops it.
    WhileHeld,
};

/// Whether the words of a refusal are those of a record or register that another workstation holds.
bool heldElsewhere(const QString& refusal);

/// A road whose run leaves out a document has not taken it: the test would pass it by unseen. One that another
/// workstation held is tried again, as a user would: a Refusal of `text`; any other reason is an Error.
void requireNoneRefused(const QStringList& reasons, const QString& text);

/// Tries the save again after a pause, as a user would, while it is refused so; says "refused" each time. Held for a
/// minute, it gives up with an error.
void retriedWhileHeld(std::mt19937& random, const std::function<void()>& action,
                      Retried retried = Retried::AfterAnyRefusal);

/// The roads of the books that kolt-bookkeeper saves by beside its invoices and payments, one document of each for
/// a round. Each says "saving" and its name before its save and what it stored after, as the first ones do.
class OtherRoads {
public:
    OtherRoads(Company& company, Clerk& clerk, std::mt19937& random, unsigned seed);

    /// Round `n` on every road, with the other payable of the round, which a payment order pays, and the issued
    /// advance invoice of the round, which a final invoice bills. The XML import takes the files of the folder that
    /// every process of the company watches, so that a process takes up the file that a killed one left.
    void travel(int n, const Record& payable, const Record& advance);

    /// A receipt that pays the issued advance invoice by its symbol alone, then the customer run, which pairs it
    /// with the advance invoice unless another workstation's run has paired it first.
    void advanceByTheCustomerRun(int n, const Record& advance);

private:
    QString subject(int n, const char* road) const;
    /// A save of a road, tried again while another workstation holds what it writes.
    void held(const std::function<void()>& save);

    void setOff(int n);
    void generalDocument(int n);
    void foreignCash(int n);
    void foreignStatement(int n);
    void customs(int n);
    void recurringCard(int n);
    void renewRecurringCards();
    Record assetCard(int n);
    void assetPackage(int n, const Record& card);
    void finalInvoice(int n, const Record& advance);
    void invoiceOfANote(int n);
    void invoiceOfAJob(int n);
    void paymentOrder(const Record& payable);
    void writeDebt(const Record& debt);
    void supplierRun(int n);
    void customerRun(int n);
    void xmlImport(int n);
    void receivedOrder(int n);
    void calculation(int n);
    /// A received order, a calculation and a fixed asset, each saved and then deleted through its deletion's road.
    void deletedOrder(int n);
    void deletedCalculation(int n);
    void deletedAssetCard(int n);
    /// A journal document typed as in the journal's window, of its number and round: its head and two lines, which the
    /// turnovers follow.
    void typedJournalDocument(int n);
    /// A tax advance typed by hand, which its save posts, corrected, then deleted, which takes its posting out.
    void taxAdvance(int n);
    /// Deletions of invoices and debts, each of a document of the round saved and then deleted as its window deletes
    /// it. A kill leaves each whole or gone with all that hangs on it.
    void deletedInvoicesAndDebts(int n);
    /// An invoice typed in the archive, which alone deletes invoices, paid in full by a payment typed on it.
    void deletedInvoice(int n);
    /// An issued advance invoice of the series, cancelled first, as its deletion asks.
    void deletedAdvance(int n);
    /// An other receivable typed in the archive, which alone deletes the register's documents.
    void deletedReceivable(int n);
    /// An other payable typed in the archive, likewise.
    void deletedPayable(int n);
    /// A received advance invoice of the series, cancelled first.
    void deletedReceivedAdvance(int n);
    /// A recurring card with its calendar, an instalment and a payment typed on it, once its payments have ended.
    void deletedRecurringCard(int n);
    /// A new document of a debt register saved on the road, and the id that it got.
    Id savedDebt(const QString& road, DebtDocument document);
    /// A stored document of a debt register changed and saved again as its window does, under the lock of its record.
    void editedDebt(const QString& road, const PayableRegister& payable, Id id,
                    const std::function<void(Record&)>& change);
    /// A stored document of a debt register deleted as its window deletes it, in its archive or not.
    void deletedDebt(const QString& road, const PayableRegister& payable, Id id, bool archive);
    /// A new document of a register that deletes only in its archive, typed there, saved and deleted.
    void deletedInArchive(const QString& road, Record debt);
    void selfAssessment(int n);
    /// The roads below, each tried again while another workstation holds what it writes.
    void deletedMoneyAndJobs(int n);
    /// Money documents of the archive data set, each saved and then deleted as the archive window deletes it: a cash
    /// receipt that pays an invoice of the round, which stays paid, a bank statement item and a general document of
    /// two rows. Their postings in the archive's journal go with them.
    void deletedArchivedCash(int n);
    void deletedArchivedStatementItem(int n);
    void deletedArchivedGeneral(int n);
    /// A job that nothing has invoiced, saved and then deleted, which leaves a gap in the series of its number.
    void deletedJob(int n);
    /// An order of an other payable of the round, marked paid as after its hand-off to the bank, then deleted: in odd
    /// rounds by the register's deletion of every paid order, in even ones on its own.
    void deletedPaidOrders(int n);
    void storedIssue(int n);
    void olderForeignRun(int n);
    void statementFile(int n);
    void generalImport(int n);
    void receivedAdvanceImport(int n);
    void outsideTable(int n);
    void openingEntries(int n);
    void dataPack(int n);
    /// The files that an import takes from a folder, or a download from the e-shop: the e-shop's invoices, the issued
    /// advance invoices of ISDOC files and the jobs of job files. Each takes up what a killed process left.
    void eshopDownload(int n);
    void advanceFile(int n);
    void jobFile(int n);
    /// The other system's tables of invoices in the folder that every process reads, which stay there.
    void ulbraTables(int n);
    /// The four below, in their order.
    void ordersAndRecords(int n, const Record& payable);
    /// The round's payment order given a note to the payee, then the process's orders handed to home banking in a file
    /// and dated paid.
    void sentOrders(const Record& payable);
    Ids m_ownOrders; ///< the orders of the process's rounds: what its list of orders shows
    /// A recurring payable of half its calendar, then the rest of its instalments planned and their amounts corrected.
    void renewedInstalments(int n);
    /// Records of the generic road, each saved, changed and deleted as its window does it: labels of partners and
    /// partners' cards with their contacts and accounts, of names and IČO that every process adds in its round.
    void labels(int n);
    void partnerCards(int n);

    /// The transfer packages of the issued invoices, the issued advance invoices, the other receivables and payables,
    /// the received advance invoices and the journal: the process's documents of the last rounds, exported, numbered
    /// as copies, and imported from the package's folder as the register's window imports it, whole or not at all:
    /// as new documents, or in place of the copies that the packages before brought.
    void packages(int n);
    /// The package of the register's documents of round `n` and the two before it; says `told` of each document
    /// taken, where the register's documents are told of.
    void takePackage(int n, const Transfer& transfer, const QString& road, const QString& told);
    /// A folder of this process for the files that its imports read.
    QString filesFolder(const QString& road) const;

    Company& m_company;
    Clerk& m_clerk;
    std::mt19937& m_random;
    unsigned m_seed;
    QString m_mark; ///< of the seed
};

} // namespace kolt
