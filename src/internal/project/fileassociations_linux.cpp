#include "project/fileassociations.h"

#include <QMimeDatabase>
#include <QProcess>

namespace Pr {

namespace {

// xdg-mime is a shell script that asks the desktop; a hung desktop must not hang the window.
constexpr int QueryTimeoutMs = 10000;

} // namespace

// The desktop entry of the default handler of the extension's MIME type, as xdg-mime reports
// it. An extension without a known type, a missing xdg-mime or any failure of the query is no
// association.
std::optional<QString> SystemFileAssociations::associatedProgram(const QString& extension) const
{
    QString suffix = extension;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    if (suffix.isEmpty())
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + suffix,
                                                           QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return std::nullopt;

    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(QStringLiteral("xdg-mime"),
                { QStringLiteral("query"), QStringLiteral("default"), type.name() });
    if (!query.waitForStarted(QueryTimeoutMs))
        return std::nullopt;
    query.closeWriteChannel();
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (entry.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace Pr
