#pragma once

#include "books/conversation.h"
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

    /// A certificate that was chosen once serves all the files. The question whether to sign goes to the answerer,
    /// a failure to the notices.
    IsdocSigner(Company& company, CertificateChoice choose, Answerer answerer, Notices notices)
        : m_company(company), m_choose(std::move(choose)), m_answerer(std::move(answerer)),
          m_notices(std::move(notices))
    {}

    /// A failure is told and leaves the file unsigned.
    void offerSignature(const QString& path);

private:
    bool isWanted() const;

    Company& m_company;
    CertificateChoice m_choose;
    Answerer m_answerer;
    Notices m_notices;
    std::optional<Certificate> m_certificate;
};

} // namespace kolt
