// kbpack: packs the knowledge-base articles into know.dat.
//   kbpack OUTPUT ARTICLE...
// The articles go into the file in the order given. Nothing is written when
// an article cannot be packed.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/nativepath.h"
#include "knowledge/kbpacker.h"
#include "records/fileops.h"

namespace {

bool readfile(const char* name, std::string& text)
{
    std::ifstream in(nativepath(name), std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the file and then replaces it, on every system, so that a
// failed run leaves the previous file as it was.
bool writefile(const std::string& name, const std::string& bytes)
{
    FileOps& ops = realfileops();
    const std::string temp = name + ".tmp";
    std::unique_ptr<WritableFile> out = ops.create(temp);
    if (!out)
        return false;
    const bool written = out->write(bytes.data(), bytes.size());
    if (!out->close() || !written) {
        ops.remove(temp);
        return false;
    }
    return ops.rename(temp, name);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: kbpack OUTPUT ARTICLE...\n";
        return 2;
    }
    std::vector<std::vector<std::string>> articles;
    for (int i = 2; i < argc; ++i) {
        std::string source;
        if (!readfile(argv[i], source)) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        articles.push_back(kbarticlelines(source));
        if (const std::string problem = kbcheckarticle(articles.back()); !problem.empty()) {
            std::cerr << argv[i] << ": " << problem << '\n';
            return 1;
        }
    }
    if (!writefile(argv[1], kbpackarticles(articles))) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
