// Knowledge-base search over a 100 MB know.dat, against `grep -ciF` over the
// same text unpacked. Budget: under 3 times grep's time.
//   knowledge_uibench [KNOW.DAT]
// First the search alone, over the articles of the know.dat that the build puts
// in the program folder, repeated until the file reaches 100 MB. Then the
// Knowledge base tab itself, its match list and all, over a 100 MB file of
// 80,000 short articles that all hold the word searched for.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "base/messages.h"
#include "knowledge/fragments.h"
#include "knowledge/kbarticle.h"
#include "knowledge/kbpacker.h"
#include "knowledge/kbsearch.h"
#include "knowledge/knowledgetab.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t targetsize = 100u << 20;
constexpr std::size_t manyarticles = 80000;
constexpr const char* manyword = "hydrometer";

struct Counter : KbSearchEvents {
    std::size_t articles = 0;
    void started(std::int64_t) override { }
    void found(const KbEntry&, bool) override { ++articles; }
    bool pause(std::int64_t) override { return false; }
};

std::string readfile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void writerepeated(const fs::path& path, const std::string& unit, std::size_t times)
{
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < times; ++i)
        out << unit;
}

struct NoMessages : Messages {
    std::size_t shown = 0;
    void showmsg(const std::string&, const std::string&, const std::string&) override { ++shown; }
    bool askyesno(const std::string&, const std::string&) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string&) override { return Answer::cancel; }
    void plainmsg(const std::string&) override { ++shown; }
};

// The articles of an unpacked know.dat, each as its lines.
std::vector<std::vector<std::string>> articlesof(const std::string& text)
{
    std::vector<std::vector<std::string>> articles(1);
    for (const std::string& line : kbarticlelines(text)) {
        if (line == kbseparator)
            articles.emplace_back();
        else
            articles.back().push_back(line);
    }
    articles.pop_back(); // what follows the last separator
    return articles;
}

// `count` short articles made of the real ones' headings and first lines,
// each with `word` in its body, packed to about `size` bytes in all.
std::string shortarticles(
    const std::string& text, std::size_t count, std::size_t size, const std::string& word)
{
    const auto real = articlesof(text);
    std::vector<std::vector<std::string>> made;
    made.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& from = real[i % real.size()];
        const auto gap = std::find(from.begin(), from.end(), std::string());
        std::vector<std::string> lines { "Note " + std::to_string(i) + ": " + from.front() };
        lines.insert(lines.end(), from.begin() + 1, gap + 1);
        lines.push_back("Check the gravity with a " + word + " before bottling.");
        // Each line is stored with CR LF, and a "----" line ends the article.
        std::size_t packed = kbseparator.size() + 2;
        for (const std::string& line : lines)
            packed += pack(line).size() + 2;
        // The body's lines, again from its start when it is short.
        const std::vector<std::string> body(gap + 1, from.end());
        for (std::size_t line = 0; !body.empty(); ++line) {
            const std::string& next = body[line % body.size()];
            if (packed + pack(next).size() + 2 > size / count)
                break;
            lines.push_back(next);
            packed += pack(next).size() + 2;
        }
        made.push_back(std::move(lines));
    }
    return kbpackarticles(made);
}

// The Knowledge base tab searching `folder`/know.dat for `word` until its
// match list is filled and laid out.
std::size_t tabsearch(const fs::path& folder, const std::string& word)
{
    NoMessages messages;
    KnowledgeTab tab(folder.string() + "/", messages);
    tab.resize(800, 600);
    tab.show();
    QApplication::processEvents();
    tab.kbsearchedit->setText(QString::fromStdString(word));
    tab.kbsearchbuttonClick();
    tab.kblb->doItemsLayout();
    QApplication::processEvents();
    return std::size_t(tab.kblb->count());
}

template <typename F> double bestof3(F run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

} // namespace

double grepseconds(const fs::path& folder, const fs::path& text, const std::string& word)
{
    // Not to /dev/null: grep stops at the first match when it sees that.
    const std::string grep
        = "grep -ciF '" + word + "' " + text.string() + " > " + (folder / "count").string();
    return bestof3([&] { (void)std::system(grep.c_str()); });
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path know = argc > 1 ? fs::path(argv[1]) : fs::path(MALVORA_PROGRAM_DIR) / "know.dat";
    const std::string packed = readfile(know);
    if (packed.empty()) {
        std::cerr << know << ": no knowledge base to repeat\n";
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / "malvora-kb-bench";
    fs::create_directories(folder);
    const fs::path bigpacked = folder / "know.dat";
    const fs::path bigtext = folder / "know.txt";
    const std::size_t times = targetsize / packed.size() + 1;
    writerepeated(bigpacked, packed, times);
    writerepeated(bigtext, expand(packed), times);
    std::cout << "packed " << fs::file_size(bigpacked) / 1e6 << " MB, unpacked "
              << fs::file_size(bigtext) / 1e6 << " MB\n";

    bool within = true;
    for (const std::string word : { "yeast", "hydrometer", "no such words" }) {
        Counter counter;
        const double search = bestof3([&] {
            counter.articles = 0;
            kbsearch(bigpacked.string(), word, counter);
        });
        const double grepped = grepseconds(folder, bigtext, word);
        const double ratio = search / grepped;
        within = within && ratio < 3.0;
        std::printf("%-14s search %.3f s (%zu articles), grep -ciF %.3f s, ratio %.2f (budget 3)\n",
            word.c_str(), search, counter.articles, grepped, ratio);
    }

    const std::string many = shortarticles(expand(packed), manyarticles, targetsize, manyword);
    writerepeated(bigpacked, many, 1);
    writerepeated(bigtext, expand(many), 1);
    std::size_t listed = 0;
    const double search = bestof3([&] { listed = tabsearch(folder, manyword); });
    const double grepped = grepseconds(folder, bigtext, manyword);
    const double ratio = search / grepped;
    within = within && ratio < 3.0 && listed == manyarticles;
    std::printf(
        "tab, %zu articles of %.1f MB: %-10s search %.3f s (%zu listed), grep -ciF %.3f s, ratio %.2f "
        "(budget 3)\n",
        manyarticles, double(many.size()) / 1e6, manyword, search, listed, grepped, ratio);

    fs::remove_all(folder);
    std::cout << (within ? "within budget\n" : "OVER BUDGET\n");
    return within ? 0 : 1;
}
