#pragma once
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace lc::test {

// Stands in for the desktop's URL handlers while it lives: every address the
// program hands to the desktop for the given schemes is recorded, and no
// browser or chat client starts. The PATH holds no desktop opener meanwhile.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    explicit BrowserStandIn(const QStringList &schemes = {QStringLiteral("http"), QStringLiteral("https")});
    ~BrowserStandIn() override;
    QStringList opened;

public slots:
    void open(const QUrl &url);

private:
    const QStringList schemes_;
    const QByteArray path_;
    QTemporaryDir noOpener_;
};

}  // namespace lc::test
