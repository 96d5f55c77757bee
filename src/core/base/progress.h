#pragma once

#include <QString>

#include <functional>

namespace kolt {

/// How a long run tells its caller where it is. An empty one is for callers that do not care.
class Progress {
public:
    using Listener = std::function<void(qint64 done, qint64 total)>;

    Progress() = default;
    explicit Progress(Listener listener) : m_listener(std::move(listener)) {}

    void operator()(qint64 done, qint64 total) const
    {
        if (m_listener)
            m_listener(done, total);
    }

private:
    Listener m_listener;
};

/// The share done, rounded to a whole percent; all of nothing is done.
inline int wholePercent(qint64 done, qint64 total)
{
    return total > 0 ? int((done * 200 + total) / (2 * total)) : 100;
}

} // namespace kolt
