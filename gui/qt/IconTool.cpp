// Writes the program's icon as a PNG file for installing: zr9-icon FILE SIZE.
#include <QImage>
#include <QString>
#include <cstdio>

#include "gui/qt/Pictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zr9-icon FILE SIZE\n", stderr);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (size <= 0 || !zr9::gui::ProgramIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zr9-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
