// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/texts.h"

namespace cli {

StandardOutput::StandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFL) == -1) error_ = EBADF;
}

bool StandardOutput::write(std::string_view bytes) {
    while (!lost() && !closed_ && !bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return !lost();
}

bool StandardOutput::close() {
    if (lost() || closed_) return !lost();
    closed_ = true;
    // A file system that writes on close (NFS) reports its failure here.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR) error_ = errno;
    return !lost();
}

bool StandardOutput::readerGone() const { return error_ == EPIPE; }

QString StandardOutput::reason() const {
    if (error_ == EBADF) return Texts::tr("it is closed, or not open for writing");
    // The system's sentence, which Qt's own translation knows for the
    // common errors (a full disk among them).
    return qt_error_string(error_);
}

}  // namespace cli
