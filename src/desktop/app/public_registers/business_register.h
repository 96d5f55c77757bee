#pragma once

#include "platform/registers/ares.h"

namespace kolt {

class Aplikace;
class Company;

/// A subject of the business register, in the fields of an address card.
struct RegisteredFirm {
    QString nazev;  ///< the first 50 characters of the name
    QString nazev2; ///< its continuation
    QString dic;    ///< `lcSkupDIC` for a member of a VAT group
    bool platcedph = false;
    QString ulice;
    QString psc;
    QString misto;
    QString stat;
    QString kod2;
    /// The answer as it came.
    AresSubject subject;
};

/// Asks the business register. Nothing when the IČO is empty, or when the user has been told that the register does
/// not know it or that the query failed.
std::optional<RegisteredFirm> get_ares_info(Aplikace& oApp, const QString& ico);

/// The dialog with the answers of several registers. Where the caller can take one over, it gives the chosen answer.
std::optional<RegisteredFirm> dlg_aresinfo(Aplikace& oApp, const QString& ico, bool mayTake);

/// Opens the public page of the VAT group that the IČO belongs to.
void go_web_skupinove_dic(Aplikace& oApp, const QString& ico);

/// The name of the country with this code; empty when the list of countries lacks it.
QString dej_nazev_zeme(Company& company, const QString& kod2);

} // namespace kolt
