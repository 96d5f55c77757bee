#include "books/partners/debts.h"

#include "books/payments/credit.h"
#include "books/payments/payable_registers.h"
#include "company/company.h"
#include "schema/foreign_invoices.h"
#include "schema/partners.h"
#include "schema/payables.h"

#include <algorithm>

namespace kolt {

namespace {

/// A register whose open documents are a partner's debts.
struct DebtSource {
    QString name; ///< as the register is titled: "Evidence vydaných faktur"
    const Table* documents;
    Column<QString> ico;
    bool isReceivable;
    bool drawsCredit;
};

/// The invoices, each followed by its older foreign register, and the other receivables and payables; the receivables
/// first.
std::vector<DebtSource> debtSources()
{
    std::vector<DebtSource> sources;
    for (const PayableRegister& payable : payableRegisters()) {
        if (payable.sparevid != PairingCode::Invoice && payable.sparevid != PairingCode::Other)
            continue;
        sources.push_back({payable.name, &payable.documents, payable.ico, payable.isReceivable(), payable.drawsCredit});
        if (payable.documents == Poh1::table())
            sources.push_back({Poh1_z::table().caption(), &Poh1_z::table(), Poh1_z::icoodb, true, true});
        if (payable.documents == Zav1::table())
            sources.push_back({Zav1_z::table().caption(), &Zav1_z::table(), Zav1_z::icodod, false, false});
    }
    std::stable_partition(sources.begin(), sources.end(), [](const DebtSource& source) { return source.isReceivable; });
    return sources;
}

/// What the run says while it reads a register: "Evidence vydaných faktur" is read as "z vydaných faktur".
QString stepOf(const DebtSource& source)
{
    return "Načítám údaje z " + QString(source.name).remove("Evidence ") + "...";
}

/// The document's date that is the date of a contact with the partner: the day a received invoice arrived, else the
/// day of issue.
Column<Date> contactOf(const DebtSource& source)
{
    return source.documents->has(field::dosla) ? field::dosla : field::vystavena;
}

void resetDebts(Company& company, Date day)
{
    company.db.update(Cisico::table(), {{Cisico::dluzi, 0},
                                        {Cisico::nezaplatil, 0},
                                        {Cisico::pohledavkc, 0},
                                        {Cisico::pohledavkp, 0},
                                        {Cisico::zavazkyc, 0},
                                        {Cisico::zavazkyp, 0},
                                        {Cisico::kredityp, Cisico::kredityc},
                                        {Cisico::datumprep, day}});
}

/// Adds the open and the overdue amounts of one register to the partners that its documents name, and moves their
/// last contact forward to the newest of them. One statement writes each partner once.
void addDebts(Company& company, const DebtSource& source, Date day)
{
    const Filter ofPartner = source.ico == Cisico::ico;
    const Filter open = ofPartner && !field::zaplaceno;
    const Term remaining = sumOf(field::kcs - field::zaplkcs);
    const Term all = valueOf(remaining, Query(*source.documents).where(open));
    const Term overdue = valueOf(remaining, Query(*source.documents).where(open && field::splatnost < day));
    const Term latest = valueOf(maxOf(contactOf(source)), Query(*source.documents).where(ofPartner));
    const Assignment lastContact{Cisico::poslstyk, choose(latest > Cisico::poslstyk, latest, Cisico::poslstyk)};
    const Query partners = Query(Cisico::table()).where(exists(Query(*source.documents).where(ofPartner)));
    if (source.isReceivable) {
        std::vector<Assignment> debts{{Cisico::pohledavkc, Cisico::pohledavkc + all},
                                      {Cisico::pohledavkp, Cisico::pohledavkp + overdue},
                                      {Cisico::dluzi, Cisico::dluzi + all},
                                      {Cisico::nezaplatil, Cisico::nezaplatil + overdue},
                                      lastContact};
        if (source.drawsCredit) {
            const Query drawing = Query(*source.documents).where(ofPartner && drawingCredit(company, day));
            debts.push_back({Cisico::kredityp, Cisico::kredityp - valueOf(remaining, drawing)});
        }
        company.db.update(partners, debts);
    } else {
        company.db.update(partners, {{Cisico::zavazkyc, Cisico::zavazkyc + all},
                                     {Cisico::zavazkyp, Cisico::zavazkyp + overdue},
                                     {Cisico::dluzi, Cisico::dluzi - all},
                                     {Cisico::nezaplatil, Cisico::nezaplatil - overdue},
                                     lastContact});
    }
}

} // namespace

int stepsOfDebtRecomputation()
{
    return static_cast<int>(debtSources().size()) + 1;
}

void recomputeDebts(Company& company, Date day, const std::function<void(const QString&)>& step)
{
    const auto tell = [&](const QString& text) {
        if (step)
            step(text);
    };
    tell("Nuluji dosud zapsané dluhy...");
    resetDebts(company, day);
    for (const DebtSource& source : debtSources()) {
        tell(stepOf(source));
        addDebts(company, source, day);
    }
}

} // namespace kolt
