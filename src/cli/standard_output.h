// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Standard output written through to its end: every write, and the close at
// the end, is checked, so that verse lost on a full disk or a closed output
// is reported instead of passing for success.

#include <QString>
#include <string>
#include <string_view>

namespace cli {

class StandardOutput {
public:
    // Notes at once when standard output is not open at all (`>&-`).
    StandardOutput();

    // Writes all of `bytes`; false when the output is lost, by this write or
    // an earlier one (nothing more is written then).
    bool write(std::string_view bytes);
    // Closes standard output; false when that fails or the output was lost
    // before. Nothing is written after it.
    bool close();

    bool lost() const { return error_ != 0; }
    // The output was lost because its reader has gone (a closed pipe, as
    // with `| head -1`): the end of the output, which needs no message.
    bool readerGone() const;
    // Why the output was lost, such as "No space left on device", in the
    // user's language once the translations are installed.
    QString reason() const;

private:
    int error_ = 0;
    bool closed_ = false;
};

}  // namespace cli
