#pragma once

#include "app/dialogs/dialog.h"

#include <functional>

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
    Company& m_company;
    QString m_path;
    /// The stored choice; one outside the ten versions of the settings opens the wizard with no version chosen.
    int m_stored;
    int m_option;
    bool m_clean = false;
    bool m_taxRecords;
};

/// What the wizard's OK does with the chosen importer once its path fits: exclusive access to the company's data for
/// the importer's road, and the source product and the clean flag recorded once the run has taken the company over,
/// which the answer tells. `starting` is called when the run starts. The wizard offers the current versions alone;
/// the importers of the earlier ones stand beside them, and no window calls them.
bool takeOverWith(Aplikace& oApp, const predecessor::Importer& importer, const QString& path, bool clean,
                  std::function<void()> starting = {});

} // namespace kolt
