/*
 * Turns the advertising settings into an AdsData, or into nothing if a problem was found. Reading
 * carries on after a bad field, so one run can list several problems. Parse takes the simple
 * fields first and then the two creative lists, where each creative parses its own pictures.
 * Values may be left at their defaults along the way; the problem count taken at the start and
 * compared at the end decides whether the data is returned.
 */
#include "game/content/AdsParser.h"

#include <cctype>

#include "game/content/ContentRules.h"

namespace {

using Bounds = ContentFields::Bounds;

// A place or size on the ad's background.
const Bounds kOnBackground = Bounds::Between(-ContentRules::kMaxAdUnits, ContentRules::kMaxAdUnits);

// Leaves out at its default when the read fails; the problem counted for that read is what makes
// Parse refuse the data.
void ReadUnit(ContentFields& fields, const char* key, std::string& out) {
    if (auto id = fields.String(key)) out = *id;
}

bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (const char c : code) {
        // The cast matters: isupper is undefined for a negative char, which a non-ASCII byte can
        // be. "USD" passes, "usd" does not.
        if (!std::isupper(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::optional<AdPicture> ParsePicture(ContentFields& fields) {
    AdPicture picture;
    const auto sprite = fields.Sprite("sprite");
    const auto center = fields.NumberList("center", 2, kOnBackground);
    const auto height = fields.Number("height", Bounds::AboveUpTo(0, ContentRules::kMaxAdUnits));
    fields.RejectUnknown();
    // Tested only after all three reads and RejectUnknown, so a picture with several faults
    // reports them together.
    if (!sprite || !center || !height) return std::nullopt;
    picture.sprite = *sprite;
    picture.center = {(*center)[0], (*center)[1]};
    picture.height = *height;
    return picture;
}

std::optional<AdCreative> ParseCreative(ContentFields& fields) {
    AdCreative creative;
    const auto name = fields.String("name");
    const auto background = fields.Sprite("background");
    const auto title = fields.String("title");
    const auto url = fields.String("url");
    const auto box = fields.NumberList("titleBox", 4, kOnBackground);
    // The shared bounds also allow zero and negative values, which suit x and y but not a size:
    // [0, 0, 300, 0] passes the list check and fails here. The creative can still be returned; the
    // problem counted here is what makes Parse refuse the data.
    if (box && ((*box)[2] <= 0.f || (*box)[3] <= 0.f))
        fields.Problem("titleBox", "width and height must be above 0");
    std::vector<AdPicture> pictures;
    bool picturesOk = true;
    // An absent list is accepted and leaves the pictures empty; a malformed one, or one with more
    // than eight entries, fails the creative.
    if (fields.Has("pictures")) {
        if (auto list = fields.ObjectList("pictures", 8)) {
            for (ContentFields& item : *list) {
                if (auto picture = ParsePicture(item))
                    pictures.push_back(*picture);
                else
                    picturesOk = false;
            }
        } else {
            picturesOk = false;
        }
    }
    bool urlOk = true;
    if (url && url->rfind("https://", 0) != 0 && url->rfind("http://", 0) != 0) {
        fields.Problem("url",
                       "must be a web address starting with https:// or http://, got \"" + *url + "\"");
        urlOk = false;
    }
    fields.RejectUnknown();
    if (!name || !background || !title || !url || !box || !urlOk || !picturesOk) return std::nullopt;
    creative.titleBox = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    creative.name = *name;
    creative.background = *background;
    creative.title = *title;
    creative.url = *url;
    creative.pictures = std::move(pictures);
    return creative;
}

// A list of at least one creative; false (with the problems listed) otherwise.
bool ParseCreatives(ContentFields& fields, const char* key, std::vector<AdCreative>& out) {
    auto list = fields.ObjectList(key, 16);
    if (!list) return false;
    if (list->empty()) {
        fields.Problem(key, "needs at least one creative");
        return false;
    }
    // A bad entry does not end the loop, so the later ones are checked too. The good ones still go
    // into out, which is therefore complete only when true is returned.
    bool ok = true;
    for (ContentFields& item : *list) {
        if (auto creative = ParseCreative(item))
            out.push_back(std::move(*creative));
        else
            ok = false;
    }
    return ok;
}

}  // namespace

std::optional<AdsServeMode> AdsParser::ModeFromName(const std::string& name) {
    if (name == "serve") return AdsServeMode::Serve;
    if (name == "fail") return AdsServeMode::Fail;
    if (name == "never") return AdsServeMode::Never;
    return std::nullopt;
}

std::optional<AdsData> AdsParser::Parse(ContentFields& fields) {
    // The list may already hold problems from elsewhere, so the final comparison is against this
    // count, not against zero.
    const size_t problemsBefore = fields.problemCount();
    AdsData data;
    if (auto test = fields.Bool("isTestAds")) data.isTestAds = *test;
    ReadUnit(fields, "androidBannerAdID", data.androidBannerAdID);
    ReadUnit(fields, "androidInterstitialAdID", data.androidInterstitialAdID);
    ReadUnit(fields, "androidRewardedAdID", data.androidRewardedAdID);
    ReadUnit(fields, "iosBannerAdID", data.iosBannerAdID);
    ReadUnit(fields, "iosInterstitialAdID", data.iosInterstitialAdID);
    ReadUnit(fields, "iosRewardedAdID", data.iosRewardedAdID);
    if (auto mode = fields.String("mode")) {
        if (auto known = ModeFromName(*mode)) {
            data.mode = *known;
        } else {
            fields.Problem("mode", "must be \"serve\", \"fail\" or \"never\", got \"" + *mode + "\"");
        }
    }
    // The fallback only keeps the parse going: a number that is out of range has counted as a
    // problem, so the data is not returned.
    data.loadSeconds = fields.Number("loadSeconds", Bounds::Between(0, ContentRules::kMaxAdSeconds))
                           .value_or(data.loadSeconds);
    data.rewardSeconds = fields.Number("rewardSeconds", Bounds::AboveUpTo(0, ContentRules::kMaxAdSeconds))
                             .value_or(data.rewardSeconds);
    data.rewardType = fields.String("rewardType").value_or(data.rewardType);
    data.rewardAmount =
        fields.Number("rewardAmount", Bounds::AboveUpTo(0, ContentRules::kMaxRewardAmount)).value_or(1.f);
    data.paidValueMicros =
        fields.Integer("paidValueMicros", Bounds::Between(0, ContentRules::kMaxPaidValueMicros)).value_or(0);
    if (auto code = fields.String("currencyCode")) {
        if (IsCurrencyCode(*code))
            data.currencyCode = *code;
        else
            fields.Problem("currencyCode", "must be three capital letters (\"USD\"), got \"" + *code + "\"");
    }
    // The result is not needed: a failed list has added problems, which the count below picks up.
    ParseCreatives(fields, "banners", data.banners);
    ParseCreatives(fields, "fullScreen", data.fullScreen);
    fields.RejectUnknown();
    if (fields.problemCount() != problemsBefore) return std::nullopt;
    return data;
}
