#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "payables/recurring/editor.h"
#include "schema/other_debts.h"

namespace kolt {

namespace {

const QString generatingTitle = "Generování splátkového kalendáře";
const QString correctingTitle = "Oprava splátkového kalendáře";

/// What the generator asks: new rows, or new amounts of the rows from a day on.
enum class Generating { NewRows = 1, CorrectFrom = 2 };

/// What the user chose in the dialog, and what the card tells.
struct CalendarChoice {
    Date first;
    QString period;
    int total = 0;
    int existing = 0;
    Generating option = Generating::NewRows;
    int count = 0;
    Date correctFrom;
};

/// The generator's dialog; false when the user cancelled.
bool Dlg_Poh4(Aplikace& oApp, CalendarChoice& choice)
{
    Dialog dialog(oApp, generatingTitle);
    const Options options{{Generating::NewRows, "generovat nové splátky"},
                          {Generating::CorrectFrom, "opravit částky splátek od data"}};
    const bool complete = choice.total <= choice.existing;
    dialog.onOk = [&choice] {
        if (choice.option == Generating::CorrectFrom && choice.correctFrom.isEmpty())
            throw Refusal("Zadejte datum, od kterého se splátky opraví.", correctingTitle);
        if (choice.option == Generating::NewRows && choice.count < 0)
            throw Refusal("Počet splátek nemůže být záporný.", generatingTitle);
        return true;
    };
    // clang-format off
    return dialog.run(Stack{
        Form{
            field("1.splátka", choice.first, types::Day).readOnly(),
            field("Perioda", choice.period, types::Code(10)).readOnly(),
            field("Celkem splátek", choice.total, types::Integer(3)).readOnly(),
            field("Již v kalendáři", choice.existing, types::Integer(3)).readOnly(),
        },
        label(complete ? "Kalendář již obsahuje celkový počet splátek." : QString(), TextStyle::Warning),
        field("", choice.option, types::Choice<Generating>).options(options).radio(),
        Form{
            field("Počet nových splátek", choice.count, types::Integer(3))
                .enabledIf([&choice] { return choice.option == Generating::NewRows; }),
            field("Opravit od data", choice.correctFrom, types::Day)
                .enabledIf([&choice] { return choice.option == Generating::CorrectFrom; }),
        },
    });
    // clang-format on
}

/// The window that tells what the generator is doing, for as long as it does it.
std::unique_ptr<frmteplo> telling(Aplikace& oApp, const QString& title, const QString& text)
{
    auto window = std::make_unique<frmteplo>(oApp, title);
    window->ZapisAkci(text);
    return window;
}

} // namespace

void RecurringEditor::generate()
{
    const QString title = recurringTitle;
    const Date first = header[Poh4::prvsplatka];
    const QString period = header[Poh4::perioda];
    const int total = header[Poh4::pocsplatek];
    bool complete = true;
    {
        const auto checking = telling(oApp, generatingTitle, "Kontroluji správnost podkladových údajů. Čekejte...");
        const auto warnIf = [&](bool missing, const QString& text) {
            if (missing)
                oMsg.Vystraha(text, title), complete = false;
        };
        warnIf(first.isEmpty(), "Datum první splátky musí být vyplněn!");
        warnIf(period.trimmed().isEmpty(), "Není uvedena perioda!");
        warnIf(total == 0, "Není uveden celkový počet splátek!");
    }
    if (!complete)
        return;
    if (monthsOfPeriod(period) == 0)
        return oMsg.Vystraha("Perioda musí být měsíc, kvartál, půlrok nebo rok.", title);

    const int existing = calendar.size();
    CalendarChoice choice{.first = first,
                          .period = period,
                          .total = total,
                          .existing = existing,
                          .count = std::max(total - existing, 0),
                          .correctFrom = workingDate()};
    if (!Dlg_Poh4(oApp, choice))
        return;

    if (choice.option == Generating::NewRows) {
        {
            const auto generating = telling(oApp, generatingTitle, "Generuji splátkový kalendář. Čekejte...");
            // Each row counts from the first instalment, so that a calendar from the 31st keeps the ends of months.
            Records planned = plannedInstalments(header, side.calendar, existing, choice.count);
            if (!planned.empty()) {
                // The ids come in one block: a long calendar is not a write for each of its instalments.
                Id id = db.reserveIds(side.calendar, int(planned.size()));
                for (Record& row : planned)
                    calendar.append(std::move(row.set(idColumn, id++)));
            }
        }
        oMsg.Info("Splátkový kalendář na zadaný počet splátek byl vygenerován.", generatingTitle);
    } else {
        {
            const auto correcting = telling(oApp, correctingTitle, "Opravuji splátkový kalendář. Čekejte...");
            correctInstalmentsFrom(header, calendar.records, choice.correctFrom);
        }
        oMsg.Info("Splátkový kalendář byl opraven.", correctingTitle);
    }
}

} // namespace kolt
