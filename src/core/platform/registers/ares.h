#pragma once

#include <QString>

#include <optional>

namespace kolt {

/// The registers that ARES, the Czech business register, answers for.
enum class AresSource { Summary, Statistical, Trades };

/// What stands in a partner's DIČ when the partner is a member of a VAT group.
inline constexpr auto lcSkupDIC = "Skupinové DIČ";

struct AresSubject {
    QString lcJmenoFirmy;     ///< business name
    QString lcDIC;            ///< its own tax number, with the country prefix
    bool llPlatceDph = false; ///< a VAT payer, alone or in a group; only the summary tells
    bool llskdic = false;     ///< a member of a VAT group
    QString lcTextovaAdresa;  ///< the address in one text, street first, with commas between its parts
    QString nu;               ///< street
    QString cd;               ///< house number
    QString co;               ///< orientation number with its letter
    QString lcNazevObce;      ///< municipality
    QString lcKodObce;        ///< code of the municipality
    QString lcNazevKraje;     ///< region
    QString nco;              ///< part of the municipality
    QString lcPsc;            ///< postcode; a Czech one as "277 04"
    QString lcKodStatu;       ///< two-letter country code
    QString lcNazevStatu;     ///< country name; may be empty
};

/// The subject with this IČO; nothing when the register says that there is none. A failed query throws Error.
std::optional<AresSubject> get_aresinfo(const QString& address, const QString& ico,
                                        AresSource source = AresSource::Summary);

} // namespace kolt
