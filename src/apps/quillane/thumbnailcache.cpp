#include "thumbnailcache.h"

#include "fs/ifilesystem.h"
#include "fs/paths.h"

#include <QDateTime>
#include <QNetworkAccessManager>

namespace {

const QString thumbnailsFolder = QStringLiteral("thumbnails");

} // namespace

QIODevice* ThumbnailDiskCache::prepare(const QNetworkCacheMetaData& metaData)
{
    // Qt derives an expiry from Last-Modified alone too; only the server's own caching headers
    // are trusted, everything else gets one day.
    if (metaData.expirationDate().isValid()) {
        for (const QNetworkCacheMetaData::RawHeader& header : metaData.rawHeaders()) {
            const QByteArray name = header.first.toLower();
            if (name == "cache-control" || name == "expires")
                return QNetworkDiskCache::prepare(metaData);
        }
    }
    QNetworkCacheMetaData kept = metaData;
    kept.setExpirationDate(QDateTime::currentDateTimeUtc().addSecs(defaultLifetimeSecs));
    return QNetworkDiskCache::prepare(kept);
}

CachedNAMFactory::CachedNAMFactory(const QString& cacheDirectory, qint64 maximumCacheSize)
    : cacheDirectory_(cacheDirectory)
    , maximumCacheSize_(maximumCacheSize)
{
}

QNetworkAccessManager* CachedNAMFactory::create(QObject* parent)
{
    auto* manager = new QNetworkAccessManager(parent);
    auto* cache = new ThumbnailDiskCache(manager);
    cache->setCacheDirectory(cacheDirectory_);
    cache->setMaximumCacheSize(maximumCacheSize_);
    manager->setCache(cache);
    return manager;
}

ThumbnailCache::ThumbnailCache(Fs::IFileSystem* fs)
    : fs_(fs)
    , tempPath_(fs->tempPath())
    , factory_(std::make_unique<CachedNAMFactory>(Fs::join(tempPath_, thumbnailsFolder),
                                                  maximumCacheSize))
{
}

ThumbnailCache::~ThumbnailCache()
{
    // Only our own folder goes: the old temporary folder also holds the persisted downloads of
    // the task queue, which must survive a move of the data folder.
    if (fs_->tempPath() != tempPath_)
        fs_->removeRecursively(factory_->cacheDirectory());
}

QString ThumbnailCache::cacheDirectory() const
{
    return factory_->cacheDirectory();
}
