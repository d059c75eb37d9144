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
    enum Kind { Info, Warning, Error, OkCancel, YesNo, YesNoCancel };
    // The results of 否 and 取消 (and the close picture, and Esc in every
    // kind but YesNo, which has no close picture); 是 and Enter give 6 in the
    // yes/no kinds, 1 in the others.
    enum Result { NoResult = 7, CancelResult = 2 };

    // `caption` replaces the kind's caption when given.
    MessageBox(Kind kind, const QString &text, QWidget *parent = nullptr, const QString &caption = {});

    // Gives 是 and 取消 other words, each shown on its picture and as its
    // accessible name.
    void nameChoices(const QString &yesWord, const QString &yesPicture, const QString &cancelWord,
                     const QString &cancelPicture);

    // Fades in, runs modally and returns the result of the button chosen.
    int exec() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildBands();
    void buildButtons();
    void showKind(const QString &text, const QString &caption);
    void placeButtons(int top);
    void centreOnScreen();
    int growForText();
    int yesResult() const;
    void fade(qreal to);
    void showOpacity(qreal opacity);

    const Kind kind_;
    QLabel *titleBand_, *bodyBand_, *buttonBand_;
    QLabel *captionIcon_, *captionLabel_, *kindPicture_, *textLabel_;
    PictureButton *closeButton_, *yesButton_, *noButton_, *cancelButton_;
    // The fade in and out: 300 ms on every platform, owned by the box; when
    // the fade-out ends, the box closes with the result chosen.
    QVariantAnimation *fade_;
    qreal opacity_ = 1.0;
    bool closing_ = false;
};

}  // namespace lc
