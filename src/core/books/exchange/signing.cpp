/*
 * Signs an exported file in place when the company's setting, or the user's answer, calls for it.
 */
#include "books/exchange/signing.h"

#include "company/company.h"
#include "company/keys/exchange.h"
#include "platform/files.h"
#include "platform/xml_signature.h"

namespace kolt {
namespace {

constexpr auto title = "Elektronický podpis";

} // namespace

void IsdocSigner::offerSignature(const QString& path)
{
    if (!isWanted())
        return;
    try {
        // A chosen certificate is kept for the files that follow; without one the file stays
        // unsigned and the next asks again.
        if (!m_certificate)
            m_certificate = m_choose();
        if (m_certificate)
            writeFile(path, signXml(readFile(path), *m_certificate));
    } catch (const Error& error) {
        // An error ends here as a warning, so the caller carries on.
        warn(m_notices, "Soubor " + path + " zůstal nepodepsán.\n" + error.text(), title);
    }
}

bool IsdocSigner::isWanted() const
{
    const IsdocSigning signing = m_company[nVrkCert];
    if (signing == IsdocSigning::Never)
        return false;
    return signing == IsdocSigning::Always || ask(m_answerer, "Chcete fakturu elektronicky podepsat?", true, title);
}

} // namespace kolt
