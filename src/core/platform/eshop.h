#pragma once

#include "platform/keyed_service.h"

#include <vector>

namespace kolt {

class Secrets;

/// The company's B2B e-shop, which hands over its new records as a ZIP of XML files; docs/outside-services.md
/// describes what it is asked.
class Expeshop {
public:
    /// Throws Error when there is no address, and Refusal when the user gives no access key.
    Expeshop(const QString& address, Secrets& secrets);

    /// The archive of the new records of a kind ("IC" partners) and an entity ("zakaznik"); empty when there are none.
    /// Throws HttpError when the e-shop declines, otherwise Error.
    QByteArray Api_Get_Documents(const QString& kind, const QString& entity) const;

    /// The name under which the secrets know the access key of the e-shop.
    static QString secretName(const QString& address) { return "eshop:" + address; }

private:
    KeyedService m_service;
};

/// A partner's file of the e-shop's archive, unpacked.
struct EshopPartnerFile {
    QString name; ///< as the archive names it
    QString path; ///< of the copy, under a name of its own: the archive may name two files alike
};

/// Unpacks the partners' files ("ICO_*.XML") of an archive of the e-shop into the folder, in the archive's order.
/// Each holds one partner's record: an archive with a file of more than a megabyte is refused.
std::vector<EshopPartnerFile> unpackEshopPartners(const QByteArray& archive, const QString& folder);

} // namespace kolt
