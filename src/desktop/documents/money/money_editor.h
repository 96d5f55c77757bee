#pragma once

#include "app/lookup.h"
#include "books/money/checks.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/vat/vat_rates.h"
#include "documents/posting/posted_lines.h"

namespace kolt {

/// What a field or a button of a money document works on.
enum class On { Header, Row };

/// The base editor of the cash book, the bank statements and the general documents: their record road, and the rules
/// of the fields that they share. Its save is the books' own, `writeMoneyDocument`, after the checks that it runs
/// with the user. An override calls the base.
class MoneyEditor : public frmhlav {
public:
    MoneyEditor(Aplikace& oApp, const MoneyRegister& book, const QString& area, bool archive);

    const MoneyRegister& book;
    /// The window works on the archive.
    const bool ArchivData;
    /// The rows; always empty in a register without them.
    Rows& items;
    PostedLines journal;
    /// The rows page shows one row in detail instead of the grid.
    bool DetailRad = false;

    MoneyDocument document()
    {
        return {company,
                book,
                header,
                items.records,
                askingUser(oMsg),
                showingUser(oMsg),
                goodsRows ? &goodsRows->records : nullptr};
    }
    kolt::RecordSource& sourceOn(On on) { return on == On::Header ? sourceOf(idColumn) : items; }
    Record& recordOn(On on) { return *sourceOn(on).current(); }

    // State, cheap enough for conditions

    bool isReceipt() const { return direction() == MoneyDirection::In; }
    bool isExpenditure() const { return direction() == MoneyDirection::Out; }
    MoneyDirection direction() const { return directionOf(header); }
    bool isForeign() const;
    /// The rates of the document's date of supply, or of its EU country.
    const VatRates& rates();
    /// The balance of the document's account in its own currency, with the edit counted in.
    Decimal balance();
    /// Whether amounts, rows and pairings may change; a register may have reasons to freeze them.
    virtual bool amountsAreOpen() const { return true; }

    // Pages

    void headerShown() { lZhlRad = true; }
    /// Brings the only row and the header in step. Every page of rows calls it.
    void rowsShown();

    // Rules of fields

    /// False, after telling the user, when the document or one of its rows is paired.
    bool mayChangeDirection();
    /// The kinds of the direction's group that the user may use.
    CodeSource kinds() const;
    /// A new document shows the next number of its kind; the change types follow the kind.
    virtual void kindChanged();
    /// A kind chosen in the picker, before the field takes it: also one that the document has already.
    virtual void kindPicked(const Record& /*kind*/) {}
    virtual void amountChanged(On on, const AnyColumn& column);
    /// After any other change of a row that the header sums up.
    void rowChanged();
    /// Offers to give the header's new value to the rows that still have its former one.
    void carryIntoRows(const AnyColumn& column, const Value& former);
    /// The same for a row's new value, offered to the other rows and goods rows that still have its former one.
    void carryIntoOtherRows(const Record& row, const AnyColumn& column, const Value& former);
    /// False, after a warning, for a completed job on an expenditure in a company that forbids it.
    bool mayBookOnJob(const QString& zakazka);
    /// Takes the completed jobs off a document that has become an expenditure.
    void dropCompletedJobs();
    /// Whether the supply code applies: on receipts of the VAT document types that take one.
    bool takesSupplyCode() const;
    /// Empties the supply code where it does not apply, as a new VAT document type asks.
    void dropUntakenSupplyCode();
    /// Takes a partner of the register into the header or the row.
    virtual void takePartner(On on, const Record& partner);
    /// The kind field's leaving step, where a register has it: a kind that is not one of the direction's group, an
    /// empty one included, opens the picker of the group. A pairing that has set the kind may run it too.
    void kindLeft();
    /// The same as the field is left.
    void kindFieldLeft(const Value& former);
    /// Where a register wants it: a partner name typed into the header that the partners lack opens their picker.
    void partnerNameUnknown();
    void splitRow();

    // Pairing

    /// A pairing button: picks a document of the register that the code and the direction name.
    void pickPaidDocument(On on, PairingCode sparevid, bool unpaidOnly);
    /// Tells the user of a day that lies before the last annual closing, with fifteen days of grace.
    void noteClosedYear(const Column<Date>& date, const QString& title) const;

    /// Whether a pick writes the pairing. Where it does not, the pairing is the user's to type: a pick only fills the
    /// document, the tick is a plain flag and the direction may change under it.
    virtual bool pairsByPick() const { return true; }
    /// Whether leaving the variable symbol looks it up.
    virtual bool looksUpSymbol() const { return true; }
    /// Looks the new symbol up. False takes it back.
    bool symbolChanged(On on);
    bool pairedTicked(On on);
    void taxAdvanceTicked(On on);
    void showPaidDocument(On on);

    bool pridejv(Rows& rows) override;
    bool vymazv(Rows& rows) override;
    bool cmdOk1() override;
    /// Refuses a stored document older than the register's rule by age lets the user edit.
    bool mayEdit() override;

    // Checks of a save

    /// How the register's checks run in this window: they tell the user and ask him. The warnings take the register's
    /// title, unless another is given.
    MoneyChecking checking(const QString& title = {}) const;
    /// Sends the user to the field of the first fault, if any; true when the checks passed.
    bool passes(const MoneyChecks& checks);

protected:
    /// Whether a document that the user has found may be paid. It tells them why not.
    virtual bool acceptsPaidDocument(On, const Record&) { return true; }
    /// Whether the document may look for documents to pay at all. It tells the user why not.
    virtual bool mayPayDocuments() { return true; }
    /// After the header or the row has taken what a paid document gives it, before the user is told of it; `before` is
    /// the record as it was.
    virtual void tookPaidDocument(On, const Record& /*before*/, Found) {}
    /// The purpose of the document last picked on the header.
    const QString& pickedPurpose() const { return cUcelPlatby; }
    void showProvisionalNumber();

    void Init() override;
    void pohyb() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void defcopyrec() override;
    void editBegan() override;
    /// Brings header and rows in step, where a register's own checks follow it.
    bool validace() override;
    /// The checking of a register that completes the document once its checks have passed, as its save does then;
    /// the user is told first of the claimed VAT that a posting anew would take back.
    MoneyChecking completedByChecks(MoneyChecking checking);
    /// The first row, the balancing item, the ids of new rows.
    void complete();
    void warnOfClaimedTaxAdvance();
    void faze0_zamkni(Locks& locks) override;
    /// How the window's save writes the document; the checks are the window's own, which it ran with the user.
    virtual MoneyWriting writing() { return {.checking = checking(), .accepted = m_accepted, .relied = &relied()}; }
    void writeAll() override;
    bool mayDelete(Locks&) override;
    void deleteRecord() override;

    /// The goods rows under the items, in a register that has them.
    Rows* goodsRows = nullptr;

private:
    void giveRowsTheirIds();
    bool mayPair(On on);
    bool confirmsRepeatedSymbol();
    bool confirmsOtherPartner(const Nalezy& paid);
    std::optional<Nalezy> findBySymbol(On on);
    void take(On on, const Nalezy& paid, Found found);
    void relyOnPaid(const Nalezy& paid);
    void tellAmountToType(const Record& paying);
    /// Offers `now` to the rows and goods rows that hold `former` in the column, and gives it on Yes.
    void carry(const AnyColumn& column, const Value& former, const Value& now);

    Rows m_noRows;
    /// What the register's checks accepted of this save, which writes it.
    std::optional<Acceptance> m_accepted;
    /// The header's page was shown since the only row was last refreshed from it.
    bool lZhlRad = false;
    /// The purpose of the payment picked on the header, waiting for the first row.
    QString cUcelPlatby;
    /// What rates() and balance() last read, with the values that they read it for.
    std::optional<std::pair<Values, VatRates>> m_rates;
    std::optional<std::pair<QString, Decimal>> m_balanceWithout;
};

} // namespace kolt
