#include "support/pipe_watch.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeWatch::PipeWatch(const QString& path, std::chrono::milliseconds patience) : path_(path), patience_(patience)
{
    made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
    if (made_)
        thread_ = std::thread([this] { watch(); });
}

PipeWatch::~PipeWatch()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Once its patience is gone, opens the writing end whenever a reader holds
// the pipe open (opening without waiting fails while there is none) and
// closes it again, which ends the reader's wait with an empty pipe.
void PipeWatch::watch()
{
    const QByteArray name = QFile::encodeName(path_);
    std::unique_lock<std::mutex> lock(mutex_);
    if (stop_.wait_for(lock, patience_, [this] { return stopping_; }))
        return;
    do {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            readerWaited_ = true;
            ::close(fd);
        }
    } while (!stop_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; }));
}
