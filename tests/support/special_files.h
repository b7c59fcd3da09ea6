// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files that are not regular files, for the tests that the program reads
// and writes regular files only: a named pipe with no writer (opening it to
// read would wait for one), a device (a link to /dev/null, which a writer
// that replaced it would turn into a regular file) and a socket.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

enum class Special { Pipe, Device, Socket };

inline const char* nameOf(Special kind) {
    switch (kind) {
        case Special::Pipe:
            return "a named pipe";
        case Special::Device:
            return "a device";
        case Special::Socket:
            return "a socket";
    }
    return "?";
}

// Makes a file of that kind at `path`; false when it could not be made.
inline bool makeSpecial(Special kind, const std::filesystem::path& path) {
    switch (kind) {
        case Special::Pipe:
            return ::mkfifo(path.c_str(), 0644) == 0;
        case Special::Device:
            return ::symlink("/dev/null", path.c_str()) == 0;
        case Special::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.native().size() >= sizeof address.sun_path) return false;
            std::strcpy(address.sun_path, path.c_str());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0) return false;
            // The socket's file stays when the socket is closed.
            const bool bound =
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            return bound;
        }
    }
    return false;
}

// True while `path` still is a file of that kind (and /dev/null a device).
inline bool isSpecial(Special kind, const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    switch (kind) {
        case Special::Pipe:
            return S_ISFIFO(status.st_mode);
        case Special::Device:
            return S_ISCHR(status.st_mode);
        case Special::Socket:
            return S_ISSOCK(status.st_mode);
    }
    return false;
}

}  // namespace testing_support
