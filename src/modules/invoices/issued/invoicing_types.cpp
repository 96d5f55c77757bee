/*
 * Gives an invoicing type its Czech caption by its position in a fixed list, after the form that
 * takes a profile has put its own wording on three types for profiles that bill received orders.
 */
#include "invoices/issued/invoicing_types.h"

namespace kolt {

QString captionOf(TypFa type)
{
    // The order follows the numbering of TypFa from Skladova on. A type added or moved there needs
    // the same change here, or the captions after it shift to the wrong types.
    static const QStringList captions{
        "dle skladové karty",
        "textová faktura",
        "dle vzorové fa",
        "dle dodacího listu",
        "dle více dodacích listů",
        "sběrná faktura",
        "dle objednávky",
        "dle více objednávek",
        "dle zálohové faktury",
        "dle textové zálohové faktury",
        "dle více zálohových faktur",
        "dle zakázky",
        "z kasy",
        "bez řádků (z Pohledávek)",
        "textová (z Pohledávek)",
        "jednoduchá ceníková (z Pohledávek)",
        "dle zálohové faktury (konečná fa) (z Pohledávek)",
        "dle textové zálohové faktury (z Pohledávek)",
        "dle více zálohových faktur (z Pohledávek)",
        "dle zálohové faktury bez řádků (konečná fa) (z Pohledávek)",
        "Fakturace DL z jiné firmy",
        "Fakturace více DL z jiné firmy",
        "Fakturace všech DL z jiné firmy (sběrná FA)",
    };
    // Skladova gives position 0, and the type numbered one above it gives position 1, "textová
    // faktura". A position outside the list gives an empty string, not a failure.
    return captions.value(static_cast<int>(type) - static_cast<int>(TypFa::Skladova));
}

QString captionOf(const InvoiceProfile& profile, TypFa type)
{
    // An advance invoice bills an order rather than being made from it.
    if (profile.billsReceivedOrders && type == TypFa::Textova)
        return "textová";
    if (profile.billsReceivedOrders && type == TypFa::DleObjednavky)
        return "vyfakturování objednávky";
    if (profile.billsReceivedOrders && type == TypFa::DleViceObjednavek)
        return "vyfakturování více objednávek";
    return captionOf(type);
}

} // namespace kolt
