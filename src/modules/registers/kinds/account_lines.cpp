/*
 * Pairs the amounts that a document can post with their debit and credit account columns; the card
 * makes one matrix row of each entry, in the order given here.
 */
#include "registers/kinds/account_lines.h"

#include "schema/kinds.h"

namespace kolt {

const std::vector<AccountLine>& accountLines()
{
    const QString tax = "pro zaúčtování daně";
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The first six lines leave purpose empty.
    static const std::vector<AccountLine> lines{
        {"Celková částka (popř. souhrn základů)", Cisdokl::md, Cisdokl::d},
        {"Základ základní DPH", Cisdokl::md22, Cisdokl::d22},
        {"Základ 1. snížené DPH", Cisdokl::md5, Cisdokl::d5},
        {"Základ 2. snížené DPH", Cisdokl::md3, Cisdokl::d3},
        {"Částka \"osvobozeno\"", Cisdokl::mdosv, Cisdokl::dosv},
        {"Částka \"0%\"", Cisdokl::md0, Cisdokl::d0},
        {"Základní DPH", Cisdokl::dan22md, Cisdokl::dan22d, tax},
        {"1. snížená DPH", Cisdokl::dan5md, Cisdokl::dan5d, tax},
        {"2. snížená DPH", Cisdokl::dan3md, Cisdokl::dan3d, tax},
        {"Odečet zálohy ve fakturách", Cisdokl::zalohamd, Cisdokl::zalohad, "pro zaúčtování zálohy"},
    };
    return lines;
}

} // namespace kolt
