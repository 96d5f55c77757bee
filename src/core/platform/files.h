#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace kolt {

inline constexpr qint64 megabyte = 1024 * 1024;
/// The most that is taken into memory from outside, unless the caller names another limit.
inline constexpr qint64 usualSizeLimit = 256 * megabyte;

/// The most bytes of a file's name, without its folder, that the usual file systems allow.
inline constexpr qsizetype longestFileName = 255;

/// The whole file. Throws Error when it cannot be read, is no regular file or is longer than `limit` bytes.
QByteArray readFile(const QString& path, qint64 limit = usualSizeLimit);

/// The whole file, or nothing where readFile would refuse it: for what may as well be missing, such as a picture that
/// a setting or a record names.
std::optional<QByteArray> readFileIfAny(const QString& path, qint64 limit = usualSizeLimit);

/// The file, open for reading a part at a time. Throws Error when it cannot be opened or is no regular file.
std::unique_ptr<QIODevice> openFile(const QString& path);

/// Writes under a temporary name and renames, so a failure (an Error) leaves an older file as it was.
void writeFile(const QString& path, const QByteArray& bytes);
/// The same for content that is produced piece by piece; `write` may throw.
void streamFile(const QString& path, const std::function<void(QIODevice&)>& write);

/// Writes a new file under the first of the paths `pathOf(1)`, `pathOf(2)`, ... that no file has, whose content may
/// name its number: each name is claimed before the file is written, so that two writers at once never take one. A
/// kill while it is written leaves the name to an empty file at worst. Gives the path taken.
QString writeUnderFreeName(const std::function<QString(int)>& pathOf, const std::function<QByteArray(int)>& bytesOf);

/// Refuses a file longer than `limit` bytes before anything of it is read.
void requireSizeAtMost(const QString& path, qint64 limit);

/// Refuses what stands at the path where it is no regular file: a folder, a named pipe, a device, or a link that
/// leads nowhere or in a loop. Opening or reading such a thing could wait for ever or read without end, so readFile
/// and openFile, through which every reader takes its file, refuse it before they open it.
void requireRegularFile(const QString& path);

/// What an import of the files of a folder says of a link that it passes over, named `name`, which leads to `target`
/// outside the folder (targetOutside()).
QString linkOutsideFolder(const QString& name, const QString& target);

/// The path of the folder's file that has this name in any case, as files written on Windows need.
std::optional<QString> findFile(const QString& folder, const QString& name);

/// Where the entry of the folder at the path leads, when that lies outside the folder: a link to a file elsewhere.
/// Nothing for the folder's own files and for a link that leads nowhere, which a reader refuses by itself.
std::optional<QString> targetOutside(const QString& path, const QString& folder);

/// The names of the folder's entries, folders apart, that are no valid text in the system's encoding of file names,
/// as the program shows them: a file copied from another system may keep the bytes of its own encoding. The usual
/// listing of a folder passes over them, and no file of such a name can be opened by a name of text.
QStringList namesNotInText(const QString& folder);

/// Creates the folder with its parents, unless it exists.
void makeFolder(const QString& path);

} // namespace kolt
