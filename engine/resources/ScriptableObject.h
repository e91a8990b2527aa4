#pragma once

#include <string>

namespace engine {

class DataReader;

// A designer-authored data asset, loaded from JSON by Resources and shared read-only.
class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    const std::string& name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }
    // The resource path it was loaded from ("Datas/_List/Worlds"), empty for one made in code.
    const std::string& resourcePath() const { return path; }

    // Reads the asset's fields; absent fields keep their defaults.
    virtual void Deserialize(const DataReader& /*reader*/) {}

private:
    friend class Resources;
    std::string assetName;
    std::string path;
};

}  // namespace engine
