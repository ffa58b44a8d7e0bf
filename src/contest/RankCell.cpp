// RankCell: filling a leaderboard row and its two looks.
#include "contest/RankCell.h"

#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/GameConstants.h"
#include "state/UserProxy.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{
namespace
{
// Byte length of the first `count` UTF-8 code points of `text` (all of it when shorter), and
// the number of code points in all of it.
std::size_t PrefixBytes(std::string_view text, int count, int& total)
{
    // Starts at the full size, so a text of at most count code points is kept whole.
    std::size_t cut = text.size();
    total = 0;
    // Bytes of the form 10xxxxxx continue a code point, so the others mark its start. The start
    // met when total equals count is the first one past the prefix: for "abcdefgh" and count 6 the
    // cut is 6 and total ends at 8.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
        {
            if (total == count)
                cut = i;
            ++total;
        }
    return cut;
}

template <class T>
void Show(const Engine::Ref<T>& component, bool shown)
{
    if (T* c = component.Get())
        c->GetSceneObject().SetActive(shown);
}
}  // namespace

std::string RankCell::ShownName(std::string_view name)
{
    int length = 0;
    // Cutting at a code point's start never splits a character. Seven characters show whole; eight
    // become six and the dots.
    const std::size_t cut = PrefixBytes(name, NameCut, length);
    if (length <= NameKeep)
        return std::string(name);
    return std::string(name.substr(0, cut)) + "...";
}

void RankCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("txtIdxs", txtIdxs);
    v.Field("txtName", txtName);
    v.Field("txtScore", txtScore);
    v.Field("mainBg", mainBg);
    v.Field("mainBgRank", mainBgRank);
    v.Field("country", country);
    v.Field("editBtn", editBtn);
}

// Runs from both Awake and SetInfo, so the flag keeps the listener single; a second one would call
// EditClickCB twice per click. It is set once a button is found, so an earlier call without one
// can be repeated.
void RankCell::WireEditButton()
{
    if (m_EditWired)
        return;
    if (Engine::Button* button = editBtn.Get())
    {
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &RankCell::OnClickEdit));
        m_EditWired = true;
    }
}

void RankCell::SetInfo(const PlayerInfo& info)
{
    WireEditButton();
    // Must be stored before SetIsSelf below, which takes a rival's name from playerInfo.
    playerInfo = info;
    SetRankText(info.rank);
    if (Engine::Image* flag = country.Get())
    {
        const Sprite sprite = SpriteAtlasManager::Instance().GetSpriteAt(AtlasID::Country, info.countryId);
        if (sprite)
            flag->SetSprite(std::string(sprite.atlas), std::string(sprite.name));
    }
    SetIsSelf(isSelf);
}

void RankCell::SetIsSelf(bool value)
{
    isSelf = value;
    // Without a mainBg reference the Image on the row's own object serves as the background.
    SetSprite(mainBg ? mainBg : Engine::Ref<Engine::Image>(GetSceneObject().GetComponent<Engine::Image>()),
              value ? SelfBg : RivalBg);
    SetSprite(mainBgRank, value ? SelfRankBg : RivalRankBg);
    Show(editBtn, value);
    Show(txtScore, value);
    Show(country, !value);
    // The player's own name comes from UserProxy, not from the info given to SetInfo, and only
    // that one is shortened.
    if (Engine::Text* name = txtName.Get())
        name->SetText(value ? ShownName(UserProxy::UserName()) : playerInfo.pName);
}

void RankCell::SetRankText(int rank)
{
    if (Engine::Text* text = txtIdxs.Get())
        text->SetText(std::to_string(rank));
}

void RankCell::SetScoreText(int score)
{
    if (Engine::Text* text = txtScore.Get())
        text->SetText(std::to_string(score));
}

void RankCell::OnClickEdit()
{
    if (isSelf && EditClickCB)
        EditClickCB(*this);
}

void RankCell::SetSprite(const Engine::Ref<Engine::Image>& image, const char* sprite)
{
    // Only a change reaches the atlas cache: rows are filled again on every scroll step.
    if (Engine::Image* target = image.Get(); target && target->GetSprite() != sprite)
        SpriteAtlasManager::Instance().SetSprite(*target, AtlasID::Rank, sprite);
}

}  // namespace Mirova
