// The save of a cash document: its checks, its registered sale and what it remembers for the next one.

#include "cash/book/editor.h"
#include "cash/book/validation.h"
#include "schema/cash.h"

namespace kolt {

bool frmPoklad::validace()
{
    return MoneyEditor::validace() && validateCashDocument(*this);
}

bool frmPoklad::faze1_test()
{
    m_eet.prepare(header);
    return MoneyEditor::faze1_test();
}

MoneyWriting frmPoklad::writing()
{
    MoneyWriting writing = MoneyEditor::writing();
    writing.sales = &m_eet;
    return writing;
}

void frmPoklad::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_newDocuments.remember(header);
    m_eet.send(before, header, book.title, showingUser(oMsg));
}

} // namespace kolt
