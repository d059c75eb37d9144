#pragma once
#include <QWidget>

namespace lc {

// Stands in for a long-lived window whose content is not built yet.
class PlainWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlainWindow(const QString &name);
};

}  // namespace lc
