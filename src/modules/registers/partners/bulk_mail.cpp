/*
 * Sends one e-mail or text message to many partners. Both ways first ask whether the internet is
 * allowed, then collect the partners into rows of the memory table Recipient, let the user mark
 * them in the shared dialog of markRecipients(), and ask for the wording. The ways then part:
 * emailHromadny() sends a single mail with blind copies, while sendSms() sends a separate message
 * for each line and reports how many went out.
 */
#include "app/dialogs/dialog.h"
#include "app/register/attachments.h"
#include "base/text.h"
#include "books/partners/partners.h"
#include "company/keys/identity.h"
#include "company/keys/messaging.h"
#include "company/keys/services.h"
#include "company/mailing.h"
#include "platform/sms.h"
#include "registers/partners/editor.h"
#include "store/declare.h"
#include "ui/grid.h"

#include <QFileInfo>

namespace kolt {

namespace {

// Both limits also appear as figures in the messages passed to markRecipients(), which must be
// changed along with them.
constexpr int mostMails = 100;
constexpr int mostTexts = 10;

// clang-format off
/// A partner whom a bulk message may reach.
#define RECIPIENT(F)                                                  \
    F(mark,    Flag,     "Vybrat")                                    \
    F(partner, Link)                 /* the partner's id */           \
    F(ico,     Code(10), "IČO")                                       \
    F(nazev,   Name(50), "Název odběratele")                          \
    F(adresa,  Code(40), "E-mail")   /* an address or a telephone */  \
    F(kontakt, Name(40), "Kontakt")  /* the main contact's name */
// clang-format on
KOLT_MEMORY_TABLE(Recipient, cur_vybrec, RECIPIENT)

/// The marked lines that have an address.
QStringList chosenAddresses(const Rows& lines)
{
    QStringList addresses;
    for (const Record& line : lines.records)
        if (line[Recipient::mark] && !line[Recipient::adresa].isEmpty())
            addresses << line[Recipient::adresa].trimmed();
    return addresses;
}

/// The user marks the recipients; OK holds while their number is within the limit.
bool markRecipients(Aplikace& oApp, Rows& lines, const QString& heading, int most, const QString& tooMany,
                    const QString& title)
{
    Dialog dialog(oApp, heading);
    dialog.size = {760, 420};
    dialog.onOk = [&] {
        // Counts addresses, not marks. With twelve partners marked for a text message, two of them
        // without a telephone, the count is 10 and still within the limit. None at all passes too;
        // markTextRecipients() rules that out for text messages.
        const auto count = chosenAddresses(lines).size();
        if (count > most)
            oApp.oMsg.Info(tooMany, title);
        // False keeps the dialog open, so the user can take off some marks and try again.
        return count <= most;
    };
    // The heading also selects the columns, so a caller has to pass exactly "E-mail" to get the
    // e-mail set. The mark is the only column open to change in either.
    const Fields columns =
        heading == "E-mail"
            ? Fields{field(Recipient::mark), field(Recipient::ico).readOnly(), field(Recipient::nazev).readOnly(),
                     field("E-mail", Recipient::adresa).readOnly()}
            : Fields{field(Recipient::mark), field(Recipient::ico).readOnly(),
                     field("Telefon", Recipient::adresa).readOnly(), field("Odběratel", Recipient::nazev).readOnly(),
                     field(Recipient::kontakt).readOnly()};
    return dialog.run(Grid(lines, columns));
}

QString htmlOf(const QString& text, const QString& web)
{
    // The text is escaped before the line ends are replaced. In the other order the inserted line
    // breaks would be escaped as well and show up as text.
    QString body = text.toHtmlEscaped().replace('\n', "<br>");
    QString footer;
    // Both values go through a single arg() call, which replaces the two places in one pass. With
    // chained calls a percent sequence inside the web address could be taken for a place to fill.
    if (!web.isEmpty())
        footer = QString("<p style=\"text-align:right\"><a href=\"%1\">%2</a></p>")
                     .arg(webAddress(web).toHtmlEscaped(), web.toHtmlEscaped());
    return "<html><body style=\"font-family:Lato,sans-serif;width:700px;margin:auto\"><p>" + body + "</p>" + footer +
           "</body></html>";
}

/// Each partner at the telephone of his main contact, or else at his own.
Rows textRecipients(Database& db, const Query& partners)
{
    Rows lines(Recipient::table());
    db.forEach(partners, [&](const Record& partner) {
        // May find no contact, so both uses below test it before reading from it.
        const auto contact = db.first(Cisicok::id_hlava == partner.id() && Cisicok::hlavni);
        const QString phone = contact && !(*contact)[Cisicok::telefon].isEmpty() ? (*contact)[Cisicok::telefon]
                                                                                 : partner[Cisico::telefon];
        // A partner without any telephone is listed and marked as well, with an empty address;
        // chosenAddresses() and sendText() pass over him later.
        lines.append(Record(Recipient::table())
                         .set(Recipient::mark, true)
                         .set(Recipient::partner, partner.id())
                         .set(Recipient::ico, partner[Cisico::ico])
                         .set(Recipient::nazev, partner[Cisico::nazev])
                         .set(Recipient::adresa, phone)
                         .set(Recipient::kontakt, contact ? (*contact)[Cisicok::kontakt] : QString()));
    });
    // Appending is done, so the current row goes back to the first for the grid.
    lines.moveTo(0);
    return lines;
}

/// The user marks at least one recipient, or gives up.
bool markTextRecipients(Aplikace& oApp, Rows& lines)
{
    // The dialog opens again over the same rows, so the marks made so far are kept between rounds.
    // Only giving up or a marked line with an address ends the loop.
    for (;;) {
        if (!markRecipients(oApp, lines, "SMS", mostTexts, "Bylo vybráno příliš mnoho adres. Počet je omezen na 10.",
                            "Příprava SMS zprávy"))
            return false;
        if (!chosenAddresses(lines).isEmpty())
            return true;
        oApp.company().oMsg.Info("Nebyl vybrán žádný platný záznam.", "Příprava SMS zprávy");
    }
}

/// The message that the user writes or picks from the prepared ones, with the company's signature.
std::optional<QString> askText(Aplikace& oApp)
{
    const Company& company = oApp.company();
    // Each prepared text is stored in two settings, which are joined here without anything between
    // them.
    const QStringList templates{
        company[cVrkSmsText1a] + company[cVrkSmsText1b], company[cVrkSmsText2a] + company[cVrkSmsText2b],
        company[cVrkSmsText3a] + company[cVrkSmsText3b], company[cVrkSmsText4a] + company[cVrkSmsText4b],
        company[cVrkSmsText5a] + company[cVrkSmsText5b]};
    // The first prepared text is the starting wording, even if it is empty; the suggestions below
    // leave empty ones out.
    QString message = templates[0];
    const auto offered = [templates] {
        Options options;
        for (const QString& text : templates)
            if (!text.isEmpty())
                options.push_back({text, text});
        return options;
    };
    Dialog dialog(oApp, "Zaslání SMS");
    dialog.size = {600, 300};
    // Shown under the message but not editable there; it is joined to the text only after the
    // dialog.
    const QString signature = company[cVrkSmsPodpis];
    // Giving up and confirming a blank text both return nothing, and then sendSms() stops without
    // sending.
    if (!dialog.run(Form{field("Zpráva", message, types::Memo).lines(5).suggestions(offered),
                         shownValue("Podpis", types::Memo, [&] { return signature; })}) ||
        message.trimmed().isEmpty())
        return std::nullopt;
    return joinFilled({message.trimmed(), signature.trimmed()}, "\n");
}

/// Sends the text to each marked recipient; a failure is told and the rest still go. The number sent.
int sendText(const Messages& messages, const cusSMSgw& gateway, const Rows& lines, const QString& text)
{
    int sent = 0;
    for (const Record& line : lines.records) {
        // A marked line whose number normalizes to nothing is passed over without a message, so
        // the result can be lower than the number of marks.
        const QString number = cusSMSgw::Normalize_Recipient(line[Recipient::adresa]);
        if (!line[Recipient::mark] || number.isEmpty())
            continue;
        // The try stands inside the loop, so an error costs only its own recipient. Of three
        // marked lines, one with no usable number and one refused by the gateway, the result is 1.
        try {
            gateway.Send_SMS(number, text);
            // Reached only when Send_SMS() didn't throw, so failures are never counted.
            ++sent;
        } catch (const Error& error) {
            messages.Vystraha("Zprávu pro " + line[Recipient::nazev].trimmed() + " se nepodařila odeslat.\n\n[ " +
                                  error.text() + " ]",
                              "Pozor!");
        }
    }
    return sent;
}

/// Without the internet allowed, bulk mail and text messages stop at once with an error of no title of its own.
bool internetAllowed(const Company& company)
{
    // Turns the refusal into a message and a plain false, so the callers only have to return.
    try {
        requireInternet(company);
        return true;
    } catch (const Refusal& refusal) {
        company.oMsg.Chyba(refusal.text());
        return false;
    }
}

} // namespace

/// One message, with the marked partners as blind copies. Only the register's own attachments go with it: a file of
/// one partner is no business of the others.
void frmCisIco::emailHromadny()
{
    if (!internetAllowed(company))
        return;
    Rows lines(Recipient::table());
    // Partners without a contact address are left out entirely, unlike in textRecipients(). The
    // contact's name stays unset, as the e-mail columns don't show it.
    db.forEach(selection(), [&](const Record& partner) {
        const QString address = AppKody::dej_kontaktni_email(company, partner[Cisico::ico]);
        if (!address.isEmpty())
            lines.append(Record(Recipient::table())
                             .set(Recipient::mark, true)
                             .set(Recipient::partner, partner.id())
                             .set(Recipient::ico, partner[Cisico::ico])
                             .set(Recipient::nazev, partner[Cisico::nazev])
                             .set(Recipient::adresa, address));
    });
    lines.moveTo(0);
    if (!markRecipients(oApp, lines, "E-mail", mostMails, "Bylo vybráno příliš mnoho adres. Počet je omezen na 100.",
                        "Příprava emailu"))
        return;

    const QString own = company[cVrkEmailUziv].trimmed();
    // The dialog's fields are bound to these two variables, which hold what the user typed once
    // run() returns.
    QString subject;
    QString text;
    const QStringList files = attachedFiles(company, Cisico::table(), 0);
    // Taken once after the marking, so the addresses shown in the dialog are the same ones that
    // the mail uses.
    const QStringList blindCopies = chosenAddresses(lines);
    Dialog dialog(oApp, "Hromadný e-mail");
    dialog.size = {700, 420};
    QString attachments;
    for (const QString& file : files)
        attachments += QFileInfo(file).fileName() + '\n';
    // clang-format off
    if (!dialog.run(Form{
            shownValue("Skrytá kopie", types::Memo, [&] { return blindCopies.join(", "); }),
            field("Předmět", subject, types::Name(200)),
            field("Text", text, types::Memo).lines(10),
            shownValue("Přílohy", types::Memo, [&] { return attachments; }),
        }))
        return;
    // clang-format on

    Mail mail{.from = own,
              .to = company[lVrkSelfSend] ? QStringList{own} : QStringList{},
              .bcc = blindCopies,
              .subject = subject,
              .text = text,
              .html = htmlOf(text, company[cVrkInternet])};
    // The files are read only once the user has confirmed the dialog.
    for (const QString& file : files)
        mail.attachments.push_back(Attachment::fromFile(file));
    try {
        // Any outcome other than Sent is reported as a mail that is prepared but not yet gone.
        if (sendMail(company, mail) == MailDelivery::Sent)
            oMsg.Info("E-mail úspěšně odeslán.", "Úspěch!");
        else
            oMsg.Info("Email '" + subject + "' připraven k odeslání.", "Příprava emailu");
    } catch (const Refusal&) {
        // Passed on to the caller instead of being reported here. Handlers are tried in order, so
        // this one has to stand before the general one for Error.
        throw;
    } catch (const Error& error) {
        oMsg.Chyba("Email '" + subject + "' neodeslán.  \n\nDůvod:\n" + error.text(), "Chyba při přípravě emailu");
    }
}

/// The same text to each marked partner, at the telephone of his main contact or else his own.
void frmCisIco::sendSms()
{
    if (!internetAllowed(company))
        return;
    const cusSMSgw gateway(company[cAdresaSms], oApp.installation.secrets);
    // On the overview the message goes to the whole selection, elsewhere only to the partner whose
    // record is open.
    Rows lines = textRecipients(db, view().isOnOverview() ? selection() : Query(Cisico::id == header.id()));
    if (!markTextRecipients(oApp, lines))
        return;
    const auto text = askText(oApp);
    if (!text)
        return;
    const int sent = sendText(oMsg, gateway, lines, *text);
    // Shown even when the number is 0; the separate failures have been told by then.
    oMsg.Info(QString("Celkem bylo odesláno %1 SMS zpráv.").arg(sent), "Výsledek rozesílání SMS zpráv");
}

} // namespace kolt
