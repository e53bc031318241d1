#pragma once

#include "engine/assets/asset.h"
#include "engine/base/xml.h"
#include "engine/scene/component.h"

// Assets and components that stand for a file in the player's data folder. Their paths start with "/".
namespace qm {

// A text file that is created, with a default content, when the asset is first loaded.
class PersistentDataFileSO : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // As DataFiles knows the file.
    std::string_view Path() const;

private:
    std::string DefaultContent;
    std::string RelativePath;
};

// An XML document that is read from such a file when the asset is loaded.
class XMLDataFileSO : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Save();

    XmlElement Document;

private:
    Ref<PersistentDataFileSO> File;
};

// A base for components that work from a cached file.
class CacheDependentBehaviour : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("CacheRelativeFilePath", CacheRelativeFilePath); }

    // Raises when the file cannot be read.
    std::string CacheContent() const;

private:
    std::string CacheRelativeFilePath;
};

}  // namespace qm
