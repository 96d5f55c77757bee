/*
 * Keeps secrets in the system's password store through QKeychain, whose asynchronous jobs are made
 * to look like plain calls. Each operation builds its own job and hands it to one shared routine
 * that runs it to its end.
 */
#include "platform/keychain.h"

#include "platform/waiting.h"

#include <qt6keychain/keychain.h>

namespace kolt {

namespace {

// Entries are filed under this name; after a change, those already stored would no longer be
// found.
constexpr auto service = "Kolt";

bool run(QKeychain::Job& job, const QString& name)
{
    // The callers keep the job on their stack, so it must not delete itself.
    job.setAutoDelete(false);
    // Without a system store the job fails rather than keep the secret unencrypted.
    job.setInsecureFallback(false);
    job.setKey(name);
    waitForSignal(job, &QKeychain::Job::finished, [&] { job.start(); });
    return job.error() == QKeychain::NoError;
}

class SystemKeychain : public Keychain {
public:
    std::optional<QString> read(const QString& name) override
    {
        QKeychain::ReadPasswordJob job(service);
        return run(job, name) ? std::optional(job.textData()) : std::nullopt;
    }

    bool write(const QString& name, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(secret);
        return run(job, name);
    }

    void remove(const QString& name) override
    {
        QKeychain::DeletePasswordJob job(service);
        run(job, name);
    }
};

} // namespace

std::shared_ptr<Keychain> systemKeychain()
{
    return std::make_shared<SystemKeychain>();
}

} // namespace kolt
