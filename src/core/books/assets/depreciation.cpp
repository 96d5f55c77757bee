#include "books/assets/depreciation.h"

namespace kolt {

namespace {

using enum DepreciationMethod;

/// No asset is depreciated for longer; a group with zero rates would otherwise never end.
constexpr int longestPlan = 200;

bool byMonths(DepreciationMethod method)
{
    return method == Intangible || method == Extraordinary;
}

/// A group whose method is none of the computed ones, such as one moved in without a method, is not depreciated.
bool isComputed(DepreciationMethod method)
{
    return method == StraightLine || method == Accelerated || byMonths(method);
}

Decimal percentOf(const Decimal& amount, const Decimal& rate)
{
    return amount * rate / 100;
}

/// The year from which the improvement counts; one made in the first year belongs to the price.
int improvementYear(const DepreciationInput& input)
{
    if (input.improvement.isZero())
        return 0;
    return std::max(input.improvedOn.year(), input.inUseFrom.year());
}

/// Walks the years, keeping what is depreciated so far, and writes each year's line.
class Plan {
public:
    explicit Plan(const DepreciationInput& input) : m_input(input), m_basis(input.price), m_residual(input.price)
    {
        if (improvementYear(input) == input.inUseFrom.year())
            addImprovement(false);
    }

    bool isDone() const { return m_residual <= 0 || static_cast<int>(m_lines.size()) >= longestPlan; }
    int year() const { return m_input.inUseFrom.year() + static_cast<int>(m_lines.size()); }

    /// Whether the processed year is left out.
    bool isInterrupted() const { return m_input.interrupted && year() == m_input.processedYear; }

    void beginYear()
    {
        if (year() == improvementYear(m_input) && year() != m_input.inUseFrom.year())
            addImprovement(true);
    }

    /// The year depreciates this much, the last one what is left.
    void write(const Decimal& rate, Decimal amount, bool isLast)
    {
        amount = amount.roundedUp(0);
        if (isLast || amount > m_residual)
            amount = m_residual;
        m_residual -= amount;
        m_accumulated += amount;
        const Decimal shortened = m_input.limited ? (amount * m_input.ratio).roundedUp(0) : Decimal();
        m_lines.push_back({year(), rate, amount, shortened, m_accumulated, m_residual});
    }

    void skip() { m_lines.push_back({year(), {}, {}, {}, m_accumulated, m_residual}); }

    const DepreciationInput& input() const { return m_input; }
    const Decimal& basis() const { return m_basis; }
    const Decimal& residual() const { return m_residual; }
    /// Since the start, or since the improvement restarted the count.
    int yearsDepreciated() const { return m_years; }
    void countYear() { ++m_years; }
    bool isImproved() const { return m_improved; }
    std::vector<PlanYear> lines() && { return std::move(m_lines); }

private:
    void addImprovement(bool restartsCount)
    {
        m_basis += m_input.improvement;
        m_residual += m_input.improvement;
        if (restartsCount) {
            m_improved = true;
            m_years = 0;
        }
    }

    const DepreciationInput& m_input;
    Decimal m_basis;
    Decimal m_residual;
    Decimal m_accumulated;
    int m_years = 0;
    bool m_improved = false;
    std::vector<PlanYear> m_lines;
};

/// The first year by the first rate, further years by the further rate, after an improvement the increased price by
/// the increased rate.
void straightLine(Plan& plan)
{
    const DepreciationInput& input = plan.input();
    const Decimal rate = plan.isImproved()              ? input.improvedRate
                         : plan.yearsDepreciated() == 0 ? input.firstRate
                                                        : input.furtherRate;
    const bool isLast = !plan.isImproved() && plan.yearsDepreciated() + 1 >= input.period;
    plan.write(rate, percentOf(plan.basis(), rate), isLast);
}

/// The first year the price divided by the first coefficient, then twice the residual price divided by the further
/// coefficient less the years already depreciated; after an improvement by the coefficient of the increased price.
void accelerated(Plan& plan)
{
    const DepreciationInput& input = plan.input();
    const int years = plan.yearsDepreciated();
    if (years == 0 && !plan.isImproved()) {
        const Decimal increase = percentOf(plan.basis(), input.firstYearIncrease);
        plan.write(input.firstRate, plan.basis() / input.firstRate + increase, input.period <= 1);
        return;
    }
    const Decimal coefficient = (plan.isImproved() ? input.improvedRate : input.furtherRate) - years;
    if (coefficient <= 1) {
        plan.write(coefficient, plan.residual(), true);
        return;
    }
    plan.write(coefficient, plan.residual() * 2 / coefficient, false);
}

/// Evenly by the months from the month after putting into use: the intangible over the period, the extraordinary by
/// the first rate in its first twelve months and by the further rate in the next twelve.
class Months {
public:
    explicit Months(const DepreciationInput& input)
        : m_input(input), m_next(input.inUseFrom.firstOfMonth().addMonths(1))
    {}

    void depreciate(Plan& plan)
    {
        int count = 0;
        Decimal shares;
        while (m_next.year() == plan.year() && m_done < m_input.period) {
            shares += monthlyShare(m_done++);
            m_next = m_next.addMonths(1);
            ++count;
        }
        plan.write(count, plan.basis() * shares / sharesOfWhole(), m_done >= m_input.period);
    }

    /// An interrupted year moves the months that fall into it on by a year.
    void skip(int year)
    {
        while (m_next.year() == year)
            m_next = m_next.addMonths(1);
    }

private:
    // Whole numbers, divided only once for the year, so that twelve months make exactly a year's share.

    /// Of the month with this index: one for the intangible, the year's rate for the extraordinary.
    Decimal monthlyShare(int month) const
    {
        if (m_input.method == Intangible)
            return 1;
        return month < 12 ? m_input.firstRate : m_input.furtherRate;
    }

    /// What the shares of the whole price add up to.
    Decimal sharesOfWhole() const { return m_input.method == Intangible ? Decimal(m_input.period) : Decimal(1200); }

    const DepreciationInput& m_input;
    Date m_next;
    int m_done = 0;
};

} // namespace

QString whyNoPlan(const DepreciationInput& input)
{
    if (!isComputed(input.method))
        return "Odpisová skupina karty se daňově neodpisuje.";
    if (input.inUseFrom.isEmpty())
        return "Není vyplněno datum uvedení do provozu.";
    if (input.price <= 0)
        return "Není vyplněna pořizovací cena.";
    if (input.period <= 0)
        return "Odpisová skupina karty nemá vyplněnou dobu odpisování.";
    if (input.method == Accelerated && (input.firstRate <= 0 || input.furtherRate <= 0))
        return "Odpisová skupina karty nemá vyplněné koeficienty.";
    // Without its rates a straight line would leave the whole price to its last year.
    if (input.method == StraightLine && (input.firstRate <= 0 || (input.period > 1 && input.furtherRate <= 0)))
        return "Odpisová skupina karty nemá vyplněné sazby.";
    return {};
}

std::vector<PlanYear> depreciationPlan(const DepreciationInput& input)
{
    if (!whyNoPlan(input).isEmpty())
        return {};
    Plan plan(input);
    Months months(input);
    while (!plan.isDone()) {
        plan.beginYear();
        if (plan.isInterrupted()) {
            months.skip(plan.year());
            plan.skip();
            continue;
        }
        if (byMonths(input.method))
            months.depreciate(plan);
        else if (input.method == Accelerated)
            accelerated(plan);
        else
            straightLine(plan);
        plan.countYear();
    }
    return std::move(plan).lines();
}

} // namespace kolt
