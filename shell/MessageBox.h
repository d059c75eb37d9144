#pragma once
#include <QDialog>

class QLabel;
class QVariantAnimation;

namespace lc {

class PictureButton;

// The application's frameless message box. Its kind decides the caption,
// the pictures, the buttons and the result of 是.
class MessageBox : public QDialog {
    Q_OBJECT
public:
    enum Kind { M_INFO, M_WARNING, M_ERROR, M_OKCANCEL, M_YESNO, M_YESNOCANCEL };
    // Results besides YesReturn.
    enum Result { NoResult = 7, CancelResult = 2 };
    static constexpr int Btn1Left = 120, Btn2Left = 200, Btn3Left = 330, BtnTop = 222;

    MessageBox(Kind kind, const QString &viewCaption, QWidget *parent = nullptr);

    // Fades in, runs modally and returns the result of the button chosen.
    int exec() override;
    void done(int result) override;

    QString ViewCaption;
    int YesReturn = 1;

    QLabel *rbg1, *lblCaption, *imgCapLogo, *rbg2, *imgWorkCap, *rbg3, *lblText;
    PictureButton *imgClose, *imgYes, *imgNo, *imgCancel;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormShow();
    int growForText();
    void fade(qreal to);
    void showOpacity(qreal opacity);
    const Kind kind_;
    // The fade in and out: 300 ms on every platform, owned by the box; when
    // the fade-out ends, the box closes with the result chosen.
    QVariantAnimation *fade_;
    qreal opacity_ = 1.0;
    bool closing_ = false;
};

}  // namespace lc
