/*
 * Asks the user for the settings of three operations on the accounts file: its generation, its
 * synchronisation with centres and the takeover of last year's amounts. Each dialog fills a local
 * settings structure through fields bound to it by reference, and returns that structure only when
 * the dialog was confirmed. What is offered depends on the company: on whether it has centres and
 * on how its ledger opens. Nothing is written here; the callers act on the returned settings.
 */
#include "ledger/accounts/dialogs.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/accounts.h"
#include "app/pickers/codes.h"
#include "company/keys/periods.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

/// Radio buttons for the values of an enumeration.
template <class Enum>
Field radioButtons(Enum& variable, const std::vector<std::pair<Enum, QString>>& choices)
{
    // The field works with integers, so the enumeration is cast on the way in and out. Both
    // functions hold a reference to the variable, which therefore has to outlive the dialog that
    // shows the field.
    Options options;
    for (const auto& [value, label] : choices)
        options.push_back({static_cast<int>(value), label});
    const auto get = [&variable] { return Value(static_cast<int>(variable)); };
    const auto set = [&variable](const Value& value) { variable = static_cast<Enum>(value.integer()); };
    return field("", types::Integer(1), get, set).options(options).radio();
}

/// A bound of a range need not be a code that exists, so the picker only helps.
Field bound(const QString& caption, QString& code, int width, const CodeSource& source)
{
    // The empty list given to resolve goes with a code that may match no record, such as an upper
    // bound of 999999.
    return lookup(field(caption, code, types::Code(width)), source).resolve({});
}

} // namespace

std::optional<GenerationMode> Dlg_Uct1(Aplikace& oApp)
{
    using enum GenerationMode;
    // Without centres there is nothing to choose, so the answer comes back at once and a caller
    // can't take it for a cancelled dialog.
    if (!oApp.company().db.exists(Cisstred::table()))
        return WithoutCentres;
    // The proposal for this company is the button selected at first; the buttons then write the
    // user's choice back into this variable.
    GenerationMode mode = proposedGenerationMode(oApp.company());
    const Field modes = radioButtons(mode, {{WithoutCentres, "všechny účty bez středisek"},
                                            {CostsAndRevenuesOnCentres, "účty tříd 5 a 6 po střediscích"},
                                            {AllOnCentres, "všechny účty po střediscích"}});
    Dialog dialog(oApp, "Vygenerování souboru účtů");
    dialog.size = {380, 0};
    return dialog.run(Group{"Založit", modes}) ? std::optional(mode) : std::nullopt;
}

std::optional<Synchronisation> Dlg_Uct1s(Aplikace& oApp)
{
    Synchronisation wanted;
    // Adding from the chart without centres is possible in every company. The two kinds that need
    // centres join the list only where the list of centres has a record, so a company without
    // centres sees a single button.
    std::vector<std::pair<Synchronisation::Kind, QString>> kinds{
        {Synchronisation::FromChart, "chybějící účty z osnovy, bez středisek"}};
    if (oApp.company().db.exists(Cisstred::table()))
        kinds.insert(kinds.end(), {{Synchronisation::FromChartOnCentres, "účty z osnovy na všechna střediska"},
                                   {Synchronisation::PresentOnCentres, "zavedené účty na střediska"}});
    // clang-format off
    const Stack content{
        Group{"Doplnit do souboru účtů", radioButtons(wanted.kind, kinds)},
        Group{"Účty", Stack{
            field("Všechny účty", wanted.allAccounts, types::Flag),
            Row{bound("Od účtu", wanted.cUctyOd, 6, accounts()), bound("Do účtu", wanted.cUctyDo, 6, accounts())}
                .enabledIf([&] { return !wanted.allAccounts; }),
        }},
        Group{"Střediska", Stack{
            field("Všechna střediska", wanted.allCentres, types::Flag),
            Row{bound("Od střediska", wanted.cStredOd, 5, centres()), bound("Do střediska", wanted.cStredDo, 5, centres())}
                .enabledIf([&] { return !wanted.allCentres; }),
        }}.enabledIf([&] { return wanted.kind == Synchronisation::PresentOnCentres; }),
    };
    // clang-format on
    return Dialog(oApp, "Synchronizace účtů a středisek").run(content) ? std::optional(wanted) : std::nullopt;
}

std::optional<OpeningUpdate> Dlg_Uct1p(Aplikace& oApp)
{
    using enum SavedState;
    // Opening balances can be updated only in a company whose ledger opens by balances. Elsewhere
    // the flag starts as false and its group is disabled, so the user can't turn it on and only
    // the previous period is left to update.
    const bool opensByBalances = oApp.company()[nVrkZpusobOte] == LedgerOpening::ByBalances;
    OpeningUpdate update{.lAktPoc = opensByBalances};
    // These two stay outside the result while the dialog runs, because the account counts only
    // together with its tick box.
    bool movesResult = false;
    QString resultAccount;
    // clang-format off
    const Stack content{
        Group{"Počáteční stavy", Stack{
            field("Aktualizovat počáteční stavy", update.lAktPoc, types::Flag),
            Stack{
                radioButtons(update.nCoKonPoc, {{Closing, "podle konečných stavů uloženého souboru"},
                                         {Opening, "podle počátečních stavů uloženého souboru"}}),
                field("Účty tříd 5 a 6 otevřít s nulou", update.costsAndRevenuesOpenAtZero, types::Flag),
                field("Načítání dat ze starších verzí (2008.2 a nižší)", update.lOld, types::Flag),
                Row{field("Převést výsledek hospodaření", movesResult, types::Flag),
                    lookup(field("na účet", resultAccount, types::Code(6)), keptAccounts())
                        .enabledIf([&] { return movesResult; })},
            }.enabledIf([&] { return update.lAktPoc; }),
        }}.enabledIf([=] { return opensByBalances; }),
        Group{"Minulé období", Stack{
            field("Aktualizovat minulé období", update.lAktMin, types::Flag),
            Stack{
                radioButtons(update.nCoKonMin, {{Closing, "převzít konečné stavy"},
                                         {Opening, "převzít počáteční stavy"},
                                         {PreviousPeriod, "převzít minulé období"}}),
                field("Jen u účtů tříd 5 a 6", update.previousOnlyOfCostsAndRevenues, types::Flag),
            }.enabledIf([&] { return update.lAktMin; }),
        }},
    };
    // clang-format on
    if (!Dialog(oApp, "Aktualizace počátečních stavů a minulého období").run(content))
        return std::nullopt;
    // An account that was picked before the box was cleared again is dropped here, and the result
    // keeps its initial resultAccount.
    if (movesResult)
        update.resultAccount = resultAccount;
    // Both updates may be switched off in a confirmed dialog, so the caller has to deal with a
    // result that asks for nothing.
    return update;
}

} // namespace kolt
