#include "base/error.h"

namespace kolt {

void programmingError(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

} // namespace kolt
