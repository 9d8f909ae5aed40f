/*
 * Turns the steps a planner asks for into lines of text that a test can compare. The step methods
 * go through `record`, which joins the operation name and its arguments. What has no place in a
 * line, such as callbacks, tasks, filters, replacement pairs and projects, is kept in a list of
 * its own, filled in call order, so the nth entry belongs to the nth line of that operation.
 * `callsOf` picks out those lines, and `withFolders` prepares the expected ones.
 */
#include "recordingsteps.h"

#include "project/tasks.h"

namespace FixtureSdk {

// Both pointers are only stored and handed back by the getters. They may be null, and they stay
// owned by the caller, who must keep them alive as long as a planner uses this object.
RecordingSteps::RecordingSteps(QString projectPath, Fs::IFileSystem* fs, Pr::FileList* fileList)
    : projectPath_(std::move(projectPath))
    , fs_(fs)
    , fileList_(fileList)
{
}

QStringList RecordingSteps::callsOf(const QString& operation) const
{
    // The separator is part of the prefix so that "copyFile" doesn't also match
    // "copyFileNoReplace|...". Operations without arguments, such as "rmUntagged", have no
    // separator and are caught by the equality test.
    const QString prefix = operation + QLatin1Char('|');
    QStringList result;
    for (const QString& call : calls) {
        if (call == operation || call.startsWith(prefix))
            result.append(call);
    }
    return result;
}

void RecordingSteps::addAction(std::function<void()> action)
{
    actions.push_back(std::move(action));
    record({ QStringLiteral("addAction") });
}

void RecordingSteps::addTask(std::unique_ptr<Pr::Task> task)
{
    // The recorder owns the task from here on and doesn't start it.
    tasks.push_back(std::move(task));
    record({ QStringLiteral("addTask") });
}

void RecordingSteps::createDir(QString path, QString tag)
{
    record({ QStringLiteral("createDir"), path, tag });
}

void RecordingSteps::copyFile(QString source, QString destination, QString tag)
{
    record({ QStringLiteral("copyFile"), source, destination, tag });
}

void RecordingSteps::copyFileNoReplace(QString source, QString destination, QString tag)
{
    record({ QStringLiteral("copyFileNoReplace"), source, destination, tag });
}

void RecordingSteps::copyBinaryFile(QString source, QString destination, QString tag)
{
    record({ QStringLiteral("copyBinaryFile"), source, destination, tag });
}

void RecordingSteps::copyDir(QString source, QString destination, QString tag, EntryFilter filter,
                             bool contentsOnly)
{
    // An empty filter is stored too; skipping it would shift the later filters against their
    // copyDir lines.
    filters.push_back(std::move(filter));
    record({ QStringLiteral("copyDir"), source, destination, tag,
             contentsOnly ? QStringLiteral("true") : QStringLiteral("false") });
}

void RecordingSteps::compressFile(QString program, QString source, QString output, QString tag,
                                  QString cache)
{
    record({ QStringLiteral("compressFile"), program, source, output, tag, cache });
}

void RecordingSteps::upgradeContent(QString program, QString folder)
{
    record({ QStringLiteral("upgradeContent"), program, folder });
}

void RecordingSteps::upgradeSource(QString program, QString folder, Pr::MigrationFlags flags)
{
    // The flags appear as one decimal number, so a set made of the bits 1 and 4 reads "5".
    record({ QStringLiteral("upgradeSource"), program, folder, QString::number(int(flags)) });
}

void RecordingSteps::upgradeTemplate(QString program, QString script, QString folder, QString from)
{
    record({ QStringLiteral("upgradeTemplate"), program, script, folder, from });
}

void RecordingSteps::replaceInFile(QString path, Pr::Private::Replacements pairs)
{
    replacements.append(std::move(pairs));
    record({ QStringLiteral("replaceInFile"), path });
}

void RecordingSteps::replaceInFile(QString path, QByteArray from, QByteArray to)
{
    // The single pair is wrapped in a list of one, so both overloads leave the same kind of line
    // and entry and share one numbering.
    replacements.append({ qMakePair(std::move(from), std::move(to)) });
    record({ QStringLiteral("replaceInFile"), path });
}

void RecordingSteps::rmTag(QString tag)
{
    record({ QStringLiteral("rmTag"), tag });
}

void RecordingSteps::rmUntagged()
{
    record({ QStringLiteral("rmUntagged") });
}

void RecordingSteps::rmDir(QString path)
{
    record({ QStringLiteral("rmDir"), path });
}

void RecordingSteps::computeHashes()
{
    record({ QStringLiteral("computeHashes") });
}

void RecordingSteps::saveProject(Pr::Project project, QString path)
{
    // The line holds only the path, so a test has to check the saved content through this list.
    projects.append(project);
    record({ QStringLiteral("saveProject"), path });
}

void RecordingSteps::setXmlAttribute(QString path, QString query, QString value)
{
    record({ QStringLiteral("setXmlAttribute"), path, query, value });
}

QStringList withFolders(const QStringList& lines, const QString& sdk, const QString& demo)
{
    QStringList result;
    for (QString line : lines) {
        // Replaces every match in the line, not just the first. With "/sdk" and "/demo",
        // "copyFile|S/a|D/b|t" becomes "copyFile|/sdk/a|/demo/b|t". The leading "|" keeps a folder
        // that merely ends in S, as in "/DOCS/a", untouched.
        line.replace(QLatin1String("|S/"), QLatin1Char('|') + sdk + QLatin1Char('/'));
        if (!demo.isEmpty())
            line.replace(QLatin1String("|D/"), QLatin1Char('|') + demo + QLatin1Char('/'));
        result.append(line);
    }
    return result;
}

void RecordingSteps::record(const QStringList& parts)
{
    // Empty arguments keep their place: a createDir of "/p" with an empty tag gives
    // "createDir|/p|", with the separator at the end.
    calls.append(parts.join(QLatin1Char('|')));
}

} // namespace FixtureSdk
