// Feeds the readers of invoice files with damaged and hostile files: ISDOC (with the schemas that lie in
// KOLT_SCHEMAS, if any), EDI INVOIC and data packs. Built by the "fuzz" preset, as scripts/fuzz runs it:
//   build-fuzz/bin/fuzz-isdoc -max_total_time=300 CORPUS
// Each reader must either give a document or refuse the file; anything else (a crash, a sanitizer's report, an
// exception of another kind) is a fault.

#include "base/error.h"
#include "books/exchange/isdoc_reader.h"

#include <cstdint>
#include <cstdlib>

using namespace kolt;

namespace {

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content = bytesOf(data, size);
    try {
#if defined(KOLT_FUZZ_ISDOC)
        static const IsdocSchemas schemas(QString::fromLocal8Bit(std::getenv("KOLT_SCHEMAS")));
        readIsdocFile(content, schemas, issuedInvoiceFields());
#elif defined(KOLT_FUZZ_EDI)
        readEdiFile(content, issuedInvoiceFields());
#elif defined(KOLT_FUZZ_DATA_PACK)
        readDataPackFile(content, [](ReceivedDocument&&, qsizetype) {});
#endif
    } catch (const Error&) {
        // a refusal, which is what a file that cannot be read must give
    }
    return 0;
}
