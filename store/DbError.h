#pragma once
#include <QString>
#include <stdexcept>

namespace lc {

// Every failure of the database layer: the message names the cause in words a
// user can act on (missing file, wrong key, failing statement).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

}  // namespace lc
