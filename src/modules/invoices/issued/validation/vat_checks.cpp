#include "books/vat_types.h"
#include "company/keys/rounding.h"
#include "invoices/issued/header/vat_type.h"
#include "invoices/issued/rows/rate_checks.h"
#include "invoices/issued/validation/checks.h"

namespace kolt {

namespace {

bool hasRate(const Record& row)
{
    return !AppKody::dph2val(row[Poh1r::dan]).isZero();
}

void offerRewrite(Invoice& invoice, const QString& question, const VatCode& code)
{
    if (!invoice.oMsg.lAnoNe(question.arg(invoice.header[Poh1::ex]), true, invoicesTitle))
        return;
    for (Record& row : invoice.rows.records)
        if (hasRate(row))
            row.set(Poh1r::dan, code.toString());
    invoice.VypFaktur();
}

void holdTypeAgainstRates(Invoice& invoice, Verdict& verdict)
{
    const QString type = invoice.header[Poh1::ex];
    if (AppKody::PocDan(type) || type == "ZZ" || std::ranges::none_of(invoice.rows.records, hasRate))
        return;
    if (type == "NE")
        offerRewrite(invoice,
                     "Řádky obsahují sazby DPH, ale typ dokladu %1 odpovídá nulové sazbe.\n"
                     "Přejete si přepsat tyto sazby na \"0\"?",
                     VatCode(0));
    else if (invoice.header[Poh1::lsdph])
        verdict.askIf(true, QString("Typ dokladu %1 odpovídá osvobozenému plnění, ale ceny v řádcích jsou s DPH. "
                                    "Chcete pokračovat v ukládání?")
                                .arg(type));
    else
        offerRewrite(invoice,
                     "Řádky obsahují nenulové sazby DPH, ale typ dokladu %1 odpovídá osvobozenému plnění.\n"
                     "Přejete si přepsat tyto sazby na \"OS\"?",
                     VatCode::exempt());
}

void checkSupplyCode(const Record& header, Verdict& verdict)
{
    const QString type = header[Poh1::ex];
    const QString code = header[Poh1::kodpln];
    if (vatTypeIs(type, VatType::EuRegistration))
        return verdict.failIf(header[Poh1::kodsazeu].isEmpty(),
                              "Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!");
    const bool isMissing = code.isEmpty() || (type == "SH" && !QStringList{"1", "2", "3"}.contains(code));
    verdict.failIf(AppKody::MaBytKodPlneni(type) && isMissing,
                   "K tomuto Typu daňového dokladu je nutno vyplnit i Kód plnění!");
}

void checkTypedTax(Invoice& invoice, Verdict& verdict)
{
    const QString question = "Faktura s typem %1 má obsahovat DPH. Chcete pokračovat v ukládání?";
    verdict.askIf(lacksTax(invoice), question.arg(invoice.header[Poh1::ex]));
    if (!dropForbiddenTax(invoice))
        verdict.fail();
}

/// Whether every row has a rate that the invoice admits.
bool test_sazeb_radky(const Invoice& invoice)
{
    const VatRates rates = invoice.breakdown.rates();
    return std::ranges::all_of(invoice.rows.records,
                               [&](const Record& row) { return rates.admits(VatCode::parse(row[Poh1r::dan])); });
}

/// Whether no deducted advance has a base in the second reduced rate.
bool test_sazeb_zalohy(const Invoice& invoice)
{
    return std::ranges::all_of(invoice.advances.records,
                               [](const Record& advance) { return advance[Poh1dz::zaklad3].isZero(); });
}

void checkRowRates(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    const QString caption = invoice.editor.caption;
    if (verdict.isValid() && !vatTypeIs(header[Poh1::ex], VatType::EuRegistration) && !kontrdphrad(invoice))
        verdict.fail();
    const bool usesReducedSlot = !header[Poh1::zaklad5].isZero() || !header[Poh1::dan5].isZero();
    verdict.failIf(verdict.isValid() && invoice.breakdown.rates().jednaSazbaDPH() && usesReducedSlot &&
                       !header[Poh1::vicesazeb] && !header[Poh1::dobropis],
                   "Platí jediná sazba DPH, částky ve snížené sazbě proto musí být nulové!");

    const auto lacksRate = [](const Record& row) {
        return row[Poh1r::typ] == TypKarty::Text && !row[Poh1r::cenarad].isZero() && row[Poh1r::dan].isEmpty();
    };
    verdict.askIf(verdict.isValid() && std::ranges::any_of(invoice.rows.records, lacksRate),
                  "Textové řádky nemají zadanou sazbu DPH.\nChcete pokračovat v ukládání?", true, caption);
    if (verdict.isValid() && invoice.nDPHundef > 0)
        verdict.failIf(true, "V řádcích se vyskytují neplatné sazby DPH.", caption);
    else
        verdict.failIf(!test_sazeb_radky(invoice), "Na řádku máte nepovolenou sazbu DPH!", caption);
}

} // namespace

void checkVat(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    if (verdict.isValid())
        holdTypeAgainstRates(invoice, verdict);
    checkSupplyCode(header, verdict);
    if (invoice.isWithoutRows())
        checkTypedTax(invoice, verdict);

    const RoundTo rounding = invoice.company[nVrkZaokrDph];
    verdict.warnIf(header[Poh1::uskut] >= Date(2009, 1, 1) && rounding != RoundTo::Hellers &&
                       rounding != RoundTo::Crowns,
                   "Od 1.1.2009 se DPH zaokrouhluje na haléře nebo na celé koruny!");
    checkRowRates(invoice, verdict);
    verdict.failIf(!header[Poh1::vicesazeb] && !usesEuRates(header) && header[Poh1::uskut] >= secondReducedRateEnd() &&
                       !test_sazeb_zalohy(invoice),
                   "Zálohu ve druhé snížené sazbě DPH není od čeho odečíst!", invoice.editor.caption);
}

} // namespace kolt
