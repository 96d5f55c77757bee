#include "books/credit.h"
#include "books/fields.h"
#include "books/vat_types.h"
#include "company/keys/receivables.h"
#include "company/keys/vat.h"
#include "invoices/issued/validation/checks.h"
#include "schema/partners.h"

namespace kolt {

namespace {

using Z = Poh1dz;

/// Whether some record has the one amount and lacks the other.
bool anyLacks(const Records& records, const Column<Decimal>& lacked, const Column<Decimal>& filled)
{
    return std::ranges::any_of(records, [&](const Record& record) {
        return record[lacked].isZero() && !record[filled].isZero() && !valueOr(record, Poh1p::kr);
    });
}

bool addsUp(const Record& advance)
{
    Decimal total;
    for (const auto& part : {Z::zakladosv, Z::zaklad0, Z::zaklad1, Z::zaklad2, Z::zaklad3, Z::dan1, Z::dan2, Z::dan3})
        total += advance[part];
    return total == advance[Z::kc];
}

/// An advance that was taxed at a former rate can bring its slot down to nothing, but not below.
bool overdrawsAcrossRateChange(const Invoice& invoice)
{
    const auto overdraws = [&](const Column<Decimal>& base, const Column<Decimal>& invoiced, Date change) {
        Decimal deducted;
        for (const Record& advance : invoice.advances.records)
            if (advance[Z::zaplaceno] < change)
                deducted += advance[base];
        return !deducted.isZero() && invoice.header[Poh1::uskut] >= change && deducted > invoice.header[invoiced];
    };
    return overdraws(Z::zaklad1c, Poh1::zaklad5c, invoice.company[dVrkZmenaDph1]) ||
           overdraws(Z::zaklad2c, Poh1::zaklad22c, invoice.company[dVrkZmenaDph2]) ||
           overdraws(Z::zaklad3c, Poh1::zaklad3c, invoice.company[dVrkZmenaDph3]);
}

void checkAdvances(const Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    const Records& advances = invoice.advances.records;
    verdict.failIf(!std::ranges::all_of(advances, addsUp), "Součet základů a daní se nerovná částce celkem!");
    verdict.failIf(anyLacks(advances, Z::fcastka, Z::kc),
                   "Částka v cizí měně není v jedné nebo více zálohách vyplněna!");
    verdict.failIf(anyLacks(advances, Z::kc, Z::fcastka), "Částka v Kč není v jedné nebo více zálohách vyplněna!");

    const bool owesAtAbolishedRate =
        std::max({header[Poh1::zakzal3], header[Poh1::dan3], header[Poh1::zakzal3c], header[Poh1::dan3c]}) > 0;
    if (header[Poh1::vicesazeb])
        verdict.failIf(header[Poh1::uskut] >= secondReducedRateEnd() && owesAtAbolishedRate,
                       "V sazbě DPH 10% je vypočítán nedoplatek. Upravte fakturovanou částku v této sazbě!");
    else
        verdict.failIf(AppKody::PocDan(header[Poh1::ex]) && overdrawsAcrossRateChange(invoice),
                       "Nelze použít odečet zálohy převyšující hodnotu faktury v případě rozdílných sazeb DPH. "
                       "Proveďte odečet do 0 Kč!");
}

void checkPayments(const Records& payments, Verdict& verdict)
{
    verdict.failIf(anyLacks(payments, Poh1p::zaplkcs, Poh1p::zaplcastka),
                   "Částka v Kč není v jedné nebo více platbách vyplněna!");
    verdict.failIf(anyLacks(payments, Poh1p::zaplcastka, Poh1p::zaplkcs),
                   "Částka v cizí měně není v jedné nebo více platbách vyplněna!");
}

void checkCredit(const Invoice& invoice, Verdict& verdict)
{
    const bool isWatched = invoice.type() == TypFa::Skladova || invoice.type() == TypFa::Textova;
    if (!invoice.company[lVrkObjUpoKred] || !isWatched || !invoice.isNew())
        return;
    const auto customer = partnerOf(invoice.company, invoice.header);
    const bool exceeds =
        customer && (*customer)[Cisico::lkredity] && invoice.header[Poh1::zbyva] > (*customer)[Cisico::kredityp];
    if (invoice.company[lVrkObjUlozKred])
        verdict.failIf(exceeds, "Odběratel překročil svůj kredit!", "Kontrola odběratele");
    else
        verdict.askIf(exceeds, "Odběratel překročil svůj kredit, chcete pokračovat?", true, "Kontrola odběratele");
}

} // namespace

void checkAmounts(Invoice& invoice, Verdict& verdict)
{
    checkAdvances(invoice, verdict);
    checkPayments(invoice.payments.records, verdict);
    checkCredit(invoice, verdict);
}

} // namespace kolt
