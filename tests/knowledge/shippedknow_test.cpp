/*
 * Runs kbsearch and kbreadarticle on the know.dat installed in the program folder. For each common
 * search word, it checks that the search finishes with at least two articles, that the first
 * article's title contains the word, and that the article's view has a heading and highlighted
 * matches. A search for "----" must list at least forty articles, no two with the same title.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kbfiles.h"
#include "knowledge/kbarticle.h"

// The know.dat that the build puts into the program folder answers the
// searches a new user would try with articles about them.
TEST(ShippedKnowledgeBase, CommonSearchesListArticlesAboutThemFirst)
{
    const std::string path = std::string(MALVORA_PROGRAM_DIR) + "/know.dat";
    for (const std::string word : { "yeast", "priming", "hydrometer", "sanitis", "off-flavour", "dry hop" }) {
        SCOPED_TRACE(word);
        kbfiles::Recorder r;
        ASSERT_EQ(kbsearch(path, word, r), KbSearchEnd::finished);
        ASSERT_GE(r.list.size(), 2u);
        // Both the title and the word go through upcase before find, so "yeast" also matches a
        // title spelled "Yeast".
        EXPECT_NE(upcase(r.list.front().title).find(upcase(word)), std::string::npos) << r.list.front().title;
        std::string article;
        ASSERT_EQ(kbreadarticle(path, r.list.front().start, article), KbReadResult::ok);
        const KbArticleView view = kbarticleview(article, word);
        EXPECT_GT(view.headinglength, 0u);
        EXPECT_FALSE(view.matches.empty());
    }
}

TEST(ShippedKnowledgeBase, EveryArticleHasItsOwnTitle)
{
    kbfiles::Recorder r;
    ASSERT_EQ(kbsearch(std::string(MALVORA_PROGRAM_DIR) + "/know.dat", "----", r), KbSearchEnd::finished);
    EXPECT_GE(r.list.size(), 40u);
    std::vector<std::string> titles = r.titles();
    // Sorting puts equal titles next to each other, so adjacent_find returning end means no title
    // occurs twice.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(std::adjacent_find(titles.begin(), titles.end()), titles.end());
}
