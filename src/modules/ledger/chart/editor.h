#pragma once

#include "app/register/frmhlav.h"
#include "books/ledger/generation.h"
#include "company/keys/identity.h"
#include "ui/field.h"

namespace kolt {

/// The chart of accounts. It keeps the accounts file in step with the accounts that are added and deleted.
class frmUctOsn : public frmhlav {
public:
    explicit frmUctOsn(Aplikace& oApp);

    /// A type that the program does not know counts as a business.
    const OrganisationType organisation;

    bool checkNumber();
    bool checkName();
    /// Outside the public sector, only a revenue can be marked by `hosphlavni`.
    bool checkRevenueMark();
    Options papAccounts() const;
    void proposePapAccount();

protected:
    void Init() override;
    bool validace() override;
    bool faze1_test() override;
    void faze3_save() override;
    bool mayDelete(Locks& locks) override;
    void deleteDependents() override;

    void tisk() override;
    void tiskr() override;
    void exdat() override;

private:
    /// Offers to make a new account's records in the accounts file at once, and gives the chosen way.
    std::optional<GenerationMode> novyucet();

    /// What the user answered in the save that is under way.
    std::optional<GenerationMode> m_generation;
};

inline constexpr auto chartTitle = "Účtová osnova";

} // namespace kolt
