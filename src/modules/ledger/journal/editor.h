#pragma once

#include "app/register/frmhlav.h"
#include "documents/last_document.h"
#include "ledger/journal/line_list.h"

namespace kolt {

/// The journal by documents. The current journal is only read and approved; its archive can be completed by hand.
class frmUct2 : public frmhlav {
public:
    frmUct2(Aplikace& oApp, bool archive);

    /// The window works on the archive.
    const bool ArchivData;
    Rows& lines;
    LineList lineList{*this, lines};
    /// The overview shows the lines instead of the documents.
    bool lrozsirzobr = false;

    void addUpLines();
    bool mayApprove() const;
    void approve();
    /// Switches the overview between documents and lines.
    void zpusobzobr();

protected:
    void pohyb() override;
    void pridef() override;
    void editBegan() override;
    bool mayEdit() override;
    bool vymazv(Rows& rows) override;
    bool validace() override;
    void writeAll() override;
    void faze6_inet(const Record& before) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;

private:
    /// The kind of the last new document.
    LastDocument m_last;
};

/// What the window says of a header field that is left empty.
QString emptyFieldWarning(const AnyColumn& column);
inline constexpr auto journalCaption = "Účetní deník";

} // namespace kolt
