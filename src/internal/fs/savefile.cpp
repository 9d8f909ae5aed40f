#include "fs/savefile.h"

#include "fs/nativefile.h"

#include <QSaveFile>

namespace Fs {

tl::expected<void, Error> saveFile(const QString& path, const QByteArray& data, Access access)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return tl::make_unexpected(DestinationOpenFailed);
    if (access == Access::Private && !Private::makeOwnerOnly(file.handle()))
        return tl::make_unexpected(DestinationOpenFailed);
    // Every byte is checked, and synced to the disk before the rename: a full disk, or a crash of
    // the machine, must never put a cut or empty file under the target's name.
    auto written = Private::writeAll(file, data);
    if (written)
        written = Private::syncFile(file.handle());
    if (!written) {
        file.cancelWriting();
        file.commit();
        return tl::make_unexpected(written.error());
    }
    if (!file.commit())
        return tl::make_unexpected(WriteFailed);
    Private::syncFolderOf(path);
    return {};
}

} // namespace Fs
