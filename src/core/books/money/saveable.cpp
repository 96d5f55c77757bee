#include "books/money/saveable.h"

namespace kolt {

QStringList saveRefusals(MoneyDocument document, const MoneyChecking& checking)
{
    // The checks warn of each fault as they find it, and the caller says them all at once.
    document.notices = {};
    try {
        return textsOf(moneyRefusals(document, checking));
    } catch (const Refusal& refusal) {
        return {refusal.text()};
    }
}

void requireSaveable(MoneyDocument document, const MoneyChecking& checking)
{
    if (const QStringList refused = saveRefusals(document, checking); !refused.isEmpty())
        throw Refusal(refused.join(' '), checking.title.isEmpty() ? document.book.title : checking.title);
}

Batch::Write writingInBatch(MoneyDocument document, MoneyWriting writing)
{
    return [document, writing = std::move(writing)](const Notices& notices) {
        MoneyDocument saved = document;
        saved.notices = notices;
        writeMoneyDocument(saved, writing);
    };
}

} // namespace kolt
