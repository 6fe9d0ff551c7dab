#include "core/state/FestivalKeepRules.h"

namespace {

// A season list whose bought buffs the node keeps.
constexpr FestivalKeepRow Keep(std::string_view season, int seasonID, int first, int last, int node,
                               std::array<int, 2> neverKept = {}) {
  return FestivalKeepRow{season, seasonID, first, last, node, neverKept, false};
}

// A once-per-round list: the same rule, and its buffs carry drop markers.
constexpr FestivalKeepRow Drop(std::string_view season, int seasonID, int first, int last, int node) {
  return FestivalKeepRow{season, seasonID, first, last, node, {}, true};
}

// The two-list seasons keep only their second list.
constexpr std::array kRows = {
    Keep("Christmas", 9003, 6417, 6423, 7147),
    Keep("WorldHealthDay", 10009, 70213, 70219, 7210),
    Keep("Festival10032", 10032, 70826, 70832, 7337),
    Keep("NationalDay", 10011, 70406, 70414, 7222),
    Keep("Easter", 9004, 6501, 6520, 7146, {6518}),
    Keep("Halloween", 9006, 6701, 6707, 7148),
    Keep("ValentinesDay", 9005, 6801, 6807, 7149),
    Keep("BusinessFestival", 9007, 6901, 6907, 7150),
    Keep("LaborDay", 10006, 70001, 70007, 7157),
    Keep("ChildrenDay", 10007, 70101, 70118, 7158),
    Keep("News", 9018, 6201, 6226, 7172, {6225, 6226}),
    Keep("News2", 10010, 6227, 6252, 7213, {6251, 6252}),
    Keep("DuanFestival", 10008, 70201, 70207, 7189),
    Keep("ElectronicFestival", 10012, 70530, 70537, 7250),
    Drop("Festival10020", 10020, 70658, 70661, 7282),
    Keep("Festival10013", 10013, 70554, 70561, 7255),
    Keep("Festival10014", 10014, 70570, 70577, 7258),
    Keep("Festival10015", 10015, 70578, 70585, 7260),
    Drop("Festival10016", 10016, 70586, 70589, 7262),
    Drop("Festival10017", 10017, 70614, 70617, 7273),
    Drop("Festival10018", 10018, 70634, 70637, 7277),
    Keep("Festival10019", kFestival10019, 70638, 70645, 7279),
    Keep("Festival10021", 10021, 70678, 70685, 7290),
    Drop("Festival10022", 10022, 70694, 70697, 7293),
    Drop("Festival10023", 10023, 70706, 70709, 7297),
    Drop("Festival10024", 10024, 70710, 70713, 7301),
    Keep("Festival10025", 10025, 70714, 70721, 7304),
    Drop("Festival10026", 10026, 70730, 70733, 7307),
    Keep("Festival10027", 10027, 70742, 70749, 7311),
    Drop("Festival10028", 10028, 70758, 70761, 7315),
    Keep("Festival10029", 10029, 70768, 70775, 7319),
    Drop("Festival10030", 10030, 70782, 70785, 7323),
    Drop("Festival10031", 10031, 70798, 70801, 7327),
    Drop("Festival10033", 10033, 70848, 70853, 7344),
    Drop("Festival10034", 10034, 70862, 70867, 7348),
    Drop("Festival10035", 10035, 70898, 70903, 7357),
    Drop("Festival10036", 10036, 70914, 70919, 7361),
    Drop("Festival10037", 10037, 70928, 70933, 7366),
    Drop("Festival10038", 10038, 70950, 70955, 7370),
    Drop("Festival10039", 10039, 70969, 70974, 7375),
    Drop("Festival10040", 10040, 70990, 70995, 7381),
    Drop("Festival10041", 10041, 71023, 71026, 7386),
};

}  // namespace

std::span<const FestivalKeepRow> FestivalKeepRows() { return kRows; }

const FestivalKeepRow* FindFestivalKeepRow(int buffID) {
  for (const FestivalKeepRow& row : kRows)
    if (row.Holds(buffID)) return &row;
  return nullptr;
}
