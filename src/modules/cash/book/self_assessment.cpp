#include "cash/book/self_assessment.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/kinds.h"
#include "app/vat_type_options.h"
#include "books/currency.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"
#include "books/posting/posting_request.h"
#include "books/totals/rounding.h"
#include "books/vat/tax.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "store/database.h"

namespace kolt {

namespace {

const QString title = "Samovyměření DPH";

class SelfAssessmentDialog : public Dialog {
public:
    SelfAssessmentDialog(Aplikace& oApp, SelfAssessment& assessment)
        : Dialog(oApp, title), m_company(oApp.company()), m_assessment(assessment)
    {}

    Item content()
    {
        const Options types = vatTypeOptions("ODNA");
        const Options records{{"X", "X - odvod i nárok"}, {"U", "U - pouze odvod"}, {"P", "P - pouze nárok"}};
        const Options rights{{"0", "0 - nevstupuje do daňového přiznání"},
                             {"1", "1 - je nárok na odpočet"},
                             {"3", "3 - krátit nárok na odpočet"},
                             {"5", "5 - poměrný nárok na odpočet pro KH"},
                             {"X", "X - odvod"}};
        SelfAssessment& a = m_assessment;
        // clang-format off
        return Form{
            lookup(field("D&ruh dokladu", a.lcDruh, types::Code(3)),
                   documentKinds(m_company, {.cDejSkupina = "D."})),
            field("&Typ", a.lcEx, types::Code(2)).options(types),
            field("&Nárok", a.lcNarok, types::Code(1)).options(rights),
            field("&Záznam", a.lcPUX, types::Code(1)).options(records),
            Row{field("Datum &povinnosti", a.ldPovinnost, types::Day),
                field("Datum &odpočtu", a.ldOdpocet, types::Day)},
            field("Základ " + rateText(Slot::Basic), a.lnZaklad22, types::Money),
            field("Základ " + rateText(Slot::Reduced), a.lnZaklad5, types::Money),
            field("Základ " + rateText(Slot::SecondReduced), a.lnZaklad3, types::Money)
                .visibleIf([this] { return !ratesOn(m_company, m_assessment.ldPovinnost)[Slot::SecondReduced].isZero(); }),
        };
        // clang-format on
    }

private:
    QString rateText(Slot slot) const
    {
        return AppKody::dph2str(ratesOn(m_company, m_assessment.ldPovinnost)[slot]).trimmed() + " %";
    }

    bool ok() override
    {
        if (m_assessment.lcDruh.isEmpty())
            throw Refusal("Druh dokladu nemůže být prázdný!", title);
        if (m_assessment.ldPovinnost.isEmpty() || m_assessment.ldOdpocet.isEmpty())
            throw Refusal("Datum povinnosti a datum odpočtu musí být vyplněno!", title);
        return true;
    }

    Company& m_company;
    SelfAssessment& m_assessment;
};

/// The tax of a base in crowns at the rate of the levy's day.
Decimal taxOn(Company& company, const Decimal& base, Slot slot, Date day)
{
    return taxOn(base, ratesOn(company, day)[slot], TaxRule::ofCompany(company), TaxSide::Home);
}

} // namespace

SelfAssessment proposedSelfAssessment(Company& company, const Record& document)
{
    SelfAssessment assessment;
    const auto kind = company.db.first(Cisdokl::druh == document[Poklad::druh]);
    const auto ownKind = kind ? company.db.first(Cisdokl::druh == (*kind)[Cisdokl::drsamod]) : std::nullopt;
    if (ownKind && !(*kind)[Cisdokl::drsamod].isEmpty()) {
        assessment.lcDruh = (*ownKind)[Cisdokl::druh];
        assessment.lcEx = (*ownKind)[Cisdokl::ex2];
        assessment.lcNarok = (*ownKind)[Cisdokl::narok2];
    }
    assessment.ldPovinnost = document[Poklad::uskut];
    const VatDocumentType type = VatDocumentType::parse(assessment.lcEx);
    const bool claimsAtSupply = type == VatDocumentType::reverseCharge() ||
                                type.code() == "M8"; // no type of the table, which a kind may still name
    assessment.ldOdpocet = claimsAtSupply ? document[Poklad::uskut] : document[Poklad::uplat];
    assessment.lnZaklad3 = document[Poklad::zaklad3c];
    assessment.lnZaklad5 = document[Poklad::zaklad5c];
    assessment.lnZaklad22 = document[Poklad::zaklad22c];
    if (assessment.lnZaklad3.isZero() && assessment.lnZaklad5.isZero() && assessment.lnZaklad22.isZero())
        assessment.lnZaklad22 = document[Poklad::zaklad0c];
    return assessment;
}

bool Dlg_Odna5(Aplikace& oApp, SelfAssessment& assessment)
{
    SelfAssessmentDialog dialog(oApp, assessment);
    return dialog.run(dialog.content());
}

QString writeSelfAssessment(Company& company, Record& document, const SelfAssessment& assessment)
{
    // The record keeps the bases in crowns, converted at the document's rate, beside those of its currency.
    const auto inCrowns = [&](const Decimal& amount) {
        return AppKody::Castka_Cizi_Kc(company, amount, document[Poklad::mena], document[Poklad::kurz]).rounded(2);
    };
    Record record(Dph_odna::table());
    record.set(idColumn, company.oUniq.Nove_ID(Dph_odna::table()));
    record.set(Dph_odna::datum, company.workingDate()).set(Dph_odna::pv, assessment.lcPUX);
    record.set(Dph_odna::druh, assessment.lcDruh).set(Dph_odna::puvevid, "POK");
    record.set(Dph_odna::puvdoklad, document[Poklad::doklad]);
    record.set(Dph_odna::odvod_dat, assessment.ldPovinnost).set(Dph_odna::narok_dat, assessment.ldOdpocet);
    record.set(Dph_odna::narok, assessment.lcNarok).set(Dph_odna::ex, assessment.lcEx);
    record.copy(document, {Dph_odna::variabil, Dph_odna::stred, Dph_odna::zakazka, Dph_odna::ico, Dph_odna::dic,
                           Dph_odna::kdo, Dph_odna::mena, Dph_odna::kurz, Dph_odna::ecdd});

    struct SlotOfRecord {
        Slot slot;
        Decimal own;
        Column<Decimal> base, tax, ownBase;
    };
    const SlotOfRecord slots[] = {
        {Slot::Reduced, assessment.lnZaklad5, Dph_odna::zaklad1, Dph_odna::dan1, Dph_odna::zaklad1c},
        {Slot::Basic, assessment.lnZaklad22, Dph_odna::zaklad2, Dph_odna::dan2, Dph_odna::zaklad2c},
        {Slot::SecondReduced, assessment.lnZaklad3, Dph_odna::zaklad3, Dph_odna::dan3, Dph_odna::zaklad3c},
    };
    Decimal castka, castkaDan;
    for (const SlotOfRecord& at : slots) {
        const Decimal base = inCrowns(at.own);
        const Decimal tax = taxOn(company, base, at.slot, assessment.ldPovinnost);
        record.set(at.base, base).set(at.tax, tax).set(at.ownBase, at.own);
        castka += base;
        castkaDan += tax;
    }
    record.set(Dph_odna::castka, castka).set(Dph_odna::castka_dan, castkaDan);

    Transaction transaction(company.db);
    record.set(Dph_odna::doklad, AppKody::DejDoklad(company, record, Numbering::Final));
    company.db.insert(record);
    zauctuj(company, record, postingRequestOf(company, record), showingUser(company.oMsg));
    const Record before = company.db.get(Poklad::table(), document.id());
    Record marked = before;
    marked.set(Poklad::dph_odna, record[Dph_odna::doklad]).set(Poklad::uplat, assessment.ldOdpocet);
    company.db.update(before, marked);
    transaction.commit();
    document = marked;
    return record[Dph_odna::doklad];
}

} // namespace kolt
