#include "verse/poem.h"

#include <optional>
#include <string>

#include "verse/stanza_window.h"

namespace verse {
namespace {

std::string stanzasText(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " stanza" : " stanzas");
}

// Tells the window that a batch runs, for as long as the poem does,
// however it ends.
class Batch {
public:
    explicit Batch(StanzaWindow& window) : window_(window) { window_.batchBegins(); }
    ~Batch() { window_.batchEnds(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    StanzaWindow& window_;
};

}  // namespace

std::uint64_t runPoem(FixedForm form, double count, const prosody::Vocabulary& vocabulary,
                      prosody::RandomSource& random, StanzaWindow& window, VerseOptions options) {
    const Batch batch(window);
    window.setText(std::string());
    std::uint64_t written = 0;
    // k counts in double precision, as the count does, so that any count
    // compares as typed; the loop ends at the text limit long before k
    // could stop growing.
    for (double k = 1; k <= count; k += 1) {
        // Without a dictionary every stanza command would do nothing.
        if (!window.dictionaryLoaded()) return written;
        if (window.textLength() >= kPoemTextLimit) {
            window.showMessage("The poem stopped after " + stanzasText(written) +
                               ": the text box holds as much verse as it can take. Save it, "
                               "and write the rest as another poem.");
            return written;
        }
        const std::optional<std::string> failure =
            writeFixedStanza(form, vocabulary, random, window, options);
        if (failure) {
            window.showMessage(*failure + " The poem stopped after " + stanzasText(written) + ".");
            return written;
        }
        ++written;
    }
    return written;
}

}  // namespace verse
