// Feeds the DBF reader with damaged tables and memo files. Built by the "fuzz" preset:
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz-dbf
//   build-fuzz/bin/fuzz-dbf -max_total_time=300 CORPUS
// An input is one byte that chooses where the table ends and the memo file's format, then the table and the memo file.

#include "base/error.h"
#include "platform/dbf/reader.h"

#include <cstdint>

using namespace kolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto rest = qsizetype(size - 1);
    const auto tableSize = std::min(rest, qsizetype(rest * data[0] / 255));
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const MemoFile memo{QByteArray(bytes + tableSize, rest - tableSize), data[0] % 2 ? MemoFile::Fpt : MemoFile::Dbt};
    try {
        const DbfReader reader("fuzz.dbf", QByteArray(bytes, tableSize), memo);
        for (int number = 1; number <= std::min(reader.recordCount(), 100); ++number) {
            reader.isDeleted(number);
            reader.record(number);
        }
    } catch (const Error&) {
        // damage is reported, which is what a damaged file must give
    }
    return 0;
}
