// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the memory that loading a dictionary adds to the process: resident
// memory before and after loading the file and building the index, the bytes
// the word list and index count for themselves, and the peak during the load,
// each against the file's size, with the allocator settings the program
// runs with (glibc's own). Each load runs in a child process of its own, so
// one load's freed memory cannot hide the next one's.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dictionaries.h"
#include "lexicon/dictionary_file.h"
#include "prosody/vocabulary.h"

namespace {

long pageSize() { return ::sysconf(_SC_PAGESIZE); }

// Resident bytes of this process, from /proc/self/statm.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * pageSize();
}

// The peak resident bytes since the last resetPeak(), from /proc/self/status.
long peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    }
    return -1;
}

void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Runs `work` in a child process and waits for it; false when it failed.
template <typename Work>
bool inChild(Work work) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = work();
        std::fflush(stdout);
        ::_exit(ok ? 0 : 1);  // no exit handlers: the parent owns the files
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

double mib(long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

bool report(bench::Dictionary dictionary, const std::filesystem::path& path) {
    const long fileBytes = static_cast<long>(std::filesystem::file_size(path));
    resetPeak();
    const long before = residentBytes();
    prosody::Vocabulary vocabulary;
    const lexicon::LoadResult result = prosody::loadVocabulary(path, vocabulary);
    if (!result.ok()) {
        std::printf("%-12s %s\n", std::string(bench::name(dictionary)).c_str(),
                    std::string(lexicon::errorName(result.error)).c_str());
        return false;
    }
    const long after = residentBytes();
    const long peak = peakResidentBytes();
    const long counted = static_cast<long>(vocabulary.memoryUsed());
    const double file = static_cast<double>(fileBytes);
    // The same file loaded again in its place, as Load dictionary does.
    if (!prosody::loadVocabulary(path, vocabulary).ok()) return false;
    const long reloaded = residentBytes() - before;
    std::printf("%-12s %9zu %10.2f %10.2f %6.2fx %10.2f %6.2fx %10.2f %6.2fx %10.2f %6.2fx\n",
                std::string(bench::name(dictionary)).c_str(), vocabulary.glossary().size(),
                mib(fileBytes), mib(after - before), static_cast<double>(after - before) / file,
                mib(counted), static_cast<double>(counted) / file, mib(peak - before),
                static_cast<double>(peak - before) / file, mib(reloaded),
                static_cast<double>(reloaded) / file);
    return true;
}

}  // namespace

int main() {
    std::printf(
        "Memory added by loading a dictionary and building its index (MiB; x = times the file's "
        "size)\n");
    std::printf("%-12s %9s %10s %10s %7s %10s %7s %10s %7s %10s %7s\n", "dictionary", "entries",
                "file", "resident", "", "counted", "", "peak", "", "reloaded", "");
    // The made files are written by a child of their own, so that making them
    // leaves nothing in this process's allocator for the measured loads to reuse.
    std::vector<std::filesystem::path> made;
    for (bench::Dictionary dictionary : bench::kDictionaries) {
        if (dictionary == bench::Dictionary::Default) continue;
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("stihoplet_memory_" + std::string(bench::name(dictionary)) + "_" +
             std::to_string(::getpid()) + ".txt");
        if (inChild(
                [&] { return bench::writeFile(path, bench::madeDictionaryBytes(dictionary)); })) {
            made.push_back(path);
        } else {
            made.emplace_back();
        }
    }
    std::size_t nextMade = 0;
    for (bench::Dictionary dictionary : bench::kDictionaries) {
        std::string whyMissing;
        std::filesystem::path path;
        if (dictionary != bench::Dictionary::Default) {
            path = made[nextMade++];
            if (path.empty()) whyMissing = "cannot write its file";
        } else {
            path = bench::dictionaryFile(dictionary, whyMissing);
        }
        if (path.empty()) {
            std::printf("%-12s skipped: %s\n", std::string(bench::name(dictionary)).c_str(),
                        whyMissing.c_str());
            continue;
        }
        inChild([&] { return report(dictionary, path); });
    }
    std::error_code ec;
    for (const auto& path : made) {
        if (!path.empty()) std::filesystem::remove(path, ec);
    }
    std::printf("resident: resident set after the load minus before (/proc/self/statm)\n");
    std::printf("counted:  the word list's and index's own count of their bytes (memoryUsed)\n");
    std::printf("peak:     highest resident set during the load minus before (VmHWM)\n");
    std::printf("reloaded: resident after the same file is loaded again in its place\n");
    return 0;
}
