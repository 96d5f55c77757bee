#pragma once

#include "support/fingerprint.h"

#include <cstdint>
#include <functional>
#include <optional>

// What the fuzz targets share that import a damaged file, among sound ones, into a company. An input is one byte that
// chooses the file and what to do with it, then the file. Each input is imported within a transaction that is rolled
// back after, so that the next input finds the same company. This file gives libFuzzer's entry points; each such
// target defines the two functions of `fuzzing`.

namespace kolt {

class Company;

namespace fuzzing {

/// Writes the target's own inputs into the folder: the sound files, each behind the byte that chooses it.
void writeSeeds(const QString& folder);
/// Imports the file that the byte chooses, with those bytes in it.
void importInput(std::uint8_t choice, const QByteArray& file);

} // namespace fuzzing

/// Ends the run as a fault that the sanitizers cannot see, so that the fuzzer keeps the input that caused it.
[[noreturn]] void fault(const QString& what);

/// Runs the import, which gives whether it took what it was given, and rolls it back. Having taken it, the company
/// must have sound books but for the breaches that the import told its user of (`told`, filled by the import);
/// having refused, by its answer or by an Error, it must be exactly as it was (`before`).
void importRolledBack(Company& company, const Fingerprint& before, const std::function<bool()>& import,
                      const QStringList* told = nullptr);

/// Holds the bytes in place of a file while it lives, then puts back what the file held, or no file.
class FileInPlace {
public:
    FileInPlace(QString path, const QByteArray& bytes);
    FileInPlace(const FileInPlace&) = delete;
    ~FileInPlace();

private:
    QString m_path;
    std::optional<QByteArray> m_held;
};

} // namespace kolt
