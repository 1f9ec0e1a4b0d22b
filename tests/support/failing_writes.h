#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process can be written beyond 0 bytes, so
// every save fails as on a full or write-protected disk (this holds for root
// too, for whom a read-only folder is no obstacle); files already there stay
// as they are.
class FailingWrites
{
public:
    FailingWrites()
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_previous;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};
