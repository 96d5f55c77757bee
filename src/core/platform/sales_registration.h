#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "platform/certificate.h"

#include <QStringList>

namespace kolt {

/// A sale as the electronic registration of sales (EET, version 3) takes it, under the protocol's own names.
/// Amounts are crowns; times are those of a Czech clock.
struct Sale {
    QString dic_popl;                                 ///< the taxpayer's DIČ
    QString dic_poverujiciho;                         ///< the DIČ of a taxpayer on whose behalf the sale is registered
    int id_provoz = 0;                                ///< premises
    QString id_pokl;                                  ///< cash device
    QString porad_cis;                                ///< receipt number
    DateTime dat_trzby;                               ///< time of the sale
    Decimal celk_trzba;                               ///< total
    Decimal zakl_nepodl_dph;                          ///< outside VAT or exempt
    Decimal zakl_dan1, dan1;                          ///< base and tax at the basic rate
    Decimal zakl_dan2, dan2;                          ///< at the first reduced rate
    Decimal zakl_dan3, dan3;                          ///< at the second reduced rate
    Decimal cest_sluz;                                ///< travel services
    Decimal pouzit_zboz1, pouzit_zboz2, pouzit_zboz3; ///< second-hand goods at the three rates
    Decimal urceno_cerp_zuct;                         ///< paid to be drawn later
    Decimal cerp_zuct;                                ///< drawn from an earlier payment
    bool simplified = false;                          ///< the simplified regime
};

/// The taxpayer's codes of a sale. They are made once, without the network, and go with every attempt to send it.
struct SaleCodes {
    QString pkp; ///< signature code
    QString bkp; ///< security code
};

/// Throws Refusal for a sale that the service would never accept.
SaleCodes saleCodes(const Sale& sale, const Certificate& certificate);

/// One attempt to send a sale.
struct SaleMessage {
    Sale sale;
    SaleCodes codes;
    DateTime sentAt;
    bool firstAttempt = true;
};

struct SaleConfirmation {
    QString fik;       ///< fiscal identification code
    bool test = false; ///< it comes from the trial service and has no legal force
    QStringList warnings;
};

/// The service has read the message and declined it; number() is its error code.
class SaleRejected : public Error {
public:
    using Error::Error;

    /// Whether the same sale may succeed later.
    bool isTemporary() const { return number() < 0; }
};

/// Sends the signed message. Throws SaleRejected, or Error when no confirmation of this very message came.
SaleConfirmation registerSale(const QString& address, const SaleMessage& message, const Certificate& certificate);

} // namespace kolt
