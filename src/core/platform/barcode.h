#pragma once

#include <QString>

#include <vector>

namespace kolt {

/// A square of modules, row by row; true is dark. Whoever draws it leaves four light modules on every side.
using BitMatrix = std::vector<std::vector<bool>>;

/// The QR code of a text, with the medium error correction that payment codes ask for.
BitMatrix qrCode(const QString& text);

} // namespace kolt
