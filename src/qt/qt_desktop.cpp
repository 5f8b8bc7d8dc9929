#include "qt/qt_desktop.h"

#include "state/byte_text.h"
#include "platform/cp932.h"
#include "qt/entry_window.h"
#include "qt/error_window.h"
#include "qt/keyboard_return.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

namespace {

// The program's one file type: text files. Open dialogs also offer every
// file, so that a file saved under a name without one of these endings can
// be found again.
const QString kTextFilter = QStringLiteral("Text (*.asc *.ascii *.text *.txt)");
QString allFilesFilter() { return cp932ToQString(kntext(u8"すべてのファイル (*)")); }

// Names the type of each listed file and picks its icon from its name and
// kind alone. Qt's own provider reads the start of a file whose name does not
// tell its type; in a folder such as /proc a read can wait for ever, and the
// dialog, and the editor with it, would never answer again.
class NameOnlyFileIcons : public QFileIconProvider {
public:
    NameOnlyFileIcons()
        : drive_(icon(Drive)), folder_(icon(Folder)), file_(icon(File))
    {
    }

    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return drive_;
        return info.isDir() ? folder_ : file_;
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info); // drives, folders, links: told by their kind
        const QMimeType mime = mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase mimeTypes_;
    QIcon drive_;
    QIcon folder_;
    QIcon file_;
};

// A file dialog of Qt's own widgets on every platform, whose listing reads
// no file's content, opening in a given folder.
struct FileDialog {
    FileDialog(QWidget* parent, const QString& folder) : dialog(parent, QString(), folder)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setIconProvider(&icons);
    }

    // Runs the dialog and gives the chosen file's absolute path, or nothing
    // when it was cancelled. The window behind takes the keyboard again.
    QString chosenFile()
    {
        const int answer = dialog.exec();
        giveKeyboardBack(dialog.parentWidget());
        if (answer != QDialog::Accepted)
            return QString();
        const QString path = dialog.selectedFiles().value(0);
        return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    }

    NameOnlyFileIcons icons; // made first, gone last: the dialog uses it to the end
    QFileDialog dialog;
};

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

// Each file dialog opens in the folder of the file last chosen.
QString QtDesktop::chooseFileToOpen()
{
    FileDialog open(window_, lastFolder_);
    open.dialog.setFileMode(QFileDialog::ExistingFile);
    open.dialog.setNameFilters({kTextFilter, allFilesFilter()});
    return rememberFolder(open.chosenFile());
}

// The name is kept as typed: no ending is added.
QString QtDesktop::chooseFileToSave(const QString& suggestedName)
{
    FileDialog save(window_, lastFolder_);
    // The filter comes before the suggested name: in a save dialog, a new
    // filter would change the name's ending to its own.
    save.dialog.setNameFilter(kTextFilter);
    save.dialog.setAcceptMode(QFileDialog::AcceptSave);
    save.dialog.selectFile(QDir(lastFolder_).filePath(suggestedName));
    return rememberFolder(save.chosenFile());
}

QString QtDesktop::rememberFolder(const QString& path)
{
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void QtDesktop::showError(const QString& message)
{
    if (!errorWindow_) {
        errorWindow_ = new ErrorWindow(window_);
        // Once the message has been read, the main window takes the keyboard
        // again, so that the next key or shortcut (Ctrl+S) reaches the editor
        // instead of waiting for a click.
        QObject::connect(errorWindow_, &QDialog::finished, errorWindow_,
                         [window = window_] { giveKeyboardBack(window); });
    }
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
