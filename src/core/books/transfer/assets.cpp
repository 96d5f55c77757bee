#include "schema/assets.h"
#include "books/transfer/registers.h"

namespace kolt::transfers {

Transfer fixedAssets()
{
    return {.table = Maj1::table(),
            .prihr_code = 30,
            .key = {Maj1::invent},
            .present = PresentRecords::Ask,
            .rows = {Maj1r::table(), Maj1z::table()}};
}

} // namespace kolt::transfers
