/*
 * Holds the utilities that need no system API of their own: PATH and file name spelling for a
 * given OsType, size formatting, version parsing from file names, and the choice of what the
 * desktop may open. Two short overloads only prepare arguments and pass them to the platform's
 * implementation. openUrl acts on the verdict of urlToOpen, which opens nothing itself and so can
 * be asked separately.
 */
#include "utils/utils.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

#include <iterator>
#include <string>

namespace Utils {

bool registerUrlScheme()
{
    return registerUrlScheme(
        QCoreApplication::applicationFilePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void prependToPath(QProcessEnvironment& environment, const QStringList& folders, OsType os)
{
    const QString separator = os == Win ? QStringLiteral(";") : QStringLiteral(":");
    QStringList parts = folders;
    const QString oldPath = environment.value(QStringLiteral("PATH"));
    // An empty PATH is not appended, because the trailing separator would add an empty entry,
    // which Unix shells read as the current folder. With ":" the folders /a and /b before /usr/bin
    // give "/a:/b:/usr/bin".
    if (!oldPath.isEmpty())
        parts.append(oldPath);
    environment.insert(QStringLiteral("PATH"), parts.join(separator));
}

QString moduleFileVersion(const QString& moduleName)
{
    const std::wstring name = moduleName.toStdWString();
    // An empty moduleName arrives as an empty string, not as a null pointer, which
    // GetModuleHandleW would take for the running program.
    return moduleFileVersion(name.c_str());
}

QString exeName(QStringView base, OsType os)
{
    if (os == Win)
        return QStringLiteral("%1.exe").arg(base);
    return base.toString();
}

QString dllName(QStringView base, OsType os)
{
    if (os == Win)
        return QStringLiteral("%1.dll").arg(base);
    return QStringLiteral("lib%1.so").arg(base);
}

QString importLibName(QStringView base, OsType os)
{
    if (os == Win)
        return QStringLiteral("%1.lib").arg(base);
    return QStringLiteral("lib%1.so").arg(base);
}

void openUrl(const QString& text)
{
    qCDebug(lcUtils).noquote() << "Open URL:" << text;
    if (text.trimmed().isEmpty())
        return;
    const std::optional<QUrl> url = Private::urlToOpen(text);
    if (!url) {
        // Quoted: the text is not ours and may hold line breaks.
        qCWarning(lcUtils) << "Refused to open" << text;
        return;
    }
    QDesktopServices::openUrl(*url);
}

QString formatSize(quint64 bytes)
{
    static const char* const units[] = { "b", "Kb", "Mb", "Gb" };
    double value = double(bytes);
    std::size_t unit = 0;
    // The second condition stops at the last unit, so 5 * 1024^4 bytes become "5120.0 Gb".
    // Rounding comes after the division: 1048575 bytes stay below 1024 Kb yet print as "1024.0
    // Kb".
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(QString::number(value, 'f', 1), QLatin1String(units[unit]));
}

namespace Private {

std::optional<QUrl> urlToOpen(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    // Resource paths (":/...") count as absolute for QDir but are nothing the desktop can open.
    const QString asPath = QDir::fromNativeSeparators(trimmed);
    const bool absolutePath = QDir::isAbsolutePath(asPath) && !asPath.startsWith(QLatin1Char(':'));
    // Paths go through fromLocalFile, since parsed as an address "C:/x" would have the scheme "c",
    // and "#" or "?" in a file name would start a fragment or query.
    const QUrl url = absolutePath ? QUrl::fromLocalFile(asPath) : QUrl(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;

    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? std::nullopt : std::optional<QUrl>(url);

    // Only files of this machine: a host turns a file address into a network share.
    if (url.isLocalFile() && url.host().isEmpty() && QDir::isAbsolutePath(url.toLocalFile()))
        return url;

    return std::nullopt;
}

QString sharedObjectVersion(QStringView fileName)
{
    const QString name = fileName.toString();
    const int so = name.lastIndexOf(QLatin1String(".so."));
    if (so < 0)
        return {};
    const QStringList numbers = name.mid(so + 4).split(QLatin1Char('.'));
    // A lone number such as in "libfoo.so.6" is no major.minor pair and gives an empty result.
    if (numbers.size() < 2)
        return {};
    QStringList majorMinor;
    for (int i = 0; i < 2; ++i) {
        const QString& number = numbers.at(i);
        // At most nine digits, so the largest value, 999999999, fits the 32-bit toUInt below.
        if (number.isEmpty() || number.size() > 9)
            return {};
        for (const QChar c : number) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        // The trip through a number drops leading zeros: "04" becomes "4". Parts after the second
        // are not looked at.
        majorMinor.append(QString::number(number.toUInt()));
    }
    return majorMinor.join(QLatin1Char('.'));
}

} // namespace Private

} // namespace Utils
