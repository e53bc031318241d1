#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class PooledObject;
class Text;

// What is posted with OnCurrencyCollectedChange.
struct CurrencyCollected {
    GameCurrencyType type = GameCurrencyType::Gold;
    int amount = 0;
};

// The two sizes of a currency's pickup: templates of pooled containers.
struct CurrencyBuffObj {
    void Describe(Fields& fields);

    Ref<PooledObject> big;
    Ref<PooledObject> small;
};

// The cell of the battle screen that shows how much of one currency has been collected.
class CurrencyCountItem : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> curSprite;
    Ref<Text> curText;
};

// Counts the currencies collected in a battle, and knows their pickups.
class CurrencyController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<PooledObject> GetCurrencyByType(GameCurrencyType type, bool isBigCurrency) const;

    OrderedMap<GameCurrencyType, int> currencyCollects{{GameCurrencyType::Gold, 0}};

private:
    void UpdateCurrencyChange(CurrencyCollected collected);

    OrderedMap<GameCurrencyType, CurrencyBuffObj> currencyDict;
    OrderedMap<GameCurrencyType, Ref<CurrencyCountItem>> viewItemList;
};

}  // namespace qm
