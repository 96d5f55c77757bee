// The roads of payment orders sent to the bank, of a recurring card's calendar renewed, and of the records that the
// generic road writes: partners' cards and a code list.

#include "roads.h"

#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/debt/instalments.h"
#include "books/partners/partners.h"
#include "books/payments/home_banking.h"
#include "books/payments/payable_registers.h"
#include "books/payments/payment_orders.h"
#include "books/roads.h"
#include "company/keys/folders.h"
#include "platform/files.h"
#include "schema/bank.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"

namespace kolt {

namespace {

/// What the edit of a record says when another workstation holds it, as the register windows say it.
void lockForEdit(Locks& locks, const Table& table, Id id)
{
    if (!locks.tryRecord(table, id))
        throw Refusal("Tento záznam právě někdo mění.\nZkuste to znovu za chvíli.");
}

/// What the code list of labels says of a name that another label has.
const QString labelTaken = "Zápis se stejným údajem „Štítek“ již existuje!";

const Records none;

} // namespace

void OtherRoads::ordersAndRecords(int n, const Record& payable)
{
    sentOrders(payable);
    renewedInstalments(n);
    labels(n);
    partnerCards(n);
}

/// The round's payment order given a note to the payee in the register's window, then the orders of the process's
/// rounds handed to home banking as the register hands the orders that its list shows, dated paid as its user answers,
/// and deleted.
void OtherRoads::sentOrders(const Record& payable)
{
    Database& db = m_company.db;
    const std::optional<Record> written =
        db.first(Query(Banprik::table())
                     .where(Banprik::var_sym == payable[Zav2::variabil] && Banprik::doklad == payable[Zav2::doklad]));
    if (!written)
        return; // another workstation paid the payable before it was ordered
    m_ownOrders.push_back(written->id());
    held([&] {
        say("saving editedOrder");
        Locks locks(db);
        lockForEdit(locks, Banprik::table(), written->id());
        Record order = db.get(Banprik::table(), written->id());
        order.set(Banprik::poznamka, "Platba " + order[Banprik::var_sym]); // what halfSentOrders knows it by
        writePaymentOrder(m_company, order, SavedBy::run());
    });

    const QString folder = homeBankingFolder(m_company.sys_datapath1);
    makeFolder(folder);
    Ids sent;
    m_company.oFConfig.set(cVrkPrikazAdr, folder);
    held([&] {
        // A kill between the file and the dates leaves the file, whose orders this process does not send again.
        say("saving sentOrders");
        const SendChoice choice{.uct = (*written)[Banprik::muj_uct], .due = m_company.workingDate()};
        const std::optional<OwnAccount> account = ownAccountOf(m_company, choice.uct, true);
        const Filter listed = oneOfIds(idColumn, m_ownOrders);
        const Ids selected = db.ids(Query(Banprik::table()).where(sendSelection(choice, listed)).orderBy(idColumn));
        if (!account || selected.empty())
            return;
        Locks locks(db);
        lockOrders(locks, db, selected);
        checkPayees(m_company, selected, choice.due);
        const Ids orders = ordersToSend(m_company, selected, Exclusion::Nothing);
        if (orders.empty())
            return;
        HomeBankingBatch batch{
            .account = *account,
            .orders = db.select(Query(Banprik::table()).where(oneOfIds(idColumn, orders)).orderBy(idColumn)),
            .due = choice.due,
            .created = m_company.now()};
        if (const auto own = db.first(Banucty::uct == account->code))
            batch.clientNumber = (*own)[Banucty::idecislo_p];
        writeHomeBankingFile(m_company, m_company[cVrkPrikazAdr], batch);
        // Once paid, another workstation's deletion of the paid orders may take them.
        for (const Id order : orders)
            say(QString("deleting banprik %1").arg(order));
        // The user answers that they are paid.
        markOrdersPaid(m_company, orders, m_company.workingDate());
        sent = orders;
    });
    // And clears the list of them by the register's deletion of the paid orders that it shows.
    held([&] {
        say("saving sentOrders");
        Locks locks(db);
        const Ids paid =
            db.ids(Query(Banprik::table()).where(oneOfIds(idColumn, sent) && Banprik::zaplaceno != Date()));
        lockOrders(locks, db, paid);
        deletePaidOrders(m_company, locks, Banprik::table(), paid);
    });
}

/// A recurring payable whose calendar holds the first three of its six instalments, the first of them moved into those
/// that enter VAT, then renewed as its window's generator renews it: the three after them planned, the amounts from the
/// working day on corrected to the card's new instalment, the second moved too, and the card saved.
void OtherRoads::renewedInstalments(int n)
{
    Database& db = m_company.db;
    Record card(Zav4::table());
    card.set(idColumn, m_company.oUniq.Nove_ID(Zav4::table()));
    card.set(Zav4::evidcis, QString("R%1-%2").arg(m_mark).arg(n)).set(Zav4::druh, "OP").set(Zav4::ex, "D1");
    card.set(Zav4::nazev, subject(n, "renewed")).set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem");
    card.set(Zav4::prvsplatka, m_company.workingDate()).set(Zav4::perioda, "měsíc").set(Zav4::pocsplatek, 6);
    card.set(Zav4::ico, "25063677").set(Zav4::variabil, "4" + m_mark + QString::number(n));
    card.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210);
    sumCardInstalment(card);
    held([&] {
        say("saving renewedInstalments");
        Record saved = card;
        Records calendar = plannedInstalments(saved, Zav4k::table(), 0, 3);
        Records instalments = {instalmentOf(calendar.front(), Zav4s::table())};
        Records payments;
        DebtDocument document{m_company, *payableRegisterOf(Zav4::table()), saved, payments};
        document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
        writeDebtDocument(document, SavedBy::run());
        card = saved;
    });
    say(QString("document zav4 %1").arg(card.id()));

    held([&] {
        say("saving renewedInstalments");
        Locks locks(db);
        lockForEdit(locks, Zav4::table(), card.id());
        Record stored = db.get(Zav4::table(), card.id());
        Records calendar = db.rowsOf(Zav4k::table(), card.id());
        Records instalments = db.rowsOf(Zav4s::table(), card.id());
        Records planned = plannedInstalments(stored, Zav4k::table(), int(calendar.size()),
                                             stored[Zav4::pocsplatek] - calendar.size());
        Id id = db.reserveIds(Zav4k::table(), int(planned.size()));
        for (Record& row : planned)
            calendar.push_back(std::move(row.set(idColumn, id++)));
        stored.set(Zav4::splatka22, 1100).set(Zav4::dan22, 231);
        sumCardInstalment(stored);
        correctInstalmentsFrom(stored, calendar, m_company.workingDate());
        // The second instalment moved into those that enter VAT, as its page's transfer moves it.
        instalments.push_back(instalmentOf(calendar[1], Zav4s::table()).set(idColumn, db.nextId(Zav4s::table())));
        Records payments;
        DebtDocument document{m_company, *payableRegisterOf(Zav4::table()), stored, payments};
        document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
        writeDebtDocument(document, SavedBy::run());
    });
}

/// A label of the round, and one that every process of the company adds in its round n, of which the first saved
/// stays and the others are refused; then the round's label renamed, and on even rounds deleted.
void OtherRoads::labels(int n)
{
    Database& db = m_company.db;
    const auto add = [&](const QString& name) {
        std::optional<Id> added;
        held([&] {
            say("saving labels");
            Record label(Cisstit::table());
            label.set(idColumn, m_company.oUniq.Nove_ID(Cisstit::table())).set(Cisstit::nazev, name);
            Locks locks(db);
            try {
                claimUniqueKey(db, locks, label, Cisstit::nazev, labelTaken);
            } catch (const Refusal& refusal) {
                if (refusal.text() != labelTaken)
                    throw;
                return; // the user reads that it is there already
            }
            writeGenericRecord(db, Record(Cisstit::table()), label, {});
            added = label.id();
        });
        return added;
    };
    add(QString("Společný %1").arg(n));
    const std::optional<Id> own = add(QString("Š%1-%2").arg(m_mark).arg(n));
    if (!own)
        throw Error("Štítek tohoto kola se nepodařilo zapsat.");

    held([&] {
        say("saving labels");
        Locks locks(db);
        lockForEdit(locks, Cisstit::table(), *own);
        const Record stored = db.get(Cisstit::table(), *own);
        Record renamed = stored;
        renamed.set(Cisstit::nazev, QString("Š%1-%2 změněný").arg(m_mark).arg(n)).set(Cisstit::barvapoz, "#ffe0e0");
        claimUniqueKey(db, locks, renamed, Cisstit::nazev, labelTaken);
        writeGenericRecord(db, stored, renamed, {});
    });
    if (n % 2 == 0)
        held([&] {
            say("saving labels");
            Locks locks(db);
            lockForEdit(locks, Cisstit::table(), *own);
            deleteGenericRecord(db, Cisstit::table(), *own);
        });
}

/// A partner's card of the round with two contacts and a bank account, then changed in its address and one contact,
/// and on odd rounds deleted; and a card of an IČO that every process of the company adds in its round n, of which
/// the first saved stays and the others are refused.
void OtherRoads::partnerCards(int n)
{
    Database& db = m_company.db;
    const auto add = [&](const QString& ico, const QString& name) {
        std::optional<Id> added;
        held([&] {
            say("saving partnerCards");
            Record card(Cisico::table());
            card.set(idColumn, m_company.oUniq.Nove_ID(Cisico::table())).set(Cisico::ico, ico);
            card.set(Cisico::nazev, name).set(Cisico::typfy, "neurčen").set(Cisico::skupina, "OST");
            card.set(Cisico::censkup, "0").set(Cisico::misto, "Praha");
            Records contacts;
            for (const char* contact : {"Novák", "Svoboda"})
                contacts.push_back(Record(Cisicok::table())
                                       .set(Cisicok::id_hlava, card.id())
                                       .set(Cisicok::kontakt, contact)
                                       .set(Cisicok::misto, "Praha"));
            Records accounts{Record(Cisicobu::table())
                                 .set(Cisicobu::id_hlava, card.id())
                                 .set(Cisicobu::ucet, "19-2000145399/0800")
                                 .set(Cisicobu::hlavni, true)};
            Locks locks(db);
            try {
                claimUniqueKey(db, locks, card, Cisico::ico, icoTaken);
            } catch (const Refusal& refusal) {
                if (refusal.text() != icoTaken)
                    throw;
                return; // the user reads that the card is there already
            }
            writeGenericRecord(db, Record(Cisico::table()), card,
                               {{Cisicok::table(), none, contacts}, {Cisicobu::table(), none, accounts}});
            added = card.id();
        });
        return added;
    };
    add(QString("70%1").arg(n, 6, 10, QChar('0')), "Společný partner");
    const std::optional<Id> own = add(QString("8%1%2").arg(m_mark).arg(n, 4, 10, QChar('0')), subject(n, "partner"));
    if (!own)
        throw Error("Kartu organizace tohoto kola se nepodařilo zapsat.");

    // It moved to Brno, with its contacts: one of them moved too, the other left and a new one came.
    held([&] {
        say("saving partnerCards");
        Locks locks(db);
        lockForEdit(locks, Cisico::table(), *own);
        const Record stored = db.get(Cisico::table(), *own);
        const Records storedContacts = db.rowsOf(Cisicok::table(), *own);
        Record card = stored;
        card.set(Cisico::misto, "Brno");
        Records contacts;
        for (Record contact : storedContacts)
            if (contact[Cisicok::kontakt] == QString("Novák"))
                contacts.push_back(contact.set(Cisicok::misto, "Brno"));
        contacts.push_back(Record(Cisicok::table())
                               .set(Cisicok::id_hlava, *own)
                               .set(Cisicok::kontakt, "Dvořák")
                               .set(Cisicok::misto, "Brno"));
        writeGenericRecord(db, stored, card, {{Cisicok::table(), storedContacts, contacts}});
    });
    if (n % 2 == 1)
        held([&] {
            say("saving partnerCards");
            Locks locks(db);
            lockForEdit(locks, Cisico::table(), *own);
            deleteGenericRecord(db, Cisico::table(), *own);
        });
}

} // namespace kolt
