#include "platform/SteamLibraryFolders.h"

#include <cctype>
#include <optional>

#include "platform/GamePath.h"

namespace zr9 {

namespace {

struct TToken {
    enum class TKind { Text, Open, Close } Kind;
    std::string Text;
};

// Reads the tokens of the file one by one; nothing once the text ends or stops making sense.
class VdfTokens {
  public:
    explicit VdfTokens(std::string_view text) : text_(text) {}

    std::optional<TToken> Next() {
        SkipBlanksAndComments();
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return TToken{c == '{' ? TToken::TKind::Open : TToken::TKind::Close, {}};
        }
        return c == '"' ? Quoted() : Bare();
    }

  private:
    void SkipBlanksAndComments() {
        while (at_ < text_.size()) {
            if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            } else if (text_.substr(at_, 2) == "//") {
                const std::size_t end = text_.find('\n', at_);
                at_ = end == std::string_view::npos ? text_.size() : end;
            } else {
                return;
            }
        }
    }

    std::optional<TToken> Quoted() {
        std::string value;
        for (++at_; at_ < text_.size(); ++at_) {
            char c = text_[at_];
            if (c == '"') {
                ++at_;
                return TToken{TToken::TKind::Text, value};
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                c = text_[++at_];
                c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
            }
            value += c;
        }
        return std::nullopt;  // the text ends inside a quote
    }

    std::optional<TToken> Bare() {
        const std::size_t start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) &&
               text_[at_] != '{' && text_[at_] != '}' && text_[at_] != '"') {
            ++at_;
        }
        return TToken{TToken::TKind::Text, std::string(text_.substr(start, at_ - start))};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<std::string> SteamLibraryFolders(std::string_view vdf) {
    std::vector<std::string> folders;
    VdfTokens tokens(vdf);
    int depth = 0;
    while (const std::optional<TToken> key = tokens.Next()) {
        if (key->Kind == TToken::TKind::Close) {
            if (--depth < 0) {
                break;
            }
            continue;
        }
        if (key->Kind == TToken::TKind::Open) {
            break;  // a block without a key
        }
        const std::optional<TToken> value = tokens.Next();
        if (!value || value->Kind == TToken::TKind::Close) {
            break;
        }
        if (value->Kind == TToken::TKind::Open) {
            ++depth;
            continue;
        }
        const bool path = depth == 2 && SameNameIgnoringCase(key->Text, "path");
        const bool olderEntry = depth == 1 && IsNumber(key->Text);
        if ((path || olderEntry) && !value->Text.empty()) {
            folders.push_back(value->Text);
        }
    }
    return folders;
}

}  // namespace zr9
