/*
 * Lets QML tests raise notifications, follow their actions and catch stray warnings. A banner or
 * header is shown with a callback from recorder(), which appends its tag to actions_ when invoked;
 * URLs opened through QDesktopServices reach openedUrls_ by way of openUrl(). Both lists share the
 * one changed() signal. Once installWarningGuard() has run, warnings are checked against
 * expected_, so a test has to call expectWarning() before it provokes one.
 */
#include "harness.h"

#include "qtextras/modelview/keyvaluemodel.h"
#include "testsupport/logcapture.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegExp>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The constructor and the destructor both walk this list, so a scheme added here is also
// unregistered; URLs of other schemes are not recorded.
const char* const kSchemes[] = { "http", "https", "file", "ftp", "mailto", "javascript" };

// A line logged without a source position is reported at this function's own. qFail records the
// failure and returns, so the code that logged the warning carries on.
void failOnWarning(const TestSupport::LogCapture::Line& line)
{
    const QByteArray text = "Unexpected warning: " + line.text.toUtf8();
    QTest::qFail(text.constData(), line.file.isNull() ? __FILE__ : line.file.constData(),
                 line.file.isNull() ? __LINE__ : line.line);
}

} // namespace

Harness::Harness(QObject* parent)
    : QObject(parent)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

Harness::~Harness()
{
    // The guard's filter captures this and reads expected_, so it goes before anything else is
    // torn down.
    guard_.reset();
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void Harness::reset()
{
    actions_.clear();
    openedUrls_.clear();
    emit changed();
}

void Harness::setLayoutDirection(int direction)
{
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
}

QObject* Harness::keyValueModel(const QStringList& values) const
{
    std::vector<std::pair<QByteArray, QString>> pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs.emplace_back(QByteArray::number(i), values.at(i));
    // No parent: the calling QML owns it.
    return new QtExtras::KeyValueModel<QByteArray>(pairs);
}

QVariantList Harness::childrenNamed(QObject* parent, const QString& objectName) const
{
    QVariantList found;
    if (!parent)
        return found;
    for (QObject* child : parent->findChildren<QObject*>(objectName, Qt::FindDirectChildrenOnly))
        found << QVariant::fromValue(child);
    return found;
}

void Harness::showMessage(int level, const QString& title, const QString& message)
{
    Utils::INotifyService& notify = messages_;
    switch (level) {
    case Utils::SuccessLevel:
        notify.showSuccess(title, message);
        break;
    case Utils::InfoLevel:
        notify.showInfo(title, message);
        break;
    case Utils::WarningLevel:
        notify.showWarning(title, message);
        break;
    // A number that is none of the three levels above is shown as an error too.
    default:
        notify.showError(title, message);
        break;
    }
}

void Harness::showBanner(int level, const QString& message, const QString& actionTag)
{
    banners_.show(level, message, recorder(actionTag));
}

void Harness::dismissBanner()
{
    banners_.dismiss();
}

int Harness::showHeader(const QString& title, const QString& message, const QString& iconPath,
                        int type, const QString& actionTag)
{
    return headers_.show(title, message, nullptr, recorder(actionTag), iconPath, type);
}

void Harness::dismissHeader(int id)
{
    headers_.dismiss(id);
}

void Harness::expectWarning(const QVariant& message)
{
    expected_ << message;
}

void Harness::installWarningGuard()
{
    // Installed once the test logger is up, so that the logger's handler (which knows the
    // ignored messages) is the one we pass every message on to.
    if (guard_)
        return;
    using TestSupport::LogCapture;
    // Keeps the unexpected warnings: an expected one is used up as it comes.
    guard_ = std::make_unique<LogCapture>(
        [this](const LogCapture::Line& line) {
            return LogCapture::isWarningOrCritical(line) && !consumeExpected(line.text);
        },
        LogCapture::PassEverything);
    guard_->setListener(failOnWarning);
}

// Uses up the first entry that matches, so a warning expected twice has to be declared twice. A
// regular expression may match anywhere in the message, while a plain string must equal all of it:
// the string "abc" does not accept "abc d", the expression abc does.
bool Harness::consumeExpected(const QString& message)
{
    for (int i = 0; i < expected_.size(); ++i) {
        const QVariant& pattern = expected_.at(i);
        bool matches = false;
        if (pattern.userType() == QMetaType::QRegularExpression)
            matches = pattern.toRegularExpression().match(message).hasMatch();
        else if (pattern.userType() == QMetaType::QRegExp)
            matches = QRegExp(pattern.toRegExp()).indexIn(message) != -1;
        else
            matches = pattern.toString() == message;
        if (matches) {
            expected_.removeAt(i);
            return true;
        }
    }
    return false;
}

void Harness::openUrl(const QUrl& url)
{
    openedUrls_ << url.toString();
    emit changed();
}

// An empty tag gives an empty function, so the notification gets no callback. The tag is captured
// by copy because the callback runs after this call has returned.
std::function<void()> Harness::recorder(const QString& tag)
{
    if (tag.isEmpty())
        return {};
    return [this, tag] {
        actions_ << tag;
        emit changed();
    };
}
