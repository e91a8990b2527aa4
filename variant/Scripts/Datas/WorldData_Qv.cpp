/*
 * Keeps a world's money and its total earnings as two saved amounts under keys made from the
 * world's ID. Earning raises both, spending lowers the money alone, and both go through SetMoney,
 * so either one announces the new balance.
 */
#include "variant/Scripts/Datas/WorldData_Qv.h"

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"

namespace variant {
using foundation::BigNumber;
using foundation::PlayerPrefsExtension;

BigNumber WorldData_Qv::Money() const { return PlayerPrefsExtension::GetAmount(MoneyKey(), defaultMoney); }

void WorldData_Qv::SetMoney(const BigNumber& value) {
    PlayerPrefsExtension::SetBigNumber(MoneyKey(), value);
    // The event is shared by all worlds and carries just the amount, so a listener cannot tell
    // from it whose money changed.
    OnChangeMoney.Invoke(value);
}

BigNumber WorldData_Qv::TotalMoneyEarned() const {
    // Falls back to zero, not to defaultMoney, so the starting money does not count as earned.
    return PlayerPrefsExtension::GetAmount(MoneyEarnKey(), BigNumber::Zero);
}

void WorldData_Qv::SetTotalMoneyEarned(const BigNumber& value) {
    PlayerPrefsExtension::SetBigNumber(MoneyEarnKey(), value);
}

void WorldData_Qv::Get(const BigNumber& value, int quantity) {
    // With 100 held, a gain of 50 announces the balance of 150 first and the gain of 50 last.
    SetMoney(Money() + value);
    SetTotalMoneyEarned(TotalMoneyEarned() + value);
    OnGetMoney.Invoke(value, quantity);
}

bool WorldData_Qv::Spend(const BigNumber& value) {
    const BigNumber money = Money();
    // An exact match is enough: 50 pays for 50.
    if (!(money >= value)) return false;
    SetMoney(money - value);
    return true;
}

void WorldData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("CommingSoon", CommingSoon);
    std::string tag;
    reader.Read("Tag", tag);
    if (!tag.empty()) Tag = engine::Sprite::Named(tag);
    reader.Read("Workers", Workers);
    reader.Read("AllWorkers", AllWorkers);
    reader.Read("defaultMoney", defaultMoney);
}

}  // namespace variant
