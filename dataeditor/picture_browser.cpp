/*
 * Supplies the picture browser with clamped numbers, the pictures around a number and the sorted
 * picture files of a folder. The number box and file names go through the same range, 0 to
 * kBrowserLast, while PictureIdOf narrows a number to the 16-bit field. The shared Browser state
 * decides the starting number.
 */
#include "dataeditor/picture_browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "dataeditor/page_fields.h"
#include "dataeditor/unit_indicators.h"
#include "oobfiles/icon_choice.h"
#include "platform/gamepath.h"

BrowserState Browser;

std::optional<int32_t> BrowserBoxNumber(const std::string& text) { return EditNumber(0, kBrowserLast, text); }

// The box goes to 99999 but the unit's picture field holds 16 bits: a larger
// number is kept at the last one the field can name.
uint16_t PictureIdOf(int32_t n) { return static_cast<uint16_t>(std::clamp<int32_t>(n, 0, 65535)); }

int32_t BrowserStartNumber() { return Browser.initial != 0 ? Browser.initial : 5; }

std::array<std::optional<EightBitImage>, 9> BrowserGrid(int32_t n) {
  std::array<std::optional<EightBitImage>, 9> grid;
  // Number n lands in the centre, at index 4; for n = 10 the grid runs from 6 at index 0 to 14 at
  // index 8.
  for (int k = -4; k <= 4; ++k) grid[static_cast<size_t>(k + 4)] = LoadUnitPicture(n + k);
  return grid;
}

std::vector<std::string> PictureFileNames() {
  std::vector<std::string> names;
  const std::optional<std::string> folder = ResolveGamePath(PicturesFolder);
  if (!folder) return names;
  // With an error code, a folder that cannot be opened gives an end iterator instead of an
  // exception, so the list comes back empty.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, ec)) {
    const std::string name = entry.path().filename().string();
    // Short names are dropped first, as size() - 4 below would wrap.
    if (name.size() < 4 || !entry.is_regular_file(ec)) continue;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".lbm") names.push_back(name);
  }
  // Directory order is unspecified. The sort goes by bytes, so "B.LBM" comes before "a.lbm".
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<int32_t> PictureNumberOfFile(const std::string& fileName) {
  return EditNumber(0, kBrowserLast, fileName);
}
