/*
 * Keeps the path typed in a dialog together with the extension that the chosen output needs. The
 * text stays as the user edits it; it is checked and made absolute each time the path is asked
 * for. A caller tests whether the file can be replaced, writes it, and then reports it as written,
 * which stores the folder and the opening choice for the next time.
 */
#include "app/outputs/output_file.h"

#include "app/aplikace.h"
#include "app/dialogs/file_choice.h"
#include "app/shell/main_window.h"
#include "base/text.h"
#include "company/keys/outputs.h"

namespace kolt {

namespace {

/// Only an extension of ours is taken off: the end of "Výpis 1.2026" is a part of the name.
QString withExtension(QString name, const QString& extension)
{
    // With "pdf", "Fa_12.XLS" becomes "Fa_12.pdf", while "Výpis 1.2026" becomes "Výpis
    // 1.2026.pdf".
    static const QRegularExpression known(R"(\.(pdf|xlsx?|xml|csv)$)", QRegularExpression::CaseInsensitiveOption);
    return name.remove(known) + '.' + extension;
}

} // namespace

OutputFile::OutputFile(Aplikace& oApp, const QString& name, const QString& extension)
    : m_app(oApp), m_typed(QDir::toNativeSeparators(usualFolder(oApp).filePath(dej_correct_filename(name)))),
      m_opens(oApp.installation.oAConfig[lOtevritVystup])
{
    setExtension(extension);
}

Item OutputFile::fields()
{
    // The extension is read at the moment of browsing, so the file filter follows a later change
    // of format. A cancelled choice gives no value.
    const auto browse = [this](const Value& typed) -> std::optional<Value> {
        const QString chosen = chooseNewFile(m_app, "Výstupní soubor", "*." + m_extension, typed.text());
        return chosen.isEmpty() ? std::nullopt : std::optional<Value>(chosen);
    };
    // Wide enough for a file in the user's home named after a register.
    return Form{field("&Soubor", m_typed, types::Memo).lines(1).width(70).pickValue("Výběr souboru", browse),
                field("Po uložení soubor &otevřít", m_opens, types::Flag)};
}

void OutputFile::setExtension(const QString& extension)
{
    m_extension = extension;
    // An empty name stays empty; otherwise it would turn into a bare ".pdf" and `path` could no
    // longer refuse it.
    if (!m_typed.isEmpty())
        m_typed = withExtension(m_typed, extension);
}

QString OutputFile::path() const
{
    if (m_typed.trimmed().isEmpty())
        throw Refusal("Zadejte název souboru.");
    // A bare name lands in the usual folder, while a typed absolute path overrides that folder.
    const QFileInfo file(usualFolder(m_app), withExtension(m_typed.trimmed(), m_extension));
    if (!file.dir().exists())
        throw Refusal(QString("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(file.absolutePath())));
    return file.absoluteFilePath();
}

bool OutputFile::isReplaceable() const
{
    QFile older(path());
    // Opening for append tests write access without truncating the older file.
    if (!older.exists() || older.open(QIODevice::Append))
        return true;
    m_app.oMsg.Info("Výstupní soubor již existuje a je bohužel uzamčen!", "Operace přerušena!");
    return false;
}

void OutputFile::written() const
{
    const QString file = path();
    Settings& settings = m_app.installation.oAConfig;
    settings.set(cSlozkaVystupu, QFileInfo(file).absolutePath()).UlozHodnotu(cSlozkaVystupu.info());
    settings.set(lOtevritVystup, m_opens).UlozHodnotu(lOtevritVystup.info());
    m_app.mainWindow().notify("Uloženo do souboru " + QDir::toNativeSeparators(file));
    if (m_opens) // the file is there even when no program opens it
        m_app.guarded([&] { m_app.installation.desktop->sys_runexe(file); });
}

} // namespace kolt
