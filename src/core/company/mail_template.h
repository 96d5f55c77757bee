#pragma once

#include <QString>

#include <array>

namespace kolt {

class Company;

/// Where the user's own message goes in an HTML body.
inline constexpr auto mailMessagePlace = "{SEM-PATRI-POZNAMKA}";

/// The five texts of the user's e-mail template.
using MailTexts = std::array<QString, 5>;

MailTexts dej_texty_email(const Company& company);
/// A plain body made of the texts, each a paragraph.
QString dej_text_email_body(const MailTexts& texts);

/// The HTML body of the company's e-mail template: heading, colour band, the texts, and the web address in the foot.
/// `detail` is HTML that stands after the fourth text; the texts are escaped.
QString htmlMailBody(const Company& company, const MailTexts& texts, const QString& detail = {});

} // namespace kolt
