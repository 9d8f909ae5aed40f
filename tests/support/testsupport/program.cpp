#include "testsupport/program.h"

#include "testsupport/home.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace TestSupport {

namespace {

bool writeStandInMirrorList(const QString& path, const QString& mirrorName, int port)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<quillane><api><mirror id=\"local\" name=\"%1\">"
                              "<host>http://127.0.0.1:%2</host></mirror></api></quillane>")
                   .arg(mirrorName)
                   .arg(port)
                   .toUtf8());
    return true;
}

} // namespace

QQuickWindow* shownQuickWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

QQuickItem* findNamedItem(QQuickItem* root, const QString& name, ItemVisibility visibility)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && (visibility == ItemVisibility::Any || root->isVisible()))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findNamedItem(child, name, visibility))
            return found;
    }
    return nullptr;
}

QQuickItem* namedItem(const QString& name, ItemVisibility visibility, QQuickItem* within)
{
    QQuickWindow* window = shownQuickWindow();
    return findNamedItem(within       ? within
                             : window ? window->contentItem()
                                      : nullptr,
                         name, visibility);
}

bool waitForNamedItems(const QStringList& names, ItemVisibility visibility)
{
    return QTest::qWaitFor(
        [&] {
            for (const QString& name : names) {
                QQuickItem* item = namedItem(name, visibility);
                if (!item || !item->isVisible())
                    return false;
            }
            return true;
        },
        30000);
}

bool StandInProgram::setUp(const QString& mirrorName)
{
    if (!home_.isValid())
        return false;
    setHomeEnvironment(home_.path());
    return service_.start(QProcess::ForwardedErrorChannel)
        && writeStandInMirrorList(mirrorListPath(), mirrorName, service_.port());
}

QString StandInProgram::mirrorListPath() const
{
    return home_.filePath(QStringLiteral("quillane.xml"));
}

} // namespace TestSupport
