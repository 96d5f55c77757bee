/*
 * Sends the payment orders that the window shows to the bank, as printed forms or as a home
 * banking file, and deletes those already paid. Both ways of sending go through prepareSend, which
 * asks for the own account and the due date, locks the chosen orders, tests their payees and hands
 * back a Send with the orders that are left. The locks live inside that Send, so a caller has to
 * keep it until the payment dates are written. Dating the orders comes after the printing or the
 * writing of the file, and only on the user's word.
 */
#include "bank/orders/editor.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/print.h"
#include "books/payments/home_banking.h"
#include "books/payments/order_checks.h"
#include "books/payments/order_sending.h"
#include "company/company.h"
#include "company/keys/folders.h"
#include "company/keys/vat.h"
#include "schema/bank.h"
#include "schema/payment_orders.h"

#include <QDir>
#include <QFileInfo>

namespace kolt {

namespace {

const QString printTitle = "Tisk příkazu k úhradě";
const QString handOffTitle = "Vytvoření souboru příkazů pro homebanking";
// Asked after printing and after the hand-off alike; the date then written is the working date,
// not the due date.
const QString paymentDateQuestion = "Přejete si zapsat datum úhrady k jednotlivým platbám?";
// Used both to cut a send into forms and to pad the last of them, so the two steps agree on the
// length of a form.
constexpr int linesOfBatchForm = 15;

/// The send's dialog: the own account, the due date and which orders go.
bool Dlg_Prik(Aplikace& oApp, const QString& title, SendChoice& choice)
{
    Options accounts;
    for (const Record& account : oApp.company().db.select(Query(Banucty::table()).orderBy(Banucty::uct)))
        accounts.push_back({account[Banucty::uct], account[Banucty::uct] + "  " + account[Banucty::nazev]});
    // Where no own account has the usual code, the first one is offered rather than a code that none has.
    if (!accounts.empty() && std::ranges::find(accounts, Value(choice.uct), &Option::value) == accounts.end())
        choice.uct = accounts.front().value.toPlain();
    // The radio works on a number and the choice holds a flag, so the answer goes through a local
    // and is turned back below: 1 means the chosen account only, 2 means all accounts. The choice
    // is changed even when the dialog is cancelled, so a caller has to drop it then, as
    // prepareSend does.
    int which = choice.onlyThisAccount ? 1 : 2;
    bool ownDueDates = choice.ownDueDates;
    const Options whichOrders{{1, "příkazy k úhradě z vybraného účtu"}, {2, "příkazy ze všech účtů"}};
    // clang-format off
    const bool confirmed = Dialog(oApp, title).run(Stack{
        Form{
            field("Z účtu", choice.uct, types::Code(1)).options(accounts),
            field("Datum splatnosti", choice.due, types::Day),
        },
        field("", which, types::Integer(1)).options(whichOrders).radio(),
        field("Splatnost dle jednotlivých příkazů", ownDueDates, types::Flag),
    });
    // clang-format on
    choice.onlyThisAccount = which == 1;
    choice.ownDueDates = ownDueDates;
    return confirmed;
}

/// The answer to the problems that the test found; stopping is the answer that loses nothing.
Exclusion Dlg_Prik2(Aplikace& oApp, const PayeeCounts& counts)
{
    // The number answered is cast straight to Exclusion, so the option numbers must stay equal to
    // the values of that type. A cancelled dialog ignores the number and gives Stop.
    int option = static_cast<int>(Exclusion::Stop);
    const Options options{{1, "nepokračovat"},
                          {2, "vynechat všechny problémové platby"},
                          {3, "vynechat jen platby nespolehlivým plátcům"},
                          {4, "vynechat jen platby na nezveřejněné účty"},
                          {5, "nevynechat nic"}};
    // The counts come in as const, so the read-only fields are given local copies.
    int problems = counts.problems;
    int unreliable = counts.unreliable;
    int unpublished = counts.unpublished;
    int invalid = counts.invalidSymbols;
    // clang-format off
    const bool confirmed = Dialog(oApp, printTitle).run(Stack{
        label("Kontrola příkazů k úhradě našla problémové platby.", TextStyle::Heading),
        Form{
            field("Počet problémových plateb", problems, types::Integer(6)).readOnly(),
            field("Nespolehliví plátci DPH", unreliable, types::Integer(6)).readOnly(),
            field("Nezveřejněné bankovní účty", unpublished, types::Integer(6)).readOnly(),
            field("Chybný variabilní symbol", invalid, types::Integer(6)).readOnly(),
        },
        field("", option, types::Integer(1)).options(options).radio(),
    });
    // clang-format on
    return confirmed ? static_cast<Exclusion>(option) : Exclusion::Stop;
}

ReportColumns overviewColumns()
{
    return {{"Ve prospěch", Banprik::firma},
            {"Účet", Banprik::ucet},
            {"Banka", Banprik::bank},
            {"IBAN", Banprik::iban},
            {"Variabilní", Banprik::var_sym},
            {"Splatnost", Banprik::zapldne},
            summed(ReportColumn("Částka", Banprik::castka)),
            {"Měna", Banprik::mena},
            {"Spolehl.", Banprik::tst_stav},
            {"Zveřej.", Banprik::tbu_stav}};
}

// Lists the orders by id, the same order in which the forms and the file take them.
ListReport ordersOverview(const Ids& orders)
{
    return {.title = "Přehled příkazů k úhradě",
            .source = Query(Banprik::table()).where(oneOfIds(idColumn, orders)).orderBy(idColumn),
            .columns = overviewColumns()};
}

// Number "123" with bank "0100" gives "123/0100"; without a bank code the number stands alone,
// with no trailing slash.
QString accountText(const QString& number, const QString& bank)
{
    return bank.isEmpty() ? number : number + "/" + bank;
}

// The head that the single and the batch form share. Its due date is the caller's choice, because
// a batch prints one date for all its lines.
paper::Blocks ownAccountBlocks(const QString& title, const OwnAccount& account, Date due)
{
    using namespace paper;
    return {letterhead(title, account.bankName), facts({{"Na vrub účtu", accountText(account.number, account.bank)},
                                                        {"Banka", account.bankName},
                                                        {"Datum splatnosti", due}})};
}

// The due date is a parameter and is not read from the order here: printOrders decides between the
// order's own date and the one from the dialog.
PrintedForm singleOrderForm(const OwnAccount& account, const Record& order, Date due)
{
    using namespace paper;
    paper::Blocks blocks = ownAccountBlocks("Jednotlivý příkaz k úhradě", account, due);
    blocks.push_back(section("Ve prospěch"));
    blocks.push_back(facts({{"Účet příjemce", accountText(order[Banprik::ucet], order[Banprik::bank])},
                            {"IBAN", order[Banprik::iban]},
                            {"Příjemce", order[Banprik::firma]},
                            {"Variabilní symbol", order[Banprik::var_sym]},
                            {"Konstantní symbol", order[Banprik::kon_sym]},
                            {"Specifický symbol", order[Banprik::spe_sym]},
                            {"Zpráva", order[Banprik::poznamka]}}));
    blocks.push_back(grandTotal("Částka " + order[Banprik::mena], order.shown(Banprik::castka)));
    blocks.push_back(space(12 * mm));
    blocks.push_back(signatures({"Datum", "Podpis"}));
    return {"Jednotlivý příkaz k úhradě", blocks};
}

/// A batch form has fifteen lines; the last of a send is filled up with blank ones.
PrintedForm batchForm(const OwnAccount& account, const std::vector<Record>& orders, Date due)
{
    using namespace paper;
    std::vector<Values> lines;
    Decimal sum;
    for (const Record& order : orders) {
        sum += order[Banprik::castka];
        // The values stand in the order of the table's columns below, so a change of the columns
        // has to be made here and in the blank lines too. The payee's name is cut to the 40
        // characters of its column.
        lines.push_back({accountText(order[Banprik::ucet], order[Banprik::bank]), order[Banprik::castka],
                         order[Banprik::var_sym], order[Banprik::kon_sym], order[Banprik::spe_sym],
                         order[Banprik::firma].left(40)});
    }
    // This pads but does not cut, so the caller must pass at most fifteen orders. Two orders, for
    // example, are followed by thirteen blank lines.
    while (std::ssize(lines) < linesOfBatchForm)
        lines.push_back({QString(), Decimal(), QString(), QString(), QString(), QString()});
    paper::Blocks blocks = ownAccountBlocks("Hromadný příkaz k úhradě", account, due);
    // The padding lines carry a zero amount, which blankIfZero keeps off the paper.
    blocks.push_back(table(ReportSource(lines), {{"Účet příjemce", types::Code(27)},
                                                 blankIfZero({"Částka", types::Money}),
                                                 {"Variabilní", types::Code(10)},
                                                 {"Konst.", types::Code(4)},
                                                 {"Specifický", types::Code(10)},
                                                 {"Příjemce", types::Name(40)}}));
    blocks.push_back(grandTotal("Celkem", Value(sum).toCzech()));
    blocks.push_back(space(12 * mm));
    blocks.push_back(signatures({"Datum", "Podpis"}));
    return {"Hromadný příkaz k úhradě", blocks};
}

} // namespace

// Gives nothing when the dialog is cancelled, the own account is not found, no order matches or
// the user stops at the problems found. A returned Send may still have no orders, when the
// exclusion has left out all of them, so callers have to test for both.
std::optional<frmBanPrik::Send> frmBanPrik::prepareSend(const QString& title, bool handOff)
{
    Send send;
    send.choice.due = workingDate();
    if (!Dlg_Prik(oApp, title, send.choice))
        return std::nullopt;
    const auto account = ownAccountOf(company, send.choice.uct, handOff);
    if (!account) {
        oMsg.Vystraha("Bankovní účet nebyl nalezen v Seznamu bankovních účtů.", title);
        return std::nullopt;
    }
    send.account = *account;
    // The dialog's choice is narrowed to the orders that the window shows, so a filter set in the
    // register also limits what is sent.
    const Ids selected = db.ids(Query(Banprik::table()).where(sendSelection(send.choice, shown())).orderBy(idColumn));
    if (selected.empty()) {
        if (handOff)
            oMsg.Vystraha("V kontejneru nejsou žádné příkazy k uhrazení z vybraného účtu.", paymentOrdersTitle);
        else
            oMsg.Vystraha("Žádná platba nebyla zahrnuta do příkazu!", "Příkaz k úhradě");
        return std::nullopt;
    }
    // All selected orders are locked before the test, including those that the exclusion leaves
    // out later. A return without a Send drops this pointer; otherwise the caller holds it on.
    send.locks = std::make_shared<Locks>(db);
    lockOrders(*send.locks, db, selected);

    // The payroll edition prints without the test, and leaves out nothing.
    Exclusion exclusion = Exclusion::Nothing;
    if (!company.isPayroll() || handOff) {
        PayeeCounts counts;
        {
            frmteplo waiting(oApp, "Kontrola příkazů v registru plátců DPH...");
            counts = checkPayees(company, selected, send.choice.due);
        }
        // The overview covers all selected orders, because nothing has been left out yet.
        if (oMsg.lAnoNe("Chcete vytisknout přehled příkazů k úhradě?", true, bankOrdersTitle))
            DlgTisk(oApp, ordersOverview(selected));
        // Unreliable payees and unpublished accounts raise the question only where the company's
        // setting is on, while an invalid symbol raises it regardless. With two unreliable payees,
        // no invalid symbol and the setting off, the exclusion stays at Nothing.
        const bool payeeProblems = counts.unreliable + counts.unpublished > 0;
        if ((payeeProblems && company[lVrkTestDPH]) || counts.invalidSymbols > 0)
            exclusion = Dlg_Prik2(oApp, counts);
    }
    // Stands before the test for Stop, so the window is refreshed after a stopped send too.
    reload();
    if (exclusion == Exclusion::Stop)
        return std::nullopt;
    send.orders = ordersToSend(company, selected, exclusion);
    return send;
}

void frmBanPrik::tisk()
{
    // From the card too: every printed order has been through the test of its payee.
    const auto send = prepareSend(printTitle, false);
    if (!send)
        return;
    // All orders were left out by the exclusion, so there is no form to print and nothing to date.
    if (send->orders.empty())
        return reload();
    printOrders(*send);
    reload();
}

/// One order on the single form, several on batch forms of fifteen lines; only the printed ones may be dated paid.
void frmBanPrik::printOrders(const Send& send)
{
    // The orders are read again by id after the test, in the order in which they will stand on the
    // forms.
    const Records orders = db.select(Query(Banprik::table()).where(oneOfIds(idColumn, send.orders)).orderBy(idColumn));
    // An order of nothing is not sent to the bank, unless it is the only one.
    Records toPrint;
    // The count is that of the orders read, not of those kept. A lone order of zero is printed; of
    // two orders with amounts 0 and 500 only the second is.
    for (const Record& order : orders)
        if (orders.size() == 1 || order[Banprik::castka] > 0)
            toPrint.push_back(order);
    // The form goes to the bank as the file does: it pays the account that the order names, or nothing is printed.
    for (const Record& order : toPrint)
        if (const std::optional<QString> fault = payeeFault(order))
            throw Refusal(QString("Příkaz %1 nelze vytisknout: %2").arg(paymentOrderName(order), *fault), printTitle);
    Ids printed;
    for (const Record& order : toPrint)
        printed.push_back(order.id());
    // Decided by the orders read as well: two orders of which one is zero still go on a batch
    // form, with a single line filled in. A lone order always passes the filter above, so the
    // front of both lists is the same.
    if (orders.size() == 1) {
        const Record& order = orders.front();
        const Date due = send.choice.ownDueDates ? order[Banprik::zapldne] : send.choice.due;
        DlgTisk2(oApp, singleOrderForm(send.account, order, due));
    } else {
        // A new form is opened when there is none yet or the last one is full: 32 orders give
        // forms of 15, 15 and 2 lines.
        std::vector<std::vector<Record>> forms;
        for (const Record& order : toPrint) {
            if (forms.empty() || std::ssize(forms.back()) == linesOfBatchForm)
                forms.emplace_back();
            forms.back().push_back(order);
        }
        if (!forms.empty()) {
            // The printout runs over records, one for each form, so the first order of a form
            // stands for it and the form is found again by that order's id. The function captures
            // copies and so does not depend on the locals here.
            Records firsts;
            for (const auto& form : forms)
                firsts.push_back(form.front());
            const OwnAccount account = send.account;
            const Date due = send.choice.due;
            DlgTisk(oApp, printout(company, "Hromadný příkaz k úhradě", ReportSource(firsts),
                                   [forms, account, due](const Record& first) {
                                       for (const auto& form : forms)
                                           if (form.front().id() == first.id())
                                               return batchForm(account, form, due);
                                       return batchForm(account, {}, due);
                                   }));
        }
    }
    // The payroll edition skipped the test when printing, and with it the offer of the overview,
    // so it is offered here.
    if (company.isPayroll() && oMsg.lAnoNe("Chcete vytisknout přehled příkazů k úhradě?", true, bankOrdersTitle))
        DlgTisk(oApp, ordersOverview(send.orders));
    // Zero orders left off the forms are not in this list and stay undated; with nothing printed
    // the question is not asked.
    if (!printed.empty() && oMsg.lAnoNe(paymentDateQuestion, true, bankOrdersTitle))
        markOrdersPaid(company, printed, workingDate());
}

void frmBanPrik::handOff()
{
    // A folder that is not set, or is no existing directory, gives way to the company's data
    // folder.
    QString folder = company[cVrkPrikazAdr].trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = company.sys_datapath1;
    const auto send = prepareSend(handOffTitle, true);
    if (!send || send->orders.empty())
        return reload();
    HomeBankingBatch batch{
        .account = send->account,
        .orders = db.select(Query(Banprik::table()).where(oneOfIds(idColumn, send->orders)).orderBy(idColumn)),
        .due = send->choice.due,
        .ownDueDates = send->choice.ownDueDates,
        .created = company.now()};
    // The client number belongs to the own account's record; where none is found, the batch keeps
    // its initial value.
    if (const auto account = db.first(Banucty::uct == send->account.code))
        batch.clientNumber = (*account)[Banucty::idecislo_p];
    QString path;
    {
        frmteplo waiting(oApp, handOffTitle);
        path = writeHomeBankingFile(company, folder, batch, waiting.progress());
    }
    oMsg.Info(QString("Soubor příkazů k úhradě byl vytvořen:\n%1").arg(QDir::toNativeSeparators(path)), handOffTitle);
    // Without a payment date the next hand-off would pay them again.
    if (oMsg.lAnoNe(paymentDateQuestion, true, bankOrdersTitle))
        markOrdersPaid(company, send->orders, workingDate());
    reload();
}

/// Deletes the paid orders among those shown, after asking; the unpaid ones stay to be sent.
void frmBanPrik::massDelete()
{
    if (nPravo() < level::edit)
        throw Refusal(noRightToChangeOrders, rightsTitle);
    // An empty payment date marks an order as unpaid, so the filter takes those where any date is
    // filled in, among the orders shown only.
    const Ids paid = db.ids(Query(header.table()).where(shown() && Banprik::zaplaceno != Date()));
    // The locks are taken before the question and held through the deletion, so the orders counted
    // for the user are the ones deleted.
    Locks locks(db);
    lockOrders(locks, db, header.table(), paid);
    const auto count = std::ssize(paid);
    if (count == 0) {
        oMsg.Info("Mezi zobrazenými příkazy není žádný uhrazený.", "Hromadné mazání");
        return;
    }
    if (!oMsg.lAnoNe(QString("Opravdu chcete vymazat %1 uhrazených příkazů k úhradě?").arg(count), false,
                     "Hromadné mazání"))
        return;
    deletePaidOrders(company, locks, header.table(), paid);
    reload();
}

} // namespace kolt
