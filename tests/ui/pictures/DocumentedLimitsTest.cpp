#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ui/pictures/TerrainPicture.h"

namespace korbelin {
namespace {

constexpr qint64 mebibyte = 1024 * 1024;

// A document's text with its line breaks and the manual page's unbreakable
// spaces made plain spaces.
std::string plainText(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  std::string plain = std::regex_replace(text.str(), std::regex(R"(\\ )"), " ");
  return std::regex_replace(plain, std::regex(R"(\s+)"), " ");
}

// The README and the manual page state the program's bounds on a terrain
// picture, and no other sizes in MiB.
TEST(DocumentedLimits, TheReadmeAndTheManualPageStateThePicturesBounds) {
  const std::string file = std::to_string(maxTerrainFileBytes / mebibyte);
  const std::string decoded = std::to_string(maxTerrainPictureBytes / mebibyte);
  ASSERT_EQ(maxTerrainFileBytes % mebibyte, 0);
  ASSERT_EQ(maxTerrainPictureBytes % mebibyte, 0);
  for (const char* document : {"README.md", "packaging/korbelin.1.in"}) {
    const std::string text = plainText(std::string(KORBELIN_SOURCE_DIR "/") + document);
    EXPECT_NE(text.find("larger than " + file + " MiB"), std::string::npos) << document;
    EXPECT_NE(text.find("more than " + decoded + " MiB once decoded"), std::string::npos)
        << document;
    std::set<std::string> stated;
    const std::regex size(R"((\d+) MiB)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), size);
         it != std::sregex_iterator(); ++it) {
      stated.insert((*it)[1]);
    }
    EXPECT_EQ(stated, (std::set<std::string>{file, decoded})) << document;
  }
}

}  // namespace
}  // namespace korbelin
