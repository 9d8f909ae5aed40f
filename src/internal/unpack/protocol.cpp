/*
 * Packs messages into length-prefixed frames and cuts them out of a growing byte buffer again.
 * Both encode overloads go through frame; takeFrame reverses it, moving the caller's offset
 * forward and leaving the buffer's bytes in place.
 */
#include "unpack/protocol.h"

#include <cstring>

namespace Unpack {

namespace {

constexpr int HeaderSize = 1 + 4;

QByteArray frame(Message message, const char* data, quint32 size)
{
    QByteArray bytes(HeaderSize + int(size), Qt::Uninitialized);
    bytes[0] = char(message);
    // The length goes out in the machine's own byte order. A 64-bit value makes 5 + 8 = 13 bytes,
    // an empty text just the 5 of the header.
    std::memcpy(bytes.data() + 1, &size, 4);
    if (size > 0)
        std::memcpy(bytes.data() + HeaderSize, data, size);
    return bytes;
}

} // namespace

QByteArray encode(Message message, qint64 value)
{
    return frame(message, reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray encode(Message message, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return frame(message, utf8.constData(), quint32(utf8.size()));
}

std::optional<Frame> takeFrame(QByteArray& buffer, int& offset)
{
    if (buffer.size() - offset < HeaderSize)
        return std::nullopt;
    const char* head = buffer.constData() + offset;
    quint32 size = 0;
    std::memcpy(&size, head + 1, 4);
    // An incomplete payload leaves offset alone, so the same call can be repeated once more bytes
    // have arrived.
    if (quint32(buffer.size() - offset - HeaderSize) < size)
        return std::nullopt;
    Frame frame { Message(head[0]), 0, {} };
    const char* payload = head + HeaderSize;
    if (frame.message == Message::Log) {
        frame.text = QString::fromUtf8(payload, int(size));
    } else if (size == sizeof(qint64)) {
        std::memcpy(&frame.value, payload, sizeof(qint64));
    }
    offset += HeaderSize + int(size);
    return frame;
}

} // namespace Unpack
