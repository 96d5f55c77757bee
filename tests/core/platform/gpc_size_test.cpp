#include "platform/files.h"
#include "platform/gpc.h"
#include "support/limits.h"

#include <gmock/gmock.h>

namespace kolt {
namespace {

// The format has no blank lines, but a file may carry them where a program wrote its lines apart: they are passed
// over, costing nothing, and the lines of the file are still counted as the file has them.
TEST(GpcSize, MillionsOfBlankLinesCostNothing)
{
    const QByteArray header =
        "0740000192000145399Test s.r.o.         01011400000000100000+00000000140000+00000000000000+00000000040000+"
        "002010214              \r\n";
    const QByteArray item =
        "0750000192000145399000000000015678900000000020010000000400002000000001100100000120000000013050114"
        "Tran 1              01102050114\r\n";
    const QByteArray file = header + QByteArray("\r\n").repeated(5'000'000) + item + QByteArray("\r\n").repeated(3);
    EXPECT_BOUNDED(48 * megabyte, 20, [&] {
        const std::vector<GpcStatement> statements = readGpc(file);
        return statements.size() == 1 && statements[0].movements.size() == 1 &&
               statements[0].movements[0].line == 5'000'002 && statements[0].discrepancies().isEmpty();
    });
}

} // namespace
} // namespace kolt
