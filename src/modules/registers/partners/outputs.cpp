/*
 * Prints, exports, totals and bulk-deletes partners from the register editor, and copies their
 * e-mail addresses. For the printing methods, the view decides the scope: on the overview they
 * work on the list of partners, elsewhere on the single record held in header. Methods that send
 * personal data to paper, a file or the clipboard call requirePersonalDataRight before anything
 * else. The two that change data check a right first and then ask for confirmation. The helpers at
 * the top hold column sets and layouts, so one list or card looks the same whichever command
 * prints it.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "base/text.h"
#include "books/partners/partners.h"
#include "registers/partners/debts.h"
#include "registers/partners/editor.h"
#include "reports/blocks.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kolt {

namespace {

// Shared by tiskr and printPhoneListOrCard, so a column changed here changes the phone list of
// both commands.
ReportColumns phoneListColumns()
{
    return {Cisico::nazev, Cisico::ico, Cisico::misto, Cisico::telefon, Cisico::email};
}

// Yields five entries in a fixed order, an unfilled column giving an empty one. Postcode and town
// share an entry: "11000" and "Praha" become "11000  Praha", with two spaces between.
QStringList addressLines(const Record& partner)
{
    return {partner[Cisico::nazev], partner[Cisico::nazev2], partner[Cisico::ulice],
            joinFilled({partner[Cisico::psc], partner[Cisico::misto]}, "  "), partner[Cisico::stat]};
}

/// The card as it identifies the partner, or with his terms and all his contacts and accounts.
enum class CardType { Basic = 1, Detailed = 2 };

// Gives nullopt when the dialog is not confirmed, which tisk takes as "print nothing". The choice
// starts at Basic, so confirming without touching it prints the basic card.
std::optional<CardType> chooseCardType(Aplikace& oApp)
{
    CardType type = CardType::Basic;
    const Options types{{CardType::Basic, "základní karta"}, {CardType::Detailed, "podrobná karta"}};
    if (!Dialog(oApp, "Tisk karty organizace")
             .run(Stack{label("Zadejte typ tisku karty organizace:"),
                        field("", type, types::Choice<CardType>).options(types).radio()}))
        return std::nullopt;
    return type;
}

// Reads the editor's header, contacts and accounts as they are held in memory, without a query of
// its own. The basic card returns early and never reaches the contact and account tables.
PrintedForm partnerCard(const frmCisIco& editor, CardType type)
{
    using namespace paper;
    const Record& partner = editor.header;
    if (type == CardType::Basic)
        return recordCard("Karta organizace", partner,
                          {Cisico::ico, Cisico::dic, Cisico::nazev, Cisico::nazev2, Cisico::ulice, Cisico::psc,
                           Cisico::misto, Cisico::stat, Cisico::telefon, Cisico::email, Cisico::internet});
    PrintedForm card = recordCard(
        "Karta organizace", partner,
        {Cisico::ico,      Cisico::dic,   Cisico::nazev,      Cisico::nazev2,   Cisico::typfy,  Cisico::ulice,
         Cisico::psc,      Cisico::misto, Cisico::stat,       Cisico::telefon,  Cisico::email,  Cisico::internet,
         Cisico::banka,    Cisico::ucet,  Cisico::iban,       Cisico::censkup,  Cisico::foruhr, Cisico::splatdnu,
         Cisico::kredityc, Cisico::dluzi, Cisico::nezaplatil, Cisico::datumprep});
    // Heading and table are added as a pair and only when there are rows, so a partner without
    // contacts gets no bare "Kontakty" heading. The accounts below follow the same rule.
    if (!editor.contacts.records.empty())
        card.blocks.insert(
            card.blocks.end(),
            {section("Kontakty"), table(editor.contacts.records, {Cisicok::kontakt, Cisicok::telefon, Cisicok::email,
                                                                  Cisicok::ulice, Cisicok::misto, Cisicok::hlavni})});
    if (!editor.accounts.records.empty())
        card.blocks.insert(card.blocks.end(),
                           {section("Bankovní účty"),
                            table(editor.accounts.records, {Cisicobu::ucet, Cisicobu::iban, Cisicobu::bic,
                                                            Cisicobu::banka, Cisicobu::mena, Cisicobu::hlavni})});
    return card;
}

} // namespace

// On the overview it prints the register list; on a card it asks for the card type first. With no
// record loaded the question is skipped and nothing is printed.
void frmCisIco::tisk()
{
    requirePersonalDataRight(company);
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, "Číselník organizací",
                             {Cisico::ico, Cisico::nazev, Cisico::ulice, Cisico::psc, Cisico::misto, Cisico::dic,
                              Cisico::skupina}));
    else if (const auto type = hasRecord() ? chooseCardType(oApp) : std::nullopt)
        DlgTisk2(oApp, partnerCard(*this, *type));
}

void frmCisIco::tiskr()
{
    requirePersonalDataRight(company);
    // A menu of list reports makes sense only over many partners, so away from the overview this
    // hands over to tisk and its card dialog.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {listOf(*this, "Telefonní seznam", phoneListColumns()),
                      listOf(*this, "Číselník organizací - obchodní sestava",
                             {Cisico::nazev, Cisico::ico, Cisico::censkup, Cisico::foruhr, Cisico::splatdnu,
                              Cisico::kredityc, summed(Cisico::dluzi), summed(Cisico::nezaplatil)})});
}

// Unlike tisk it asks nothing: the view alone picks between the phone list and the detailed card.
void frmCisIco::printPhoneListOrCard()
{
    requirePersonalDataRight(company);
    if (view().isOnOverview())
        DlgTisk(oApp, listOf(*this, "Telefonní seznam", phoneListColumns()));
    else if (hasRecord())
        DlgTisk2(oApp, partnerCard(*this, CardType::Detailed));
}

void frmCisIco::exdat()
{
    requirePersonalDataRight(company);
    DlgExdat(*this, fullAndShort("karet", {{"IČO", Cisico::ico},
                                           {"Název", Cisico::nazev},
                                           {"Skupina", Cisico::skupina},
                                           {"Místo", Cisico::misto}}));
}

// Works out one count and two sums and shows no partner's own row; the personal-data right is not
// asked for here.
void frmCisIco::suma()
{
    frmSuma(*this, {{"Počet zápisů", {countOf()}, TotalsLine::Ruled},
                    {"Dluží", {sumOf(Cisico::dluzi)}},
                    {"Nezaplatili", {sumOf(Cisico::nezaplatil)}}});
}

void frmCisIco::printLabels()
{
    requirePersonalDataRight(company);
    // Both branches become a ReportSource, so a single call prints either the whole selection or a
    // one-record list made from header.
    const ReportSource partners = view().isOnOverview() ? ReportSource(selection()) : ReportSource(Records{header});
    // The kolt:: prefix is needed because the class has a member named labels, the rows of the
    // partner's labels, which would hide the function.
    DlgTisk(oApp, kolt::labels(company, "Nálepky", partners, addressLines));
}

/// The partners' own addresses, not those of their contacts.
void frmCisIco::emailsToClipboard()
{
    requirePersonalDataRight(company);
    QStringList addresses;
    // Narrows the current selection to partners with an address and reads just that column.
    // Duplicates are kept, so two partners sharing an address put it in the list twice.
    db.forEachRow(selection().where(Cisico::email != ""), {Cisico::email},
                  [&](const Values& row) { addresses << row[0].text().trimmed(); });
    // Addresses are joined as "a@x;b@y". With none found the clipboard is still set, to an empty
    // text, and only the message is left out.
    QGuiApplication::clipboard()->setText(addresses.join(';'));
    if (!addresses.isEmpty())
        oMsg.Info(QString("Do clipboardu umístěno %1 email adres.").arg(addresses.size()));
    company.oZurnal.udalost("Přenesení e-mailových adres do schránky");
}

// Tells whether the user's level reaches 70, the limit itself included. deleteMarkedPartners asks
// again, so the rule holds even if the command is reached some other way.
bool frmCisIco::mayDeleteMarked() const
{
    constexpr int bulkDeletionLevel = 70;
    return nPravo() >= bulkDeletionLevel;
}

void frmCisIco::deleteMarkedPartners()
{
    if (!mayDeleteMarked())
        throw Refusal("Hromadné mazání vyžaduje úroveň práv alespoň 70.", "Uživatelská práva");
    if (markedCount() == 0)
        return oMsg.Info("Nejsou označeny žádné záznamy. Označte je mezerníkem v přehledu.", title);
    if (!oMsg.lAnoNe("Opravdu chcete vymazat označené záznamy?", false, title))
        return;
    // The function passed in names a partner as "name (IČO)", trimmed of padding, for use in the
    // deletion's result.
    const MarkedDeletion outcome = deleteMarked([](const Record& partner) {
        return partner[Cisico::nazev].trimmed() + " (" + partner[Cisico::ico].trimmed() + ")";
    });
    // The journal gets the number deleted; the partners that were kept are listed only in the
    // message to the user.
    company.oZurnal.udalost(QString("Hromadné mazání organizací: vymazáno %1").arg(outcome.deleted));
    QString told = QString("Vymazáno záznamů: %1").arg(outcome.deleted);
    if (!outcome.kept.isEmpty())
        told += "\n\nPonechané záznamy:\n" + outcome.kept.join('\n');
    oMsg.Info(told, title);
}

void frmCisIco::vypdluhu()
{
    requireEditRight();
    if (!oMsg.lAnoNe("Přejete si přepočítat dluhy jednotlivých firem ?", true, title))
        return;
    CisIco_1(oApp);
    // The debts are recomputed outside this editor's records, so they are read again for the new
    // amounts to show.
    reload();
}

} // namespace kolt
