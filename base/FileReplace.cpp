/*
 * Two file helpers: a rename that reports failure through its result, and a copy made through
 * QSaveFile, so the target changes only once every byte is written and committed.
 */
#include "base/FileReplace.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace lc {

namespace {

[[noreturn]] void fail(const QString &message) { throw std::runtime_error(message.toStdString()); }

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

}  // namespace

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    // The error_code overload never throws. encodeName hands both names to the system in its local
    // 8-bit encoding.
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

void copyFileDurably(const QString &source, const QString &target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("无法读取 %1：%2").arg(shown(source), in.errorString()));
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("无法写入 %1：%2").arg(shown(target), out.errorString()));
    while (!in.atEnd()) {
        // Reads one mebibyte (1 << 20 bytes) at a time. An empty chunk before the end of the file
        // means the read failed.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            fail(QStringLiteral("复制 %1 失败").arg(shown(source)));
    }
    // Until commit the target is untouched. A throw before this point leaves the save uncommitted,
    // and QSaveFile discards its temporary file when `out` is destroyed.
    if (!out.commit())
        fail(QStringLiteral("无法写入 %1：%2").arg(shown(target), out.errorString()));
}

}  // namespace lc
