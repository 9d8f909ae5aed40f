/*
 * Holds the program's state and language, and decides when the process may end. A close request
 * arrives as a QCloseEvent, from the window system or posted by closeApplication, and event
 * answers it by hiding to the tray, quitting or emitting closeBlocked. Quitting needs a block
 * count of zero and an idle task queue, so blockQuit and unblockQuit must be called in pairs. An
 * update path is merely stored here; the launcher starts the updater after the event loop has
 * returned.
 */
#include "application.h"

#include "buildinfo.h"
#include "jobs/queue.h"
#include "logging.h"
#include "systemtray.h"
#include "utils/richtext.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTranslator>
#include <QWindow>

namespace App {

QString uniqueFileName(const QString& base, const QDir& dir)
{
    // The greedy first group splits at the last underscore: "a_1_5" gives stem "a_1" and counter
    // 5.
    static const QRegularExpression numbered(QStringLiteral("(.*)_([0-9]+)$"));
    QString stem = base;
    qulonglong counter = 2;
    const QRegularExpressionMatch match = numbered.match(base);
    if (match.hasMatch()) {
        bool ok = false;
        const qulonglong start = match.captured(2).toULongLong(&ok, 10);
        // A number too large for qulonglong leaves the whole base as the stem, and counting starts
        // at 2. With "Demo" and "Demo_2" taken, the base "Demo" gives "Demo_3".
        if (ok) {
            stem = match.captured(1);
            counter = start;
        }
    }
    QString candidate = stem;
    while (dir.exists(candidate)) {
        candidate = QStringLiteral("%1_%2").arg(stem).arg(counter);
        ++counter;
    }
    return candidate;
}

Application::Application(int& argc, char** argv)
    : SingleApplication(argc, argv, true, UserScope | NotifySecondary, 1000)
    , tray_(new SystemTray())
{
    connect(tray_, &SystemTray::show, this, &Application::show);
    connect(tray_, &SystemTray::minimize, this, &Application::minimize);
    connect(tray_, &SystemTray::quit, this, &Application::closeApplication);
    // A second start of the program raises the window.
    connect(this, &SingleApplication::instanceStarted, this, &Application::show);
    quitTimer_.setInterval(quitCheckIntervalMs);
    connect(&quitTimer_, &QTimer::timeout, this, &Application::checkQuit);
}

Application::~Application()
{
    quitTimer_.stop();
    delete tray_;
    tray_ = nullptr;
}

void Application::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

QString Application::gitBranch() const
{
    return BuildInfo::gitBranch();
}

QString Application::gitCommit() const
{
    return BuildInfo::gitCommit();
}

QString Application::buildNumber() const
{
    return BuildInfo::buildNumber();
}

QString Application::quillaneVersion() const
{
    return BuildInfo::version();
}

Os Application::os() const
{
#if defined(Q_OS_WIN)
    return Win;
#elif defined(Q_OS_LINUX)
    return Linux;
#else
    return Unknown;
#endif
}

void Application::switchToLanguage(const QString& language)
{
    const QString fileName = QStringLiteral(":/l10n/SdkQuillane_%1.qm").arg(language);
    auto* translator = new QTranslator(this);
    // The new translator is loaded before the old one is touched, so a missing file leaves the
    // current language in place.
    if (!translator->load(fileName, QString(), QString(), QString())) {
        qCWarning(lcQuillane).noquote()
            << QStringLiteral("Failed loading localization file! (%1)").arg(fileName);
        delete translator;
        return;
    }
    if (translator_) {
        removeTranslator(translator_);
        translator_->deleteLater();
    }
    installTranslator(translator);
    translator_ = translator;
    // The tray and the QML engine fetch their texts again, which works only once the new
    // translator is installed.
    tray_->retranslate();
    if (engine_)
        engine_->retranslate();
    setLayoutDirection(QLocale(language).textDirection());
    emit appLanguageChanged();
}

void Application::closeApplication()
{
    // Posted, so the request is handled by the event loop after the caller has returned.
    QCoreApplication::postEvent(this, new QCloseEvent(), Qt::NormalEventPriority);
}

void Application::copyToClipboard(const QString& value)
{
    if (QClipboard* board = QGuiApplication::clipboard())
        board->setText(value, QClipboard::Clipboard);
}

QString Application::sanitizeRichText(const QString& text) const
{
    return Utils::sanitizeRichText(text);
}

QString Application::urlToString(const QUrl& url) const
{
    // A URL that is not a local file gives an empty string.
    return QDir::toNativeSeparators(url.toLocalFile());
}

QString Application::makeUniqueFileName(const QString& dst_path, const QString& base_filename) const
{
    return uniqueFileName(base_filename, QDir(dst_path));
}

QLocale Application::getCurrentLocale() const
{
    // Until a language file has been loaded, the default locale stands in.
    if (!translator_)
        return QLocale();
    return QLocale(translator_->language());
}

// While a wanted quit is held back, the timer repeats the check every 100 ms. Passing false
// withdraws the wish and stops the timer.
void Application::setWantQuit(bool want_quit)
{
    wantQuit_ = want_quit;
    quitTimer_.stop();
    if (!want_quit)
        return;
    if (canQuit()) {
        quitTimer_.stop();
        QCoreApplication::quit();
    }
    quitTimer_.start();
}

void Application::onUpdateRequested(const QString& update_path)
{
    // A project task holds a quit block so that nothing cuts it off; the hand-over waits for it
    // like any other quit. The folder stays, so a withdrawn quit hands over at the next one.
    updatePath_ = update_path;
    closeApplication();
}

void Application::blockQuit()
{
    ++quitBlocks_;
}

void Application::unblockQuit()
{
    --quitBlocks_;
    // Releasing the last block quits at once instead of waiting for the next timer tick; if the
    // queue is still busy, the timer goes on checking.
    if (wantQuit_ && quitBlocks_ == 0 && Tbb::Queue::instance()->isIdle()) {
        quitTimer_.stop();
        QCoreApplication::quit();
    }
}

bool Application::event(QEvent* event)
{
    if (event->type() != QEvent::Close)
        return SingleApplication::event(event);

    // Events the program posts itself are not spontaneous. The tray's quit entry therefore gets
    // past the hide-to-tray setting, while a close from the window system obeys it.
    if (event->spontaneous() && closeToTray())
        emit minimize();
    else if (canQuit())
        QCoreApplication::quit();
    else
        emit closeBlocked();
    event->accept();
    return true;
}

bool Application::canQuit() const
{
    return quitBlocks_ == 0 && Tbb::Queue::instance()->isIdle();
}

void Application::checkQuit()
{
    if (wantQuit_ && canQuit()) {
        quitTimer_.stop();
        QCoreApplication::quit();
    }
}

void Application::onVisibilityChanged(int visibility)
{
    const bool away = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
    tray_->setOpenEnabled(away);
    tray_->setMinimizeEnabled(!away);
}

bool Application::trayAvailable() const
{
    return SystemTray::isAvailable();
}

bool Application::closeToTray() const
{
    // Without a tray a hidden window could never be brought back.
    return trayAvailable() && settingsPresenter_
        && settingsPresenter_->property("closeToTray").toBool();
}

} // namespace App
