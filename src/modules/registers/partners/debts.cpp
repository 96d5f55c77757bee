#include "registers/partners/debts.h"

#include "app/aplikace.h"
#include "app/dialogs/frmteplo.h"
#include "books/fields.h"
#include "company/keys/receivables.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "store/locks.h"
#include "store/store_error.h"

namespace kolt {

namespace {

/// A register whose open documents are a partner's receivables or payables.
struct DebtSource {
    const Table& documents;
    Column<QString> partner;
    /// The document's date, which is the date of a contact with the partner.
    Column<Date> contact;
    bool receivable;
    QString step;
};

const std::vector<DebtSource>& debtSources()
{
    static const std::vector<DebtSource> sources{
        {Poh1::table(), Poh1::icoodb, Poh1::vystavena, true, "Načítám údaje z vydaných faktur..."},
        {Poh2::table(), Poh2::ico, Poh2::vystavena, true, "Načítám údaje z ostatních pohledávek..."},
        {Zav1::table(), Zav1::icodod, Zav1::dosla, false, "Načítám údaje z přijatých faktur..."},
        {Zav2::table(), Zav2::ico, Zav2::vystavena, false, "Načítám údaje z ostatních závazků..."},
    };
    return sources;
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
    const Filter ofPartner = source.partner == Cisico::ico;
    const Filter open = ofPartner && !field::zaplaceno;
    const Term remaining = sumOf(field::kcs - field::zaplkcs);
    const Term all = valueOf(remaining, Query(source.documents).where(open));
    const Term overdue = valueOf(remaining, Query(source.documents).where(open && field::splatnost < day));
    const Term drawn = company[lVrkObjKrPoSplat] ? overdue : all;
    const Term latest = valueOf(maxOf(source.contact), Query(source.documents).where(ofPartner));
    const Assignment lastContact{Cisico::poslstyk, choose(latest > Cisico::poslstyk, latest, Cisico::poslstyk)};
    const Query partners = Query(Cisico::table()).where(exists(Query(source.documents).where(ofPartner)));
    if (source.receivable)
        company.db.update(partners, {{Cisico::pohledavkc, Cisico::pohledavkc + all},
                                     {Cisico::pohledavkp, Cisico::pohledavkp + overdue},
                                     {Cisico::dluzi, Cisico::dluzi + all},
                                     {Cisico::nezaplatil, Cisico::nezaplatil + overdue},
                                     {Cisico::kredityp, Cisico::kredityp - drawn},
                                     lastContact});
    else
        company.db.update(partners, {{Cisico::zavazkyc, Cisico::zavazkyc + all},
                                     {Cisico::zavazkyp, Cisico::zavazkyp + overdue},
                                     {Cisico::dluzi, Cisico::dluzi - all},
                                     {Cisico::nezaplatil, Cisico::nezaplatil - overdue},
                                     lastContact});
}

} // namespace

void recomputeDebts(Company& company, Date day, const std::function<void(const QString&)>& step)
{
    if (step)
        step("Nuluji dosud zapsané dluhy...");
    resetDebts(company, day);
    for (const DebtSource& source : debtSources()) {
        if (step)
            step(source.step);
        addDebts(company, source, day);
    }
}

void CisIco_1(Aplikace& oApp)
{
    Company& company = oApp.company();
    Locks locks(company.db);
    if (!locks.tryTable(Cisico::table()))
        return company.oMsg.Vystraha("Operaci nejde provést kvůli síťovému souběhu. Opakujte operaci později.",
                                     "Bohužel!");
    frmteplo window(oApp, "Výpočet dluhů jednotlivých firem...");
    window.ZapisAkci("Probíhá výpočet dluhů jednotlivých firem. Čekejte...");
    int done = 0;
    const auto step = [&](const QString& text) {
        window.ZapisAkci(text);
        window.KresliTeplo(++done, static_cast<qint64>(debtSources().size() + 2));
    };
    try {
        Transaction transaction(company.db);
        recomputeDebts(company, company.workingDate(), step);
        window.ZapisAkci(
            "Probíhá ukládání do číselníku organizací. Čekejte...\nZávěrečné ukládání může chvíli trvat...");
        transaction.commit();
    } catch (const StoreError&) {
        company.oMsg.Info("Nepodařilo se uložit změny!", "Chyba");
    }
}

} // namespace kolt
