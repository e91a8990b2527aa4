#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace foundation {

// A catalogue asset: records of type T in designer order, looked up by ID (the earliest wins).
template <typename T>
class ListBaseData : public BaseData {
public:
    // Authoring-tool folders; ignored at run time.
    std::string DataFolder;
    std::string AvatarsFolder;
    // JSON: asset paths or inline records.
    std::vector<std::shared_ptr<T>> Datas;

    std::shared_ptr<T> GetData(std::string_view ID) const {
        for (const auto& data : Datas) {
            if (data && data->HasSameID(ID)) return data;
        }
        return nullptr;
    }
    bool Has(std::string_view ID) const { return GetData(ID) != nullptr; }
    int GetIndex(const BaseData& baseData) const {
        for (size_t i = 0; i < Datas.size(); ++i) {
            if (Datas[i] && Datas[i]->HasSameID(baseData)) return static_cast<int>(i);
        }
        return -1;
    }

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        reader.Read("DataFolder", DataFolder);
        reader.Read("AvatarsFolder", AvatarsFolder);
        reader.Read("Datas", Datas);
    }
};

}  // namespace foundation
