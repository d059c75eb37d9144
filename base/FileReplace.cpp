#include "base/FileReplace.h"
#include <QFile>
#include <filesystem>
#include <system_error>

namespace lc {

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

}  // namespace lc
