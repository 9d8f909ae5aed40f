/*
 * Runs the program's update cycle from check to hand-over. setProvider() starts the checks, and
 * onResponse() either sets the timer for the next one or stores the newer release in release_ and
 * offers it. A task entering the service withdraws the offer, a cancelled or failed one brings it
 * back, and an installed package goes to the registry and the application. These handlers move
 * hasUpdate_ and notificationId_ together, so that the header shows one offer at most.
 */
#include "QuillanePresenter.h"

#include "application.h"
#include "buildinfo.h"
#include "notify/headernotifyservice.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "utils/richtext.h"

#include <QPointer>

#include <algorithm>

namespace App {

namespace Private {

qlonglong buildNumberValue(const QByteArray& build)
{
    bool ok = false;
    // Surrounding blanks are dropped, so "120\n" gives 120, while "12a", an empty text or an
    // overflowing number gives 0.
    const qlonglong value = build.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

QString releaseNotesText(const QString& notes)
{
    // Sanitizing comes first, so that the breaks added below do not pass through it. "\r\n" is
    // folded before "\n" is replaced: "a\r\nb" gets one break and keeps no stray "\r".
    QString text = Utils::sanitizeRichText(notes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return text;
}

} // namespace Private

QuillanePresenter::QuillanePresenter(Application* application, Pk::QuillaneService* service,
                                     Pk::QuillaneRegistry* registry,
                                     Utils::INotifyService* notifier,
                                     Utils::HeaderNotifyService* header, QObject* parent)
    : QObject(parent)
    , application_(application)
    , service_(service)
    , registry_(registry)
    , notifier_(notifier)
    , header_(header)
{
    connect(service_, &Pk::PackageService::enqueued, this, &QuillanePresenter::onTaskEnqueued);
    connect(service_, &Pk::PackageService::installed, this, &QuillanePresenter::onPackageInstalled);
    connect(service_, &Pk::PackageService::uninstalled, this,
            &QuillanePresenter::onPackageUninstalled);
    // The application may be null; the other pointers are used unchecked.
    if (application_) {
        connect(application_, &Application::appLanguageChanged, this,
                &QuillanePresenter::onLanguageChanged);
    }
}

QuillanePresenter::~QuillanePresenter()
{
    // The header service would otherwise dismiss it for a half-destroyed owner.
    dismissUpdateNotification();
}

void QuillanePresenter::setHasUpdate(bool has_update)
{
    if (hasUpdate_ == has_update)
        return;
    hasUpdate_ = has_update;
    emit hasUpdateChanged();
}

void QuillanePresenter::setCheckIntervals(int current_ms, int failed_ms)
{
    currentIntervalMs_ = current_ms;
    failedIntervalMs_ = failed_ms;
}

void QuillanePresenter::setProvider(Pk::QuillaneProvider* provider)
{
    provider_.reset(provider);
    checkForUpdate();
    timer_.start(currentIntervalMs_);
    // Unique, since setProvider() may run again after reset() and a second connection would double
    // each check.
    connect(&timer_, &QTimer::timeout, this, &QuillanePresenter::checkForUpdate,
            Qt::UniqueConnection);
    service_->restoreQueue();
}

void QuillanePresenter::checkForUpdate()
{
    if (!provider_)
        return;
    provider_->fetch()->then(this, &QuillanePresenter::onResponse);
}

void QuillanePresenter::onResponse(Pk::Result<Pk::Quillane> quillane)
{
    ++answeredChecks_;
    if (!quillane || quillane->build.isEmpty()) {
        // Without a usable answer the next check comes sooner, by default after 5 minutes instead
        // of an hour.
        timer_.start(failedIntervalMs_);
        return;
    }
    const qlonglong own = Private::buildNumberValue(BuildInfo::buildNumber().toLatin1());
    // Equal builds count as current: own 120 against 120 waits for the next check, against 121 it
    // goes on to the offer.
    if (own >= Private::buildNumberValue(quillane->build)) {
        timer_.start(currentIntervalMs_);
        return;
    }
    timer_.stop();
    // Stored before the queue is looked at, so that a running task that fails later leads to an
    // offer of this release, not the earlier one.
    release_ = *quillane;
    // A download of an earlier offer still runs or waits: its end decides.
    if (!service_->queue().isEmpty())
        return;
    if (!hasUpdate_) {
        showUpdateNotification();
        setHasUpdate(true);
    }
    emit showUpdateDialog();
}

void QuillanePresenter::showUpdateNotification()
{
    // The id is overwritten, so an earlier notification must be dismissed before, or it can no
    // longer be reached.
    notificationId_ = header_->show(
        tr("NEW SDK QUILLANE"), tr("Update Now"), this, [this] { installQuillane(); },
        QStringLiteral("qrc:/icons/install-icon.svg"), Utils::HeaderNotifyService::Info);
}

void QuillanePresenter::dismissUpdateNotification()
{
    if (notificationId_ < 0)
        return;
    header_->dismiss(notificationId_);
    notificationId_ = -1;
}

void QuillanePresenter::installQuillane()
{
    // Success needs no step here: onTaskEnqueued() withdraws the offer once the task is queued.
    const Pk::Result<void> result = service_->install(release_);
    if (!result) {
        notifier_->showWarning(
            tr("Quillane install error"),
            Pk::installErrorText(result.error(),
                                 Pk::requiredDiskSpace(release_.size + release_.uncompressedSize)));
    }
}

void QuillanePresenter::onTaskEnqueued(const Pk::Task* task)
{
    if (hasUpdate_) {
        dismissUpdateNotification();
        setHasUpdate(false);
    }
    QPointer<const Pk::Task> watched(task);
    connect(task, &Pk::Task::finished, this, [this, watched] {
        if (watched)
            onTaskFinished(watched);
    });
}

void QuillanePresenter::onTaskFinished(const Pk::Task* task)
{
    // Without a stored release, as after reset(), a cancelled task brings no offer back.
    const bool offer = (task->state() == Pk::Task::Cancelled || task->state() == Pk::Task::Failed)
        && !release_.id.isEmpty();
    if (offer == hasUpdate_)
        return;
    if (offer)
        showUpdateNotification();
    else
        dismissUpdateNotification();
    setHasUpdate(offer);
}

void QuillanePresenter::onPackageInstalled(QByteArray, QString path)
{
    // Even a folder the registry refuses is handed over: the updater reads the files only.
    registry_->add(path);
    if (application_)
        application_->onUpdateRequested(path);
}

void QuillanePresenter::onPackageUninstalled(QByteArray, QString path)
{
    // Entries are keyed by id but matched by path here. Removing one changes the container being
    // walked, so the loop must end there.
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        if (it->path == path) {
            registry_->remove(it.key());
            return;
        }
    }
}

void QuillanePresenter::onLanguageChanged()
{
    if (notificationId_ < 0)
        return;
    // The texts were translated when shown, so the notification is made anew; hasUpdate_ stays as
    // it is and no hasUpdateChanged goes out.
    dismissUpdateNotification();
    showUpdateNotification();
}

void QuillanePresenter::showReleaseNotes()
{
    const auto& entries = registry_->entries();
    if (entries.isEmpty())
        return;
    // The registry keeps no order; the smallest id makes "the first" the same every time.
    const auto first = std::min_element(entries.keyBegin(), entries.keyEnd());
    // A copy, because the uninstall leads to onPackageUninstalled(), which removes the entry from
    // the registry. That removal also keeps the same notes from appearing at the next start.
    const Pk::QuillaneRegistry::Entry entry = entries.value(*first);
    notifier_->showSuccess(tr("Release Notes"), Private::releaseNotesText(entry.package.notes));
    service_->uninstall(entry.package, entry.path);
}

void QuillanePresenter::reset()
{
    service_->saveQueue();
    timer_.stop();
    release_ = Pk::Quillane();
    if (hasUpdate_) {
        dismissUpdateNotification();
        setHasUpdate(false);
    }
}

void QuillanePresenter::blockUpdate()
{
    // Calls do not nest: one unblockUpdate() undoes any number of blocks, and a repeated call
    // sends no signal.
    if (isUpdateBlocked_)
        return;
    isUpdateBlocked_ = true;
    emit isUpdateBlockedChanged();
}

void QuillanePresenter::unblockUpdate()
{
    if (!isUpdateBlocked_)
        return;
    isUpdateBlocked_ = false;
    emit isUpdateBlockedChanged();
}

} // namespace App
