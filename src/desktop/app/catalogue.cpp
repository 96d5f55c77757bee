/*
 * Finds windows by lowercased name, as addRegister() and addCommand() store them; the pointers
 * lead into the catalogue's own maps.
 */
#include "app/catalogue.h"

namespace kolt {

const Catalogue::Register* Catalogue::findRegister(const QString& name) const
{
    const auto found = m_registers.find(name.toLower());
    return found == m_registers.end() ? nullptr : &found->second;
}

const Catalogue::Command* Catalogue::findCommand(const QString& name) const
{
    const auto found = m_commands.find(name.toLower());
    return found == m_commands.end() ? nullptr : &found->second;
}

} // namespace kolt
