#include "qt/qt_desktop.h"

#include "qt/entry_window.h"
#include "qt/error_window.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

namespace {

// The program's one file type: text files.
const QString kFileFilter = QStringLiteral("Text (*.asc *.ascii *.text *.txt)");

} // namespace

QtDesktop::QtDesktop()
{
    clock_.start();
    lastFolder_ = QDir::homePath();
}

QtDesktop::~QtDesktop() = default;

void QtDesktop::setWindow(QWidget* window, QWidget* canvas)
{
    window_ = window;
    canvas_ = canvas;
}

QString QtDesktop::applicationFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtDesktop::chooseFileToOpen()
{
    const QString path = QFileDialog::getOpenFileName(window_, QString(), lastFolder_, kFileFilter);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString QtDesktop::chooseFileToSave(const QString& suggestedName)
{
    const QString path =
        QFileDialog::getSaveFileName(window_, QString(), QDir(lastFolder_).filePath(suggestedName), kFileFilter);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void QtDesktop::showError(const QString& message)
{
    if (!errorWindow_)
        errorWindow_ = new ErrorWindow(window_);
    if (!message.isNull())
        errorWindow_->setMessage(message);
    errorWindow_->show();
    errorWindow_->raise();
}

EntryWindow& QtDesktop::entryWindow() { return *Window2::instance(); }

bool QtDesktop::playSoundEffect(int player, const QString& path, int volume)
{
    if (player < 0 || player >= int(players_.size()))
        return false;
    auto& effect = players_[std::size_t(player)];
    if (!effect)
        effect = std::make_unique<QSoundEffect>();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(float(volume) / 256.0f);
    effect->play();
    return effect->status() != QSoundEffect::Error;
}

bool QtDesktop::playMusic(const QString& path, int volume)
{
    if (!music_) {
        musicOutput_ = std::make_unique<QAudioOutput>();
        music_ = std::make_unique<QMediaPlayer>();
        music_->setAudioOutput(musicOutput_.get());
    }
    music_->stop();
    music_->setSource(QUrl::fromLocalFile(path));
    musicOutput_->setVolume(float(volume) / 256.0f);
    music_->setLoops(1);
    music_->play();
    return music_->error() == QMediaPlayer::NoError;
}

void QtDesktop::stopMusic()
{
    if (music_)
        music_->stop();
}

void QtDesktop::beep() { QApplication::beep(); }

void QtDesktop::refreshCanvas(const QRect& area)
{
    if (canvas_)
        canvas_->repaint(area);
}

bool QtDesktop::shiftHeld() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtDesktop::optionHeld() const
{
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    return mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::MetaModifier);
}

bool QtDesktop::controlHeld() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

int QtDesktop::ticks() const { return int(clock_.elapsed() * 60 / 1000); }

double QtDesktop::random() { return QRandomGenerator::global()->generateDouble(); }

void QtDesktop::quit()
{
    // An error reported on the way out (the item catalogue could not be
    // written) stays on screen until it has been read: the program ends when
    // its OK button closes it, without waiting here.
    if (errorWindow_ && errorWindow_->isVisible()) {
        errorWindow_->setParent(nullptr, errorWindow_->windowFlags());
        errorWindow_->setWindowModality(Qt::ApplicationModal);
        errorWindow_->show();
        QObject::connect(errorWindow_, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
}
