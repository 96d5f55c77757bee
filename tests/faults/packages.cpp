/*
 * Computes the number, symbol and subject of each copied document from its round and its member
 * position, and reads a number and subject back into that place. No counter is stored: number()
 * and subject() compose, while placeOf() parses and then composes again to check. Packages hold
 * one, two, then three copies each, so before() runs 0, 1, 3, 6, 9.
 */
#include "packages.h"

#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

CopySeries::CopySeries(const Table& table, unsigned seed)
    : m_table(&table), m_seed(seed), m_mark(QString("%1").arg(seed % 10'000, 4, 10, QChar('0')))
{
    // Seed 123 gives the mark 0123 and the letters ABCD.
    for (const QChar digit : m_mark)
        m_letters += QChar(static_cast<char16_t>(u'A' + digit.digitValue()));
}

int CopySeries::before(int round)
{
    int copies = 0;
    for (int earlier = 1; earlier < round; ++earlier)
        copies += size(earlier);
    return copies;
}

PackagePlace CopySeries::addedAt(int number)
{
    int round = 1;
    // Number 5 lies beyond before(3) = 3 but not before(4) = 6, so it belongs to round 3 and
    // copies original 1 + 5 - 3 - 1 = 2.
    while (before(round + 1) < number)
        ++round;
    return {round, firstRound(round) + number - before(round) - 1};
}

bool CopySeries::endsAPackage(int copies)
{
    int round = 1;
    while (before(round) < copies)
        ++round;
    return before(round) == copies;
}

const std::vector<const Table*>& CopySeries::tables()
{
    // The order is part of the numbers: a table's position gives its prefix letter and the last
    // digit of its symbols.
    static const std::vector<const Table*> travelling{&Poh1::table(), &Poh3::table(), &Poh2::table(),
                                                      &Zav2::table(), &Zav3::table(), &Uct2::table()};
    return travelling;
}

QString CopySeries::tablePrefix(const Table& table)
{
    const auto place = std::ranges::find(tables(), &table) - tables().begin();
    return QString("T") + QChar(static_cast<char16_t>(u'A' + place));
}

bool CopySeries::replaces() const
{
    return *m_table == Poh2::table() || *m_table == Zav3::table();
}

QString CopySeries::number(int round, int member) const
{
    // Member 1 of round 4 is place 2 in a replacing series, the round it copies, but place 7 in
    // the others, after six earlier copies.
    const int place = replaces() ? firstRound(round) + member - 1 : before(round) + member;
    return prefix() + QString("%1").arg(place, 4, 10, QChar('0'));
}

QString CopySeries::symbol(int round, int member) const
{
    const auto table = std::ranges::find(tables(), m_table) - tables().begin();
    return QString("4%1%2%3").arg(m_mark, number(round, member).right(4)).arg(table);
}

QString CopySeries::subject(int round, int member) const
{
    const QString original = subjectOf(firstRound(round) + member - 1);
    return replaces() ? original + "/" + QString::number(round) : original;
}

std::optional<PackagePlace> CopySeries::placeOf(const QString& number, const QString& subject) const
{
    const std::optional<int> place = placeInSeries(number);
    if (!place)
        return std::nullopt;
    // A subject without a round part yields round 0, whose size is 0, so the check below rejects
    // it.
    const PackagePlace told = replaces() ? PackagePlace{subject.section('/', 2, 2).toInt(), *place} : addedAt(*place);
    const int member = told.original - firstRound(told.round) + 1;
    if (member < 1 || member > size(told.round) || this->number(told.round, member) != number ||
        this->subject(told.round, member) != subject)
        return std::nullopt;
    return told;
}

Ids CopySeries::originals(Database& db, int round) const
{
    const Column<QString> subject = *m_table == Uct2::table() ? Uct2::obsah : field::predmet;
    Ids ids;
    // Where copies are not replaced they carry their original's subject, so the prefix filter
    // keeps them out. A round without a match is skipped.
    for (int each = firstRound(round); each <= round; ++each)
        if (const std::optional<Record> first =
                db.first(Query(*m_table)
                             .where(subject == subjectOf(each) && !startsWith(field::doklad, prefix()))
                             .orderBy(idColumn)))
            ids.push_back(first->id());
    return ids;
}

QString CopySeries::subjectOf(int round) const
{
    // The typed journal documents of the process are those of its journal package.
    const QString subject = QString("%1/%2").arg(m_seed).arg(round);
    return *m_table == Uct2::table() ? subject + "/typed" : subject;
}

std::optional<int> CopySeries::placeInSeries(const QString& number) const
{
    if (!number.startsWith(prefix()))
        return std::nullopt;
    bool isNumber = false;
    const int place = number.mid(prefix().size()).toInt(&isNumber);
    return isNumber && place > 0 ? std::optional(place) : std::nullopt;
}

} // namespace kolt
