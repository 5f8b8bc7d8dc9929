/*
 * Implements the scripted test desktop. File dialogs pop answers from their queues and return an
 * empty string once a queue runs out. Sound and music requests are recorded and always report
 * success, and random() cycles through the numbers a test sets. The entry window keeps the events
 * object handed to present and reports OK to it until dismiss drops it.
 */
#include "support/test_desktop.h"

#include <QFileInfo>

#include <utility>

TestEntryWindow::TestEntryWindow() { fields.fill(std::string()); }

void TestEntryWindow::present(EntryWindowEvents& events) { events_ = &events; }

// Closes the window as "キャンセル" or the close box do; the fields are
// empty again for the next use.
void TestEntryWindow::dismiss()
{
    // The events pointer is cleared before Event_Close runs, so a second dismiss, even one made
    // from inside Event_Close, does not report the close again.
    if (EntryWindowEvents* events = std::exchange(events_, nullptr))
        events->Event_Close();
    fields.fill(std::string());
}

void TestEntryWindow::pressOK()
{
    if (events_)
        events_->PushButton1_Action(fields);
}

TestDesktop::TestDesktop() = default;

QString TestDesktop::chooseFileToOpen()
{
    // Counts every open dialog, including ones answered with an empty string after the queue runs
    // out.
    ++openDialogs;
    if (openAnswers.empty())
        return {};
    QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

QString TestDesktop::chooseFileToSave(const QString& suggestedName)
{
    // Each proposed name is recorded, even when the dialog is cancelled.
    suggestedNames << suggestedName;
    if (saveAnswers.empty())
        return {};
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

void TestDesktop::showError(const QString& message) { errors << message; }

bool TestDesktop::playSoundEffect(int player, const QString& path, int volume)
{
    sounds.push_back({player, path, volume});
    return true;
}

bool TestDesktop::playMusic(const QString& path, int)
{
    musicStarted.push_back(path);
    return true;
}

double TestDesktop::random()
{
    // The numbers cycle: with randoms {0.2, 0.7}, calls return 0.2, 0.7, 0.2 and so on.
    const double r = randoms[nextRandom_ % randoms.size()];
    ++nextRandom_;
    return r;
}

QStringList TestDesktop::soundFileNames() const
{
    QStringList names;
    for (const Sound& s : sounds)
        names << QFileInfo(s.path).fileName();
    return names;
}
