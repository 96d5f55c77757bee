// Feeds the reader of bank statements in the GPC format with damaged and hostile files. Built by the "fuzz" preset,
// as scripts/fuzz runs it:
//   build-fuzz/bin/fuzz-gpc -max_total_time=300 CORPUS

#include "base/error.h"
#include "platform/gpc.h"

#include <cstdint>

using namespace kolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        readGpc(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Error&) {
        // damage is reported, which is what a damaged file must give
    }
    return 0;
}
