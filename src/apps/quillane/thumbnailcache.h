#pragma once

#include <QNetworkDiskCache>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <memory>

namespace Fs {
class IFileSystem;
}

// The disk cache of card images: replies without an expiry from the server are kept for a day.
class ThumbnailDiskCache : public QNetworkDiskCache
{
    Q_OBJECT

public:
    static constexpr qint64 defaultLifetimeSecs = 86400;

    using QNetworkDiskCache::QNetworkDiskCache;

    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
};

// Makes the QML engine's network access managers, each caching into the one thumbnail folder.
class CachedNAMFactory : public QQmlNetworkAccessManagerFactory
{
public:
    CachedNAMFactory(const QString& cacheDirectory, qint64 maximumCacheSize);

    // Called by the engine from any of its threads; reads only members fixed at construction.
    QNetworkAccessManager* create(QObject* parent) override;

    QString cacheDirectory() const { return cacheDirectory_; }
    qint64 maximumCacheSize() const { return maximumCacheSize_; }

private:
    const QString cacheDirectory_;
    const qint64 maximumCacheSize_;
};

// Owner of the QML views' thumbnail cache in the folder "thumbnails" of the temporary folder.
class ThumbnailCache
{
public:
    static constexpr qint64 maximumCacheSize = 104857600;

    // `fs` is not owned and must outlive the cache.
    explicit ThumbnailCache(Fs::IFileSystem* fs);
    // Removes the thumbnails left behind in the old temporary folder when the data folder was
    // moved during this run.
    ~ThumbnailCache();

    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    CachedNAMFactory* factory() const { return factory_.get(); }
    QString cacheDirectory() const;

private:
    Fs::IFileSystem* fs_;
    QString tempPath_;
    std::unique_ptr<CachedNAMFactory> factory_;
};
