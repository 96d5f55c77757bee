/*
 * Checks who may edit a debt document, by its age and the user's level, and which documents may be
 * deleted. The rules answer by throwing a Refusal, which refusalOf turns into a text so that
 * permission and refusal can be compared alike. No database is needed: the records are built in
 * memory and the working day is passed in.
 */
#include "books/debt/debt_rules.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "support/testing.h"

namespace kolt {
namespace {

// Fixed in mid-month, so that the day before still lies in the same month and the limits on day
// and month can be told apart.
const Date workingDay{2026, 12, 15};
const QString onlyToday = "Vaše přístupová práva povolují opravovat pouze dnešní zápisy.";
const QString onlyThisMonth = "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce.";

/// The refusal's text, empty when the rule lets it through.
template <class Rule>
QString refusalOf(Rule rule)
{
    // Only a Refusal becomes a text. Another exception passes through and fails the test instead
    // of looking like a refusal.
    try {
        rule();
        return {};
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
}

TEST(DebtRules, EditByAgeAndLevel)
{
    // Two kinds of record are needed because the rules read the date from different columns: datum
    // on an ordinary document, prvsplatka on an instalment card.
    const Record dated = Record(Zav2::table());
    const Record card = Record(Poh4::table());
    struct Case {
        EditRight right;
        Date date;
        int level;
        QString refusal;
    };
    // Under DayAndMonth, level 55 lifts the limit to today and level 60 the limit to this month.
    // Day knows only the step at 60, so 59 is still refused yesterday's document.
    const Date yesterday = workingDay - 1;
    // FirstInstalmentMonth lets a later month through, but an empty date counts as outside the
    // month and needs level 60. ExactLevels accepts 50, 55 and 60 and turns away the levels
    // between them, such as 52 or 57, whatever the date.
    const Date lastMonth{2026, 11, 30};
    // clang-format off
    const std::vector<Case> cases{
        {EditRight::DayAndMonth, workingDay, 10, {}},
        {EditRight::DayAndMonth, yesterday,  54, onlyToday},
        {EditRight::DayAndMonth, yesterday,  55, {}},
        {EditRight::DayAndMonth, lastMonth,  55, onlyThisMonth},
        {EditRight::DayAndMonth, lastMonth,  60, {}},
        {EditRight::Day,         yesterday,  59, onlyToday},
        {EditRight::Day,         lastMonth,  60, {}},
        {EditRight::Day,         workingDay, 10, {}},
        {EditRight::FirstInstalmentMonth, Date{2026, 12, 1}, 10, {}},
        {EditRight::FirstInstalmentMonth, Date{2027, 3, 1},  10, {}},
        {EditRight::FirstInstalmentMonth, lastMonth,  59, onlyThisMonth},
        {EditRight::FirstInstalmentMonth, Date(),     59, onlyThisMonth},
        {EditRight::FirstInstalmentMonth, Date(),     60, {}},
        {EditRight::ExactLevels, workingDay, 50, {}},
        {EditRight::ExactLevels, yesterday,  50, onlyToday},
        {EditRight::ExactLevels, workingDay, 52, "Tento doklad nemáte právo měnit"},
        {EditRight::ExactLevels, Date{2027, 1, 4}, 40, "Tento doklad nemáte právo měnit"},
        {EditRight::ExactLevels, yesterday,  55, {}},
        {EditRight::ExactLevels, lastMonth,  55, onlyThisMonth},
        {EditRight::ExactLevels, lastMonth,  57, "Tento doklad nemáte právo měnit"},
        {EditRight::ExactLevels, lastMonth,  60, {}},
        {EditRight::Any,         lastMonth,  10, {}},
    };
    // clang-format on
    for (const Case& each : cases) {
        // A copy for each case, so that a date set for one does not remain for the next.
        Record document = each.right == EditRight::FirstInstalmentMonth ? card : dated;
        if (document.has(Zav2::datum))
            document.set(Zav2::datum, each.date);
        else
            document.set(Poh4::prvsplatka, each.date);
        EXPECT_EQ(refusalOf([&] { requireRightToEdit(each.right, document, each.level, workingDay); }), each.refusal)
            << static_cast<int>(each.right) << " " << each.date << " level " << each.level;
    }
}

TEST(DebtRules, DeleteOnlyWhatTheRegisterLets)
{
    const QString notCancelled = "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!";
    const QString notFinished = "Tyto platby dosud nebyly ukončeny. Kartu nelze zatím vymazat z evidence!";
    Record advance(Zav3::table());
    Record card(Zav4::table());
    // A new record has neither flag set, so both the advance and the card are refused until their
    // own flag is turned on.
    EXPECT_EQ(refusalOf([&] { requireRightToDelete(DeleteRight::Cancelled, advance, false); }), notCancelled);
    advance.set(Zav3::zrusena, true);
    EXPECT_EQ(refusalOf([&] { requireRightToDelete(DeleteRight::Cancelled, advance, false); }), "");
    EXPECT_EQ(refusalOf([&] { requireRightToDelete(DeleteRight::Finished, card, false); }), notFinished);
    card.set(Zav4::zaplaceno, true);
    EXPECT_EQ(refusalOf([&] { requireRightToDelete(DeleteRight::Finished, card, false); }), "");
    // The advance is turned back to not cancelled, which Cancelled refused above. Passing under
    // Any shows that the register's right decides, not the flag alone.
    EXPECT_EQ(refusalOf([&] { requireRightToDelete(DeleteRight::Any, advance.set(Zav3::zrusena, false), false); }), "");

    struct Offer {
        DeleteRight right;
        bool archive;
        bool offered;
    };
    // Offering deletion is a wider question than allowing it: Cancelled is offered outside the
    // archive even though a given document may still be refused. The archive opens Archived but
    // never opens Never.
    for (const auto& [right, archive, offered] : std::vector<Offer>{{DeleteRight::Archived, false, false},
                                                                    {DeleteRight::Archived, true, true},
                                                                    {DeleteRight::Never, true, false},
                                                                    {DeleteRight::Cancelled, false, true},
                                                                    {DeleteRight::Any, false, true}})
        EXPECT_EQ(offersDeletion(right, archive), offered) << static_cast<int>(right) << " archive " << archive;
}

} // namespace
} // namespace kolt
