// Loaded assets: what the resource tree's files become once read. Assets are shared
// (the resource cache keeps them while they are in use) and identified like any engine object.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"

namespace Engine
{

class Material;

enum class AssetType
{
    Any,
    Text,            // .txt .csv .xml .json .bytes
    ObjectTemplate,  // .prefab: an object tree to instantiate
    Scene,           // .scene: object trees loaded through the scene manager
    Audio,           // .wav .ogg .mp3: a clip the audio backend decodes from its file
    Material,        // .mat: a JSON material {"name", "color", "texture"}
    Picture,         // .png: a picture of its own (not in an atlas) that a painter loads itself
};

const char* AssetTypeName(AssetType type);

class Asset : public Object
{
public:
    explicit Asset(std::string name) : m_Name(std::move(name)) {}
    virtual AssetType GetType() const = 0;
    // The file's name inside the resource tree, without its extension ("Configs/AssetTable").
    const std::string& GetName() const { return m_Name; }

private:
    std::string m_Name;
};

// A text file. Its bytes are its text; .bytes files are handed over as bytes.
class TextAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::Text;
    TextAsset(std::string name, std::string contents, bool isBinary)
        : Asset(std::move(name)), m_Contents(std::move(contents)), m_IsBinary(isBinary)
    {
    }
    AssetType GetType() const override { return kType; }
    const std::string& GetText() const { return m_Contents; }
    std::string_view GetBytes() const { return m_Contents; }
    bool IsBinary() const { return m_IsBinary; }

private:
    std::string m_Contents;
    bool m_IsBinary;
};

// A parsed object template (prefab). Instantiate it through World::Instantiate(GetJson()).
class ObjectTemplateAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::ObjectTemplate;
    ObjectTemplateAsset(std::string name, std::unique_ptr<nlohmann::json> json);
    ~ObjectTemplateAsset() override;
    AssetType GetType() const override { return kType; }
    const nlohmann::json& GetJson() const { return *m_Json; }

private:
    std::unique_ptr<nlohmann::json> m_Json;
};

// A scene file, parsed; the scene manager instantiates its roots.
class SceneAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::Scene;
    SceneAsset(std::string name, std::unique_ptr<nlohmann::json> json);
    ~SceneAsset() override;
    AssetType GetType() const override { return kType; }
    const nlohmann::json& GetJson() const { return *m_Json; }

private:
    std::unique_ptr<nlohmann::json> m_Json;
};

// An audio clip: the backend reads and decodes the file itself, so the asset only knows
// where the file is.
class AudioClipAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::Audio;
    AudioClipAsset(std::string name, std::string filePath) : Asset(std::move(name)), m_FilePath(std::move(filePath)) {}
    AssetType GetType() const override { return kType; }
    const std::string& GetFilePath() const { return m_FilePath; }

private:
    std::string m_FilePath;
};

// A picture outside the sprite atlases (an Image shows it by its short name, with no atlas). Like
// an audio clip, the asset only knows where the file is: the painter reads it.
class PictureAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::Picture;
    PictureAsset(std::string name, std::string filePath)
        : Asset(std::move(name)), m_FilePath(std::move(filePath))
    {
    }
    AssetType GetType() const override { return kType; }
    const std::string& GetFilePath() const { return m_FilePath; }

private:
    std::string m_FilePath;
};

// A material file. Renderers that are given GetMaterial() share it with the asset (and with
// each other); a renderer's own copies come from MeshRenderer::GetMaterials().
class MaterialAsset final : public Asset
{
public:
    static constexpr AssetType kType = AssetType::Material;
    MaterialAsset(std::string name, std::shared_ptr<Material> material)
        : Asset(std::move(name)), m_Material(std::move(material))
    {
    }
    AssetType GetType() const override { return kType; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }

private:
    std::shared_ptr<Material> m_Material;
};

}  // namespace Engine
