/*
 * Turns error codes into text through one lookup, so the log and the user get the same message.
 * The literal found there is used directly as the English text and also serves as the key to its
 * translation.
 */
#include "fs/error.h"

#include <QCoreApplication>

namespace Fs {

namespace {

// The English texts, marked for translation: the log keeps them in English, a message to the
// user shows them translated.
const char* errorSource(Error error)
{
    // Without a default case, compilers can warn about an enumerator that has no text. Values
    // outside the enum fall through to the null return.
    switch (error) {
    case SourceMissing:
        // The macro only marks the literal. Its context must stay equal to the "Fs" passed to
        // translate(), and rewording a text detaches it from its existing translations.
        return QT_TRANSLATE_NOOP("Fs", "The source file does not exist.");
    case DestinationDirMissing:
        return QT_TRANSLATE_NOOP("Fs", "The destination directory is not exists.");
    case SourceOpenFailed:
        return QT_TRANSLATE_NOOP("Fs", "The source file could not be opened.");
    case DestinationOpenFailed:
        return QT_TRANSLATE_NOOP("Fs", "The destination file could not be opened.");
    case ReadFailed:
        return QT_TRANSLATE_NOOP("Fs", "An error occurred when reading from the file.");
    case WriteFailed:
        return QT_TRANSLATE_NOOP("Fs",
                                 "An error occurred when writing to the file (Out of memory, "
                                 "permission denied, etc.).");
    case DiskFull:
        return QT_TRANSLATE_NOOP("Fs", "Not enough free disk space.");
    case PermissionDenied:
        return QT_TRANSLATE_NOOP("Fs",
                                 "Failed to set file permissions (due to access rights "
                                 "restrictions, the file is unavailable, the access rights format "
                                 "is incorrect, or system errors)");
    case Other:
        break;
    }
    return nullptr;
}

} // namespace

QString errorMessage(Error error)
{
    const char* source = errorSource(error);
    return source ? QString::fromLatin1(source) : QString();
}

QString shownErrorMessage(Error error)
{
    const char* source = errorSource(error);
    // translate() gives back the English source when no translation is loaded.
    return source ? QCoreApplication::translate("Fs", source) : QString();
}

} // namespace Fs
