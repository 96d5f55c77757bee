/*
 * Builds a ready company on a scratch database, and stands in for the person at the screen by
 * recording each message and choosing its answer.
 */
#include "support/test_company.h"

#include "company/keys/edition.h"
#include "company/starter_data.h"
#include "schema/system.h"

namespace kolt {

TestCompany::TestCompany(Edition edition, bool postgres)
    : scratch(postgres),
      installation(
          scratch.folder() + "/installation", [this](const Message& message) { return show(message); },
          [] { return DateTime(Date(2026, 3, 10), QTime(9, 30)); }, desktop, std::make_shared<MemoryKeychain>()),
      company(installation, scratch.folder(), scratch.location(), Opening::New)
{
    // The administrator has to be in the database before logging in, and the starter data is added
    // with that user logged in.
    Record administrator = Record(Vrkuser::table()).set(Vrkuser::jmeno, "správce").set(Vrkuser::spravce, true);
    db.insert(administrator);
    company.logIn(administrator);
    company.oFConfig.set(lVrkDanEvid, edition == TaxRecords);
    addStarterData(company);
}

std::unique_ptr<Company> TestCompany::anotherWorkstation()
{
    auto other = std::make_unique<Company>(installation, scratch.folder(), scratch.location());
    other->logIn(company.user());
    return other;
}

Answer TestCompany::show(const Message& message)
{
    messages << message.text;
    titles << message.title;
    // A message with a single answer takes nothing from the queue, so a notice shown before a
    // question does not use up the question's answer.
    if (message.answers.size() == 1 || answers.empty())
        return message.preferred;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace kolt
