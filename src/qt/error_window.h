#pragma once

// The error window: a small modal window with one message and an OK button.
// It does not block: it is shown and the editor goes on; OK closes it.

#include <QDialog>

class QLabel;
class QPushButton;

class ErrorWindow : public QDialog {
    Q_OBJECT
public:
    explicit ErrorWindow(QWidget* parent);

    void setMessage(const QString& message);
    QString message() const;
    QPushButton* okButton() const { return PushButton1; }

private:
    QLabel* StaticText1;
    QPushButton* PushButton1;
};
