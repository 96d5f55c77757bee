// Feeds the import of jobs from XML with damaged and hostile files, into one company of the starter data that the
// imported jobs fill as the run goes on. Built by the "fuzz" preset, as scripts/fuzz runs it:
//   build-fuzz/bin/fuzz-job-xml -max_total_time=300 CORPUS
// A file is imported or refused; a crash, a sanitizer's report or an exception that escapes is a fault.

#include "books/jobs/job_import.h"
#include "base/error.h"
#include "support/test_company.h"

#include <cstdint>

using namespace kolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TestCompany test(TestCompany::FullBooks, false);
    try {
        importJobFile(test.company, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Refusal&) {
        // a refusal, which is what a file that cannot be read must give
    }
    return 0;
}
