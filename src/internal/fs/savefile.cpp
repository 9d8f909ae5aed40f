#include "fs/savefile.h"

#include <QSaveFile>

namespace Fs {

tl::expected<void, Error> saveFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tl::make_unexpected(DestinationOpenFailed);
    // A full disk can end in a short write that Qt does not flag, or, for bytes that fit Qt's
    // buffer, in a failed flush that the commit does not look at; committing then would swap a
    // truncated file in as the result.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return tl::make_unexpected(WriteFailed);
    }
    if (!file.commit())
        return tl::make_unexpected(WriteFailed);
    return {};
}

} // namespace Fs
