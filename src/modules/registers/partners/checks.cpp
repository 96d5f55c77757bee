/*
 * Checks partners against public registers, one card at a time or in bulk over the current list.
 * For a single card the answer goes into the shared header while the card is being edited;
 * otherwise it is stored and the card reloaded. The bulk runs start from webTests, gather their
 * partners from selection(), show progress in a batch window, then reload and report what was
 * refused or left over. In each path the register is asked first, and a missing answer ends the
 * work before anything is written.
 */
#include "app/public_registers/checks.h"
#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "app/outputs/print.h"
#include "app/public_registers/query.h"
#include "base/text.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "company/keys/services.h"
#include "company/keys/user.h"
#include "company/mailing.h"
#include "platform/http.h"
#include "platform/registers/ares.h"
#include "platform/registers/packaging.h"
#include "registers/partners/editor.h"
#include "registers/partners/vies_address.h"
#include "store/declare.h"

namespace kolt {

namespace {

// clang-format off
/// A partner whose flag differs from the packaging scheme's list.
#define EKO_DIFFERENCE(F)                                        \
    F(partner, Link)                      /* the partner's id */ \
    F(ico,     Code(10),  "IČO")                                 \
    F(nazev,   Name(50),  "Název")                               \
    F(eko,     Flag,      "EKO v číselníku")                     \
    F(nasel,   Flag,      "Na webu EKOKOM")  /* on the list */   \
    F(ekonazev, Name(50), "Název na webu")
// clang-format on
KOLT_MEMORY_TABLE(EkoDifference, curtisk, EKO_DIFFERENCE)

/// Five digits read "999 99", as the card writes postal codes; a code of another length stays whole.
QString cardPostalCode(const QString& code)
{
    // "11000" becomes "110 00"; "110 00" already has six characters and is returned as it is.
    return code.size() == 5 ? code.left(3) + ' ' + code.mid(3) : code;
}

/// Why the card's field cannot take a text of the VIES answer as it came, as a line of the warning; empty when it can.
/// The text is never cut, nor joined into one line: either would write a name other than the one registered.
QString whyNotTaken(const Record& card, const Column<QString>& column, const QString& text)
{
    // Caption and width come from the column's own definition, so the warning follows a change of
    // the schema.
    const ColumnInfo& field = card.table().info(column);
    // One line break makes two lines. An empty text counts as one line of no length and therefore
    // fits.
    const qsizetype lines = text.count('\n') + 1;
    // The line count is tested before the length, because a text of several lines is refused even
    // if it is short. The first arg fills %1 to %4 in one step, which leaves %5 for the width. The
    // plural needs two forms only, since a single line never gets here.
    if (lines > 1)
        return QString("%1 podle VIES má %2 %3 a %4, pole „%1“ na kartě pojme jen jeden řádek o nejvýše %5 znacích.")
            .arg(field.caption, QString::number(lines), lines <= 4 ? "řádky" : "řádků", characters(text.size()))
            .arg(field.shape.width);
    // A text exactly as long as the field still fits: at a width of 50, 50 characters pass and 51
    // do not.
    if (text.size() > field.shape.width)
        return QString("%1 podle VIES má %2, pole „%1“ na kartě jich pojme nejvýše %3.")
            .arg(field.caption, characters(text.size()))
            .arg(field.shape.width);
    return {};
}

} // namespace

void frmCisIco::checkDic()
{
    const QString dic = header[Cisico::dic].trimmed();
    if (dic.startsWith(lcSkupDIC)) {
        oMsg.Info("Nemáte vyplněno DIČ. Nelze zkontrolovat.");
        return;
    }
    // A Czech number goes to the payers' register only if payers are tested at all; otherwise it
    // falls through to VIES like a foreign one.
    if (isCzechVatNumber(dic) && testsPayers()) {
        // During an edit the answer is put into the open card and its accounts. A reload at that
        // point would replace what the user has typed, so it belongs to the other branch alone.
        if (luloz()) {
            VatPayer payer;
            if (runQuery(oApp, "Probíhá dotaz do registru plátců DPH, prosím čekejte...",
                         [&] { payer = askVatPayer(company, dic); }))
                takeVatPayerAnswer(company, payer, header, accounts.records);
        } else if (runQuery(oApp, "Probíhá dotaz do registru plátců DPH, prosím čekejte...",
                            [&] { AppKody::ws_dph(company, {dic}); })) {
            reload();
        }
        // Without a test date the card holds no answer to report on.
        if (!header[Cisico::dat_test].isEmpty())
            oMsg.Info(reliabilityReport(header, "Informace nesdělena, DIČ pro DPH není registrované."));
        return;
    }
    if (!hasCountryPrefix(dic)) {
        oMsg.Info("Nemáte vyplněno DIČ nebo nemá správný tvar. Nelze zkontrolovat.");
        return;
    }
    const auto trader = findInVies(oApp, dic);
    if (!trader)
        return;
    const auto address = splitViesAddress(dic.left(2), trader->address);
    // The trader is merely shown when the card is not being edited, or when the address could not
    // be split into street, place and postal code.
    if (!luloz() || !address) {
        showViesTrader(oApp, dic, *trader);
        return;
    }
    const QString question =
        QString("DIČ: %1 je PLATNÉ.\n\nNázev: %2\nAdresa: %3\n\nChcete adresu zapsat do formuláře?")
            .arg(dic, trader->name, trader->address);
    if (!oMsg.lAnoNe(question, false))
        return;
    // The postal code is spaced before it is measured, since the blank counts towards the width:
    // "11000" takes six characters.
    const std::pair<Column<QString>, QString> written[] = {{Cisico::nazev, trader->name},
                                                           {Cisico::ulice, address->street},
                                                           {Cisico::misto, address->place},
                                                           {Cisico::psc, cardPostalCode(address->postalCode)}};
    // All the reasons are collected before the warning, so the user learns of each field that does
    // not fit at once.
    QStringList refused;
    for (const auto& [column, text] : written)
        if (const QString reason = whyNotTaken(header, column, text); !reason.isEmpty())
            refused << reason;
    if (!refused.isEmpty()) {
        oMsg.Vystraha(refused.join('\n') + "\n\nDo formuláře se proto nic nezapsalo; údaje můžete opsat ručně.");
        return;
    }
    // Reached only when all four texts fit, so the card cannot end up with the new name beside the
    // former address.
    for (const auto& [column, text] : written)
        header.set(column, text);
}

/// Outside an edit only the flag is stored, so that nobody's changes of the partner are overwritten.
void frmCisIco::checkInsolvency()
{
    const auto insolvent = askInsolvency(oApp, header[Cisico::ico], Offline::AsUnavailable);
    // Tests whether an answer came, not what it says: an answer of "not insolvent" is still
    // written and clears a former flag.
    if (!insolvent)
        return;
    if (luloz()) {
        header.set(Cisico::insol, *insolvent);
        return;
    }
    db.update(Cisico::id == header.id(), {{Cisico::insol, *insolvent}});
    reload();
}

/// The partners of the list whose flag differs from the scheme's list; those not on it first, each part by name.
void frmCisIco::test_eko()
{
    std::vector<PackagingClient> clients;
    if (!runQuery(oApp, "Probíhá dotaz na web EKOKOM, prosím čekejte...",
                  [&] { clients = askPackagingClients(company[cAdresaEko]); }))
        return;
    // An empty list is taken as a failed load. Compared as it is, it would make every flagged
    // partner look removed from the scheme, and the update would clear all those flags.
    if (clients.empty())
        throw Refusal("Nepodařilo se načíst seznam organizací z webu EKOKOM.");
    std::map<QString, QString> listed;
    // emplace keeps the first name if an IČO is listed twice.
    for (const PackagingClient& client : clients)
        listed.emplace(client.ico, client.firma);
    Records differences;
    db.forEach(selection().where(Cisico::ico != ""), [&](const Record& partner) {
        const auto found = listed.find(partner[Cisico::ico]);
        // Reported are partners flagged but not listed, and those listed but not flagged. Where
        // both sides agree, no row is made.
        if (partner[Cisico::eko] != (found != listed.end()))
            differences.push_back(Record(EkoDifference::table())
                                      .set(EkoDifference::partner, partner.id())
                                      .set(EkoDifference::ico, partner[Cisico::ico])
                                      .set(EkoDifference::nazev, partner[Cisico::nazev])
                                      .set(EkoDifference::eko, partner[Cisico::eko])
                                      .set(EkoDifference::nasel, found != listed.end())
                                      .set(EkoDifference::ekonazev, found != listed.end() ? found->second : QString()));
    });
    if (differences.empty()) {
        oMsg.Info("V číselníku organizací nebyly nalezeny žádné rozdíly proti webu EKOKOM.");
        return;
    }
    std::ranges::stable_sort(differences, [](const Record& a, const Record& b) {
        // False sorts before true, which puts the unlisted partners first. Rows equal in both
        // parts keep the order of the selection.
        return std::pair(a[EkoDifference::nasel], a[EkoDifference::nazev]) <
               std::pair(b[EkoDifference::nasel], b[EkoDifference::nazev]);
    });
    requirePersonalDataRight(company);
    DlgTisk(oApp, ListReport{.title = "Aktualizace číselníku organizací podle EKO",
                             .source = differences,
                             .columns = {EkoDifference::ico, EkoDifference::nazev, EkoDifference::eko,
                                         EkoDifference::nasel, EkoDifference::ekonazev}});
    // The user has the report of differences before being asked, and nothing has been stored so
    // far.
    if (!oMsg.lAnoNe("Chcete pokračovat aktualizací číselníku podle webu EKOKOM?", false))
        return;
    std::vector<PackagingFlag> flags;
    // The new flag is what the scheme's list says, so a listed partner gets true and an unlisted
    // one false.
    for (const Record& difference : differences)
        flags.push_back({difference[EkoDifference::partner], difference[EkoDifference::nasel]});
    BatchSummary summary;
    {
        // The block closes the progress window before the reload and the closing message.
        BatchWindow window(oApp, "Aktualizace podle webu EKO", BatchItems::Records);
        summary = writePackagingFlags(company, flags, window.watch());
    }
    // Needed even after an incomplete run, as part of the flags may already be stored.
    reload();
    const QString done = QString("Byla provedena aktualizace EKO, %1 záznamů.").arg(summary.stored);
    if (summary.refused.empty() && summary.left == 0)
        oMsg.Info(done);
    else
        tellBatchEnd(oApp, summary, title, done, BatchItems::Records);
}

void frmCisIco::webTests()
{
    const auto reliability = [this] {
        QStringList dics;
        // The prefix is compared in capitals, so numbers typed as "cz..." are tested too.
        db.forEachRow(selection().where(startsWith(upperOf(Cisico::dic), "CZ")), {Cisico::dic},
                      [&](const Values& row) { dics << row[0].text(); });
        if (dics.isEmpty())
            return;
        BatchSummary summary;
        {
            BatchWindow window(oApp, "Test spolehlivosti plátců DIČ", BatchItems::Records);
            window.setAction("Probíhá dotaz do registru plátců DPH, prosím čekejte...");
            summary = checkVatPayers(company, dics, window.watch());
        }
        reload();
        if (summary.refused.empty() && summary.left == 0)
            oMsg.Info("Hotovo.");
        else
            tellBatchEnd(oApp, summary, title, "Hotovo.", BatchItems::Records);
    };
    const auto insolvency = [this] {
        // Permission to use the internet is settled before the user is asked to agree to a long
        // run.
        if (!company[lVrkInternet]) {
            oMsg.Info(internetUnavailable(internetNotAllowed));
            return;
        }
        if (!oMsg.lAnoNe("Tato operace může trvat delší dobu!\nPřejete si kontrolu v insolvenčním rejstříku?", true,
                         title))
            return;
        const Records partners = db.select(selection().where(Cisico::ico != ""));
        BatchSummary summary;
        // The window lives inside the try block, so a lost connection closes it before the message
        // in the handler appears. That path returns without a reload.
        try {
            BatchWindow window(oApp, "Test na insolvenční rejstřík", BatchItems::Records);
            window.setAction("Probíhá dotaz do insolvenčního rejstříku, prosím čekejte...");
            summary = checkInsolvencies(company, partners, window.watch());
        } catch (const NoConnection&) {
            oMsg.Info(internetUnavailable(registerNotReached));
            return;
        }
        reload();
        if (summary.refused.empty() && summary.left == 0)
            oMsg.Info("Hotovo.");
        else
            tellBatchEnd(oApp, summary, title, "Hotovo.", BatchItems::Records);
    };
    const std::vector<std::pair<QString, std::function<void()>>> runs{
        {"Test spolehlivosti plátců DIČ", reliability},
        {"Test na insolvenční rejstřík", insolvency},
        {"Aktualizace podle webu EKO", [this] { test_eko(); }}};
    Options options;
    // Options are numbered from one, in the order of runs, so adding or moving an entry needs no
    // change elsewhere.
    for (int index = 0; index < std::ssize(runs); ++index)
        options.push_back({index + 1, runs[index].first});
    // The first operation is preselected, so confirming without a choice still gives a valid
    // index.
    int chosen = 1;
    {
        // The dialog is closed by the end of its block before the chosen operation opens windows
        // of its own. Cancelling returns without running anything.
        Dialog dialog(oApp, "Vyberte hromadnou operaci");
        if (!dialog.run(
                Stack{label("Zvolte jednu z možností"), field("", chosen, types::Integer(1)).options(options).radio()}))
            return;
    }
    // Choice 3 runs entry 2, the packaging update. The operations refer to this editor and are
    // called while this function is still running.
    runs[chosen - 1].second();
}

} // namespace kolt
