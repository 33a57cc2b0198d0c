#pragma once

// A temporary file with the given contents, removed with its object.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view contents = "")
    {
        const int fd = mkstemp(path_.data());
        if (fd < 0)
            throw std::runtime_error("mkstemp");
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        close(fd);
        if (written != static_cast<ssize_t>(contents.size()))
            throw std::runtime_error("write");
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    std::string contents() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path_ = "/tmp/calculator-test-XXXXXX";
};
