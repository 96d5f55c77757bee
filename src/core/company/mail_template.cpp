/*
 * Builds the HTML and plain bodies of a company's e-mail from five template texts kept in its
 * settings. The texts are first read into an array of their own, which either body builder then
 * takes, so they can be edited in between without touching the settings. The HTML is put together
 * from strings as tables with inline styles: heading, colour band, content and foot. Texts from
 * the settings are escaped on the way in, while the detail is inserted as it is.
 */
#include "company/mail_template.h"

#include "base/text.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/keys/messaging.h"

namespace kolt {

namespace {

constexpr auto templateColour = "#07ae8a";

// Escaping must come first, or the line-break tags added after it would be escaped too. Removing
// carriage returns leaves one break for a CRLF line end.
QString paragraph(const QString& text)
{
    return text.toHtmlEscaped().replace('\r', "").replace('\n', "<br>");
}

QString webAddress(const Company& company)
{
    const QString address = company[cVrkInternet].trimmed();
    // An address without a scheme gets http, because an href holding a bare host would be read as
    // a relative link. An empty address stays empty.
    return address.contains("://") || address.isEmpty() ? address : "http://" + address;
}

QString heading(const Company& company, const MailTexts& texts)
{
    const QString logo = company[cVrkLogo].trimmed();
    QString cells;
    // A logo setting of blanks only counts as none, and the heading is then the first text alone.
    if (company[lVrkEmailLogo] && !logo.isEmpty())
        cells += QString(R"(<td width="200px"><a href="%1"><img src="%2" height="76" width="" )"
                         R"(style="height:100%;max-height:76px;width:auto"></a></td>)")
                     .arg(webAddress(company).toHtmlEscaped(), logo.toHtmlEscaped());
    // Both values go into one arg call, which substitutes in a single pass, so a %1 typed in the
    // text is not taken for a placeholder.
    cells +=
        QString(R"(<td><h4 style="color:%1;font-size:30px">%2</h4></td>)").arg(templateColour, paragraph(texts[0]));
    return R"(<table align="center" width="600px"><tr>)" + cells + "</tr></table>";
}

QString band()
{
    return QString(R"(<table cellpadding="0" cellspacing="0" style="width:700px;margin:0;padding:0;background:%1">)"
                   R"(<tr><td><table cellpadding="0" cellspacing="0" style="width:700px;margin:0;padding:0">)"
                   R"(<tr valign="top"><td style="font-size:7px;text-align:right;color:%1">.</td></tr>)"
                   R"(</table></td></tr></table><br><br>)")
        .arg(templateColour);
}

QString content(const MailTexts& texts, const QString& detail)
{
    // An empty detail yields an empty string, which the loop below drops. An empty text still
    // yields a row, because its cell tags remain. The message place is left in the body literally.
    const QString rows[] = {
        R"(<td style="font-size:20px">)" + paragraph(texts[1]) + "<br><br></td>",
        R"(<td style="font-size:20px"><strong>)" + paragraph(texts[2]) + "</strong><br><br></td>",
        "<td>" + paragraph(texts[3]) + "<br><br><br></td>",
        detail.isEmpty() ? QString() : "<td>" + detail + "</td>",
        R"(<td style="font-size:20px">)" + QString(mailMessagePlace) + "<br><br></td>",
        R"(<td style="font-style:italic">)" + paragraph(texts[4]) + "<br><br></td>",
    };
    QString table = R"(<table align="center" cellpadding="0" cellspacing="0" )"
                    R"(style="width:600px;margin:0;padding-left:0;padding-right:0">)";
    for (const QString& row : rows) {
        if (!row.isEmpty())
            table += "<tr>" + row + "</tr>";
    }
    return table + "</table><br>";
}

QString foot(const Company& company)
{
    // The link shows the address as entered; only its target gets the scheme.
    const QString address = company[cVrkInternet].trimmed().toHtmlEscaped();
    return QString(R"(<table cellpadding="0" cellspacing="0" style="width:700px;margin:0;padding:0;background:%1">)"
                   R"(<tr><td><table cellpadding="20" cellspacing="20" style="width:700px;margin:0;padding:0">)"
                   R"(<tr valign="top"><td align="right"><a href="%2" style="font-size:24px;color:#fff;)"
                   R"(text-decoration:none">%3</a></td></tr></table></td></tr></table>)")
        .arg(templateColour, webAddress(company).toHtmlEscaped(), address);
}

} // namespace

MailTexts dej_texty_email(const Company& company)
{
    return {company[cVrkEmailText1], company[cVrkEmailText2], company[cVrkEmailText3], company[cVrkEmailText4],
            company[cVrkEmailText5]};
}

QString dej_text_email_body(const MailTexts& texts)
{
    return joinFilled(QStringList(texts.begin(), texts.end()), "\n\n");
}

QString htmlMailBody(const Company& company, const MailTexts& texts, const QString& detail)
{
    const QString head = R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)"
                         R"(<style type="text/css">body{font-family:'Lato',sans-serif;width:700px;)"
                         R"(margin-left:auto;margin-right:auto;position:relative}block{display:block}</style>)";
    const QString page = R"(<table cellpadding="0" cellspacing="0" style="width:700px;margin:0;padding:0;)"
                         R"(background:#f6f5f8"><tr><td><br>)" +
                         heading(company, texts) + band() + content(texts, detail) + "</td></tr></table>";
    return head + "<body>" + page + foot(company) + "</body>";
}

} // namespace kolt
