/*
 * Asks what cash document to start, and fills the new header from the answer, the last document
 * and the company's defaults. NewCashDocuments keeps two memories: m_last holds chosen header
 * columns of the last document, m_choice the last answer of the dialog. recallLast and remember
 * load the first and derive the second from it; ask shows the dialog and, if it is confirmed,
 * writes the answer to both. fillDefaults then builds the editor's header from them, so ask has to
 * come before it for the answer to count. A simplified document also gets a fitting kind and the
 * gross amounts typed in the dialog.
 */
#include "cash/book/new_document.h"

#include "app/dialogs/dialog.h"
#include "books/currency.h"
#include "books/money/cash_registers.h"
#include "books/money/simplified.h"
#include "books/money/taking.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/identity.h"
#include "company/keys/vat.h"
#include "company/restrictions.h"
#include "documents/header/currency_fields.h"
#include "documents/money/money_editor.h"
#include "schema/cash.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

QString captionOf(TypPok type)
{
    switch (type) {
    case TypPok::Vydaj:
        return "Výdajový doklad";
    case TypPok::Prijem:
        return "Příjmový doklad";
    case TypPok::ZjednodusenyVydaj:
        return "Zjednodušený výdajový doklad";
    case TypPok::ZjednodusenyPrijem:
        return "Zjednodušený příjmový doklad";
    }
    return {};
}

// The fields write straight into the caller's CashChoice, so a cancelled dialog leaves it altered;
// ask therefore passes a copy. The dialog holds the choice and the company by reference and must
// not outlive them.
class NewDocumentDialog : public Dialog {
public:
    NewDocumentDialog(Aplikace& oApp, CashChoice& choice)
        : Dialog(oApp, "Nový pokladní doklad"), m_company(oApp.company()), m_choice(choice),
          m_registers(usableCashRegisters(m_company))
    {
        // Without a register preferredCashRegister would have nothing to pick from. The refusal is
        // thrown from the constructor, so Dlg_Pok and ask pass it on instead of returning false.
        if (m_registers.empty())
            throw Refusal("Nemáte přístup do žádné pokladny.", "Pokladní deník");
        registerChanged(preferredCashRegister(m_company, m_registers, choice.cPokladna)[Pokladny::uct]);
    }

    Item content()
    {
        Options types;
        for (const TypPok type : {TypPok::Vydaj, TypPok::Prijem, TypPok::ZjednodusenyVydaj, TypPok::ZjednodusenyPrijem})
            types.push_back({type, captionOf(type)});
        Options registers;
        for (const Record& cashRegister : m_registers)
            registers.push_back(
                {cashRegister[Pokladny::uct], cashRegister[Pokladny::uct] + "  " + cashRegister[Pokladny::nazev]});
        // clang-format off
        return Stack{
            Group{"Typ dokladu", field("", m_choice.nTypFa, types::Choice<TypPok>).options(types).radio()},
            Form{
                field("&Pokladna", m_choice.cPokladna, types::Code(3)).options(registers)
                    .onChange([this] { registerChanged(m_choice.cPokladna); }),
                Row{field("Měna", m_choice.cMena, types::Code(3)).readOnly(),
                    field("&Kurz", m_choice.nKurz, types::Rate).enabledIf(&NewDocumentDialog::isForeign)},
            },
            Group{"Částky včetně DPH", Form{
                amount(Slot::Basic, m_choice.nCastka22),
                amount(Slot::Reduced, m_choice.nCastka5),
                amount(Slot::SecondReduced, m_choice.nCastka3),
                field("0 %", m_choice.nCastka0, types::Money),
            }}.visibleIf([this] { return isSimplified(m_choice.nTypFa); }),
        };
        // clang-format on
    }

private:
    /// The gross amount of a taxed rate, where the working date has that rate.
    Field amount(Slot slot, Decimal& variable)
    {
        // Read once, when the dialog is built. A zero rate hides the field, and its amount stays
        // at the zero that ask gave it.
        const Decimal rate = ratesOn(m_company, workingDate())[slot];
        return field(AppKody::dph2str(rate).trimmed() + " %", variable, types::Money).visibleIf([rate] {
            return !rate.isZero();
        });
    }

    bool isForeign() const { return !isHomeCurrency(m_company, m_choice.cMena); }

    void registerChanged(const QString& uct)
    {
        // The record is fetched before anything is assigned: the field's handler passes
        // m_choice.cPokladna itself as uct, and the next line overwrites it.
        const Record cashRegister = preferredCashRegister(m_company, m_registers, uct);
        m_choice.cPokladna = cashRegister[Pokladny::uct];
        // A register that names no currency is kept in the accounting currency.
        m_choice.cMena = cashRegister[Pokladny::mena].isEmpty() ? m_company[UcetniMena] : cashRegister[Pokladny::mena];
        // Replaces a rate typed for the former register, even if the currency is the same.
        m_choice.nKurz = AppKody::dejkurz(m_company, m_choice.cMena, workingDate());
    }

    // Access is checked again although the list holds usable registers only. The rate must be
    // positive in the home currency too, where its field is disabled; the focus moves before the
    // throw, so that the user ends up in the field at fault.
    bool ok() override
    {
        if (!allowedCashRegisters(m_company).allows(m_choice.cPokladna))
            throw Refusal(noCashRegisterAccess, "Pokladní deník");
        if (m_choice.nKurz <= 0) {
            focus("Kurz");
            throw Refusal(missingRateWarning, "Valutový pokladní deník");
        }
        return true;
    }

    // Must stay declared before m_registers, whose initializer already uses it; members are
    // initialized in the order of declaration.
    Company& m_company;
    CashChoice& m_choice;
    Records m_registers;
};

} // namespace

MoneyDirection directionOf(TypPok type)
{
    return type == TypPok::Vydaj || type == TypPok::ZjednodusenyVydaj ? MoneyDirection::Out : MoneyDirection::In;
}

bool isSimplified(TypPok type)
{
    return type == TypPok::ZjednodusenyVydaj || type == TypPok::ZjednodusenyPrijem;
}

bool Dlg_Pok(Aplikace& oApp, CashChoice& choice)
{
    NewDocumentDialog dialog(oApp, choice);
    return dialog.run(dialog.content());
}

// Only these columns pass from one document to the next. A column that ask or fillDefaults reads
// from m_last has to be listed here.
NewCashDocuments::NewCashDocuments(MoneyEditor& editor)
    : m_editor(editor), m_last(editor, {Poklad::druh, Poklad::pv, Poklad::uct, Poklad::ex, Poklad::narok,
                                        Poklad::kodpln, Poklad::mena, Poklad::kurz})
{}

void NewCashDocuments::recallLast()
{
    m_last.recallNewest();
    chooseAsLast();
}

void NewCashDocuments::remember(const Record& saved)
{
    m_last.remember(saved);
    chooseAsLast();
}

// Carries over the register and the direction but not the simplified form: after a simplified
// receipt the dialog offers an ordinary one. Currency and rate are left out because the dialog
// sets them from the register.
void NewCashDocuments::chooseAsLast()
{
    m_choice.cPokladna = m_last[Poklad::uct];
    m_choice.nTypFa = directionOf(m_last.values()) == MoneyDirection::Out ? TypPok::Vydaj : TypPok::Prijem;
}

bool NewCashDocuments::ask()
{
    // Works on a copy, so that cancelling leaves both memories as they were.
    CashChoice choice = m_choice;
    // Gross amounts belong to one document, so each dialog opens with zeros.
    choice.nCastka22 = choice.nCastka5 = choice.nCastka3 = choice.nCastka0 = Decimal();
    if (!Dlg_Pok(m_editor.oApp, choice))
        return false;
    m_choice = choice;
    // The VAT type, the right and the supply code of the other direction do not carry over.
    const MoneyDirection pv = directionOf(m_choice.nTypFa);
    // Has to precede the setting of the new direction below, which would make the two equal. If
    // the last document was expenditure with right 1 and a receipt is chosen, the right is
    // forgotten here and fillDefaults gives X.
    if (directionOf(m_last.values()) != pv)
        m_last.forget({Poklad::ex, Poklad::kodpln, Poklad::narok});
    m_last.set(Poklad::pv, codeOf(pv));
    m_last.set(Poklad::uct, m_choice.cPokladna);
    m_last.set(Poklad::mena, m_choice.cMena);
    m_last.set(Poklad::kurz, m_choice.nKurz);
    return true;
}

// Keeps the last kind while the editor's filter still admits it; otherwise takes the first by code
// and remembers it for the next document.
QString NewCashDocuments::usableKind()
{
    const Query usable = Query(m_editor.kinds().filter).orderBy(Cisdokl::druh);
    const QString last = m_last[Poklad::druh];
    if (last.isEmpty() || !m_editor.db.exists(usable.where(Cisdokl::druh == last)))
        m_last.set(Poklad::druh, m_editor.db.value(Cisdokl::druh, usable).text());
    return m_last[Poklad::druh];
}

void NewCashDocuments::fillDefaults()
{
    Company& company = m_editor.company;
    Record& header = m_editor.header;
    const bool isPayer = company[lVrkPlatceDph];
    const bool isExpenditure = directionOf(m_last.values()) == MoneyDirection::Out;
    const Date today = m_editor.workingDate();

    header.copy(m_last.values(), {Poklad::pv, Poklad::uct, Poklad::mena, Poklad::kurz});
    // A receipt starts without a deduction date.
    header.set(Poklad::zaplaceno, today).set(Poklad::uskut, today).set(Poklad::uplat, isExpenditure ? today : Date());
    header.set(Poklad::pobocka, company[nVrkPobocka]).set(Poklad::eet, false);
    header.set(Poklad::druh, usableKind());

    // The type is empty where none was remembered or ask has just forgotten it. The default is
    // stored in m_last too, so later documents start from it.
    if (m_last[Poklad::ex].isEmpty())
        m_last.set(Poklad::ex, (isPayer ? VatDocumentType::domestic() : VatDocumentType::nonPayer()).code());
    const QString ex = m_last[Poklad::ex];
    header.set(Poklad::ex, ex);
    // Only a fallback: X for a receipt, 1 for the expenditure of a VAT payer and 0 for that of
    // others. A remembered right takes precedence.
    const QString right = isExpenditure ? (isPayer ? "1" : "0") : "X";
    header.set(Poklad::narok, m_last[Poklad::narok].isEmpty() ? right : m_last[Poklad::narok]);
    header.set(Poklad::kodpln, !isExpenditure && VatDocumentType::parse(ex).receiptTakesSupplyCode()
                                   ? m_last[Poklad::kodpln]
                                   : QString());

    // Runs after the remembered values are in place, so that the kind's defaults apply over them.
    // The supply code is checked again afterwards, since it has to suit the type that results.
    takeVatDefaultsOfKind(m_editor.document());
    m_editor.dropUntakenSupplyCode();
    if (const auto cashRegister = company.db.first(Pokladny::uct == m_last[Poklad::uct]))
        header.set(Poklad::stred, (*cashRegister)[Pokladny::stred]);
    // In a foreign currency the user starts at the rate, otherwise at Poklad::variabil.
    // fillSimplified comes later and may move the focus to the kind.
    m_editor.focus(isHomeCurrency(company, m_last[Poklad::mena]) ? AnyColumn(Poklad::variabil)
                                                                 : AnyColumn(Poklad::kurz));
    if (isSimplified(m_choice.nTypFa))
        fillSimplified();
}

/// A simplified document needs a kind of a simplified tax document, and takes its amounts from the dialog.
void NewCashDocuments::fillSimplified()
{
    Record& header = m_editor.header;
    const QString ex = header[Poklad::ex];
    // A type that begins with D or M is already one of a simplified document, so the kind and the
    // type stay. For any other the best kind is looked for.
    if (!ex.startsWith('D') && !ex.startsWith('M')) {
        const Query usable = Query(m_editor.kinds().filter).orderBy(Cisdokl::druh);
        const Filter simplified = matches(Cisdokl::ex2, "D*") || matches(Cisdokl::ex2, "M*");
        // A kind with a fitting type wins over one without a type, whatever their codes: if kind 1
        // has no type and kind 2 has one starting with D, kind 2 is taken. The kind without a type
        // is the second choice, and it leaves the header's type as it was.
        auto kind = m_editor.db.first(usable.where(simplified));
        if (!kind)
            kind = m_editor.db.first(usable.where(Cisdokl::ex2 == QString()));
        if (kind) {
            m_last.set(Poklad::druh, (*kind)[Cisdokl::druh]);
            header.set(Poklad::druh, m_last[Poklad::druh]);
            const QString kindType = (*kind)[Cisdokl::ex2];
            header.set(Poklad::ex, kindType.isEmpty() ? ex : kindType);
        } else {
            // No kind fits, so both are emptied rather than left at values of an ordinary
            // document, and the focus goes to the kind for the user to choose.
            header.clear({Poklad::druh, Poklad::ex});
        }
        m_editor.focus(Poklad::druh);
    }
    // The dialog has no field for exempt amounts, so that slot is not filled.
    SlotAmounts gross;
    gross[Slot::Basic] = m_choice.nCastka22;
    gross[Slot::Reduced] = m_choice.nCastka5;
    gross[Slot::SecondReduced] = m_choice.nCastka3;
    gross[Slot::Zero] = m_choice.nCastka0;
    zjednoduseny_doklad(m_editor.document(), gross);
    // Set last, so that it holds whatever the steps before have put there; X is the only right
    // that the header page offers for a receipt.
    if (m_choice.nTypFa == TypPok::ZjednodusenyPrijem)
        header.set(Poklad::narok, "X");
}

} // namespace kolt
