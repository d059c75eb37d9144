// Draws every picture the program shows (backgrounds, buttons, icons) and
// writes them into the folder given on the command line; with --icons, the
// desktop icon at the sizes of the icon theme instead, as
// THEME_DIR/hicolor/<n>x<n>/apps/NAME.png, and drawn as SVG in
// THEME_DIR/hicolor/scalable/apps/NAME.svg.
//
//   QT_QPA_PLATFORM=offscreen imagegen OUT_DIR
//   QT_QPA_PLATFORM=offscreen imagegen --icons THEME_DIR NAME
//
// All artwork is drawn with QPainter; nothing is loaded from disk except
// the "Noto Sans CJK SC" font. The table in catalogue() lists every file.

#include "brand.h"
#include "catalogue.h"
#include "kit.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

using imagegen::Picture;

namespace {

// Draws the picture at `size`, on `scale` device pixels per pixel.
QImage render(const Picture &pic, QSize size, bool opaque, int scale = 1)
{
    QImage img(size * scale, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? Qt::white : Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    pic.draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// Qt's ico writer stores one image per file; this joins several such files
// into one icon directory so the .ico carries every size.
QByteArray joinIcoFiles(const std::vector<QByteArray> &singles)
{
    const int headerSize = 6, entrySize = 16;
    QByteArray dir(headerSize, '\0'), data;
    qToLittleEndian<quint16>(1, dir.data() + 2);
    qToLittleEndian<quint16>(quint16(singles.size()), dir.data() + 4);
    quint32 offset = quint32(headerSize + entrySize * singles.size());
    for (const QByteArray &one : singles) {
        if (one.size() < headerSize + entrySize || qFromLittleEndian<quint16>(one.constData() + 4) != 1)
            return {};
        QByteArray entry = one.mid(headerSize, entrySize);
        const quint32 bytes = qFromLittleEndian<quint32>(entry.constData() + 8);
        const quint32 at = qFromLittleEndian<quint32>(entry.constData() + 12);
        if (at + bytes > quint32(one.size()))
            return {};
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        dir += entry;
        data += one.mid(int(at), int(bytes));
        offset += bytes;
    }
    return dir + data;
}

QByteArray encode(const QImage &img, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    return writer.write(img) ? bytes : QByteArray();
}

// The file of a picture drawn at `scale`: NAME@2x.png beside NAME.png, as
// Qt looks for it on a screen of device-pixel ratio 2.
QString fileName(const Picture &pic, int scale)
{
    const QFileInfo name(QString::fromStdString(pic.file));
    if (scale == 1)
        return name.fileName();
    return QStringLiteral("%1@%2x.%3").arg(name.completeBaseName()).arg(scale).arg(name.suffix());
}

bool writePicture(const QDir &out, const Picture &pic, int scale = 1)
{
    const QString name = fileName(pic, scale);
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray bytes;
    std::vector<QSize> expected{pic.size * scale};
    if (suffix == QLatin1String("jpg")) {
        bytes = encode(render(pic, pic.size, true, scale), "jpeg", 92);
    } else if (suffix == QLatin1String("png")) {
        bytes = encode(render(pic, pic.size, false, scale), "png");
    } else if (suffix == QLatin1String("ico") && scale == 1) {
        expected.push_back(QSize(16, 16));
        std::vector<QByteArray> singles;
        for (const QSize &s : expected)
            singles.push_back(encode(render(pic, s, false), "ico"));
        if (std::none_of(singles.begin(), singles.end(), [](const QByteArray &b) { return b.isEmpty(); }))
            bytes = joinIcoFiles(singles);
    }
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "imagegen: cannot encode %s\n", qPrintable(name));
        return false;
    }
    QSaveFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }

    // Read the file back: every stored image must decode at the intended size.
    QImageReader reader(out.filePath(name));
    if (reader.imageCount() > 0 && reader.imageCount() != int(expected.size())) {
        std::fprintf(stderr, "imagegen: %s holds %d images, expected %zu\n", qPrintable(name), reader.imageCount(),
                     expected.size());
        return false;
    }
    for (int i = 0; i < int(expected.size()); ++i) {
        if (i > 0)
            reader.jumpToImage(i);
        const QImage back = reader.read();
        if (back.size() != expected[i]) {
            std::fprintf(stderr, "imagegen: %s image %d reads back as %dx%d\n", qPrintable(name), i, back.width(),
                         back.height());
            return false;
        }
    }
    return true;
}

// The icon as SVG: the same painting, recorded as vector graphics.
bool writeScalableIcon(const QString &file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("岚川考典"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    imagegen::drawAppIcon(p, QRectF(0, 0, 256, 256));
    return p.end();
}

bool writeIconTheme(const QDir &theme, const QString &name)
{
    for (int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        const Picture icon{name.toStdString() + ".png", {side, side}, imagegen::drawAppIcon};
        if (!theme.mkpath(folder) || !writePicture(QDir(theme.filePath(folder)), icon))
            return false;
    }
    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    return theme.mkpath(scalable) && writeScalableIcon(theme.filePath(scalable + QLatin1Char('/') + name + ".svg"));
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--icons") == 0)
        return writeIconTheme(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen OUT_DIR | imagegen --icons THEME_DIR NAME\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "imagegen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QString family = QFontInfo(imagegen::uiFont(14)).family();
    if (!family.startsWith(QLatin1String("Noto Sans CJK")))
        std::fprintf(stderr, "imagegen: warning: Noto Sans CJK SC not found, text uses %s\n", qPrintable(family));

    // Every picture but the icon files also at twice the size, for screens
    // of device-pixel ratio above 1.
    int failures = 0;
    for (const Picture &pic : imagegen::catalogue()) {
        failures += writePicture(out, pic) ? 0 : 1;
        if (!pic.file.ends_with(".ico"))
            failures += writePicture(out, pic, 2) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
