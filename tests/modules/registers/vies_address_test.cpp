/*
 * Checks that splitViesAddress turns the single text of an address into street, postal code and
 * town for a number of countries, and that it declines a country it does not split.
 */
#include "registers/partners/vies_address.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct Case {
    QString prefix;
    QString address;
    ForeignAddress expected;
};

TEST(ViesAddress, SplitsEachCountrysForm)
{
    // The country decides where the parts are found: Latvia has the postal code after the town,
    // the others listed before it. Country prefixes, dashes and blanks are dropped from the code,
    // so 00-950 gives 00950. A Polish address may open with the firm's name, which is left out.
    const Case cases[] = {
        {"SK", "Hlavná 1\n81101 Bratislava", {"Hlavná 1", "81101", "Bratislava"}},
        {"IT", "VIA ROMA 5\n00184 ROMA RM", {"VIA ROMA 5", "00184", "ROMA RM"}},
        {"AT", "Ringstraße 1\nAT-1010 Wien", {"Ringstraße 1", "1010", "Wien"}},
        {"SI", "Slovenska cesta 1, 1000 Ljubljana", {"Slovenska cesta 1", "1000", "Ljubljana"}},
        {"PL", "FIRMA SP Z O O\nUL. DŁUGA 5\n00-950 WARSZAWA", {"UL. DŁUGA 5", "00950", "WARSZAWA"}},
        {"PL", "UL. DŁUGA 5\n00-950 WARSZAWA", {"UL. DŁUGA 5", "00950", "WARSZAWA"}},
        {"FR", "12 RUE DE LA PAIX\n75002 PARIS", {"12 RUE DE LA PAIX", "75002", "PARIS"}},
        {"LV", "Brīvības iela 1, Rīga, LV-1050", {"Brīvības iela 1", "1050", "Rīga"}},
        {"SE", "Storgatan 1\n123 45 STOCKHOLM", {"Storgatan 1", "12345", "STOCKHOLM"}},
        {"BE", "Rue Royale 1\n1000  Bruxelles", {"Rue Royale 1", "1000", "Bruxelles"}},
        {"FI", "Mannerheimintie 1\n00100  HELSINKI", {"Mannerheimintie 1", "00100", "HELSINKI"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitViesAddress(c.prefix, c.address), c.expected) << qPrintable(c.prefix + ": " + c.address);
    // No value at all, rather than an address with empty parts, tells the caller that nothing was
    // split.
    EXPECT_EQ(splitViesAddress("DE", "Straße 1\n10115 Berlin"), std::nullopt);
}

} // namespace
} // namespace kolt
