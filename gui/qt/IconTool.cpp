// Writes the program's icon for installing: zr9-icon FILE.png SIZE, a PNG of SIZE pixels for
// the desktop's menu, or zr9-icon FILE.ico, the icon of zr9man.exe in the sizes Windows shows.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdio>

#include "gui/qt/Pictures.h"

namespace {

// An icon file whose images are PNGs, as Windows reads them since Vista: a header, a
// directory entry per image, then the images.
QByteArray IconFile() {
    constexpr std::array kSizes{16, 24, 32, 48, 64, 256};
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

}  // namespace

int main(int argc, char** argv) {
    const QString file = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool written = false;
    if (argc == 2 && file.endsWith(QLatin1String(".ico"))) {
        QFile icon(file);
        written = icon.open(QIODevice::WriteOnly) && icon.write(IconFile()) >= 0 && icon.flush();
    } else if (argc == 3) {
        const int size = QString::fromLocal8Bit(argv[2]).toInt();
        written = size > 0 && zr9::gui::ProgramIcon(size).save(file, "PNG");
    } else {
        std::fputs("usage: zr9-icon FILE.png SIZE | zr9-icon FILE.ico\n", stderr);
        return 2;
    }
    if (!written) {
        std::fprintf(stderr, "zr9-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
