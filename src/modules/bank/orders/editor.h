#pragma once

#include "app/register/code_list.h"
#include "books/payments/order_sending.h"
#include "store/locks.h"

#include <memory>

namespace kolt {

/// The payment orders that the company is about to send to its bank; the twin of the orders paid abroad lists
/// `banpri_z`, and sends nothing.
class frmBanPrik : public CodeListEditor {
public:
    frmBanPrik(Aplikace& oApp, bool abroad);

    const bool abroad;

    // The look-ups of the card
    void accountLeft();
    void ibanLeft();
    void pickPayee();

    // The register's own buttons
    void clearPaymentDate();
    void clearPaymentDates();
    void clearApproval();
    void clearApprovals();
    void handOff();
    void massDelete();
    bool mayChangeOrders() const;
    bool offersPartnerSearch() const;

protected:
    void defcopyrec() override;
    void tisk() override;
    void suma() override;
    void exdat() override;
    void writeAll() override;
    void deleteRecord() override;

private:
    /// Refuses a user below the level that changing orders needs.
    void requireChangeRight() const;
    void takePartner(const Record& partner, bool withIban);
    /// The orders that the window shows.
    Filter shown() const;
    void clearAll(const QString& selectedQuestion, const QString& wholeQuestion, OrderClearing clearing);

    /// The send's dialog, the own account and the test of the payees; the orders that are left to send.
    struct Send {
        SendChoice choice;
        OwnAccount account;
        Ids orders;
        /// Keeps the orders off other workstations from their test to their payment date.
        std::shared_ptr<Locks> locks;
    };
    std::optional<Send> prepareSend(const QString& title, bool handOff);
    void printOrders(const Send& send);
};

inline constexpr auto paymentOrdersTitle = "Příkazy k úhradě";
inline constexpr auto bankOrdersTitle = "Bankovní příkazy";

RegisterLayout paymentOrdersLayout(frmBanPrik& editor);

} // namespace kolt
