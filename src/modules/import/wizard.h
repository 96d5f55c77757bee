#pragma once

#include "app/dialogs/dialog.h"

namespace kolt {

namespace predecessor {
struct Importer;
}

/// The wizard that takes a company over from a predecessor product: the product and version, the path of the
/// predecessor's configuration table and the clean flag. Its OK runs the importer of the chosen version.
class frmPrevod : public Dialog {
public:
    explicit frmPrevod(Aplikace& oApp);

    /// Shows the wizard until it closes.
    bool run();

private:
    Item content();
    void browse();
    Options versionOptions() const;
    /// A Lantra company in full books is always cleaned.
    bool cleanIsForced() const;
    void applyCleanRule();
    bool ok() override;
    /// Whether the path may be the configuration table of the chosen version.
    bool sourceFits() const;
    /// The importer's road; true when the run took the company over.
    bool takeOver(const predecessor::Importer& importer);

    Company& m_company;
    QString m_path;
    /// The stored choice; one outside the ten versions of the settings opens the wizard with no version chosen.
    int m_stored;
    int m_option;
    bool m_clean = false;
    bool m_taxRecords;
};

} // namespace kolt
