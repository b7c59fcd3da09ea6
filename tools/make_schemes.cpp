// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the ready-made stanza schemes as scheme files into a folder, each
// under its name as users type it at the "Enter configuration file" prompt.
//
// make_schemes FOLDER [NAME...]
//
// Every ready-made scheme is written. The names, when given, are the files
// the build expects; the run fails when they are not exactly the schemes
// there are, so the build's list cannot drift from the schemes themselves.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/ready_schemes.h"
#include "scheme/scheme_file.h"
#include "scheme/scheme_state.h"

namespace {

// Writes in place: the files are the build's own output, and a failed run
// fails the build, which writes them again.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Whether `expected` names every ready-made scheme once and nothing else.
bool namesEveryScheme(std::vector<std::string_view> expected) {
    std::vector<std::string_view> actual;
    for (const scheme::ReadyScheme& ready : scheme::readySchemes())
        actual.push_back(ready.fileName);
    std::ranges::sort(expected);
    std::ranges::sort(actual);
    return expected == actual;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_schemes FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (argc > 2 && !namesEveryScheme(std::vector<std::string_view>(argv + 2, argv + argc))) {
        std::cerr << "make_schemes: the names given are not the ready-made schemes:";
        for (const scheme::ReadyScheme& ready : scheme::readySchemes())
            std::cerr << ' ' << ready.fileName;
        std::cerr << '\n';
        return 2;
    }

    int failures = 0;
    for (const scheme::ReadyScheme& ready : scheme::readySchemes()) {
        // The module is large (its arrays hold a thousand lines), so it lives
        // on the heap. Grouped before saving, so the file's flags are those a
        // Save after Start! writes.
        auto module = std::make_unique<scheme::Module1>();
        const std::filesystem::path path = folder / std::string(ready.fileName);
        if (!scheme::fillModule(*module, ready)) {
            std::cerr << "make_schemes: " << ready.fileName
                      << " has more lines than a scheme holds\n";
            ++failures;
            continue;
        }
        scheme::GroupRifms(*module);
        if (!writeFile(path, scheme::encodeScheme(*module))) {
            std::cerr << "make_schemes: " << path.string() << " cannot be written\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
