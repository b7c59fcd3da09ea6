// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the GoogleTest tests about permissions, which root passes through: run
// as root, such a test runs itself again in a child process as the ordinary
// user "nobody" (uid and gid 65534) and passes when the child passes. The
// child's temporary files go to a folder that user owns.

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "temp_dir.h"

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

// Runs this test binary, filtered to the running test, as nobody.
inline ::testing::AssertionResult passesAsNobody() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const std::string filter = "--gtest_filter=" + name;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ::testing::AssertionFailure() << "cannot find the test binary: " << ec.message();

    TempDir folder;
    if (folder.path().empty() || ::chown(folder.path().c_str(), kNobody, kNobody) != 0) {
        return ::testing::AssertionFailure() << "cannot make a temporary folder for nobody";
    }
    // The build folder may lie where nobody cannot reach it (a clone in
    // root's home): the child runs a copy of the binary in its own folder.
    const std::filesystem::path copy = folder.path() / self.filename();
    std::filesystem::copy_file(self, copy, ec);
    if (ec) return ::testing::AssertionFailure() << "cannot copy the test binary: " << ec.message();
    std::filesystem::permissions(copy, std::filesystem::perms(0755), ec);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return ::testing::AssertionFailure() << "pipe failed";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "fork failed";
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::setenv("TMPDIR", folder.path().c_str(), 1);
        ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                 copy.c_str(), filter.c_str(), static_cast<char*>(nullptr));
        std::perror("setpriv");
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A filter that matched nothing would exit 0 too: the test must have run.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        output.find("[       OK ] " + name) != std::string::npos;
    if (passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " as nobody did not pass:\n" << output;
}

}  // namespace testing_support
