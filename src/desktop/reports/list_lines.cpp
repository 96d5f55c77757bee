/*
 * Walks the sorted records once and turns them into headings, openings, entries, rows, subtotals
 * and a total. A stack of levels holds the running sums: level 0 is the whole list, and each open
 * group adds one above it. An entry is added to every open level, so closing a group only has to
 * read that group's sums. The report must be completed beforehand, since captions and scales are
 * used without a check.
 */
#include "reports/list_lines.h"

#include "reports/paper/grid.h"

namespace kolt {

namespace {

bool hasTotal(const ReportColumn& column)
{
    // A balance column counts even when it is not marked as summed, because its balance is read
    // from these sums.
    return column.isSummed || column.opening;
}

/// The totals of some columns over one group or over the whole list.
class Sums {
public:
    explicit Sums(const ReportColumns& columns) : m_columns(&columns), m_sums(columns.size()) {}

    void add(const Values& values)
    {
        // Texts are skipped because an opening line carries an empty text in columns without an
        // opening.
        for (size_t i = 0; i < m_sums.size(); ++i)
            if (hasTotal((*m_columns)[i]) && values[i].type() != Type::Text)
                m_sums[i] += values[i].number();
    }

    Decimal& operator[](size_t column) { return m_sums[column]; }

    /// Nothing where no column has a total.
    Values values() const
    {
        Values values;
        if (std::ranges::any_of(*m_columns, hasTotal))
            for (size_t i = 0; i < m_sums.size(); ++i)
                values.push_back(hasTotal((*m_columns)[i]) ? Value(m_sums[i]) : Value(""));
        return values;
    }

private:
    // Not owned: the columns must stay in place as long as the sums are used.
    const ReportColumns* m_columns;
    std::vector<Decimal> m_sums;
};

/// Totals must agree with the numbers printed above them, so each is rounded to its column before it is added.
void roundToColumns(Values& values, const ReportColumns& columns)
{
    // At scale 2, two entries of 1.004 print as 1.00 and add up to 2.00, where the unrounded sum
    // would print as 2.01.
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].type() == Type::Number)
            values[i] = values[i].number().rounded(columns[i].shape->scale);
}

class ListWalk {
public:
    ListWalk(Database& db, const ListReport& report, const std::function<void(const ListLine&)>& visit)
        : m_db(db), m_report(report), m_visit(visit), m_rowColumns(report.rows ? report.rows->columns : ReportColumns())
    {}

    void run()
    {
        ReportColumns keys;
        for (const ReportGroup& group : m_report.groups)
            keys.push_back(group.key);
        // The keys are read in front of the list's own columns and cut off again once the groups
        // are settled.
        ReportColumns read = keys;
        read.insert(read.end(), m_report.columns.begin(), m_report.columns.end());

        m_levels.push_back(newLevel({}, {}));
        openBalances(false, {});
        // Sorting by the keys brings equal ones together; otherwise a group would open again each
        // time its key came back.
        m_report.source.sortedBy(keys).forEach(m_db, read, [&](const Record* record, Values values) {
            enterGroups(values);
            values.erase(values.begin(), values.begin() + keys.size());
            giveEntry(std::move(values));
            if (m_report.rows && record)
                giveRows(*record);
        });
        leaveGroups(0);
        giveTotal(ListLine::Total, m_report.totalCaption);
    }

private:
    /// The whole list, or an open group.
    struct Level {
        Value key;
        QString heading;
        Sums sums;
        Sums rowSums;
    };

    Level newLevel(Value key, QString heading) const
    {
        return {std::move(key), std::move(heading), Sums(m_report.columns), Sums(m_rowColumns)};
    }

    size_t openGroups() const { return m_levels.size() - 1; }

    void enterGroups(const Values& keys)
    {
        // Keys are compared from the outermost, and the first difference closes that group and
        // those inside it. From 2026, January to 2026, February the outer group stays; from 2026,
        // January to 2027, January neither does.
        size_t same = 0;
        while (same < openGroups() && m_levels[same + 1].key == keys[same])
            ++same;
        leaveGroups(same);
        for (size_t depth = same; depth < m_report.groups.size(); ++depth) {
            const ReportGroup& group = m_report.groups[depth];
            const Value& key = keys[depth];
            const QString heading = group.heading ? group.heading(key)
                                                  : (*group.key.caption + ' ' + paper::shown(key, group.key)).trimmed();
            m_levels.push_back(newLevel(key, heading));
            m_visit({.kind = ListLine::Heading, .label = heading, .onNewPage = group.onNewPage});
            // This comes after the new level is pushed, so that the group's own sums include its
            // opening.
            if (depth == 0)
                openBalances(true, key);
        }
    }

    void leaveGroups(size_t kept)
    {
        while (openGroups() > kept) {
            giveTotal(ListLine::Subtotal, m_levels.back().heading + ' ' + m_report.totalCaption.toLower());
            m_levels.pop_back();
        }
    }

    void openBalances(bool ofGroup, const Value& key)
    {
        Values openings(m_report.columns.size(), Value(""));
        bool any = false;
        for (size_t i = 0; i < openings.size(); ++i) {
            const ReportColumn& column = m_report.columns[i];
            if (column.opening && column.restartsWithGroup == ofGroup) {
                openings[i] = column.opening(key);
                any = true;
            }
        }
        if (!any)
            return;
        // The whole list is among these levels, so its final balance includes the openings of all
        // outermost groups.
        for (Level& level : m_levels)
            level.sums.add(openings);
        m_visit({.kind = ListLine::Opening, .values = openings, .label = "Počáteční stav"});
    }

    /// A balance is the sum of its opening and of the changes at the level where it starts.
    void showBalances(Values& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            if (const ReportColumn& column = m_report.columns[i]; column.opening)
                values[i] = m_levels[column.restartsWithGroup && openGroups() > 0 ? 1 : 0].sums[i];
    }

    void giveEntry(Values values)
    {
        roundToColumns(values, m_report.columns);
        // The sums take the change before the balance overwrites it; the other way round they
        // would add up balances.
        for (Level& level : m_levels)
            level.sums.add(values);
        showBalances(values);
        m_visit({.kind = ListLine::Entry, .values = std::move(values)});
    }

    void giveRows(const Record& header)
    {
        m_report.rows->of(header).forEach(m_db, m_rowColumns, [&](const Record*, Values values) {
            roundToColumns(values, m_rowColumns);
            for (Level& level : m_levels)
                level.rowSums.add(values);
            m_visit({.kind = ListLine::Row, .values = std::move(values)});
        });
    }

    void giveTotal(ListLine::Kind kind, const QString& label)
    {
        ListLine line{kind, m_levels.back().sums.values(), m_levels.back().rowSums.values(), label};
        showBalances(line.values);
        // A list that adds up nothing gets no total lines at all.
        if (!line.values.empty() || !line.rowSums.empty())
            m_visit(line);
    }

    Database& m_db;
    const ListReport& m_report;
    const std::function<void(const ListLine&)>& m_visit;
    // Empty when the list has no rows, which keeps rowSums empty in the totals.
    const ReportColumns m_rowColumns;
    std::vector<Level> m_levels;
};

} // namespace

ListReport completed(ListReport report)
{
    report.columns = report.source.completed(report.columns);
    for (ReportGroup& group : report.groups)
        group.key = report.source.completed({group.key}).front();
    if (report.rows)
        report.rows->columns = ReportSource(report.rows->query).completed(report.rows->columns);
    return report;
}

void forEachLine(Database& db, const ListReport& report, const std::function<void(const ListLine&)>& visit)
{
    ListWalk(db, report, visit).run();
}

} // namespace kolt
