#include "testsupport/catalogue.h"

#include "testsupport/devservice.h"
#include "testsupport/files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>

namespace TestSupport {

bool writeEditedFixture(const QString& path, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject fixture
        = QJsonDocument::fromJson(
              fileContents(sourcePath(QStringLiteral("tools/devservice/fixture.json"))))
              .object();
    if (fixture.isEmpty())
        return false;
    edit(fixture);
    return writeFile(path, QJsonDocument(fixture).toJson());
}

bool writePng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    return writeFile(path, bytes);
}

QSize pictureSize(const QString& path)
{
    return QImageReader(path).size();
}

} // namespace TestSupport
