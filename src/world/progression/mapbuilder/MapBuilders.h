#pragma once
// The kinds of buildables: each titles its pad, rooms and side rooms grant their stars
// before the build, and areas take their price from the area table and start by
// themselves.
#include <string>

#include "world/progression/mapbuilder/MapBuilder.h"

// Titles the pad "<first>" at level 0 and "Up lv.<level + 1>" after.
class LevelTitledBuilder : public MapBuilder {
  public:
    void ShowFillCurrency(int currencyNeed, int currencyFilled) override;

  protected:
    virtual std::string FirstTitle() const = 0;
    virtual std::string UpgradeTitle(int level) const;
    // The stars of the step just paid: to the player's level record.
    void CreateExp();
};

class RoomBuilder : public LevelTitledBuilder {
  public:
    void FillCompleted() override;

  protected:
    std::string FirstTitle() const override { return "+ Room"; }
};

class OtherRoomBuilder : public LevelTitledBuilder {
  public:
    std::string title = "+ Power Lab";  // the upgrade title of this template

    void FillCompleted() override;

  protected:
    std::string FirstTitle() const override { return "+ Power Lab"; }
    std::string UpgradeTitle(int) const override { return title; }
};

class NPCBuilder : public LevelTitledBuilder {
  protected:
    std::string FirstTitle() const override { return "+ Cleaner"; }
};

class LoaderNPCBuilder : public NPCBuilder {
  protected:
    std::string FirstTitle() const override { return "+ Loader"; }
};

class ReceptionNPCBuilder : public NPCBuilder {
  public:
    void ShowFillCurrency(int currencyNeed, int currencyFilled) override;
};

class AreaBuilder : public MapBuilder {
  public:
    static constexpr const char* kTitle = "Expand Area";

    std::string areaID;

    void Start() override;
    void SetupBuilderInformation(const std::string& id) override;
    int GetCurrencyNeed() override;
    void ShowFillCurrency(int currencyNeed, int currencyFilled) override;
};
