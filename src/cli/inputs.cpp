// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/inputs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/texts.h"
#include "edge/file_names.h"
#include "edge/file_texts.h"
#include "edge/program_folder.h"
#include "edge/program_name.h"
#include "edge/windows1251.h"
#include "lexicon/dictionary_file.h"
#include "lexicon/files/text_file.h"
#include "scheme/scheme_file.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Typed paths are relative to the current folder, as on any command line;
// "-" is standard input. A pipe (/dev/stdin, <(...)) or a terminal is read
// to its end.
std::optional<QString> readDictionary(const Request& request, Inputs& inputs) {
    const QString name =
        request.dictionary.value_or(edge::programFolder().path + QStringLiteral("/cool.txt"));
    const bool standardInput = name == u"-";
    const lexicon::LoadResult loaded =
        prosody::loadVocabulary(standardInput ? fs::path("/dev/stdin") : edge::filePath(name),
                                inputs.vocabulary, lexicon::FileKinds::StreamsToo);
    if (!loaded.ok()) {
        if (!standardInput) {
            return Texts::tr("Could not load the dictionary \"%1\": %2")
                .arg(name, edge::fileErrorText(loaded.error));
        }
        return Texts::tr("Could not load the dictionary from standard input: %1")
            .arg(edge::fileErrorText(loaded.error));
    }
    // The grammar makes Grammatical lines, and tells Find rhymes the words
    // that end with another but are not of its root (вдруг, друг).
    if (request.verse.grammaticalLines || request.mode == Request::Mode::Rhymes) {
        inputs.wordClasses = verse::loadWordClasses(
            inputs.vocabulary.glossary(),
            edge::filePath(edge::programFolder().shipped) / edge::kGrammarFile);
    }
    return std::nullopt;
}

// Where the scheme `name` is read from: as typed, relative to the current
// folder; a bare name that no file of the current folder has, from the
// program's folder or else from the shipped schemes, when a file of that
// name is there. `besideTried` says whether those were looked in.
fs::path schemePath(const QString& name, bool& besideTried) {
    const fs::path typed = edge::filePath(name);
    std::error_code ec;
    besideTried = !typed.has_parent_path() && !fs::exists(fs::symlink_status(typed, ec));
    if (!besideTried) return typed;
    for (const QString& folder : {edge::programFolder().path, edge::programFolder().shipped}) {
        const fs::path beside = edge::filePath(folder) / typed;
        if (fs::exists(fs::status(beside, ec))) return beside;
    }
    return typed;
}

// Reads the scheme saved as `name` and groups it.
std::optional<QString> readScheme(const QString& name, Inputs& inputs) {
    inputs.scheme = std::make_unique<scheme::Module1>();
    bool besideTried = false;
    const fs::path path = schemePath(name, besideTried);
    const scheme::LoadSchemeResult read = scheme::LoadScheme(*inputs.scheme, path);
    if (!read.ok()) {
        QString why = edge::fileErrorText(read.error);
        if (read.error == lexicon::FileError::NoSuchFile && besideTried) {
            why = Texts::tr("There is no such file here or in the program's folder.");
        }
        return Texts::tr("Could not load the scheme \"%1\": %2").arg(name, why);
    }
    // The window's own sentence for this points to its menu.
    if (inputs.scheme->StrCount == 0) {
        return Texts::tr("Could not use the scheme \"%1\": it has no lines.").arg(name);
    }
    if (read.recordsLeftOut > 0) {
        const QString note =
            Texts::tr("Only the first %1 lines of the scheme were loaded; %2 more were left out.")
                .arg(scheme::kCapacity)
                .arg(static_cast<qulonglong>(read.recordsLeftOut));
        std::fprintf(stderr, "%s: %s\n", edge::kProgramName, note.toLocal8Bit().constData());
    }
    scheme::GroupRifms(*inputs.scheme);
    return std::nullopt;
}

}  // namespace

std::optional<QString> closedStandardInput(const Request& request) {
    if (request.dictionary != u"-" || ::fcntl(STDIN_FILENO, F_GETFL) != -1) return std::nullopt;
    return Texts::tr("Could not load the dictionary from standard input: It is closed.");
}

std::optional<QString> readInputs(const Request& request, Inputs& inputs) {
    if (std::optional<QString> fault = readDictionary(request, inputs)) return fault;
    if (request.scheme) return readScheme(*request.scheme, inputs);
    return std::nullopt;
}

}  // namespace cli
