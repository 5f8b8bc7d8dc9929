#pragma once

// A named pipe for tests of what the editor does with a path that is not a
// file, watched so that a test never hangs: a program that opens the pipe
// for reading waits until another one opens it for writing, so after a few
// seconds the watch opens the other end itself, lets the reader go on, and
// remembers that it had to.

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class PipeWatch {
public:
    // Makes the pipe at `path` and starts watching it.
    explicit PipeWatch(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(5));
    // Stops the watch; the pipe stays where it is.
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether the pipe was made.
    bool made() const { return made_; }
    // Whether a reader was left waiting on the pipe until the watch let it go.
    bool readerWaited() const { return readerWaited_; }

private:
    void watch();

    QString path_;
    std::chrono::milliseconds patience_;
    bool made_ = false;
    std::atomic<bool> readerWaited_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
