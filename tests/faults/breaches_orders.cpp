// What the books must show after payment orders sent to the bank, calendars renewed and records of the generic road
// saved and deleted.

#include "bookkeeping.h"

#include "books/debt/instalments.h"
#include "platform/files.h"
#include "roads.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"

#include <QDir>

namespace kolt {

namespace {

/// The variable symbols of the orders of each file of orders in the folder, by the file's name. A file of the
/// domestic format has a line for each order, whose third word is the symbol, beside the lines of the file's header
/// and of its groups.
std::map<QString, QStringList> handedSymbols(const QString& folder)
{
    std::map<QString, QStringList> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"prikaz_*.kpc"}, QDir::Files)) {
        QStringList& symbols = files[name];
        for (const QByteArray& line : readFile(dir.filePath(name)).split('\n')) {
            const QStringList words = QString::fromLatin1(line).trimmed().split(' ');
            if (words.size() < 3 || words[0].startsWith("UHL1") || QStringList{"1", "2", "3", "5"}.contains(words[0]))
                continue;
            symbols << QString::number(words[2].toLongLong());
        }
    }
    return files;
}

QString symbolOf(const Record& order)
{
    return QString::number(order[Banprik::var_sym].trimmed().toLongLong());
}

/// How many processes were killed on the road while it was saving.
int killedOn(const std::vector<const Bookkeeping*>& processes, const QString& road)
{
    return int(std::ranges::count_if(
        processes, [&](const Bookkeeping* process) { return process->saving && process->road == road; }));
}

} // namespace

QStringList halfSentOrders(Company& company, const std::vector<const Bookkeeping*>& processes)
{
    Database& db = company.db;
    std::map<QString, QStringList> filesOf; // symbol: the files that hand its order to the bank, in their order
    for (const auto& [name, symbols] : handedSymbols(homeBankingFolder(company.sys_datapath1)))
        for (const QString& symbol : QSet<QString>(symbols.begin(), symbols.end()))
            filesOf[symbol] << name;
    QStringList breaches;
    std::set<QString> handedAgain; // files whose orders a later file hands over again
    for (const Record& order : db.select(Banprik::table())) {
        QStringList& files = filesOf[symbolOf(order)];
        // The orders that the hand-off sends carry its note; others are dated paid on other roads.
        if (order[Banprik::zaplaceno] != Date() && order[Banprik::poznamka].startsWith("Platba ") && files.isEmpty())
            breaches << QString("order %1 is dated paid, and no file hands it to the bank").arg(symbolOf(order));
        files.sort();
        for (qsizetype i = 0; i + 1 < files.size(); ++i)
            handedAgain.insert(files[i]);
    }
    // A process killed between its file and the dates of its orders leaves them to be sent again.
    if (std::ssize(handedAgain) > killedOn(processes, "sentOrders"))
        breaches << QString("the orders of %1 are handed to the bank again")
                        .arg(QStringList(handedAgain.begin(), handedAgain.end()).join(", "));
    // Each payable is ordered once.
    std::map<QString, int> ordersOf;
    for (const Record& order : db.select(Banprik::table()))
        ++ordersOf[order[Banprik::doklad].trimmed() + '/' + symbolOf(order)];
    for (const Record& payable : db.select(Zav2::table())) {
        const int orders = ordersOf[payable[Zav2::doklad].trimmed() + '/' +
                                    QString::number(payable[Zav2::variabil].trimmed().toLongLong())];
        if (orders > 1)
            breaches << QString("payable %1 is ordered %2 times").arg(payable[Zav2::doklad]).arg(orders);
    }
    return breaches;
}

QStringList brokenCalendars(Database& db)
{
    QStringList breaches;
    for (const Record& card : db.select(Query(Zav4::table()).where(startsWith(Zav4::evidcis, "R")))) {
        const Records calendar = db.rowsOf(Zav4k::table(), card.id());
        std::set<Date> days;
        for (const Record& row : calendar)
            days.insert(row[Zav4k::datum]);
        std::set<Date> planned;
        for (const Record& row : plannedInstalments(card, Zav4k::table(), 0, int(calendar.size())))
            planned.insert(row[Zav4k::datum]);
        const bool ofTheCard = std::ranges::all_of(
            calendar, [&](const Record& row) { return row[Zav4k::splatka] == card[Zav4::splatka]; });
        if ((calendar.size() != 3 && calendar.size() != 6) || days != planned || !ofTheCard)
            breaches << QString("the calendar of the recurring payable %1 is not whole").arg(card[Zav4::evidcis]);
        // One instalment that enters VAT for the half calendar, two for the whole, each of its own day in it.
        std::set<Date> moved;
        for (const Record& instalment : db.rowsOf(Zav4s::table(), card.id()))
            if (!moved.insert(instalment[Zav4s::datum]).second || !days.contains(instalment[Zav4s::datum]))
                breaches << QString("an instalment of the recurring payable %1 is there twice or off its calendar")
                                .arg(card[Zav4::evidcis]);
        if (moved.size() != calendar.size() / 3)
            breaches << QString("the recurring payable %1 has %2 instalments of %3 in its calendar")
                            .arg(card[Zav4::evidcis])
                            .arg(moved.size())
                            .arg(calendar.size());
    }
    return breaches;
}

QStringList brokenGenericRecords(Database& db)
{
    QStringList breaches;
    std::map<QString, int> cards;
    for (const Record& card : db.select(Cisico::table()))
        ++cards[card[Cisico::ico]];
    std::map<QString, int> labels;
    for (const Record& label : db.select(Cisstit::table()))
        ++labels[label[Cisstit::nazev]];
    for (const auto& [ico, count] : cards)
        if (count > 1)
            breaches << QString("%1 partners' cards share the IČO %2").arg(count).arg(ico);
    for (const auto& [name, count] : labels)
        if (count > 1)
            breaches << QString("%1 labels share the name %2").arg(count).arg(name);

    // A card as it was added, in Praha with Novák and Svoboda, or as it was changed, in Brno with Novák and Dvořák;
    // with its account either way.
    const Filter ofTheRoads = Cisico::nazev == QString("Společný partner") || contains(Cisico::nazev, "/partner");
    for (const Record& card : db.select(Query(Cisico::table()).where(ofTheRoads))) {
        const QString place = card[Cisico::misto];
        QStringList contacts;
        for (const Record& contact : db.rowsOf(Cisicok::table(), card.id()))
            contacts << contact[Cisicok::kontakt] + (contact[Cisicok::misto] == place ? QString() : "?");
        contacts.sort();
        const QStringList whole =
            place == QString("Brno") ? QStringList{"Dvořák", "Novák"} : QStringList{"Novák", "Svoboda"};
        if (contacts != whole || db.rowsOf(Cisicobu::table(), card.id()).size() != 1)
            breaches << QString("the partner's card %1 is not whole").arg(card[Cisico::ico]);
    }
    for (const Table* rows : {&Cisicok::table(), &Cisicobu::table(), &Stitky::table()}) {
        const Ids cardIds = db.ids(Query(Cisico::table()));
        for (const Record& row : db.select(Query(*rows).where(!oneOfIds(rows->parentLink()->column, cardIds))))
            breaches << QString("%1 %2 has no partner's card").arg(rows->name()).arg(row.id());
    }
    return breaches;
}

} // namespace kolt
