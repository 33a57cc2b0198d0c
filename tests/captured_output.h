#pragma once

// std::cout captured in-process, with the points where it was flushed.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Takes what a stream writes and remembers what had been written each time
// the stream was flushed with something new to flush. (Reading from a
// stream tied to it flushes it too, which writes nothing.)
class FlushRecorder : public std::stringbuf {
public:
    std::vector<std::string> flushes;

protected:
    int sync() override
    {
        if (flushes.empty() || flushes.back() != str())
            flushes.push_back(str());
        return 0;
    }
};

// Sends std::cout to a FlushRecorder for as long as it lives.
class CapturedOutput {
public:
    CapturedOutput() : saved_(std::cout.rdbuf(&recorder_)) {}
    ~CapturedOutput() { std::cout.rdbuf(saved_); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string text() const { return recorder_.str(); }
    const std::vector<std::string>& flushes() const { return recorder_.flushes; }

private:
    FlushRecorder recorder_;
    std::streambuf* saved_;
};
