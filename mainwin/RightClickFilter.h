#pragma once
#include <QObject>

namespace lc {

// Swallows every right-button press, release and double-click of the whole
// application, and the context menus they would open: right clicks have no
// effect anywhere, in trees and pages included.
class RightClickFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace lc
