// mirova-ui: the form check of a resource tree, and an offscreen look at one form.
//   mirova-ui check RESOURCES [--form FILE.prefab]... [--lang NAME]...
//   mirova-ui check RESOURCES --preview FORM --lang NAME --out FILE.png [--size WxH] [--as-authored]
// The check lays out every form template of the UIForm table (or only the --form files) in every
// language (or only the --lang ones) at 540x960 and 360x640 and prints one line per problem:
//   FORM LANGUAGE SIZE PATH: WHAT
// LANGUAGE or SIZE is "*" when the problem is the same in every language or at every size.
// Exit 0 when clean, 1 on problems, 2 on a bad command line or tree, 77 when no font is
// installed to measure with (scripts/setup installs them).
// --preview paints FORM (an id, a table name such as UILaunchPage, or a template file) in one
// language to a PNG, every object shown as the check sees it (--as-authored: with the template's
// own active flags), the boxes of its problems framed in red; it prints those problems and exits
// 0 once the picture is written.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FormCheck.h"
#include "platform/backends/sdl/SdlPainter.h"
#include "platform/engine/Log.h"
#include "shell/GameComponents.h"

namespace
{
using Framework::Language;
using MirovaUi::FormContent;
using MirovaUi::FormStage;
using MirovaUi::FormTemplate;
using MirovaUi::Problem;
using MirovaUi::ScreenSize;

constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoFonts = 77;
constexpr float kFrameWidth = 2;
constexpr Engine::Color kFrameColor{1, 0.1f, 0.1f, 1};
constexpr Engine::Color kPreviewBackground{0.16f, 0.16f, 0.18f, 1};

int Usage()
{
    std::fprintf(stderr,
                 "usage: mirova-ui check RESOURCES [--form FILE.prefab]... [--lang NAME]...\n"
                 "       mirova-ui check RESOURCES --preview FORM --lang NAME --out FILE.png [--size WxH] "
                 "[--as-authored]\n");
    return kExitUsage;
}

struct Options
{
    std::string root;
    std::vector<std::string> forms;
    std::vector<std::string> languages;
    std::string preview, out;
    ScreenSize size = MirovaUi::kCheckSizes[0];
    bool asAuthored = false;
};

bool ParseSize(const std::string& text, ScreenSize& size)
{
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 16 ||
        h < 16 || w > 8192 || h > 8192)
        return false;
    size = {w, h};
    return true;
}

bool ParseOptions(const std::vector<std::string>& args, Options& o)
{
    if (args.size() < 2 || args[0] != "check")
        return false;
    o.root = args[1];
    for (std::size_t i = 2; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--as-authored")
            o.asAuthored = true;
        else if (!hasValue)
            return false;
        else if (a == "--form")
            o.forms.push_back(args[++i]);
        else if (a == "--lang")
            o.languages.push_back(args[++i]);
        else if (a == "--preview")
            o.preview = args[++i];
        else if (a == "--out")
            o.out = args[++i];
        else if (a == "--size")
        {
            if (!ParseSize(args[++i], o.size))
                return false;
        }
        else
            return false;
    }
    if (o.preview.empty())
        return o.out.empty() && !o.asAuthored;
    return !o.out.empty() && o.languages.size() == 1 && o.forms.empty();
}

// A software renderer over a plain surface: no window and no display.
class Offscreen
{
public:
    Offscreen(ScreenSize size, const Engine::SpriteCatalog& catalog)
    {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
        m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
        if (m_Renderer)
            m_Painter = std::make_unique<Engine::SdlPainter>(m_Renderer, &catalog);
    }
    ~Offscreen()
    {
        m_Painter.reset();
        if (m_Renderer)
            SDL_DestroyRenderer(m_Renderer);
        if (m_Surface)
            SDL_FreeSurface(m_Surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Engine::SdlPainter* GetPainter() const { return m_Painter.get(); }
    bool Save(const std::string& file)
    {
        SDL_RenderFlush(m_Renderer);
        return IMG_SavePNG(m_Surface, file.c_str()) == 0;
    }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<Engine::SdlPainter> m_Painter;
};

// One line per problem; a problem every checked language has alike becomes one line with "*".
void PrintProblems(const std::vector<Problem>& problems, const std::vector<Language>& languages)
{
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    std::map<Key, std::set<std::string>> byKey;
    for (const Problem& p : problems)
        byKey[{p.form, p.size, p.path, p.what}].insert(p.language);
    std::set<Key> printedAll;
    std::set<std::tuple<std::string, std::string, std::string, std::string, std::string>> printed;
    for (const Problem& p : problems)
    {
        const Key key{p.form, p.size, p.path, p.what};
        const bool everyLanguage = languages.size() > 1 && byKey[key].size() == languages.size();
        const std::string language = everyLanguage ? "*" : p.language;
        if (!printed.insert({p.form, language, p.size, p.path, p.what}).second)
            continue;
        std::printf("%s %s %s %s: %s\n", p.form.c_str(), language.c_str(), p.size.c_str(), p.path.c_str(),
                    p.what.c_str());
    }
}

// Red frames around the boxes of the problems, painted over the form.
void AddFrames(const std::vector<Problem>& problems, Engine::DrawList& list)
{
    for (const Problem& p : problems)
    {
        const Engine::Rect& b = p.box;
        if (b.width <= 0 && b.height <= 0)
            continue;
        const Engine::Rect edges[] = {{b.x, b.y, b.width, kFrameWidth},
                                      {b.x, b.YMax() - kFrameWidth, b.width, kFrameWidth},
                                      {b.x, b.y, kFrameWidth, b.height},
                                      {b.XMax() - kFrameWidth, b.y, kFrameWidth, b.height}};
        Engine::DrawCommand command;
        command.first = static_cast<std::uint32_t>(list.vertices.size());
        for (const Engine::Rect& e : edges)
        {
            const Engine::Vector2 c[4] = {{e.x, e.y}, {e.XMax(), e.y}, {e.XMax(), e.YMax()}, {e.x, e.YMax()}};
            for (int i : {0, 1, 2, 0, 2, 3})
                list.vertices.push_back({c[i], {}, kFrameColor});
        }
        command.count = static_cast<std::uint32_t>(list.vertices.size()) - command.first;
        list.commands.push_back(command);
    }
}

int RunPreview(const FormContent& content, const Options& o, Language language)
{
    const std::optional<FormTemplate> form = content.FindForm(o.preview);
    if (!form)
    {
        std::fprintf(stderr, "mirova-ui: no form '%s' (an id, a UIForm name or a template file)\n",
                     o.preview.c_str());
        return kExitUsage;
    }
    Offscreen canvas(o.size, content.GetCatalog());
    if (!canvas.GetPainter())
    {
        std::fprintf(stderr, "mirova-ui: no offscreen renderer: %s\n", SDL_GetError());
        return kExitUsage;
    }
    if (!canvas.GetPainter()->GetText().HasFonts())
        return kExitNoFonts;
    FormStage stage(content, *form, language, !o.asAuthored);
    std::vector<Problem> problems;
    stage.CheckTemplate(problems);
    stage.CheckAt(o.size, canvas.GetPainter()->GetText(), problems);
    PrintProblems(problems, {language});

    Engine::DrawList list;
    stage.Draw(o.size, list);
    list.background = kPreviewBackground;
    AddFrames(problems, list);
    canvas.GetPainter()->Paint(list);
    if (!canvas.Save(o.out))
    {
        std::fprintf(stderr, "mirova-ui: cannot write %s: %s\n", o.out.c_str(), IMG_GetError());
        return kExitProblems;
    }
    std::fprintf(stderr, "mirova-ui: %s in %s at %s written to %s\n", form->name.c_str(),
                 std::string(Framework::LanguageName(language)).c_str(), o.size.Label().c_str(),
                 o.out.c_str());
    return 0;
}

int RunCheck(const FormContent& content, const Options& o, std::vector<Language> languages)
{
    std::vector<FormTemplate> forms = content.GetForms();
    if (!o.forms.empty())
    {
        forms.clear();
        for (const std::string& file : o.forms)
        {
            auto form = content.FindForm(file);
            if (!form)
            {
                std::fprintf(stderr, "mirova-ui: no form template '%s'\n", file.c_str());
                return kExitUsage;
            }
            forms.push_back(*form);
        }
    }
    if (languages.empty())
        languages = content.LanguagesOf(forms);
    Offscreen canvas({16, 16}, content.GetCatalog());
    if (!canvas.GetPainter())
    {
        std::fprintf(stderr, "mirova-ui: no offscreen renderer: %s\n", SDL_GetError());
        return kExitUsage;
    }
    if (!canvas.GetPainter()->GetText().HasFonts())
        return kExitNoFonts;

    std::vector<Problem> problems;
    for (const FormTemplate& form : forms)
        for (std::size_t i = 0; i < languages.size(); ++i)
        {
            FormStage stage(content, form, languages[i], true);
            std::vector<Problem> found;
            stage.CheckTemplate(found);
            // Problems of the template as a whole are the same in every language: once.
            if (i > 0)
                std::erase_if(found, [](const Problem& p) { return p.language == "*"; });
            for (const ScreenSize& size : MirovaUi::kCheckSizes)
                stage.CheckAt(size, canvas.GetPainter()->GetText(), found);
            problems.insert(problems.end(), found.begin(), found.end());
        }
    PrintProblems(problems, languages);

    std::string names;
    for (Language language : languages)
        names += (names.empty() ? "" : ", ") + std::string(Framework::LanguageName(language));
    std::fprintf(
        stderr,
        "mirova-ui: %zu form template%s (of %d UIForm rows) in %zu languages (%s) at 540x960 and "
        "360x640: %s\n",
        forms.size(), forms.size() == 1 ? "" : "s", content.GetFormRowCount(), languages.size(),
        names.c_str(),
        problems.empty() ? "every text fits, every touch target and sprite is sound" : "problems above");
    return problems.empty() ? 0 : kExitProblems;
}
}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options))
        return Usage();
    // Nothing here opens a window; the offscreen driver keeps SDL off any display.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The templates' own warnings (an unknown component type, a reference that does not resolve)
    // once each: every form is built once per language.
    std::set<std::string> notes;
    Engine::Log::Subscribe(
        [&notes](const Engine::LogLine& line)
        {
            if (line.level != Engine::LogLevel::Info && notes.insert(std::string(line.text)).second)
                std::fprintf(stderr, "note: %.*s\n", static_cast<int>(line.text.size()), line.text.data());
        });
    Mirova::RegisterGameComponents();

    std::vector<Language> languages;
    for (const std::string& name : options.languages)
    {
        auto language = Framework::ParseLanguageOrLocale(name);
        if (!language)
        {
            std::fprintf(stderr, "mirova-ui: '%s' names no language\n", name.c_str());
            return kExitUsage;
        }
        languages.push_back(*language);
    }
    FormContent content;
    std::string error;
    if (!content.Load(options.root, error))
    {
        std::fprintf(stderr, "mirova-ui: %s\n", error.c_str());
        return kExitUsage;
    }
    const int rc = options.preview.empty() ? RunCheck(content, options, languages)
                                           : RunPreview(content, options, languages.front());
    if (rc == kExitNoFonts)
        std::fprintf(stderr, "mirova-ui: no font to measure with (Noto Sans; scripts/setup installs it)\n");
    return rc;
}
