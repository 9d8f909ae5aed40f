/*
 * Holds the dialog settings as properties and builds a fresh modal dialog from them on each
 * openFileDialog call. The chosen path comes back through fileSelected, whether the dialog or a
 * test hook supplied it.
 */
#include "qmlutils/filedialogwrapper.h"

#include <QApplication>
#include <QFileDialog>

namespace QmlUtils {

namespace {

// One hook shared by all wrappers, created empty on first use and returned by reference so that
// the setter can replace it.
FileDialogWrapper::TestDialogHook& testDialogHook()
{
    static FileDialogWrapper::TestDialogHook hook;
    return hook;
}

} // namespace

FileDialogWrapper::FileDialogWrapper(QObject* parent)
    : QObject(parent)
{
}

void FileDialogWrapper::setTitle(const QString& title)
{
    // An unchanged value emits nothing, which keeps QML bindings from being evaluated again; the
    // other setters do the same.
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged();
}

void FileDialogWrapper::setDirectory(const QString& directory)
{
    if (directory_ == directory)
        return;
    directory_ = directory;
    emit directoryChanged();
}

void FileDialogWrapper::setNameFilters(const QStringList& nameFilters)
{
    if (nameFilters_ == nameFilters)
        return;
    nameFilters_ = nameFilters;
    emit nameFiltersChanged();
}

void FileDialogWrapper::setSelectDirectory(bool selectDirectory)
{
    if (selectDirectory_ == selectDirectory)
        return;
    selectDirectory_ = selectDirectory;
    emit selectDirectoryChanged();
}

void FileDialogWrapper::setTestDialogHook(TestDialogHook hook)
{
    testDialogHook() = std::move(hook);
}

void FileDialogWrapper::openFileDialog()
{
    // A copy: the hook may replace itself while it answers.
    if (const TestDialogHook hook = testDialogHook()) {
        if (const std::optional<QString> chosen = hook(*this))
            emit fileSelected(*chosen);
        // Reached for a cancel as well, so a set hook never falls through to the real dialog.
        return;
    }
    // The settings are read here, so changing a property while the dialog is open does not affect
    // it.
    QFileDialog dialog(QApplication::activeWindow(), title_, directory_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(selectDirectory_ ? QFileDialog::Directory : QFileDialog::ExistingFile);
    dialog.setOptions(selectDirectory_ ? QFileDialog::ShowDirsOnly : QFileDialog::Options());
    dialog.setNameFilters(nameFilters_);
    // Connected before exec(), which blocks until the dialog closes and emits the choice in the
    // meantime.
    connect(&dialog, &QFileDialog::fileSelected, this, &FileDialogWrapper::fileSelected);
    dialog.exec();
}

} // namespace QmlUtils
