#pragma once

#include "platform/certificate.h"

#include <functional>
#include <optional>

namespace kolt {

class Company;

/// Signs saved ISDOC files as the user's setting says: never, always, or after a question for each file.
class IsdocSigner {
public:
    /// The window `Xml_podpis`: the certificate to sign with, or nothing when the user cancels.
    using CertificateChoice = std::function<std::optional<Certificate>()>;

    /// A certificate that was chosen once serves all the files.
    IsdocSigner(Company& company, CertificateChoice choose) : m_company(company), m_choose(std::move(choose)) {}

    /// A failure is shown to the user and leaves the file unsigned.
    void offerSignature(const QString& path);

private:
    bool isWanted() const;

    Company& m_company;
    CertificateChoice m_choose;
    std::optional<Certificate> m_certificate;
};

} // namespace kolt
