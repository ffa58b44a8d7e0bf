// A form-layer fixture over the game's own form templates: the UIForm rows and asset entries of
// the forms a test names, their shipped templates copied from content/ into the test's resource
// root, and the UI service with one group per row's group, the game's form layer installed.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/rows/DRUIForm.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/ResourceFixture.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/GameComponents.h"
#include "shell/MessageManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

namespace TestSupport
{

struct ShippedForm
{
    int id;
    const char* assetName;  // as the UIForm table names it: "UILoading"
    const char* group;      // "Tips", "Loading", "Dialog"
    bool allowMultiInstance;
};

class ShippedFormsFixture : public ResourceFixture
{
protected:
    ShippedFormsFixture(std::initializer_list<ShippedForm> forms)
    {
        Mirova::RegisterGameComponents();
        Reset();
        auto* rows =
            services->AddComponent<Framework::DataTableComponent>()->CreateDataTable<Mirova::DRUIForm>();
        std::string assets;
        std::set<std::string> groups;
        for (const ShippedForm& form : forms)
        {
            Mirova::DRUIForm row;
            row.SetId(form.id);
            row.AssetName = form.assetName;
            row.UIGroupName = form.group;
            row.AllowMultiInstance = form.allowMultiInstance;
            rows->AddDataRow(row);
            assets += fmt::format(
                R"(<AssetInfo AID="{0}" NWE="{1}#{0}" RPA="Assets/GameMain/Resources/UI/UIForms" )"
                R"(EXT="prefab"/>)",
                form.id, form.assetName);
            const std::string path = fmt::format("UI/UIForms/{1}#{0}.prefab", form.id, form.assetName);
            WriteFile(path, Shipped(path));
            groups.insert(std::string(form.group) + "-0");
        }
        Mirova::AssetTableXMLProvider::Init("<AssetTable><AssetInfos>" + assets +
                                            "</AssetInfos></AssetTable>");
        ui = world.CreateObject("UI")->AddComponent<Framework::UIComponent>();
        int depth = 0;
        for (const std::string& group : groups)
            ui->AddUIGroup(group, ++depth);
        Mirova::UIExtension::Install(*ui);
    }
    ~ShippedFormsFixture() override { Reset(); }

    static void Reset()
    {
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Mirova::UIFormRegistry::DestroyInstance();
        Mirova::MessageManager::DestroyInstance();
    }

    // The open forms of that template, of type T.
    template <class T>
    std::vector<T*> Open(int id, const char* assetName) const
    {
        std::vector<T*> out;
        for (Framework::UIFormLogic* form : ui->GetUIForms(
                 fmt::format("Assets/GameMain/Resources/UI/UIForms/{1}#{0}.prefab", id, assetName)))
            if (auto* typed = dynamic_cast<T*>(form))
                out.push_back(typed);
        return out;
    }

    Framework::UIComponent* ui = nullptr;

private:
    static std::string Shipped(const std::string& relativePath)
    {
        std::ifstream in(std::string(MIROVA_CONTENT_DIR) + "/" + relativePath);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_FALSE(text.str().empty()) << "the shipped template " << relativePath << " was not found";
        return text.str();
    }
};

}  // namespace TestSupport
