/*
 * Loads vehicles from JSON and checks that the fields arrive and that bad values are refused. The
 * fixture registers a prefab before each test, because a vehicle's model is given as a prefab path
 * that is resolved while loading. The parameterised test builds on the same fixture and expects an
 * error that names both the file and the field.
 */
#include "variant/Scripts/Datas/VehicleData_Qv.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "support/ContentTest.h"

using namespace engine;
using variant::VehicleData_Qv;

namespace {

class VehicleData_QvTest : public testsupport::ContentTest {
protected:
    VehicleData_QvTest() {
        // Has to come before the load; an unregistered path is an error, as the UnknownModel case
        // shows.
        Prefab::Register("Tests/Variant/Jetpack",
                         [](GameObject& root) { root.AddComponent<foundation::RecyclableObject>(); });
    }
};

TEST_F(VehicleData_QvTest, ReadsARide) {
    Write("Datas/Vehicles/Jetpack", R"({"ID": "jetpack", "Name": "Jetpack", "Type": 1, "Slot": 1,
        "Model": "Tests/Variant/Jetpack", "IsFly": true, "Price": 3})");
    const auto ride = Resources::Load<VehicleData_Qv>("Datas/Vehicles/Jetpack");
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->ID, "jetpack");
    EXPECT_EQ(ride->Type, variant::VehicleType::Jetpack);
    EXPECT_EQ(ride->Slot, variant::VehicleSlot::Jetpack);
    EXPECT_EQ(ride->Model, Prefab::Find("Tests/Variant/Jetpack"));
    EXPECT_TRUE(ride->IsFly);
    // The JSON leaves this field out, so the value comes from the type's default.
    EXPECT_FALSE(ride->AlwayTurnOn);
    EXPECT_EQ(ride->Price, 3);
}

// One broken file: json holds a single wrong field, and field is that field's name with its
// quotes, as it must appear in the message.
struct BadCase {
    const char* name;
    const char* json;
    const char* field;
};
class BadRide : public VehicleData_QvTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadRide, IsAnErrorNamingTheFileAndField) {
    Write("Datas/Vehicles/Bad", GetParam().json);
    try {
        Resources::Load<VehicleData_Qv>("Datas/Vehicles/Bad");
        // FAIL leaves the test at once, and the code after the load sits in the handler, so a file
        // that loads cannot pass unnoticed.
        FAIL() << "loaded";
    } catch (const ResourceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Datas/Vehicles/Bad"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    }
}
// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BadRide,
                         testing::Values(BadCase{"TypeOutside", R"({"Type": 7})", "'Type'"},
                                         BadCase{"NegativeSlot", R"({"Slot": -1})", "'Slot'"},
                                         BadCase{"UnknownModel", R"({"Model": "Nowhere/Bike"})", "'Model'"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
