// Writes the program's icon for installing: zr9-icon --theme DIR, the PNGs of the desktop's
// icon theme (DIR/48x48/apps/zr9man.png and so on), or zr9-icon FILE.ico, the icon of
// zr9man.exe. Both hold the same sizes.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdio>

#include "gui/qt/Pictures.h"

namespace {

// The sizes the desktops and Windows pick from, from the smallest list entry to a large icon.
constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};

// An icon file whose images are PNGs, as Windows reads them since Vista: a header, a
// directory entry per image, then the images.
QByteArray IconFile() {
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2);  // an icon, not a cursor
    qToLittleEndian<quint16>(kSizes.size(), header.data() + 4);
    QByteArray directory;
    QByteArray images;
    for (const int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        zr9::gui::ProgramIcon(size).save(&buffer, "PNG");
        QByteArray entry(16, '\0');
        entry[0] = static_cast<char>(size % 256);  // 256 is written as 0
        entry[1] = static_cast<char>(size % 256);
        qToLittleEndian<quint16>(1, entry.data() + 4);   // planes
        qToLittleEndian<quint16>(32, entry.data() + 6);  // bits per pixel
        qToLittleEndian<quint32>(png.size(), entry.data() + 8);
        qToLittleEndian<quint32>(6 + 16 * kSizes.size() + images.size(), entry.data() + 12);
        directory += entry;
        images += png;
    }
    return header + directory + images;
}

// The icon theme's folders of fixed sizes under `folder`, as the hicolor theme names them.
bool WriteThemeIcons(const QString& folder) {
    for (const int size : kSizes) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(apps) ||
            !zr9::gui::ProgramIcon(size).save(apps + QStringLiteral("/zr9man.png"), "PNG")) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const QString first = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const char* target = argv[argc - 1];
    bool written = false;
    if (argc == 2 && first.endsWith(QLatin1String(".ico"))) {
        QFile icon(first);
        written = icon.open(QIODevice::WriteOnly) && icon.write(IconFile()) >= 0 && icon.flush();
    } else if (argc == 3 && first == QLatin1String("--theme")) {
        written = WriteThemeIcons(QString::fromLocal8Bit(target));
    } else {
        std::fputs("usage: zr9-icon --theme DIR | zr9-icon FILE.ico\n", stderr);
        return 2;
    }
    if (!written) {
        std::fprintf(stderr, "zr9-icon: cannot write %s\n", target);
        return 1;
    }
    return 0;
}
