/*
 * Asks for the direction, currency and rate of a new foreign-currency cash document. The
 * constructor repairs the proposed currency and loads its rate, content() binds the fields to the
 * caller's choice, and ok() checks the answers. A change of direction or currency loads the rate
 * again.
 */
#include "app/dialogs/dialog.h"
#include "cash/foreign/editor.h"
#include "company/keys/currency.h"
#include "documents/header/currency_fields.h"
#include "schema/currencies.h"

namespace kolt {

namespace {

class NewDocumentDialog : public Dialog {
public:
    NewDocumentDialog(Aplikace& oApp, ForeignCashChoice& choice)
        : Dialog(oApp, "Nový valutový pokladní doklad"), m_company(oApp.company()), m_choice(choice)
    {
        // Without a foreign currency there is nothing to choose, so the refusal leaves the
        // constructor and the dialog never opens.
        if (!m_company.db.exists(foreignCurrencies()))
            throw Refusal("V Kurzovním lístku není žádná cizí měna.", foreignCashTitle);
        // The first document of the book proposes no currency; one that the rate list has lost, its first.
        if (!m_choice.cMena.isEmpty() && !m_company.db.exists(foreignCurrencies() && Kurzy::mena == m_choice.cMena))
            m_choice.cMena = m_company.db.value(Kurzy::mena, Query(foreignCurrencies()).orderBy(Kurzy::mena)).text();
        // Replaces the rate kept from the previous document, which may belong to another day.
        currencyChanged();
    }

    Item content()
    {
        const Options types{{TypPokz::Vydaj, "Výdajový doklad"}, {TypPokz::Prijem, "Příjmový doklad"}};
        // clang-format off
        return Stack{
            Group{"Typ dokladu", field("", m_choice.nTypFa, types::Choice<TypPokz>).options(types).radio()
                .onChange([this] { currencyChanged(); })},
            Form{
                field("&Měna", m_choice.cMena, types::Code(3))
                    .options(optionsFrom(Query(foreignCurrencies()).orderBy(Kurzy::mena), Kurzy::mena, Kurzy::nazev,
                                         false))
                    .onChange([this] { currencyChanged(); }),
                field("&Kurz", m_choice.nKurz, types::Rate),
            },
        };
        // clang-format on
    }

private:
    // Everything but the accounting currency. The proposal, the offered list and the final check
    // share this filter, so a currency typed by hand meets the same condition as a picked one.
    Filter foreignCurrencies() const { return Kurzy::mena != m_company[UcetniMena]; }

    /// The cash buying rate of a receipt, the selling one of an expenditure, on the working date.
    void currencyChanged()
    {
        // Must agree with frmPoklad_z::rateKind(), which picks the rate again when the payment
        // date changes.
        const RateKind kind = m_choice.nTypFa == TypPokz::Prijem ? RateKind::Nakup : RateKind::Prodej;
        m_choice.nKurz = AppKody::dejkurz(m_company, m_choice.cMena, workingDate(), kind);
    }

    bool ok() override
    {
        // The currency is checked first, as a rate means nothing without a valid one.
        if (!m_company.db.exists(foreignCurrencies() && Kurzy::mena == m_choice.cMena)) {
            focus("Měna");
            throw Refusal("Měna " + m_choice.cMena + " neexistuje v Kurzovním lístku.", foreignCashTitle);
        }
        // The listed rate is only a proposal that the user may overwrite, but zero or a negative
        // number is refused.
        if (m_choice.nKurz <= 0) {
            focus("Kurz");
            throw Refusal(missingRateWarning, foreignCashTitle);
        }
        return true;
    }

    Company& m_company;
    ForeignCashChoice& m_choice;
};

} // namespace

bool Dlg_Pokz(Aplikace& oApp, ForeignCashChoice& choice)
{
    NewDocumentDialog dialog(oApp, choice);
    return dialog.run(dialog.content());
}

} // namespace kolt
