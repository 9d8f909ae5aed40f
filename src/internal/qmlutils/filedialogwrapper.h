#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace QmlUtils {

// Lets QML open the platform's file or folder chooser (a widget dialog: needs a QApplication).
class FileDialogWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString directory READ directory WRITE setDirectory NOTIFY directoryChanged)
    Q_PROPERTY(
        QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool selectDirectory READ selectDirectory WRITE setSelectDirectory NOTIFY
                   selectDirectoryChanged)

public:
    explicit FileDialogWrapper(QObject* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString directory() const { return directory_; }
    void setDirectory(const QString& directory);
    QStringList nameFilters() const { return nameFilters_; }
    void setNameFilters(const QStringList& nameFilters);
    bool selectDirectory() const { return selectDirectory_; }
    void setSelectDirectory(bool selectDirectory);

    // Returns when the dialog is closed; a cancelled dialog emits nothing.
    Q_INVOKABLE void openFileDialog();

    // Test-only: a set hook is asked instead of showing the dialog (the views' tests cannot drive
    // a native dialog). It gets the wrapper, to read the settings, and returns the chosen path, or
    // nothing for a cancel. An empty hook restores the real dialog. Never set in the program.
    using TestDialogHook = std::function<std::optional<QString>(const FileDialogWrapper&)>;
    static void setTestDialogHook(TestDialogHook hook);

signals:
    void fileSelected(const QString& filepath);
    void titleChanged();
    void directoryChanged();
    void nameFiltersChanged();
    void selectDirectoryChanged();

private:
    QString title_;
    QString directory_;
    QStringList nameFilters_;
    bool selectDirectory_ = false;
};

} // namespace QmlUtils
