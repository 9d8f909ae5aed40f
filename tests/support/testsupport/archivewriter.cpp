/*
 * Turns a list of entries into one archive file through libarchive. The format name picks the
 * container and filter first, then each entry gets a header with its kind's defaults, an optional
 * mode on top and, for a file, its bytes. One flag gathers the result: after the first failure
 * nothing more is written, but every libarchive object is still released.
 */
#include "testsupport/archivewriter.h"

#include "package/utf8locale.h"

#include <archive.h>
#include <archive_entry.h>

namespace TestSupport {

bool writeArchive(const QString& path, const QByteArray& format, const QVector<Entry>& entries)
{
    // libarchive converts names through the process locale, so this object has to live until the
    // archive is closed.
    const Pk::Private::ScopedUtf8Locale utf8;
    struct archive* a = archive_write_new();
    if (format == "zip") {
        archive_write_set_format_zip(a);
        archive_write_set_options(a, "hdrcharset=UTF-8");
    } else if (format == "cpio") {
        archive_write_set_format_cpio_newc(a);
    } else {
        // Any name not matched above ends up here: "tar" stays uncompressed, the two longer names
        // add a filter.
        archive_write_set_format_pax_restricted(a);
        if (format == "tar.gz")
            archive_write_add_filter_gzip(a);
        else if (format == "tar.xz")
            archive_write_add_filter_xz(a);
    }
    if (archive_write_open_filename(a, path.toUtf8().constData()) != ARCHIVE_OK) {
        archive_write_free(a);
        return false;
    }
    bool ok = true;
    for (const Entry& item : entries) {
        struct archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, item.path.constData());
        archive_entry_set_mtime(entry, 1600000000, 0);
        switch (item.kind) {
        case Entry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, item.data.size());
            break;
        case Entry::Dir:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            // cpio wants a size on every entry.
            archive_entry_set_size(entry, 0);
            break;
        case Entry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_perm(entry, 0777);
            archive_entry_set_symlink_utf8(entry, item.link.constData());
            break;
        case Entry::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The content belongs to the entry named by the link, so this one carries no bytes of
            // its own.
            archive_entry_set_hardlink_utf8(entry, item.link.constData());
            archive_entry_set_size(entry, 0);
            break;
        case Entry::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, 0);
            break;
        case Entry::CharDevice:
        case Entry::BlockDevice:
            archive_entry_set_filetype(entry, item.kind == Entry::CharDevice ? AE_IFCHR : AE_IFBLK);
            archive_entry_set_perm(entry, 0666);
            // The null device's numbers: harmless should one ever be made.
            archive_entry_set_rdevmajor(entry, 1);
            archive_entry_set_rdevminor(entry, 3);
            archive_entry_set_size(entry, 0);
            break;
        case Entry::Socket:
            archive_entry_set_filetype(entry, AE_IFSOCK);
            archive_entry_set_perm(entry, 0755);
            archive_entry_set_size(entry, 0);
            break;
        }
        // Runs after the switch so that it overrides the kind's default. Zero is a real mode:
        // withMode(fileEntry("a"), 0) is stored as 0, not 0644.
        if (item.mode >= 0)
            archive_entry_set_perm(entry, mode_t(item.mode));
        // Anything but ARCHIVE_OK counts as failure, a mere warning included.
        ok = ok && archive_write_header(a, entry) == ARCHIVE_OK;
        if (ok && item.kind == Entry::File && !item.data.isEmpty())
            ok = archive_write_data(a, item.data.constData(), size_t(item.data.size()))
                == item.data.size();
        archive_entry_free(entry);
    }
    // Closing writes the archive's end and can fail too. It stands before "&& ok" so that it runs
    // even after an earlier failure.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

} // namespace TestSupport
