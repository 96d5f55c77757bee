#include "cash/book/editor.h"

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/money/cash_registers.h"
#include "books/sales/sale_amounts.h"
#include "books/transfer/registers.h"
#include "books/vat_rates.h"
#include "books/vat_types.h"
#include "cash/book/goods_rows.h"
#include "cash/book/self_assessment.h"
#include "cash/book/validation.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/identity.h"
#include "company/keys/sales_registration.h"
#include "company/restrictions.h"
#include "documents/header/currency_fields.h"
#include "schema/cash.h"

#include "schema/invoices.h"
#include "schema/kinds.h"
#include <QScopedValueRollback>

namespace kolt {

namespace {

const QString title = "Pokladní deník";

} // namespace

Filter cashDocumentsAllowed(const Company& company)
{
    const auto ofDirection = [&company](const QString& pv) {
        return Poklad::pv == pv && allowedKinds(company, "Poklad", pv).filter(Poklad::druh);
    };
    return (ofDirection("P") || ofDirection("V")) && allowedCashRegisters(company).filter(Poklad::uct);
}

frmPoklad::frmPoklad(Aplikace& oApp, bool archive)
    : MoneyEditor(oApp, cashBook(), "Poklad", archive), goodsRows(ownRows(Pokladrr::table()))
{
    MoneyEditor::goodsRows = &goodsRows;
    cUserFilter = cUserFilter && cashDocumentsAllowed(company);
    showTools({Tool::textrow, Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::cashBook());
    setTooltips({{Tool::prvnih, "První doklad"},
                 {Tool::minulah, "Předchozí doklad"},
                 {Tool::dalsih, "Následující doklad"},
                 {Tool::poslednih, "Poslední doklad"},
                 {Tool::pridejh, "Nový doklad"},
                 {Tool::copydok, "Kopie dokladu"},
                 {Tool::zmena, "Oprava dokladu"},
                 {Tool::vymazh, "Vymazání dokladu"},
                 {Tool::fkonec, "Zavření evidence"}});
}

void frmPoklad::Init()
{
    MoneyEditor::Init();
    m_newDocuments.recallLast();
}

bool frmPoklad::registersSales() const
{
    return company[lVrkEetEvid];
}

bool frmPoklad::mayTickRegistration() const
{
    return registersSales() && isReceipt() && !ArchivData && !lPuvEet;
}

void frmPoklad::requireRegisterAccess(const Record& document) const
{
    if (!allowedCashRegisters(company).allows(document[Poklad::uct]))
        throw Refusal("Do této pokladny nemáte povolen přístup!", title);
}

// A new document

bool frmPoklad::pridejh()
{
    requireEditRight();
    return m_newDocuments.ask() && MoneyEditor::pridejh();
}

void frmPoklad::pridef()
{
    MoneyEditor::pridef();
    m_newDocuments.fillDefaults();
}

// Rules of the header

void frmPoklad::directionChanged(const Value& former)
{
    const auto putBack = [&] { header.setValue(Poklad::pv, former); };
    if (!mayChangeDirection())
        return putBack();
    if (!lpridanoh()) {
        const auto cashRegister = db.first(Pokladny::uct == header[Poklad::uct]);
        if (!cashRegister || (*cashRegister)[Pokladny::cisradap].isEmpty() ||
            (*cashRegister)[Pokladny::cisradap] != (*cashRegister)[Pokladny::cisradav]) {
            oMsg.Info("P/V nelze změnit. Není shodná číselná řada pro příjem a výdej.", caption);
            return putBack();
        }
    }
    const Query usable = Query(kinds().filter).orderBy(Cisdokl::druh);
    header.set(Poklad::druh, db.value(Cisdokl::druh, usable).text());
    if (lpridanoh())
        header.clear({Poklad::doklad});
    kindChanged();
    dropCompletedJobs();
}

void frmPoklad::paymentDateChanged(const Value& former)
{
    const bool hadDate = !former.date().isEmpty();
    if (isForeign() && offerListedRate(*this, header[Poklad::zaplaceno]) && hadDate)
        rateChanged();
    const Value formerSupply = header[Poklad::uskut];
    header.set(Poklad::uskut, header[Poklad::zaplaceno]).set(Poklad::uplat, header[Poklad::zaplaceno]);
    supplyDateChanged(formerSupply);
}

void frmPoklad::paymentDateLeft()
{
    if (header[Poklad::uplat].isEmpty())
        header.set(Poklad::uplat, header[Poklad::zaplaceno]);
    noteClosedYear(Poklad::zaplaceno, "Datum zaplacení");
}

void frmPoklad::supplyDateChanged(const Value& former)
{
    const auto yearOf = [](const Date& day) { return day.isEmpty() ? 0 : day.year(); };
    constexpr int ratesChanged = 2024;
    const int was = yearOf(former.date());
    const int is = yearOf(header[Poklad::uskut]);
    if ((was < ratesChanged) == (is < ratesChanged))
        return;
    const bool noSecondReduced = ratesOn(company, header[Poklad::uskut])[Slot::SecondReduced].isZero();
    if (is >= ratesChanged && noSecondReduced)
        for (Record& item : items.records)
            item.clear({Pokladr::zaklad3, Pokladr::zaklad3c, Pokladr::dan3, Pokladr::dan3c});
    if (!oMsg.lAnoNe("Byly změněny sazby DPH, přejete si přepočítat částky daně?", true, "Přepočet DPH"))
        return;
    const auto recompute = [this](Record& record) {
        for (const BreakdownFields* side : {&inDocumentCurrency, &inHomeCurrency})
            for (const Slot slot : {Slot::SecondReduced, Slot::Reduced, Slot::Basic})
                VypDan(document(), record, slot, *side, TypedTax::Overwrite);
        VypCelkem(document(), record);
    };
    std::ranges::for_each(items.records, recompute);
    recompute(header);
}

void frmPoklad::supplyDateLeft()
{
    if (header[Poklad::uskut].isEmpty())
        oMsg.Info("Datum uskutečnění nemůže být prázdné.", "Pokladna");
    else
        noteClosedYear(Poklad::uskut, "Datum uskut. zdaň. plnění");
}

void frmPoklad::deductionDateLeft()
{
    noteClosedYear(Poklad::uplat, "Datum uplatnění DPH");
}

void frmPoklad::vatTypeChanged(const Value& former)
{
    const QString ex = header[Poklad::ex];
    if (!AppKody::MaBytKodPlneni(ex) || isExpenditure())
        header.clear({Poklad::kodpln});
    if (!vatTypeIs(ex, VatType::EuRegistration))
        header.clear({Poklad::kodsazeu});
    ExJeOsNe(document());
    Record before = header;
    before.set(Poklad::ex, former.text());
    if (pocdan(before) != pocdan(header))
        VypCelkem(document(), header);
}

void frmPoklad::selfAssessmentTicked()
{
    if (header[Poklad::dph]) {
        for (const Slot slot : taxedSlots)
            header.clear({inHomeCurrency.tax[slot], inDocumentCurrency.tax[slot]});
        header.set(Poklad::ex, QString()).set(Poklad::narok, "0");
    } else {
        header.set(Poklad::ex, "D1").set(Poklad::narok, "1");
        takeVatDefaultsOfKind(document());
        const BreakdownFields& typed = isForeign() ? inDocumentCurrency : inHomeCurrency;
        for (const Slot slot : taxedSlots)
            kolt::amountChanged(document(), header, typed.base[slot]);
    }
    VypCelkem(document(), header);
}

Options frmPoklad::cashRegisterOptions() const
{
    Options options;
    for (const Record& cashRegister : usableCashRegisters(company))
        options.push_back(
            {cashRegister[Pokladny::uct], cashRegister[Pokladny::uct] + "  " + cashRegister[Pokladny::nazev]});
    return options;
}

void frmPoklad::cashRegisterChanged(const Value& former)
{
    const QString uct = header[Poklad::uct];
    const auto putBack = [&] { header.setValue(Poklad::uct, former); };
    if (uct.isEmpty()) {
        putBack();
        throw Refusal("Kód pokladny musí být vyplněn!", title);
    }
    const auto cashRegister = db.first(Pokladny::uct == uct);
    if (!cashRegister) {
        putBack();
        throw Refusal("Kód pokladny " + uct + " nebyl nalezen!", title);
    }
    if (!allowedCashRegisters(company).allows(uct)) {
        putBack();
        throw Refusal("Do této pokladny nemáte povolen přístup!", title);
    }
    const QString mena =
        (*cashRegister)[Pokladny::mena].isEmpty() ? company[UcetniMena] : (*cashRegister)[Pokladny::mena];
    if (mena != header[Poklad::mena]) {
        if (!oMsg.lAnoNe("Pokladna má jinou měnu. Chcete pokračovat?", true, title))
            return putBack();
        takeCurrency(mena);
    }
    showProvisionalNumber();
    if (items.size() > 1)
        rowChanged();
    else
        VypCelkem(document(), header);
}

/// The amounts in the document's currency stay; those in crowns follow at the new rate.
void frmPoklad::takeCurrency(const QString& mena)
{
    const Date day = header[Poklad::zaplaceno];
    Decimal kurz = AppKody::dejkurz(company, mena, day, RateKind::Nakup);
    if (kurz.isZero())
        kurz = AppKody::dejkurz(company, mena, day);
    header.set(Poklad::mena, mena).set(Poklad::kurz, kurz);
    const Exchange exchange = exchangeOf(company, header);
    const auto convert = [&](Record& record) {
        Breakdown own = inDocumentCurrency.read(record);
        for (const Slot slot : allSlots) {
            own.base[slot] = exchange.toHome(own.base[slot]).rounded(2);
            own.tax[slot] = exchange.toHome(own.tax[slot]).rounded(2);
        }
        inHomeCurrency.write(record, own);
    };
    if (items.size() > 1)
        std::ranges::for_each(items.records, convert);
    else
        convert(header);
}

void frmPoklad::rateChanged()
{
    VypCelkem(document(), header);
}

// Goods rows

void frmPoklad::pridefRow(Rows& rows, Record& row)
{
    MoneyEditor::pridefRow(rows, row);
    if (&rows != &goodsRows)
        return;
    // A row may come from this branch's warehouse, so the document goes over to it.
    header.set(Poklad::pobocka, company[nVrkPobocka]);
    completeGoodsRow(document(), goodsRows.records, row, items.isEmpty() ? 0 : items.current()->id());
    row.set(Pokladrr::typ, lTextRadek ? 0 : 1);
    if (lTextRadek)
        row.clear({Pokladrr::dan});
}

void frmPoklad::textrow()
{
    const QScopedValueRollback text(lTextRadek, true);
    if (pridejv(goodsRows))
        focus(Pokladrr::nazev, goodsRows);
}

bool frmPoklad::allows(Tool tool) const
{
    return MoneyEditor::allows(tool) && (tool != Tool::textrow || view().rowsOfPage() == &goodsRows);
}

const Totals& frmPoklad::goodsTotals()
{
    std::pair<Records, Record> from{goodsRows.records, header};
    if (!m_goodsTotals || m_goodsTotals->first != from)
        m_goodsTotals.emplace(from, goodsRowsTotals(document(), goodsRows.records));
    return m_goodsTotals->second;
}

void frmPoklad::goodsAmountChanged(const AnyColumn& column)
{
    kolt::goodsAmountChanged(document(), *goodsRows.current(), column);
}

bool frmPoklad::goodsRateChanged()
{
    if (hasAllowedRate(document(), *goodsRows.current()))
        return true;
    oMsg.Vystraha("Na řádku máte nepovolenou sazbu DPH!", title);
    return false;
}

// Self-assessment of VAT

bool frmPoklad::maySelfAssess() const
{
    return hasRecord() && !isEditing() && header[Poklad::dph] && header[Poklad::dph_odna].isEmpty();
}

void frmPoklad::selfAssess()
{
    requireEditRight();
    if (!maySelfAssess())
        return;
    Record document = db.get(Poklad::table(), header.id());
    SelfAssessment assessment = proposedSelfAssessment(company, document);
    if (!Dlg_Odna5(oApp, assessment))
        return;
    const QString number = writeSelfAssessment(company, document, assessment);
    reload();
    oMsg.Info("Doklad č. " + number + " byl vytvořen.", "Samovyměření DPH");
}

// Editing and saving

bool frmPoklad::zkopiruj()
{
    if (hasRecord())
        requireRegisterAccess(header);
    if (!MoneyEditor::zkopiruj())
        return false;
    focus(Poklad::variabil);
    return true;
}

/// A copy is a new document of the same kind and amounts, without its items, rows, pairing or registered sale.
void frmPoklad::defcopyrec()
{
    MoneyEditor::defcopyrec();
    items.records.clear();
    goodsRows.records.clear();
    const Date today = workingDate();
    header.set(Poklad::zaplaceno, today).set(Poklad::uskut, today).set(Poklad::uplat, today);
    header.clear({Poklad::variabil, Poklad::dokladdz, Poklad::dph_odna, Poklad::ecdd, Poklad::kontrola});
    // This installation registers the copy's sale anew.
    header.set(Poklad::eet, false).set(Poklad::id_eet, 0).set(Poklad::prihranoi, false);
}

void frmPoklad::editBegan()
{
    MoneyEditor::editBegan();
    lPuvEet = registersSales() && header[Poklad::eet] && (header[Poklad::id_eet] != 0 || header[Poklad::prihranoi]);
}

/// A sale is registered once: at invoicing or at its payment in cash.
bool frmPoklad::acceptsPaidDocument(On, const Record& paid)
{
    if (!registersSales() || !isReceipt() || !paid.has(Poh1::eet))
        return true;
    if (items.size() <= 1 && !lPuvEet) {
        header.set(Poklad::eet, !paid[Poh1::eet]);
        return true;
    }
    if (header[Poklad::eet] != paid[Poh1::eet])
        return true;
    oMsg.Info(header[Poklad::eet] ? "Nelze vybrat Fakturu, která je již zaevidována v EET, protože tento pokladní "
                                    "doklad bude zaevidován v EET "
                                  : "Nelze vybrat Fakturu, která není zaevidována v EET, protože tento pokladní "
                                    "doklad nebude zaevidován v EET ",
              title);
    return false;
}

bool frmPoklad::mayEdit()
{
    requireRegisterAccess(header);
    requireRightToDate(header[Poklad::datum]);
    if (!allowedKinds(company, cPristup, header[Poklad::pv]).allows(header[Poklad::druh]))
        throw Refusal(QString("Vaše přístupová práva nepovolují opravovat doklad s Druhem dokladu %1.")
                          .arg(header[Poklad::druh].trimmed()),
                      "Oprava");
    if (!company[lVrk_nepobocky] && header[Poklad::pobocka] != company[nVrkPobocka])
        throw Refusal("Není povoleno opravovat doklad patřící jiné pobočce.", "Oprava");
    if (header[Poklad::eet] && header[Poklad::id_eet] != 0)
        oMsg.Vystraha("Pozor! Opravujete doklad, který byl zaevidován na Daňovém portálu.", title);
    return MoneyEditor::mayEdit();
}

bool frmPoklad::validace()
{
    return MoneyEditor::validace() && validateCashDocument(*this);
}

bool frmPoklad::faze1_test()
{
    m_eet.prepare(header);
    return MoneyEditor::faze1_test();
}

/// The sale is stored with the final number, before anything is paid with it.
void frmPoklad::faze3_save()
{
    if (!ArchivData)
        m_eet.evidence(header, DejPomery2(document()));
    MoneyEditor::faze3_save();
}

void frmPoklad::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_newDocuments.remember(header);
    m_eet.send(before, header, title);
}

} // namespace kolt
