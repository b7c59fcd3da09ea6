/*
 * Builds the text for a write's outcome: the error's own sentence first, then what became of the
 * old file.
 */
#include "lexicon/files/file_writer.h"

namespace lexicon {

std::string describe(const WriteResult& result) {
    std::string sentence = describe(result.error);
    switch (result.oldFile) {
        case WriteResult::Old::None:
            break;
        case WriteResult::Old::Kept:
            sentence += " The file is as it was.";
            break;
        // result.copy is not part of the sentence; a caller reads it separately.
        case WriteResult::Old::Damaged:
            sentence +=
                " It was being written in place, and its old contents could not be written "
                "back: the file is damaged.";
            break;
    }
    return sentence;
}

}  // namespace lexicon
