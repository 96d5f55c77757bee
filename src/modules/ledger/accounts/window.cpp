#include "ledger/accounts/window.h"

#include "app/pickers/codes.h"
#include "books/ledger/turnovers.h"
#include "company/business_year.h"
#include "company/keys/periods.h"
#include "ui/list_view.h"
#include "ui/theme.h"

namespace kolt {

namespace {

using Amount = Column<Decimal>;

Field difference(const QString& caption, const Amount& debit, const Amount& credit)
{
    return shown(caption, types::Money, [=](const Record& account) { return account[debit] - account[credit]; });
}

/// A line of the card, which the builders below vary.
struct CardLine {
    CardLine(const QString& caption, const Amount& md, const Amount& d, const QString& about)
        : heading(label(caption)), debit(field(md).tooltip("MD - " + about).readOnly()),
          credit(field(d).tooltip("D - " + about).readOnly()),
          net(difference(caption, md, d).tooltip("Zůstatek - " + about))
    {}

    operator Items() const { return {heading, debit, credit, net, balance}; }

    Item heading;
    Field debit;
    Field credit;
    Field net;
    Item balance = gap();
};

Field balanceAfter(frmUct1& editor, int period, const QString& caption)
{
    return shownValue(caption, types::Money, [&editor, period] { return editor.balanceAfter(period); });
}

CardLine openingLine(frmUct1& editor)
{
    const auto alsoInto = [&editor](const Amount& previous, const Amount& typed) {
        return [&editor, previous, typed] { editor.header.set(previous, editor.header[typed]); };
    };
    CardLine line("Počáteční stav", Uct1::mdpoc, Uct1::dpoc, "počáteční stav.");
    line.debit.onChange(alsoInto(Uct1::mdmin, Uct1::mdpoc));
    line.credit.onChange(alsoInto(Uct1::dmin, Uct1::dpoc));
    line.debit.isReadOnly = line.credit.isReadOnly = !editor.opensByBalances;
    return line;
}

CardLine monthLine(frmUct1& editor, int month, const JournalPeriod& period)
{
    const QString name = period.name.toLower();
    CardLine line(period.code + "  " + period.name, debitTurnover(month), creditTurnover(month),
                  "obrat za " + name + ".");
    line.net.tooltip("Rozdíl - obratů za " + name + ".");
    line.balance =
        balanceAfter(editor, month, "Zůstatek " + period.code).tooltip("Průběžný zůstatek - za " + name + ".");
    return line;
}

CardLine totalLine(frmUct1& editor)
{
    CardLine line("Celkem 01-12 / Konečný stav", Uct1::mdkon, Uct1::dkon, "obrat celkem.");
    line.debit.bold();
    line.credit.bold();
    line.net.tooltip("Rozdíl obratů - celkem.").bold();
    line.balance = balanceAfter(editor, closingPeriod, "Konečný stav").tooltip("Zůstatek - konečný stav.").bold();
    return line;
}

CardLine previousPeriodLine()
{
    CardLine line("Minulé období", Uct1::mdmin, Uct1::dmin, "minulé období.");
    line.debit.isReadOnly = line.credit.isReadOnly = false;
    return line;
}

Item turnovers(frmUct1& editor)
{
    const auto heading = [](const char* text) { return label(QString(text), TextStyle::Heading); };
    std::vector<Items> lines{
        {gap(), heading("Má dáti"), heading("Dal"), heading("Rozdíl obratů"), heading("Průběžný zůstatek")},
        openingLine(editor),
        CardLine("Otevírací účetní zápisy", Uct1::mdote, Uct1::dote, "otevírací zápisy.")};
    const auto periods = journalPeriods(editor.company[nVrkObdobiPosun]);
    for (int month = openingPeriod + 1; month < closingPeriod; ++month)
        lines.push_back(monthLine(editor, month, periods[month]));
    lines.push_back(CardLine("Závěrkové operace", Uct1::mdzav, Uct1::dzav, "uzavírací zápisy."));
    lines.push_back(totalLine(editor));
    lines.push_back(previousPeriodLine());
    return Matrix(lines);
}

Item accountGroup(frmUct1& editor, const Field& name)
{
    const auto pickIfEmpty = [&editor] {
        if (editor.header[Uct1::ucet].isEmpty())
            if (const auto picked = pickRecord(editor.oApp, accounts(), {}))
                editor.header.copy(*picked, {Uct1::ucet});
        return !editor.header[Uct1::ucet].isEmpty();
    };
    // clang-format off
    return Group{"Účet", Form{
        lookup(field(Uct1::ucet), accounts()).onLeave(pickIfEmpty).tooltip("Číslo účtu.").enabledIf(&frmhlav::lpridanoh),
        lookup(field(Uct1::stred), centres()).tooltip("Středisko.").enabledIf(&frmhlav::lpridanoh),
        Field(name).tooltip("Název účtu (dle Účtové osnovy)."),
    }};
    // clang-format on
}

} // namespace

RegisterLayout accountsLayout(frmUct1& editor)
{
    const Field name =
        shown("Název účtu", types::Name(40), [&editor](const Record& account) { return editor.nameOf(account); });
    return {
        .columns = {field(Uct1::ucet), field(Uct1::stred), name, field(Uct1::zustatek),
                    sortedBy(editor.openingDebit, difference("Poč. stav", editor.openingDebit, editor.openingCredit)),
                    sortedBy(Uct1::mdmin, difference("Min. období", Uct1::mdmin, Uct1::dmin))},
        .pages = {{"&Karta účtu", Row{Stack{accountGroup(editor, name)}, turnovers(editor)}}},
        .buttons = {{.tooltip = "Přepočet obratu jednotlivých účtů",
                     .icon = "view-refresh",
                     .action = &frmUct1::recompute,
                     .enabled = &frmUct1::mayChangeFile},
                    {.tooltip = "Aktualizace počátečních stavů a minulého období",
                     .icon = "view-history",
                     .action = &frmUct1::takeOverLastYear,
                     .enabled = &frmUct1::mayChangeFile,
                     .visible = &frmUct1::mayTakeOverLastYear},
                    {.tooltip = "Synchronizace účtů a středisek",
                     .icon = "view-list-tree",
                     .action = &frmUct1::synchroniseWithCentres,
                     .enabled = &frmUct1::mayChangeFile}},
        .color = [](const Record& account) { return account[Uct1::zustatek] < 0 ? warningColor : QColor(); },
    };
}

} // namespace kolt
