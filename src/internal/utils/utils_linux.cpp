// Linux side of the platform utilities: the URL scheme is a desktop entry made the default
// handler in mimeapps.list, module versions come from the loaded shared object's file name.

#include "utils/utils.h"

#include "utils/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <dlfcn.h>
#include <link.h>

namespace Utils {

namespace {

const QByteArray schemeMimeType = QByteArrayLiteral("x-scheme-handler/ruradidoza");
const QString desktopFileName = QStringLiteral("sdkquillane-ruradidoza.desktop");

// One argument of an Exec line: quoted, with the characters that are special inside quotes
// escaped, "%" doubled so it is no field code, then the escapes every string value gets.
QByteArray execArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');

    QString value;
    for (const QChar c : qAsConst(quoted)) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            value += QLatin1String("\\r");
        else
            value += c;
    }
    return value.toUtf8();
}

QByteArray desktopEntry(const QString& programPath)
{
    // NoDisplay: a link handler, not a menu entry. The link comes after "--" so that it can never
    // be taken for an option.
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=SdkQuillane\n")
        + "Exec=" + execArgument(programPath) + " -- %u\n"
        + "Terminal=false\n"
          "NoDisplay=true\n"
          "MimeType="
        + schemeMimeType + ";\n";
}

// mimeapps.list with our default handler in [Default Applications]; every other line stays as
// the user (or the desktop) wrote it.
QByteArray withDefaultHandler(const QByteArray& oldText, const QByteArray& entry)
{
    QList<QByteArray> lines = oldText.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QByteArray section = QByteArrayLiteral("[Default Applications]");
    QList<QByteArray> out;
    bool inSection = false;
    bool written = false;
    int insertAt = -1;
    for (const QByteArray& line : qAsConst(lines)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            if (inSection && !written) {
                out.insert(insertAt, entry);
                written = true;
            }
            inSection = trimmed == section;
            out.append(line);
            insertAt = out.size();
            continue;
        }
        if (inSection) {
            const int eq = trimmed.indexOf('=');
            if (eq > 0 && trimmed.left(eq).trimmed().toLower() == schemeMimeType) {
                // Replaces an older handler in place; repeated keys go.
                if (!written)
                    out.append(entry);
                written = true;
                insertAt = out.size();
                continue;
            }
        }
        out.append(line);
        if (inSection && !trimmed.isEmpty())
            insertAt = out.size();
    }
    if (inSection && !written) {
        out.insert(insertAt, entry);
        written = true;
    }
    if (!written) {
        if (!out.isEmpty() && !out.last().trimmed().isEmpty())
            out.append(QByteArray());
        out.append(section);
        out.append(entry);
    }
    return out.join('\n') + '\n';
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qCWarning(lcUtils) << "Cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

bool makeFolder(const QString& path)
{
    if (!QDir().mkpath(path)) {
        qCWarning(lcUtils) << "Cannot create" << path;
        return false;
    }
    return true;
}

} // namespace

bool registerUrlScheme(const QString& programPath, const QString& dataHome,
                       const QString& configHome)
{
    if (programPath.isEmpty() || dataHome.isEmpty() || configHome.isEmpty())
        return false;

    const QString applications = dataHome + QLatin1String("/applications");
    if (!makeFolder(applications)
        || !writeFile(applications + QLatin1Char('/') + desktopFileName, desktopEntry(programPath)))
        return false;

    if (!makeFolder(configHome))
        return false;
    const QString mimeApps = configHome + QLatin1String("/mimeapps.list");
    QByteArray oldText;
    QFile old(mimeApps);
    if (old.exists()) {
        // Without the old text the user's other defaults would be lost.
        if (!old.open(QIODevice::ReadOnly)) {
            qCWarning(lcUtils) << "Cannot read" << mimeApps << old.errorString();
            return false;
        }
        oldText = old.readAll();
        old.close();
    }
    const QByteArray entry = schemeMimeType + '=' + desktopFileName.toUtf8();
    return writeFile(mimeApps, withDefaultHandler(oldText, entry));
}

QString moduleFileVersion(const wchar_t* moduleName)
{
    if (!moduleName || !*moduleName)
        return {};
    const QByteArray name = QFile::encodeName(QString::fromWCharArray(moduleName));
    // RTLD_NOLOAD: only a library that is already there; nothing gets loaded.
    void* handle = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return {};
    QString path;
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        path = QFile::decodeName(map->l_name);
    dlclose(handle);
    if (path.isEmpty())
        return {};
    // The loaded name is usually the soname link; the version is in the real file's name.
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (realPath.isEmpty())
        return {};
    return Private::sharedObjectVersion(QFileInfo(realPath).fileName());
}

bool isDiskFullError()
{
    return isDiskFullError(errno);
}

bool isDiskFullError(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT;
}

} // namespace Utils
