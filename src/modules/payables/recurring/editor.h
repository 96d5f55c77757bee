#pragma once

#include "app/lookup.h"
#include "books/debt/instalments.h"
#include "documents/debt/debt_document.h"
#include "documents/header/partner_block.h"
#include "documents/instalments/instalment_calendar.h"
#include "documents/payments/payments_page.h"

namespace kolt {

inline constexpr auto recurringTitle = "Opakující se platby";

/// What sets the recurring receivables apart from the recurring payables; the rest is one register.
struct RecurringDebts {
    const PayableRegister& payable;
    /// The rights area.
    QString area;
    /// The planned instalments, and those that enter VAT.
    const Table& calendar;
    const Table& instalments;
    /// Of the document kinds; "XP" stands for the payables' "OP" and "FP".
    QString kindGroup;
    /// The register's code for its VAT document types.
    QString vatTypes;
    /// "Pronajímatel/věřitel" or "Nájemce/dlužník", and the words of the tooltips.
    QString partnerCaption;
    QString partnerNumberTip;
    QString partnerNameTip;
    int subjectWidth = 40;
    /// The card keeps the right to deduct VAT.
    bool hasClaim = false;
    /// A partner brings their payment form, and the variable symbol fills the tax document's number.
    bool fillsFromPartner = false;
    /// Only a card with a negative instalment, a refund, goes into a payment order.
    bool sendsOnlyRefunds = false;
    /// The question before an instalment enters VAT.
    QString transferQuestion;
    /// Of the prints: the list and one card.
    QString listTitle;
};

const RecurringDebts& recurringReceivables();
const RecurringDebts& recurringPayables();

/// The window of recurring receivables or payables: cards of agreements on repeated payments with a partner, each
/// with the amounts of one instalment, a planned calendar generated from them, the instalments that enter VAT and the
/// payments that money documents wrote. A card is never numbered from a series and never posted.
class RecurringEditor : public DebtDocumentEditor {
public:
    RecurringEditor(Aplikace& oApp, const RecurringDebts& side);

    const RecurringDebts& side;
    Rows& calendar;
    Rows& instalments;
    EditedPayments paid;
    PartnerBlock partner;
    /// The grids of the calendar and the instalments, with their sums.
    InstalmentCalendar plannedGrid;
    InstalmentCalendar instalmentGrid;

    CodeSource kinds() const;
    /// The kinds that the card's field takes; its picker offers those of the register's own group only.
    CodeSource kindField() const;
    bool isRefund() const { return header[field::splatka] < Decimal(); }
    /// The captions of the rate columns of the calendar and of the instalments, by the dates of their rows.
    RateCaptions calendarCaptions() const { return rateCaptions(company, calendar.records); }
    RateCaptions instalmentCaptions() const { return rateCaptions(company, instalments.records); }
    /// The caption of a slot in the lines of sums and on the card: the reduced rate is "snížená sazba" where it is
    /// the basic one.
    QString slotLabel(Slot slot) const;
    /// The rate of a taxed slot in whole percent, as the descriptions of the amounts give it.
    QString slotPercent(Slot slot) const;

    // The card
    /// Recomputes all the card's taxes and totals. A tax typed on the card stands only until then.
    void splatkacelk();
    void symbolChanged();
    /// Refuses the number of another card.
    void numberLeft();

    // The calendar generator and the calendar
    void generate();
    /// A base of a calendar row or an instalment was changed: its tax follows at the rate of the row's date.
    void rowBaseChanged(Rows& rows, Slot slot);
    void rowAmountChanged(Rows& rows);
    /// Moves the current calendar row into the instalments that enter VAT.
    void transferToInstalments();

    // The instalments and payments
    /// Some of the card's stored instalments lie in a filed VAT return, which keeps the card as it is.
    bool isLockedByVatReturn() const;
    /// An instalment that a filed VAT return holds cannot be changed.
    bool isInstalmentOpen() const;
    void instalmentDated(const Value& former);
    void paidTicked();
    bool maySend() const;

protected:
    void Init() override;
    void pohyb() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    bool vymazv(Rows& rows) override;
    bool mayEdit() override;
    void editBegan() override;
    bool validace() override;
    void writeAll() override;
    /// The card with its calendar and instalments, as it is checked and saved.
    DebtDocument cardDocument();
    void suma() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;

private:
    void partnerTaken(const Record& card);
    void countPaidInstalments();
    void markArchived(Record& record) const;
};

} // namespace kolt
