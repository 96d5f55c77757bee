/*
 * Sends the same mail under changing user settings and checks where it ends: as a draft in the
 * mail client, refused, or received by a test server.
 */
#include "company/keys/messaging.h"
#include "company/keys/user.h"
#include "company/mailing.h"
#include "support/mail_server.h"
#include "support/test_company.h"
#include "support/testing.h"

using namespace kolt;

TEST(Mailing, TakesTheRoadOfTheUsersSettings)
{
    TestCompany test;
    Company& company = test.company;
    const MailServer server;
    server.serve(company);
    company.oUConfig.set(cVrkEmailUziv, "ucetni@kolt.test");
    const Mail mail{.to = {"a@alfa.test"}, .subject = "Upomínka"};

    EXPECT_EQ(sendMail(company, mail), MailDelivery::OpenedInClient);
    EXPECT_EQ(test.desktop->drafts.at(0).subject, "Upomínka");

    company.oUConfig.set(iVrkMailing, MailRoad::Smtp).set(lVrkInternet, false);
    EXPECT_THROW(sendMail(company, mail), Refusal);

    company.oUConfig.set(lVrkInternet, true);
    // The stored password is stale and is tried before the prompt, so the first send fails. The
    // second must get the right one from the prompt; if the stale one stayed in use, no send could
    // succeed.
    test.installation.secrets.store(smtpSecretName(server.account()), "staré heslo");
    test.installation.secrets.setPrompt([&](const QString&) { return server.account().password; });
    EXPECT_THROW(sendMail(company, mail), WrongPassword);
    EXPECT_EQ(sendMail(company, mail), MailDelivery::Sent);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].sender, "ucetni@kolt.test");
}
