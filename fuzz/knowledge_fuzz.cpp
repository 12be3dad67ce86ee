// The knowledge file: any bytes are searched for a text taken from the input,
// and every article found is read and laid out with the matches marked.
//   input: [length of the search text, 1 byte] [search text] [know.dat bytes]
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "knowledge/kbarticle.h"
#include "knowledge/kbsearch.h"

namespace {

class Collect : public KbSearchEvents {
public:
    std::vector<KbEntry> entries;
    std::int64_t filesize = 0;
    void started(std::int64_t size) override { filesize = size; }
    void found(const KbEntry& entry, bool) override { entries.push_back(entry); }
    bool pause(std::int64_t) override { return false; }
};

constexpr std::size_t articlesread = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t textlength = std::min<std::size_t>(1 + data[0] % 16, size - 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), textlength);
    const std::string_view know(reinterpret_cast<const char*>(data + 1 + textlength), size - 1 - textlength);
    const std::string path = writefuzzfile("know.dat", know);

    Collect events;
    if (kbsearch(path, text, events) == KbSearchEnd::notopened)
        fuzzfinding("the written knowledge file did not open");
    if (events.filesize != std::int64_t(know.size()))
        fuzzfinding("the search saw another file size");
    std::string article;
    for (std::size_t i = 0; i < events.entries.size() && i < articlesread; ++i) {
        const KbEntry& entry = events.entries[i];
        if (entry.start < 0 || entry.start > std::int64_t(know.size()))
            fuzzfinding("an article starts outside the file");
        if (kbreadarticle(path, entry.start, article) != KbReadResult::ok)
            fuzzfinding("a found article could not be read");
        const KbArticleView view = kbarticleview(article, text);
        if (view.headinglength > view.text.size())
            fuzzfinding("the heading is longer than the article");
        for (const std::size_t match : view.matches)
            if (match + view.matchlength > view.text.size())
                fuzzfinding("a match runs past the article");
    }
    // An offset from outside the file is refused, not read.
    if (kbreadarticle(path, std::int64_t(know.size()) + 1, article) != KbReadResult::badoffset)
        fuzzfinding("an offset past the end was read");
    return 0;
}
