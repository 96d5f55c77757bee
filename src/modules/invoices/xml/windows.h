#pragma once

#include "books/exchange/export_run.h"

namespace kolt {

class Aplikace;

/// The signing window `Xml_podpis`: a PKCS#12 file that the user chooses, opened with its password.
std::optional<Certificate> Xml_podpis(Aplikace& oApp);

/// The windows of the XML export: the choice of format, of files and folders, of the batch, and the EDI envelope.
class XmlExportWindows : public XmlExportDialogs {
public:
    XmlExportWindows(Aplikace& oApp, const ExportedRegister& source) : m_app(oApp), m_source(source) {}

    std::optional<XmlExportChoice> Xml_Fa2xml() override;
    QString chooseFolder(const QString& text, const QString& caption) override;
    QString chooseFile(const QString& proposedPath) override;
    std::optional<Ids> dlg_XmlExp(const Query& offered) override;
    std::optional<EdiEnvelope> Dlg_EDI(const EdiEnvelope& proposed) override;
    std::optional<Certificate> Xml_podpis() override { return kolt::Xml_podpis(m_app); }
    Answerer answerer() override;
    Notices notices() override;

private:
    Aplikace& m_app;
    const ExportedRegister& m_source;
    XmlExportChoice m_choice;
};

} // namespace kolt
