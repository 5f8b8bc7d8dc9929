/*
 * Builds a fixed 200 × 150 error dialog: a centred, non-selectable message label and an OK button
 * that closes it. setMessage and message write and read that label's text.
 */
#include "qt/error_window.h"

#include "platform/picture.h"

#include <QLabel>
#include <QPushButton>

ErrorWindow::ErrorWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("err"));
    setFixedSize(200, 150);
    // While it is shown, no other window of the application takes input.
    setWindowModality(Qt::ApplicationModal);
    // Closing deletes the window, so no pointer to it may be used after OK.
    setAttribute(Qt::WA_DeleteOnClose);

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(10, 40, 180, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    StaticText1->setFont(editorFont(QStringLiteral("Osaka")));

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(60, 100, 80, 20);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::close);
}

void ErrorWindow::setMessage(const QString& message) { StaticText1->setText(message); }

QString ErrorWindow::message() const { return StaticText1->text(); }
